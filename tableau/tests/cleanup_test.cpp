// The end of phase one: artificial variables basic at zero are pivoted out
// or their rows deleted as redundant.
#include <gtest/gtest.h>

#include <string>

#include "tableau/tableau.h"
#include "tableau/tableau_simplex/trace.h"

namespace {

using namespace lp;

// A tableau after phase one with NS = 2 and the right-hand side already in
// column 3; rows given with their basic columns.
struct AfterPhaseOne {
  Matrix T;
  RunState rs;
  SolverParams sp;
  ProblemLimits lim;
  std::string out;
  Channel IU;
  int m = 0;
  AfterPhaseOne() {
    rs.NS = 2;
    rs.NT = 5;
    IU.toCapture(&out);
    IU.setCharset(Charset::Utf8);
  }
  void row(int i, double a1, double a2, double rhs, int basic) {
    T(i, 1) = a1;
    T(i, 2) = a2;
    T(i, 3) = rhs;
    rs.IB(i) = basic;
    rs.KB(basic) = i;
    if (i > m) m = i;
  }
  // The clean-up as tableau_simplex runs it; returns PIVREDUN.
  int clean() {
    TableauTrace trace(IU, sp, lim);
    const Cleanup c = cleanArtificials(T, m, rs, Tol{sp.EPS0, false}, trace);
    EXPECT_FALSE(c.overflow);
    return c.PIVREDUN;
  }
};

TEST(CleanUp, RedundantRowThatIsNotTheLastIsReplacedByTheLast) {
  AfterPhaseOne t;
  t.row(1, 0, 1e-7, 0, 3);  // artificial X3, nothing above EPS0: redundant
  t.row(2, 1, 0, 2, 1);
  t.row(3, 0, 1, 5, 2);
  int piv = t.clean();
  EXPECT_EQ(piv, 1);
  EXPECT_EQ(t.m, 2);
  EXPECT_EQ(t.rs.IB(1), 2);  // the former row 3
  EXPECT_EQ(t.rs.IB(2), 1);
  EXPECT_EQ(t.rs.IB(3), 0);
  EXPECT_EQ(t.rs.KB(2), 1);
  EXPECT_EQ(t.rs.KB(3), 0);
  EXPECT_EQ(t.T(1, 2), 1.0);
  EXPECT_EQ(t.T(1, 3), 5.0);
  t.IU.close();
  EXPECT_TRUE(t.out.empty());
}

TEST(CleanUp, TwoRedundantRowsInARow) {
  AfterPhaseOne t;
  t.row(1, 0, 0, 0, 3);
  t.row(2, 1, 1, 2, 1);
  t.row(3, 0, 0, 0, 4);  // moves to row 1 and is examined again
  EXPECT_EQ(t.clean(), 1);
  EXPECT_EQ(t.m, 1);
  EXPECT_EQ(t.rs.IB(1), 1);
  EXPECT_EQ(t.rs.KB(1), 1);
  EXPECT_EQ(t.rs.KB(3), 0);
  EXPECT_EQ(t.rs.KB(4), 0);
}

TEST(CleanUp, PivotOnTheLargestEntry) {
  AfterPhaseOne t;
  t.row(1, 1, 1, 3, 1);
  t.row(2, 0.5, -2, 0, 4);  // |-2| is the largest: X2 enters
  EXPECT_EQ(t.clean(), 1);
  EXPECT_EQ(t.m, 2);
  EXPECT_EQ(t.rs.IB(2), 2);
  EXPECT_EQ(t.rs.KB(2), 2);
  EXPECT_EQ(t.rs.KB(4), 0);
  // row 2 / -2 = (-0.25, 1 | 0); row 1 skips basic column 1: (1, 0 | 3)
  EXPECT_EQ(t.T(2, 1), -0.25);
  EXPECT_EQ(t.T(2, 2), 1.0);
  EXPECT_EQ(t.T(1, 2), 0.0);
  EXPECT_EQ(t.T(1, 1), 1.0);
  EXPECT_EQ(t.T(1, 3), 3.0);
}

TEST(CleanUp, PivotAndDeletionGiveTwo) {
  AfterPhaseOne t;
  t.row(1, 0, 0, 0, 3);
  t.row(2, 2, 0, 0, 4);
  t.row(3, 0, 1, 1, 2);
  EXPECT_EQ(t.clean(), 2);
  EXPECT_EQ(t.m, 2);
}

// The right-hand side of an artificial basic at a value below EPS0 moves
// with the pivot, also when that artificial is column NS+1.
TEST(CleanUp, RightHandSideFollowsThePivot) {
  AfterPhaseOne t;
  t.row(1, 2, 0, 4e-7, 3);  // X3 = NS+1 basic at 4e-7
  t.row(2, 1, 1, 2, 2);
  EXPECT_EQ(t.clean(), 1);
  EXPECT_DOUBLE_EQ(t.T(1, 3), 2e-7);
  EXPECT_DOUBLE_EQ(t.T(2, 3), 2 - 2e-7);
}

TEST(CleanUp, PrintsEveryStepWhenAsked) {
  AfterPhaseOne t;
  t.sp.IRP = 3;
  t.row(1, 0, 0, 0, 3);
  t.row(2, 1, 0, 2, 1);
  t.row(3, 0, 4, 0, 5);
  t.clean();
  t.IU.close();
  // Row 1 deleted (row 3 moves up), then its artificial X5 is pivoted out on X2.
  const char want[] =
      "    \n"
      " La fila   1  es redundante y es suprimida\n"
      "    \n"
      "  La fila           3  pasa a la fila           1\n"
      "    \n"
      "        X1   X2   b      \n"
      " X5 :   0.   4.   0.    \n"
      " X1 :   1.   0.   2.    \n"
      "\n"
      "    \n"
      "  Pivoteo para sacar una variable art. de la base\n"
      "    \n"
      " V.  que sale :  X(B(1))  :  X5\n"
      " variable que entra       :  X2\n"
      "    \n"
      "        X1   X2   b      \n"
      " X2 :   0.   1.   0.    \n"
      " X1 :   1.   0.   2.    \n"
      "\n";
  EXPECT_EQ(t.out, want);
}

}  // namespace
