// tableau_simplex's steps of the common run.
#include "tableau/tableau_simplex/program.h"

#include "tableau/exact_run.h"
#include "tableau/tableau_simplex/phases.h"
#include "tableau/tableau_simplex/report.h"

namespace lp {
namespace {

// PRESEN: the title screen; waits for Enter.
constexpr TitleTexts kTitle{" mayo/97",
                            " Solución por el método SIMPLEX  ,  2  FASES",
                            1,
                            " ai1 x1 + ai2 x2 +...+ ain xn  <=  ,  =  ,  >=  bi",
                            " Núm. de restricciones       <= ",
                            " Núm.  total  de variables  ",
                            " originales + holg. + art.   <= ",
                            false};

}  // namespace

// Starts again from the default limits, so that values of an earlier call do not linger under
// those read from the file.
void TableauProgram::setUp() {
  lim = ProblemLimits{};
  readLimits("PLPARAM.DAT", lim, 4);
}

void TableauProgram::title() { titleScreen(kTitle, lim); }

EntryEnd TableauProgram::enter() { return ENTDAT(Program::Tableau, args, p_, sp, lim, e_, IU); }

// Has to run before solve, which turns the matrix of p_ into the tableau and overwrites the
// coefficients.
void TableauProgram::listing() {
  writeNameTable(IU, e_.data);
  LISDAT(IU, p_, sp, lim);
}

namespace {

// The two phases and the report in either number type.
template <class Num>
SolveEnd twoPhases(SolverProgram& g, ProblemOf<Num>& p, RunStateOf<Num>& rs, BasicPath* path) {
  // Made anew for each solve, because the trace copies the report level from g.sp when it is
  // constructed.
  TableauTrace<Num> trace(g.IU, g.sp, g.lim);
  trace.path = path;
  return solveTwoPhase(p, g.sp, g.lim, rs, trace);
}

// Needs both problems: p as the phases left it, with its final tableau and row count, and entered
// with the data before any pivot.
template <class Num>
ReportEnd inform(SolverProgram& g, ProblemOf<Num>& p, const ProblemOf<Num>& entered,
                 RunStateOf<Num>& rs) {
  return INFORM(p, entered, rs, g.sp, g.lim, g.dataName(), g.resultsName(), g.IU);
}

}  // namespace

SolveEnd TableauProgram::solve(BasicPath* path) { return twoPhases(*this, p_, rs_, path); }
ReportEnd TableauProgram::report() { return inform(*this, p_, e_.entered, rs_); }
// The exact run has its own problem and state in x; p_ and rs_ are not passed on, so it leaves the
// results in doubles alone.
SolveEnd TableauProgram::solveExact(ExactRun& x, BasicPath* path) {
  return twoPhases(*this, x.p, x.rs, path);
}
ReportEnd TableauProgram::reportExact(ExactRun& x) { return inform(*this, x.p, x.entered, x.rs); }

}  // namespace lp
