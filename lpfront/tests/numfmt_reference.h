// The number layouts, column widths and number reader as they were written
// with snprintf, strtod, pow and log10: the reference of numfmt_diff_test.
// Kept as they stood; only the names live in the namespace ref (and parseInt,
// unchanged, is lp's).
#pragma once

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "lpfront/input.h"
#include "lpfront/numfmt.h"
#include "lpfront/widths.h"

namespace ref {
// Each routine here calls the others of this namespace, never lp's.
inline double REDOND(double x, int k);
inline int NDECIM(double f, int NDMAX);
inline int ANCINT(int k);
inline int NDIGIT(int k);
inline bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

namespace {

constexpr int kFieldMax = static_cast<int>(sizeof(lp::Field::s));

// Right-aligns s[0..len) in w columns (in place); a field holds at most
// kFieldMax characters, so a wider one gets only the blanks that fit.
void alignRight(lp::Field& f, int w) {
  if (w > kFieldMax) w = kFieldMax;
  if (f.len >= w) return;
  int pad = w - f.len;
  std::memmove(f.s + pad, f.s, static_cast<size_t>(f.len));
  std::memset(f.s, ' ', static_cast<size_t>(pad));
  f.len = w;
}

// Drops the zero in front of the point ("0.5" -> ".5", "-0.5" -> "-.5").
void dropLeadingZero(lp::Field& f) {
  int at = (f.len > 0 && f.s[0] == '-') ? 1 : 0;
  if (f.len >= at + 2 && f.s[at] == '0' && f.s[at + 1] == '.') {
    std::memmove(f.s + at, f.s + at + 1, static_cast<size_t>(f.len - at - 1));
    --f.len;
  }
}

// True when x lies exactly halfway between two multiples of 10^-d, that is
// when x is an odd multiple of 2^-(d+1).
bool isTie(double x, int d) {
  if (x == 0.0 || !std::isfinite(x)) return false;
  int e = 0;
  double f = std::frexp(std::fabs(x), &e);
  auto mant = static_cast<unsigned long long>(std::ldexp(f, 53));
  int tz = __builtin_ctzll(mant);
  return e - 53 + tz == -(d + 1);
}

// True when x lies exactly halfway between two multiples of 10^q (any q):
// x = (k + 1/2) 10^q, that is x = odd * 2^(q-1) * 5^q.  For q <= 0 that is
// isTie(x, -q); for q > 0 the odd part of x must also be a multiple of 5^q.
bool isTieAt(double x, int q) {
  if (q <= 0) return isTie(x, -q);
  if (x == 0.0 || !std::isfinite(x) || q > 22) return false;  // 5^23 > 2^53
  int e = 0;
  double f = std::frexp(std::fabs(x), &e);
  auto mant = static_cast<unsigned long long>(std::ldexp(f, 53));
  int tz = __builtin_ctzll(mant);
  if (e - 53 + tz != q - 1) return false;
  unsigned long long odd = mant >> tz, five = 1;
  for (int i = 0; i < q; ++i) five *= 5;
  return odd % five == 0;
}

void put(lp::Field& f, const char* text) {
  int l = static_cast<int>(std::strlen(text));
  if (l > static_cast<int>(sizeof f.s) - f.len) l = static_cast<int>(sizeof f.s) - f.len;
  std::memcpy(f.s + f.len, text, static_cast<size_t>(l));
  f.len += l;
}

}  // namespace

inline lp::Field fmtInt(long long v, int w) {
  lp::Field f;
  f.len = std::snprintf(f.s, sizeof f.s, "%lld", v);
  alignRight(f, w);
  return f;
}

inline lp::Field fmtFixed(double x, int w, int d) {
  lp::Field f;
  if (x == 0.0) x = 0.0;  // no sign for a zero
  if (d < 0) d = 0;
  if (!std::isfinite(x)) {
    put(f, std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity"));
    alignRight(f, w);
    return f;
  }
  // Decimals beyond what the field holds would be cut off anyway.
  if (d > kFieldMax) d = kFieldMax;
  if (isTie(x, d)) {
    // x has exactly d+1 decimals, the last one a 5: print it exactly, drop
    // the 5 and carry one unit of the last decimal away from zero.
    f.len = std::snprintf(f.s, sizeof f.s, "%.*f", d + 1, x);
    if (f.len < 3 || f.len >= kFieldMax - 1) f.len = 3;  // cannot happen: "d.5" at least
    --f.len;  // "2.5" -> "2." when d = 0
    int k = f.len - 1;
    for (; k >= 0 && f.s[k] != '-'; --k) {
      if (f.s[k] == '.') continue;
      if (f.s[k] == '9') {
        f.s[k] = '0';
        continue;
      }
      ++f.s[k];
      break;
    }
    if (k < 0 || f.s[k] == '-') {  // all nines: one more digit in front
      int at = k + 1;
      std::memmove(f.s + at + 1, f.s + at, static_cast<size_t>(f.len - at));
      f.s[at] = '1';
      ++f.len;
    }
  } else {
    f.len = std::snprintf(f.s, sizeof f.s, "%#.*f", d, x);  // the point even with no decimals
  }
  if (f.len < 0) f.len = 0;
  if (f.len >= kFieldMax) f.len = kFieldMax - 1;
  if (f.len > w) dropLeadingZero(f);
  alignRight(f, w);
  return f;
}

inline lp::Field fmtExp(double x, int w, int d, char letter) {
  lp::Field f;
  if (x == 0.0) x = 0.0;
  if (!std::isfinite(x)) {
    put(f, std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity"));
    alignRight(f, w);
    return f;
  }
  if (d < 1) d = 1;
  char digits[64];
  if (d > 40) d = 40;  // what digits[] and buf below hold
  int exp10 = 0;
  if (x == 0.0) {
    for (int i = 0; i < d; ++i) digits[i] = '0';
  } else {
    // Halves round away from zero, as in the fixed form: a value exactly
    // halfway at the last digit kept is moved off the tie first.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.16e", std::fabs(x));
    int e0 = std::atoi(std::strchr(buf, 'e') + 1);  // |x| = D.DDD 10^e0
    double ax = std::fabs(x);
    if (isTieAt(ax, e0 + 1 - d)) ax = std::nextafter(ax, INFINITY);
    std::snprintf(buf, sizeof buf, "%.*e", d - 1, ax);
    // buf: D[.DDD]e±XX
    int k = 0;
    for (const char* p = buf; *p && *p != 'e'; ++p)
      if (*p != '.') digits[k++] = *p;
    exp10 = std::atoi(std::strchr(buf, 'e') + 1) + 1;
  }
  if (x < 0) put(f, "-");
  put(f, "0.");
  std::memcpy(f.s + f.len, digits, static_cast<size_t>(d));
  f.len += d;
  char ex[16];
  int ae = exp10 < 0 ? -exp10 : exp10;
  if (ae > 99)
    std::snprintf(ex, sizeof ex, "%c%03d", exp10 < 0 ? '-' : '+', ae);
  else
    std::snprintf(ex, sizeof ex, "%c%c%02d", letter, exp10 < 0 ? '-' : '+', ae);
  put(f, ex);
  if (f.len > w) dropLeadingZero(f);
  alignRight(f, w);
  return f;
}

inline lp::Field fmtFreeReal(double x) {
  lp::Field f;
  if (x == 0.0) {
    put(f, "0.000000000000000E+000");
    alignRight(f, 24);
    return f;
  }
  if (!std::isfinite(x)) {
    put(f, std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity"));
    alignRight(f, 24);
    return f;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15e", std::fabs(x));
  char dig[16];
  int k = 0;
  for (const char* p = buf; *p && *p != 'e'; ++p)
    if (*p != '.') dig[k++] = *p;
  int e = std::atoi(std::strchr(buf, 'e') + 1);
  if (x < 0) put(f, "-");
  if (e >= 0 && e <= 6) {
    std::memcpy(f.s + f.len, dig, static_cast<size_t>(e + 1));
    f.len += e + 1;
    f.s[f.len++] = '.';
    int fracDigits = 15 - e;  // digits left of the 16 significant ones
    std::memcpy(f.s + f.len, dig + e + 1, static_cast<size_t>(fracDigits));
    f.len += fracDigits;
    for (int i = fracDigits; i < 15; ++i) f.s[f.len++] = '0';
  } else {
    f.s[f.len++] = dig[0];
    f.s[f.len++] = '.';
    std::memcpy(f.s + f.len, dig + 1, 15);
    f.len += 15;
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%03d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    put(f, ex);
  }
  alignRight(f, 24);
  return f;
}

inline lp::Field fmtFreeInt(int v) { return fmtInt(v, 11); }


inline double REDOND(double x, int k) {
  double scale = std::pow(10.0, k);
  return std::round(x * scale) / scale;
}

inline int NDECIM(double f, int NDMAX) {
  double tol = 0.5 / std::pow(10.0, NDMAX);
  // From k = 309 on 10^k is infinite and REDOND no number: no k matches.
  const int last = NDMAX < 308 ? NDMAX : 308;
  for (int k = 0; k <= last; ++k)
    if (std::fabs(REDOND(f, k) - f) < tol) return k;
  return NDMAX < 0 ? 0 : NDMAX;
}

inline int ANCENT(double v) {
  if (v >= 0.0) {
    if (v <= 1.0 - lp::kDelta) return 0;
    if (v < 10.0 - lp::kDelta) return 1;
    return static_cast<int>(std::trunc(std::log10(v + lp::kDelta))) + 1;
  }
  if (v >= lp::kDelta - 1.0) return 1;
  if (v >= lp::kDelta - 10.0) return 2;
  return static_cast<int>(std::trunc(std::log10(-v + lp::kDelta))) + 2;
}

inline void ANCCOL(const lp::Matrix& A, int i1, int i2, int j1, int j2, int NDMAX, int& NENT, int& NDEC) {
  NDEC = 0;
  double largest = -100000.0;
  double smallest = 100000.0;
  for (int i = i1; i <= i2; ++i) {
    for (int j = j1; j <= j2; ++j) {
      double x = A(i, j);
      if (x > largest) largest = x;
      if (x < smallest) smallest = x;
      double ax = std::fabs(x);
      int nd = NDECIM(ax - std::trunc(ax), NDMAX);
      if (nd > NDEC) NDEC = nd;
    }
  }
  int a = ANCENT(largest);
  int b = ANCENT(smallest);
  NENT = a > b ? a : b;
}

inline void ANCVAL(double x, int NDMAX, int& NENT, int& NDEC) {
  double ip = std::trunc(std::fabs(x));
  // The integer part as a 32-bit integer; beyond its range it stays at the
  // largest one (the value is then printed wider than its field).
  int p = ip >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(ip);
  if (x < 0.0) p = -p;
  NDEC = NDECIM(std::fabs(x) - ip, NDMAX);
  NENT = ANCINT(p);
}

inline int ANCINT(int k) {
  if (k >= 0) return NDIGIT(k);
  return NDIGIT(k == INT_MIN ? INT_MAX : -k) + 1;
}

inline int NDIGIT(int k) {
  if (k <= 9) return 1;
  return static_cast<int>(std::trunc(std::log10(k + lp::kDelta))) + 1;
}


inline bool parseReal(std::string_view tok, double& v) {
  // [+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([EeDd][+-]?[0-9]+)?
  char buf[512];
  if (tok.size() >= sizeof buf) return false;
  size_t i = 0, n = tok.size();
  if (i < n && (tok[i] == '+' || tok[i] == '-')) ++i;
  size_t intDigits = 0, fracDigits = 0;
  while (i < n && isDigit(tok[i])) ++i, ++intDigits;
  if (i < n && tok[i] == '.') {
    ++i;
    while (i < n && isDigit(tok[i])) ++i, ++fracDigits;
  }
  if (intDigits == 0 && fracDigits == 0) return false;
  size_t expAt = n;
  if (i < n && (tok[i] == 'E' || tok[i] == 'e' || tok[i] == 'D' || tok[i] == 'd')) {
    expAt = i++;
    if (i < n && (tok[i] == '+' || tok[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && isDigit(tok[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  std::memcpy(buf, tok.data(), n);
  buf[n] = '\0';
  if (expAt < n) buf[expAt] = 'e';
  char* endp = nullptr;
  errno = 0;
  double x = std::strtod(buf, &endp);
  if (!std::isfinite(x)) return false;
  v = x;
  return true;
}


inline bool fixedReal(std::string_view field, int implied, double& v) {
  char tok[128];
  size_t n = 0;
  for (char ch : field) {
    if (ch == ' ') continue;
    if (n == sizeof tok) return false;
    tok[n++] = ch;
  }
  if (n == 0) return false;
  std::string_view t(tok, n);
  if (t.find('.') != std::string_view::npos) return parseReal(t, v);
  // No point: the digits carry `implied` decimals.
  size_t ex = t.find_first_of("DdEe");
  int e = 0;
  if (ex != std::string_view::npos && !lp::parseInt(t.substr(ex + 1), e)) return false;
  std::string_view mant = t.substr(0, ex);
  char scaled[sizeof tok + 32];
  int len = std::snprintf(scaled, sizeof scaled, "%.*se%lld", static_cast<int>(mant.size()),
                          mant.data(), static_cast<long long>(e) - implied);
  if (len <= 0 || len >= static_cast<int>(sizeof scaled)) return false;
  return parseReal(std::string_view(scaled, static_cast<size_t>(len)), v);
}

}  // namespace ref
