// The parameter dialogue: approval, the EPS0 and NMIT questions with their
// checks, the report level and the penalty program's priority question.
#include "lpfront/params.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"

namespace {

using lptest::ScriptedConsole;

// Feeds typed answers to the parameter dialogue through a ScriptedConsole and checks the stored
// parameters and the text on the screen. The constants and small functions here build the expected
// screen in the order of the questions: proposed values with their approval, EPS0 and NMIT after
// an N, the report level, and the priority when LEEPAR gets true as its last argument. Each typed
// string must hold a line for every question asked, because running out of input ends the run.
const std::string kB = "    \n";  // blank line
const std::string kBanner =
    " \a\n    \n  E R R O R   E N   L A   E N T R A D A   D E   D A T O S \n    \n";

std::string times(const std::string& s, int k) {
  std::string r;
  for (int i = 0; i < k; ++i) r += s;
  return r;
}

// The display of the proposed values and the approval question.
std::string display(const std::string& blank, const char* nmit10) {
  // The blank line is a parameter because the dual program writes a shorter one; nmit10 is the
  // proposed NMIT already right-aligned in ten columns.
  return times(blank, 6) +
         " Valor despreciable máximo (casi cero) : EPS0 = 0.1000E-05=  0.00000100000000\n"
         " \n \n"
         " número máximo de iteraciones          : NMIT = " +
         std::string(nmit10) +
         "\n"
         " \n \n"
         "\n Aprueba estos parámetros?  S/N ?   S ? ";
}

// The report level question; kIrp follows an open prompt.
const std::string kIrpBody = times(kB, 25) +
                         "   Resultados :\n" + kB + kB +
                         "   0  :  x , z óptimos \n" + kB +
                         "   1  :  además última tabla \n" + kB +
                         "   2  :  además algunos resultados parciales \n" + kB +
                         "   3  :  además resultados de cada iteración \n" + kB +
                         "                           0  ...  3  ?     0  ?    ";
// The line break closes the approval prompt. After a typed NMIT the prompt is closed by other
// output, and the tests use kIrpBody alone.
const std::string kIrp = "\n" + kIrpBody;

const std::string kEpsQuestion =
    "\n" + kB + "  Valor despreciable máximo ( casi cero )  \n" +
    "               por ejemplo  :  0.000001  :  ?  ";

// The example is passed as it must appear, right-aligned in three columns ("  6") or in full when
// it is wider.
std::string nmitQuestion(const char* example) {
  return "\n" + kB + "  número máximo de iteraciones  :  NMIT  =  ?  \n" + std::string(19, ' ') +
         " por ejemplo  :  " + example + "  :  ?  ";
}

// EPS0 and IRP start with other values to show that the dialogue replaces them by its own
// proposals. The proposed NMIT is three times the count passed: 2 gives 6.
TEST(Leepar, ApprovedWithAnEmptyLine) {
  ScriptedConsole con("\n\n");
  lp::SolverParams sp;
  sp.EPS0 = 3.0;
  sp.IRP = 2;
  ASSERT_TRUE(con.run([&] { lp::LEEPAR(sp, 2, false); }));
  EXPECT_EQ(sp.EPS0, 0.000001);
  EXPECT_EQ(sp.NMIT, 6);
  EXPECT_EQ(sp.IRP, 0);
  EXPECT_EQ(con.screen(), display(kB, "         6") + kIrp);
}

// The answers in order: N refuses the proposals, 2.5 is above 1 and raises the question whether to
// correct it, N keeps it, 10 is NMIT and the empty line takes report level 0.
TEST(Leepar, LargeEpsKeptAfterN) {
  ScriptedConsole con("N\n2.5\nN\n10\n\n");
  lp::SolverParams sp;
  ASSERT_TRUE(con.run([&] { lp::LEEPAR(sp, 2, false); }));
  EXPECT_EQ(sp.EPS0, 2.5);
  EXPECT_EQ(sp.NMIT, 10);
  EXPECT_EQ(sp.IRP, 0);
  EXPECT_EQ(con.screen(), display(kB, "         6") + kEpsQuestion + "\n" + " \a\n" + kB +
                              "  VALOR DE   EPS0   APARENTEMENTE MUY GRANDE\n" + kB +
                              "\n Desea corregirlo?  S/N ?   S ? " + nmitQuestion("  6") + "\n" +
                              kB + kIrpBody);
}

// Here the empty line after 2.5 takes the default S, so EPS0 is asked again and 0.5 replaces it.
TEST(Leepar, LargeEpsCorrected) {
  ScriptedConsole con("N\n2.5\n\n0.5\n6\n1\n");
  lp::SolverParams sp;
  ASSERT_TRUE(con.run([&] { lp::LEEPAR(sp, 2, false); }));
  EXPECT_EQ(sp.EPS0, 0.5);
  EXPECT_EQ(sp.NMIT, 6);
  EXPECT_EQ(sp.IRP, 1);
}

TEST(Leepar, EpsChecks) {
  struct {
    const char* typed;
    double eps;
    int banners;
  } cases[] = {
      {"0\n", 0.0, 0},           // zero is accepted at the keyboard
      {"-0.1\n1e-3\n", 1e-3, 1},  // below zero
      {"x\n1e-3\n", 1e-3, 1},     // not a number
      {"\n\n1.0\n", 1.0, 0},      // blank lines skipped; 1.0 is not above 1
  };
  for (auto& k : cases) {
    // The N leads to the EPS0 question; the 5 and the empty line afterwards answer NMIT and the
    // report level, so each row of the table only types EPS0.
    ScriptedConsole con(std::string("N\n") + k.typed + "5\n\n");
    lp::SolverParams sp;
    ASSERT_TRUE(con.run([&] { lp::LEEPAR(sp, 2, false); })) << k.typed;
    EXPECT_EQ(sp.EPS0, k.eps) << k.typed;
    EXPECT_EQ(sp.NMIT, 5) << k.typed;
    size_t banners = 0;
    // Counts the banners by searching again one character after each hit.
    for (size_t at = con.screen().find("E R R O R"); at != std::string::npos;
         at = con.screen().find("E R R O R", at + 1))
      ++banners;
    EXPECT_EQ(banners, static_cast<size_t>(k.banners)) << k.typed;
    EXPECT_EQ(con.screen().find("APARENTEMENTE"), std::string::npos) << k.typed;
  }
}

// With a count of 2 the answer 2 is refused and 3 is accepted. The repeated question shows the
// last number read as its example. It comes without its leading line break, hence substr(1),
// because the banner has already ended the line.
TEST(Leepar, NmitRejectedShowsTheTypedValue) {
  ScriptedConsole con("N\n0.001\n2\nx\n-1234\n3\n\n");
  lp::SolverParams sp;
  ASSERT_TRUE(con.run([&] { lp::LEEPAR(sp, 2, false); }));
  EXPECT_EQ(sp.NMIT, 3);
  EXPECT_EQ(sp.EPS0, 0.001);
  // 2 is refused and shown; a text keeps the last value; a value wider
  // than three columns is shown in full.
  const std::string want = nmitQuestion("  6") + "\n" + kBanner + nmitQuestion("  2").substr(1) +
                           "\n" + kBanner + nmitQuestion("  2").substr(1) + "\n" + kBanner +
                           nmitQuestion("-1234").substr(1) + "\n" + kB;
  EXPECT_NE(con.screen().find(want), std::string::npos) << con.screen();
}

TEST(Leepar, ReportLevel) {
  struct {
    const char* typed;
    int irp;
    // A number out of bounds such as 4 rings once; "-1" rings twice, once for the sign that is no
    // digit and once for the resulting value.
    int bells;
  } cases[] = {{"\n", 0, 0}, {"4\n3\n", 3, 1}, {"03\n", 3, 0}, {"-1\n2\n", 2, 2}};
  for (auto& k : cases) {
    ScriptedConsole con(std::string("\n") + k.typed);
    lp::SolverParams sp;
    ASSERT_TRUE(con.run([&] { lp::LEEPAR(sp, 4, false); })) << k.typed;
    EXPECT_EQ(sp.IRP, k.irp) << k.typed;
    EXPECT_EQ(sp.NMIT, 12);
    // Bells are counted from the report level question onwards, so that nothing written earlier
    // can enter the count.
    size_t at = con.screen().find("0  ...  3");
    ASSERT_NE(at, std::string::npos);
    size_t bells = 0;
    for (size_t b = con.screen().find('\a', at); b != std::string::npos;
         b = con.screen().find('\a', b + 1))
      ++bells;
    EXPECT_EQ(bells, static_cast<size_t>(k.bells)) << k.typed;
  }
}

TEST(Leepar, TwentyRowsProposeSixty) {
  ScriptedConsole con("\n\n");
  lp::SolverParams sp;
  ASSERT_TRUE(con.run([&] { lp::LEEPAR(sp, 20, false); }));
  EXPECT_EQ(sp.NMIT, 60);
  EXPECT_EQ(con.screen(), display(kB, "        60") + kIrp);
}

TEST(Leepar, PenaltyPriorityAfterTheReportLevel) {
  const std::string question = "\n" + times(kB, 25) + kB +
                               " Cómo va a escoger la variable que entra ?\n" + kB +
                               " 0  :  prioridad ABSOLUTA para costos reducidos artificiales\n" +
                               kB + "  1  :  prioridad RELATIVA para costos reducidos artificiales\n" +
                               std::string(64, ' ') + "?  0/1 ?   1 ? ";
  struct {
    const char* typed;
    int priority;
    // What follows the first prompt: after a wrong answer a bell and only the last line of the
    // question, not the whole explanation.
    std::string after;
  } cases[] = {
      {"\n", 1, ""},
      {"0\n", 0, ""},
      {"x\n0\n", 0, "\n \a\n\n" + std::string(64, ' ') + "?  0/1 ?   1 ? "},
  };
  for (auto& k : cases) {
    // The two empty lines approve the proposals and take the default report level, which leads
    // straight to the priority question.
    ScriptedConsole con(std::string("\n\n") + k.typed);
    lp::SolverParams sp;
    // 7 is not a possible answer, so a result of 0 or 1 must come from the question.
    sp.IP_R_CA = 7;
    ASSERT_TRUE(con.run([&] { lp::LEEPAR(sp, 2, true); })) << k.typed;
    EXPECT_EQ(sp.IP_R_CA, k.priority) << k.typed;
    EXPECT_EQ(con.screen(), display(kB, "         6") + kIrp + question + k.after) << k.typed;
  }
}

TEST(AskEpsNmit, DualBlankLines) {
  // The dual program asks EPS0 and NMIT only, with free-form blank lines.
  ScriptedConsole con("N\n1e-4\n7\n");
  // From here on a blank line has two characters instead of four, which is why display() gets b2.
  // The proposal is again three times the count: 3 gives 9.
  lp::scr().setFreeFormBlanks(true);
  lp::SolverParams sp;
  ASSERT_TRUE(con.run([&] { lp::askEpsNmit(sp, 3); }));
  EXPECT_EQ(sp.EPS0, 1e-4);
  EXPECT_EQ(sp.NMIT, 7);
  const std::string b2 = "  \n";
  EXPECT_EQ(con.screen(), display(b2, "         9") + "\n" + b2 +
                              "  Valor despreciable máximo ( casi cero )  \n"
                              "               por ejemplo  :  0.000001  :  ?  \n" +
                              b2 + "  número máximo de iteraciones  :  NMIT  =  ?  \n" +
                              std::string(19, ' ') + " por ejemplo  :    9  :  ?  \n" + b2);
}

// The N is the only line typed, so the EPS0 question finds no input; run() then returns false and
// the status is 1.
TEST(Leepar, EndOfInputEndsTheRun) {
  ScriptedConsole con("N\n");
  lp::SolverParams sp;
  EXPECT_FALSE(con.run([&] { lp::LEEPAR(sp, 2, false); }));
  EXPECT_EQ(con.status(), 1);
}

}  // namespace
