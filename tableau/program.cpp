// The run of a solver program.
#include "tableau/program.h"

#include <string>

#include "tableau/exact_run.h"

namespace lp {

namespace {

// The problem in exact fractions: every value the fraction of its data
// value.
void toExact(const LpProblem& from, ProblemOf<Fraction>& to) {
  to.n = from.n;
  to.m = from.m;
  to.IMIN = from.IMIN;
  for (int j = 1; j <= from.n; ++j) to.c(j) = fromDataValue(from.c(j));
  for (int i = 1; i <= from.m; ++i) {
    to.b(i) = fromDataValue(from.b(i));
    to.TIPO(i) = from.TIPO(i);
    for (int j = 1; j <= from.n; ++j) to.A(i, j) = fromDataValue(from.A(i, j));
  }
}

}  // namespace

SolverProgram::SolverProgram(Tool tool, LpProblem& p, RunState& rs, Entry& e)
    : tool_(tool), p_(p), rs_(rs), e_(e) {}

// Defined here because exact_ is a unique_ptr to ExactRun, which program.h only declares: deleting
// it needs the complete type from exact_run.h.
SolverProgram::~SolverProgram() = default;

SolveEnd SolverProgram::solveExact(ExactRun&, BasicPath*) { return SolveEnd::TooLarge; }

ReportEnd SolverProgram::reportExact(ExactRun&) { return ReportEnd::Written; }

// Copies only the problem data and the basis arrays IB, KB and ROW. Call it after prepareSolve, so
// that the copy starts from the prepared basis.
ExactRun& SolverProgram::makeExact() {
  const LpProblem& p = problem();
  // Replaces the ExactRun of an earlier solveAndReport on the same object, so references to the
  // old one end here.
  exact_ = std::make_unique<ExactRun>(p.A.ldt());
  ExactRun& x = *exact_;
  toExact(p, x.p);
  toExact(entered(), x.entered);
  const RunState& rs = state();
  x.rs.IB = rs.IB;
  x.rs.KB = rs.KB;
  x.rs.ROW = rs.ROW;
  return x;
}

// Needs the exact_ built by makeExact. Runs after solveExact and any reportExact, so the doubles
// are rounded copies that no exact step reads back.
void SolverProgram::outcomeFromExact() {
  const RunStateOf<Fraction>& from = exact_->rs;
  RunState& rs = state();
  rs.ISTAT = from.ISTAT;
  rs.ITER = from.ITER;
  rs.NS = from.NS;
  rs.NT = from.NT;
  for (int j = 1; j <= kCols; ++j) {
    rs.XSOL(j) = toDouble(from.XSOL(j));
    rs.DIR(j) = toDouble(from.DIR(j));
  }
}

int SolverProgram::run(int argc, char** argv) {
  // Throughout run() a status of 0 or more ends the run with that value, and a negative one means
  // go on.
  if (const int status = optionsEndStatus(tool_, argc, argv, opts, scr()); status >= 0)
    return status;
  setUp();
  args.set(positionalCount(opts, argc), positionalArgv(opts, argv));
  if (args(1).blank()) title();
  LINBLA(25);
  // n = 0 typed at the keyboard ends the run normally; a count above its
  // limit, an error in the data file or a file that cannot be used end it
  // as a problem that cannot be solved.
  if (const int status = entryExitStatus(enter()); status >= 0) return finishRun(status);
  // Applied after enter(), so parameters given as options replace those the data entry stored in
  // sp.
  applyParamOptions(opts, sp, tool_ == Tool::Penalty);
  session().results = &IU;
  // Checked only now because n is known once the data has been entered, and before any listing or
  // solving is done.
  if (const int status = refusePlot(); status >= 0) return finishRun(status);
  listing();
  return finishRun(solveAndReport());
}

int SolverProgram::solveAndReport() {
  LpProblem& p = problem();
  const bool drawing = !opts.graphic.empty();
  // The picture starts from entered(), since the solve works in place on problem().
  if (drawing) startPlot(plot_, entered());
  prepareSolve(p, state());
  BasicPath* path = drawing ? &plot_.path : nullptr;
  ExactRun* x = sp.exact ? &makeExact() : nullptr;
  const SolveEnd solved = x ? solveExact(*x, path) : solve(path);
  int status = statusAfterSolve(solved, IU, resultsName());
  // The report runs only when the solve left the status negative. An earlier end keeps its own
  // status.
  if (status < 0) status = statusAfterReport(x ? reportExact(*x) : report(), IU, resultsName());
  // Done even when the solve ended early, because writePlot reads ISTAT, ITER, XSOL and DIR from
  // state().
  if (x) outcomeFromExact();
  return drawing ? writePlot(solved, status) : status;
}

int SolverProgram::refusePlot() {
  if (opts.graphic.empty() || problem().n == 2) return -1;
  const int n = problem().n;
  scr().put(" ERROR: --grafico dibuja solo problemas de dos variables (n = ");
  scr().put(fmtInt(n, ANCINT(n))).put(")").end();
  // enter() has already opened the results file, so this early end must close it.
  closeResults(IU, resultsName());
  return 1;
}

int SolverProgram::writePlot(SolveEnd solved, int status) {
  const RunState& rs = state();
  PlotRecord& rec = plot_;
  switch (rs.ISTAT) {
    case Istat::Unique:
    case Istat::Alternative:
      rec.outcome = PlotOutcome::Optimum;
      break;
    case Istat::Unbounded:
      rec.outcome = PlotOutcome::Unbounded;
      rec.d1 = rs.DIR(1);
      rec.d2 = rs.DIR(2);
      break;
    case Istat::NoSolution:
      // NoSolution covers two endings, told apart by the iteration count: with NMIT = 50, ITER =
      // 50 gives IterationLimit and ITER = 12 gives Infeasible.
      rec.outcome = rs.ITER >= sp.NMIT ? PlotOutcome::IterationLimit : PlotOutcome::Infeasible;
      break;
  }
  // A refused solve overrides whatever outcome the switch took from ISTAT.
  if (solved == SolveEnd::Refused) rec.outcome = PlotOutcome::DualRefused;
  // These two endings write no picture, and the status passes through unchanged.
  if (solved == SolveEnd::TooLarge || solved == SolveEnd::Overflow) return status;
  rec.x1 = rs.XSOL(1);
  rec.x2 = rs.XSOL(2);
  std::string message;
  // A picture that cannot be written turns even a successful run into status 1.
  if (!writePlotSvg(rec, opts.graphic.c_str(), message)) {
    scr().plain(message);
    return 1;
  }
  return status;
}

void titleScreen(const TitleTexts& t, const ProblemLimits& lim) {
  Channel& s = scr();
  const auto limitLine = [&](std::string_view label, int limit) {
    if (t.freeFormLimits)
      s.free().t(label).i(limit);
    else
      s.plain(std::string(label) + std::to_string(limit));
  };
  s.linbla(4);
  s.empty();  // credits
  s.linbla(1);
  s.ff(t.date);
  s.linbla(2);
  s.plain(t.method);
  s.linbla(t.methodGap);
  s.plain(" min  (  o  max  )        z  =  c . x");
  s.linbla(2);
  s.plain(t.rows);
  s.linbla(2);
  s.plain("                          x  >=  0");
  s.linbla(2);
  limitLine(t.rowsLimit, lim.MMAX);
  s.linbla(1);
  s.plain(t.total);
  limitLine(t.colsLimit, lim.NMAX);
  s.linbla(1);
  s.plain(" Si es un problema de MAXIMIZACION, será convertido");
  s.prompt("     en un problema de MINIMIZACION                                      Enter ");
  answerLine();
}

int runMain(SolverProgram& program, int argc, char** argv) {
  startConsole();
  try {
    return program.run(argc, argv);
  } catch (const InputEnded&) {
    // The exception skipped the finishRun calls inside run(), so it is called here.
    return finishRun(1);  // the console input ended while a question waited
  }
}

}  // namespace lp
