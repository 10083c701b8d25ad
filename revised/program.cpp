// revised_simplex's steps of the common run.
#include "revised/program.h"

namespace lp {
namespace {

// PRESEN (presentación): the title screen; waits for Enter.
constexpr TitleTexts kTitle{" mayo/97",
                            " Solución por el método SIMPLEX REVISADO ,  2  FASES",
                            1,
                            " ai1 x1 + ai2 x2 +...+ ain xn   <=  ,  =  ,  >=   bi",
                            " Núm. de restricciones        <= ",
                            " Núm.  total  de variables  ",
                            " originales + holg. + art.    <= ",
                            true};

}  // namespace

// Limits go back to their defaults first, so nothing set earlier survives into the reading of the
// file.
void RevisedProgram::setUp() {
  lim = ProblemLimits{};
  readLimits("SRPARAM.DAT", lim, 4);
}

void RevisedProgram::title() { titleScreen(kTitle, lim); }

EntryEnd RevisedProgram::enter() { return ENTDAT(Program::Revised, args, p_, sp, lim, e_, IU); }

// Belongs before solve, which overwrites the cost row of p_.A and may delete redundant rows.
void RevisedProgram::listing() {
  writeNameTable(IU, e_.data);
  LISDAT(IU, p_, sp, lim, ListingVariant::Revised);
}

SolveEnd RevisedProgram::solve(BasicPath* path) {
  // The trace keeps a reference to run_.pr, so it sees the reduced costs of the pricing pass just
  // made.
  RevisedTrace trace(IU, sp, lim, run_.pr);
  trace.path = path;
  return solveRevised(p_, run_, sp, lim, trace);
}

// Needs the table, basis and last pricing lists that solve left in run_. e_.entered goes along
// because p_ may have lost rows by then. With a second optimum the report pivots run_ once more.
ReportEnd RevisedProgram::report() {
  return reportRevised(p_, run_, e_.entered, sp, lim, e_.data, e_.results, IU);
}

}  // namespace lp
