// dual_simplex allocates nothing from the start of the data listing to the
// end of the final report (the report re-reads the labelled data file, may
// ask for the last table, and closes the results file), with every choice
// of partial results, each iteration and the final table.
#include <gtest/gtest.h>

#include <string>

#include "dual/dual.h"
#include "tests/noalloc/noalloc_fixture.h"

namespace {

using namespace lp;

// The run's data, fixed-size, as the program keeps them.
LpProblem p(21);
SolverParams sp;
ProblemLimits lim;
RunState rs;
Channel IU;

// The report indicators of one run and the sixth argument ("S" the final
// table, " " asked: the keyboard answers "S").
struct Choice {
  int partial;
  int each;
  const char* sixth;
};
const Choice kChoices[] = {{1, 1, "N"}, {1, 0, "N"}, {0, 0, "S"}, {0, 0, " "}};

using noalloc::Counted;  // code: 0 when SIMDUA solved

// Reads the labelled data file `name` of the current folder as the program
// does, then lists, solves and reports with the allocations counted.
Counted solveCounted(const std::string& name, const Choice& ch) {
  Counted k;
  noalloc::FileConsole con;
  EXPECT_TRUE(con.ok());
  scr().setFreeFormBlanks(true);
  kbd().fromText("S\n");
  p = LpProblem(21);
  sp = SolverParams{};
  rs = RunState{};
  lim = ProblemLimits{};
  lim.LINW = 79;
  readLimits("SDPARAM.DAT", lim, 3);
  static DualEntry e;
  e.data.set(name);
  e.read = e.data;
  e.results.set(noalloc::kResults);
  FileName sixth;
  sixth.set(ch.sixth);
  k.read = noalloc::readCase(name, [](LineInput& in) { return LEEDAT_DUAL(in, p, lim); });
  if (!k.read) return k;
  sp.dual.partial = ch.partial;
  sp.dual.each = ch.each;
  sp.EPS0 = 0.000001;
  sp.NMIT = 3 * p.m;
  noalloc::openResults(IU);
  IU.setFreeFormBlanks(true);

  noalloc::countRun(k, con, IU, [&] {
    LISDAT(IU, p, sp, lim, ListingVariant::Dual);
    paramLines(IU, sp);
    e.entered = p;
    prepareSolve(p, rs);
    DualTrace trace(IU, sp, lim);
    const DualEnd end = SIMDUA(p, rs, sp, lim, IU, trace);
    k.code = end == DualEnd::Solved ? 0 : 1;
    if (end == DualEnd::Solved)
      k.status = statusAfterReport(RESDUA(p, rs, sp, lim, e, sixth, IU), IU, e.results);
  });
  return k;
}

// The counter sees what it is meant to see: new and malloc, and what the
// C library allocates for itself (a stream of its own).
TEST(DualNoAlloc, TheCounterCountsAllocations) { noalloc::expectCounterCounts(); }

// Three dual iterations printed one by one, and the same problem with the
// last table asked for at the end.
TEST(DualNoAlloc, IterationsAndTheFinalTable) {
  for (const Choice& ch : kChoices) {
    lptest::TempDir dir;
    const std::string name = noalloc::copyCase("dual_simplex", "each_iteration");
    Counted k = solveCounted(name, ch);
    ASSERT_TRUE(k.read);
    ASSERT_EQ(k.code, 0);
    EXPECT_EQ(k.status, 0) << k.screen;
    EXPECT_EQ(k.allocations, 0) << ch.partial << ch.each << ch.sixth;
    EXPECT_EQ(k.releases, 0) << ch.partial << ch.each << ch.sixth;
    EXPECT_NE(k.results.find(" SOLUCION OPTIMA "), std::string::npos);
    if (ch.each == 1) {
      EXPECT_NE(k.results.find(" Tabla    2"), std::string::npos);
    }
    if (ch.partial == 0) {
      EXPECT_NE(k.results.find("Tabla final"), std::string::npos);
    }
  }
}

// The problems of the whole-program cases, refusals included.
class CaseProblems : public ::testing::TestWithParam<const char*> {};

TEST_P(CaseProblems, AllocateNothingWhateverIsPrinted) {
  for (const Choice& ch : kChoices) {
    lptest::TempDir dir;
    const std::string name = noalloc::copyCase("dual_simplex", GetParam());
    Counted k = solveCounted(name, ch);
    ASSERT_TRUE(k.read) << name;
    EXPECT_EQ(k.allocations, 0) << ch.partial << ch.each << ch.sixth;
    EXPECT_EQ(k.releases, 0) << ch.partial << ch.each << ch.sixth;
    EXPECT_FALSE(noalloc::printsNonFinite(k.results));
  }
}

INSTANTIATE_TEST_SUITE_P(Dual, CaseProblems,
                         ::testing::Values("cp437_types", "eq_minus_one", "eq_no_unit",
                                           "iteration_limit", "maximise_utf8_types",
                                           "negative_cost", "no_solution", "optimal_start",
                                           "six_args"));

}  // namespace
