// penalty_simplex's steps of the common run.
#include "penalty/program.h"

#include "tableau/exact_run.h"

namespace lp {

// The reset to defaults comes first because it would wipe out the line width if it ran after it.
void PenaltyProgram::setUp() {
  lim = ProblemLimits{};
  lim.LINW = kWideLinw;
  readLimits("PNPARAM.DAT", lim, 4);
}

void PenaltyProgram::title() { PNTITL(lim); }

EntryEnd PenaltyProgram::enter() { return ENTDAT(Program::Penalty, args, p_, sp, lim, e_, IU); }

void PenaltyProgram::listing() {
  writeNameTable(IU, e_.data);
  PNCABE(IU, sp);
  LISDAT(IU, p_, sp, lim);
}

namespace {

// The penalty method and its report in either number type.
template <class Num>
SolveEnd penalty(SolverProgram& g, ProblemOf<Num>& p, RunStateOf<Num>& rs, BasicPath* path) {
  // The trace lives for one solve only; path is set before the call because SOLPEN works with the
  // trace while it solves.
  PenaltyTrace<Num> trace(g.IU, g.sp, g.lim);
  trace.path = path;
  return SOLPEN(p, g.sp, g.lim, rs, trace);
}

// Both problems are needed: SOLPEN may have deleted rows from p and lowered p.m, while entered
// still has every constraint.
template <class Num>
ReportEnd results(SolverProgram& g, ProblemOf<Num>& p, const ProblemOf<Num>& entered,
                  RunStateOf<Num>& rs) {
  return RESPEN(p, entered, rs, g.sp, g.lim, g.dataName(), g.resultsName(), g.IU);
}

}  // namespace

SolveEnd PenaltyProgram::solve(BasicPath* path) { return penalty(*this, p_, rs_, path); }
ReportEnd PenaltyProgram::report() { return results(*this, p_, e_.entered, rs_); }
// Works on the problem and state inside x, not on p_ and rs_, so its result is read by reportExact
// with the same x.
SolveEnd PenaltyProgram::solveExact(ExactRun& x, BasicPath* path) {
  return penalty(*this, x.p, x.rs, path);
}
ReportEnd PenaltyProgram::reportExact(ExactRun& x) { return results(*this, x.p, x.entered, x.rs); }

}  // namespace lp
