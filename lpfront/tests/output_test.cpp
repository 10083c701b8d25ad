// The output layer: free-form lines, line kinds, prompts and the held empty line.
#include <gtest/gtest.h>

#include <string>

#include "lpfront/output.h"

using lp::Channel;

namespace {

// Checks the text that an lp::Channel produces for free-form lines, fixed line kinds, open prompts
// and held empty lines. Capture joins a channel in UTF-8 to the string it fills; the string is
// declared first so that it outlives the channel pointing to it. Free-form tests chain items on
// free(), and the finished line is in the string once that statement ends.
struct Capture {
  std::string text;
  Channel ch;
  Capture() {
    ch.toCapture(&text);
    ch.setCharset(lp::Charset::Utf8);
  }
};

TEST(FreeForm, TextThenInteger) {
  Capture c;
  c.ch.free().t(" valor por defecto :  ").i(60);
  EXPECT_EQ(c.text, "  valor por defecto :           60\n");
}

// The line opens with one blank, the first integer takes 11 columns and an integer after another
// takes 12.
TEST(FreeForm, TwoIntegersGetOneMoreColumn) {
  Capture c;
  c.ch.free().i(1).i(2);
  EXPECT_EQ(c.text, " " + std::string(10, ' ') + "1" + std::string(11, ' ') + "2\n");
}

// From 1 up to below 10000000 the value is written without exponent, outside that range with three
// exponent digits. The last literal is already 1.0 as a double, hence no exponent.
TEST(FreeForm, RealLayouts) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {2.5, "2.500000000000000"},
      {0.5, "5.000000000000000E-001"},
      {0.0, "0.000000000000000E+000"},
      {-0.0, "0.000000000000000E+000"},
      {-3.0, "-3.000000000000000"},
      {1234567.5, "1234567.500000000000000"},
      {9999999.0, "9999999.000000000000000"},
      {10000000.0, "1.000000000000000E+007"},
      {1.0 / 3.0, "3.333333333333333E-001"},
      {1e-100, "1.000000000000000E-100"},
      {0.999999999999999999, "1.000000000000000"},
  };
  for (const Case& k : cases) {
    Capture c;
    c.ch.free().r(k.x);
    std::string body = k.text;
    EXPECT_EQ(c.text, " " + std::string(24 - body.size(), ' ') + body + "\n") << k.x;
  }
}

TEST(FreeForm, NumberPastColumn79StartsNewLine) {
  Capture c;
  c.ch.free().r(1.0).r(2.0).r(3.0).r(4.0);
  // 1 + 24 + 25 + 25 = 75; the fourth number goes to a new line of its own.
  std::string f1 = std::string(7, ' ') + "1.000000000000000";
  std::string f2 = std::string(8, ' ') + "2.000000000000000";
  std::string f3 = std::string(8, ' ') + "3.000000000000000";
  // The first number of a line does without the extra separating column, so there are 7 blanks
  // here, not 8.
  std::string f4 = std::string(7, ' ') + "4.000000000000000";
  EXPECT_EQ(c.text, " " + f1 + f2 + f3 + "\n " + f4 + "\n");
}

// A line holds 79 columns including its opening blank: 78 letters fit and the other 22 follow
// after a new blank.
TEST(FreeForm, LongTextContinuesOnNextLine) {
  Capture c;
  std::string t(100, 'a');
  c.ch.free().t(t);
  EXPECT_EQ(c.text, " " + std::string(78, 'a') + "\n " + std::string(22, 'a') + "\n");
}

// plain() first ends the open prompt line. The first newLine() only closes the second prompt; the
// next one, with no line open, writes an empty line.
TEST(Lines, PromptLeavesLineOpenUntilNextLine) {
  Capture c;
  c.ch.prompt(" n ? ");
  c.ch.plain("next");
  c.ch.prompt(" a ? ");
  c.ch.newLine();
  c.ch.newLine();
  EXPECT_EQ(c.text, " n ? \nnext\n a ? \n\n");
}

TEST(Lines, BellBannerKinds) {
  Capture c;
  c.ch.bell();
  c.ch.blank();
  c.ch.empty();
  c.ch.free().bellChar().t(" falta valor de  EPS0");
  EXPECT_EQ(c.text, " \a\n    \n\n \a falta valor de  EPS0\n");
}

// The first held line disappears because "b" follows; the second has no successor, so close()
// writes it.
TEST(Lines, HeldEmptyLineIsTakenBackByNextLine) {
  Capture c;
  c.ch.plain("a");
  c.ch.emptyTakenBack();
  c.ch.plain("b");
  c.ch.emptyTakenBack();
  c.ch.close();
  EXPECT_EQ(c.text, "a\nb\n\n");
}

// A forwarded channel cannot take a line back, so the same calls leave the empty line between "a"
// and "b".
TEST(Lines, ConsoleKeepsTheEmptyLine) {
  Capture screen;
  Channel res;
  res.forwardTo(&screen.ch);
  res.plain("a");
  res.emptyTakenBack();
  res.plain("b");
  res.free().i(3);
  EXPECT_EQ(screen.text, "a\n\nb\n           3\n");
}

TEST(Encoding, Cp437ByDefaultCountsCharacters) {
  std::string out;
  Channel ch;
  ch.toCapture(&out);
  ch.free().t(" número ≤ ≥");
  EXPECT_EQ(out, std::string("  n\xA3mero \xF3 \xF2\n"));
}

}  // namespace
