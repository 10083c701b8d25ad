// The revised iteration and the phases: entering and leaving ties, the
// tolerance of the optimality and ratio tests, the iteration limit, REVISE
// deleting every row, and the report when the data file is gone.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "lpfront/tests/console_fixture.h"
#include "revised/revised.h"

namespace lp {
namespace {

// A problem given row by row: coefficients, type code, right-hand side.
struct Row {
  double a[3];
  int tipo;
  double b;
};

class RevisedRunTest : public ::testing::Test {
 protected:
  RevisedRunTest() {
    IU.toCapture(&results);
    IU.setCharset(Charset::Utf8);
    sp.EPS0 = 0.000001;
    sp.NMIT = 10;
    sp.IRP = 0;
  }

  void setUp(int n, std::initializer_list<double> c, std::initializer_list<Row> rows) {
    p.n = n;
    p.m = 0;
    p.IMIN = 1;
    int j = 0;
    for (double cj : c) p.c(++j) = cj;
    for (const Row& r : rows) {
      ++p.m;
      for (int k = 1; k <= n; ++k) p.A(p.m, k) = r.a[k - 1];
      p.TIPO(p.m) = r.tipo;
      p.b(p.m) = r.b;
    }
  }
  bool solve() {
    bool ok = false;
    con.run([&] {
      RevisedTrace trace(IU, sp, lim, run.pr);
      ok = solveRevised(p, run, sp, lim, trace) == SolveEnd::Solved;
    });
    return ok;
  }
  static int count(const std::string& text, const std::string& what) {
    int k = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++k;
    return k;
  }

  lptest::ScriptedConsole con;
  LpProblem p{21};
  SolverParams sp;
  ProblemLimits lim;
  RevisedRun run;
  std::string results;
  Channel IU;
};

TEST_F(RevisedRunTest, EqualReducedCostsTheLowerColumnEnters) {
  setUp(2, {-1, -1}, {{{1, 0}, kLess, 1}, {{0, 1}, kLess, 1}});
  sp.NMIT = 1;
  ASSERT_TRUE(solve());
  EXPECT_EQ(run.rs.ITER, 1);
  EXPECT_EQ(run.rs.IB(1), 1);  // x1 took the row of its slack
  EXPECT_EQ(run.rs.IB(2), 4);
}

TEST_F(RevisedRunTest, EqualRatiosTheLowerRowLeaves) {
  setUp(2, {-1, 0}, {{{1, 0}, kLess, 2}, {{2, 0}, kLess, 4}});
  ASSERT_TRUE(solve());
  EXPECT_EQ(run.rs.ISTAT, Istat::Alternative);  // x2 has reduced cost 0
  EXPECT_EQ(run.rs.IB(1), 1);
  EXPECT_EQ(run.rs.IB(2), 4);
  EXPECT_EQ(run.rs.XSOL(1), 2.0);
}

TEST_F(RevisedRunTest, EntriesNotAboveEpsAreNoPivot) {
  // The only entry of x1 is positive but below EPS0: unbounded.
  setUp(1, {-1}, {{{0.0000005}, kLess, 1}});
  ASSERT_TRUE(solve());
  EXPECT_EQ(run.rs.ISTAT, Istat::Unbounded);
  EXPECT_EQ(run.rs.ITER, 0);
  EXPECT_EQ(run.rs.JE, 1);
  EXPECT_EQ(run.T(1, 3), 0.0000005);   // its column, kept for the report
  EXPECT_EQ(run.T(2, 3), -1.0);        // and its reduced cost
}

TEST_F(RevisedRunTest, OptimalityToleranceBounds) {
  struct Case {
    double c1;
    Istat istat;
  };
  const double eps = 0.000001;
  for (const Case& k : {Case{-eps, Istat::Alternative}, Case{eps, Istat::Alternative},
                        Case{2 * eps, Istat::Unique}, Case{-2 * eps, Istat::Unique}}) {
    SCOPED_TRACE(k.c1);
    run = RevisedRun{};
    setUp(1, {k.c1}, {{{1}, kLess, 1}});
    ASSERT_TRUE(solve());
    EXPECT_EQ(run.rs.ISTAT, k.istat);
  }
}

TEST_F(RevisedRunTest, IterationLimitAfterNmitPivots) {
  // Needs two pivots; NMIT = 1 stops after the first with both lines.
  setUp(2, {-1, -1}, {{{1, 0}, kLess, 1}, {{0, 1}, kLess, 1}});
  sp.NMIT = 1;
  ASSERT_TRUE(solve());
  EXPECT_EQ(run.rs.ISTAT, Istat::NoSolution);
  EXPECT_EQ(run.rs.ITER, 1);
  const std::string lines =
      " NUMERO DE ITERACIONES MAYOR AL MAXIMO\n"
      " POSIBLEMENTE SOLUCION DEGENERADA Y CICLO SIN FIN\n";
  EXPECT_EQ(con.screen(), lines);
  EXPECT_EQ(results, lines);
}

TEST_F(RevisedRunTest, OptimumReachedAtTheLastAllowedPivotStillHitsTheLimit) {
  setUp(1, {-1}, {{{1}, kLess, 1}});
  sp.NMIT = 1;
  ASSERT_TRUE(solve());
  EXPECT_EQ(run.rs.ISTAT, Istat::NoSolution);
  EXPECT_EQ(run.rs.ITER, 1);
}

TEST_F(RevisedRunTest, OptimumFoundAtTheHeadOfAnIterationNeedsNoMessage) {
  setUp(1, {-1}, {{{1}, kLess, 1}});
  sp.NMIT = 2;
  ASSERT_TRUE(solve());
  EXPECT_EQ(run.rs.ISTAT, Istat::Unique);
  EXPECT_EQ(run.rs.ITER, 1);
  EXPECT_EQ(con.screen(), "");
}

TEST_F(RevisedRunTest, NmitZeroMakesNoPivot) {
  setUp(1, {-1}, {{{1}, kLess, 1}});
  sp.NMIT = 0;
  ASSERT_TRUE(solve());
  EXPECT_EQ(run.rs.ISTAT, Istat::NoSolution);
  EXPECT_EQ(run.rs.ITER, 0);
  EXPECT_EQ(count(results, "NUMERO DE ITERACIONES MAYOR AL MAXIMO"), 1);
}

TEST_F(RevisedRunTest, PhaseOptimalAtTheStartPrintsOneTable) {
  setUp(2, {1, 1}, {{{1, 1}, kLess, 1}});
  sp.IRP = 3;
  ASSERT_TRUE(solve());
  EXPECT_EQ(run.rs.ISTAT, Istat::Unique);
  EXPECT_EQ(run.rs.ITER, 0);
  EXPECT_EQ(count(results, " tabla "), 1);
  EXPECT_EQ(count(results, " tabla    1\n"), 1);
  EXPECT_EQ(count(results, "costos reducidos de las variables libres :"), 1);
}

TEST_F(RevisedRunTest, ZartEqualToEpsIsInfeasible) {
  // x1 <= EPS0 and x1 = 2 EPS0: phase one ends with the artificial of the
  // second row at exactly EPS0.
  const double eps = 0.000001;
  setUp(1, {1}, {{{1}, kLess, eps}, {{1}, kEqual, 2 * eps}});
  ASSERT_TRUE(solve());
  EXPECT_EQ(run.rs.ZART, eps);
  EXPECT_EQ(run.rs.ISTAT, Istat::NoSolution);
}

TEST_F(RevisedRunTest, ReviseDeletingEveryRowLeavesAnEmptyBasis) {
  // Both rows read 0 = 0: phase one ends with both artificials at zero and
  // no entry anywhere; REVISE deletes both rows and inverts the empty basis.
  setUp(2, {1, -1}, {{{0, 0}, kEqual, 0}, {{0, 0}, kEqual, 0}});
  run.ipvt.fill(-7);
  ASSERT_TRUE(solve());
  EXPECT_EQ(p.m, 0);
  EXPECT_EQ(con.screen(), "");  // no singular message
  for (int k = 1; k <= kMaxRows; ++k) EXPECT_EQ(run.ipvt(k), -7);
  // Phase two on no rows: x2 has reduced cost -1 and no row limits it.
  EXPECT_EQ(run.rs.ISTAT, Istat::Unbounded);
  EXPECT_EQ(run.rs.JE, 2);
}

TEST(Overflow, TheTablePivotIsFinishedFirst) {
  // Row 1 divided by 1e-300: 1e10 / 1e-300 overflows; row 2 is still updated.
  RevisedTable T(21);
  T(1, 1) = 1e10;
  T(1, 2) = 1.0;
  T(1, 3) = 1e-300;
  T(2, 1) = 1.0;
  T(2, 2) = 1.0;
  T(2, 3) = 0.0;
  EXPECT_FALSE(tablePivot(T, 1, 1));
  EXPECT_EQ(T(2, 2), 1.0);  // row 2 updated all the same
}

class RevisedReportTest : public RevisedRunTest {
 protected:
  int report(const char* dataName) {
    data.set(dataName);
    res.set("prob.res");
    ReportEnd end = ReportEnd::Overflow;
    con.run([&] { end = reportRevised(p, run, entered, sp, lim, data, res, IU); });
    return end == ReportEnd::Written ? 0 : 1;
  }
  lptest::TempDir dir;
  FileName data, res;
  LpProblem entered{21};
};

// No data file, or one holding another problem or cut short: z and the
// constraint lines are those of the problem solved.
class RevisedReportAsEntered : public RevisedReportTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(RevisedReportAsEntered, WhateverTheDataFileHolds) {
  setUp(2, {3, 2}, {{{1, 1}, kGreater, 4}, {{1, -1}, kLess, 2}});
  entered = p;
  ASSERT_TRUE(solve());
  ASSERT_EQ(run.rs.ISTAT, Istat::Unique);
  if (GetParam()[0] != '\0') std::ofstream("prob.dat") << GetParam();
  EXPECT_EQ(report("prob.dat"), 0);
  EXPECT_NE(results.find(" z min =        8.000000"), std::string::npos) << results;
  EXPECT_NE(results.find(" Rst 2:      -4.000000 +        6.000000       2.000000"),
            std::string::npos)
      << results;
  EXPECT_FALSE(IU.isOpen());
}

INSTANTIATE_TEST_SUITE_P(Revised, RevisedReportAsEntered,
                         ::testing::Values("", "3\n2\nmin\n1 1 1\n1 1 1\n< 1\n1 1 1\n< 1\n",
                                           "2\n2\nmin\n3 2\n1 1\n> 4\n"));

// min 2 x1, x1 = 5 with IUNIT = 1 and EPS0 = 4444442 (a suspicious value
// the data file may still give): the unit column x1 is basic from the start
// and no column is left to enter, so d_min stays 10^6 <= EPS0.  That is a
// unique optimum, not alternative optima along a column JE = 0 that does
// not exist (the report then indexed its arrays with 0).
TEST_F(RevisedReportTest, NoColumnLeftToEnterWithAHugeEps0) {
  setUp(1, {2}, {{{1}, kEqual, 5}});
  lim.IUNIT = 1;
  sp.EPS0 = 4444442.0;
  entered = p;
  ASSERT_TRUE(solve());
  EXPECT_EQ(run.rs.ISTAT, Istat::Unique);
  std::ofstream("one.dat") << "1\n1\nmin\n2\n1\n=5\n";
  EXPECT_EQ(report("one.dat"), 0);
  EXPECT_NE(results.find(" SOLUCION OPTIMA UNICA"), std::string::npos);
  EXPECT_EQ(results.find("NUMERO INFINITO"), std::string::npos);
  EXPECT_NE(results.find(" z min =       10.000000"), std::string::npos);
}

TEST_F(RevisedReportTest, InfeasibleProblemNeedsNoDataFile) {
  setUp(1, {1}, {{{1}, kLess, 1}, {{1}, kGreater, 3}});
  entered = p;
  ASSERT_TRUE(solve());
  ASSERT_EQ(run.rs.ISTAT, Istat::NoSolution);
  EXPECT_EQ(report("gone.dat"), 0);
  EXPECT_NE(results.find(" EL PROBLEMA NO TIENE SOLUCION"), std::string::npos);
  EXPECT_NE(results.find(" número de iteraciones en la FASE  2  :"), std::string::npos);
}

}  // namespace
}  // namespace lp
