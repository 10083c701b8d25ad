// The standard form: column numbering, sign normalisation, unit columns
// taken as basic variables, and the refusal of a problem too large.
#include <gtest/gtest.h>

#include <string>

#include "tableau/tableau.h"

namespace {

using namespace lp;

// A problem of n variables from rows of coefficients, types and b.
struct Problem {
  LpProblem p;
  RunState rs;
  ProblemLimits lim;
  std::string screen;
  Problem() {
    scr().toCapture(&screen);
    scr().setCharset(Charset::Utf8);
  }
  ~Problem() { scr().close(); }
  void row(int i, std::initializer_list<double> a, int tipo, double b) {
    int j = 0;
    for (double x : a) p.A(i, ++j) = x;
    p.TIPO(i) = tipo;
    p.b(i) = b;
  }
};

TEST(StandardForm, SlackSurplusAndArtificialColumnsInRowOrder) {
  Problem t;
  t.p.n = 2;
  t.p.m = 3;
  t.row(1, {1, 1}, kEqual, 4);
  t.row(2, {1, -1}, kLess, 2);
  t.row(3, {2, 1}, kGreater, 3);
  ASSERT_TRUE(standardForm(t.p, t.rs, t.lim.NMAX, t.lim.IUNIT));
  EXPECT_EQ(t.rs.NS, 4);
  EXPECT_EQ(t.rs.NT, 6);
  // X3 slack of row 2, X4 surplus of row 3, X5 artificial of row 1, X6 of row 3.
  EXPECT_EQ(t.rs.ISLK(1), 0);
  EXPECT_EQ(t.rs.ISLK(2), 3);
  EXPECT_EQ(t.rs.ISLK(3), 4);
  EXPECT_EQ(t.rs.IB(1), 5);
  EXPECT_EQ(t.rs.IB(2), 3);
  EXPECT_EQ(t.rs.IB(3), 6);
  EXPECT_EQ(t.rs.KB(3), 2);
  EXPECT_EQ(t.rs.KB(4), 0);
  EXPECT_EQ(t.rs.KB(5), 1);
  EXPECT_EQ(t.rs.KB(6), 3);
  const double want[3][7] = {{1, 1, 0, 0, 1, 0, 4}, {1, -1, 1, 0, 0, 0, 2}, {2, 1, 0, -1, 0, 1, 3}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 7; ++j) EXPECT_EQ(t.p.A(i, j), want[i - 1][j - 1]) << i << "," << j;
  EXPECT_TRUE(t.screen.empty());
}

TEST(StandardForm, NegativeRightHandSideTurnsTheRowAround) {
  Problem t;
  t.p.n = 2;
  t.p.m = 2;
  t.row(1, {1, -2}, kLess, -3);   // becomes -x1 + 2 x2 >= 3
  t.row(2, {1, 1}, kGreater, 0);  // b = 0 is left alone
  ASSERT_TRUE(standardForm(t.p, t.rs, t.lim.NMAX, t.lim.IUNIT));
  EXPECT_EQ(t.p.TIPO(1), kGreater);
  EXPECT_EQ(t.p.b(1), 3.0);
  EXPECT_EQ(t.p.A(1, 1), -1.0);
  EXPECT_EQ(t.p.A(1, 2), 2.0);
  EXPECT_EQ(t.p.TIPO(2), kGreater);
  EXPECT_EQ(t.p.A(2, 1), 1.0);
  EXPECT_EQ(t.rs.NS, 4);  // two surplus columns
  EXPECT_EQ(t.rs.NT, 6);  // two artificial columns
  EXPECT_EQ(t.p.A(1, 3), -1.0);
  EXPECT_EQ(t.p.A(2, 4), -1.0);
  EXPECT_EQ(t.p.A(1, 7), 3.0);
  EXPECT_EQ(t.p.A(2, 7), 0.0);
}

// With IUNIT = 1 a unit column of the matrix becomes the basic variable of
// its row; (0, 2, 0) and (0, 1, 0.5) do not qualify.
TEST(StandardForm, UnitColumnSearch) {
  struct Case {
    int IUNIT;
    double col2[3];
    int IB2;  // basic column of row 2
    int NT;
  } cases[] = {
      {1, {0, 1, 0}, 2, 5},
      {1, {0, 2, 0}, 5, 6},
      {1, {0, 1, 0.5}, 5, 6},
      {0, {0, 1, 0}, 5, 6},
  };
  for (const Case& k : cases) {
    Problem t;
    t.lim.IUNIT = k.IUNIT;
    t.p.n = 3;
    t.p.m = 3;
    t.row(1, {1, k.col2[0], 1}, kEqual, 1);
    t.row(2, {1, k.col2[1], 0}, kEqual, 2);
    t.row(3, {1, k.col2[2], 1}, kEqual, 3);
    ASSERT_TRUE(standardForm(t.p, t.rs, t.lim.NMAX, t.lim.IUNIT));
    EXPECT_EQ(t.rs.IB(2), k.IB2) << k.IUNIT << " " << k.col2[1] << " " << k.col2[2];
    EXPECT_EQ(t.rs.NT, k.NT);
    if (k.IB2 == 2) {
      EXPECT_EQ(t.rs.KB(2), 2);
      EXPECT_EQ(t.rs.IB(1), 4);  // artificials of rows 1 and 3 only
      EXPECT_EQ(t.rs.IB(3), 5);
    }
  }
}

// The first qualifying column wins a row; slack columns never qualify.
TEST(StandardForm, FirstUnitColumnWinsTheRow) {
  Problem t;
  t.lim.IUNIT = 1;
  t.p.n = 2;
  t.p.m = 2;
  t.row(1, {0, 0}, kLess, 1);
  t.row(2, {1, 1}, kEqual, 2);  // columns 1 and 2 are both (0, 1)
  ASSERT_TRUE(standardForm(t.p, t.rs, t.lim.NMAX, t.lim.IUNIT));
  EXPECT_EQ(t.rs.IB(1), 3);
  EXPECT_EQ(t.rs.IB(2), 1);
  EXPECT_EQ(t.rs.KB(2), 0);
  EXPECT_EQ(t.rs.NT, 3);
}

TEST(StandardForm, TooLargeIsRefused) {
  Problem t;
  t.p.n = 50;
  t.p.m = 20;
  for (int i = 1; i <= 20; ++i) {
    for (int j = 1; j <= 50; ++j) t.p.A(i, j) = (i + j) % 3;
    t.p.TIPO(i) = kEqual;
    t.p.b(i) = i;
  }
  EXPECT_FALSE(standardForm(t.p, t.rs, t.lim.NMAX, t.lim.IUNIT));
  EXPECT_TRUE(t.screen.empty());  // the program writes the message
}

TEST(StandardForm, SixtyColumnsStillFit) {
  Problem t;
  t.p.n = 40;
  t.p.m = 20;
  for (int i = 1; i <= 20; ++i) {
    t.p.A(i, i) = 2;
    t.p.TIPO(i) = kEqual;
    t.p.b(i) = 1;
  }
  EXPECT_TRUE(standardForm(t.p, t.rs, t.lim.NMAX, t.lim.IUNIT));
  EXPECT_EQ(t.rs.NT, 60);
  EXPECT_EQ(t.p.A(20, 61), 1.0);
}

// The counts lines, singular and plural forms.
TEST(Counts, Lines) {
  struct Case {
    int n, NS, NT;
    const char* text;
  } cases[] = {
      {2, 4, 6,
       "    \n   2  variables originales    :  X1 ... X2\n   2  variables de holgura    :  X3 ... X4\n"
       "   2  variables artificiales  :  X5 ... X6\n"},
      {1, 2, 3,
       "    \n   1  variables originales    :  X1 ... X1\n   1  variable  de holgura    :  X2\n"
       "   1  variable  artificial    :  X3\n"},
      {12, 12, 12,
       "    \n  12  variables originales    :  X1 ... X12\n   0  variables de holgura\n"
       "   0  variables artificiales \n"},
  };
  for (const Case& k : cases) {
    std::string out;
    Channel IU;
    IU.toCapture(&out);
    IU.setCharset(Charset::Utf8);
    printCounts(IU, k.n, k.NS, k.NT);
    IU.close();
    EXPECT_EQ(out, k.text);
  }
}

}  // namespace
