// The initial data listing "DATOS INICIALES": a small mixed problem listed
// into a results file and into "CON", with the right-hand sides inside the
// last block or in their own block, in the three programs' variants.
#include <gtest/gtest.h>

#include <string>

#include "lpfront/output.h"
#include "lpfront/widths.h"

using lp::ListingVariant;

namespace {

// max z = 2 x1 - 1.5 x2 + 0.25 x3
//   x1 + 0.5 x2 + 0.5 x3   <=   4
//  -2.25 x1 + x2           =   -1.5
//        10 x2 + 0.75 x3   >=  12.75
struct Problem {
  lp::LpProblem p{21};
  lp::SolverParams sp;
  lp::ProblemLimits lim;
  // The plain arrays count from 0 and the problem's accessors from 1, hence the - 1 in the loops.
  // IMIN 0 lists as "maximizar", 1 as "minimizar". The limits stay at their defaults, so the tests
  // that need another line width set LINW themselves.
  Problem() {
    p.n = 3;
    p.m = 3;
    p.IMIN = 0;
    const double c[3] = {2.0, -1.5, 0.25};
    const double a[3][3] = {{1.0, 0.5, 0.5}, {-2.25, 1.0, 0.0}, {0.0, 10.0, 0.75}};
    const double b[3] = {4.0, -1.5, 12.75};
    const int t[3] = {lp::kLess, lp::kEqual, lp::kGreater};
    for (int j = 1; j <= 3; ++j) p.c(j) = c[j - 1];
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) p.A(i, j) = a[i - 1][j - 1];
      p.b(i) = b[i - 1];
      p.TIPO(i) = t[i - 1];
    }
    sp.EPS0 = 0.000001;
    sp.NMIT = 9;
  }
};

// The listing written to a results file.
std::string toFile(Problem& q, ListingVariant v, lp::Charset cs = lp::Charset::Utf8) {
  // The problem is taken by non-const reference because LISDAT also stores values in its matrix.
  // The text is complete only after the close, since a line held back may be written just then.
  std::string out;
  lp::Channel ch;
  ch.toCapture(&out);
  ch.setCharset(cs);
  lp::LISDAT(ch, q.p, q.sp, q.lim, v);
  ch.close();
  return out;
}

// The listing written to the results file named "CON": it goes to the screen.
std::string toConsole(Problem& q, ListingVariant v) {
  std::string out;
  lp::Channel screen;
  screen.toCapture(&out);
  screen.setCharset(lp::Charset::Utf8);
  lp::Channel res;
  // The results channel has no target of its own but passes its lines to the screen channel, which
  // does the capturing. It is closed first, while the screen is still open to take what it may
  // pass on.
  res.forwardTo(&screen);
  lp::LISDAT(res, q.p, q.sp, q.lim, v);
  res.close();
  screen.close();
  return out;
}

const std::string kHead =
    "  DATOS INICIALES\n"
    "    \n"
    " número de variables     :  n  =    3\n"
    " número de restricciones :  m  =    3\n"
    "    \n"
    "  maximizar\n";

// A column shows as many decimals as its entries need: X1 has two because of -2.25, X2 one because
// of -1.5 and 0.5. With the row label of 5, the column widths 8, 7 and 6 make a line of 26. The
// text ends with the one empty line that stays in a file; the screen tests add the second.
const std::string kOneBlock =
    "         X1      X2   X3       \n"
    "   c:    2.00   -1.5  0.25\n"
    "\n"
    "   1:    1.00    0.5  0.50  <=   4.00    \n"
    "   2:   -2.25    1.0  0.00  =   -1.50    \n"
    "   3:    0.00   10.0  0.75  >=  12.75    \n"
    "\n";

// EPS0 is shown with twelve decimals, so 0.000001 gains six zeros, and NMIT is set to the right in
// its field.
const std::string kTail =
    "   X >= 0 \n"
    "    \n"
    "  EPS0                         =  0.000001000000\n"
    "  número máximo de iteraciones :          9\n";

TEST(Lisdat, ResultsFileTakesBackTheSecondEmptyLine) {
  Problem q;
  EXPECT_EQ(toFile(q, ListingVariant::Plain), kHead + kOneBlock + kTail);
}

TEST(Lisdat, ConsoleKeepsBothEmptyLines) {
  Problem q;
  // The extra "\n" is the one difference from the file: on the forwarded channel the second empty
  // line stays.
  EXPECT_EQ(toConsole(q, ListingVariant::Plain), kHead + kOneBlock + "\n" + kTail);
}

TEST(Lisdat, DefaultIsThePlainListing) {
  Problem q;
  std::string out;
  lp::Channel ch;
  ch.toCapture(&out);
  ch.setCharset(lp::Charset::Utf8);
  lp::LISDAT(ch, q.p, q.sp, q.lim);
  ch.close();
  EXPECT_EQ(out, kHead + kOneBlock + kTail);
}

// Listing changes the problem: the right-hand sides go to column n + 1 and the costs to row m + 1,
// both 4 here. The corner where they meet is 0.
TEST(Lisdat, KeepsRightHandSidesAndCostsInTheMatrix) {
  Problem q;
  toFile(q, ListingVariant::Plain);
  EXPECT_EQ(q.p.A(1, 4), 4.0);
  EXPECT_EQ(q.p.A(2, 4), -1.5);
  EXPECT_EQ(q.p.A(3, 4), 12.75);
  EXPECT_EQ(q.p.A(4, 1), 2.0);
  EXPECT_EQ(q.p.A(4, 2), -1.5);
  EXPECT_EQ(q.p.A(4, 3), 0.25);
  EXPECT_EQ(q.p.A(4, 4), 0.0);
}

TEST(Lisdat, TwoBlocksRightHandSidesInTheLast) {
  Problem q;
  q.p.IMIN = 1;
  // Both blocks come to exactly 20, so a total equal to LINW still fits. X3 would have brought the
  // first block to 26.
  q.lim.LINW = 20;  // X1, X2 fill 5 + 8 + 7; X3 and b take 5 + 6 + 9
  const std::string body =
      "         X1      X2      \n"
      "   c:    2.00   -1.5\n"
      "\n"
      "   1:    1.00    0.5    \n"
      "   2:   -2.25    1.0    \n"
      "   3:    0.00   10.0    \n"
      "\n"
      "\n"
      "       X3       \n"
      "   c:  0.25\n"
      "\n"
      "   1:  0.50  <=   4.00    \n"
      "   2:  0.00  =   -1.50    \n"
      "   3:  0.75  >=  12.75    \n"
      "\n";
  // Both words have nine letters, so the rest of the heading keeps its place.
  std::string head = kHead;
  head.replace(head.find("maximizar"), 9, "minimizar");
  EXPECT_EQ(toFile(q, ListingVariant::Plain), head + body + kTail);
  // Between the blocks both empty lines stay in either output; the taking back concerns only the
  // end of the last block.
  EXPECT_EQ(toConsole(q, ListingVariant::Plain), head + body + "\n" + kTail);
}

// The block as it looks when the right-hand sides are not in it: no relation signs, and two empty
// lines at the end.
const std::string kRowsAlone =
    "         X1      X2   X3       \n"
    "   c:    2.00   -1.5  0.25\n"
    "\n"
    "   1:    1.00    0.5  0.50    \n"
    "   2:   -2.25    1.0  0.00    \n"
    "   3:    0.00   10.0  0.75    \n"
    "\n"
    "\n";

TEST(Lisdat, RightHandSidesInTheirOwnBlockTakeNothingBack) {
  Problem q;
  q.lim.LINW = 30;  // the columns use 26, b would need 9 more
  const std::string rhs =
      "  1 :  <=    4.00    \n"
      "  2 :  =    -1.50    \n"
      "  3 :  >=   12.75    \n";
  // File and screen agree here, because the lines of the right-hand sides follow the two empty
  // ones and nothing is taken back.
  EXPECT_EQ(toFile(q, ListingVariant::Plain), kHead + kRowsAlone + rhs + kTail);
  EXPECT_EQ(toConsole(q, ListingVariant::Plain), kHead + kRowsAlone + rhs + kTail);
}

TEST(Lisdat, RightHandSidesFitExactly) {
  Problem q;
  q.lim.LINW = 35;  // 26 + 2 + 2 + 5
  EXPECT_EQ(toFile(q, ListingVariant::Plain), kHead + kOneBlock + kTail);
}

// Differs from kTail in the EPS0 line alone, which has one more blank on each side of the equals
// sign.
const std::string kRevisedTail =
    "   X >= 0 \n"
    "    \n"
    "  EPS0                          =   0.000001000000\n"
    "  número máximo de iteraciones :          9\n";

TEST(Lisdat, RevisedEndsWithALineOfOneBlankTakenBack) {
  Problem q;
  EXPECT_EQ(toFile(q, ListingVariant::Revised), kHead + kOneBlock + kRevisedTail);
  // Where the plain listing has its second empty line on the screen, this variant has a line
  // holding one blank. In the file it is gone.
  EXPECT_EQ(toConsole(q, ListingVariant::Revised), kHead + kOneBlock + " \n" + kRevisedTail);
}

TEST(Lisdat, RevisedRightHandSidesInTheirOwnBlock) {
  Problem q;
  q.lim.LINW = 30;
  const std::string rhs =
      "  1 :  <=    4.00    \n"
      "  2 :  =    -1.50    \n"
      "  3 :  >=   12.75    \n"
      "\n";
  EXPECT_EQ(toFile(q, ListingVariant::Revised), kHead + kRowsAlone + rhs + kRevisedTail);
  // The right-hand sides are followed by an empty line that stays in both outputs; only the line
  // of one blank after it is missing from the file.
  EXPECT_EQ(toConsole(q, ListingVariant::Revised), kHead + kRowsAlone + rhs + " \n" + kRevisedTail);
}

// The lines that look empty hold blanks, two in the upper part and four after the direction, and
// the comparison counts them.
const std::string kDualHead =
    "  DATOS INICIALES\n"
    "  \n"
    " número de variables     :  n  =    3\n"
    "  \n"
    " número de restricciones :  m  =    3\n"
    "  \n"
    "  minimizar\n"
    "    \n";

TEST(Lisdat, DualVariant) {
  Problem q;
  q.p.IMIN = 1;
  q.lim.LINW = 79;
  // This variant has signs of one character, right-hand sides set closer to them, and no lines for
  // EPS0 and the iterations. File and screen get the same text, so nothing is taken back here.
  const std::string expected = kDualHead +
                               "         X1      X2   X3     \n"
                               "   c:    2.00   -1.5  0.25\n"
                               "\n"
                               "   1:    1.00    0.5  0.50  ≤   4.00  \n"
                               "   2:   -2.25    1.0  0.00  =  -1.50  \n"
                               "   3:    0.00   10.0  0.75  ≥  12.75  \n"
                               "\n"
                               "\n"
                               "   X ≥ 0 \n";
  EXPECT_EQ(toFile(q, ListingVariant::Dual), expected);
  EXPECT_EQ(toConsole(q, ListingVariant::Dual), expected);
  // The older call with the flag.
  std::string out;
  lp::Channel ch;
  ch.toCapture(&out);
  ch.setCharset(lp::Charset::Utf8);
  // A bool in place of the variant must give the same listing, so true stands for Dual.
  lp::LISDAT(ch, q.p, q.sp, q.lim, true);
  ch.close();
  EXPECT_EQ(out, expected);
}

TEST(Lisdat, DualRightHandSidesInTheirOwnBlock) {
  Problem q;
  q.p.IMIN = 1;
  q.lim.LINW = 30;
  // With 26 columns used and LINW 30, the right-hand sides move below the rows. The empty line and
  // the line of one blank after them stay in the file too, unlike in the revised variant.
  const std::string expected = kDualHead +
                               "         X1      X2   X3     \n"
                               "   c:    2.00   -1.5  0.25\n"
                               "\n"
                               "   1:    1.00    0.5  0.50  \n"
                               "   2:   -2.25    1.0  0.00  \n"
                               "   3:    0.00   10.0  0.75  \n"
                               "\n"
                               "\n"
                               "  1 :  ≤    4.00 \n"
                               "  2 :  =   -1.50 \n"
                               "  3 :  ≥   12.75 \n"
                               "\n"
                               " \n"
                               "   X ≥ 0 \n";
  EXPECT_EQ(toFile(q, ListingVariant::Dual), expected);
}

TEST(Lisdat, Cp437Bytes) {
  Problem q;
  q.p.IMIN = 1;
  std::string out = toFile(q, ListingVariant::Dual, lp::Charset::Cp437);
  // In code page 437 ú, ≤ and ≥ are the single bytes A3, F3 and F2. A hex escape in C++ takes in
  // the hex digits that follow it, and here an m or a blank ends it.
  EXPECT_NE(out.find(" n\xA3mero de variables"), std::string::npos);
  EXPECT_NE(out.find("0.50  \xF3   4.00  \n"), std::string::npos);
  EXPECT_NE(out.find("0.75  \xF2  12.75  \n"), std::string::npos);
  EXPECT_NE(out.find("   X \xF2 0 \n"), std::string::npos);
}

// Counts the blocks of a listing: each one has its cost line.
int blocks(const std::string& text) {
  int k = 0;
  // The right-hand sides in a block of their own have no cost line and so are not counted.
  for (size_t at = text.find("   c:"); at != std::string::npos; at = text.find("   c:", at + 1)) ++k;
  return k;
}

// The label takes 5 and a 12.5 column 7, so ten columns fill 5 + 70 = 75 and an eleventh would
// need 82. Columns of 1. take 5 each, and 25 of them would need only 130 of 200, so there the
// limit of 20 columns cuts. At 123456. even one column is wider than 12, yet each is still
// printed.
TEST(Lisdat, BlockCutting) {
  struct Case {
    const char* what;
    int n;
    double value;
    int LINW;
    int blocks;
  } cases[] = {
      {"ten columns of width 7", 10, 12.5, 75, 1},
      {"eleven columns of width 7", 11, 12.5, 75, 2},
      {"25 one-digit columns, 20 at most", 25, 1.0, 200, 2},
      {"columns too wide for the line, one each", 2, 123456.0, 12, 2},
  };
  for (const Case& k : cases) {
    Problem q;
    q.p.n = k.n;
    q.p.m = 1;
    // Costs and coefficients share one value, so the columns come out equally wide and the
    // expected cut can be worked out by hand.
    for (int j = 1; j <= k.n; ++j) {
      q.p.c(j) = k.value;
      q.p.A(1, j) = k.value;
    }
    q.p.b(1) = 1.0;
    q.lim.LINW = k.LINW;
    std::string out = toFile(q, ListingVariant::Plain);
    EXPECT_EQ(blocks(out), k.blocks) << k.what;
  }
}

TEST(Lisdat, ColumnTooWideStandsAlone) {
  Problem q;
  q.p.n = 2;
  q.p.m = 1;
  q.p.c(1) = 100000000.0;
  q.p.c(2) = 1.0;
  q.p.A(1, 1) = 1.0;
  q.p.A(1, 2) = 2.0;
  q.p.b(1) = 5.0;
  q.p.TIPO(1) = lp::kLess;
  // The first block is 18 wide and is printed although it exceeds 16. In the second, 10 + 6 = 16
  // just fits, so the right-hand side stands beside X2.
  q.lim.LINW = 16;  // X1 needs 5 + 13, X2 needs 5 + 5, then b needs 1 + 0 + 5
  const std::string expected =
      "  DATOS INICIALES\n"
      "    \n"
      " número de variables     :  n  =    2\n"
      " número de restricciones :  m  =    1\n"
      "    \n"
      "  maximizar\n"
      "                X1     \n"
      "   c:   100000000.\n"
      "\n"
      "   1:           1.    \n"
      "\n"
      "\n"
      "        X2     \n"
      "   c:   1.\n"
      "\n"
      "   1:   2.  <=  5.    \n"
      "\n" +
      kTail;
  EXPECT_EQ(toFile(q, ListingVariant::Plain), expected);
}

TEST(HeldLine, WrittenAtCloseWhenNothingFollows) {
  std::string out;
  lp::Channel ch;
  ch.toCapture(&out);
  ch.setCharset(lp::Charset::Utf8);
  ch.plain("a");
  // This line is dropped because "b" follows it. The later one has nothing after it, so the close
  // writes it out, with its ú in the channel's character set.
  ch.holdTakenBack(" ");
  ch.plain("b");
  ch.holdTakenBack(" ú");
  ch.close();
  EXPECT_EQ(out, "a\nb\n ú\n");
}

}  // namespace
