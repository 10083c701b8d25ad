// The penalty method of penalty_simplex.
//
// The tableau carries two cost rows at once: row m+1 the reduced costs of
// the problem's own objective (right-hand-side entry -z) and row m+2 the
// reduced costs of the sum of the artificial variables (entry -ZART).  The
// entering column is chosen from both rows with absolute or relative
// priority for the artificial costs (IP_R_CA).  When the artificial
// objective has fallen to EPS0 the artificial columns are dropped, the
// clean-up of the two-phase method pivots out artificial variables basic at
// zero and deletes redundant rows, and the primal iteration engine finishes
// the optimisation on the problem's own costs.
//
// Everything works on the fixed storage of the run; nothing allocates.
#pragma once

#include "lpfront/lpfront.h"
#include "tableau/tableau.h"

namespace lp {

// Row dimension of the matrix in this program: 20 constraints, two cost rows.
inline constexpr int kPenaltyLdt = 22;

// Labels of the two cost rows: before the reduced costs are formed, and in
// every later print.
inline constexpr std::string_view kCostLabelInit = " c ";
inline constexpr std::string_view kArtLabelInit = "C A";
inline constexpr std::string_view kCostLabelIter = "rj ";
inline constexpr std::string_view kArtLabelIter = "aj ";

// ENTPEN (entrante de penalización): the entering column of the penalty
// stage among the nonbasic columns 1..NS.  JA has the smallest artificial
// reduced cost T(m+2, j); JR the smallest objective reduced cost T(m+1, j)
// among the columns with T(m+2, j) <= -EPS0 (both strict searches from
// 10^6, lowest j on ties).  When min T(m+2, j) < -EPS0 the result is JR
// under relative priority (IP_R_CA = 1), JA under absolute priority; when
// JR is undefined under relative priority (every such column has an
// objective reduced cost of 10^6 or more) it is JA.  Otherwise JR when its
// objective reduced cost is below -EPS0.  0 when no column enters.
int ENTPEN(const Matrix& T, int m, int NS, const IVec& KB, double EPS0, int IP_R_CA);

// The penalty tableau: rows 1..m, the objective row and the artificial row,
// columns 1..NT+1.  init: labels " c " and "C A", else "rj " and "aj ".
void printPenaltyTableau(Channel& IU, const Matrix& T, const RunState& rs, int m, bool init,
                         const ProblemLimits& lim);

// ETAPEN (etapa de penalización): the penalty stage on T with both cost rows
// filled.  Forms both rows of reduced costs, then iterates up to NMIT times:
// feasibility test (T(m+2, NT+1) >= -feasTol, the EPS0 of
// feasibilityTolerance: ISTAT 1, ZART 0), entering column
// (none: ISTAT 1), ratio test (none: ISTAT 3), basis change and pivot over
// rows 1..m+2 and columns 1..NT+1.  Leaves ISTAT (0 after the iteration
// limit), ITER, JE, ZART, XSOL(1..NT) and ZOPT = -T(m+1, NT+1) in rs.
void ETAPEN(Matrix& T, int m, RunState& rs, const SolverParams& sp, double feasTol,
            const ProblemLimits& lim, Channel& IU);

// SOLPEN (solución por penalización): solves p (c already negated for a
// maximisation): standard form, penalty stage when there are artificial
// columns, feasibility decision, clean-up, second stage.  Lowers p.m when
// redundant rows are deleted.  Leaves ISTAT, XSOL, ZOPT, ZART, NS, NT, IFASE,
// ITER1, ITER2 and JE in rs.  Returns false (nothing solved) when the
// standard form does not fit the arrays (lim.ICONT = 0).
bool SOLPEN(LpProblem& p, const SolverParams& sp, ProblemLimits& lim, RunState& rs, Channel& IU);

// RESPEN (resultados de penalización): the final report into IU, which it
// closes, and the two file names on the screen.  entered is the problem as
// entered (z and the constraint lines).  Returns 0, or 1 when the results
// file could not be written in full (a message naming it).
int RESPEN(const LpProblem& p, const LpProblem& entered, RunState& rs, const SolverParams& sp,
           const ProblemLimits& lim, const FileName& data, const FileName& results, Channel& IU);

// The title screen of the program, ending with the wait for Enter.
void PNTITL(const ProblemLimits& lim);

// The two heading lines that open the results file: the method and the
// priority.
void PNCABE(Channel& IU, const SolverParams& sp);

}  // namespace lp
