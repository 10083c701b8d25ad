#include "numfmt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lp {
namespace {

constexpr int kFieldMax = static_cast<int>(sizeof(Field::s));

// Right-aligns s[0..len) in w columns (in place); a field holds at most
// kFieldMax characters, so a wider one gets only the blanks that fit.
void alignRight(Field& f, int w) {
  if (w > kFieldMax) w = kFieldMax;
  if (f.len >= w) return;
  int pad = w - f.len;
  std::memmove(f.s + pad, f.s, static_cast<size_t>(f.len));
  std::memset(f.s, ' ', static_cast<size_t>(pad));
  f.len = w;
}

// Drops the zero in front of the point ("0.5" -> ".5", "-0.5" -> "-.5").
void dropLeadingZero(Field& f) {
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

void put(Field& f, const char* text) {
  int l = static_cast<int>(std::strlen(text));
  if (l > static_cast<int>(sizeof f.s) - f.len) l = static_cast<int>(sizeof f.s) - f.len;
  std::memcpy(f.s + f.len, text, static_cast<size_t>(l));
  f.len += l;
}

}  // namespace

Field fmtInt(long long v, int w) {
  Field f;
  f.len = std::snprintf(f.s, sizeof f.s, "%lld", v);
  alignRight(f, w);
  return f;
}

Field fmtFixed(double x, int w, int d) {
  Field f;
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

Field fmtFixedApart(double x, int w, int d, bool afterBlank) {
  Field f = fmtFixed(x, w, d);
  if (afterBlank || f.len == 0 || f.s[0] == ' ' || f.len >= kFieldMax) return f;
  std::memmove(f.s + 1, f.s, static_cast<size_t>(f.len));
  f.s[0] = ' ';
  ++f.len;
  return f;
}

Field fmtExp(double x, int w, int d, char letter) {
  Field f;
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

Field fmtFreeReal(double x) {
  Field f;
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

Field fmtFreeInt(int v) { return fmtInt(v, 11); }

}  // namespace lp
