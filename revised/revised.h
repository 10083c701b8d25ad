// The revised simplex method on an explicit basis inverse.
//
// The constraint matrix A built by the standard form is never pivoted: all
// the work happens in the revised table T, whose rows 1..m and columns
// 1..m+2 hold
//   T(1..m, 1..m)   the inverse B^-1 of the basis matrix (column k of B is
//                   column IB(k) of A),
//   T(1..m, m+1)    the basic values x_B = B^-1 b,
//   T(m+1, 1..m)    minus the simplex multipliers, -pi = -c_B B^-1,
//   T(m+1, m+1)     minus the objective value, -z,
//   T(1..m, m+2)    the column y = B^-1 a_JE of the entering variable,
//   T(m+1, m+2)     the reduced cost of the entering variable.
// Each iteration prices the nonbasic columns against the multipliers, forms
// the entering column, takes the leaving row by the ratio test and updates
// the table by one Gauss-Jordan pivot.  Every computed entry (multipliers,
// reduced costs, entering column, pivot, inverse, report sums) is checked
// as it is formed: a value that is not a finite number ends the run through
// numericOverflow (lpfront/failures.h) before anything prints it.
#pragma once

#include "lpfront/lpfront.h"
#include "tableau/tableau.h"

namespace lp {

// The revised table: LDT (21) rows, of which columns 1..MMAX+2 are used.
using RevisedTable = Matrix;

// The nonbasic columns of the last pricing pass and their reduced costs.
struct PricingLists {
  static constexpr int kMax = 100;
  int NL = 0;                    // columns priced
  Vec1<int, kMax> LLIST;         // their numbers, increasing
  Vec1<double, kMax> DLIST;      // their reduced costs
};

// The row exchanges of INVERS.
using PivotList = Vec1<int, kMaxRows>;

// The solver data of one run, owned by the driver.
struct RevisedRun {
  RevisedTable T{21};
  PricingLists pr;
  PivotList ipvt;
  RunState rs;
};

// ------------------------------------------------------------- iteration

// Entering column and ratio test: T(i, m+2) = sum_k T(i, k) A(k, JE) for
// i = 1..m (row m+1 untouched); returns the row i with T(i, m+2) > EPS0 and
// the smallest T(i, m+1) / T(i, m+2), strictly below the best so far
// (starting at 10^6), lowest row on ties; 0 when none.
int enteringColumn(const Matrix& A, RevisedTable& T, int m, int JE, double EPS0);

// Table pivot on row r, pivot element T(r, m+2): row r is divided by it and
// the other rows 1..m+1 lose T(i, m+2) times the new row r, columns 1..m+1.
void tablePivot(RevisedTable& T, int r, int m);

// Phase iteration over the columns 1..nv of A (right-hand side nv+1), of
// which 1..nc may enter: rebuilds row m+1 of T from the basic costs of row
// m+1 of A, then prices, chooses, pivots up to NMIT times.  Sets rs.ISTAT
// (0 iteration limit, 1 unique optimum, 2 a reduced cost within EPS0 of
// zero, 3 unbounded), rs.ITER, rs.JE, rs.XSOL(1..nv) and the pricing lists;
// returns the objective value -T(m+1, m+1).  Tables are labelled by
// rs.IFASE.
double phaseIteration(int m, int nv, int nc, Matrix& A, RevisedTable& T, RunState& rs,
                      PricingLists& pr, const SolverParams& sp, const ProblemLimits& lim,
                      Channel& IU);

// ------------------------------------------------------------- printing

// The table print of T: rows 1..m labelled by their basic variables and the
// objective row labelled by code (0 " c ", 1 "-Za", 2 "-z "), the columns of
// the inverse headed by their plain numbers, then "b  ".
void printTable(Channel& IU, const RevisedTable& T, const RowIVec& IB, int m, int code,
                const ProblemLimits& lim);
// The same without the objective row, rows 1..m, inverse and "b  ".
void printTableRows(Channel& IU, const RevisedTable& T, const RowIVec& IB, int m,
                    const ProblemLimits& lim);
// Value list of T(first..last, col): unlabelled values, several to a line.
void printValueList(Channel& IU, const Matrix& T, int col, int first, int last,
                    const ProblemLimits& lim);
// Variable listing of the pricing lists: "cr<LLIST(k)> =  DLIST(k)".
void printPricing(Channel& IU, const PricingLists& pr, const ProblemLimits& lim);
// Plain matrix print of M(1..rows, 1..cols) in blocks, no labels; headed
// "columnas  j1 a  j2" when it takes more than one block.
void printPlainMatrix(Channel& IU, const Matrix& M, int rows, int cols, const ProblemLimits& lim);

// ------------------------------------------------------------- phases

// REVISE (revisión): the end of phase one.  Pivots every artificial variable
// still basic out of the basis, or finds its row redundant; drops the
// artificial columns (right-hand side into column NS+1); when rows were
// redundant, moves the kept rows up, lowers m, rebuilds the basis matrix and
// inverts it with INVERS.  Returns KR = (1 if a pivot was made) + (1 if a
// row was redundant).
int REVISE(Matrix& A, RevisedTable& T, int& m, RunState& rs, PivotList& ipvt,
           const SolverParams& sp, const ProblemLimits& lim, Channel& IU);

// The solve: standard form, initial table, phase one and REVISE when there
// are artificial columns, phase two.  p.m is lowered when rows are deleted;
// p.c is already negated for a maximisation.  Returns false (nothing
// solved) when the problem does not fit the arrays (lim.ICONT = 0).
bool solveRevised(LpProblem& p, RevisedRun& run, const SolverParams& sp, ProblemLimits& lim,
                  Channel& IU);

// ------------------------------------------------------------- report

// The final report into IU, which it closes, and the two file names on the
// screen.  entered is the problem as entered (z and the constraint lines).
// Returns 0, or 1 when the results file could not be written (a message
// naming the file is on the screen).
int reportRevised(LpProblem& p, RevisedRun& run, const LpProblem& entered, const SolverParams& sp,
                  const ProblemLimits& lim, const FileName& data, const FileName& results,
                  Channel& IU);

}  // namespace lp
