// Exact fractions (--fracciones): the value a data value stands for, the
// texts and fields of a fraction, and the tables, listings and named lines
// printed in fractions (widths from the longest text, the block rule kept).
#include <gtest/gtest.h>

#include <string>

#include "lpfront/datafile.h"
#include "lpfront/fraction.h"
#include "lpfront/tests/console_fixture.h"
#include "tableau/tableau.h"

namespace {

using namespace lp;

Fraction q(long p, long d) { return Fraction(mpq_class(p, d)); }

using Out = lptest::CapturedChannel;

TEST(FractionText, ReducedWithTheSignInFrontAndIntegersWithoutDenominator) {
  struct Case {
    Fraction x;
    const char* text;
  } cases[] = {
      {Fraction(0), "0"},
      {Fraction(12), "12"},
      {Fraction(-7), "-7"},
      {q(3, 4), "3/4"},
      {q(-6, 8), "-3/4"},
      {q(6, -8), "-3/4"},
      {q(10, 5), "2"},
      {q(1, 3) + q(1, 6), "1/2"},
      {Fraction(mpq_class("123456789012345678901/7")), "123456789012345678901/7"},
      {-Fraction(mpq_class("-98765432109876543210/3")), "32921810703292181070"},
  };
  for (const Case& c : cases) EXPECT_EQ(fractionText(c.x), c.text) << c.text;
}

TEST(FractionText, DataValuesAreTheDecimalsAsWritten) {
  double leenum = 0.0;  // the plain data file's reader, not correctly rounded
  ASSERT_TRUE(LEENUM("      0.400000", leenum));
  ASSERT_NE(leenum, 0.4);
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {3.0, "3"},
      {-1.25, "-5/4"},
      {0.1, "1/10"},
      {2.5e-3, "1/400"},
      {1e20, "100000000000000000000"},
      {123456789.012345, "24691357802469/200000"},  // 15 significant digits
      {leenum, "2/5"},
      {1.0 / 3.0, "3333333333333333/10000000000000000"},  // its shortest decimal
  };
  for (const Case& c : cases) EXPECT_EQ(fractionText(fromDataValue(c.x)), c.text) << c.text;
}

TEST(FractionText, FieldsRightAlignedOrInFullAfterOneBlank) {
  struct Case {
    Fraction x;
    int w;
    bool afterBlank;
    const char* field;
  } cases[] = {
      {q(3, 4), 6, false, "   3/4"},
      {q(-3, 4), 5, false, " -3/4"},
      {q(-3, 4), 4, false, " -3/4"},  // fills the field: one blank in front
      {q(-3, 4), 4, true, "-3/4"},    // what precedes ends with a blank
      {q(-1234567, 3), 6, false, " -1234567/3"},
      {Fraction(0), 1, true, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(fractionField(c.x, c.w, c.afterBlank), c.field) << c.field;
}

TEST(FractionTable, ColumnsAsWideAsTheirLongestTextAndNoDecimals) {
  MatrixOf<Fraction> A;
  A(1, 1) = q(1, 2);
  A(2, 1) = q(-10, 3);
  A(3, 1) = Fraction(7);
  ProblemLimits lim;
  const CellLayout col = columnLayout(A, 1, 3, 1, lim);
  EXPECT_EQ(col.width, lim.NSEP + 5);
  EXPECT_EQ(col.decimals, 0);
  EXPECT_EQ(columnLayout(A, 1, 1, 1, lim).width, lim.NSEP + 3);
  EXPECT_EQ(valueLayout(q(-10, 3), lim).width, 5);
  EXPECT_EQ(cellText(Fraction(7), col), "       7");
  EXPECT_EQ(cellText(q(-10, 3), valueLayout(q(-10, 3), lim)), "-10/3");
}

TEST(FractionTable, WideTableCutIntoBlocks) {
  // Widths 12, 7, 8 and 6: within 25 columns the first block holds X1 and
  // X2 (5 + 12 + 7 = 24), the second X3 and b.
  MatrixOf<Fraction> A;
  A(1, 1) = q(1234567, 2);
  A(1, 2) = q(-1, 3);
  A(1, 3) = Fraction(5);
  A(1, 4) = q(7, 2);
  A(2, 1) = Fraction(0);
  A(2, 2) = Fraction(1);
  A(2, 3) = q(-22, 7);
  A(2, 4) = Fraction(0);
  RowIVec IB;
  IB(1) = 3;
  ProblemLimits lim;
  lim.LINW = 25;
  Out o;
  printTableau(o.ch, A, IB, 1, 3, 0, kTableauStyle, lim);
  o.ch.plain("next");
  EXPECT_EQ(o.done(), std::string(15, ' ') + "X1     X2     \n" +
                          " X3 :   1234567/2   -1/3    \n" +
                          "  c :           0      1    \n" +
                          "\n" +
                          std::string(11, ' ') + "X3    b      \n" +
                          " X3 :       5   7/2    \n" +
                          "  c :   -22/7     0    \n" +
                          "next\n");
}

TEST(FractionTable, ListingAndNamedLines) {
  ColumnsOf<Fraction> V;
  V(1) = q(1, 2);
  V(2) = Fraction(0);
  V(3) = Fraction(-3);
  ProblemLimits lim;
  Out o;
  printListing(o.ch, 'X', V, 1, 3, kTableauStyle, lim);
  printNamed(o.ch, "(-z) min  ", Fraction(-36));
  printNamed(o.ch, "  z  max  ", Fraction(mpq_class("12345678901234567/2")));
  printNamed(o.ch, "c . d     ", q(5, 2), kRevisedStyle);
  EXPECT_EQ(o.done(),
            " X1 =  1/2   X2 =  0   X3 =  -3   \n"
            " (-z) min  =             -36\n"
            "   z  max  = 12345678901234567/2\n"
            " c . d      =              5/2\n");
}

TEST(FractionTable, ValueListBlocksByTheirTexts) {
  // Each value takes NSEP + its text: 1 + 6 + 7 + 4 = 18 fits 20 columns,
  // the fourth value (4 more) starts a new line.
  MatrixOf<Fraction> A;
  A(1, 1) = Fraction(100);
  A(2, 1) = q(-1, 2);
  A(3, 1) = Fraction(5);
  A(4, 1) = Fraction(9);
  ProblemLimits lim;
  lim.LINW = 20;
  Out o;
  printValueList(o.ch, A, 1, 1, 4, lim);
  EXPECT_EQ(o.done(), " 100   -1/2   5   \n 9   \n");
}

}  // namespace
