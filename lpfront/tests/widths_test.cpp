// Field widths and decimals of table columns, labels and the block rule of
// wide tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpfront/numfmt.h"
#include "lpfront/widths.h"

namespace {

TEST(Widths, IntegerPositionsOfAValue) {
  struct Case {
    double v;
    int nent;
  } cases[] = {
      {0.5, 0},    {0.95, 1},  {9.95, 2},   {99.95, 3},  {-0.5, 1},   {-9.95, 3},
      {0.0, 0},    {0.89, 0},  {0.9, 1},   {1.0, 1},    {9.8, 1},    {10.0, 2},   {999.0, 3},
      {1000.0, 4}, {-0.95, 2}, {-9.85, 2},  {-10.0, 3},  {-123.0, 4}, {1e60, 61},
  };
  for (const Case& k : cases) EXPECT_EQ(lp::ANCENT(k.v), k.nent) << k.v;
}

TEST(Widths, DecimalsNeeded) {
  struct Case {
    double f;
    int ndmax;
    int ndec;
  } cases[] = {
      {0.0, 6, 0},       {0.5, 6, 1},       {0.25, 6, 2},    {0.1, 6, 1},
      {0.125, 6, 3},     {1.0 / 3.0, 6, 6}, {1.0 / 3.0, 2, 2},
      {0.9999999, 6, 0},  // rounds up to the next integer within the tolerance
      {0.0000004, 6, 0},  {0.0000006, 6, 6},
      // Beyond 308 decimals nothing matches (10^k is infinite): the most,
      // found without trying every k up to it.
      {0.5, 2147483647, 2147483647}, {0.0, 400, 400},
  };
  for (const Case& k : cases) EXPECT_EQ(lp::NDECIM(k.f, k.ndmax), k.ndec) << k.f << " " << k.ndmax;
}

// 2.5 and 0.125 are exact in binary, so these are true halves: 0.125 * 100 is 12.5, which rounds
// to 13 and gives 0.13.
TEST(Widths, RoundingHalvesAwayFromZero) {
  EXPECT_EQ(lp::REDOND(2.5, 0), 3.0);
  EXPECT_EQ(lp::REDOND(-2.5, 0), -3.0);
  EXPECT_EQ(lp::REDOND(0.125, 2), 0.13);
  EXPECT_EQ(lp::REDOND(-0.125, 2), -0.13);
  EXPECT_EQ(lp::REDOND(1.0 / 3.0, 3), 0.333);
}

// NENT and NDEC of one table column, its width with NSEP = 3, and how its
// entries print in that width.
TEST(Widths, ColumnWidths) {
  struct Case {
    std::vector<double> col;
    int nent, ndec, w;
    std::vector<const char*> printed;
  } cases[] = {
      {{0.0, 0.0, 0.0}, 0, 0, 4, {"  0.", "  0.", "  0."}},
      {{0.5, -2.25}, 2, 2, 8, {"    0.50", "   -2.25"}},
      {{1.0 / 3.0, 1.0}, 1, 6, 11, {"   0.333333", "   1.000000"}},
      {{0.5, 0.75}, 0, 2, 6, {"  0.50", "  0.75"}},
      {{-0.5, 3.0}, 1, 1, 6, {"  -0.5", "   3.0"}},
      {{12.0, -100.0}, 4, 0, 8, {"     12.", "   -100."}},
      {{200000.0}, 6, 0, 10, {"   200000."}},
  };
  for (const Case& k : cases) {
    lp::Matrix A(21);
    // The entries go into rows 1 and up of column 2, as Matrix counts from 1; the call below scans
    // just that column.
    for (size_t i = 0; i < k.col.size(); ++i) A(static_cast<int>(i) + 1, 2) = k.col[i];
    // Neither result can be -1, so an output left unset would fail the checks.
    int nent = -1, ndec = -1;
    lp::ANCCOL(A, 1, static_cast<int>(k.col.size()), 2, 2, 6, nent, ndec);
    EXPECT_EQ(nent, k.nent) << k.col[0];
    EXPECT_EQ(ndec, k.ndec) << k.col[0];
    // Separation, integer positions, decimals and the point, which is printed even without
    // decimals. For 0.5 and -2.25 this is 3 + 2 + 2 + 1 = 8. In a column with nent = 0 the leading
    // zero takes one of the three separating positions.
    int w = 3 + nent + ndec + 1;
    EXPECT_EQ(w, k.w) << k.col[0];
    for (size_t i = 0; i < k.col.size(); ++i)
      EXPECT_EQ(lp::fmtFixed(k.col[i], w, ndec).view(), k.printed[i]) << k.col[i];
  }
}

// The two results come from different entries: -30 gives the three positions and 0.125 the three
// decimals. Were the 1000 included, nent would be 4.
TEST(Widths, RectangleTakesAllItsEntries) {
  lp::Matrix A(21);
  A(1, 1) = 1.5;
  A(2, 1) = 7.0;
  A(1, 2) = -30.0;
  A(2, 2) = 0.125;
  A(3, 3) = 1000.0;  // outside the rectangle
  int nent = 0, ndec = 0;
  lp::ANCCOL(A, 1, 2, 1, 2, 6, nent, ndec);
  EXPECT_EQ(nent, 3);
  EXPECT_EQ(ndec, 3);
}

// Here the integer part is truncated and its digits counted, at least one, so 0.5 gets 1 where
// ANCENT gives 0. The double nearest to 1e23 lies just below it and prints with 23 digits, not 24.
TEST(Widths, OneValue) {
  struct Case {
    double x;
    int nent, ndec;
  } cases[] = {
      {0.0, 1, 0},  {-0.5, 1, 1},  {0.5, 1, 1},   {9.99, 1, 2},
      {-12.25, 3, 2}, {100.0, 3, 0}, {-1.0 / 3.0, 1, 6},
      // From 2^31 on the integer part is counted as it is printed.
      {2147483647.0, 10, 0}, {-2147483648.0, 11, 0}, {9999999999.0, 10, 0},
      {1e12, 13, 0}, {-1.2e15, 17, 0}, {1e23, 23, 0}, {1.5e300, 301, 0},
  };
  for (const Case& k : cases) {
    int nent = -1, ndec = -1;
    lp::ANCVAL(k.x, 6, nent, ndec);
    EXPECT_EQ(nent, k.nent) << k.x;
    EXPECT_EQ(ndec, k.ndec) << k.x;
  }
}

TEST(Widths, DigitsOfIntegers) {
  struct Case {
    int k, ndigit, ancint;
  } cases[] = {
      {0, 1, 1},     {9, 1, 1},     {10, 2, 2},       {99, 2, 2},
      {100, 3, 3},   {999, 3, 3},   {1000, 4, 4},     {2147483647, 10, 10},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(lp::NDIGIT(k.k), k.ndigit) << k.k;
    EXPECT_EQ(lp::ANCINT(k.k), k.ancint) << k.k;
    // Zero is left out because -0 is 0 again and gets no position for a sign.
    if (k.k > 0) {
      EXPECT_EQ(lp::ANCINT(-k.k), k.ancint + 1) << -k.k;
    }
  }
}

// The label always fills three characters: a blank follows a single digit, and from 100 on the
// digits take the place of the X.
TEST(Widths, ColumnLabels) {
  struct Case {
    int j;
    const char* label;
  } cases[] = {{1, "X1 "}, {7, "X7 "}, {9, "X9 "}, {10, "X10"}, {12, "X12"},
               {60, "X60"}, {99, "X99"}, {100, "100"}, {123, "123"}};
  for (const Case& k : cases) EXPECT_EQ(lp::ETIQX(k.j).view(), k.label) << k.j;
}

// The blocks a table of the given column widths is cut into.
std::vector<int> blockEnds(const std::vector<int>& widths, int LINW) {
  lp::IVec W;
  int n = static_cast<int>(widths.size());
  // W counts from 1 and the vector from 0.
  for (int j = 1; j <= n; ++j) W(j) = widths[static_cast<size_t>(j - 1)];
  std::vector<int> ends;
  int j0 = 0;
  while (j0 < n) {
    int used = 0;
    int j2 = lp::BLOQUE(j0 + 1, n, 5, LINW, [&](int j) { return W(j); }, used);
    // Without this the loop would never end if no column were taken; {-1} matches no expected
    // list.
    if (j2 <= j0) return {-1};  // no progress
    ends.push_back(j2);
    j0 = j2;
  }
  return ends;
}

// Each line starts with 5 used. Ten columns of 7 reach 5 + 70 = 75, which still fits. With a bound
// of 200, the limit of 20 columns cuts first, at 105. In the mixed case 5 + 8 + 7 fills 20, so the
// 6 goes on to the next block.
TEST(Widths, BlocksOfColumns) {
  struct Case {
    const char* what;
    std::vector<int> widths;
    int LINW;
    std::vector<int> ends;
  } cases[] = {
      {"ten of 7 fill 75 exactly", std::vector<int>(10, 7), 75, {10}},
      {"the eleventh goes on", std::vector<int>(11, 7), 75, {10, 11}},
      {"20 columns at most", std::vector<int>(25, 5), 200, {20, 25}},
      {"20 one-digit columns do not fit 75", std::vector<int>(25, 5), 75, {14, 25}},
      {"a column wider than the line is alone", {20, 3, 20, 3, 3}, 10, {1, 2, 3, 4, 5}},
      {"mixed", {8, 7, 6}, 20, {2, 3}},
      {"one column", {4}, 75, {1}},
  };
  for (const Case& k : cases) EXPECT_EQ(blockEnds(k.widths, k.LINW), k.ends) << k.what;
}

TEST(Widths, BlockWidthUsed) {
  lp::IVec W;
  for (int j = 1; j <= 11; ++j) W(j) = 7;
  int used = 0;
  // W is captured by reference, so the change to W(1) below is seen by the later calls.
  auto w = [&](int j) { return W(j); };
  EXPECT_EQ(lp::BLOQUE(1, 11, 5, 75, w, used), 10);
  EXPECT_EQ(used, 75);
  EXPECT_EQ(lp::BLOQUE(11, 11, 5, 75, w, used), 11);
  // used starts again at 5 on each call: 5 + 7, with nothing kept from the 75 before.
  EXPECT_EQ(used, 12);
  W(1) = 90;
  EXPECT_EQ(lp::BLOQUE(1, 11, 5, 75, w, used), 1);
  // The first column is taken whatever its width, so used may pass the bound: 5 + 90.
  EXPECT_EQ(used, 95);
  // A line that starts with one blank.
  EXPECT_EQ(lp::BLOQUE(2, 11, 1, 36, w, used), 6);
  // 1 + 5 * 7 = 36 for columns 2 to 6; a sixth column would make 43.
  EXPECT_EQ(used, 36);
}

}  // namespace
