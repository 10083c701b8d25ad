// The basis change and the pivot on the tableau.
#pragma once

#include "lpfront/model.h"
#include "tableau/scalar.h"

namespace lp {

// Basis change for a pivot on (r, k): JL = IB(r); IB(r) = k; KB(JL) = 0;
// KB(k) = r.  Returns JL, the column that leaves.
template <class T>
int basisChange(RunStateOf<T>& rs, int r, int k) {
  const int JL = rs.IB(r);
  rs.IB(r) = k;
  if (JL > 0) rs.KB(JL) = 0;
  rs.KB(k) = r;
  return JL;
}

// Pivot on (r, k) over rows 1..rows and columns 1..cols: the pivot row is
// divided by T(r, k); the other rows are updated only in the columns with
// KB(j) <= 0 (basic columns are unit vectors and stay); then column k
// becomes the unit vector of row r.  IB and KB are changed by the caller
// first (basisChange), so KB(k) = r and column k keeps its old entries while
// the others are updated.  False when an updated entry is no longer a
// finite number (an overflow); the pivot is completed all the same.
//
// The storage is column-major: the work runs down each column in turn, the
// basic-column test once per column.  Every entry is computed by the same
// operations as in a row-by-row pass (A(r, j) / p, then A(i, j) - A(r, j) *
// A(i, k)), so the result is the same to the last bit.
template <class T>
bool pivot(MatrixOf<T>& A, int r, int k, int rows, int cols, const IVec& KB) {
  const T p = A(r, k);
  bool finite = true;
  const T* const colK = A.at(1, k);  // colK[i - 1] = A(i, k), untouched until the end
  for (int j = 1; j <= cols; ++j) {
    T* const col = A.at(1, j);  // col[i - 1] = A(i, j)
    const T a = col[r - 1] / p;
    col[r - 1] = a;
    if (!finiteValue(a)) finite = false;
    if (KB(j) > 0) continue;  // a basic column: only its pivot-row entry changes
    // The rows above the pivot row, then those below it.
    for (int i = 0; i < r - 1; ++i) {
      col[i] = col[i] - a * colK[i];
      if (!finiteValue(col[i])) finite = false;
    }
    for (int i = r; i < rows; ++i) {
      col[i] = col[i] - a * colK[i];
      if (!finiteValue(col[i])) finite = false;
    }
  }
  for (int i = 1; i <= rows; ++i) A(i, k) = T(0);
  A(r, k) = T(1);
  return finite;
}

}  // namespace lp
