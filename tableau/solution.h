// What the tableau tells once a phase ends: the values of the columns, the
// test that ends phase one, and another optimal solution.
#pragma once

#include "lpfront/model.h"
#include "tableau/scalar.h"

namespace lp {

// XSOL(j) = T(KB(j), NC+1) for basic j, 0 otherwise, j = 1..NC.
template <class T>
void extractSolution(const MatrixOf<T>& A, int NC, const IVec& KB, ColumnsOf<T>& XSOL) {
  for (int j = 1; j <= NC; ++j) XSOL(j) = KB(j) > 0 ? A(KB(j), NC + 1) : T(0);
}

// The largest sum of artificial variables that still counts as zero at the
// end of phase one: EPS0, scaled up with the right-hand sides once they pass
// 10^6 (EPS0 x max(1, 10^-6 max|b(i)|)), so that the roundoff of large
// numbers does not turn a feasible problem into one without solution.
// Exact fractions: the sum must be zero.
template <class T>
Tol feasibilityTolerance(const ProblemOf<T>& p, const Tol& tol) {
  if (tol.exact) return tol;
  double bmax = 0.0;
  for (int i = 1; i <= p.m; ++i)
    if (std::fabs(toDouble(p.b(i))) > bmax) bmax = std::fabs(toDouble(p.b(i)));
  const double scale = 1e-6 * bmax;
  return Tol{tol.eps * (scale > 1.0 ? scale : 1.0), false};
}

// Another optimal solution, without a pivot: column JE enters on row r of a
// tableau whose right-hand side is column rhs and whose column of JE is
// column col (JE itself in the tableau; the revised method keeps it apart).
// With P = T(r, col) and Q = T(r, rhs): x2(IB(i)) = T(i, rhs) - T(i, col) *
// Q / P, x2(JE) = Q / P, the other columns 1..NS 0.  The two methods state
// the product in their own order (the tableau multiplies by Q, then divides
// by P; the revised method divides once, t = Q / P, and multiplies by t),
// and each report keeps its own, to the last bit.  False when a value is no
// longer a finite number.
enum class RatioOrder { TimesQOverP, TimesT };
template <class T>
bool otherOptimum(const MatrixOf<T>& A, const RowIVec& IB, int m, int NS, int JE, int col, int rhs,
                  int r, RatioOrder order, ColumnsOf<T>& x2) {
  const T P = A(r, col);
  const T Q = A(r, rhs);
  const T t = Q / P;
  if (!finiteValue(t)) return false;
  for (int j = 1; j <= NS; ++j) x2(j) = T(0);
  for (int i = 1; i <= m; ++i) {
    x2(IB(i)) = order == RatioOrder::TimesQOverP ? A(i, rhs) - A(i, col) * Q / P
                                                 : A(i, rhs) - A(i, col) * t;
    if (!finiteValue(x2(IB(i)))) return false;
  }
  x2(JE) = t;
  return true;
}

}  // namespace lp
