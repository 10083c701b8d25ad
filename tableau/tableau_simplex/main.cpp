// tableau_simplex: the two-phase simplex method on a full tableau.
//
// One run solves one problem: limits, title screen, data entry, the initial
// data listing, the standard form and the two phases, the final report.
#include <string>

#include "lpfront/lpfront.h"
#include "tableau/tableau_simplex/phases.h"
#include "tableau/tableau_simplex/report.h"

namespace {

using namespace lp;

// The run's data, fixed-size, for the whole run.
LpProblem p(21);
SolverParams sp;
ProblemLimits lim;
RunState rs;
Args args;
Entry e;
Channel IU;
Options opts;

// PRESEN: the title screen; waits for Enter.
void PRESEN() {
  Channel& s = scr();
  s.linbla(4);
  s.empty();  // credits
  s.linbla(1);
  s.ff(" mayo/97");
  s.linbla(2);
  s.plain(" Solución por el método SIMPLEX  ,  2  FASES");
  s.linbla(1);
  s.plain(" min  (  o  max  )        z  =  c . x");
  s.linbla(2);
  s.plain(" ai1 x1 + ai2 x2 +...+ ain xn  <=  ,  =  ,  >=  bi");
  s.linbla(2);
  s.plain("                          x  >=  0");
  s.linbla(2);
  s.plain(" Núm. de restricciones       <= " + std::to_string(lim.MMAX));
  s.linbla(1);
  s.plain(" Núm.  total  de variables  ");
  s.plain(" originales + holg. + art.   <= " + std::to_string(lim.NMAX));
  s.linbla(1);
  s.plain(" Si es un problema de MAXIMIZACION, será convertido");
  s.prompt("     en un problema de MINIMIZACION                                      Enter ");
  answerLine();
}

// The run after startConsole.
int runProgram(int argc, char** argv) {
  if (const int status = optionsEndStatus(Tool::Tableau, argc, argv, opts, scr()); status >= 0)
    return status;
  lim = ProblemLimits{};
  readLimits("PLPARAM.DAT", lim, 4);
  args.set(positionalCount(opts, argc), positionalArgv(opts, argv));
  if (args(1).blank()) PRESEN();
  LINBLA(25);
  const EntryEnd end = ENTDAT(Program::Tableau, args, p, sp, lim, e, IU);
  // n = 0 typed at the keyboard ends the run normally; a count above its
  // limit (data file or menu) ends it as a problem that cannot be solved.
  if (const int status = entryExitStatus(end); status >= 0) return finishRun(status);
  applyParamOptions(opts, sp, false);
  session().results = &IU;
  writeNameTable(IU, e.data);
  LISDAT(IU, p, sp, lim);
  prepareSolve(p, rs);
  TableauTrace trace(IU, sp, lim);
  if (const int status = statusAfterSolve(solveTwoPhase(p, sp, lim, rs, trace), IU, e.results);
      status >= 0)
    return finishRun(status);
  const ReportEnd r = INFORM(p, e.entered, rs, sp, lim, e.data, e.results, IU);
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
