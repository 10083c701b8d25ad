// The basis change and the pivot on the tableau.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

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

// y[i] = y[i] - a * x[i] for i = from..to-1, two entries at a time (each
// entry by the same two operations as one at a time: the same bits).
// Returns the nonFiniteBit of the new entries, or-ed.
inline std::uint64_t updateEntries(double* y, const double* x, double a, int from, int to) {
  using V = double __attribute__((vector_size(16)));
  using U = std::uint64_t __attribute__((vector_size(16)));
  const V av = {a, a};
  U bad = {0, 0};
  int i = from;
  for (; i + 2 <= to; i += 2) {
    V yv, xv;
    std::memcpy(&yv, y + i, sizeof yv);
    std::memcpy(&xv, x + i, sizeof xv);
    yv = yv - av * xv;
    std::memcpy(y + i, &yv, sizeof yv);
    U bits;
    std::memcpy(&bits, &yv, sizeof bits);
    bad |= (bits & 0x7FF0000000000000ULL) + 0x0010000000000000ULL;
  }
  std::uint64_t all = bad[0] | bad[1];
  for (; i < to; ++i) {
    y[i] = y[i] - a * x[i];
    std::uint64_t bits;
    std::memcpy(&bits, y + i, sizeof bits);
    all |= nonFiniteBit(bits);
  }
  return all;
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
// A(i, k)), so the result is the same to the last bit; with doubles two
// entries of a column go at a time.
template <class T>
bool pivot(MatrixOf<T>& A, int r, int k, int rows, int cols, const IVec& KB) {
  const T p = A(r, k);
  bool finite = true;
  const T* const colK = A.at(1, k);  // colK[i - 1] = A(i, k), untouched until the end
  if constexpr (std::is_same_v<T, double>) {
    std::uint64_t bad = 0;
    for (int j = 1; j <= cols; ++j) {
      double* const col = A.at(1, j);  // col[i - 1] = A(i, j)
      const double a = col[r - 1] / p;
      col[r - 1] = a;
      std::uint64_t bits;
      std::memcpy(&bits, &a, sizeof bits);
      bad |= nonFiniteBit(bits);
      if (KB(j) > 0) continue;  // a basic column: only its pivot-row entry changes
      // The rows above the pivot row, then those below it.
      bad |= updateEntries(col, colK, a, 0, r - 1);
      bad |= updateEntries(col, colK, a, r, rows);
    }
    finite = allFinite(bad);
  } else {
    for (int j = 1; j <= cols; ++j) {
      T* const col = A.at(1, j);
      const T a = col[r - 1] / p;
      col[r - 1] = a;
      if (KB(j) > 0) continue;
      for (int i = 0; i < r - 1; ++i) col[i] = col[i] - a * colK[i];
      for (int i = r; i < rows; ++i) col[i] = col[i] - a * colK[i];
    }
  }
  for (int i = 1; i <= rows; ++i) A(i, k) = T(0);
  A(r, k) = T(1);
  return finite;
}

}  // namespace lp
