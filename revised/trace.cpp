// What revised_simplex writes as its phases run.
#include "revised/revised.h"

namespace lp {

// Passes m for the column count too, where phaseStart passes NC: the width of the revised table
// follows the number of rows, not of variables.
void printTable(Channel& IU, const RevisedTable& T, const RowIVec& IB, int m, int code,
                const ProblemLimits& lim) {
  printTableau(IU, T, IB, m, m, code, kRevisedStyle, lim);
}

// Runs at report levels 2 and 3, and prints the full NC columns in the tableau style, unlike the
// tables of the iterations.
void RevisedTrace::phaseStart(const Scene<double>& s) {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.plain("matriz  A  aumentada inicial");
  IU_.blank();
  printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, 0, kTableauStyle, lim_);
}

// Level 3 only. The code handed to printTable is 1 in phase one and 2 otherwise, the same codes
// phaseOneEnd and phaseTwoEnd use.
void RevisedTrace::iteration(const Scene<double>& s, int K) {
  if (IRP_ != 3) return;
  IU_.blank();
  IU_.put(" tabla ").put(fmtInt(K, 4)).end();
  printTable(IU_, s.table, s.rs.IB, s.m, s.rs.IFASE == 1 ? 1 : 2, lim_);
}

// Takes its values from pr_, not from the scene, so the pricing lists must be filled before the
// call. With NL = 0 even the heading is left out.
void RevisedTrace::priced(const Scene<double>&) {
  if (IRP_ != 3 || pr_.NL == 0) return;
  IU_.blank();
  IU_.plain("costos reducidos de las variables libres :");
  // "cr<column> =  <reduced cost>", several to a line.
  printItems<double>(
      IU_, "cr", pr_.NL,
      [&](int k, int& index, double& v) {
        index = pr_.LLIST(k);
        v = pr_.DLIST(k);
      },
      kRevisedStyle, lim_);
}

void RevisedTrace::entering(const Scene<double>&, int je) {
  if (IRP_ != 3) return;
  IU_.blank();
  printEntering(IU_, je);
}

void RevisedTrace::columnFormed(const Scene<double>& s) {
  if (IRP_ != 3) return;
  IU_.blank();
  IU_.plain("columna de la variable que entra :");
  // The entering column sits in column m + 2, with its reduced cost in row m + 1: for m = 1 this
  // prints T(1, 3) and then T(2, 3).
  printValueList(IU_, s.table, s.m + 2, 1, s.m + 1, lim_);
}

void RevisedTrace::leaving(const Scene<double>&, int r, int jl) {
  if (IRP_ != 3) return;
  IU_.blank();
  printLeaving(IU_, r, jl);
}

// Not tied to IRP_: the warning comes out even at level 0.
void RevisedTrace::iterationLimit() { warnIterationLimit(IU_, true); }

void RevisedTrace::cleanupPivot(const Scene<double>& s, int i, int jart, int jp) {
  if (IRP_ != 3) return;
  IU_.blank();
  IU_.ff(" pivoteo para sacar una variable art. de la base");
  printLeaving(IU_, i, jart);
  printEntering(IU_, jp);
  IU_.blank();
  printRows(IU_, s.table, s.rs.IB, s.m, s.m, kRevisedStyle, lim_);
}

void RevisedTrace::redundantRow(const Scene<double>&, int i, int) {
  if (IRP_ != 3) return;
  IU_.blank();
  IU_.free().t(" La fila ").i(i).t("  es redundante").t(" y será suprimida");
}

void RevisedTrace::rowMoved(const Matrix& A, int I2, int I1, int NS) {
  if (IRP_ != 3) return;
  IU_.blank();
  IU_.free().t("la fila").i(I2).t(" de  A  pasa a la fila").i(I1);
  // Row I2 now stands at I1, so only the rows before I2 are listed: with I2 = 4, rows 1 to 3.
  printPlainMatrix(IU_, A, I2 - 1, NS + 1, lim_);
}

// INVERS overwrites its matrix with the inverse, so this must be called before the inversion and
// basisInverse after it; both print the same MR x MR corner.
void RevisedTrace::basisMatrix(const RevisedTable& T, int MR) {
  if (IRP_ != 3) return;
  IU_.blank();
  IU_.ff(" B ");
  printPlainMatrix(IU_, T, MR, MR, lim_);
}

void RevisedTrace::basisInverse(const RevisedTable& T, int MR) {
  if (IRP_ != 3) return;
  IU_.blank();
  IU_.ff(" B-1 ");
  printPlainMatrix(IU_, T, MR, MR, lim_);
}

void RevisedTrace::singularBasis() { IU_.ff(" Subpr. : REVISE , INVERS : MATRIZ SINGULAR"); }

void RevisedTrace::counts(int n, const RunState& rs) {
  if (IRP_ >= 2) printCounts(IU_, n, rs.NS, rs.NT);
}

void RevisedTrace::phaseOneStart() {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" PRIMERA FASE O FASE ARTIFICIAL");
}

void RevisedTrace::phaseOneEnd(const Scene<double>& s) {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" RESULTADOS DE LA PRIMERA FASE");
  IU_.blank();
  printListing(IU_, 'X', s.rs.XSOL, 1, s.rs.NT, kRevisedStyle, lim_);
  IU_.blank();
  IU_.put(" Z artificial  =  ").put(fmtFixed(s.rs.ZART, 20, 8)).end();
  // Level 3 has already printed its tables through iteration, so the last one is added at level 2
  // only.
  if (IRP_ == 2) {
    IU_.blank();
    IU_.ff(" última tabla");
    IU_.blank();
    printTable(IU_, s.table, s.rs.IB, s.m, 1, lim_);
  }
}

void RevisedTrace::noFeasibleSolution(const RunState& rs) {
  IU_.blank();
  IU_.ff(" VARIABLES ARTIFICIALES  :");
  // The artificial variables are numbered NS + 1 to NT; they are listed at every level.
  printListing(IU_, 'X', rs.XSOL, rs.NS + 1, rs.NT, kRevisedStyle, lim_);
  if (IRP_ <= 2) {
    IU_.blank();
    IU_.free().t(" Z  artificial   = ").r(rs.ZART);
  }
}

void RevisedTrace::reviseEnd(int NSUP, int KR) {
  if (NSUP > 0 && IRP_ >= 2) {
    IU_.blank();
    IU_.ff(" Hay restricciones redundantes");
    IU_.blank();
    IU_.free().t(" número de restricciones suprimidas  :").i(NSUP);
  }
  // Level 3 reports each pivot through cleanupPivot, so this summary is for level 2. NSUP == 0
  // keeps it from appearing together with the redundancy lines.
  if (IRP_ == 2 && KR == 1 && NSUP == 0) {
    IU_.blank();
    IU_.plain(" Pivoteo para sacar de la base variables artificiales básicas nulas");
    IU_.blank();
  }
}

void RevisedTrace::phaseTwoStart() {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" SEGUNDA FASE O SOLUCION DEL PROBLEMA INICIAL");
}

void RevisedTrace::phaseTwoEnd(const Scene<double>& s) {
  if (IRP_ != 2) return;
  IU_.blank();
  IU_.ff(" última tabla  : ");
  IU_.blank();
  printTable(IU_, s.table, s.rs.IB, s.m, 2, lim_);
}

}  // namespace lp
