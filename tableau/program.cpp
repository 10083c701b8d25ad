// The run of a solver program.
#include "tableau/program.h"

#include <string>

namespace lp {

int SolverProgram::run(int argc, char** argv) {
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
  applyParamOptions(opts, sp, tool_ == Tool::Penalty);
  session().results = &IU;
  if (const int status = refusePlot(); status >= 0) return finishRun(status);
  listing();
  return finishRun(solveAndReport());
}

int SolverProgram::solveAndReport() {
  LpProblem& p = problem();
  const bool drawing = !opts.graphic.empty();
  if (drawing) startPlot(plot_, entered());
  prepareSolve(p, state());
  const SolveEnd solved = solve(drawing ? &plot_.path : nullptr);
  int status = statusAfterSolve(solved, IU, resultsName());
  if (status < 0) status = statusAfterReport(report(), IU, resultsName());
  return drawing ? writePlot(solved, status) : status;
}

int SolverProgram::refusePlot() {
  if (opts.graphic.empty() || problem().n == 2) return -1;
  const int n = problem().n;
  scr().put(" ERROR: --grafico dibuja solo problemas de dos variables (n = ");
  scr().put(fmtInt(n, ANCINT(n))).put(")").end();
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
      rec.outcome = rs.ITER >= sp.NMIT ? PlotOutcome::IterationLimit : PlotOutcome::Infeasible;
      break;
  }
  if (solved == SolveEnd::Refused) rec.outcome = PlotOutcome::DualRefused;
  if (solved == SolveEnd::TooLarge || solved == SolveEnd::Overflow) return status;
  rec.x1 = rs.XSOL(1);
  rec.x2 = rs.XSOL(2);
  std::string message;
  if (!writePlotSvg(rec, opts.graphic.c_str(), message)) {
    scr().plain(message);
    return 1;
  }
  return status;
}

int runMain(SolverProgram& program, int argc, char** argv) {
  startConsole();
  try {
    return program.run(argc, argv);
  } catch (const InputEnded&) {
    return finishRun(1);  // the console input ended while a question waited
  }
}

}  // namespace lp
