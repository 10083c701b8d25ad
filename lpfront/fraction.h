// Exact fractions, the numbers of the option --fracciones: a thin wrapper of
// GMP's rational mpq_class whose every operation returns a reduced
// fraction (no expression templates leak into the methods' code), the value
// a data value stands for, and the texts of a fraction in a report.
//
// A data value becomes the fraction of the shortest decimal that reads back
// as the same double (correctly rounded, or by the data file's own reader
// LEENUM, which is not always): "0.1" is 1/10, "2.5e-3" is 1/400.  For every
// value written with up to 15 significant digits that decimal is the text
// as written.
//
// Fractions allocate their digits: they are used only in the runs that asked
// for them.
#pragma once

#include <gmpxx.h>

#include <string>

namespace lp {

class Fraction {
 public:
  Fraction() = default;
  Fraction(int v) : q_(v) {}  // NOLINT: 0, 1, -1 read as fractions
  // The exact binary value of v (the search starts such as 10^6).
  explicit Fraction(double v) : q_(v) {}
  explicit Fraction(const mpq_class& q) : q_(q) { q_.canonicalize(); }

  const mpq_class& q() const { return q_; }

  friend Fraction operator+(const Fraction& a, const Fraction& b) { return fromSum(a.q_ + b.q_); }
  friend Fraction operator-(const Fraction& a, const Fraction& b) { return fromSum(a.q_ - b.q_); }
  friend Fraction operator*(const Fraction& a, const Fraction& b) { return fromSum(a.q_ * b.q_); }
  friend Fraction operator/(const Fraction& a, const Fraction& b) { return fromSum(a.q_ / b.q_); }
  friend Fraction operator-(const Fraction& a) { return fromSum(-a.q_); }
  Fraction& operator+=(const Fraction& b) {
    q_ += b.q_;
    return *this;
  }
  Fraction& operator-=(const Fraction& b) {
    q_ -= b.q_;
    return *this;
  }

  friend bool operator==(const Fraction& a, const Fraction& b) { return a.q_ == b.q_; }
  friend bool operator!=(const Fraction& a, const Fraction& b) { return a.q_ != b.q_; }
  friend bool operator<(const Fraction& a, const Fraction& b) { return a.q_ < b.q_; }
  friend bool operator>(const Fraction& a, const Fraction& b) { return a.q_ > b.q_; }
  friend bool operator<=(const Fraction& a, const Fraction& b) { return a.q_ <= b.q_; }
  friend bool operator>=(const Fraction& a, const Fraction& b) { return a.q_ >= b.q_; }
  // Against a double (a tolerance, 0): its exact binary value.
  friend bool operator==(const Fraction& a, double b) { return cmp(a.q_, b) == 0; }
  friend bool operator!=(const Fraction& a, double b) { return cmp(a.q_, b) != 0; }
  friend bool operator<(const Fraction& a, double b) { return cmp(a.q_, b) < 0; }
  friend bool operator>(const Fraction& a, double b) { return cmp(a.q_, b) > 0; }
  friend bool operator<=(const Fraction& a, double b) { return cmp(a.q_, b) <= 0; }
  friend bool operator>=(const Fraction& a, double b) { return cmp(a.q_, b) >= 0; }

 private:
  template <class E>
  static Fraction fromSum(const E& e) {
    Fraction f;
    f.q_ = e;
    return f;
  }
  mpq_class q_;
};

// The nearest double (the picture, the sensitivity section).
inline double toDouble(const Fraction& x) { return x.q().get_d(); }
// |x|.
inline Fraction absValue(const Fraction& x) { return x < 0 ? -x : x; }
// An exact fraction is always a number.
inline bool finiteValue(const Fraction&) { return true; }

// The fraction a data value x stands for: the shortest decimal that reads
// back as x (x finite).
Fraction fromDataValue(double x);

// The reduced fraction "p/q", an integer without "/1", the sign in front
// ("-3/4", "0", "12").
std::string fractionText(const Fraction& x);

// x right-aligned in w columns when its text is shorter than w; otherwise in
// full, after one blank unless what precedes already ends with a blank
// (afterBlank).
std::string fractionField(const Fraction& x, int w, bool afterBlank);

}  // namespace lp
