// The sensitivity analysis allocates nothing: naming the basis of a final
// table, the computation and the section written into the results file run
// inside the final report.
#include <gtest/gtest.h>

#include <string>

#include "tableau/sensibilidad.h"
#include "tableau/tableau.h"
#include "tableau/tableau_simplex/phases.h"
#include "tests/noalloc/noalloc_fixture.h"

namespace {

using namespace lp;

LpProblem entered(21), solved(21);
SolverParams sp;
ProblemLimits lim;
RunState rs;
FinalBasis fb;
Sensitivity s;
RowIVec deleted;
Channel IU;

// A degenerate optimum with a ">=" row, an "=" row and a row with b < 0:
// max 3 x1 + 5 x2, x1 <= 2, -2 x2 >= -12, 3 x1 + 2 x2 = 18.
void setUp() {
  entered = LpProblem(21);
  entered.n = 2;
  entered.m = 3;
  entered.IMIN = 0;
  entered.c(1) = 3;
  entered.c(2) = 5;
  const double A[3][2] = {{1, 0}, {0, -2}, {3, 2}};
  const int tipo[3] = {kLess, kGreater, kEqual};
  const double b[3] = {2, -12, 18};
  for (int i = 1; i <= 3; ++i) {
    entered.A(i, 1) = A[i - 1][0];
    entered.A(i, 2) = A[i - 1][1];
    entered.TIPO(i) = tipo[i - 1];
    entered.b(i) = b[i - 1];
  }
  solved = entered;
  for (int j = 1; j <= 2; ++j) solved.c(j) = -solved.c(j);
  sp = SolverParams{};
  sp.NMIT = 20;
  lim = ProblemLimits{};
  rs = RunState{};
}

TEST(SensitivityNoAlloc, BasisAnalysisAndSection) {
  lptest::TempDir dir;
  noalloc::FileConsole con;
  ASSERT_TRUE(con.ok());
  setUp();
  noalloc::openResults(IU);
  TableauTrace trace(IU, sp, lim);
  ASSERT_EQ(solveTwoPhase(solved, sp, lim, rs, trace), SolveEnd::Solved);
  ASSERT_EQ(rs.ISTAT, Istat::Unique);
  int code = -1;
  bool named = false;
  noalloc::Counted k;
  noalloc::countRun(k, con, IU, [&] {
    named = basisFromTable(entered.n, entered.m, solved.m, rs.IB, rs.ISLK, deleted, fb);
    code = computeSensitivity(entered, fb, sp.EPS0, s);
    writeSensitivity(IU, s);
  });
  EXPECT_TRUE(named);
  EXPECT_EQ(code, kSensOk);
  EXPECT_EQ(k.allocations, 0);
  EXPECT_EQ(k.releases, 0);
  for (const char* part : {" ANALISIS DE SENSIBILIDAD", " X2     basica", " R2     >=", " R3     =",
                           "+infinito", " solución degenerada"})
    EXPECT_NE(k.results.find(part), std::string::npos) << part << "\n" << k.results;
}

TEST(SensitivityNoAlloc, CounterCounts) { noalloc::expectCounterCounts(); }

}  // namespace
