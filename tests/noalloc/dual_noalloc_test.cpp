// dual_simplex allocates nothing from the start of the data listing to the
// end of the final report (the report re-reads the labelled data file, may
// ask for the last table, and closes the results file), with every choice
// of partial results, each iteration and the final table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dual/dual.h"
#include "tests/noalloc/alloc_counter.h"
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

struct Counted {
  bool read = false;   // the data file was read without error
  int code = -1;       // what SIMDUA returned
  int status = -1;     // what the report returned
  long allocations = 0;
  long releases = 0;
  std::string results;  // the results file
  std::string screen;
};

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
  DualEntry e;
  e.data.set(name);
  e.read = e.data;
  e.results.set("noalloc.res");
  FileName sixth;
  sixth.set(ch.sixth);
  LineInput in;
  if (!in.openFile(name.c_str())) return k;
  const int err = LEEDAT_DUAL(in, p, lim);
  in.close();
  if (err != 0 || lim.ICONT == 0) return k;
  k.read = true;
  sp.dual.partial = ch.partial;
  sp.dual.each = ch.each;
  sp.EPS0 = 0.000001;
  sp.NMIT = 3 * p.m;
  EXPECT_TRUE(IU.openFile("noalloc.res"));
  IU.setCharset(Charset::Utf8);
  IU.setFreeFormBlanks(true);
  session().results = &IU;

  noalloc::start();
  try {
    LISDAT(IU, p, sp, lim, ListingVariant::Dual);
    IU.ff(" ");
    IU.put("  EPS0                         =").put(fmtFixed(sp.EPS0, 16, 12)).end();
    IU.free().t(" número máximo de iteraciones :").i(sp.NMIT);
    IU.ff(" ");
    if (p.IMIN == 0)
      for (int j = 1; j <= p.n; ++j) p.c(j) = -p.c(j);
    for (int i = 1; i <= p.m; ++i) rs.IB(i) = 0;
    for (int j = 1; j <= p.n; ++j) rs.KB(j) = 0;
    k.code = SIMDUA(p, rs, sp, lim, IU);
    if (k.code == kDualDone) k.status = RESDUA(p, rs, sp, lim, e, sixth, IU);
  } catch (const lptest::RunEnded& x) {
    noalloc::stop();
    ADD_FAILURE() << "the run ended with status " << x.status;
  }
  noalloc::stop();
  k.allocations = noalloc::allocations();
  k.releases = noalloc::releases();
  IU.close();
  session().results = nullptr;
  k.results = noalloc::readFile("noalloc.res");
  k.screen = con.screen();
  return k;
}

// The counter sees what it is meant to see: new and malloc, and what the
// C library allocates for itself (a stream of its own).
TEST(DualNoAlloc, TheCounterCountsAllocations) {
  lptest::TempDir dir;
  noalloc::start();
  std::string* s = new std::string(100, 'x');
  void* volatile block = std::malloc(10);
  std::free(block);
  delete s;
  const long own = noalloc::allocations();
  std::FILE* f = std::fopen("counted.txt", "w");
  if (f) std::fclose(f);
  noalloc::stop();
  EXPECT_GE(own, 2);
  EXPECT_GT(noalloc::allocations(), own);
  EXPECT_GE(noalloc::releases(), 3);
}

// Three dual iterations printed one by one, and the same problem with the
// last table asked for at the end.
TEST(DualNoAlloc, IterationsAndTheFinalTable) {
  for (const Choice& ch : kChoices) {
    lptest::TempDir dir;
    const std::string name = noalloc::copyCase("dual_simplex", "each_iteration");
    Counted k = solveCounted(name, ch);
    ASSERT_TRUE(k.read);
    ASSERT_EQ(k.code, kDualDone);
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
