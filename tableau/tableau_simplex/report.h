// The final report of tableau_simplex: outcome, solution and reduced costs,
// z of the problem as entered, one line per constraint as entered, the
// extreme direction or another optimal solution, the iteration counts, and
// the two file names on the screen.
#pragma once

#include "lpfront/lpfront.h"
#include "tableau/report_parts.h"

namespace lp {

// INFORM (informe): writes the final report into IU and closes it, then
// shows the file names on the screen.  p holds the tableau as the solver left
// it (p.m after any row deletion); entered is the problem as entered, from
// which z and the constraint lines are computed.  May pivot T once more
// (IRP = 3, another optimum).  Overwrites rs.ZOPT with z of the problem as
// entered.  In doubles, or in exact fractions (every number a fraction).
template <class Num>
ReportEnd INFORM(ProblemOf<Num>& p, const ProblemOf<Num>& entered, RunStateOf<Num>& rs,
                 const SolverParams& sp, const ProblemLimits& lim, const FileName& data,
                 const FileName& results, Channel& IU);

}  // namespace lp
