// Steps the main routines of the solver programs share between the data
// entry and the solve: how a run that the data entry ended ends, and the
// problem made ready for the solver.
#pragma once

#include "entry.h"
#include "model.h"

namespace lp {

// The exit status of a run whose data entry ended with end, or -1 when the
// problem is in (Ready) and the run goes on: 0 when the user ended the run
// (UserEnded: n = 0 typed), 1 for every other end (the problem cannot be
// solved because of its input or a file).
int entryExitStatus(EntryEnd end);

// The problem as the solvers take it: c negated for a maximisation (IMIN =
// 0), no basic column yet (IB(1..m) and KB(1..n) cleared), every row the
// row as entered (ROW(i) = i).
void prepareSolve(LpProblem& p, RunState& rs);

}  // namespace lp
