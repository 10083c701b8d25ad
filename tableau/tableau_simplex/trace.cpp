// What tableau_simplex writes as its phases run.
#include "tableau/tableau_simplex/trace.h"

#include "lpfront/fraction.h"
#include "tableau/listing.h"
#include "tableau/table.h"

namespace lp {

// Opens either phase. Code 0 labels the last row as plain costs, since the reduced costs are not
// formed yet.
template <class Num>
void TableauTrace<Num>::phaseStart(const Scene<Num>& s) {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" Datos iniciales del método Simplex");
  IU_.blank();
  printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, 0, kTableauStyle, lim_);
}

// The label follows rs.IFASE, which solveTwoPhase therefore sets before it starts each phase: 1
// gives "-Za", 2 gives "-z ".
template <class Num>
void TableauTrace<Num>::iteration(const Scene<Num>& s, int K) {
  if (IRP_ != 3) return;
  IU_.blank();
  printTablaNo(IU_, K);
  printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, s.rs.IFASE == 1 ? 1 : 2, kTableauStyle, lim_);
}

template <class Num>
void TableauTrace<Num>::entering(const Scene<Num>&, int je) {
  if (IRP_ != 3) return;
  IU_.blank();
  printEntering(IU_, je);
}

template <class Num>
void TableauTrace<Num>::counts(int n, const RunStateOf<Num>& rs) {
  if (IRP_ >= 1) printCounts(IU_, n, rs.NS, rs.NT);
}

template <class Num>
void TableauTrace<Num>::phaseOneStart() {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" PRIMERA FASE O FASE ARTIFICIAL");
}

// Has to run before dropArtificials, as it lists the values of all NT columns and prints the
// tableau with the artificial ones still in it.
template <class Num>
void TableauTrace<Num>::phaseOneEnd(const Scene<Num>& s) {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" RESULTADOS DE LA PRIMERA FASE");
  IU_.blank();
  printListing(IU_, 'X', s.rs.XSOL, 1, s.rs.NT, kTableauStyle, lim_);
  IU_.blank();
  IU_.put(" Z artificial  =  ").put(fixedField(s.rs.ZART, 20, 8, true));
  IU_.end();
  // Only at level 2: at level 3 the tableaus have already been printed by iteration.
  if (IRP_ == 2) {
    IU_.blank();
    IU_.ff(" última tabla");
    IU_.blank();
    printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, 1, kTableauStyle, lim_);
  }
}

// Does not look at the level before listing, so even the shortest report shows which artificial
// variables stayed positive. With NS = 2 and NT = 5 it lists X3 to X5.
template <class Num>
void TableauTrace<Num>::noFeasibleSolution(const RunStateOf<Num>& rs) {
  IU_.blank();
  IU_.ff(" VARIABLES ARTIFICIALES  :");
  IU_.blank();
  printListing(IU_, 'X', rs.XSOL, rs.NS + 1, rs.NT, kTableauStyle, lim_);
  IU_.blank();
  if (IRP_ == 0) {
    freeValue(IU_.free().t(" Z  artificial   = "), rs.ZART);
    IU_.blank();
  }
}

// NSUP is the drop in the row count, so 5 rows before and 3 after give 2. Level 3 is left out
// because there the clean-up tells each step itself.
template <class Num>
void TableauTrace<Num>::cleanupEnd(int NSUP, int PIVREDUN) {
  if (NSUP > 0 && IRP_ <= 2) {
    IU_.blank();
    IU_.ff(" Hay restricciones redundantes");
    IU_.blank();
    IU_.free().t(" número de restricciones suprimidas  :").i(NSUP);
  }
  // PIVREDUN is also 1 when rows were deleted without a pivot, so NSUP == 0 is needed to be sure
  // that a pivot took place.
  if (IRP_ == 2 && PIVREDUN == 1 && NSUP == 0) {
    IU_.blank();
    IU_.plain(" Pivoteo para sacar de la base variables artificiales básicas nulas");
    IU_.blank();
  }
}

template <class Num>
void TableauTrace<Num>::phaseTwoStart() {
  if (IRP_ < 2) return;
  IU_.blank();
  IU_.ff(" SEGUNDA FASE O SOLUCION DEL PROBLEMA INICIAL");
}

// Level 1 gets its final tableau from INFORM instead.
template <class Num>
void TableauTrace<Num>::phaseTwoEnd(const Scene<Num>& s) {
  if (IRP_ != 2) return;
  IU_.blank();
  IU_.ff(" última tabla  : ");
  IU_.blank();
  printTableau(IU_, s.table, s.rs.IB, s.m, s.NC, 2, kTableauStyle, lim_);
}

// The member definitions are in this source file, so a further number type needs its own line here
// to link.
template class TableauTrace<double>;
template class TableauTrace<Fraction>;

}  // namespace lp
