// The numbers the methods run in, and their tests against the zero
// tolerance EPS0.
//
// The methods are written once for any number type T: IEEE doubles (every
// program), or exact fractions (the option --fracciones).  With doubles a
// test against EPS0 is the comparison the method states; with exact
// fractions EPS0 plays no part: each test is the exact test against zero
// that EPS0 stands in for (x > EPS0 becomes x > 0, x >= -EPS0 becomes
// x >= 0, x < EPS0 becomes x <= 0, ...).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace lp {

// The zero tolerance of a test.
struct Tol {
  double eps = 0.000001;  // EPS0 (or a multiple of it)
  bool exact = false;     // exact fractions: compare with zero itself
};

// Whether T is a number type without roundoff (exact fractions): every
// number type but double.
template <class T>
inline constexpr bool kExactNumbers = !std::is_same_v<T, double>;

// The tolerance EPS0 of a method run in numbers of type T: exact for
// fractions.
template <class T>
Tol tolFor(double EPS0) {
  return Tol{EPS0, kExactNumbers<T>};
}

// x > EPS0: positive beyond the tolerance.
template <class T>
bool aboveTol(const T& x, const Tol& t) {
  return t.exact ? x > 0 : x > t.eps;
}
// x < -EPS0: negative beyond the tolerance.
template <class T>
bool belowTol(const T& x, const Tol& t) {
  return t.exact ? x < 0 : x < -t.eps;
}
// x >= -EPS0: not negative beyond the tolerance.
template <class T>
bool notBelowTol(const T& x, const Tol& t) {
  return t.exact ? x >= 0 : x >= -t.eps;
}
// x <= EPS0: not positive beyond the tolerance.
template <class T>
bool notAboveTol(const T& x, const Tol& t) {
  return t.exact ? x <= 0 : x <= t.eps;
}
// x <= -EPS0: negative at least by the tolerance.
template <class T>
bool atOrBelowNegTol(const T& x, const Tol& t) {
  return t.exact ? x < 0 : x <= -t.eps;
}
// x < EPS0: zero within the tolerance, or negative (a sum of artificial
// variables that counts as zero).
template <class T>
bool underTol(const T& x, const Tol& t) {
  return t.exact ? x <= 0 : x < t.eps;
}

// Whether a computed value is still a number (an exact fraction always is).
inline bool finiteValue(double x) { return std::isfinite(x); }
// The nearest double (the picture, the checks of an answer).
inline double toDouble(double x) { return x; }
template <class T>
bool finiteValue(const T&) {
  return true;
}

// Bit 63 set when the double whose bits are u is not a finite number (its
// exponent bits all set), the other bits of no meaning: or-ed over many
// values it tells whether any of them is not finite, without a branch.
inline std::uint64_t nonFiniteBit(std::uint64_t u) {
  return (u & 0x7FF0000000000000ULL) + 0x0010000000000000ULL;
}
inline bool allFinite(std::uint64_t bits) { return (bits >> 63) == 0; }

// |x|.
inline double absValue(double x) { return std::fabs(x); }
template <class T>
T absValue(const T& x) {
  return x < 0 ? T(-x) : x;
}

}  // namespace lp
