// The penalty method of penalty_simplex.
//
// The tableau carries two cost rows at once: row m+1 the reduced costs of
// the problem's own objective (right-hand-side entry -z) and row m+2 the
// reduced costs of the sum of the artificial variables (entry -ZART).  The
// entering column is chosen from both rows with absolute or relative
// priority for the artificial costs (IP_R_CA, PenaltyRule of
// tableau/rules.h).  When the artificial objective has fallen to EPS0 the
// artificial columns are dropped, the clean-up of the two-phase method
// pivots out artificial variables basic at zero and deletes redundant rows,
// and the primal phase finishes the optimisation on the problem's own
// costs.
//
// Everything works on the fixed storage of the run; nothing allocates in
// doubles.  The stage, the solve and the report are written once for both
// number types: doubles, and exact fractions (--fracciones).
#pragma once

#include "lpfront/lpfront.h"
#include "penalty/trace.h"
#include "tableau/report_parts.h"
#include "tableau/rules.h"

namespace lp {

// Labels of the two cost rows: before the reduced costs are formed, and in
// every later print.
inline constexpr std::string_view kCostLabelInit = " c ";
inline constexpr std::string_view kArtLabelInit = "C A";
inline constexpr std::string_view kCostLabelIter = "rj ";
inline constexpr std::string_view kArtLabelIter = "aj ";

// ETAPEN (etapa de penalización): the penalty stage on T with both cost rows
// filled.  Forms both rows of reduced costs, then iterates up to NMIT times:
// the feasibility test at the head of each iteration (T(m+2, NT+1) >=
// -feasTol: the artificial objective is zero), the entering column by the
// penalty rule, the ratio test, basis change and pivot over rows 1..m+2 and
// columns 1..NT+1.  Leaves ISTAT (1 feasible, or no column can enter; 3 no
// row can leave; 0 after the iteration limit), ITER, JE, ZART (0 when
// feasible), XSOL(1..NT) and ZOPT = -T(m+1, NT+1) in rs.
template <class Num>
PhaseEnd ETAPEN(MatrixOf<Num>& T, int m, RunStateOf<Num>& rs, const PenaltyRule& rule,
                const Tol& feasTol, int NMIT, PenaltyTrace<Num>& trace);

// SOLPEN (solución por penalización): solves p (c already negated for a
// maximisation): standard form, penalty stage when there are artificial
// columns, feasibility decision, clean-up, second stage.  Lowers p.m when
// redundant rows are deleted.  Leaves ISTAT, XSOL, ZOPT, ZART, NS, NT, IFASE,
// ITER1, ITER2 and JE in rs.
template <class Num>
SolveEnd SOLPEN(ProblemOf<Num>& p, const SolverParams& sp, const ProblemLimits& lim,
                RunStateOf<Num>& rs, PenaltyTrace<Num>& trace);

// RESPEN (resultados de penalización): the final report into IU, which it
// closes, and the two file names on the screen.  entered is the problem as
// entered (z and the constraint lines).
template <class Num>
ReportEnd RESPEN(const ProblemOf<Num>& p, const ProblemOf<Num>& entered, RunStateOf<Num>& rs,
                 const SolverParams& sp, const ProblemLimits& lim, const FileName& data,
                 const FileName& results, Channel& IU);

// The title screen of the program, ending with the wait for Enter.
void PNTITL(const ProblemLimits& lim);

// The two heading lines that open the results file: the method and the
// priority.
void PNCABE(Channel& IU, const SolverParams& sp);

}  // namespace lp
