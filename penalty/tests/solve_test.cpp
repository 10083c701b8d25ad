// The solve routine of the penalty method: outcomes of the penalty stage,
// the feasibility decision, the hand-over to the second stage, and what the
// report levels write.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <string>

#include "lpfront/tests/console_fixture.h"
#include "penalty/penalty.h"

// Counts allocations while a flag is up (the solve must allocate nothing).
// The replacement pair is malloc/free; g++ cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// The replaced operator new below serves the whole test program, so the count means something only
// between raising and lowering this flag.
std::atomic<bool> gCounting{false};
std::atomic<int> gAllocs{0};
}  // namespace

// malloc(0) may return null, which would pass for exhausted memory, so an empty request asks for
// one byte.
void* operator new(std::size_t n) {
  if (gCounting) ++gAllocs;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Row {
  std::initializer_list<double> a;
  int type;
  double b;
};

// Fills p with min c.x subject to the rows.
void setProblem(lp::LpProblem& p, std::initializer_list<double> c, std::initializer_list<Row> rows) {
  // SOLPEN pivots in place, so a test that solves twice needs a fresh matrix; the leading
  // dimension is kept. p.m is reset as well, since a solve may have lowered it.
  p.A = lp::Matrix(p.A.ldt());
  p.n = static_cast<int>(c.size());
  p.m = 0;
  p.IMIN = 1;
  int j = 0;
  for (double v : c) p.c(++j) = v;
  for (const Row& r : rows) {
    ++p.m;
    j = 0;
    for (double v : r.a) p.A(p.m, ++j) = v;
    p.TIPO(p.m) = r.type;
    p.b(p.m) = r.b;
  }
}

constexpr int L = lp::kLess, E = lp::kEqual, G = lp::kGreater;

class Solve : public ::testing::Test {
 protected:
  Solve() : p(lp::kPenaltyLdt) {
    lim.LINW = 79;
    sp.EPS0 = 0.000001;
    sp.NMIT = 10;
    sp.IRP = 0;
    sp.IP_R_CA = 0;
  }
  // Solves p as it stands, with the report captured in results and the screen output in con. The
  // value returned tells whether the problem was accepted, not whether it has a solution: an
  // infeasible one also gives true, and the outcome is in rs.ISTAT.
  bool solve() {
    std::string* out = &results;
    IU.toCapture(out);
    IU.setCharset(lp::Charset::Utf8);
    bool ok = false;
    con.run([&] { ok = lp::SOLPEN(p, sp, lim, rs, IU); });
    IU.close();
    return ok;
  }
  // min 4x1 + x2, x1 + x2 >= 2, 2x1 + x2 >= 3, x1 + 3x2 <= 9 (optimum z = 3
  // at x = (0, 3)); absolute priority enters X1 first, relative X2.
  void twoPriorities() {
    // The first two rows need artificials, so the artificial reduced costs start at -(1+2) = -3
    // for X1 and -(1+1) = -2 for X2, against objective costs 4 and 1. Hence the different first
    // choices.
    setProblem(p, {4, 1}, {{{1, 1}, G, 2}, {{2, 1}, G, 3}, {{1, 3}, L, 9}});
  }

  lptest::ScriptedConsole con;
  lp::LpProblem p;
  lp::SolverParams sp;
  lp::ProblemLimits lim;
  lp::RunState rs;
  lp::Channel IU;
  std::string results;
};

// Absolute: X1 enters at 1.5, then X2, reaching (1, 1) with z = 5; that is feasible but not
// optimal, so the second stage needs one pivot to (0, 3). Relative: X2 enters at 2, then the
// surplus X3, whose objective cost of 1 beats the 3 of X1, and the stage ends at (0, 3) itself,
// leaving nothing for the second stage.
TEST_F(Solve, AbsoluteAndRelativePriorityReachTheSameOptimumByDifferentPaths) {
  twoPriorities();
  sp.IP_R_CA = 0;
  ASSERT_TRUE(solve());
  EXPECT_EQ(rs.ISTAT, 1);
  EXPECT_EQ(rs.ITER1, 2);
  EXPECT_EQ(rs.ITER2, 1);
  EXPECT_DOUBLE_EQ(rs.ZOPT, 3.0);
  EXPECT_DOUBLE_EQ(rs.XSOL(2), 3.0);

  twoPriorities();
  sp.IP_R_CA = 1;
  // The state of the first solve is discarded so that the counts checked below belong to the
  // second one alone.
  rs = lp::RunState();
  ASSERT_TRUE(solve());
  EXPECT_EQ(rs.ISTAT, 1);
  EXPECT_EQ(rs.ITER1, 2);
  EXPECT_EQ(rs.ITER2, 0);
  EXPECT_DOUBLE_EQ(rs.ZOPT, 3.0);
}

TEST_F(Solve, EntersUnderRelativePriorityThePositiveObjectiveCost) {
  // Both columns lower the artificial objective and both raise z: relative
  // priority takes the cheaper one, X2, absolute the steeper one, X1.
  setProblem(p, {3, 1}, {{{2, 1}, G, 4}});
  sp.IP_R_CA = 1;
  // The entering line is written only at IRP 3. X3 is the surplus of the single row, so X4 in the
  // expected text is its artificial.
  sp.IRP = 3;
  ASSERT_TRUE(solve());
  EXPECT_NE(results.find(" variable que entra       :  X2\n V.  que sale :  X(B(1))  :  X4\n"),
            std::string::npos);
  EXPECT_EQ(rs.ITER1, 1);
  EXPECT_DOUBLE_EQ(rs.ZOPT, 4.0);
}

// X1 enters and the second row limits it to 2, which leaves the artificial of the first row at 5 -
// 2 = 3. X3 is the surplus and X4 the slack, so that artificial is X5.
TEST_F(Solve, NoColumnCanEnterWhileArtificialsArePositive) {
  setProblem(p, {1, 1}, {{{1, 1}, G, 5}, {{1, 1}, L, 2}});
  ASSERT_TRUE(solve());
  EXPECT_EQ(rs.ISTAT, 0);
  EXPECT_DOUBLE_EQ(rs.ZART, 3.0);
  EXPECT_EQ(rs.ITER1, 1);
  EXPECT_EQ(rs.IFASE, 1);
  EXPECT_EQ(results,
            "    \n  VARIABLES ARTIFICIALES  :\n    \n X5 =  3.   \n    \n"
            "  Z  artificial   =         3.000000000000000\n    \n");
  // An infeasible problem puts nothing on the screen, unlike the iteration limit.
  EXPECT_EQ(con.screen(), "");
}

// Two equal rows are needed here: a single one would give a reduced cost of -0.9E-06, within EPS0,
// and X1 would not even be chosen to enter.
TEST_F(Solve, NoLeavingRowInThePenaltyStageIsInfeasible) {
  // X1 lowers the artificial objective by 1.8E-06 but its entries do not
  // exceed EPS0: no row can leave while ZART is 2.
  setProblem(p, {1}, {{{0.0000009}, E, 1}, {{0.0000009}, E, 1}});
  ASSERT_TRUE(solve());
  EXPECT_EQ(rs.ISTAT, 0);
  EXPECT_DOUBLE_EQ(rs.ZART, 2.0);
  EXPECT_EQ(rs.ITER1, 0);
}

TEST_F(Solve, ZeroToleranceNeverFindsAFeasibleSolution) {
  twoPriorities();
  sp.EPS0 = 0.0;
  ASSERT_TRUE(solve());
  EXPECT_EQ(rs.ISTAT, 0);
  EXPECT_EQ(rs.ZART, 0.0);
  EXPECT_EQ(rs.ITER1, 2);
}

// Feasibility is tested at the head of an iteration. The second pivot reaches the feasible point
// (1, 1), but with NMIT = 2 there is no third head to notice it, so the run ends without a
// solution. The warning must appear on the screen and also open the results.
TEST_F(Solve, IterationLimitEndsTheStageEvenWhenTheLastPivotWasFeasible) {
  twoPriorities();
  sp.NMIT = 2;
  ASSERT_TRUE(solve());
  EXPECT_EQ(rs.ISTAT, 0);
  EXPECT_EQ(rs.ITER1, 2);
  const std::string warn =
      "  NUMERO DE ITERACIONES MAYOR AL MAXIMO\n"
      "  POSIBLEMENTE SOLUCION DEGENERADA Y CICLO SIN FIN\n";
  EXPECT_EQ(con.screen(), warn);
  EXPECT_EQ(results.rfind(warn, 0), 0u);
}

TEST_F(Solve, NoIterationAllowed) {
  twoPriorities();
  sp.NMIT = 0;
  ASSERT_TRUE(solve());
  EXPECT_EQ(rs.ISTAT, 0);
  EXPECT_EQ(rs.ITER1, 0);
  // No pivot was made, so ZART is still the sum of the right-hand sides of the two >= rows, 2 + 3.
  EXPECT_DOUBLE_EQ(rs.ZART, 5.0);
  EXPECT_NE(con.screen().find("NUMERO DE ITERACIONES MAYOR AL MAXIMO"), std::string::npos);
}

// The equality has right-hand side 0, so its artificial is basic at zero and the first feasibility
// test passes before any pivot. The clean-up then takes it out of the basis, a pivot that neither
// count includes. One second-stage iteration reaches (2, 2), where z = -2 - 4 = -6.
TEST_F(Solve, ArtificialsStartingAtZeroStopWithoutAPivot) {
  setProblem(p, {-1, -2}, {{{1, -1}, E, 0}, {{1, 1}, L, 4}});
  ASSERT_TRUE(solve());
  EXPECT_EQ(rs.ITER1, 0);
  EXPECT_EQ(rs.ZART, 0.0);
  EXPECT_EQ(rs.ISTAT, 1);
  EXPECT_EQ(rs.IFASE, 2);
  EXPECT_EQ(rs.ITER2, 1);
  EXPECT_DOUBLE_EQ(rs.ZOPT, -6.0);
  EXPECT_DOUBLE_EQ(rs.XSOL(1), 2.0);
  EXPECT_DOUBLE_EQ(rs.XSOL(2), 2.0);
}

// When X1 enters through one of the equal rows, the other becomes a zero row with its artificial
// basic at zero, and the clean-up deletes it. The slack X3 of the third entered row therefore ends
// up as the basic variable of row 2.
TEST_F(Solve, RedundantRowIsDeleted) {
  setProblem(p, {1, 2}, {{{1, 1}, E, 2}, {{1, 1}, E, 2}, {{0, 1}, L, 3}});
  ASSERT_TRUE(solve());
  EXPECT_EQ(p.m, 2);
  EXPECT_EQ(rs.ISTAT, 1);
  EXPECT_EQ(rs.IB(1), 1);
  EXPECT_EQ(rs.IB(2), 3);
  EXPECT_DOUBLE_EQ(rs.ZOPT, 2.0);
}

// The optimum is (3, 1), with z = -9 - 2 = -11: X1 enters first, up to its bound of 3, then X2.
TEST_F(Solve, WithoutArtificialColumnsOnlyTheSecondStageRuns) {
  setProblem(p, {-3, -2}, {{{1, 1}, L, 4}, {{1, 3}, L, 6}, {{1, 0}, L, 3}});
  ASSERT_TRUE(solve());
  EXPECT_EQ(rs.NS, rs.NT);
  EXPECT_EQ(rs.ITER1, 0);
  EXPECT_EQ(rs.ITER2, 2);
  EXPECT_EQ(rs.IFASE, 2);
  EXPECT_EQ(rs.ISTAT, 1);
  EXPECT_DOUBLE_EQ(rs.ZOPT, -11.0);
  // At IRP 0 only the two closing blank lines of the solve are written.
  EXPECT_EQ(results, "    \n    \n");
}

TEST_F(Solve, LevelOneWritesNothingOfThePenaltyStage) {
  twoPriorities();
  sp.IRP = 1;
  ASSERT_TRUE(solve());
  EXPECT_EQ(results, "    \n    \n");
}

TEST_F(Solve, LevelTwoShowsTheStageResultsAndTheRedundancyLines) {
  setProblem(p, {1, 2}, {{{1, 1}, E, 2}, {{1, 1}, E, 2}, {{0, 1}, L, 3}});
  sp.IRP = 2;
  ASSERT_TRUE(solve());
  EXPECT_NE(results.find("  RESULTADOS DEL PROCESO PARA ELIMINAR  VAR. ARTIFICIALES \n"),
            std::string::npos);
  EXPECT_NE(results.find(" Z artificial  =            0.00000000\n"), std::string::npos);
  EXPECT_NE(results.find("    \n  Hay restricciones redundantes\n    \n"
                         "  número de restricciones suprimidas  :            1\n"),
            std::string::npos);
  // Numbered tables belong to IRP 3, so none may appear at level 2.
  EXPECT_EQ(results.find(" Tabla "), std::string::npos);
  EXPECT_NE(results.find("  Datos iniciales del método Simplex\n"), std::string::npos);
}

// The levels are not cumulative: these two blocks are written at IRP 2 only, while the opening of
// the penalty stage appears at 2 and 3.
TEST_F(Solve, LevelThreeShowsNeitherStageResultsNorSecondStageOpening) {
  twoPriorities();
  sp.IRP = 3;
  ASSERT_TRUE(solve());
  EXPECT_EQ(results.find("RESULTADOS DEL PROCESO"), std::string::npos);
  EXPECT_EQ(results.find("Datos iniciales del método Simplex"), std::string::npos);
  EXPECT_NE(results.find("  Datos iniciales del método de penalización\n"), std::string::npos);
  EXPECT_NE(results.find(" Tabla    3\n"), std::string::npos);
}

// Each equality brings an artificial column, which makes 41 + 20 = 61 columns before the
// right-hand side. The refusal has to come before anything is written to the results.
TEST_F(Solve, TooLargeProblemIsRefused) {
  p.A = lp::Matrix(p.A.ldt());
  p.n = 41;
  p.m = 20;
  for (int i = 1; i <= p.m; ++i) {
    for (int j = 1; j <= p.n; ++j) p.A(i, j) = 1.0;
    p.TIPO(i) = E;
    p.b(i) = 1.0;
  }
  EXPECT_FALSE(solve());
  EXPECT_EQ(lim.ICONT, 0);
  EXPECT_EQ(results, "");
}

TEST(SolveStorage, NothingIsAllocatedWhileSolving) {
  lp::LpProblem p(lp::kPenaltyLdt);
  setProblem(p, {1, 2}, {{{1, 1}, E, 2}, {{1, 1}, E, 2}, {{0, 1}, L, 3}, {{1, 0}, G, 1}});
  lp::SolverParams sp;
  sp.NMIT = 10;
  sp.IRP = 3;
  lp::ProblemLimits lim;
  lim.LINW = 40;  // several blocks per table
  lp::RunState rs;
  lp::Channel IU;
  // Output goes to a descriptor because a captured string would allocate as it grows and spoil the
  // count.
  const int fd = ::open("/dev/null", O_WRONLY);
  ASSERT_GE(fd, 0);
  IU.toFd(fd);
  gAllocs = 0;
  // The problem, state and channel are all set up before counting starts, and it stops before the
  // close and the test macros, so only allocations made during SOLPEN are counted.
  gCounting = true;
  const bool ok = lp::SOLPEN(p, sp, lim, rs, IU);
  gCounting = false;
  IU.close();
  ::close(fd);
  EXPECT_TRUE(ok);
  EXPECT_EQ(rs.ISTAT, 1);
  EXPECT_EQ(gAllocs.load(), 0);
}

}  // namespace
