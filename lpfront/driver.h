// Steps the main routines of the solver programs share between the data
// entry and the solve: how a run that the data entry ended ends, and the
// problem made ready for the solver.
#pragma once

#include "model.h"

namespace lp {

// The exit status of a run ended by its data entry, or -1 when the problem
// is in and the run goes on.  With lim.ICONT = 0: 0 when the user ended the
// run (userEnded: n = 0 typed), 1 when a count went above its limit (data
// file, modification menu, array dimension).  Otherwise 1 when stop = 1 (an
// error in the data file, a results file that cannot be used).  (The data
// entry never sets stop = 1 together with ICONT = 0.)
int entryEndStatus(const ProblemLimits& lim, bool userEnded, int stop);

// The problem as the solvers take it: c negated for a maximisation (IMIN =
// 0), and no basic column yet (IB(1..m) and KB(1..n) cleared).
void prepareSolve(LpProblem& p, RunState& rs);

}  // namespace lp
