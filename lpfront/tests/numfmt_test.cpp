// Number layouts: fixed point, exponent form and integers in their fields.
#include <gtest/gtest.h>

#include <string>

#include "lpfront/numfmt.h"

namespace {

std::string str(const lp::Field& f) { return std::string(f.view()); }

TEST(FmtFixed, RoundingSignsAndWidths) {
  struct Case {
    double x;
    int w, d;
    const char* text;
  } cases[] = {
      // Halves round away from zero on the exact binary value.
      {0.0078125, 9, 6, " 0.007813"},
      // Ties of large values: one ulp there is more than a unit of the last decimal.
      {8589934592.0078125, 17, 6, "8589934592.007813"},
      {1000000000.001953125, 19, 8, "1000000000.00195313"},
      {9529743133923.826171875, 22, 8, "9529743133923.82617188"},
      {2.5, 2, 0, "3."},
      {-9.5, 4, 0, "-10."},
      {99.5, 4, 0, "100."},
      {-9.75, 4, 1, "-9.8"},
      {-0.0078125, 9, 6, "-0.007813"},
      {0.125, 5, 2, " 0.13"},
      {2.5, 4, 0, "  3."},
      {-2.5, 4, 0, " -3."},
      // Just below a half (0.1 + 0.2 is not exact) and a plain round down.
      {1.0000004, 9, 6, " 1.000000"},
      {0.30000000000000004, 8, 6, "0.300000"},
      // A zero has no sign; a negative value rounding to zero keeps it.
      {0.0, 8, 6, "0.000000"},
      {-0.0, 8, 6, "0.000000"},
      {-0.0000001, 9, 6, "-0.000000"},
      {0.0, 4, 0, "  0."},
      // The zero of the integer part goes only when the field has no room.
      {-0.5, 3, 1, "-.5"},
      {-0.5, 4, 1, "-0.5"},
      {0.5, 2, 1, ".5"},
      // Too wide: written in full, never asterisks.
      {123456789.0, 15, 6, "123456789.000000"},
      {-0.25, 2, 2, "-.25"},
      {1e8, 10, 6, "100000000.000000"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(str(lp::fmtFixed(k.x, k.w, k.d)), k.text) << k.x << " w=" << k.w << " d=" << k.d;
}

TEST(FmtExp, MantissaExponentAndRounding) {
  struct Case {
    double x;
    int w, d;
    const char* text;
  } cases[] = {
      {0.000001, 12, 6, "0.100000E-05"},
      {0.000001, 16, 8, "  0.10000000E-05"},
      {0.0, 16, 8, "  0.00000000E+00"},
      {-0.0, 16, 8, "  0.00000000E+00"},
      {0.5, 16, 8, "  0.50000000E+00"},
      {-1.0, 16, 8, " -0.10000000E+01"},
      {1234.5678, 12, 6, "0.123457E+04"},
      // Rounding up carries into the exponent.
      {0.99999996, 12, 6, "0.100000E+01"},
      // Exact halves round away from zero, like the fixed form.
      {123456.5, 12, 6, "0.123457E+06"},
      {-123456.5, 13, 6, "-0.123457E+06"},
      {0.125, 9, 2, " 0.13E+00"},
      {1234565.0, 12, 6, "0.123457E+07"},
      // Three exponent digits: no letter.
      {1e-120, 12, 6, "0.100000-119"},
      {1e99, 12, 6, "0.100000+100"},
      {0.5e-99, 12, 6, "0.500000E-99"},
      // Too wide: the leading zero goes first, then the field is exceeded.
      {-0.000001, 12, 6, "-.100000E-05"},
      {-1e-120, 12, 6, "-.100000-119"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(str(lp::fmtExp(k.x, k.w, k.d)), k.text) << k.x << " w=" << k.w << " d=" << k.d;
  EXPECT_EQ(str(lp::fmtExp(0.000001, 12, 6, 'D')), "0.100000D-05");
}

// A field holds 400 characters: a wider width or more decimals than fit
// (a limits file with NSEP or NDMAX in the hundreds) fill it and stop there
// instead of writing past it.
TEST(FmtFixed, WiderThanAFieldHolds) {
  const lp::Field wide = lp::fmtFixed(1.5, 1000, 1);
  EXPECT_EQ(wide.len, 400);
  EXPECT_EQ(str(wide), std::string(397, ' ') + "1.5");
  // Cut at 399 characters, then too wide for 10 columns: no leading zero.
  const lp::Field many = lp::fmtFixed(-0.25, 10, 100000);
  EXPECT_EQ(str(many), "-.25" + std::string(394, '0'));
  EXPECT_EQ(str(lp::fmtFixed(1e300, 500, 200)).substr(0, 3), " 10");
  EXPECT_EQ(lp::fmtInt(7, 5000).len, 400);
  // The exponent form keeps 40 mantissa digits at most.
  EXPECT_EQ(str(lp::fmtExp(0.5, 46, 80)), "0.5" + std::string(39, '0') + "E+00");
}

TEST(FmtInt, RightAlignedOrInFull) {
  EXPECT_EQ(str(lp::fmtInt(40, 5)), "   40");
  EXPECT_EQ(str(lp::fmtInt(-1, 5)), "   -1");
  EXPECT_EQ(str(lp::fmtInt(123456, 5)), "123456");
  EXPECT_EQ(str(lp::fmtFreeInt(-2147483647 - 1)), "-2147483648");
}

}  // namespace
