// dual_simplex's steps of the common run.
#include "dual/program.h"

#include "tableau/exact_run.h"

namespace lp {

void DualProgram::setUp() {
  scr().setFreeFormBlanks(true);
  lim = ProblemLimits{};
  lim.LINW = kWideLinw;
  readLimits("SDPARAM.DAT", lim, 3);
}

void DualProgram::title() { TITDUA(lim); }

EntryEnd DualProgram::enter() { return ENTDUA(args, p_, sp, lim, e_, IU); }

void DualProgram::listing() {
  writeNameTable(IU, e_.read);
  LISDAT(IU, p_, sp, lim, ListingVariant::Dual);
  paramLines(IU, sp);
}

// The method's refusals end the run normally once their lines are in the
// results file.
SolveEnd DualProgram::solve(BasicPath* path) {
  DualTrace<double> trace(IU, sp, lim);
  trace.path = path;
  return solveEnd(SIMDUA(p_, rs_, sp, lim, IU, trace));
}

ReportEnd DualProgram::report() { return RESDUA(p_, rs_, sp, lim, e_, args(6), IU); }

SolveEnd DualProgram::solveExact(ExactRun& x, BasicPath* path) {
  DualTrace<Fraction> trace(IU, sp, lim);
  trace.path = path;
  return solveEnd(SIMDUA(x.p, x.rs, sp, lim, IU, trace));
}

ReportEnd DualProgram::reportExact(ExactRun& x) {
  return RESDUA(x.p, x.entered, x.rs, sp, lim, e_, args(6), IU);
}

}  // namespace lp
