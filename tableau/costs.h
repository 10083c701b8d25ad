// The reduced costs of a cost row of the tableau.
#pragma once

#include "lpfront/model.h"
#include "tableau/scalar.h"

namespace lp {

// Reduced costs of cost row `row` over columns 1..cols: with cB(i) =
// T(row, IB(i)) taken before any change, T(row, j) -= sum_i T(i, j) cB(i),
// the sum formed from 0 in increasing i.  False when a result is no longer
// a finite number.
template <class T>
bool reducedCosts(MatrixOf<T>& A, int m, int row, int cols, const RowIVec& IB) {
  T cB[kMaxLdt + 1];
  for (int i = 1; i <= m; ++i) cB[i] = A(row, IB(i));
  bool finite = true;
  for (int j = 1; j <= cols; ++j) {
    T sum = T(0);
    for (int i = 1; i <= m; ++i) sum += A(i, j) * cB[i];
    A(row, j) = A(row, j) - sum;
    if (!finiteValue(A(row, j))) finite = false;
  }
  return finite;
}

}  // namespace lp
