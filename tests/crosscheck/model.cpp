// A plain model of the dual simplex iteration.
#include "tests/crosscheck/model.h"

#include <limits>
#include <vector>

namespace cc {

// Works on a dense tableau with the costs in row m+1 and the right-hand sides in column ns+1.
// Optimality is tested before each pivot, so a run that gets there on pivot nmit still returns
// Limit.
Outcome dualMethod(const Problem& p, int nmit, int* pivots) {
  const double eps = 0.000001;
  const int m = p.m, n = p.n, ns = n + m, rhs = ns + 1;
  // T[i][j], rows 1..m+1, columns 1..ns+1.
  std::vector<std::vector<double>> T(m + 2, std::vector<double>(ns + 2, 0.0));
  // IB gives the basic column of a row, KB the row of a basic column or 0; each pivot must update
  // both.
  std::vector<int> IB(m + 1, 0), KB(ns + 2, 0);
  for (int i = 1; i <= m; ++i) {
    // A >= row is negated so its slack can start basic: x1 + x2 >= 1 becomes -x1 - x2 + s = -1.
    double s = p.type[i - 1] > 0 ? -1.0 : 1.0;
    for (int j = 1; j <= n; ++j) T[i][j] = s == 1.0 ? val(p.a[i - 1][j - 1]) : -val(p.a[i - 1][j - 1]);
    T[i][n + i] = 1.0;
    T[i][rhs] = s == 1.0 ? val(p.b[i - 1]) : -val(p.b[i - 1]);
    IB[i] = n + i;
    KB[n + i] = i;
  }
  for (int j = 1; j <= n; ++j) T[m + 1][j] = p.minimize ? val(p.c[j - 1]) : -val(p.c[j - 1]);
  if (pivots) *pivots = 0;
  for (int j = 1; j <= ns; ++j)
    if (T[m + 1][j] < -eps) return Outcome::Refused;
  for (int k = 1; k <= nmit; ++k) {
    double bmin = std::numeric_limits<double>::infinity();
    int r = 0;
    for (int i = 1; i <= m; ++i)
      if (T[i][rhs] < bmin) {
        bmin = T[i][rhs];
        r = i;
      }
    if (bmin >= -eps) return Outcome::Optimal;
    double qmax = -std::numeric_limits<double>::infinity();
    int je = 0;
    // The ratio nearest zero keeps the costs nonnegative: costs 3 and 4 over -1 and -2 give -3 and
    // -2, so the second column enters.
    for (int j = 1; j <= ns; ++j) {
      if (KB[j] != 0 || !(T[r][j] <= -eps)) continue;
      double q = T[m + 1][j] / T[r][j];
      if (q > qmax) {
        qmax = q;
        je = j;
      }
    }
    if (je == 0) return Outcome::Infeasible;
    // The leaving column must be released before IB[r] is overwritten.
    KB[IB[r]] = 0;
    IB[r] = je;
    KB[je] = r;
    double piv = T[r][je];
    for (int j = 1; j <= rhs; ++j) T[r][j] = T[r][j] / piv;
    for (int i = 1; i <= m + 1; ++i) {
      if (i == r) continue;
      double f = T[i][je];
      for (int j = 1; j <= rhs; ++j)
        if (KB[j] <= 0) T[i][j] = T[i][j] - T[r][j] * f;
    }
    for (int i = 1; i <= m + 1; ++i) T[i][je] = 0.0;
    T[r][je] = 1.0;
    if (pivots) ++*pivots;
  }
  return Outcome::Limit;
}

}  // namespace cc
