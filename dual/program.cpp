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

namespace {

// The dual method in either number type.  Its refusals end the run
// normally once their lines are in the results file.
template <class Num>
SolveEnd dualMethod(SolverProgram& g, ProblemOf<Num>& p, RunStateOf<Num>& rs, BasicPath* path) {
  DualTrace<Num> trace(g.IU, g.sp, g.lim);
  trace.path = path;
  return solveEnd(SIMDUA(p, rs, g.sp, g.lim, g.IU, trace));
}

}  // namespace

SolveEnd DualProgram::solve(BasicPath* path) { return dualMethod(*this, p_, rs_, path); }
ReportEnd DualProgram::report() { return RESDUA(p_, rs_, sp, lim, e_, args(6), IU); }
SolveEnd DualProgram::solveExact(ExactRun& x, BasicPath* path) {
  return dualMethod(*this, x.p, x.rs, path);
}

ReportEnd DualProgram::reportExact(ExactRun& x) {
  return RESDUA(x.p, x.entered, x.rs, sp, lim, e_, args(6), IU);
}

}  // namespace lp
