// The dual simplex program: its older data-entry dialogue, the dual simplex
// method (starting identity basis without artificial variables, dual
// feasibility check, dual iteration) and its final report.
//
// The tableau T is the constraint matrix of the problem itself (p.A): rows
// 1..m constraints, row m+1 the objective row (costs, then reduced costs;
// its right-hand-side entry -z), columns 1..n problem variables, n+1..NS
// slack columns, NS+1 the right-hand side.  There are no surplus and no
// artificial columns: every ">=" row is negated into a "<=" row, and an "="
// row needs a column of A that is a unit vector (+1 or -1).
#pragma once

#include <string_view>

#include "lpfront/lpfront.h"
#include "tableau/tableau.h"

namespace lp {

// Outcomes of the solve.
enum DualCode {
  kDualDone = 0,        // iterated: ISTAT 1 optimum, 0 no solution or limit
  kDualTooLarge = 1,    // more than NMAX columns: lim.ICONT = 0, nothing else
  kDualNoIdentity = 2,  // no identity basis: refusal written, run ends
  kDualNegCosts = 3,    // a negative reduced cost: refusal written, IU closed
};

// ------------------------------------------------------------ the method

// BASDUA: builds the starting basis ("base dual") in place: every ">=" row
// negated into a "<=" row (TIPO, A and b), a basic slack column for every
// "<=" row, then for the "=" rows a column of A whose first nonzero entry is
// exactly 1 or -1 with zeros below it (a -1 negates that row and its b).
// Sets NS, IB, KB, ISLK and T(i, NS+1) = b(i).  Returns kDualDone,
// kDualTooLarge ("PROBLEMA DEMASIADO GRANDE PARA DIMENSIONAMIENTO" on the
// screen, lim.ICONT = 0) or kDualNoIdentity (nothing written).
int BASDUA(LpProblem& p, RunState& rs, ProblemLimits& lim);

// ITEDUA: the dual simplex iterations ("iteraciones duales") on T with the
// basis of BASDUA: reduced costs, dual feasibility check, then up to NMIT
// times: the row with the most negative right-hand side leaves, the
// entering column comes from the dual ratio test on that row, pivot.  Sets
// ISTAT (1 optimum with XSOL(1..NS) and ZOPT; 0 no feasible solution or the
// iteration limit), ITER and JE.  Returns kDualDone, or kDualNegCosts after
// writing that refusal and closing IU.
int ITEDUA(Matrix& T, int m, RunState& rs, const SolverParams& sp, const ProblemLimits& lim,
           Channel& IU);

// SIMDUA: the solve ("simplex dual") called once by the driver: BASDUA,
// the variable counts (partial results), the objective row T(m+1, j) =
// c(j), ITEDUA, the last table (partial results without each iteration)
// and two blank lines.  c is already negated for a maximisation.  On
// kDualNoIdentity the refusal is written here.
int SIMDUA(LpProblem& p, RunState& rs, const SolverParams& sp, ProblemLimits& lim, Channel& IU);

// The refusal for a problem without an identity basis: on the screen and in
// the results file.
void refuseIdentity(Channel& IU);

// ------------------------------------------------------------ the driver

// What the data entry of the dual program produced.
struct DualEntry {
  FileName data;     // the data file the report reads back
  FileName read;     // the data file read, when the problem came from one
  FileName proposal; // the results file name proposed
  FileName results;  // the results file name
  LpProblem entered{kMaxLdt};  // the problem as entered, for the report
};

// The parameter lines after the data listing in the results file: EPS0
// and the iteration limit between two lines of one blank.
void paramLines(Channel& IU, const SolverParams& sp);

// TITDUA: the title screen, waiting for Enter.
void TITDUA(const ProblemLimits& lim);

// ENTDUA: the dialogue of the dual program: the problem from the keyboard
// (then its review, menu and saving) or from a labelled data file (then the
// modification question), the report indicators, the results file and the
// parameters.  On Ready (lim.ICONT = 1) IU is the open results file.
EntryEnd ENTDUA(const Args& args, LpProblem& p, SolverParams& sp, ProblemLimits& lim,
                DualEntry& e, Channel& IU);

// RESDUA: the final report ("resultados"): outcome, solution and reduced
// costs, z and the constraint lines read back from the labelled data file,
// the iteration count, the final table on request; closes IU and shows the
// two file names.  finalArg is the sixth argument.  Returns 0, or 1 when the
// data file could not be read back or the results file could not be written
// (message on the screen, IU closed).  A sum that is not a finite number
// ends the run (numericOverflow) before it is printed.
int RESDUA(const LpProblem& p, RunState& rs, SolverParams& sp, const ProblemLimits& lim,
           const DualEntry& e, const FileName& finalArg, Channel& IU);

}  // namespace lp
