// revised_simplex's steps of the common run.
#include "revised/program.h"

namespace lp {
namespace {

// PRESEN (presentación): the title screen; waits for Enter.
void PRESEN(const ProblemLimits& lim) {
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

}  // namespace

void RevisedProgram::setUp() {
  lim = ProblemLimits{};
  readLimits("SRPARAM.DAT", lim, 4);
}

void RevisedProgram::title() { PRESEN(lim); }

EntryEnd RevisedProgram::enter() { return ENTDAT(Program::Revised, args, p_, sp, lim, e_, IU); }

void RevisedProgram::listing() {
  writeNameTable(IU, e_.data);
  LISDAT(IU, p_, sp, lim, ListingVariant::Revised);
}

SolveEnd RevisedProgram::solve(BasicPath* path) {
  RevisedTrace trace(IU, sp, lim, run_.pr);
  trace.path = path;
  return solveRevised(p_, run_, sp, lim, trace);
}

ReportEnd RevisedProgram::report() {
  return reportRevised(p_, run_, e_.entered, sp, lim, e_.data, e_.results, IU);
}

}  // namespace lp
