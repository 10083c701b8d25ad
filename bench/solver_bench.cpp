// solver_bench: times the solve of each solver on the benchmark problems.
//
// Each benchmark restores the problem record as the driver hands it to the
// solver (data entered, costs negated for a maximisation) and runs what the
// program runs after its data entry: the standard form and the phases
// ("solve"), and in a second benchmark also the final report, which reads
// the data file back ("solve+report").  Results go to /dev/null, the screen
// too.  Parameters as in the data files: EPS0 0.000001, IRP 0, NMIT 500
// (3 m in the dual method), relative priority in the penalty method.
//
//   solver_bench [--benchmark_filter=REGEX] [other Google Benchmark flags]
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/problems.h"
#include "dual/dual.h"
#include "lpfront/lpfront.h"
#include "revised/revised.h"
#include "tableau/tableau_simplex/phases.h"
#include "tableau/tableau_simplex/report.h"
#include "tableau/tableau.h"
#include "tests/crosscheck/runner.h"
#ifdef LPS_BENCH_PENALTY
#include "penalty/penalty.h"
#endif

namespace {

using namespace lp;

enum class Solver { Tableau, Revised, Penalty, Dual };

const char* programName(Solver s) {
  switch (s) {
    case Solver::Tableau: return "tableau_simplex";
    case Solver::Revised: return "revised_simplex";
    case Solver::Penalty: return "penalty_simplex";
    case Solver::Dual: return "dual_simplex";
  }
  return "";
}

// A problem ready for one solver: the record, its parameters and limits,
// and the file names the report uses.
struct Prepared {
  explicit Prepared(int ldt) : p(ldt) {}
  const bench::Shape* shape = nullptr;
  Solver solver = Solver::Tableau;
  LpProblem p;
  SolverParams sp;
  ProblemLimits lim;
  FileName data;
  FileName results;
};

int gNull = -1;  // /dev/null, for the results and the screen

// The storage of a run, static and fixed-size as in the programs.
LpProblem gP(21);
LpProblem gPpen(22);
SolverParams gSp;
ProblemLimits gLim;
RunState gRs;
Channel gIU;
RevisedRun gRun;
const RevisedRun kFreshRun;
DualEntry gEntry;
FileName gFinal;  // sixth argument of dual_simplex: "S", print the final table

// Iterations and columns of the last run.
int gIter = 0;
int gCols = 0;

// One solve; true when it ended with an optimum (and the report, when
// asked, with status 0).
bool solveOnce(const Prepared& pr, bool report) {
  gSp = pr.sp;
  gLim = pr.lim;
  gIU.toFd(gNull);
  int status = 0;
  switch (pr.solver) {
    case Solver::Tableau: {
      gP = pr.p;
      gRs = RunState{};
      TableauTrace trace(gIU, gSp, gLim);
      if (solveTwoPhase(gP, gSp, gLim, gRs, trace) != SolveEnd::Solved) return false;
      if (report) status = statusAfterReport(INFORM(gP, pr.p, gRs, gSp, gLim, pr.data, pr.results, gIU), gIU, pr.results);
      gIter = gRs.ITER1 + gRs.ITER2;
      gCols = gRs.NT;
      break;
    }
    case Solver::Revised: {
      gP = pr.p;
      gRun = kFreshRun;
      RevisedTrace trace(gIU, gSp, gLim, gRun.pr);
      if (solveRevised(gP, gRun, gSp, gLim, trace) != SolveEnd::Solved) return false;
      if (report) status = statusAfterReport(reportRevised(gP, gRun, pr.p, gSp, gLim, pr.data, pr.results, gIU), gIU, pr.results);
      gRs = gRun.rs;
      gIter = gRs.ITER1 + gRs.ITER2;
      gCols = gRs.NT;
      break;
    }
    case Solver::Penalty: {
#ifdef LPS_BENCH_PENALTY
      gPpen = pr.p;
      gRs = RunState{};
      PenaltyTrace trace(gIU, gSp, gLim);
      if (SOLPEN(gPpen, gSp, gLim, gRs, trace) != SolveEnd::Solved) return false;
      if (report) status = statusAfterReport(RESPEN(gPpen, pr.p, gRs, gSp, gLim, pr.data, pr.results, gIU), gIU, pr.results);
      gIter = gRs.ITER1 + gRs.ITER2;
      gCols = gRs.NT;
      break;
#else
      return false;
#endif
    }
    case Solver::Dual: {
      gP = pr.p;
      gRs = RunState{};
      gIU.setFreeFormBlanks(true);
      DualTrace trace(gIU, gSp, gLim);
      if (SIMDUA(gP, gRs, gSp, gLim, gIU, trace) != DualEnd::Solved) return false;
      if (report) {
        gEntry.data = pr.data;
        gEntry.results = pr.results;
        gEntry.entered = pr.p;
        status = statusAfterReport(RESDUA(gP, gRs, gSp, gLim, gEntry, gFinal, gIU), gIU, pr.results);
      }
      gIter = gRs.ITER;
      gCols = gRs.NS;
      break;
    }
  }
  if (!report) gIU.close();
  return status == 0 && (gRs.ISTAT == Istat::Unique || gRs.ISTAT == Istat::Alternative);
}

void runBenchmark(benchmark::State& state, const Prepared* pr, bool report) {
  // An untimed run first: the problem must be solved to an optimum.
  if (!solveOnce(*pr, report)) {
    state.SkipWithError("no optimum (or the report failed)");
    return;
  }
  for (auto _ : state) {
    bool ok = solveOnce(*pr, report);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["iter"] = gIter;
  state.counters["cols"] = gCols;
}

// The record and settings of a problem for a solver, as its driver leaves
// them before the solve.
std::unique_ptr<Prepared> prepare(const bench::Shape& s, Solver solver) {
  auto pr = std::make_unique<Prepared>(solver == Solver::Penalty ? 22 : 21);
  pr->shape = &s;
  pr->solver = solver;
  const cc::Problem src = bench::makeProblem(s);
  bench::toRecord(src, pr->p);
  pr->sp.EPS0 = 0.000001;
  pr->sp.IRP = 0;
  pr->sp.NMIT = 500;
  std::string data = std::string(s.name) + ".dat";
  switch (solver) {
    case Solver::Tableau:
    case Solver::Revised: break;
    case Solver::Penalty:
      pr->sp.IP_R_CA = 1;
      pr->lim.LINW = 79;
      data = std::string(s.name) + ".pen.dat";
      break;
    case Solver::Dual:
      pr->sp.NMIT = 3 * pr->p.m;
      pr->sp.dual = DualReport{};
      pr->lim.LINW = 79;
      data = std::string(s.name) + ".lab.dat";
      break;
  }
  pr->data.set(data);
  pr->results.set("bench.res");
  return pr;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  gNull = open("/dev/null", O_WRONLY);
  if (gNull < 0) {
    std::perror("solver_bench: /dev/null");
    return 1;
  }
  scr().toFd(gNull);
  gFinal.set("S");

  // The reports read the data files back by names of at most 20
  // characters: they live in a temporary folder that is the working folder.
  const std::string dir = cc::makeTempDir("solver_bench");
  char home[4096];
  if (dir.empty() || !getcwd(home, sizeof home) || chdir(dir.c_str()) != 0) {
    std::fprintf(stderr, "solver_bench: cannot set up a temporary folder\n");
    return 1;
  }
  for (const bench::Shape& s : bench::kShapes)
    if (!bench::writeFiles(".", s)) {
      std::fprintf(stderr, "solver_bench: cannot write the files of %s\n", s.name);
      return 1;
    }

  std::vector<Solver> primal = {Solver::Tableau, Solver::Revised};
#ifdef LPS_BENCH_PENALTY
  primal.push_back(Solver::Penalty);
#else
  // penalty_simplex: not part of this build (no penalty_core library).
#endif
  std::vector<std::unique_ptr<Prepared>> prepared;
  auto add = [&](const bench::Shape& s, Solver solver) {
    prepared.push_back(prepare(s, solver));
    const Prepared* pr = prepared.back().get();
    const std::string base = std::string(programName(solver)) + "/" + s.name;
    benchmark::RegisterBenchmark((base + "/solve").c_str(), runBenchmark, pr, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((base + "/solve+report").c_str(), runBenchmark, pr, true)
        ->Unit(benchmark::kMicrosecond);
  };
  for (Solver solver : primal)
    for (const bench::Shape& s : bench::kShapes)
      if (s.primal) add(s, solver);
  for (const bench::Shape& s : bench::kShapes)
    if (s.dual) add(s, Solver::Dual);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  gIU.close();
  scr().close();
  if (chdir(home) == 0) cc::removeTree(dir);
  return 0;
}
