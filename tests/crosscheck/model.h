// A plain model of the dual simplex iteration of dual_simplex, used only to
// tell whether an iteration limit is the method's own (it cycles, or needs
// more pivots) rather than a fault of the program.
#pragma once

#include "tests/crosscheck/problem.h"

namespace cc {

// Runs the dual simplex method on p as dual_simplex does (">=" rows negated,
// slack basis, most negative right-hand side leaves, dual ratio test with
// ties to the lowest column, both searches starting from infinity, EPS0 =
// 0.000001) for at most `nmit` pivots.
// Returns Optimal, Infeasible, Limit, or Refused (negative reduced cost).
Outcome dualMethod(const Problem& p, int nmit, int* pivots = nullptr);

}  // namespace cc
