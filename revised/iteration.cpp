// The revised simplex iteration: pricing against the multipliers, the
// entering column with its ratio test, and the pivot on the revised table.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "revised/revised.h"

namespace lp {

bool formColumn(const Matrix& A, RevisedTable& T, int m, int JE) {
  for (int i = 1; i <= m; ++i) {
    double y = 0.0;
    for (int k = 1; k <= m; ++k) y += T(i, k) * A(k, JE);
    if (!std::isfinite(y)) return false;
    T(i, m + 2) = y;
  }
  return true;
}

bool tablePivot(RevisedTable& T, int r, int m) {
  const double p = T(r, m + 2);
  const double* const y = T.at(1, m + 2);  // y[i - 1] = T(i, m+2), the entering column
  std::uint64_t bad = 0;  // nonFiniteBit of every updated entry, or-ed
  // Down each column k = 1..m+1 in turn: the same operations on every entry
  // as a pass row by row (T(i, k) - T(i, m+2) * T(r, k)), so the same bits.
  for (int k = 1; k <= m + 1; ++k) {
    double* const col = T.at(1, k);
    const double a = col[r - 1] / p;
    col[r - 1] = a;
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    bad |= nonFiniteBit(bits);
    bad |= updateEntries(col, y, a, 0, r - 1);
    bad |= updateEntries(col, y, a, r, m + 1);
  }
  return allFinite(bad);
}

namespace {

// The revised method for iterate(): the table T over the columns 1..nv of
// A, of which 1..nc may enter.
class RevisedMethod {
 public:
  RevisedMethod(const Matrix& A, RevisedTable& T, int m, int nc, RunState& rs, PricingLists& pr,
                const PrimalRule& rule)
      : A_(A), T_(T), m_(m), nc_(nc), rs_(rs), pr_(pr), rule_(rule) {}

  Scene<double> scene() const { return {T_, rs_, m_, m_}; }

  Step step(PhaseTrace<double>& trace) {
    const int O = m_ + 1;
    // Pricing: the reduced cost of every nonbasic column that may enter.
    pr_.NL = 0;
    PrimalRule::EnteringSearch<double> search;
    for (int j = 1; j <= nc_; ++j) {
      if (rs_.KB(j) != 0) continue;
      double sum = 0.0;
      for (int k = 1; k <= m_; ++k) sum += T_(O, k) * A_(k, j);
      const double d = A_(O, j) + sum;
      if (!std::isfinite(d)) return Step::stopWith(PhaseEnd::Overflow);
      ++pr_.NL;
      pr_.LLIST(pr_.NL) = j;
      pr_.DLIST(pr_.NL) = d;
      search.offer(j, d, rule_.tol);
    }
    rs_.JE = search.chosen(rule_.rule);
    const double DMIN = search.DMIN;
    trace.priced(scene());
    // The reduced cost of the entering column.
    T_(O, m_ + 2) = search.chosenCost(rule_.rule);
    if (notBelowTol(DMIN, rule_.tol)) {
      // Alternative optima need a column that could enter: with none left
      // (DMIN still 10^6) the optimum is unique, even when EPS0 >= 10^6.
      return Step::stopWith(rs_.JE > 0 && notAboveTol(DMIN, rule_.tol) ? PhaseEnd::Alternative
                                                                       : PhaseEnd::Optimal);
    }
    trace.entering(scene(), rs_.JE);
    if (!formColumn(A_, T_, m_, rs_.JE)) return Step::stopWith(PhaseEnd::Overflow);
    trace.columnFormed(scene());
    const int r = rule_.leaving(T_, m_, m_ + 1, m_ + 2, rs_.IB);
    if (r == 0) return Step::stopWith(PhaseEnd::Unbounded);
    const int JL = basisChange(rs_, r, rs_.JE);
    trace.leaving(scene(), r, JL);
    return Step::pivotOn(r, rs_.JE);
  }

  bool pivot(const Step& s) { return tablePivot(T_, s.r, m_); }

 private:
  const Matrix& A_;
  RevisedTable& T_;
  int m_, nc_;
  RunState& rs_;
  PricingLists& pr_;
  const PrimalRule& rule_;
};

}  // namespace

PhaseEnd revisedPhase(int m, int nv, int nc, Matrix& A, RevisedTable& T, RunState& rs,
                      PricingLists& pr, const PrimalRule& rule, int NMIT, RevisedTrace& trace,
                      double& objective) {
  const int O = m + 1;  // objective row
  A(O, nv + 1) = 0.0;
  trace.phaseStart(Scene<double>{A, rs, m, nv});

  // Minus the multipliers and minus z from the basic costs and the inverse.
  double Sz = 0.0;
  for (int k = 1; k <= m; ++k) {
    double sum = 0.0;
    for (int i = 1; i <= m; ++i) sum += A(O, rs.IB(i)) * T(i, k);
    const double s = -sum;
    if (!std::isfinite(s)) return PhaseEnd::Overflow;
    Sz += A(k, nv + 1) * s;
    T(O, k) = s;
  }
  if (!std::isfinite(Sz)) return PhaseEnd::Overflow;
  T(O, m + 1) = Sz;

  rs.KB(nv + 1) = 0;
  rs.ISTAT = Istat::NoSolution;
  rs.ITER = 0;
  RevisedMethod method(A, T, m, nc, rs, pr, rule);
  const PhaseEnd end = iterate(method, trace, NMIT, rs.ITER);
  if (end == PhaseEnd::Overflow) return end;
  rs.ISTAT = istatOf(end);
  if (end == PhaseEnd::IterationLimit) trace.iterationLimit();

  for (int j = 1; j <= nv; ++j) rs.XSOL(j) = rs.KB(j) > 0 ? T(rs.KB(j), m + 1) : 0.0;
  objective = -T(O, m + 1);
  return end;
}

}  // namespace lp
