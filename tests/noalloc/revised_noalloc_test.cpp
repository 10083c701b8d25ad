// revised_simplex allocates nothing from the start of the data listing to
// the end of the final report (the report re-reads the data file and closes
// the results file), at every report level: the table pivots, REVISE and
// INVERS with BLAS included.
#include <gtest/gtest.h>

#include <string>

#include "revised/revised.h"
#include "tests/noalloc/noalloc_fixture.h"

namespace {

using namespace lp;

// The run's data, fixed-size, as the program keeps them.
LpProblem p(21);
SolverParams sp;
ProblemLimits lim;
RevisedRun run;
Channel IU;
LpProblem entered(21);  // the problem as entered, for the report

using noalloc::Counted;

// Reads the data file `name` of the current folder as the program does,
// with the report level irp (-1: as in the file), then lists, solves and
// reports with the allocations counted.
Counted solveCounted(const std::string& name, int irp) {
  Counted k;
  noalloc::FileConsole con;
  EXPECT_TRUE(con.ok());
  p = LpProblem(21);
  sp = SolverParams{};
  run = RevisedRun{};
  lim = ProblemLimits{};
  readLimits("SRPARAM.DAT", lim, 4);
  FileName data, results;
  data.set(name);
  results.set(noalloc::kResults);
  k.read = noalloc::readCase(name, [](LineInput& in) { return LEEDAT(in, p, sp, lim, false); });
  if (!k.read) return k;
  if (irp >= 0) sp.IRP = irp;
  noalloc::openResults(IU);

  noalloc::countRun(k, con, IU, [&] {
    LISDAT(IU, p, sp, lim, ListingVariant::Revised);
    prepareSolve(p, run.rs);
    entered = p;
    RevisedTrace trace(IU, sp, lim, run.pr);
    k.solved = solveRevised(p, run, sp, lim, trace) == SolveEnd::Solved;
    if (k.solved)
      k.status = statusAfterReport(reportRevised(p, run, entered, sp, lim, data, results, IU), IU,
                                   results);
  });
  return k;
}

// Two phases, a redundant row deleted by REVISE (the basis inverted again
// by INVERS), and an alternative optimum whose second solution is pivoted
// to (IRP 3):
// min x1 + x2, x1 + x2 = 2, x1 <= 3, x2 <= 3, 2 x1 + 2 x2 = 4.
const char kAllPaths[] =
    "2\n4\nmin\n1 1\n1 1\n= 2\n1 0\n< 3\n0 1\n< 3\n2 2\n= 4\n0.000001\n20\n3\n";

TEST(RevisedNoAlloc, TwoPhasesRedundantRowAndAnotherOptimumAtIrp3) {
  lptest::TempDir dir;
  noalloc::writeFile("todo.dat", kAllPaths);
  Counted k = solveCounted("todo.dat", -1);
  ASSERT_TRUE(k.read);
  ASSERT_TRUE(k.solved);
  EXPECT_EQ(k.status, 0) << k.screen;
  EXPECT_EQ(k.allocations, 0);
  EXPECT_EQ(k.releases, 0);
  // Every part of the run happened.
  for (const char* part : {" PRIMERA FASE O FASE ARTIFICIAL", " tabla    1", "es redundante",
                           " B-1 ", " SEGUNDA FASE O SOLUCION DEL PROBLEMA INICIAL",
                           " NUMERO INFINITO DE SOLUCIONES", " BUSQUEDA DE OTRA SOLUCION OPTIMA",
                           " OTRA TABLA", " Rst 4:", " número de iteraciones en la FASE  2"})
    EXPECT_NE(k.results.find(part), std::string::npos) << part;
  EXPECT_NE(k.screen.find(" archivo de resultados  : noalloc.res"), std::string::npos);
}

// The counter sees what it is meant to see: new and malloc, and what the
// C library allocates for itself (a stream of its own).
TEST(RevisedNoAlloc, TheCounterCountsAllocations) { noalloc::expectCounterCounts(); }

// The problems of the whole-program cases, at every report level.
class CaseProblems : public ::testing::TestWithParam<const char*> {};

TEST_P(CaseProblems, AllocateNothingAtAnyReportLevel) {
  for (int irp = 0; irp <= 3; ++irp) {
    lptest::TempDir dir;
    const std::string name = noalloc::copyCase("revised_simplex", GetParam());
    Counted k = solveCounted(name, irp);
    ASSERT_TRUE(k.read) << name;
    EXPECT_EQ(k.allocations, 0) << "IRP " << irp;
    EXPECT_EQ(k.releases, 0) << "IRP " << irp;
    EXPECT_FALSE(noalloc::printsNonFinite(k.results));
  }
}

INSTANTIATE_TEST_SUITE_P(Revised, CaseProblems,
                         ::testing::Values("all_rows_redundant_irp3", "alt_bounded_irp3",
                                           "alt_degenerate_irp0", "alt_ray_irp0",
                                           "artzero_negpivot_irp3", "infeasible_irp1",
                                           "itlimit_irp0", "max_irp0", "redundant1_irp2",
                                           "redundant2_irp3", "too_large", "unbounded_irp0",
                                           "unique_irp3"));

}  // namespace
