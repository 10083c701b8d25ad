// One phase of the primal simplex method on the tableau: the reduced costs
// of row m+1, then the iterations (entering column, ratio test, basis
// change, pivot), then the values of the columns.  Phase one and two of
// tableau_simplex and the second stage of penalty_simplex run it.
#pragma once

#include "lpfront/model.h"
#include "tableau/costs.h"
#include "tableau/phase.h"
#include "tableau/pivot.h"
#include "tableau/rules.h"
#include "tableau/solution.h"

namespace lp {

// The primal method for iterate(): columns 1..NC of the tableau (the
// right-hand side NC+1), of which 1..NE may enter; the objective row m+1.
template <class T>
class PrimalMethod {
 public:
  PrimalMethod(MatrixOf<T>& A, int m, int NC, int NE, RunStateOf<T>& rs, const PrimalRule& rule)
      : A_(A), m_(m), NC_(NC), NE_(NE), rs_(rs), rule_(rule) {}

  Scene<T> scene() const { return {A_, rs_, m_, NC_}; }

  Step step(PhaseTrace<T>& trace) {
    T DMIN;
    const int je = rule_.entering(A_, m_ + 1, NE_, rs_.KB, DMIN);
    if (je > 0) rs_.JE = je;
    if (notBelowTol(DMIN, rule_.tol)) {
      // Alternative optima need a column that could enter: with none left
      // (DMIN still 10^6) the optimum is unique, even when EPS0 >= 10^6.
      return Step::stopWith(je > 0 && notAboveTol(DMIN, rule_.tol) ? PhaseEnd::Alternative
                                                                   : PhaseEnd::Optimal);
    }
    trace.entering(scene(), rs_.JE);
    const int r = rule_.leaving(A_, m_, NC_ + 1, rs_.JE, rs_.IB);
    if (r == 0) return Step::stopWith(PhaseEnd::Unbounded);
    const int JL = basisChange(rs_, r, rs_.JE);
    trace.leaving(scene(), r, JL);
    return Step::pivotOn(r, rs_.JE);
  }

  bool pivot(const Step& s) { return lp::pivot(A_, s.r, s.k, m_ + 1, NC_ + 1, rs_.KB); }

 private:
  MatrixOf<T>& A_;
  int m_, NC_, NE_;
  RunStateOf<T>& rs_;
  const PrimalRule& rule_;
};

// Runs one primal phase on T (rows 1..m, objective row m+1, columns 1..NC,
// right-hand side NC+1, entering candidates 1..NE): the trace's phase start,
// the reduced costs of row m+1, up to NMIT iterations, the trace's
// iteration-limit moment when they run out.  Sets rs.ISTAT, rs.ITER, rs.JE
// and rs.XSOL(1..NC), and objective = -T(m+1, NC+1).  Returns how the phase
// ended; after Overflow nothing more was done.
template <class T>
PhaseEnd primalPhase(MatrixOf<T>& A, int m, int NC, int NE, RunStateOf<T>& rs,
                     const PrimalRule& rule, int NMIT, PhaseTrace<T>& trace, T& objective) {
  trace.phaseStart(Scene<T>{A, rs, m, NC});
  if (!reducedCosts(A, m, m + 1, NC + 1, rs.IB)) return PhaseEnd::Overflow;
  rs.KB(NC + 1) = 0;
  rs.ISTAT = Istat::NoSolution;
  rs.ITER = 0;
  PrimalMethod<T> method(A, m, NC, NE, rs, rule);
  const PhaseEnd end = iterate(method, trace, NMIT, rs.ITER);
  if (end == PhaseEnd::Overflow) return end;
  rs.ISTAT = istatOf(end);
  if (end == PhaseEnd::IterationLimit) trace.iterationLimit();
  extractSolution(A, NC, rs.KB, rs.XSOL);
  objective = -A(m + 1, NC + 1);
  return end;
}

}  // namespace lp
