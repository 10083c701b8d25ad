// The tableau machinery shared by the solver programs: the standard form
// with slack, surplus and artificial columns, the primal iteration engine
// (reduced costs, entering choice, ratio test, pivot), the end of phase one
// (artificial clean-up, redundant rows), the two-phase driver, and the
// printing of tableaux, variable listings and named values.
//
// The tableau T is the constraint matrix of the problem itself (p.A): rows
// 1..m constraints, row m+1 the objective row (its right-hand-side entry
// -z), columns 1..n original variables, n+1..NS slack/surplus, NS+1..NT
// artificial, then the right-hand side.  In phase two the artificial columns
// are gone and the right-hand side is column NS+1.
//
// Nothing here allocates; results travel in RunState (ISTAT, XSOL, ITER,
// JE, ...) and in return codes.  The arithmetic that can overflow (the
// reduced costs and the pivot) checks what it computed and ends the run
// through numericOverflow (lpfront/failures.h) on a value that is not a
// finite number.
#pragma once

#include <string_view>

#include "lpfront/lpfront.h"

namespace lp {

// ---------------------------------------------------------------- printing

// How a program prints its tables.  The programs differ only in these.
struct PrintStyle {
  int lineEndBlanks = 4;             // blanks ending header and row lines of a table
  bool takeBackLast = true;          // full tableau: the empty line after the last
                                     // block is taken back (not on the "CON" device)
  bool listingToLinw = false;        // variable listing: a line holds up to LINW
                                     // columns instead of LINW - 10
  bool plainHeads = false;           // columns 1..NC headed by their plain numbers
                                     // (" 1 ", " 12", "100"): the revised inverse
  std::string_view namedSep = "=";   // named-value line: text, separator, value
};

// The styles of the four programs.
inline constexpr PrintStyle kTableauStyle{};
inline constexpr PrintStyle kRevisedStyle{4, true, false, true, " = "};
inline constexpr PrintStyle kPenaltyStyle{2, false, true, false, "="};
inline constexpr PrintStyle kDualStyle{2, false, false, false, "="};

// Objective row labels by code: 0 " c " (costs, before the reduced costs are
// formed), 1 "-Za" (phase one), 2 "-z " (phase two, final table).
std::string_view objLabel(int code);

// Full tableau in column blocks: rows 1..m labelled by the column of IB(i),
// then one cost row labelled cost1 (row m+1) and, when cost2 is not empty,
// a second one labelled cost2 (row m+2); columns 1..NC and the right-hand
// side NC+1 (headed "b  ").  Labels are 3 characters.  Widths come from the
// values of all printed rows.
void printTableau(Channel& IU, const Matrix& T, const RowIVec& IB, int m, int NC,
                  std::string_view cost1, std::string_view cost2, const PrintStyle& st,
                  const ProblemLimits& lim);
// The same with the single objective row labelled by code (0, 1, 2).
void printTableau(Channel& IU, const Matrix& T, const RowIVec& IB, int m, int NC, int code,
                  const PrintStyle& st, const ProblemLimits& lim);
// Constraint rows only (rows 1..m, widths over rows 1..m); the empty line
// after the last block always stays.
void printRows(Channel& IU, const Matrix& T, const RowIVec& IB, int m, int NC,
               const PrintStyle& st, const ProblemLimits& lim);
// Variable listing: items "L<j> =  value" of V(first..last), several to a
// line ('X' phase-one values, 'd' extreme direction, 'x' other optimum).
void printListing(Channel& IU, char L, const RVec& V, int first, int last, const PrintStyle& st,
                  const ProblemLimits& lim);
// Named-value line: one blank, the 10-character text, st.namedSep, then v in
// 16 columns with 8 decimals when 0.000001 <= |v| <= 1000000 (tested in
// single precision), otherwise D12.6 ("0.000000D+00" for 0).
void printNamed(Channel& IU, std::string_view text10, double v,
                const PrintStyle& st = kTableauStyle);

// Iteration lines (plain, no blank line in front; callers add it):
// " Tabla " and k in 4 columns;
void printTablaNo(Channel& IU, int k);
// " variable que entra       :  " and the name of column je;
void printEntering(Channel& IU, int je);
// " V.  que sale :  ", the label "X(B(r))  :  " and the name of column jl.
void printLeaving(Channel& IU, int r, int jl);

// ----------------------------------------------------------- standard form

// Standard form of p in place (p.A becomes the tableau T): a "<=" row with
// b < 0 is negated into a ">=" row (TIPO changes too); "<=" rows get a
// slack column (basic), ">=" rows a surplus column (nonbasic); with
// lim.IUNIT = 1 unit columns of A take the rows still without a basic
// variable; the remaining rows get artificial columns in row order.  Sets
// NS, NT, IB, KB (cleared first), ISLK and T(i, NT+1) = b(i).  When more
// than lim.NMAX columns are needed it writes "PROBLEMA DEMASIADO GRANDE PARA
// DIMENSIONAMIENTO" on the screen, clears lim.ICONT and returns false.
bool standardForm(LpProblem& p, RunState& rs, ProblemLimits& lim);

// The variable counts lines: original, slack/surplus and artificial
// columns (a blank line first).
void printCounts(Channel& IU, int n, const RunState& rs);
// Only the lines of the original and the slack/surplus columns.
void printOriginalAndSlackCounts(Channel& IU, int n, const RunState& rs);

// ------------------------------------------------------- iteration engine

// Reduced costs of cost row `row` over columns 1..cols: with cB(i) =
// T(row, IB(i)) taken before any change, T(row, j) -= sum_i T(i, j) cB(i),
// the sum formed from 0 in increasing i.  A result that is not a finite
// number ends the run (numericOverflow, lpfront/failures.h).
void reducedCosts(Matrix& T, int m, int row, int cols, const RowIVec& IB);

// Entering choice: the nonbasic column j in 1..NE with the smallest
// T(m+1, j), strictly below the best so far (starting at 10^6): lowest j
// wins ties.  Returns the column (0 when none) and the value in DMIN
// (10^6 when none).
int chooseEntering(const Matrix& T, int m, int NE, const IVec& KB, double& DMIN);

// Ratio test on column k over rows 1..m: among rows with T(i, k) > EPS0 the
// smallest T(i, NC+1) / T(i, k), strictly below the best so far (starting
// at 10^6); lowest row wins ties.  The leaving row, or 0 (unbounded).
int ratioTest(const Matrix& T, int m, int NC, int k, double EPS0);

// Basis change for a pivot on (r, k): JL = IB(r); IB(r) = k; KB(JL) = 0;
// KB(k) = r.  Returns JL.
int basisChange(RunState& rs, int r, int k);

// Pivot on (r, k) over rows 1..rows and columns 1..cols: the pivot row is
// divided by T(r, k); the other rows are updated only in columns with
// KB(j) <= 0 (basic columns are unit vectors and stay); then column k
// becomes the unit vector of row r.  IB and KB are updated by the caller
// first (basisChange), so KB(k) = r and column k keeps its old entries
// while the others are updated.  An updated entry that is not a finite
// number (an overflow) ends the run (numericOverflow) once the pivot is
// done, before anything can print it.
void pivot(Matrix& T, int r, int k, int rows, int cols, const IVec& KB);

// XSOL(j) = T(KB(j), NC+1) for basic j, 0 otherwise, j = 1..NC.
void extractSolution(const Matrix& T, int NC, const IVec& KB, RVec& XSOL);

// The two iteration-limit lines, on the screen and then into IU.
void warnIterationLimit(Channel& IU);

// Runs the primal simplex on T for one phase: opening print (IRP >= 2, or
// only IRP = 2 when openingOnlyIrp2), reduced costs of row m+1 over columns
// 1..NC+1, then up to NMIT iterations (entering among 1..NE, ratio test,
// basis change, pivot over rows 1..m+1 and columns 1..NC+1), the
// iteration-limit warning when ITER >= NMIT.  Tables of IRP = 3 are
// labelled "-Za" when rs.IFASE = 1 and "-z " otherwise.  Sets rs.ISTAT (0
// limit, 1 unique, 2 alternative optima possible, 3 unbounded), rs.ITER,
// rs.JE and rs.XSOL(1..NC); returns the objective value -T(m+1, NC+1).
double runPhase(Matrix& T, int m, int NC, int NE, RunState& rs, const SolverParams& sp,
                const ProblemLimits& lim, Channel& IU, const PrintStyle& st = kTableauStyle,
                bool openingOnlyIrp2 = false);

// ------------------------------------------------------- end of phase one

// The largest sum of artificial variables that still counts as zero at the
// end of phase one: EPS0, scaled up with the right-hand sides once they pass
// 10^6 (EPS0 x max(1, 10^-6 max|b(i)|)), so that the roundoff of large
// numbers does not turn a feasible problem into one without solution.
double feasibilityTolerance(const LpProblem& p, double EPS0);

// Drops the artificial columns: T(i, NS+1) = T(i, NT+1), i = 1..m.
void dropArtificials(Matrix& T, int m, int NS, int NT);

// Artificial clean-up after phase one (artificial columns already dropped,
// right-hand side in NS+1): every row whose basic variable is artificial
// either pivots it out on its largest |T(i, j)|, j <= NS, when that exceeds
// EPS0 (pivot over rows 1..m, columns 1..NS+1), or is redundant and deleted
// (the last row takes its place, m decreases).  Prints every step when
// IRP = 3.  Returns PIVREDUN = (1 if a pivot was made) + (1 if a row was
// deleted).
int cleanArtificials(Matrix& T, int& m, RunState& rs, const SolverParams& sp,
                     const ProblemLimits& lim, Channel& IU, const PrintStyle& st = kTableauStyle);

// ------------------------------------------------------ two-phase driver

// The two-phase simplex of tableau_simplex on p (c already negated for a
// maximisation): standard form, counts (IRP >= 1), phase one when there are
// artificial columns, its results and clean-up, phase two.  Lowers p.m when
// rows are deleted.  Leaves ISTAT, XSOL, ZOPT, ZART, IFASE, ITER1, ITER2,
// JE in rs.  Returns false (nothing solved) when the standard form does not
// fit (lim.ICONT = 0).
bool solveTwoPhase(LpProblem& p, const SolverParams& sp, ProblemLimits& lim, RunState& rs,
                   Channel& IU);

}  // namespace lp
