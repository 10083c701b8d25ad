// The path of basic solutions a method visits, as the picture of a
// two-variable problem draws it: the values of x1 and x2 where the method
// starts and after each pivot of every phase.  Fixed size; recording never
// allocates.
#pragma once

#include "lpfront/array.h"

namespace lp {

// Most basic solutions a path keeps.
inline constexpr int kMaxPath = 256;

// The basic solutions (x1, x2) a method visits, numbered 1, 2, ... in the
// order of the calls to add.  Fixed size: past kMaxPath points the newest
// one takes the last place, so the path always ends where the method ended.
class BasicPath {
 public:
  // Forgets every point.
  void clear() { count_ = 0; }
  // Records the next basic solution; never allocates.
  void add(double x1, double x2) {
    ++count_;
    const int k = count_ < kMaxPath ? count_ : kMaxPath;
    X1_(k) = x1;
    X2_(k) = x2;
  }
  // Basic solutions recorded since clear().
  int count() const { return count_; }
  // Points kept: min(count(), kMaxPath).
  int kept() const { return count_ < kMaxPath ? count_ : kMaxPath; }
  // Order number of kept point k (1..kept()): k, and count() for the last one.
  int number(int k) const { return k == kept() ? count_ : k; }
  double x1(int k) const { return X1_(k); }
  double x2(int k) const { return X2_(k); }

 private:
  Vec1<double, kMaxPath> X1_;
  Vec1<double, kMaxPath> X2_;
  int count_ = 0;
};

}  // namespace lp
