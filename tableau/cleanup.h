// The end of phase one on the tableau: the artificial columns dropped, the
// artificial variables still basic pivoted out, the redundant rows deleted.
#pragma once

#include "lpfront/model.h"
#include "tableau/phase.h"
#include "tableau/pivot.h"
#include "tableau/scalar.h"

namespace lp {

// Drops the artificial columns: T(i, NS+1) = T(i, NT+1), i = 1..m.
template <class T>
void dropArtificials(MatrixOf<T>& A, int m, int NS, int NT) {
  for (int i = 1; i <= m; ++i) A(i, NS + 1) = A(i, NT + 1);
}

// What the clean-up did: PIVREDUN = (1 if a pivot was made) + (1 if a row
// was deleted), and whether a pivot overflowed (the clean-up stopped).
struct Cleanup {
  int PIVREDUN = 0;
  bool overflow = false;
};

// Artificial clean-up after phase one (artificial columns already dropped,
// right-hand side in NS+1): every row whose basic variable is artificial
// either pivots it out on its largest |T(i, j)|, j <= NS, when that exceeds
// EPS0 (pivot over rows 1..m, columns 1..NS+1), or is redundant and deleted
// (the last row takes its place, m decreases; ROW follows).  The trace sees each pivot
// and each deleted row.
template <class T>
Cleanup cleanArtificials(MatrixOf<T>& A, int& m, RunStateOf<T>& rs, const Tol& tol,
                         PhaseTrace<T>& trace) {
  const int NS = rs.NS;
  bool pivoted = false, deleted = false;
  // The right-hand side now sits in column NS+1, which may be the column of
  // an artificial still basic; it must be updated by every pivot.
  rs.KB(NS + 1) = 0;
  int i = 1;
  while (i <= m) {
    if (rs.IB(i) <= NS) {
      ++i;
      continue;
    }
    T AMAX = T(0);
    int JP = 0;
    for (int j = 1; j <= NS; ++j) {
      if (absValue(A(i, j)) > AMAX) {
        AMAX = absValue(A(i, j));
        JP = j;
      }
    }
    if (aboveTol(AMAX, tol)) {
      // Pivot the artificial variable out of the basis.
      const int JART = basisChange(rs, i, JP);
      const bool finite = pivot(A, i, JP, m, NS + 1, rs.KB);
      pivoted = true;
      if (!finite) return {(pivoted ? 1 : 0) + (deleted ? 1 : 0), true};
      trace.cleanupPivot(Scene<T>{A, rs, m, NS}, i, JART, JP);
      ++i;
      continue;
    }
    // Row i is redundant: the last row takes its place.
    const int mOld = m;
    if (i < m)
      for (int j = 1; j <= NS + 1; ++j) A(i, j) = A(m, j);
    const int JART = rs.IB(i);
    rs.IB(i) = rs.IB(m);
    rs.IB(m) = 0;
    rs.ROW(i) = rs.ROW(m);
    if (rs.IB(i) > 0) rs.KB(rs.IB(i)) = i;
    rs.KB(JART) = 0;
    --m;
    deleted = true;
    trace.redundantRow(Scene<T>{A, rs, m, NS}, i, mOld);
  }
  return {(pivoted ? 1 : 0) + (deleted ? 1 : 0), false};
}

}  // namespace lp
