// The limits file: an integer in columns 21-40 of each line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "console_fixture.h"
#include "lpfront/limits.h"

namespace {

// The four values taken from the file, in the order of its lines; the case table lists its
// expected values in this order too.
struct Got {
  int LINW, NSEP, NDMAX, IUNIT;
  bool operator==(const Got&) const = default;
};

// gtest prints a Got through this operator when a comparison fails, for example as 75/3/6/0.
std::ostream& operator<<(std::ostream& os, const Got& g) {
  return os << g.LINW << "/" << g.NSEP << "/" << g.NDMAX << "/" << g.IUNIT;
}

// A label of 20 columns, then the field text.
std::string line(const std::string& field) { return "etiqueta de linea   " + field + "\n"; }

// Reads the file holding text (none when text is null) with the defaults of
// LINW 75; nothing may appear on the screen.
Got readWith(const char* text, int lines = 4) {
  lptest::TempDir dir;
  lptest::ScriptedConsole con;
  // The unnamed stream is closed at the end of this statement, so the text is written out before
  // readLimits opens the file. Binary mode keeps the "\r\n" of the DOS case as it stands.
  if (text) std::ofstream("PLPARAM.DAT", std::ios::binary) << text;
  lp::ProblemLimits lim;
  lp::readLimits("PLPARAM.DAT", lim, lines);
  EXPECT_EQ(con.screen(), "");
  // The size limits must come through unchanged, whatever the file holds.
  EXPECT_EQ(lim.MMAX, 20);
  EXPECT_EQ(lim.NMAX, 60);
  return {lim.LINW, lim.NSEP, lim.NDMAX, lim.IUNIT};
}

TEST(Limits, Cases) {
  const std::string full = line("                  80") + line("                   2") +
                           line("                   4") + line("                   1");
  struct Case {
    const char* what;
    std::string text;
    int lines;
    Got want;
  } cases[] = {
      {"all four lines", full, 4, {80, 2, 4, 1}},
      {"dual program: three lines", full, 3, {80, 2, 4, 0}},
      {"only two lines", line("  80") + line("2"), 4, {80, 2, 6, 0}},
      {"line 2 not numeric", line("80") + line("dos") + line("4") + line("1"), 4, {80, 3, 6, 0}},
      {"digits in columns 1-20 do not count", "12345678901234567890  79\n", 4, {79, 3, 6, 0}},
      {"blanks inside the field", line(" 1 2") + line("- 3"), 4, {12, -3, 6, 0}},
      {"values are not checked", line("-5") + line("0") + line("99") + line("7"), 4, {-5, 0, 99, 7}},
      {"layout values beyond three digits become the bound",
       line("1000") + line("-2147483648") + line("2147483647") + line("2147483647"), 4,
       {999, -999, 999, 2147483647}},
      {"three digits stay", line("999") + line("-999") + line("998"), 4, {999, -999, 998, 0}},
      {"an all-blank field ends the reading", line("70") + line("          ") + line("4"), 4,
       {70, 3, 6, 0}},
      {"a line shorter than 21 columns ends it", line("70") + "corta\n" + line("4"), 4,
       {70, 3, 6, 0}},
      {"an empty line ends it", line("70") + "\n" + line("4"), 4, {70, 3, 6, 0}},
      {"column 41 on is ignored", line("                  79123") + line("   2                 xx"),
       4, {79, 2, 6, 0}},
      {"a value beyond 32 bits is not an integer", line("99999999999") + line("2"), 4,
       {75, 3, 6, 0}},
      {"a sign inside the digits", line("7-1") + line("2"), 4, {75, 3, 6, 0}},
      {"a tab is not a blank", line("\t79") + line("2"), 4, {75, 3, 6, 0}},
      {"DOS line ends", "etiqueta            78\r\netiqueta             2\r\n", 4, {78, 2, 6, 0}},
      {"accented labels count in characters", "número de columnas  77\nseparación          1\n", 4,
       {77, 1, 6, 0}},
      {"no line end after the last line", line("80") + "etiqueta             5", 4,
       {80, 5, 6, 0}},
      {"empty file", "", 4, {75, 3, 6, 0}},
  };
  // The empty-file case passes a pointer to an empty text, not null, so the file exists there.
  for (const Case& k : cases) EXPECT_EQ(readWith(k.text.c_str(), k.lines), k.want) << k.what;
}

TEST(Limits, NoFileKeepsTheDefaults) {
  EXPECT_EQ(readWith(nullptr), (Got{75, 3, 6, 0}));
}

TEST(Limits, FieldHelpers) {
  int v = 0;
  // Columns count from 1 and both ends belong to the field: 4 to 7 hold " 1 2", and dropping the
  // blanks gives 12.
  EXPECT_TRUE(lp::intField("abc 1 2 x", 4, 7, v));
  EXPECT_EQ(v, 12);
  EXPECT_FALSE(lp::intField("abc", 4, 7, v));
  // A character is one column even if UTF-8 needs several bytes for it, so 12.5 starts in column
  // 2. A range running past the end is cut there, and one starting past it is empty.
  EXPECT_EQ(lp::columns("≤12.5 x", 2, 5), "12.5");
  EXPECT_EQ(lp::columns("ab", 2, 30), "b");
  EXPECT_EQ(lp::columns("ab", 3, 30), "");
}

}  // namespace
