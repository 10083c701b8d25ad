// What penalty_simplex writes as it solves.
#include "penalty/trace.h"

#include "lpfront/fraction.h"
#include "penalty/penalty.h"
#include "tableau/listing.h"
#include "tableau/table.h"

namespace lp {

template <class Num>
void PenaltyTrace<Num>::penaltyTableau(const Scene<Num>& s, bool init) {
  printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, init ? kCostLabelInit : kCostLabelIter,
               init ? kArtLabelInit : kArtLabelIter, kPenaltyStyle, lim_);
}

// Serves both stages, with stage_ telling them apart. At IRP 3 the penalty stage still gets its
// opening tableau, the second stage none.
template <class Num>
void PenaltyTrace<Num>::phaseStart(const Scene<Num>& s) {
  if (stage_) {
    if (IRP_ < 2) return;
    IU_.blank();
    IU_.ff(" Datos iniciales del método de penalización");
    IU_.blank();
    penaltyTableau(s, true);
    return;
  }
  // The second stage's opening block: only at IRP = 2.
  if (IRP_ != 2) return;
  IU_.blank();
  IU_.ff(" Datos iniciales del método Simplex");
  IU_.blank();
  printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, 0, kPenaltyStyle, lim_);
}

// With stage_ up, both cost rows are printed; afterwards the form of the table follows rs.IFASE.
template <class Num>
void PenaltyTrace<Num>::iteration(const Scene<Num>& s, int K) {
  if (IRP_ != 3) return;
  IU_.blank();
  printTablaNo(IU_, K);
  if (stage_)
    penaltyTableau(s, false);
  else
    printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, s.rs.IFASE == 1 ? 1 : 2, kPenaltyStyle, lim_);
}

template <class Num>
void PenaltyTrace<Num>::entering(const Scene<Num>&, int je) {
  if (IRP_ != 3) return;
  if (!stage_) IU_.blank();  // the stage writes the line right after the tableau
  printEntering(IU_, je);
}

template <class Num>
void PenaltyTrace<Num>::counts(int n, const RunStateOf<Num>& rs) {
  if (IRP_ >= 2) printCounts(IU_, n, rs.NS, rs.NT);
}

// Raises the flag that phaseStart, iteration and entering consult, so it has to be called before
// them; secondStageStart lowers it again.
template <class Num>
void PenaltyTrace<Num>::stageStart() {
  stage_ = true;
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.blank();
  IU_.ff(" PENALIZACION CON VARIABLES ARTIFICIALES");
  IU_.blank();
}

// Reads XSOL up to NT, artificials included, and ZART, so both must be set in rs before the call.
// At IRP 3 it stays silent, the tables having been written per iteration.
template <class Num>
void PenaltyTrace<Num>::stageEnd(const Scene<Num>& s) {
  if (IRP_ != 2) return;
  IU_.blank();
  IU_.blank();
  IU_.ff(" RESULTADOS DEL PROCESO PARA ELIMINAR  VAR. ARTIFICIALES ");
  IU_.blank();
  printListing(IU_, 'X', s.rs.XSOL, 1, s.rs.NT, kPenaltyStyle, lim_);
  IU_.blank();
  IU_.put(" Z artificial  =  ").put(fixedField(s.rs.ZART, 20, 8, true)).end();
  IU_.blank();
  IU_.blank();
  IU_.blank();
  IU_.ff(" última tabla");
  IU_.blank();
  penaltyTableau(s, false);
  IU_.blank();
}

// The artificials, columns NS+1 to NT, are listed at every report level; with NS = 4 and NT = 5
// that is X5 alone. Only the line with their sum depends on the level, appearing at IRP 0.
template <class Num>
void PenaltyTrace<Num>::noFeasibleSolution(const RunStateOf<Num>& rs) {
  IU_.blank();
  IU_.ff(" VARIABLES ARTIFICIALES  :");
  IU_.blank();
  printListing(IU_, 'X', rs.XSOL, rs.NS + 1, rs.NT, kPenaltyStyle, lim_);
  IU_.blank();
  if (IRP_ == 0) {
    freeValue(IU_.free().t(" Z  artificial   =  "), rs.ZART);
    IU_.blank();
  }
}

// At most one of the two messages is written: once a row has been deleted (NSUP > 0), the pivots
// are not mentioned even if PIVREDUN is 1.
template <class Num>
void PenaltyTrace<Num>::cleanupEnd(int NSUP, int PIVREDUN) {
  if (IRP_ != 2) return;
  if (NSUP > 0) {
    IU_.blank();
    IU_.ff(" Hay restricciones redundantes");
    IU_.blank();
    IU_.free().t(" número de restricciones suprimidas  :  ").i(NSUP);
  }
  if (PIVREDUN == 1 && NSUP == 0) {
    IU_.blank();
    IU_.blank();
    IU_.plain(" Pivoteo para sacar de la base variables artificiales básicas nulas");
    IU_.blank();
  }
}

// Lowering the flag here sends the later tables through the single-cost-row form, so it must
// precede the first call of the second stage.
template <class Num>
void PenaltyTrace<Num>::secondStageStart() {
  stage_ = false;
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.blank();
  IU_.ff(" SOLUCION DEL PROBLEMA SIN VARIABLES ARTIFICIALES");
  IU_.blank();
}

template <class Num>
void PenaltyTrace<Num>::secondStageEnd(const Scene<Num>& s) {
  if (IRP_ == 2) {
    IU_.blank();
    IU_.ff(" última tabla  : ");
    IU_.blank();
    printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, 2, kPenaltyStyle, lim_);
  }
  // These two blank lines are written at every level, and at IRP 0 and 1 they are all this method
  // writes; tests compare them exactly.
  IU_.blank();
  IU_.blank();
}

// The member bodies are visible only in this file, so a further number type needs its own line
// here or the program will not link.
template class PenaltyTrace<double>;
template class PenaltyTrace<Fraction>;

}  // namespace lp
