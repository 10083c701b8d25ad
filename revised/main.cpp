// revised_simplex: the two-phase revised simplex method on an explicit
// basis inverse.
//
// One run solves one problem: limits (SRPARAM.DAT), title screen, data
// entry, the initial data listing, the standard form and the two phases,
// the final report.
#include "lpfront/lpfront.h"
#include "revised/revised.h"

namespace {

using namespace lp;

// The run's data, fixed-size, for the whole run.
LpProblem p(21);
SolverParams sp;
ProblemLimits lim;
RevisedRun run;
Args args;
Entry e;
Channel IU;
Options opts;

// PRESEN (presentación): the title screen; waits for Enter.
void PRESEN() {
  Channel& s = scr();
  s.linbla(4);
  s.empty();  // credits
  s.linbla(1);
  s.ff(" mayo/97");
  s.linbla(2);
  s.plain(" Solución por el método SIMPLEX REVISADO ,  2  FASES");
  s.linbla(1);
  s.plain(" min  (  o  max  )        z  =  c . x");
  s.linbla(2);
  s.plain(" ai1 x1 + ai2 x2 +...+ ain xn   <=  ,  =  ,  >=   bi");
  s.linbla(2);
  s.plain("                          x  >=  0");
  s.linbla(2);
  s.free().t(" Núm. de restricciones        <= ").i(lim.MMAX);
  s.linbla(1);
  s.plain(" Núm.  total  de variables  ");
  s.free().t(" originales + holg. + art.    <= ").i(lim.NMAX);
  s.linbla(1);
  s.plain(" Si es un problema de MAXIMIZACION, será convertido");
  s.prompt("     en un problema de MINIMIZACION");
  s.more("                                      Enter ");
  answerLine();
}

// The run after startConsole.
int runProgram(int argc, char** argv) {
  if (const int status = optionsEndStatus(Tool::Revised, argc, argv, opts, scr()); status >= 0)
    return status;
  lim = ProblemLimits{};
  readLimits("SRPARAM.DAT", lim, 4);
  args.set(positionalCount(opts, argc), positionalArgv(opts, argv));
  if (args(1).blank()) PRESEN();
  LINBLA(25);
  const EntryEnd end = ENTDAT(Program::Revised, args, p, sp, lim, e, IU);
  // n = 0 typed ends the run normally; a data file over the limits does not.
  if (const int status = entryExitStatus(end); status >= 0) return finishRun(status);
  applyParamOptions(opts, sp, false);
  session().results = &IU;
  writeNameTable(IU, e.data);
  LISDAT(IU, p, sp, lim, ListingVariant::Revised);
  prepareSolve(p, run.rs);
  RevisedTrace trace(IU, sp, lim, run.pr);
  if (const int status = statusAfterSolve(solveRevised(p, run, sp, lim, trace), IU, e.results);
      status >= 0)
    return finishRun(status);
  const ReportEnd r = reportRevised(p, run, e.entered, sp, lim, e.data, e.results, IU);
  return finishRun(statusAfterReport(r, IU, e.results));
}

}  // namespace

int main(int argc, char** argv) {
  startConsole();
  try {
    return runProgram(argc, argv);
  } catch (const InputEnded&) {
    return finishRun(1);  // the console input ended while a question waited
  }
}
