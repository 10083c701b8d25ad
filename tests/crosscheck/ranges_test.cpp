// Reading glpsol's sensitivity analysis report: the README's example as
// glpsol 5.0 writes it (max 3 x1 + 5 x2, x1 <= 4, 2 x2 <= 12,
// 3 x1 + 2 x2 <= 18; its values worked out by hand in
// tableau/tests/sensibilidad_test.cpp), a page break inside a section, the
// printed forms of numbers with their resolution, and reports that cannot be
// read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/crosscheck/ranges.h"

namespace cc {
namespace {

const std::string kReadme =
    "GLPK 5.0  - SENSITIVITY ANALYSIS REPORT                                                                         Page   1\n"
    "\n"
    "Problem:    \n"
    "Objective:  obj = 36 (MAXimum)\n"
    "\n"
    "   No. Row name     St      Activity         Slack   Lower bound       Activity      Obj coef  Obj value at Limiting\n"
    "                                          Marginal   Upper bound          range         range   break point variable\n"
    "------ ------------ -- ------------- ------------- -------------  ------------- ------------- ------------- ------------\n"
    "     1 r1           BS       2.00000       2.00000          -Inf         .           -3.00000      30.00000 r3\n"
    "                                            .            4.00000        6.00000       4.50000      45.00000 r2\n"
    "\n"
    "     2 r2           NU      12.00000        .               -Inf        6.00000      -1.50000      27.00000 r1\n"
    "                                           1.50000      12.00000       18.00000          +Inf      45.00000 x1\n"
    "\n"
    "     3 r3           NU      18.00000        .               -Inf       12.00000      -1.00000      30.00000 x1\n"
    "                                           1.00000      18.00000       24.00000          +Inf      42.00000 r1\n"
    "\n"
    "GLPK 5.0  - SENSITIVITY ANALYSIS REPORT                                                                         Page   2\n"
    "\n"
    "Problem:    \n"
    "Objective:  obj = 36 (MAXimum)\n"
    "\n"
    "   No. Column name  St      Activity      Obj coef   Lower bound       Activity      Obj coef  Obj value at Limiting\n"
    "                                          Marginal   Upper bound          range         range   break point variable\n"
    "------ ------------ -- ------------- ------------- -------------  ------------- ------------- ------------- ------------\n"
    "     1 x1           BS       2.00000       3.00000        .                -Inf        .           30.00000 r3\n"
    "                                            .               +Inf        4.00000       7.50000      45.00000 r2\n"
    "\n"
    "     2 x2           BS       6.00000       5.00000        .             3.00000       2.00000      18.00000 r2\n"
    "                                            .               +Inf        6.00000          +Inf          +Inf\n"
    "\n"
    "End of report\n";

TEST(Ranges, ReadmeExample) {
  const RangeReport r = parseRanges(kReadme);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.rows.size(), 3u);
  ASSERT_EQ(r.cols.size(), 2u);
  const RangeItem& r1 = r.rows[0];
  EXPECT_EQ(r1.no, 1);
  EXPECT_EQ(r1.name, "r1");
  EXPECT_EQ(r1.st, "BS");
  EXPECT_EQ(r1.activity.v, 2.0);
  EXPECT_EQ(r1.second.v, 2.0);  // the slack
  EXPECT_EQ(r1.marginal.v, 0.0);
  EXPECT_TRUE(std::isinf(r1.lower.v) && r1.lower.v < 0);
  EXPECT_EQ(r1.upper.v, 4.0);
  // Rows 2 and 3 are active: their activity ranges are the ranges of b.
  EXPECT_EQ(r.rows[1].st, "NU");
  EXPECT_EQ(r.rows[1].marginal.v, 1.5);
  EXPECT_EQ(r.rows[1].actLow.v, 6.0);
  EXPECT_EQ(r.rows[1].actHigh.v, 18.0);
  EXPECT_EQ(r.rows[2].marginal.v, 1.0);
  EXPECT_EQ(r.rows[2].actLow.v, 12.0);
  EXPECT_EQ(r.rows[2].actHigh.v, 24.0);
  // The cost ranges of the columns.
  EXPECT_EQ(r.cols[0].name, "x1");
  EXPECT_EQ(r.cols[0].second.v, 3.0);  // the cost
  EXPECT_EQ(r.cols[0].coefLow.v, 0.0);
  EXPECT_EQ(r.cols[0].coefHigh.v, 7.5);
  EXPECT_EQ(r.cols[1].coefLow.v, 2.0);
  EXPECT_TRUE(std::isinf(r.cols[1].coefHigh.v) && r.cols[1].coefHigh.v > 0);
  EXPECT_EQ(r.cols[1].activity.v, 6.0);
}

// A long problem goes on on a new page with the header again.
TEST(Ranges, PageBreakInsideASection) {
  std::string text = kReadme;
  const std::string cut = "\n     2 r2";
  const size_t at = text.find(cut);
  ASSERT_NE(at, std::string::npos);
  const size_t headStart = 0, headEnd = text.find("     1 r1");
  text.insert(at + 1, text.substr(headStart, headEnd - headStart));
  const RangeReport r = parseRanges(text);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(r.rows[1].name, "r2");
  EXPECT_EQ(r.cols.size(), 2u);
}

TEST(Ranges, PrintedNumbersAndTheirResolution) {
  struct {
    const char* text;
    double v, res;
  } cases[] = {
      {"2.00000", 2.0, 0.5e-5},         {".", 0.0, 0.5e-5},           {"-.50000", -0.5, 0.5e-5},
      {".33333", 0.33333, 0.5e-5},      {"-7.61873e+08", -7.61873e8, 0.5e3},
      {"1.5e-07", 1.5e-7, 0.5e-8},      {"12", 12.0, 0.5},
  };
  for (const auto& c : cases) {
    Printed p;
    ASSERT_TRUE(parsePrinted(c.text, p)) << c.text;
    EXPECT_DOUBLE_EQ(p.v, c.v) << c.text;
    EXPECT_DOUBLE_EQ(p.res, c.res) << c.text;
  }
  Printed p;
  ASSERT_TRUE(parsePrinted("-Inf", p));
  EXPECT_TRUE(std::isinf(p.v) && p.v < 0);
  ASSERT_TRUE(parsePrinted("+Inf", p));
  EXPECT_TRUE(std::isinf(p.v) && p.v > 0);
  for (const char* bad : {"", "r3", "1.5x", "Inf"}) EXPECT_FALSE(parsePrinted(bad, p)) << bad;
}

TEST(Ranges, UnreadableReports) {
  // A record cut after its first line.
  const std::string cut = kReadme.substr(0, kReadme.find('\n', kReadme.find("     2 x2")) + 1);
  RangeReport r = parseRanges(cut);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("without its second line"), std::string::npos) << r.error;
  // A number that is not one.
  std::string bad = kReadme;
  bad.replace(bad.find("1.50000      12.00000"), 7, "1.5OOOO");
  r = parseRanges(bad);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Marginal of r2"), std::string::npos) << r.error;
  // No page of columns (glpsol's word for a basis that is not optimal).
  EXPECT_FALSE(parseRanges(kReadme.substr(0, kReadme.find("GLPK 5.0", 10))).ok);
}

}  // namespace
}  // namespace cc
