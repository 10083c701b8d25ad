// Number layouts without the printf family.
//
// The fixed form of the values the reports print (a magnitude below 2^64
// and at most 19 decimals) is rounded here in integer arithmetic on the exact
// binary value: |x| = m 2^e, so |x| 10^d = m 10^d 2^e, held in 128 bits.
// Everything else (huge magnitudes, many decimals, the exponent forms) takes
// std::to_chars, which writes the exact decimal value rounded to nearest as
// the C library's printf does; the halfway cases are then moved or carried
// by hand, as the layouts ask.
#include "numfmt.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lp {
namespace {

constexpr int kFieldMax = static_cast<int>(sizeof(Field::s));

constexpr std::uint64_t kPow10[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Decimal digits of v (1 for 0).
int digitCount(std::uint64_t v) {
  // From the bit length: 1233 / 4096 is just above log10(2).
  if (v < 10) return 1;
  int t = ((64 - std::countl_zero(v)) * 1233) >> 12;
  return t + (v >= kPow10[t] ? 1 : 0);
}

// Writes the decimal digits of v backwards, ending just before end, n of
// them (leading zeros included); returns where they start.
template <class U>
[[gnu::always_inline]] inline char* putDigitsBack(char* end, U& v, int n) {
  for (; n >= 2; n -= 2) {
    unsigned r = static_cast<unsigned>(v % 100);
    v /= 100;
    end -= 2;
    std::memcpy(end, kPairs + 2 * r, 2);
  }
  if (n == 1) {
    *--end = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return end;
}

// Writes the n lowest decimal digits of v (leading zeros included) at p.
void putDigits(char* p, std::uint32_t v, int n) { putDigitsBack(p + n, v, n); }

// Right-aligns s[0..len) in w columns (in place); a field holds at most
// kFieldMax characters, so a wider one gets only the blanks that fit.
void alignRight(Field& f, int w) {
  if (w > kFieldMax) w = kFieldMax;
  if (f.len >= w) return;
  int pad = w - f.len;
  std::memmove(f.s + pad, f.s, static_cast<size_t>(f.len));
  std::memset(f.s + 0, ' ', static_cast<size_t>(pad));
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

// A finite nonzero double as |x| = m 2^e with m < 2^53.
struct Binary {
  std::uint64_t m;
  int e;
};

Binary binaryOf(double x) {
  auto bits = std::bit_cast<std::uint64_t>(x);
  int be = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t frac = bits & ((1ULL << 52) - 1);
  if (be == 0) return {frac, -1074};
  return {frac | (1ULL << 52), be - 1075};
}

// True when x lies exactly halfway between two multiples of 10^-d, that is
// when x is an odd multiple of 2^-(d+1).
bool isTie(double x, int d) {
  if (x == 0.0 || !std::isfinite(x)) return false;
  Binary b = binaryOf(x);
  return b.e + std::countr_zero(b.m) == -(d + 1);
}

// True when x lies exactly halfway between two multiples of 10^q (any q):
// x = (k + 1/2) 10^q, that is x = odd * 2^(q-1) * 5^q.  For q <= 0 that is
// isTie(x, -q); for q > 0 the odd part of x must also be a multiple of 5^q.
bool isTieAt(double x, int q) {
  if (q <= 0) return isTie(x, -q);
  if (x == 0.0 || !std::isfinite(x) || q > 22) return false;  // 5^23 > 2^53
  Binary b = binaryOf(x);
  int tz = std::countr_zero(b.m);
  if (b.e + tz != q - 1) return false;
  std::uint64_t odd = b.m >> tz, five = 1;
  for (int i = 0; i < q; ++i) five *= 5;
  return odd % five == 0;
}

void put(Field& f, const char* text) {
  int l = static_cast<int>(std::strlen(text));
  if (l > kFieldMax - f.len) l = kFieldMax - f.len;
  std::memcpy(f.s + f.len, text, static_cast<size_t>(l));
  f.len += l;
}

void putNonFinite(Field& f, double x, int w) {
  put(f, std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity"));
  alignRight(f, w);
}

// The text of printf's "%.*f" (prec decimals) of a finite x: buf holds at
// least kWideText characters.  Returns its length.
constexpr int kWideText = 1 + 309 + 1 + kFieldMax + 2 + 16;
int fixedText(char* buf, double x, int prec) {
  auto r = std::to_chars(buf, buf + kWideText, x, std::chars_format::fixed, prec);
  return static_cast<int>(r.ptr - buf);
}

// The text of printf's "%.*e" (prec decimals) of a finite x into buf[96].
int expText(char* buf, double x, int prec) {
  auto r = std::to_chars(buf, buf + 96, x, std::chars_format::scientific, prec);
  return static_cast<int>(r.ptr - buf);
}

// fmtFixed of a finite x with 0 <= d <= 19 and |x| 10^d below 2^64 after
// rounding: writes the field and returns true; false (nothing written) when
// the value is outside that range.
[[gnu::always_inline]] inline bool fixedFast(Field& f, double x, int w, int d) {
  std::uint64_t q;  // |x| 10^d, halves rounded away from zero
  if (x == 0.0) {
    q = 0;
  } else {
    Binary b = binaryOf(x);
    if (b.e >= 0) {
      if (b.e > 11) return false;  // |x| >= 2^64
      unsigned __int128 v = static_cast<unsigned __int128>(b.m << b.e) * kPow10[d];
      if (v >> 64) return false;
      q = static_cast<std::uint64_t>(v);
    } else {
      // q = p / 2^s rounded, halves up: (p / 2^(s-1) + 1) / 2.
      int s = -b.e;
      if (s > 117) {
        q = 0;  // p < 2^117 <= 2^(s-1): below half a unit
      } else {
        unsigned __int128 p = static_cast<unsigned __int128>(b.m) * kPow10[d];  // < 2^117
        unsigned __int128 t = (p >> (s - 1)) + 1;
        if (t >> 65) return false;
        q = static_cast<std::uint64_t>(t >> 1);
      }
    }
  }
  const bool neg = x < 0.0;
  const int nq = digitCount(q);
  int ni = nq > d ? nq - d : 1;  // digits of the integer part
  int len = (neg ? 1 : 0) + ni + 1 + d;
  // The zero of the integer part goes when the field has no room for it.
  if (len > w && q < kPow10[d]) {
    --len;
    ni = 0;
  }
  int pad = w > len ? (w > kFieldMax ? kFieldMax : w) - len : 0;
  if (pad <= 16) {
    std::memcpy(f.s, "                ", 16);  // the field has room for it
  } else {
    std::memset(f.s + 0, ' ', static_cast<size_t>(pad));
  }
  char* end = f.s + pad + len;
  if (q == 0) {
    // "0." and d zeros, or "." and d zeros without the zero in front.
    static constexpr char kZeros[] = "0.0000000000000000000";
    const int n = ni + 1 + d;
    std::memcpy(end - n, kZeros + 1 - ni, static_cast<size_t>(n));
  } else if (q >> 32) {
    char* p = putDigitsBack(end, q, d);
    *--p = '.';
    putDigitsBack(p, q, ni);
  } else {
    std::uint32_t q32 = static_cast<std::uint32_t>(q);
    char* p = putDigitsBack(end, q32, d);
    *--p = '.';
    putDigitsBack(p, q32, ni);
  }
  if (neg) f.s[pad] = '-';
  f.len = pad + len;
  return true;
}

// fmtFixed of what fixedFast leaves: a finite x, d >= 0.
[[gnu::noinline]] void fixedWide(Field& f, double x, int w, int d) {
  // Decimals beyond what the field holds would be cut off anyway.
  if (d > kFieldMax) d = kFieldMax;
  char text[kWideText];
  if (isTie(x, d)) {
    // x has exactly d+1 decimals, the last one a 5: print it exactly, drop
    // the 5 and carry one unit of the last decimal away from zero.  A text
    // that does not fit in the field leaves only its first three characters
    // (it cannot be shorter: "d.5" at least).
    int n = fixedText(text, x, d + 1);
    f.len = n;
    if (f.len < 3 || f.len >= kFieldMax - 1) f.len = 3;
    std::memcpy(f.s, text, static_cast<size_t>(f.len));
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
    int n = fixedText(text, x, d);
    if (d == 0) text[n++] = '.';  // the point even with no decimals
    // What does not fit in the field is cut off.
    f.len = n >= kFieldMax ? kFieldMax - 1 : n;
    std::memcpy(f.s, text, static_cast<size_t>(f.len));
  }
  if (f.len > w) dropLeadingZero(f);
  alignRight(f, w);
}

}  // namespace

Field fmtInt(long long v, int w) {
  Field f;
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  int n = static_cast<int>(r.ptr - buf);
  int cap = w > kFieldMax ? kFieldMax : w;
  int pad = cap > n ? cap - n : 0;
  std::memset(f.s + 0, ' ', static_cast<size_t>(pad));
  std::memcpy(f.s + pad, buf, static_cast<size_t>(n));
  f.len = pad + n;
  return f;
}

Field fmtFixed(double x, int w, int d) {
  Field f;
  if (x == 0.0) x = 0.0;  // no sign for a zero
  if (d < 0) d = 0;
  if (!std::isfinite(x))
    putNonFinite(f, x, w);
  else if (d > 19 || !fixedFast(f, x, w, d))
    fixedWide(f, x, w, d);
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
    putNonFinite(f, x, w);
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
    // halfway at the last digit kept is moved off the tie first.  The
    // decimal exponent is that of |x| rounded to 17 digits.
    char buf[96];
    double ax = std::fabs(x);
    int n = expText(buf, ax, 16);
    int e0 = 0;
    std::from_chars(buf + (buf[19] == '+' ? 20 : 19), buf + n, e0);  // D.DDDDDDDDDDDDDDDDe[+-]XX
    if (isTieAt(ax, e0 + 1 - d)) ax = std::nextafter(ax, INFINITY);
    n = expText(buf, ax, d - 1);
    // buf: D[.DDD]e±XX
    int k = 0, at = 0;
    for (; at < n && buf[at] != 'e'; ++at)
      if (buf[at] != '.') digits[k++] = buf[at];
    int e = 0;
    std::from_chars(buf + at + (buf[at + 1] == '+' ? 2 : 1), buf + n, e);
    exp10 = e + 1;
  }
  char* p = f.s;
  if (x < 0) *p++ = '-';
  *p++ = '0';
  *p++ = '.';
  std::memcpy(p, digits, static_cast<size_t>(d));
  p += d;
  int ae = exp10 < 0 ? -exp10 : exp10;
  if (ae > 99) {
    *p++ = exp10 < 0 ? '-' : '+';
    putDigits(p, static_cast<std::uint32_t>(ae), 3);
    p += 3;
  } else {
    *p++ = letter;
    *p++ = exp10 < 0 ? '-' : '+';
    putDigits(p, static_cast<std::uint32_t>(ae), 2);
    p += 2;
  }
  f.len = static_cast<int>(p - f.s);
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
    putNonFinite(f, x, 24);
    return f;
  }
  // |x| to 16 significant digits: D.DDDDDDDDDDDDDDDe[+-]XX[X].
  char buf[96];
  int n = expText(buf, std::fabs(x), 15);
  char dig[16];
  dig[0] = buf[0];
  std::memcpy(dig + 1, buf + 2, 15);
  int e = 0;
  std::from_chars(buf + (buf[18] == '+' ? 19 : 18), buf + n, e);
  char* p = f.s;
  if (x < 0) *p++ = '-';
  if (e >= 0 && e <= 6) {
    std::memcpy(p, dig, static_cast<size_t>(e + 1));
    p += e + 1;
    *p++ = '.';
    int fracDigits = 15 - e;  // digits left of the 16 significant ones
    std::memcpy(p, dig + e + 1, static_cast<size_t>(fracDigits));
    p += fracDigits;
    for (int i = fracDigits; i < 15; ++i) *p++ = '0';
  } else {
    *p++ = dig[0];
    *p++ = '.';
    std::memcpy(p, dig + 1, 15);
    p += 15;
    *p++ = 'E';
    *p++ = e < 0 ? '-' : '+';
    putDigits(p, static_cast<std::uint32_t>(e < 0 ? -e : e), 3);
    p += 3;
  }
  f.len = static_cast<int>(p - f.s);
  alignRight(f, 24);
  return f;
}

Field fmtFreeInt(int v) { return fmtInt(v, 11); }

}  // namespace lp
