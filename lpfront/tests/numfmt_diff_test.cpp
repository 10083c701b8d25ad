// The number layouts, the column widths and the number reader against the
// snprintf, strtod, pow and log10 versions they replaced (numfmt_reference.h),
// over a few million values: not one byte, width or double may differ.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "lpfront/datafile.h"
#include "lpfront/input.h"
#include "lpfront/numfmt.h"
#include "lpfront/tests/numfmt_reference.h"
#include "lpfront/widths.h"

namespace {

// Collects the differences of one test; the first few are shown.
class Diffs {
 public:
  explicit Diffs(const char* what) : what_(what) {}
  ~Diffs() {
    EXPECT_EQ(count_, 0) << what_ << ": " << count_ << " differences of " << checked_ << "\n"
                         << shown_;
  }
  // detail() describes a difference; it is only called for one.
  template <class Detail>
  void check(bool same, Detail detail) {
    ++checked_;
    if (same) return;
    if (++count_ <= 12) shown_ += "  " + detail() + "\n";
  }
  long long checked() const { return checked_; }

 private:
  const char* what_;
  long long checked_ = 0;
  long long count_ = 0;
  std::string shown_;
};

std::string hex(double x) {
  char b[64];
  std::snprintf(b, sizeof b, "%a", x);
  return b;
}

std::string str(const lp::Field& f) { return std::string(f.view()); }

double fromBits(std::uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// The values: integers, ties at every decimal count, values at and around
// the powers of ten, decimal fractions as the tableaux hold them, doubles of
// every exponent, subnormals, the largest doubles and the special values.
struct Values {
  std::vector<double> small;  // magnitudes the reports print: all layouts
  std::vector<double> any;    // every exponent: fewer layouts each
};

Values makeValues() {
  std::mt19937_64 rng(20240611);
  Values v;
  auto both = [&](double x) {
    v.small.push_back(x);
    v.small.push_back(-x);
  };
  for (int k = 0; k <= 10000; ++k) both(k);
  for (int b = 1; b <= 64; ++b)
    for (int off = -2; off <= 2; ++off) both(std::ldexp(1.0, b) + off);
  for (int k = 0; k < 10000; ++k) both(static_cast<double>(rng() >> (rng() % 64)));
  // Ties: odd multiples of 2^-(d+1) have d+1 decimals, the last a 5; and
  // the doubles on either side of them.
  for (int d = 0; d <= 30; ++d) {
    int count = d <= 8 ? 4000 : 800;
    for (int k = 0; k < count; ++k) {
      std::uint64_t n = (rng() >> (11 + rng() % 53)) | 1;
      double x = std::ldexp(static_cast<double>(n), -(d + 1));
      both(x);
      both(std::nextafter(x, 0.0));
      both(std::nextafter(x, INFINITY));
    }
  }
  // Powers of ten, their neighbours, and what rounds up to them.
  for (int k = -30; k <= 30; ++k) {
    double p = std::pow(10.0, k);
    double lo = p, hi = p;
    for (int s = 0; s < 6; ++s) {
      both(lo);
      both(hi);
      lo = std::nextafter(lo, 0.0);
      hi = std::nextafter(hi, INFINITY);
    }
    for (int d = 0; d <= 14; ++d) {
      double q = p - 0.5 * std::pow(10.0, -d);
      both(q);
      both(std::nextafter(q, 0.0));
      both(std::nextafter(q, INFINITY));
      both(p - 1.0 * std::pow(10.0, -d - 1) * 4.9);
    }
  }
  // Decimal fractions and ratios, as pivoting leaves them.
  for (int k = 0; k < 50000; ++k) {
    double num = static_cast<double>(static_cast<std::int64_t>(rng() % 2000001) - 1000000);
    int j = static_cast<int>(rng() % 9);
    both(num / std::pow(10.0, j));
    both(num / static_cast<double>(rng() % 997 + 1));
  }
  // Doubles with exponents from 2^-40 to 2^70, any mantissa.
  for (int k = 0; k < 100000; ++k) {
    std::uint64_t bits = (rng() & ((1ULL << 52) - 1)) | ((983ULL + rng() % 111) << 52);
    both(fromBits(bits));
  }
  // Every exponent, subnormals, the largest doubles, the special values.
  for (int k = 0; k < 50000; ++k) {
    std::uint64_t bits = rng() & ~(1ULL << 63);
    if ((bits >> 52) == 0x7FF) continue;
    v.any.push_back(fromBits(bits));
    v.any.push_back(-fromBits(bits));
  }
  for (int k = 0; k < 5000; ++k) {
    double x = fromBits(rng() & ((1ULL << 52) - 1));
    v.any.push_back(x);
    v.any.push_back(-x);
  }
  double top = DBL_MAX;
  for (int k = 0; k < 20; ++k, top = std::nextafter(top, 0.0)) {
    v.any.push_back(top);
    v.any.push_back(-top);
  }
  const double inf = INFINITY, nan = NAN;
  for (double x : {DBL_MIN, DBL_TRUE_MIN, 2 * DBL_TRUE_MIN, 0.0, -0.0, inf, -inf, nan, -nan}) {
    v.small.push_back(x);
    v.any.push_back(x);
  }
  return v;
}

const Values& values() {
  static const Values v = makeValues();
  return v;
}

void compareFixed(Diffs& diffs, double x, int w, int d) {
  const lp::Field a = lp::fmtFixed(x, w, d), b = ref::fmtFixed(x, w, d);
  diffs.check(a.view() == b.view(), [&] {
    return "fmtFixed(" + hex(x) + ", " + std::to_string(w) + ", " + std::to_string(d) + "): [" +
           str(a) + "] was [" + str(b) + "]";
  });
}

void compareExp(Diffs& diffs, double x, int w, int d, char letter) {
  const lp::Field a = lp::fmtExp(x, w, d, letter), b = ref::fmtExp(x, w, d, letter);
  diffs.check(a.view() == b.view(), [&] {
    return "fmtExp(" + hex(x) + ", " + std::to_string(w) + ", " + std::to_string(d) + "): [" +
           str(a) + "] was [" + str(b) + "]";
  });
}

// The fixed layouts of the reports and the data files.
constexpr int kReportFixed[][2] = {{15, 6}, {16, 6}, {16, 8}, {20, 8}, {16, 12}, {18, 14}};

TEST(NumfmtDiff, FixedPointInEveryReportLayout) {
  Diffs diffs("fmtFixed");
  std::mt19937_64 rng(7);
  for (double x : values().small) {
    for (const auto& f : kReportFixed) compareFixed(diffs, x, f[0], f[1]);
    // A table column: widths 1..40 with 0..6 decimals.
    compareFixed(diffs, x, 1 + static_cast<int>(rng() % 40), static_cast<int>(rng() % 7));
    // More decimals than any table asks.
    compareFixed(diffs, x, static_cast<int>(rng() % 30), 7 + static_cast<int>(rng() % 24));
  }
  for (double x : values().any)
    compareFixed(diffs, x, 1 + static_cast<int>(rng() % 40), static_cast<int>(rng() % 7));
  // Ties beyond 30 decimals, and fields wider than a Field holds.
  for (int d : {31, 40, 60, 100, 200, 300, 390, 396, 397, 398, 399, 400, 401, 1000}) {
    for (int k = 1; k < 64; k += 2) {
      double x = std::ldexp(static_cast<double>(k), -(d + 1 < 1070 ? d + 1 : 1070));
      for (int w : {0, 10, 399, 400, 500}) {
        compareFixed(diffs, x, w, d);
        compareFixed(diffs, -x, w, d);
        compareFixed(diffs, x * 1e20, w, d);
      }
    }
  }
  for (double x : {1e300, -1e300, 123.456, DBL_MAX, 0.5, -0.25, 9.5, 99.5})
    for (int d : {0, 1, 50, 100, 200, 396, 397, 398, 399, 400, 450, 100000})
      for (int w : {0, 5, 350, 400, 1000}) compareFixed(diffs, x, w, d);
  EXPECT_GT(diffs.checked(), 3000000);
}

TEST(NumfmtDiff, ExponentForms) {
  Diffs diffs("fmtExp");
  std::mt19937_64 rng(11);
  for (double x : values().small) {
    compareExp(diffs, x, 12, 6, 'E');
    compareExp(diffs, x, 12, 6, 'D');
    compareExp(diffs, x, 16, 8, 'E');
    compareExp(diffs, x, 10, 4, 'E');
  }
  for (double x : values().any) {
    compareExp(diffs, x, 12, 6, 'D');
    compareExp(diffs, x, static_cast<int>(rng() % 30), static_cast<int>(rng() % 45) - 2, 'E');
  }
  // Ties at the last mantissa digit kept, for every count of digits.
  for (int d = 1; d <= 17; ++d)
    for (int k = 0; k < 5000; ++k) {
      // A d+1-digit integer ending in 5, scaled by a power of two.
      std::uint64_t lo = d >= 1 ? static_cast<std::uint64_t>(std::pow(10.0, d)) : 1;
      std::uint64_t n = (lo + rng() % (9 * lo)) / 10 * 10 + 5;
      double x = static_cast<double>(n) * std::ldexp(1.0, static_cast<int>(rng() % 40) - 20);
      compareExp(diffs, x, 16, d, 'E');
      compareExp(diffs, -x, 16, d, 'E');
    }
}

TEST(NumfmtDiff, FreeFormAndIntegers) {
  Diffs diffs("fmtFreeReal / fmtInt");
  for (const auto* set : {&values().small, &values().any})
    for (double x : *set) {
      const lp::Field a = lp::fmtFreeReal(x), b = ref::fmtFreeReal(x);
      diffs.check(a.view() == b.view(),
                  [&] { return "fmtFreeReal(" + hex(x) + "): [" + str(a) + "] was [" + str(b) + "]"; });
    }
  std::mt19937_64 rng(13);
  auto compareInt = [&](long long v, int w) {
    const lp::Field a = lp::fmtInt(v, w), b = ref::fmtInt(v, w);
    diffs.check(a.view() == b.view(), [&] {
      return "fmtInt(" + std::to_string(v) + ", " + std::to_string(w) + "): [" + str(a) +
             "] was [" + str(b) + "]";
    });
  };
  for (int k = 0; k < 300000; ++k) {
    long long v = static_cast<long long>(rng() >> (rng() % 64));
    if (k % 2) v = -v;
    compareInt(v, static_cast<int>(rng() % 25) - 2);
    int i = static_cast<int>(v);
    const lp::Field fa = lp::fmtFreeInt(i), fb = ref::fmtFreeInt(i);
    diffs.check(fa.view() == fb.view(), [&] { return "fmtFreeInt(" + std::to_string(i) + ")"; });
  }
  for (long long v : {LLONG_MIN, LLONG_MAX, 0LL, -1LL, 9LL, 10LL, 99LL, 100LL})
    for (int w : {-1, 0, 1, 5, 20, 399, 400, 401, 5000}) compareInt(v, w);
}

TEST(NumfmtDiff, ColumnWidthsAndDecimals) {
  Diffs diffs("widths");
  for (int k = 0; k <= 308; ++k) {
    volatile int kk = k;  // the library's pow, not the compiler's
    diffs.check(lp::kPowersOfTen[k] == std::pow(10.0, kk), [&] { return "10^" + std::to_string(k); });
  }
  std::mt19937_64 rng(17);
  auto one = [&](double x, int ndmax) {
    diffs.check(lp::ANCENT(x) == ref::ANCENT(x), [&] { return "ANCENT(" + hex(x) + ")"; });
    double ax = std::fabs(x), f = ax - std::trunc(ax);
    diffs.check(lp::NDECIM(f, ndmax) == ref::NDECIM(f, ndmax),
                [&] { return "NDECIM(" + hex(f) + ", " + std::to_string(ndmax) + ")"; });
    diffs.check(lp::NDECIM(x, ndmax) == ref::NDECIM(x, ndmax),
                [&] { return "NDECIM(" + hex(x) + ", " + std::to_string(ndmax) + ")"; });
    int ne = 0, nd = 0, rne = 0, rnd = 0;
    lp::ANCVAL(x, ndmax, ne, nd);
    ref::ANCVAL(x, ndmax, rne, rnd);
    if (std::isnan(x)) {
      // The 32-bit integer part of no number was undefined; the programs
      // gave it one position.
      diffs.check(ne == 1 && nd == rnd, [&] { return "ANCVAL(" + hex(x) + ")"; });
    } else if (std::fabs(x) < 2147483648.0 || !std::isfinite(x)) {
      diffs.check(ne == rne && nd == rnd, [&] { return "ANCVAL(" + hex(x) + ")"; });
    } else {
      // Beyond 2^31: every digit of the integer part as printed, and the sign.
      char buf[400];
      auto r = std::to_chars(buf, buf + sizeof buf, std::trunc(x), std::chars_format::fixed, 0);
      diffs.check(nd == rnd && ne == static_cast<int>(r.ptr - buf), [&] {
        return "ANCVAL(" + hex(x) + ") " + std::to_string(ne) + " for " + std::string(buf, r.ptr);
      });
    }
  };
  for (double x : values().small) one(x, static_cast<int>(rng() % 12) - 1);
  for (size_t i = 0; i < values().any.size(); i += 3) one(values().any[i], 6);
  // Just below and above the sums v + 0.1 that land on a power of ten, where
  // log10 itself decides.
  for (int k = 1; k <= 308; ++k) {
    double p = lp::kPowersOfTen[k];
    for (double y : {p - lp::kDelta, p, -p + lp::kDelta, -p}) {
      double lo = y, hi = y;
      for (int s = 0; s < 40; ++s) {
        one(lo, 6);
        one(hi, 6);
        lo = std::nextafter(lo, -INFINITY);
        hi = std::nextafter(hi, INFINITY);
      }
    }
  }
  // NDECIM with NDMAX near and beyond the last power, REDOND at every k.
  for (int k = 0; k < 3000; ++k) {
    double f = static_cast<double>(rng() % 1000000) / 1000000.0;
    for (int ndmax : {0, 22, 23, 307, 308, 309, 400, INT_MAX})
      diffs.check(lp::NDECIM(f, ndmax) == ref::NDECIM(f, ndmax),
                  [&] { return "NDECIM(" + hex(f) + ", " + std::to_string(ndmax) + ")"; });
  }
  for (int k = -330; k <= 330; ++k)
    for (double x : {0.5, 1.0 / 3.0, 2.5, -2.5, 123.456, 1e-300, 1e300, 0.0}) {
      double a = lp::REDOND(x, k), b = ref::REDOND(x, k);
      diffs.check(std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)),
                  [&] { return "REDOND(" + hex(x) + ", " + std::to_string(k) + ")"; });
    }
  // NDIGIT and ANCINT: the decade boundaries and random integers.
  auto digits = [&](int k) {
    diffs.check(lp::NDIGIT(k) == ref::NDIGIT(k) && lp::ANCINT(k) == ref::ANCINT(k),
                [&] { return "NDIGIT/ANCINT(" + std::to_string(k) + ")"; });
  };
  for (long long p = 1; p <= INT_MAX; p *= 10)
    for (long long d = -3; d <= 3; ++d)
      if (p + d <= INT_MAX) {
        digits(static_cast<int>(p + d));
        digits(static_cast<int>(-(p + d)));
      }
  for (int k : {INT_MAX, INT_MIN, INT_MIN + 1}) digits(k);
  for (int k = 0; k < 500000; ++k) digits(static_cast<int>(rng() >> (32 + rng() % 32)));
}

// Texts of numbers in every form the reader takes, and some it refuses.
void compareRead(Diffs& diffs, const std::string& text) {
  double a = -7.0, b = -7.0;
  bool ra = lp::parseReal(text, a), rb = ref::parseReal(text, b);
  diffs.check(ra == rb && std::memcmp(&a, &b, sizeof a) == 0, [&] {
    return "parseReal(\"" + text + "\"): " + (ra ? hex(a) : "refused") + " was " +
           (rb ? hex(b) : "refused");
  });
}

TEST(NumfmtDiff, ReadingNumbers) {
  Diffs diffs("parseReal");
  std::mt19937_64 rng(19);
  char buf[64];
  size_t k = 0;
  for (double x : values().small) {
    if (!std::isfinite(x) || (++k % 2)) continue;
    auto r = std::to_chars(buf, buf + sizeof buf, x);  // the shortest text
    std::string shortest(buf, r.ptr);
    compareRead(diffs, shortest);
    std::snprintf(buf, sizeof buf, "%.17g", x);
    compareRead(diffs, buf);
    std::string fixed = str(lp::fmtFixed(x, 0, static_cast<int>(rng() % 10)));
    compareRead(diffs, fixed);
    std::string e = str(lp::fmtExp(x, 0, 1 + static_cast<int>(rng() % 17), "EeDd"[rng() % 4]));
    compareRead(diffs, e);
    if (x > 0) compareRead(diffs, "+" + shortest);
  }
  for (size_t i = 0; i < values().any.size(); i += 2) {
    double x = values().any[i];
    if (!std::isfinite(x)) continue;
    std::snprintf(buf, sizeof buf, "%.*e", static_cast<int>(rng() % 20), x);
    std::string t = buf;
    if (rng() % 2) t[t.find('e')] = 'D';
    compareRead(diffs, t);
  }
  // Mantissas of many digits, exponents at and beyond the ends of the range.
  const char* alphabet = "0123456789";
  for (int n = 0; n < 200000; ++n) {
    std::string t;
    if (rng() % 4 == 0) t += "+-"[rng() % 2];
    int intLen = static_cast<int>(rng() % (rng() % 8 == 0 ? 600 : 25));
    for (int i = 0; i < intLen; ++i) t += alphabet[rng() % 10];
    if (rng() % 2) {
      t += '.';
      int fracLen = static_cast<int>(rng() % 25);
      for (int i = 0; i < fracLen; ++i) t += alphabet[rng() % 10];
    }
    if (rng() % 2) {
      t += "EeDd"[rng() % 4];
      if (rng() % 2) t += "+-"[rng() % 2];
      long long ex = static_cast<long long>(rng() % (rng() % 4 == 0 ? 100000000000ULL : 700));
      t += std::to_string(ex);
    }
    compareRead(diffs, t);
  }
  // Texts that are no number, and near misses of the grammar.
  const char* junk = "0123456789+-.eEdD x,";
  for (int n = 0; n < 200000; ++n) {
    std::string t;
    int len = static_cast<int>(rng() % 9);
    for (int i = 0; i < len; ++i) t += junk[rng() % 20];
    compareRead(diffs, t);
  }
  for (const char* t : {"5.", ".5", "-.5", "+5.", "1D3", "1d-3", "1e", "1e+", ".", "+", "-", "",
                        "1e309", "-1e309", "1e-400", "-1e-400", "0e99999999999", "4e-320",
                        "2.4703282292062327e-324", "2.4703282292062328e-324",
                        "1.7976931348623158e308", "1.7976931348623159e308", "inf", "nan",
                        "0x10", "1,5", " 1", "1 "})
    compareRead(diffs, t);
  compareRead(diffs, std::string(511, '1'));
  compareRead(diffs, std::string(512, '1'));
  compareRead(diffs, "0." + std::string(509, '0'));
  compareRead(diffs, "1" + std::string(400, '0') + "e-700");
}

// The bi column of the labelled layout: a value without a point carries 15
// decimals (or as many as asked).
TEST(NumfmtDiff, ReadingFixedColumns) {
  Diffs diffs("fixedReal");
  std::mt19937_64 rng(23);
  const char* alphabet = "0123456789";
  for (int k = 0; k < 200000; ++k) {
    std::string t;
    if (rng() % 3 == 0) t += "+-"[rng() % 2];
    int len = static_cast<int>(rng() % 22);
    for (int i = 0; i < len; ++i) t += rng() % 6 == 0 ? ' ' : alphabet[rng() % 10];
    if (rng() % 4 == 0) t.insert(t.size() / 2, ".");
    if (rng() % 3 == 0) t += std::string(1, "EeDd"[rng() % 4]) + std::to_string(rng() % 40) ;
    if (rng() % 20 == 0) t += "x";
    int implied = static_cast<int>(rng() % 20);
    double a = -7.0, b = -7.0;
    bool ra = lp::fixedReal(t, implied, a), rb = ref::fixedReal(t, implied, b);
    diffs.check(ra == rb && std::memcmp(&a, &b, sizeof a) == 0, [&] {
      return "fixedReal(\"" + t + "\", " + std::to_string(implied) + "): " +
             (ra ? hex(a) : "refused") + " was " + (rb ? hex(b) : "refused");
    });
  }
}

}  // namespace
