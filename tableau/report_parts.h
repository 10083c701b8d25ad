// The steps the final reports of the solver programs take alike: the lines
// of a problem without solution, of infinitely many solutions, the solution
// with its reduced costs, z recomputed from the costs of the data file, the
// objective lines, one line per constraint read back from the data file, the
// extreme direction, another optimal solution, the iteration counts of the
// two phases, and the file names on the screen.
//
// Each report keeps its own order of steps and its own blank lines; what
// differs between the programs in the lines themselves is a ReportLayout
// and a PrintStyle.  The steps with numbers are written once for doubles
// and for exact fractions (--fracciones, every number printed as p/q);
// nothing allocates in doubles.  A step that computes a value
// no longer a finite number returns false before it prints that value: the
// report stops there and the run ends (the program writes the overflow
// message).
#pragma once

#include <string_view>

#include "lpfront/lpfront.h"
#include "tableau/listing.h"
#include "tableau/phase.h"
#include "tableau/solution.h"
#include "tableau/table.h"

namespace lp {

// How a program writes its solution and constraint lines.
struct ReportLayout {
  std::string_view afterEquals;  // after the "=" of a solution line ("" or " ")
  std::string_view rowHead;      // a constraint line, before the row number (" Rst")
  std::string_view afterRow;     // after the row number (":")
  std::string_view plusSlack;    // before b - Ax of a "<=" row (" +"); an "=" row
                                 // has blanks there and in the 15 columns after
  std::string_view minusSlack;   // before Ax - b of a ">=" row (" -")
  int noCost = 2;                // blanks where no reduced cost is printed
  bool slackNameAlways = true;   // the slack name even for a row without one ("X0 ")
};

// The three lines of stars and " EL PROBLEMA NO TIENE SOLUCION" (no blank
// lines around them).
void noSolutionLines(Channel& IU);

// " POSIBLEMENTE" when the smallest right-hand side T(i, rhs), i = 1..m
// (searched from 10^6), is at most EPS0 (exact fractions: at most 0; a
// basic variable at zero), then " NUMERO INFINITO DE SOLUCIONES".
template <class Num>
void infiniteSolutionsLines(Channel& IU, const MatrixOf<Num>& T, int m, int rhs, double EPS0);

// One line for each variable j = 1..n: " X" j with "=" in the third column
// after the X, L.afterEquals, XSOL(j) in 16 columns with 6 decimals, then
// for a nonbasic j (KB(j) = 0) its reduced cost T(O, j) in 15, otherwise
// L.noCost blanks.  A fraction takes the same fields (fixedApart).
template <class Num>
void solutionLines(Channel& IU, int n, const RunStateOf<Num>& rs, const MatrixOf<Num>& T, int O,
                   const ReportLayout& L);

// z = c . x with the costs of the problem as entered (whatever its sense),
// summed from 0 in increasing j.  False when the sum is no longer a finite
// number.
template <class Num>
bool enteredObjective(const ProblemOf<Num>& entered, const ColumnsOf<Num>& x, Num& z);

// The objective value: " z  = " and z for an unbounded optimum (z of the
// feasible solution shown), " z min = " and z for a minimisation (IMIN =
// 1), otherwise the named lines "(-z) min  " -z and "  z  max  " z.
template <class Num>
void objectiveLines(Channel& IU, const Num& z, bool unbounded, int IMIN, const PrintStyle& st);

// One line for each constraint i = 1..m of the problem as entered (rows
// deleted by the solver included): L.rowHead, i in 2 columns, L.afterRow,
// Ax in 15 columns;
// for "<=" L.plusSlack and b - Ax, for ">=" L.minusSlack and Ax - b, for
// "=" blanks; b; then for "=" L.noCost blanks, otherwise "  X" and the
// slack column s = ISLK(i) (a blank after a one-digit s) and its reduced
// cost T(O, s) when nonbasic, else L.noCost blanks.  A row without a slack
// column (s = 0) shows "X0 " only when L.slackNameAlways.  Ax and b - Ax
// are checked finite before the line is written: false (that line not
// written) when one is not.
template <class Num>
bool constraintLines(Channel& IU, const ProblemOf<Num>& entered, const RunStateOf<Num>& rs,
                     const MatrixOf<Num>& T, int O, const ReportLayout& L);

// The extreme direction d(1..NS) as a listing, a blank line, and "c . d"
// with cd.
template <class Num>
void directionLines(Channel& IU, const ColumnsOf<Num>& d, int NS, const Num& cd,
                    const PrintStyle& st, const ProblemLimits& lim);


// What the check of a reported answer against the problem as entered found.
enum class AnswerCheck {
  Holds,           // the answer is one of the problem
  SolutionFails,   // the solution breaks x >= 0 or a row
  DirectionFails,  // the extreme direction is no ray of the problem
  NotOptimal,      // a reduced cost of the final table is below -EPS0
  NoProof,         // the row that shows there is no solution has entries
                   // between -EPS0 and 0: the conclusion rests on EPS0
};

// The solution x(1..n) against the problem as entered: x >= 0 and every row,
// a row missing by at most 1e-7 (1 + |b(i)| + sum_j |A(i, j) x(j)|), a
// variable below 0 by at most 1e-7 max_j |x(j)|.  Exact fractions: every
// test exact, without tolerance (so for the other checks too).
template <class Num>
AnswerCheck checkSolution(const ProblemOf<Num>& entered, const ColumnsOf<Num>& x);
// The extreme direction d over the columns 1..NS of the standard form: d >=
// 0 (an entry below 0 by at most 1e-12 max_j |d(j)|, roundoff); each row's A(i) . d (over the original variables) of the sign its type
// allows and, for an inequality row, equal to what the direction gives its
// slack or surplus column ISLK(i) (-A(i) . d for "<=", +A(i) . d for ">=":
// the column moves with the row it belongs to), each within 1e-7 (1 +
// sum_j |A(i, j) d(j)|); and, when descending, c . d < 0 for the objective
// minimised (-c for a maximisation).
template <class Num>
AnswerCheck checkDirection(const ProblemOf<Num>& entered, const ColumnsOf<Num>& d, int NS,
                           const RowIVec& ISLK, bool descending);
// The whole answer of a report with an outcome (rs.ISTAT 1, 2 or 3): the
// solution rs.XSOL, and the extreme direction d when one is shown
// (descending when the outcome is unbounded, ISTAT 3), or the other optimal
// solution x2.
template <class Num>
AnswerCheck checkAnswer(const ProblemOf<Num>& entered, const RunStateOf<Num>& rs,
                        const ColumnsOf<Num>* d, const ColumnsOf<Num>* x2);
// The warning of an answer that does not hold, two plain lines into IU and
// on the screen; nothing when it holds.  True when it warned.
bool warnAnswer(Channel& IU, AnswerCheck check);

// With --sensibilidad (sp.sensitivity) and an optimum (ISTAT 1 or 2): the
// section " ANALISIS DE SENSIBILIDAD" of the final basis, rows 1..mFinal.
// After exact fractions the section is computed in doubles (the data values
// as read) from the exact final basis.
template <class Num>
void sensitivityIfAsked(Channel& IU, const SolverParams& sp, const ProblemOf<Num>& entered,
                        const RunStateOf<Num>& rs, int mFinal);

// " número de iteraciones en la FASE  1  :" ITER1 and the same for phase 2
// with ITER2.
template <class Num>
void phaseIterationLines(Channel& IU, const RunStateOf<Num>& rs);

// How a final report ended.
enum class ReportEnd {
  Written,      // the report is in the results file
  AnswerFails,  // written, with the warning that the answer does not hold
  WriteFailed,  // the results file could not be written (message on the screen)
  Overflow,     // a value is no longer a finite number: the report stopped there
};

// The end of a run after its solve: -1 to go on with the report when the
// solve ended with an outcome; otherwise the message of a problem too large
// (on the screen) or of an overflow (on the screen and into IU), IU closed,
// and the exit status 1.  A refusal of the dual method has written its own
// lines: IU closed, status 0 (1 when IU could not be written).
int statusAfterSolve(SolveEnd e, Channel& IU, const FileName& results);

// The exit status of a run whose report ended so: 0 written, 1 otherwise
// (after an overflow, its message is written and IU closed first).
int statusAfterReport(ReportEnd e, Channel& IU, const FileName& results);

// The names of the data file and the results file, one line each (on the
// screen, after the report).
void fileNameLines(Channel& screen, const FileName& data, const FileName& results);

}  // namespace lp
