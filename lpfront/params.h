// The solver parameters dialogue: EPS0 and NMIT with the approval question,
// then the report level IRP (or, in the penalty program, IP_R_CA as well).
#pragma once

#include "model.h"

namespace lp {

// LEEPAR: asks the parameters of a problem with m constraints.
// penalty: the penalty program's variant.
void LEEPAR(SolverParams& sp, int m, bool penalty);

// The EPS0 / NMIT display, the approval question and the two questions
// (steps shared with the dual program).  Starts from EPS0 = kEps0Default and
// NMIT = 3 m; returns after NMIT is accepted or the values are approved.
void askEpsNmit(SolverParams& sp, int m);

}  // namespace lp
