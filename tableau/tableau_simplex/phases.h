// The two phases of tableau_simplex: phase one on the sum of the artificial
// variables, the end of phase one (feasibility, artificial clean-up,
// redundant rows), and phase two on the problem's own costs.  In doubles,
// or in exact fractions (--fracciones).
#pragma once

#include "lpfront/lpfront.h"
#include "tableau/tableau_simplex/trace.h"

namespace lp {

// The two-phase simplex of tableau_simplex on p (c already negated for a
// maximisation): standard form, counts, phase one when there are artificial
// columns, its results and clean-up, phase two, each step told to the
// trace.  Lowers p.m when rows are deleted.  Leaves ISTAT, XSOL, ZOPT, ZART,
// IFASE, ITER1, ITER2, JE in rs.
template <class Num>
SolveEnd solveTwoPhase(ProblemOf<Num>& p, const SolverParams& sp, const ProblemLimits& lim,
                       RunStateOf<Num>& rs, TableauTrace<Num>& trace);

}  // namespace lp
