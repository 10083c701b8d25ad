// Fixed-size arrays indexed from 1, as the reports print them.
//
// Vec1<T, N> holds entries 1..N; MatrixOf<T> holds a column-major table of
// up to 22 rows by 61 columns whose row dimension LDT is fixed when the run
// starts (element (i, j) follows element (i-1, j)).  Neither allocates for
// doubles (exact fractions allocate their own digits).
#pragma once

#include <cassert>

#include "lpfront/constants.h"

namespace lp {

template <class T, int N>
class Vec1 {
 public:
  static constexpr int kSize = N;

  T& operator()(int i) {
    assert(i >= 1 && i <= N);
    return v_[i - 1];
  }
  const T& operator()(int i) const {
    assert(i >= 1 && i <= N);
    return v_[i - 1];
  }
  // Sets entries 1..N to x.
  void fill(const T& x) {
    for (int i = 0; i < N; ++i) v_[i] = x;
  }
  T* data() { return v_; }
  const T* data() const { return v_; }

 private:
  T v_[N] = {};
};

// A column-major table of entries of type T (the numbers the methods run
// in: doubles, or exact fractions), at most kMaxLdt rows by kCols columns.
template <class T>
class MatrixOf {
 public:
  explicit constexpr MatrixOf(int ldt = kLdt) : ldt_(ldt) {}

  int ldt() const { return ldt_; }

  T& operator()(int i, int j) {
    assert(i >= 1 && i <= ldt_ && j >= 1 && j <= kCols);
    return a_[(j - 1) * ldt_ + (i - 1)];
  }
  const T& operator()(int i, int j) const {
    assert(i >= 1 && i <= ldt_ && j >= 1 && j <= kCols);
    return a_[(j - 1) * ldt_ + (i - 1)];
  }
  // Address of element (i, j); column j is contiguous from there on.
  T* at(int i, int j) { return &(*this)(i, j); }
  const T* at(int i, int j) const { return &(*this)(i, j); }

 private:
  int ldt_;
  T a_[kMaxLdt * kCols] = {};
};

using Matrix = MatrixOf<double>;

}  // namespace lp
