// Exact fractions: the value of a data value and the texts of a fraction.
#include "fraction.h"

#include <charconv>
#include <string_view>

namespace lp {

Fraction fromDataValue(double x) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, x);
  std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  // sign, digits with an optional point, an optional exponent "e+dd".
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
  mpz_class num(digits.empty() ? std::string("0") : digits, 10);
  mpz_class den = 1;
  mpz_class ten = 10;
  mpz_class power;
  mpz_pow_ui(power.get_mpz_t(), ten.get_mpz_t(), static_cast<unsigned long>(scale < 0 ? -scale : scale));
  if (scale >= 0)
    num *= power;
  else
    den = power;
  if (negative) num = -num;
  return Fraction(mpq_class(num, den));
}

std::string fractionText(const Fraction& x) { return x.q().get_str(10); }

std::string fractionField(const Fraction& x, int w, bool afterBlank) {
  std::string t = fractionText(x);
  const int len = static_cast<int>(t.size());
  if (len < w) return std::string(static_cast<size_t>(w - len), ' ') + t;
  return afterBlank ? t : " " + t;
}

}  // namespace lp
