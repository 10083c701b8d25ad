// penalty_simplex's steps of the common run.
#include "penalty/program.h"

#include "tableau/exact_run.h"

namespace lp {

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

SolveEnd PenaltyProgram::solve(BasicPath* path) {
  PenaltyTrace<double> trace(IU, sp, lim);
  trace.path = path;
  return SOLPEN(p_, sp, lim, rs_, trace);
}

ReportEnd PenaltyProgram::report() {
  return RESPEN(p_, e_.entered, rs_, sp, lim, e_.data, e_.results, IU);
}

SolveEnd PenaltyProgram::solveExact(ExactRun& x, BasicPath* path) {
  PenaltyTrace<Fraction> trace(IU, sp, lim);
  trace.path = path;
  return SOLPEN(x.p, sp, lim, x.rs, trace);
}

ReportEnd PenaltyProgram::reportExact(ExactRun& x) {
  return RESPEN(x.p, x.entered, x.rs, sp, lim, e_.data, e_.results, IU);
}

}  // namespace lp
