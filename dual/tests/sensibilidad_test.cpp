// Sensitivity analysis at the basis the dual simplex method ends with: it
// negates every ">=" row into a "<=" row with a slack, and an "=" row whose
// unit column has -1; the slack columns still name the surplus variables of
// the rows as entered (through ISLK), and the analysis is that of the
// problem as entered, worked out by hand below.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "dual/dual.h"
#include "tableau/sensibilidad.h"

namespace {

using namespace lp;

constexpr double kInf = std::numeric_limits<double>::infinity();

// min x1 + 3 x2 + x3 (or max -x1 - 3 x2 - x3), x1 + x2 >= 4,
// x1 + 2 x2 >= 6, x1 - x3 = 1.  The method negates rows 1 and 2 and, for the
// unit column (0, 0, -1) of x3, row 3.  Optimum x = (2, 2, 1), z = 9, basis
// x1, x2, x3: x2 = b2 - b1, x1 = 2 b1 - b2, x3 = 2 b1 - b2 - b3.  y B = c_B:
// -y3 = 1 (x3), y1 + 2 y2 = 3 (x2), y1 + y2 + y3 = 1 (x1): y = (1, 1, -1);
// the surpluses have reduced costs y1 = 1 and y2 = 1.  With b1 + s1 and
// b2 + s2 for b1 and b2, x1 = .. + 2 s1 - s2, x2 = .. - s1 + s2,
// x3 = .. + 2 s1 - s2.  c1 + delta: d(s1) = 1 + 2 delta, d(s2) = 1 - delta:
// c1 in [0.5, 2]; c2 + delta: 1 - delta, 1 + delta: c2 in [2, 4]; c3 as c1:
// [0.5, 2].  b1 + delta: x1 = 2 + 2 delta, x2 = 2 - delta, x3 = 1 + 2 delta:
// b1 in [3.5, 6]; b2 + delta: x1 = 2 - delta, x2 = 2 + delta, x3 = 1 - delta:
// b2 in [4, 7]; b3 + delta: x3 = 1 - delta: b3 <= 2.  As a maximisation the
// costs, the cost ranges and the dual values change sign.
void expectAnalysis(int IMIN) {
  const double sg = IMIN == 1 ? 1.0 : -1.0;
  LpProblem entered(21);
  entered.n = 3;
  entered.m = 3;
  entered.IMIN = IMIN;
  const double A[3][3] = {{1, 1, 0}, {1, 2, 0}, {1, 0, -1}};
  const int type[3] = {kGreater, kGreater, kEqual};
  const double b[3] = {4, 6, 1};
  const double c[3] = {1, 3, 1};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) entered.A(i, j) = A[i - 1][j - 1];
    entered.TIPO(i) = type[i - 1];
    entered.b(i) = b[i - 1];
    entered.c(i) = sg * c[i - 1];
  }
  // The method solves min of the costs (negated for a maximisation).
  LpProblem p = entered;
  for (int j = 1; j <= 3; ++j) p.c(j) = c[j - 1];
  RunState rs;
  SolverParams sp;
  sp.NMIT = 9;
  ProblemLimits lim;
  std::string out;
  Channel IU;
  IU.toCapture(&out);
  DualTrace trace(IU, sp, lim);
  ASSERT_EQ(SIMDUA(p, rs, sp, lim, IU, trace), DualEnd::Solved);
  ASSERT_EQ(rs.ISTAT, Istat::Unique);
  EXPECT_EQ(p.TIPO(3), kEqual);
  EXPECT_EQ(p.b(3), -1.0);  // row 3 negated for its unit column
  RowIVec none;
  FinalBasis fb;
  ASSERT_TRUE(basisFromTable(3, 3, p.m, rs.IB, rs.ISLK, none, fb));
  Sensitivity s;
  ASSERT_EQ(computeSensitivity(entered, fb, sp.EPS0, s), kSensOk);
  EXPECT_FALSE(s.degenerate);
  EXPECT_NEAR(s.z, sg * 9, 1e-12);
  const double x[3] = {2, 2, 1};
  const double lo[3] = {0.5, 2, 0.5}, hi[3] = {2, 4, 2};
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(s.basic(j), 1) << j;
    EXPECT_NEAR(s.x(j), x[j - 1], 1e-12) << j;
    EXPECT_NEAR(s.d(j), 0.0, 1e-12) << j;
    EXPECT_NEAR(s.cLow(j), IMIN == 1 ? lo[j - 1] : -hi[j - 1], 1e-12) << j;
    EXPECT_NEAR(s.cHigh(j), IMIN == 1 ? hi[j - 1] : -lo[j - 1], 1e-12) << j;
  }
  const double ax[3] = {4, 6, 1}, y[3] = {1, 1, -1};
  const double bLow[3] = {3.5, 4, -kInf}, bHigh[3] = {6, 7, 2};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(s.ax(i), ax[i - 1], 1e-12) << i;
    EXPECT_NEAR(s.y(i), sg * y[i - 1], 1e-12) << i;
    if (std::isinf(bLow[i - 1]))
      EXPECT_EQ(s.bLow(i), bLow[i - 1]) << i;
    else
      EXPECT_NEAR(s.bLow(i), bLow[i - 1], 1e-12) << i;
    EXPECT_NEAR(s.bHigh(i), bHigh[i - 1], 1e-12) << i;
  }
}

TEST(DualSensitivity, MinimisationAsWorkedOut) { expectAnalysis(1); }
TEST(DualSensitivity, MaximisationAsWorkedOut) { expectAnalysis(0); }

}  // namespace
