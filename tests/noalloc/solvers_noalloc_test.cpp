// The four solver programs allocate nothing from the start of the data
// listing to the end of the final report (which closes the results file),
// at every report level (tableau, revised, penalty with both priorities)
// or with every choice of partial results, each iteration and final table
// (dual): the problems of the whole-program cases, and one problem per
// program that goes through every part of its run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/noalloc/noalloc_fixture.h"
#include "tests/solver_programs.h"

namespace {

using namespace lp;
using lptest::makeProgram;
using lptest::Solver;
using noalloc::Counted;

const char* folder(Solver s) { return lptest::programName(s); }

// How one run is made: the report level (-1: as in the data file) and the
// penalty program's priority (-1: as in the file); for the dual program its
// report indicators and the sixth argument ("S" the final table, " " asked:
// the keyboard answers "S").
struct Variant {
  int irp = -1;
  int priority = -1;
  int partial = 0;
  int each = 0;
  const char* sixth = "N";
};

std::vector<Variant> variants(Solver s) {
  std::vector<Variant> v;
  switch (s) {
    case Solver::Tableau:
    case Solver::Revised:
      for (int irp = 0; irp <= 3; ++irp) v.push_back({irp});
      break;
    case Solver::Penalty:
      for (int irp = 0; irp <= 3; ++irp)
        for (int priority = 0; priority <= 1; ++priority) v.push_back({irp, priority});
      break;
    case Solver::Dual:
      v = {{-1, -1, 1, 1, "N"}, {-1, -1, 1, 0, "N"}, {-1, -1, 0, 0, "S"}, {-1, -1, 0, 0, " "}};
      break;
  }
  return v;
}

// Reads the data file `name` of the current folder as the program does (its
// limits file, its reader, the variant's parameters), then writes the
// listing and solves and reports with the allocations counted.
Counted solveCounted(Solver s, const std::string& name, const Variant& v) {
  Counted k;
  noalloc::FileConsole con;
  EXPECT_TRUE(con.ok());
  std::unique_ptr<SolverProgram> prog = makeProgram(s);
  if (s == Solver::Dual) {
    scr().setFreeFormBlanks(true);
    kbd().fromText("S\n");
  }
  prog->setUp();
  char arg0[] = "prog";
  std::string dataArg = name, sixth = v.sixth;
  char n1[] = "N", n2[] = "N", s1[] = "S", s2[] = "S";
  char* argv[] = {arg0, dataArg.data(), n1, n2, s1, s2, sixth.data()};
  prog->args.set(s == Solver::Dual ? 7 : 2, argv);
  prog->dataName().set(name);
  prog->resultsName().set(noalloc::kResults);
  LpProblem& p = prog->problem();
  SolverParams& sp = prog->sp;
  ProblemLimits& lim = prog->lim;
  k.read = noalloc::readCase(name, [&](LineInput& in) {
    return s == Solver::Dual ? LEEDAT_DUAL(in, p, lim)
                             : LEEDAT(in, p, sp, lim, s == Solver::Penalty);
  });
  if (!k.read) return k;
  if (s == Solver::Dual) {
    static_cast<DualProgram&>(*prog).entry().read.set(name);
    sp.EPS0 = kEps0Default;
    sp.NMIT = 3 * p.m;
    sp.dual.partial = v.partial;
    sp.dual.each = v.each;
  }
  if (v.irp >= 0) sp.IRP = v.irp;
  if (v.priority >= 0) sp.IP_R_CA = v.priority;
  prog->entered() = p;
  noalloc::openResults(prog->IU);
  if (s == Solver::Dual) prog->IU.setFreeFormBlanks(true);

  noalloc::countRun(k, con, prog->IU, [&] {
    prog->listing();
    k.status = prog->solveAndReport();
  });
  return k;
}

std::string describe(Solver s, const Variant& v) {
  return std::string(folder(s)) + " IRP " + std::to_string(v.irp) + " priority " +
         std::to_string(v.priority) + " partial " + std::to_string(v.partial) + " each " +
         std::to_string(v.each) + " sixth '" + v.sixth + "'";
}

// The counter sees what it is meant to see: new and malloc, and what the
// C library allocates for itself (a stream of its own).
TEST(SolversNoAlloc, TheCounterCountsAllocations) { noalloc::expectCounterCounts(); }

// One problem per program through every part of its run: two phases (the
// penalty stage), a redundant row deleted at the end of phase one, and an
// alternative optimum whose second solution is pivoted to at IRP 3:
// min x1 + x2, x1 + x2 = 2, x1 <= 3, x2 <= 3, 2 x1 + 2 x2 = 4; and the dual
// program's three iterations printed one by one, then with the last table
// asked for at the end.
struct AllPaths {
  Solver solver;
  const char* data;  // a data file written for the test, or
  const char* kase;  // the whole-program case whose data file is taken
  std::vector<const char*> parts;
};

const AllPaths kAllPaths[] = {
    {Solver::Tableau,
     "2\n4\nmin\n1 1\n1 1\n= 2\n1 0\n< 3\n0 1\n< 3\n2 2\n= 4\n0.000001\n20\n3\n", nullptr,
     {" PRIMERA FASE O FASE ARTIFICIAL", " Tabla    1", "es redundante",
      " SEGUNDA FASE O SOLUCION DEL PROBLEMA INICIAL", " NUMERO INFINITO DE SOLUCIONES",
      " BUSQUEDA DE OTRA SOLUCION OPTIMA", " OTRA TABLA", " Rst 4:",
      " número de iteraciones en la FASE  2"}},
    {Solver::Revised,
     "2\n4\nmin\n1 1\n1 1\n= 2\n1 0\n< 3\n0 1\n< 3\n2 2\n= 4\n0.000001\n20\n3\n", nullptr,
     {" PRIMERA FASE O FASE ARTIFICIAL", " tabla    1", "es redundante", " B-1 ",
      " SEGUNDA FASE O SOLUCION DEL PROBLEMA INICIAL", " NUMERO INFINITO DE SOLUCIONES",
      " BUSQUEDA DE OTRA SOLUCION OPTIMA", " OTRA TABLA", " Rst 4:",
      " número de iteraciones en la FASE  2"}},
    {Solver::Penalty,
     "2\n4\nmin\n1 1\n1 1\n= 2\n1 0\n< 3\n0 1\n< 3\n2 2\n= 4\n0.000001\n20\n3\n0\n", nullptr,
     {" METODO DE PENALIZACION ", " Tabla    1", "es redundante",
      " NUMERO INFINITO DE SOLUCIONES", " Restr. 4 :"}},
    {Solver::Dual, nullptr, "each_iteration", {" SOLUCION OPTIMA "}},
};

TEST(SolversNoAlloc, EveryPartOfEachProgram) {
  for (const AllPaths& a : kAllPaths) {
    for (const Variant& v : a.solver == Solver::Dual ? variants(a.solver) : std::vector<Variant>{{}}) {
      lptest::TempDir dir;
      std::string name = "todo.dat";
      if (a.data)
        noalloc::writeFile(name.c_str(), a.data);
      else
        name = noalloc::copyCase(folder(a.solver), a.kase);
      const Counted k = solveCounted(a.solver, name, v);
      const std::string what = describe(a.solver, v);
      ASSERT_TRUE(k.read) << what;
      EXPECT_EQ(k.status, 0) << what << k.screen;
      EXPECT_EQ(k.allocations, 0) << what;
      EXPECT_EQ(k.releases, 0) << what;
      for (const char* part : a.parts) EXPECT_NE(k.results.find(part), std::string::npos) << what << part;
      if (a.solver == Solver::Dual && v.each == 1) {
        EXPECT_NE(k.results.find(" Tabla    2"), std::string::npos) << what;
      }
      if (a.solver == Solver::Dual && v.partial == 0) {
        EXPECT_NE(k.results.find("Tabla final"), std::string::npos) << what;
      }
      EXPECT_NE(k.screen.find(" archivo de resultados  : noalloc.res"), std::string::npos) << what;
    }
  }
}

// The problems of the whole-program cases, refusals included.
struct CaseSet {
  Solver solver;
  std::vector<const char*> cases;
};

const CaseSet kCaseSets[] = {
    {Solver::Tableau,
     {"alt_direction", "alt_second", "artificial_pivot_out", "freeform_file", "infeasible_irp0",
      "iunit", "linw40", "maximisation", "negative_rhs", "nmit0", "nmit1", "redundant_irp3",
      "too_large", "unbounded", "unique_irp3"}},
    {Solver::Revised,
     {"all_rows_redundant_irp3", "alt_bounded_irp3", "alt_degenerate_irp0", "alt_ray_irp0",
      "artzero_negpivot_irp3", "infeasible_irp1", "itlimit_irp0", "max_irp0", "redundant1_irp2",
      "redundant2_irp3", "too_large", "unbounded_irp0", "unique_irp3"}},
    {Solver::Penalty,
     {"absolute_irp3", "alternative_direction", "alternative_other_irp1", "infeasible_irp1",
      "limits_file", "no_artificial_max_irp2", "penalty_iteration_limit", "redundant_irp3",
      "relative_irp3", "second_stage_limit_irp1", "too_large", "unbounded",
      "zero_artificial_irp2"}},
    {Solver::Dual,
     {"cp437_types", "eq_minus_one", "eq_no_unit", "iteration_limit", "maximise_utf8_types",
      "negative_cost", "no_solution", "optimal_start", "six_args"}},
};

TEST(SolversNoAlloc, CaseProblemsAllocateNothingWhateverIsPrinted) {
  for (const CaseSet& set : kCaseSets)
    for (const char* kase : set.cases)
      for (const Variant& v : variants(set.solver)) {
        lptest::TempDir dir;
        const std::string name = noalloc::copyCase(folder(set.solver), kase);
        const Counted k = solveCounted(set.solver, name, v);
        const std::string what = describe(set.solver, v) + " " + kase;
        ASSERT_TRUE(k.read) << what;
        EXPECT_EQ(k.allocations, 0) << what;
        EXPECT_EQ(k.releases, 0) << what;
        EXPECT_FALSE(noalloc::printsNonFinite(k.results)) << what;
      }
}

}  // namespace
