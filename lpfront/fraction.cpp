// Exact fractions: the value of a data value and the texts of a fraction.
#include "fraction.h"

#include "datafile.h"
#include "input.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace lp {

namespace {

// The value of a decimal text "[-]ddd[.ddd][e[+-]dd]" as a fraction; sig
// receives its significant digits (leading and trailing zeros left out).
Fraction decimalValue(std::string_view s, int& sig) {
  bool negative = false;
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  std::string digits;
  int scale = 0;  // the value is digits x 10^scale
  size_t k = 0;
  bool point = false;
  for (; k < s.size() && s[k] != 'e'; ++k) {
    if (s[k] == '.') {
      point = true;
    } else {
      digits += s[k];
      if (point) --scale;
    }
  }
  if (k < s.size()) {
    int e = 0;
    std::string_view ex = s.substr(k + 1);
    if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
    std::from_chars(ex.data(), ex.data() + ex.size(), e);
    scale += e;
  }
  const size_t first = digits.find_first_not_of('0');
  sig = first == std::string::npos ? 0
                                   : static_cast<int>(digits.find_last_not_of('0') - first + 1);
  mpz_class num(digits.empty() ? std::string("0") : digits, 10);
  mpz_class den = 1;
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
  if (scale >= 0)
    num *= power;
  else
    den = power;
  if (negative) num = -num;
  return Fraction(mpq_class(num, den));
}

// Whether one of the readers of data values takes the text s back to x:
// correctly rounded (the LP and MPS readers), the plain data file's LEENUM
// or the keyboard's parseReal (which need not round correctly).
bool readsBack(std::string_view s, double x) {
  double back = 0.0;
  const auto fc = std::from_chars(s.data(), s.data() + s.size(), back);
  if (fc.ec == std::errc() && fc.ptr == s.data() + s.size() && back == x) return true;
  if (LEENUM(s, back) && back == x) return true;
  return parseReal(s, back) && back == x;
}

}  // namespace

Fraction fromDataValue(double x) {
  // The decimal forms of x, with 1 to 17 significant digits and in fixed
  // notation with 0 to 20 decimals (the way a plain data file writes them):
  // of those that read back as x, the one with fewest significant digits.
  Fraction best;
  int bestSig = 99;
  char buf[400];
  auto offer = [&](std::chars_format f, int precision) {
    const auto res = std::to_chars(buf, buf + sizeof buf, x, f, precision);
    if (res.ec != std::errc()) return;
    const std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    if (!readsBack(s, x)) return;
    int sig = 0;
    const Fraction v = decimalValue(s, sig);
    if (sig < bestSig) {
      best = v;
      bestSig = sig;
    }
  };
  for (int digits = 1; digits <= 17 && bestSig > digits; ++digits)
    offer(std::chars_format::general, digits);
  if (std::fabs(x) < 1e17)
    for (int decimals = 0; decimals <= 20; ++decimals) offer(std::chars_format::fixed, decimals);
  if (bestSig == 99) best = Fraction(x);  // no decimal form reads back: the double itself
  return best;
}

std::string fractionText(const Fraction& x) { return x.q().get_str(10); }

std::string fractionField(const Fraction& x, int w, bool afterBlank) {
  std::string t = fractionText(x);
  const int len = static_cast<int>(t.size());
  if (len < w) return std::string(static_cast<size_t>(w - len), ' ') + t;
  return afterBlank ? t : " " + t;
}

}  // namespace lp
