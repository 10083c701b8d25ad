// Field widths and decimals of the printed tables, column labels and the
// block rule of wide tables.
#include "widths.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace lp {

namespace {

// std::trunc of a double, without a call.
inline double truncated(double x) {
  if (!(std::fabs(x) < 4503599627370496.0)) return x;  // 2^52: whole already (or no number)
  return static_cast<double>(static_cast<long long>(x));
}

// std::round of a double (halves away from zero), without a call; the sign
// of a zero result may differ, which no caller here sees.
inline double roundedAway(double y) {
  if (!(std::fabs(y) < 4503599627370496.0)) return y;
  double t = static_cast<double>(static_cast<long long>(y));
  double r = y - t;  // exact
  if (r >= 0.5)
    t += 1.0;
  else if (r <= -0.5)
    t -= 1.0;
  return t;
}

// The tolerance of NDECIM: half a unit of decimal NDMAX >= 0 (from 309 on,
// 10^NDMAX is infinite and the tolerance 0).
inline double tolerance(int NDMAX) { return NDMAX <= 308 ? 0.5 / kPowersOfTen[NDMAX] : 0.0; }

// NDECIM once NDMAX >= 0 is known, with tol = tolerance(NDMAX).
inline int decimalsNeeded(double f, int NDMAX, double tol) {
  // A whole number needs no decimals (unless nothing is within tolerance).
  if (f == 0.0 && tol > 0.0) return 0;
  // From k = 309 on 10^k is infinite: no k matches.
  const int last = NDMAX < 308 ? NDMAX : 308;
  for (int k = 0; k <= last; ++k) {
    const double scale = kPowersOfTen[k];
    if (std::fabs(roundedAway(f * scale) / scale - f) < tol) return k;
  }
  return NDMAX;
}

// trunc(log10(y)) for y >= 1: found in the table of powers; a y too close to
// a power of ten for that to be sure of what log10 gives takes log10 itself.
int log10Whole(double y) {
  if (!(y < 1e308)) return static_cast<int>(std::trunc(std::log10(y)));
  int k = 0;
  while (k < 307 && y >= kPowersOfTen[k + 1]) ++k;
  if (y < kPowersOfTen[k] * (1.0 + 1e-12) || y > kPowersOfTen[k + 1] * (1.0 - 1e-12))
    return static_cast<int>(std::trunc(std::log10(y)));
  return k;
}

// Decimal digits of a whole number 1 <= ip < 2^64.
int wholeDigits(std::uint64_t v) {
  int n = 1;
  for (std::uint64_t p = 10; n < 20 && v >= p; p *= 10) ++n;
  return n;
}

// Digits of the integer part ip >= 0 (a whole double) as it is printed.
int printedDigits(double ip) {
  if (ip < 18446744073709551616.0) return wholeDigits(static_cast<std::uint64_t>(ip));
  char buf[320];
  auto r = std::to_chars(buf, buf + sizeof buf, ip, std::chars_format::fixed, 0);
  return static_cast<int>(r.ptr - buf);
}

}  // namespace

double REDOND(double x, int k) {
  double scale = k >= 0 && k <= 308 ? kPowersOfTen[k] : std::pow(10.0, k);
  return std::round(x * scale) / scale;
}

int NDECIM(double f, int NDMAX) {
  if (NDMAX < 0) return 0;
  return decimalsNeeded(f, NDMAX, tolerance(NDMAX));
}

int ANCENT(double v) {
  if (v >= 0.0) {
    if (v <= 1.0 - kDelta) return 0;
    if (v < 10.0 - kDelta) return 1;
    return log10Whole(v + kDelta) + 1;
  }
  if (v >= kDelta - 1.0) return 1;
  if (v >= kDelta - 10.0) return 2;
  return log10Whole(-v + kDelta) + 2;
}

void ANCCOL(const Matrix& A, int i1, int i2, int j1, int j2, int NDMAX, int& NENT, int& NDEC) {
  NDEC = 0;
  // No value needs more decimals than this: once there, the rest is not asked.
  const int most = NDMAX < 0 ? 0 : NDMAX;
  const double tol = tolerance(most);
  double largest = -100000.0;
  double smallest = 100000.0;
  for (int j = j1; j <= j2; ++j) {
    for (int i = i1; i <= i2; ++i) {
      double x = A(i, j);
      if (x > largest) largest = x;
      if (x < smallest) smallest = x;
      if (NDEC < most) {
        double ax = std::fabs(x);
        int nd = decimalsNeeded(ax - truncated(ax), NDMAX, tol);
        if (nd > NDEC) NDEC = nd;
      }
    }
  }
  int a = ANCENT(largest);
  int b = ANCENT(smallest);
  NENT = a > b ? a : b;
}

void ANCVAL(double x, int NDMAX, int& NENT, int& NDEC) {
  double ip = truncated(std::fabs(x));
  NDEC = NDMAX < 0 ? 0 : decimalsNeeded(std::fabs(x) - ip, NDMAX, tolerance(NDMAX));
  if (ip < 2147483647.0) {
    int p = static_cast<int>(ip);
    NENT = ANCINT(x < 0.0 ? -p : p);
  } else if (std::isfinite(ip)) {
    // The digits of the integer part itself, as the value is printed.
    NENT = printedDigits(ip) + (x < 0.0 ? 1 : 0);
  } else {
    // An infinity has the width of the largest 32-bit integer, as always;
    // no number has one position.
    NENT = std::isnan(ip) ? 1 : 10 + (x < 0.0 ? 1 : 0);
  }
}

int ANCINT(int k) {
  if (k >= 0) return NDIGIT(k);
  return NDIGIT(k == INT_MIN ? INT_MAX : -k) + 1;
}

int NDIGIT(int k) {
  if (k <= 9) return 1;
  return wholeDigits(static_cast<std::uint64_t>(k));
}

Label3 ETIQX(int j) {
  Label3 l{};
  if (j < 0) j = -j;
  if (j <= 9) {
    l.s[0] = 'X';
    l.s[1] = static_cast<char>('0' + j);
    l.s[2] = ' ';
  } else if (j <= 99) {
    l.s[0] = 'X';
    l.s[1] = static_cast<char>('0' + j / 10);
    l.s[2] = static_cast<char>('0' + j % 10);
  } else {
    l.s[0] = static_cast<char>('0' + (j / 100) % 10);
    l.s[1] = static_cast<char>('0' + (j / 10) % 10);
    l.s[2] = static_cast<char>('0' + j % 10);
  }
  l.s[3] = '\0';
  return l;
}


}  // namespace lp
