// The dialogue primitives, driven by typed answers: what each returns, what
// the screen shows, and how much of the typed text each consumes.
#include "lpfront/primitives.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "console_fixture.h"
#include "lpfront/session.h"

namespace {

using lptest::ScriptedConsole;

// Puts typed lines in front of each dialogue primitive and compares its result, the exact screen
// and the text it leaves unread. Most questions are tables of AskCase run by runCases(). Tests
// that need a row of numbers, an already open prompt or a thrown exception set up their own
// ScriptedConsole. A refused answer shows the same pattern throughout: the prompt line is ended, a
// bell or the error banner follows, and the question is asked again.
const std::string kBell = " \a\n";
const std::string kBanner =
    " \a\n    \n  E R R O R   E N   L A   E N T R A D A   D E   D A T O S \n    \n";
// Two parts by two writers: the question itself writes the message about the end of the input, and
// the last line comes when the run is ended. The final test tells them apart by cutting that line
// off.
const std::string kEnd = "\n FIN INESPERADO DE LA ENTRADA DE DATOS\nStop - Program terminated.\n";

struct AskCase {
  const char* what;
  // All questions are called through one signature, so arguments are bound in lambdas and a real
  // result is scaled to an integer.
  std::function<int()> ask;
  const char* typed;
  int result;
  std::string screen;
  // An empty string when the question has used up all the typed lines.
  const char* left;  // the next line still to be typed afterwards
};

// Each case gets a fresh console, so neither text nor unread input passes to the next. If a
// question runs out of input, ASSERT_TRUE leaves this function and the remaining cases are not
// run.
void runCases(const std::vector<AskCase>& cases) {
  for (const AskCase& k : cases) {
    ScriptedConsole con(k.typed);
    // A value that no case expects, so a question that stored nothing would show up.
    int got = -99;
    ASSERT_TRUE(con.run([&] { got = k.ask(); })) << k.what;
    EXPECT_EQ(got, k.result) << k.what;
    EXPECT_EQ(con.screen(), k.screen) << k.what;
    EXPECT_EQ(con.nextAnswer(), k.left) << k.what;
  }
}

// Only the first character decides, and a blank there means the default, so " 1" gives 0 in PREG0.
// A wrong answer rings the bell in PREG0 and PREG1 but shows the error banner in PREGS and PREGN.
TEST(Choice, ZeroOneAndYesNo) {
  const std::string p0 = "\n Q?  0/1 ?   0 ? ";
  const std::string p1 = "\n Q?  0/1 ?   1 ? ";
  const std::string ps = "\n Q?  S/N ?   S ? ";
  const std::string pn = "\n Q?  S/N ?   N ? ";
  auto preg0 = [] { return lp::PREG0("Q"); };
  auto preg1 = [] { return lp::PREG1("Q"); };
  auto pregs = [] { return lp::PREGS("Q"); };
  auto pregn = [] { return lp::PREGN("Q"); };
  runCases({
      {"PREG0 10: the first character counts", preg0, "10\nz\n", 1, p0, "z"},
      {"PREG0 empty: default", preg0, "\n", 0, p0, ""},
      {"PREG0 0", preg0, "0\n", 0, p0, ""},
      {"PREG0 x: bell and the prompt again", preg0, "x\n1\n", 1, p0 + "\n" + kBell + p0, ""},
      {"PREG0 blank first: default", preg0, " 1\n", 0, p0, ""},
      {"PREG1 empty: default", preg1, "\n", 1, p1, ""},
      {"PREG1 0", preg1, "0\n", 0, p1, ""},
      {"PREG1 S is no 0/1 answer", preg1, "S\n0\n", 0, p1 + "\n" + kBell + p1, ""},
      {"PREGS empty: yes", pregs, "\n", 1, ps, ""},
      {"PREGS si: yes", pregs, "si\n", 1, ps, ""},
      {"PREGS n", pregs, "n\n", 0, ps, ""},
      {"PREGS y: error banner", pregs, "y\nN\n", 0, ps + "\n" + kBanner + ps, ""},
      {"PREGN empty: no", pregn, "\n", 0, pn, ""},
      {"PREGN s", pregn, "s\n", 1, pn, ""},
      {"PREGN 1: error banner", pregn, "1\n\n", 0, pn + "\n" + kBanner + pn, ""},
  });
}

TEST(Choice, NewLineAfterAnOpenPrompt) {
  // A prompt left open gets its line end only; no empty line in between.
  ScriptedConsole con("0\n");
  ASSERT_TRUE(con.run([] {
    lp::scr().prompt("  1  :  desde un ARCHIVO");
    EXPECT_EQ(lp::PREG0("   "), 0);
  }));
  EXPECT_EQ(con.screen(), "  1  :  desde un ARCHIVO\n    ?  0/1 ?   0 ? ");
}

// The two decoders differ only for a blank, which is yes in RESPS and no in RESPN. The result -2
// marks an answer that is neither, for which the question is repeated.
TEST(Decoders, SAndN) {
  struct {
    int ch, s, n;
  } cases[] = {{' ', 1, 0}, {'S', 1, 1}, {'s', 1, 1}, {'N', 0, 0},
               {'n', 0, 0}, {'y', -2, -2}, {'1', -2, -2}, {0xA1, -2, -2}};
  for (auto& k : cases) {
    EXPECT_EQ(lp::RESPS(k.ch), k.s) << k.ch;
    EXPECT_EQ(lp::RESPN(k.ch), k.n) << k.ch;
  }
}

TEST(Numbers, LeeintLeereaLeefil) {
  const std::string pi = " T ? ";
  auto leeint = [] { return lp::LEEINT("T", 1, 20); };
  // Ten times the value makes 2.5 the integer 25, which the int result of AskCase can hold
  // exactly.
  auto leerea10 = [] { return static_cast<int>(10 * lp::LEEREA("R")); };
  const std::string pr = " R ? ";
  runCases({
      {"LEEINT 25 above 20: bell, asked again", leeint, "25\n3\n", 3, pi + "\n" + kBell + pi, ""},
      {"LEEINT empty line: waits for the next", leeint, "\n7\nrest\n", 7, pi, "rest"},
      {"LEEINT the rest of the line is dropped", leeint, "4 5\nrest\n", 4, pi, "rest"},
      {"LEEINT 0 below 1", leeint, "0\n1\n", 1, pi + "\n" + kBell + pi, ""},
      {"LEEINT not a number", leeint, "x\n20\n", 20, pi + "\n" + kBell + pi, ""},
      {"LEEINT a real is no integer", leeint, "2.0\n2\n", 2, pi + "\n" + kBell + pi, ""},
      {"LEEREA", leerea10, "2.5\n", 25, pr, ""},
      {"LEEREA D exponent", leerea10, "0.25D1\n", 25, pr, ""},
      {"LEEREA not finite", leerea10, "1e999\n-1\n", -10, pr + "\n" + kBell + pr, ""},
      {"LEEREA text", leerea10, "abc\n0\n", 0, pr + "\n" + kBell + pr, ""},
  });
}

// The numbers may be spread over several lines, and two commas in a row do not count as a value. A
// wrong item discards the whole row: after "1 x 2" the 1 and the rest of that line are dropped,
// and the row is filled with 4, 5 and 6.
TEST(Numbers, LeefilAcrossLinesAndRepeated) {
  struct {
    const char* typed;
    double a, b, c;
    std::string screen;
  } cases[] = {
      {"1 2\n3\n", 1, 2, 3, " Entre los  3 coef : "},
      {"1,2,,3\n", 1, 2, 3, " Entre los  3 coef : "},
      {"1 x 2\n4 5\n6\n", 4, 5, 6, " Entre los  3 coef : \n" + kBell + " Entre los  3 coef : "},
  };
  for (auto& k : cases) {
    ScriptedConsole con(k.typed);
    lp::RVec row;
    ASSERT_TRUE(con.run([&] { lp::LEEFIL("Entre los", 3, "coef", 3, row); }));
    EXPECT_EQ(row(1), k.a);
    EXPECT_EQ(row(2), k.b);
    EXPECT_EQ(row(3), k.c);
    EXPECT_EQ(con.screen(), k.screen) << k.typed;
  }
}

// LEEFIL goes on in the same line after an open prompt, whereas PREG0 ends that line first.
TEST(Numbers, LeefilContinuesAnOpenLine) {
  ScriptedConsole con("1\n");
  lp::RVec row;
  ASSERT_TRUE(con.run([&] {
    lp::scr().prompt(" Restr.  1 ;");
    lp::LEEFIL("entre los", 1, "coef. aij", 1, row);
  }));
  EXPECT_EQ(con.screen(), " Restr.  1 ; entre los  1 coef. aij : ");
}

// An answer that is no number rings twice: once when its characters are decoded and once because
// the resulting -2 is out of bounds. A number out of bounds rings once. Only ten characters are
// used, so the x in the eleventh place of "0000000002x" is ignored and the answer is 2.
TEST(Leentp, DigitsWithDefault) {
  const std::string p = "P";
  auto leentp = [] { return lp::LEENTP("P", 0, 3, 0); };
  runCases({
      {"empty: default", leentp, "\n", 0, p, ""},
      {"2", leentp, "2\n", 2, p, ""},
      {"02", leentp, "02\n", 2, p, ""},
      {"trailing blanks", leentp, "3   \n", 3, p, ""},
      {"leading blank: two bells", leentp, " 2\n1\n", 1, p + "\n" + kBell + kBell + p, ""},
      {"minus: two bells", leentp, "-1\n1\n", 1, p + "\n" + kBell + kBell + p, ""},
      {"7 out of bounds: one bell", leentp, "7\n1\n", 1, p + "\n" + kBell + p, ""},
      {"only 10 characters count", leentp, "0000000002x\n", 2, p, ""},
      {"11 digits: out of bounds", leentp, "99999999999\n3\n", 3, p + "\n" + kBell + p, ""},
  });
}

// The default 5 lies outside 0 to 3. LEENTP reports the two bounds and the default, returns -2 and
// asks nothing, so the typed 2 is still unread.
TEST(Leentp, DefaultOutsideBoundsAsksNothing) {
  ScriptedConsole con("2\n");
  int got = 0;
  ASSERT_TRUE(con.run([&] { got = lp::LEENTP("P", 0, 3, 5); }));
  EXPECT_EQ(got, -2);
  EXPECT_EQ(con.screen(),
            kBell + "  ERROR EN LLAMADO DE LEENTP          0           3           5\n");
  EXPECT_EQ(con.nextAnswer(), "2");
}

// Blank text gives -1, which is distinct from a typed 0. Blanks may follow the digits but not
// stand between them; signs and points give -2 with a bell. A number too large for an int becomes
// INT_MAX without a bell, so it is left to the caller's bounds to refuse it.
TEST(Cadent, Values) {
  struct {
    const char* text;
    int value;
    bool bell;
  } cases[] = {{"", -1, false},   {"   ", -1, false},  {"0", 0, false},
               {"12  ", 12, false}, {"1 2", -2, true},  {"+1", -2, true},
               {"1.0", -2, true}, {"99999999999", INT_MAX, false}};
  for (auto& k : cases) {
    ScriptedConsole con;
    EXPECT_EQ(lp::CADENT(k.text), k.value) << k.text;
    EXPECT_EQ(con.screen(), k.bell ? kBell : "") << k.text;
  }
}

// Minimization is 1 and the default, maximization is 0.
TEST(Special, Pregmin) {
  ScriptedConsole con("0\n");
  int got = -1;
  ASSERT_TRUE(con.run([&] { got = lp::PREGMIN(); }));
  EXPECT_EQ(got, 0);
  EXPECT_EQ(con.screen(),
            "    \n"
            "  Qué clase de problema es  ? \n"
            "    \n"
            "   1  :  MINIMIZACION\n"
            "    \n"
            "   0  :  MAXIMIZACION  ? \n" +
                std::string(30, ' ') + "?  0/1 ?   1 ? ");
}

TEST(Special, PregminInCodePage437) {
  ScriptedConsole con("\n");
  con.cp437();
  ASSERT_TRUE(con.run([] { EXPECT_EQ(lp::PREGMIN(), 1); }));
  // In code page 437 the é is the single byte 0x82. The blank after it also ends the hexadecimal
  // escape, which would otherwise swallow a following hex digit.
  EXPECT_NE(con.screen().find("  Qu\x82 clase"), std::string::npos);
}

// The result is -1, 0 or 1 for less, equal or greater. There is no default, so an empty line or a
// leading blank is refused. With true as argument, ≤ and ≥ are also taken, either as UTF-8 or as
// the code page 437 bytes 243 and 242.
TEST(Special, Pregtip) {
  const std::string p = " Tipo de restr.  :    <    =    >   ? ";
  auto plainTypes = [] { return lp::PREGTIP(); };
  auto withLessGreater = [] { return lp::PREGTIP(true); };
  runCases({
      {"<", plainTypes, "<\n", -1, p, ""},
      {"=", plainTypes, "=\n", 0, p, ""},
      {">= takes its first character", plainTypes, ">=\n", 1, p, ""},
      {"empty: no default", plainTypes, "\n>\n", 1, p + "\n" + kBell + p, ""},
      {"blank first", plainTypes, " <\n<\n", -1, p + "\n" + kBell + p, ""},
      {"≤ refused without the option", plainTypes, "≤\n<\n", -1, p + "\n" + kBell + p, ""},
      {"≤ in UTF-8", withLessGreater, "≤\n", -1, p, ""},
      {"≥ in UTF-8", withLessGreater, "≥\n", 1, p, ""},
      {"≤ as byte 243", withLessGreater, "\xF3\n", -1, p, ""},
      {"≥ as byte 242", withLessGreater, "\xF2\n", 1, p, ""},
      {"= with the option", withLessGreater, "=\n", 0, p, ""},
  });
}

// LINBLA writes nothing for zero or a negative count, so the screen ends with just the two lines
// of LINBLA(2).
TEST(Lines, BannerBellBlanks) {
  {
    ScriptedConsole con;
    lp::BANERR();
    lp::PITIDO();
    lp::LINBLA(0);
    lp::LINBLA(-3);
    lp::LINBLA(2);
    EXPECT_EQ(con.screen(), kBanner + kBell + "    \n    \n");
  }
  {
    // The dual program's blank line is a free-form line of one blank; its
    // LINBLA lines stay four blanks.
    ScriptedConsole con;
    lp::scr().setFreeFormBlanks(true);
    lp::BANERR();
    lp::LINBLA(1);
    EXPECT_EQ(con.screen(),
              " \a\n  \n  E R R O R   E N   L A   E N T R A D A   D E   D A T O S \n  \n    \n");
  }
}

// The end of the typed text at every question: the question writes its line
// and throws lp::InputEnded (it never ends the run itself); main, like the
// console's run(), then ends the run with status 1.
TEST(EndOfInput, EveryQuestionEndsTheRun) {
  struct {
    const char* what;
    // Results are ignored here, since none of these calls returns.
    std::function<void()> ask;
    const char* typed;
    std::string before;
  } cases[] = {
      {"PREG0", [] { lp::PREG0("Q"); }, "", "\n Q?  0/1 ?   0 ? "},
      {"PREGS after a wrong answer", [] { lp::PREGS("Q"); }, "y\n",
       "\n Q?  S/N ?   S ? \n" + kBanner + "\n Q?  S/N ?   S ? "},
      {"LEEINT", [] { lp::LEEINT("T", 1, 2); }, "\n\n", " T ? "},
      {"LEEREA", [] { lp::LEEREA("R"); }, "", " R ? "},
      {"LEEFIL short row", [] {
         lp::RVec row;
         // Three values are wanted and only two typed, so the input ends in the middle of the row.
         lp::LEEFIL("F", 1, "c", 3, row);
       },
       "1 2\n", " F  1 c : "},
      {"LEENTP", [] { lp::LEENTP("P", 0, 3, 0); }, "", "P"},
      {"PREGTIP", [] { lp::PREGTIP(); }, "", " Tipo de restr.  :    <    =    >   ? "},
  };
  const std::string stop = "Stop - Program terminated.\n";
  for (auto& k : cases) {
    {
      // First the question is called directly, without run(), to see the exception itself; the
      // screen then lacks the final "Stop" line. The block ends this console before the second one
      // is made.
      ScriptedConsole con(k.typed);
      bool thrown = false;
      try {
        k.ask();
      } catch (const lp::InputEnded&) {
        thrown = true;
      }
      EXPECT_TRUE(thrown) << k.what;
      EXPECT_EQ(con.screen(), k.before + kEnd.substr(0, kEnd.size() - stop.size())) << k.what;
    }
    ScriptedConsole con(k.typed);
    // The same question under run(), which catches the exception, adds the "Stop" line and returns
    // false.
    EXPECT_FALSE(con.run(k.ask)) << k.what;
    EXPECT_TRUE(con.ended()) << k.what;
    EXPECT_EQ(con.status(), 1) << k.what;
    EXPECT_EQ(con.screen(), k.before + kEnd) << k.what;
  }
}

}  // namespace
