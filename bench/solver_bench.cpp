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
// The pivot benchmarks replay the pivots of one tableau_simplex solve of the
// 40-variable, 20-row problem from the tableau its phase started from: the
// pivot of tableau/pivot.h, down each column, beside the former loop along
// the rows (kept here only), after each replay the two tableaux compared
// byte for byte.
//
//   solver_bench [--benchmark_filter=REGEX] [other Google Benchmark flags]
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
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
#include "tableau/tableau_simplex/trace.h"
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

// --- the pivot alone ---

// The former pivot: along the rows of the column-major tableau, the
// basic-column test at every entry.  Pivot row r divided by T(r, k); every
// other row i, in the columns j with KB(j) <= 0, T(i, j) - T(r, j) * T(i, k);
// then column k the unit vector of row r.  False when an updated entry is no
// longer a finite number.
bool pivotAlongRows(Matrix& T, int r, int k, int rows, int cols, const IVec& KB) {
  const double p = T(r, k);
  bool finite = true;
  for (int j = 1; j <= cols; ++j) {
    T(r, j) = T(r, j) / p;
    if (!std::isfinite(T(r, j))) finite = false;
  }
  for (int i = 1; i <= rows; ++i) {
    if (i == r) continue;
    const double f = T(i, k);
    for (int j = 1; j <= cols; ++j) {
      if (KB(j) <= 0) {
        T(i, j) = T(i, j) - T(r, j) * f;
        if (!std::isfinite(T(i, j))) finite = false;
      }
    }
  }
  for (int i = 1; i <= rows; ++i) T(i, k) = 0.0;
  T(r, k) = 1.0;
  return finite;
}

// The pivots of the last phase of a tableau_simplex solve: the tableau and
// basis at its first iteration, then (r, k) of every pivot.
struct PivotRecord {
  Matrix start{21};
  RunState rs;
  int rows = 0;  // m + 1: the objective row is pivoted too
  int cols = 0;  // NC + 1: the right-hand side too
  std::vector<std::pair<int, int>> pivots;
};

class RecordingTrace : public TableauTrace<double> {
 public:
  RecordingTrace(Channel& IU, const SolverParams& sp, const ProblemLimits& lim, PivotRecord& rec)
      : TableauTrace<double>(IU, sp, lim), rec_(rec) {}
  void iteration(const Scene<double>& s, int K) override {
    TableauTrace<double>::iteration(s, K);
    if (K != 1) return;  // a phase starts: its pivots are the ones kept
    rec_.start = s.table;
    rec_.rs = s.rs;
    rec_.rows = s.m + 1;
    rec_.cols = s.NC + 1;
    rec_.pivots.clear();
  }
  void leaving(const Scene<double>& s, int r, int jl) override {
    TableauTrace<double>::leaving(s, r, jl);
    rec_.pivots.emplace_back(r, s.rs.JE);
  }

 private:
  PivotRecord& rec_;
};

PivotRecord gRecord;
Matrix gWork{21};
Matrix gWorkRows{21};
RunState gReplayRs;

// Replays the recorded pivots on gWork (or gWorkRows) from the start.
template <bool alongRows>
bool replay(Matrix& work) {
  work = gRecord.start;
  gReplayRs = gRecord.rs;
  bool finite = true;
  for (const auto& [r, k] : gRecord.pivots) {
    basisChange(gReplayRs, r, k);
    if constexpr (alongRows)
      finite &= pivotAlongRows(work, r, k, gRecord.rows, gRecord.cols, gReplayRs.KB);
    else
      finite &= pivot(work, r, k, gRecord.rows, gRecord.cols, gReplayRs.KB);
  }
  return finite;
}

bool sameTableau(const Matrix& a, const Matrix& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

template <bool alongRows>
void runPivotBenchmark(benchmark::State& state) {
  if (gRecord.pivots.empty()) {
    state.SkipWithError("no pivots recorded");
    return;
  }
  // The other loop's tableau after a replay, to compare with.
  replay<!alongRows>(alongRows ? gWork : gWorkRows);
  const Matrix& other = alongRows ? gWork : gWorkRows;
  Matrix& work = alongRows ? gWorkRows : gWork;
  bool same = true;
  for (auto _ : state) {
    const bool finite = replay<alongRows>(work);
    benchmark::DoNotOptimize(finite);
    same = same && sameTableau(work, other);
  }
  if (!same) state.SkipWithError("the tableaux differ");
  state.counters["pivots"] = static_cast<double>(gRecord.pivots.size());
  state.counters["rows"] = gRecord.rows;
  state.counters["cols"] = gRecord.cols;
}

// Records the pivots of tableau_simplex on a problem; false when the solve
// does not end with an optimum, or when the two loops give other tableaux
// after any pivot.
bool recordPivots(const Prepared& pr) {
  gP = pr.p;
  gSp = pr.sp;
  gLim = pr.lim;
  gRs = RunState{};
  gIU.toFd(gNull);
  RecordingTrace trace(gIU, gSp, gLim, gRecord);
  const SolveEnd end = solveTwoPhase(gP, gSp, gLim, gRs, trace);
  gIU.close();
  if (end != SolveEnd::Solved || gRs.ISTAT != Istat::Unique || gRecord.pivots.empty()) return false;
  // Pivot by pivot, the two loops give the same bytes.
  gWork = gRecord.start;
  gWorkRows = gRecord.start;
  RunState a = gRecord.rs;
  for (const auto& [r, k] : gRecord.pivots) {
    basisChange(a, r, k);
    pivot(gWork, r, k, gRecord.rows, gRecord.cols, a.KB);
    pivotAlongRows(gWorkRows, r, k, gRecord.rows, gRecord.cols, a.KB);
    if (!sameTableau(gWork, gWorkRows)) return false;
  }
  return sameTableau(gWork, gP.A);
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

  // The pivot alone, on the tableaux of the 40-variable, 20-row problem.
  const Prepared* pivotProblem = nullptr;
  for (const auto& pr : prepared)
    if (pr->solver == Solver::Tableau && std::string(pr->shape->name) == "le40x20") pivotProblem = pr.get();
  if (!pivotProblem || !recordPivots(*pivotProblem)) {
    std::fprintf(stderr, "solver_bench: the pivots of le40x20 could not be recorded, or the loops differ\n");
    return 1;
  }
  benchmark::RegisterBenchmark("pivot/le40x20/down_columns", runPivotBenchmark<false>)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("pivot/le40x20/along_rows_former", runPivotBenchmark<true>)
      ->Unit(benchmark::kMicrosecond);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  gIU.close();
  scr().close();
  if (chdir(home) == 0) cc::removeTree(dir);
  return 0;
}
