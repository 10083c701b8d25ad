// Printing: tableau blocks and their widths, the styles of the programs, the
// variable listing and the named-value line.
#include <gtest/gtest.h>

#include <string>

#include "lpfront/tests/console_fixture.h"
#include "tableau/tableau.h"

namespace {

using namespace lp;

using Out = lptest::CapturedChannel;

// rows 1..2 and the objective row 3; columns 1..3 and b in 4.
struct Small {
  Matrix T;
  RowIVec IB;
  ProblemLimits lim;
  Small() {
    const double rows[3][4] = {{1, 0.5, 0, 2}, {0, -2.25, 1, 10}, {0, 3, 0, -4}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 4; ++j) T(i, j) = rows[i - 1][j - 1];
    IB(1) = 1;
    IB(2) = 3;
  }
};

TEST(Tableau, OneBlockAndTheEmptyLineTakenBack) {
  Small s;
  Out o;
  printTableau(o.ch, s.T, s.IB, 2, 3, 0, kTableauStyle, s.lim);
  o.ch.plain("next");
  EXPECT_EQ(o.done(),
            "        X1    X2     X3    b      \n"
            " X1 :   1.    0.50   0.    2.    \n"
            " X3 :   0.   -2.25   1.   10.    \n"
            "  c :   0.    3.00   0.   -4.    \n"
            "next\n");
}

TEST(Tableau, NarrowLinesSplitIntoBlocks) {
  Small s;
  s.lim.LINW = 20;  // 5 + 5 + 8 = 18 fits, a third column does not
  Out o;
  printTableau(o.ch, s.T, s.IB, 2, 3, 2, kTableauStyle, s.lim);
  EXPECT_EQ(o.done(),
            "        X1    X2       \n"
            " X1 :   1.    0.50    \n"
            " X3 :   0.   -2.25    \n"
            " -z :   0.    3.00    \n"
            "\n"
            "        X3    b      \n"
            " X1 :   0.    2.    \n"
            " X3 :   1.   10.    \n"
            " -z :   0.   -4.    \n"
            "\n");  // the held line is written when nothing follows
}

// The revised inverse: plain numbers as heads; the penalty and dual
// programs end lines with two blanks and keep the last empty line.
TEST(Tableau, StylesOfTheOtherPrograms) {
  Small s;
  {
    Out o;
    printTableau(o.ch, s.T, s.IB, 2, 3, 1, kRevisedStyle, s.lim);
    o.ch.plain("next");
    EXPECT_EQ(o.done(),
              "         1     2      3    b      \n"
              " X1 :   1.    0.50   0.    2.    \n"
              " X3 :   0.   -2.25   1.   10.    \n"
              " -Za:   0.    3.00   0.   -4.    \n"
              "next\n");
  }
  {
    Out o;
    printTableau(o.ch, s.T, s.IB, 1, 3, "rj ", "aj ", kPenaltyStyle, s.lim);
    o.ch.plain("next");
    EXPECT_EQ(o.done(),
              "        X1    X2     X3    b    \n"
              " X1 :   1.    0.50   0.    2.  \n"
              " rj :   0.   -2.25   1.   10.  \n"
              " aj :   0.    3.00   0.   -4.  \n"
              "\n"
              "next\n");
  }
}

// On the console device the empty line after the last block stays.
TEST(Tableau, ConsoleKeepsTheLastEmptyLine) {
  Small s;
  std::string screen;
  Channel scrn;
  scrn.toCapture(&screen);
  scrn.setCharset(Charset::Utf8);
  Channel con;
  con.forwardTo(&scrn);
  printTableau(con, s.T, s.IB, 2, 3, 2, kTableauStyle, s.lim);
  con.plain("next");
  scrn.close();
  EXPECT_NE(screen.find("-4.    \n\nnext\n"), std::string::npos) << screen;
}

TEST(Rows, ConstraintRowsKeepTheLastEmptyLine) {
  Small s;
  Out o;
  printRows(o.ch, s.T, s.IB, 2, 3, kTableauStyle, s.lim);
  o.ch.plain("next");
  // widths over rows 1..2 only: column 2 holds 0.5 and -2.25
  EXPECT_EQ(o.done(),
            "        X1    X2     X3    b      \n"
            " X1 :   1.    0.50   0.    2.    \n"
            " X3 :   0.   -2.25   1.   10.    \n"
            "\n"
            "next\n");
}

TEST(Listing, ItemsAndLineBudget) {
  RVec V;
  V(1) = 2;
  V(2) = 0;
  V(3) = 1.5;
  V(12) = -0.25;
  ProblemLimits lim;
  {
    Out o;
    printListing(o.ch, 'X', V, 1, 3, kTableauStyle, lim);
    EXPECT_EQ(o.done(), " X1 =  2.   X2 =  0.   X3 =  1.5   \n");
  }
  lim.LINW = 30;  // budget 20: two items of 9 columns, the third would need 10
  {
    Out o;
    printListing(o.ch, 'd', V, 1, 3, kTableauStyle, lim);
    EXPECT_EQ(o.done(), " d1 =  2.   d2 =  0.   \n d3 =  1.5   \n");
  }
  {
    Out o;
    printListing(o.ch, 'x', V, 1, 3, kPenaltyStyle, lim);  // budget LINW
    EXPECT_EQ(o.done(), " x1 =  2.   x2 =  0.   x3 =  1.5   \n");
  }
  {
    Out o;
    printListing(o.ch, 'X', V, 12, 12, kTableauStyle, lim);
    EXPECT_EQ(o.done(), " X12 =  -.25   \n");
  }
}

TEST(Listing, TwentyItemsALine) {
  RVec V;
  ProblemLimits lim;
  lim.LINW = 1000;
  Out o;
  printListing(o.ch, 'X', V, 1, 21, kTableauStyle, lim);
  const std::string& t = o.done();
  EXPECT_EQ(t.substr(t.size() - 15), "\n X21 =  0.   \n");
}

TEST(Named, FixedOrExponent) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {2.5, " c . d     =      2.50000000\n"},
      {0.0, " c . d     =0.000000D+00\n"},
      {-1e-7, " c . d     =-.100000D-06\n"},
      {1e6, " c . d     = 1000000.00000000\n"},
      {-1234567.0, " c . d     =-.123457D+07\n"},
      {0.000001, " c . d     =      0.00000100\n"},
  };
  for (const Case& k : cases) {
    Out o;
    printNamed(o.ch, "c . d     ", k.v);
    EXPECT_EQ(o.done(), k.text) << k.v;
  }
  Out o;
  printNamed(o.ch, "  z  max  ", 2.5, kRevisedStyle);
  EXPECT_EQ(o.done(), "   z  max   =       2.50000000\n");
}

}  // namespace
