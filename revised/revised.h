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
// the table by one Gauss-Jordan pivot.  The iterations run in the shared
// phase loop (tableau/phase.h) under the primal rule (tableau/rules.h); a
// RevisedTrace writes what the report level asks for.  Every computed
// entry is checked as it is formed: a value that is no longer a finite
// number ends the phase with PhaseEnd::Overflow before anything prints it.
#pragma once

#include "lpfront/lpfront.h"
#include "tableau/report_parts.h"
#include "tableau/report_trace.h"
#include "tableau/tableau.h"

namespace lp {

// The revised table: kLdt rows, of which columns 1..MMAX+2 are used.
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
  RevisedTable T{kLdt};
  PricingLists pr;
  PivotList ipvt;
  RunState rs;
};

// ------------------------------------------------------------- trace

// What revised_simplex writes into the results file as its phases run, by
// report level IRP: the counts of the columns, the phase headings, the
// augmented matrix that opens each phase and the results of phase one
// (IRP >= 2), the last table of each phase (IRP = 2), every iteration with
// its pricing and entering column and every step of REVISE (IRP = 3), and
// what every level shows: the artificial variables of a problem without
// solution, the redundant rows (IRP <= 2), the iteration-limit warning.
class RevisedTrace : public ReportTrace<double> {
 public:
  RevisedTrace(Channel& IU, const SolverParams& sp, const ProblemLimits& lim,
               const PricingLists& pr)
      : ReportTrace<double>(IU, sp.IRP == 3, lim, kRevisedStyle), IRP_(sp.IRP), pr_(pr) {}

  // The moments of a phase.  The phase start shows the augmented matrix A
  // (the scene's table), every other moment the revised table.
  void phaseStart(const Scene<double>& s) override;
  void iteration(const Scene<double>& s, int K) override;
  void priced(const Scene<double>& s) override;
  void entering(const Scene<double>& s, int je) override;
  void columnFormed(const Scene<double>& s) override;
  void leaving(const Scene<double>& s, int r, int jl) override;
  void iterationLimit() override;
  // REVISE: the artificial variable of row i pivoted out for column jp (the
  // scene's table is T); row i found redundant (deleted after the pass).
  void cleanupPivot(const Scene<double>& s, int i, int jart, int jp) override;
  void redundantRow(const Scene<double>& s, int i, int mOld) override;

  // The moments of REVISE once its pass is over: row I2 of A moved into
  // row I1 (A shown up to row I2 - 1, columns 1..NS+1), the basis matrix
  // and its inverse (rows and columns 1..MR of T), a singular basis.
  void rowMoved(const Matrix& A, int I2, int I1, int NS);
  void basisMatrix(const RevisedTable& T, int MR);
  void basisInverse(const RevisedTable& T, int MR);
  void singularBasis();

  // The moments of the two-phase driver.
  void counts(int n, const RunState& rs);
  void phaseOneStart();
  void phaseOneEnd(const Scene<double>& s);
  void noFeasibleSolution(const RunState& rs);
  void reviseEnd(int NSUP, int KR);
  void phaseTwoStart();
  void phaseTwoEnd(const Scene<double>& s);

 private:
  int IRP_;
  const PricingLists& pr_;
};

// The table print of T: rows 1..m labelled by their basic variables and the
// objective row labelled by code (0 " c ", 1 "-Za", 2 "-z "), the columns of
// the inverse headed by their plain numbers, then "b  ".
void printTable(Channel& IU, const RevisedTable& T, const RowIVec& IB, int m, int code,
                const ProblemLimits& lim);

// ------------------------------------------------------------- iteration

// The column of the entering variable: T(i, m+2) = sum_k T(i, k) A(k, JE)
// for i = 1..m (row m+1 untouched).  False when an entry is no longer a
// finite number.
bool formColumn(const Matrix& A, RevisedTable& T, int m, int JE);

// Table pivot on row r, pivot element T(r, m+2): row r is divided by it and
// the other rows 1..m+1 lose T(i, m+2) times the new row r, columns 1..m+1.
// False when an updated entry is no longer a finite number.
bool tablePivot(RevisedTable& T, int r, int m);

// One phase over the columns 1..nv of A (right-hand side nv+1), of which
// 1..nc may enter: the trace's phase start with A, row m+1 of T from the
// basic costs of row m+1 of A, then up to NMIT iterations (pricing into the
// lists pr, the entering column, the ratio test, the pivot).  Sets
// rs.ISTAT, rs.ITER, rs.JE and rs.XSOL(1..nv), and objective = -T(m+1,
// m+1).  Returns how the phase ended; after Overflow nothing more was done.
PhaseEnd revisedPhase(int m, int nv, int nc, Matrix& A, RevisedTable& T, RunState& rs,
                      PricingLists& pr, const PrimalRule& rule, int NMIT, RevisedTrace& trace,
                      double& objective);

// ------------------------------------------------------------- phases

// What REVISE did: KR = (1 if a pivot was made) + (1 if a row was
// redundant), and whether a value overflowed (REVISE stopped there).
struct ReviseEnd {
  int KR = 0;
  bool overflow = false;
};

// REVISE (revisión): the end of phase one.  Pivots every artificial variable
// still basic out of the basis, or finds its row redundant; drops the
// artificial columns (right-hand side into column NS+1); when rows were
// redundant, moves the kept rows up, lowers m, rebuilds the basis matrix and
// inverts it with INVERS.
ReviseEnd REVISE(Matrix& A, RevisedTable& T, int& m, RunState& rs, PivotList& ipvt, const Tol& tol,
                 RevisedTrace& trace);

// The solve: standard form, initial table, phase one and REVISE when there
// are artificial columns, phase two.  p.m is lowered when rows are deleted;
// p.c is already negated for a maximisation.
SolveEnd solveRevised(LpProblem& p, RevisedRun& run, const SolverParams& sp,
                      const ProblemLimits& lim, RevisedTrace& trace);

// ------------------------------------------------------------- report

// The final report into IU, which it closes, and the two file names on the
// screen.  entered is the problem as entered (z and the constraint lines).
ReportEnd reportRevised(LpProblem& p, RevisedRun& run, const LpProblem& entered,
                        const SolverParams& sp, const ProblemLimits& lim, const FileName& data,
                        const FileName& results, Channel& IU);

}  // namespace lp
