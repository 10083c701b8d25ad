// tableau_simplex's steps of the common run.
#include "tableau/tableau_simplex/program.h"

#include <string>

#include "tableau/exact_run.h"

#include "tableau/tableau_simplex/phases.h"
#include "tableau/tableau_simplex/report.h"

namespace lp {
namespace {

// PRESEN: the title screen; waits for Enter.
void PRESEN(const ProblemLimits& lim) {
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

}  // namespace

void TableauProgram::setUp() {
  lim = ProblemLimits{};
  readLimits("PLPARAM.DAT", lim, 4);
}

void TableauProgram::title() { PRESEN(lim); }

EntryEnd TableauProgram::enter() { return ENTDAT(Program::Tableau, args, p_, sp, lim, e_, IU); }

void TableauProgram::listing() {
  writeNameTable(IU, e_.data);
  LISDAT(IU, p_, sp, lim);
}

SolveEnd TableauProgram::solve(BasicPath* path) {
  TableauTrace<double> trace(IU, sp, lim);
  trace.path = path;
  return solveTwoPhase(p_, sp, lim, rs_, trace);
}

ReportEnd TableauProgram::report() {
  return INFORM(p_, e_.entered, rs_, sp, lim, e_.data, e_.results, IU);
}

SolveEnd TableauProgram::solveExact(ExactRun& x, BasicPath* path) {
  TableauTrace<Fraction> trace(IU, sp, lim);
  trace.path = path;
  return solveTwoPhase(x.p, sp, lim, x.rs, trace);
}

ReportEnd TableauProgram::reportExact(ExactRun& x) {
  return INFORM(x.p, x.entered, x.rs, sp, lim, e_.data, e_.results, IU);
}

}  // namespace lp
