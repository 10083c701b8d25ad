// What tableau_simplex writes as its phases run.
#include "tableau/tableau_simplex/trace.h"

#include "tableau/listing.h"
#include "tableau/table.h"

namespace lp {

void TableauTrace::phaseStart(const Scene<double>& s) {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" Datos iniciales del método Simplex");
  IU_.blank();
  printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, 0, kTableauStyle, lim_);
}

void TableauTrace::iteration(const Scene<double>& s, int K) {
  if (IRP_ != 3) return;
  IU_.blank();
  printTablaNo(IU_, K);
  printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, s.rs.IFASE == 1 ? 1 : 2, kTableauStyle, lim_);
}

void TableauTrace::entering(const Scene<double>&, int je) {
  if (IRP_ != 3) return;
  IU_.blank();
  printEntering(IU_, je);
}

void TableauTrace::leaving(const Scene<double>&, int r, int jl) {
  if (IRP_ == 3) printLeaving(IU_, r, jl);
}

void TableauTrace::iterationLimit() { warnIterationLimit(IU_); }

void TableauTrace::cleanupPivot(const Scene<double>& s, int i, int jart, int jp) {
  if (IRP_ == 3) printCleanupPivot(IU_, s, i, jart, jp, kTableauStyle, lim_);
}

void TableauTrace::redundantRow(const Scene<double>& s, int i, int mOld) {
  if (IRP_ == 3) printRedundantRow(IU_, s, i, mOld, kTableauStyle, lim_);
}

void TableauTrace::counts(int n, const RunState& rs) {
  if (IRP_ >= 1) printCounts(IU_, n, rs.NS, rs.NT);
}

void TableauTrace::phaseOneStart() {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" PRIMERA FASE O FASE ARTIFICIAL");
}

void TableauTrace::phaseOneEnd(const Scene<double>& s) {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" RESULTADOS DE LA PRIMERA FASE");
  IU_.blank();
  printListing(IU_, 'X', s.rs.XSOL, 1, s.rs.NT, kTableauStyle, lim_);
  IU_.blank();
  IU_.put(" Z artificial  =  ").put(fmtFixed(s.rs.ZART, 20, 8));
  IU_.end();
  if (IRP_ == 2) {
    IU_.blank();
    IU_.ff(" última tabla");
    IU_.blank();
    printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, 1, kTableauStyle, lim_);
  }
}

void TableauTrace::noFeasibleSolution(const RunState& rs) {
  IU_.blank();
  IU_.ff(" VARIABLES ARTIFICIALES  :");
  IU_.blank();
  printListing(IU_, 'X', rs.XSOL, rs.NS + 1, rs.NT, kTableauStyle, lim_);
  IU_.blank();
  if (IRP_ == 0) {
    IU_.free().t(" Z  artificial   = ").r(rs.ZART);
    IU_.blank();
  }
}

void TableauTrace::cleanupEnd(int NSUP, int PIVREDUN) {
  if (NSUP > 0 && IRP_ <= 2) {
    IU_.blank();
    IU_.ff(" Hay restricciones redundantes");
    IU_.blank();
    IU_.free().t(" número de restricciones suprimidas  :").i(NSUP);
  }
  if (IRP_ == 2 && PIVREDUN == 1 && NSUP == 0) {
    IU_.blank();
    IU_.plain(" Pivoteo para sacar de la base variables artificiales básicas nulas");
    IU_.blank();
  }
}

void TableauTrace::phaseTwoStart() {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" SEGUNDA FASE O SOLUCION DEL PROBLEMA INICIAL");
}

void TableauTrace::phaseTwoEnd(const Scene<double>& s) {
  if (IRP_ != 2) return;
  IU_.blank();
  IU_.ff(" última tabla  : ");
  IU_.blank();
  printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, 2, kTableauStyle, lim_);
}

}  // namespace lp
