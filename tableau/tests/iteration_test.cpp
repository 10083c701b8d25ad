// The iteration engine: entering and leaving choices with their ties, the
// pivot that leaves basic columns alone, and the ends of a phase.
#include <gtest/gtest.h>

#include <string>

#include "tableau/tableau.h"
#include "tableau/tableau_simplex/trace.h"

namespace {

using namespace lp;

const PrimalRule kRule{PivotRule::Dantzig, Tol{1e-6, false}};

// The leaving row for column k of T(1..m), right-hand side in column NC+1.
int ratioTest(const Matrix& T, int m, int NC, int k) {
  RowIVec IB;
  return kRule.leaving(T, m, NC + 1, k, IB);
}

TEST(RatioTest, TiesGoToTheLowestRow) {
  Matrix T;
  // column 1 entries, right-hand side in column 3 (NC = 2)
  const double col[3] = {2, 1, 4}, rhs[3] = {4, 2, 8};
  for (int i = 1; i <= 3; ++i) {
    T(i, 1) = col[i - 1];
    T(i, 3) = rhs[i - 1];
  }
  EXPECT_EQ(ratioTest(T, 3, 2, 1), 1);
  T(1, 3) = 4.0000001;
  EXPECT_EQ(ratioTest(T, 3, 2, 1), 2);
}

TEST(RatioTest, EntriesUpToEpsDoNotQualifyRatiosOfAnySizeDo) {
  struct Case {
    double col[2], rhs[2];
    int row;
  } cases[] = {
      {{1e-6, 1}, {0, 5}, 2},      // exactly EPS0 is not positive enough
      {{1e-6, -1}, {0, 5}, 0},     // unbounded
      {{1.5e-6, -1}, {0, 5}, 1},   // just above EPS0
      {{1, 1}, {1e6, 2e6}, 1},     // a ratio of 10^6 or more is taken like any other
      {{1, 1}, {1e6, 999999}, 2},
      {{1e-3, 1}, {1e9, 1e300}, 1},
  };
  for (const Case& k : cases) {
    Matrix T;
    for (int i = 1; i <= 2; ++i) {
      T(i, 1) = k.col[i - 1];
      T(i, 2) = k.rhs[i - 1];
    }
    EXPECT_EQ(ratioTest(T, 2, 1, 1), k.row) << k.col[0] << " " << k.rhs[0];
  }
}

TEST(Entering, MostNegativeNonbasicLowestColumnOnTies) {
  Matrix T;
  IVec KB;
  const int m = 1;
  const double d[5] = {0, -2, -2, -3, 5};
  for (int j = 1; j <= 5; ++j) T(m + 1, j) = d[j - 1];
  KB(4) = 1;  // the -3 is basic: not a candidate
  double DMIN = 0;
  EXPECT_EQ(kRule.entering(T, m + 1, 5, KB, DMIN), 2);
  EXPECT_EQ(DMIN, -2.0);
  EXPECT_EQ(kRule.entering(T, m + 1, 1, KB, DMIN), 1);  // NE limits the candidates
  EXPECT_EQ(DMIN, 0.0);
  for (int j = 1; j <= 5; ++j) T(m + 1, j) = 1e6;
  EXPECT_EQ(kRule.entering(T, m + 1, 5, KB, DMIN), 0);
  EXPECT_EQ(DMIN, 1e6);
}

TEST(Pivot, BasicColumnsAreSkipped) {
  Matrix T;
  IVec KB;
  // row 1: 2 4 5 | 6   (column 3 is basic in row 2; its 5 is garbage)
  // row 2: 1 3 1 | 5
  const double r1[4] = {2, 4, 5, 6}, r2[4] = {1, 3, 1, 5};
  for (int j = 1; j <= 4; ++j) {
    T(1, j) = r1[j - 1];
    T(2, j) = r2[j - 1];
  }
  KB(1) = 1;  // set by the caller before the pivot
  KB(3) = 2;
  pivot(T, 1, 1, 2, 4, KB);
  const double w1[4] = {1, 2, 2.5, 3}, w2[4] = {0, 1, 1, 2};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(T(1, j), w1[j - 1]) << j;
    EXPECT_EQ(T(2, j), w2[j - 1]) << j;
  }
}

// A value that is no longer a finite number: the step says so (false), and
// finishes its work first.
TEST(Overflow, InTheReducedCostsIsReported) {
  // cB(1) = 1e300 times T(1, 2) = 1e10.
  Matrix T(21);
  RowIVec IB;
  IB(1) = 1;
  T(1, 1) = 1.0;
  T(1, 2) = 1e10;
  T(2, 1) = 1e300;
  T(2, 2) = 1.0;
  EXPECT_FALSE(reducedCosts(T, 1, 2, 2, IB));
}

TEST(Overflow, ThePivotIsFinishedAndReported) {
  // The pivot row divided by 1e-300: 1e10 / 1e-300 overflows.
  Matrix T(21);
  IVec KB;
  T(1, 1) = 1e-300;
  T(1, 2) = 1e10;
  T(2, 1) = 1.0;
  T(2, 2) = 1.0;
  KB(1) = 1;
  EXPECT_FALSE(pivot(T, 1, 1, 2, 2, KB));
  // The pivot column was still made the unit vector.
  EXPECT_EQ(T(1, 1), 1.0);
  EXPECT_EQ(T(2, 1), 0.0);
}

// min -x1 - x2, x1 <= 1, x2 <= 1: two pivots to the optimum.
struct TwoPivots {
  Matrix T;
  RunState rs;
  SolverParams sp;
  ProblemLimits lim;
  std::string out, screen;
  Channel IU;
  TwoPivots() {
    const double rows[3][5] = {{1, 0, 1, 0, 1}, {0, 1, 0, 1, 1}, {-1, -1, 0, 0, 0}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 5; ++j) T(i, j) = rows[i - 1][j - 1];
    rs.IB(1) = 3;
    rs.IB(2) = 4;
    rs.KB(3) = 1;
    rs.KB(4) = 2;
    rs.IFASE = 2;
    IU.toCapture(&out);
    IU.setCharset(Charset::Utf8);
    scr().toCapture(&screen);
    scr().setCharset(Charset::Utf8);
  }
  ~TwoPivots() { scr().close(); }
  double run() {
    TableauTrace trace(IU, sp, lim);
    double z = 0.0;
    primalPhase(T, 2, 4, 4, rs, PrimalRule{sp.rule, Tol{sp.EPS0, false}}, sp.NMIT, trace, z);
    return z;
  }
};

const char kLimitLines[] =
    "  NUMERO DE ITERACIONES MAYOR AL MAXIMO\n  POSIBLEMENTE SOLUCION DEGENERADA Y CICLO SIN FIN\n";

TEST(RunPhase, ReachesTheOptimum) {
  TwoPivots t;
  t.sp.NMIT = 3;
  EXPECT_EQ(t.run(), -2.0);
  EXPECT_EQ(t.rs.ISTAT, Istat::Unique);
  EXPECT_EQ(t.rs.ITER, 2);
  EXPECT_EQ(t.rs.JE, 3);  // the smallest reduced cost seen by the last optimality test
  EXPECT_EQ(t.rs.XSOL(1), 1.0);
  EXPECT_EQ(t.rs.XSOL(2), 1.0);
  EXPECT_EQ(t.rs.XSOL(3), 0.0);
  EXPECT_EQ(t.rs.IB(1), 1);
  EXPECT_EQ(t.rs.IB(2), 2);
  EXPECT_EQ(t.rs.KB(5), 0);
  EXPECT_TRUE(t.screen.empty());
  EXPECT_TRUE(t.out.empty());
}

// The NMIT-th pivot reaching the optimum still ends by the limit.
TEST(RunPhase, IterationLimit) {
  for (int nmit : {0, 1, 2}) {
    TwoPivots t;
    t.sp.NMIT = nmit;
    double z = t.run();
    EXPECT_EQ(t.rs.ISTAT, Istat::NoSolution) << nmit;
    EXPECT_EQ(t.rs.ITER, nmit);
    EXPECT_EQ(z, -static_cast<double>(nmit));
    EXPECT_EQ(t.screen, kLimitLines);
    t.IU.close();
    EXPECT_EQ(t.out, kLimitLines);
  }
}

TEST(RunPhase, ZeroReducedCostMeansAlternativeOptima) {
  TwoPivots t;
  t.sp.NMIT = 5;
  t.T(3, 2) = 0.0;  // min -x1: x2 has reduced cost 0 at the optimum
  t.run();
  EXPECT_EQ(t.rs.ISTAT, Istat::Alternative);
  EXPECT_EQ(t.rs.JE, 2);
  EXPECT_EQ(t.rs.ITER, 1);
}

// min 2 x1, x1 = 5: x1 is basic and no column is left to enter, so DMIN
// stays 10^6.  With an EPS0 of 10^6 or more (a suspicious value the data
// file may still give) that is no alternative optimum: there is nothing to
// enter, and the report must not look for another solution along JE.
TEST(RunPhase, NoColumnLeftIsAUniqueOptimumWhateverEps0) {
  for (double eps : {0.000001, 1000000.0, 4444442.0}) {
    Matrix T;
    T(1, 1) = 1.0;
    T(1, 2) = 5.0;
    T(2, 1) = 2.0;
    RunState rs;
    rs.IB(1) = 1;
    rs.KB(1) = 1;
    rs.IFASE = 2;
    SolverParams sp;
    sp.EPS0 = eps;
    sp.NMIT = 3;
    ProblemLimits lim;
    std::string out;
    Channel IU;
    IU.toCapture(&out);
    TableauTrace trace(IU, sp, lim);
    double z = 0.0;
    primalPhase(T, 1, 1, 1, rs, PrimalRule{sp.rule, Tol{sp.EPS0, false}}, sp.NMIT, trace, z);
    EXPECT_EQ(z, 10.0) << eps;
    EXPECT_EQ(rs.ISTAT, Istat::Unique) << eps;
    EXPECT_EQ(rs.ITER, 0) << eps;
  }
}

TEST(RunPhase, Unbounded) {
  TwoPivots t;
  t.sp.NMIT = 5;
  t.T(2, 2) = -1.0;  // x2 can grow without bound
  t.run();
  EXPECT_EQ(t.rs.ISTAT, Istat::Unbounded);
  EXPECT_EQ(t.rs.JE, 2);
  EXPECT_EQ(t.rs.ITER, 1);
}

// Reduced costs are formed from the basic costs before the first iteration;
// with IRP = 3 every table, entering and leaving variable is printed.
TEST(RunPhase, PrintsEveryIteration) {
  TwoPivots t;
  t.sp.NMIT = 5;
  t.sp.IRP = 3;
  t.T(3, 3) = 1.0;  // a cost on the slack of row 1 (basic): reduced costs differ
  t.T(3, 1) = -3.0;
  t.T(3, 2) = 0.5;
  t.run();
  t.IU.close();
  // reduced costs: -3 - 1*1 = -4, 0.5, 0, 0 | -1 ; x1 enters, row 1 leaves.
  const char want[] =
      "    \n"
      "  Datos iniciales del método Simplex\n"
      "    \n"
      "         X1   X2    X3   X4   b      \n"
      " X3 :    1.   0.0   1.   0.   1.    \n"
      " X4 :    0.   1.0   0.   1.   1.    \n"
      "  c :   -3.   0.5   1.   0.   0.    \n"
      "    \n"
      " Tabla    1\n"
      "         X1   X2    X3   X4    b      \n"
      " X3 :    1.   0.0   1.   0.    1.    \n"
      " X4 :    0.   1.0   0.   1.    1.    \n"
      " -z :   -4.   0.5   0.   0.   -1.    \n"
      "    \n"
      " variable que entra       :  X1\n"
      " V.  que sale :  X(B(1))  :  X3\n"
      "    \n"
      " Tabla    2\n"
      "        X1   X2    X3   X4   b      \n"
      " X1 :   1.   0.0   1.   0.   1.    \n"
      " X4 :   0.   1.0   0.   1.   1.    \n"
      " -z :   0.   0.5   4.   0.   3.    \n"
      "\n";
  EXPECT_EQ(t.out, want);
  EXPECT_EQ(t.rs.ISTAT, Istat::Unique);
}

}  // namespace
