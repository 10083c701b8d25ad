// Data entry: the keyboard path with review, menu, parameters and saving,
// the data file path, and the naming of the results file.  Every test that
// touches files runs in a fresh temporary directory.
#include "lpfront/entry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "console_fixture.h"
#include "lpfront/datafile.h"
#include "lpfront/session.h"

namespace {

using lptest::ScriptedConsole;
using lptest::TempDir;

// The blank line of the dialogue is four spaces and a newline, not an empty line. Expected screens
// are compared byte for byte, so a few entries given as "" in the long listing below are a
// different thing from this one.
const std::string kB = "    \n";
const std::string kBanner =
    " \a\n    \n  E R R O R   E N   L A   E N T R A D A   D E   D A T O S \n    \n";

// Each piece gets its own newline, the last one too. A prompt that ends the screen without a
// newline therefore can't go through here and is appended as a plain string, as at the end of the
// whole session.
std::string lines(std::initializer_list<const char*> ls) {
  std::string r;
  for (const char* l : ls) r += std::string(l) + "\n";
  return r;
}

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string and no failure, so a comparison with expected text is what reveals a missing file.
std::string readFile(const char* path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// An existing file of that name is replaced. The stream closes on return, so the text is on disk
// before the entry code opens the file.
void writeFile(const char* path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

// Relative names are looked up in the current directory, and a directory counts as existing too.
bool exists(const char* path) { return ::access(path, F_OK) == 0; }

// One run of data entry.
struct EntryRun {
  lp::Args args;
  lp::LpProblem p;
  lp::SolverParams sp;
  lp::ProblemLimits lim;
  lp::Entry e;
  lp::Channel IU;
  bool returned = false;  // false when the console input ended
  lp::EntryEnd end = lp::EntryEnd::Ready;

  // The program name takes the first of the 8 slots, so at most seven arguments fit; nothing
  // checks this. With no arguments the data entry starts at the choice between keyboard and file.
  explicit EntryRun(std::initializer_list<const char*> argv = {}) {
    char* v[8];
    int argc = 0;
    v[argc++] = const_cast<char*>("prog");
    for (const char* a : argv) v[argc++] = const_cast<char*>(a);
    args.set(argc, v);
  }
  // The lambda assigns `end` only if ENTDAT returns. When the typed text runs out first, `end`
  // keeps its initial Ready, which looks like success, so a test has to check `returned` before it
  // trusts `end`.
  void go(ScriptedConsole& con, lp::Program prog = lp::Program::Tableau) {
    returned = con.run([&] { end = lp::ENTDAT(prog, args, p, sp, lim, e, IU); });
  }
};

// The 2 x 2 problem typed in the whole session below, with its answers up
// to the review question.
const char* kTyped2x2 =
    "2\n"     // n
    "2\n"     // m
    "\n"      // minimise
    "1 2\n"   // c
    "1 1\n"   // row 1
    "<\n"
    "4\n"
    "1 -1\n"  // row 2
    ">\n"
    "1\n";

// The same 2 x 2 problem in the layout of a data file: the type and the right-hand side share a
// line ("<4"), where the keyboard asks for them one after the other. The last three lines are
// EPS0, NMIT = 6 and IRP = 0. The IP_R_CA line of the penalty program is absent, so these tests
// read it with the default program.
const char* kFile2x2 =
    "2\n2\nmin\n1 2\n1 1\n<4\n1 -1\n>1\n0.000001\n6\n0\n";

TEST(Entdat, WholeKeyboardSession) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  // Sixteen answers: Enter takes the default 0 (keyboard), ten lines give the problem, S approves
  // the review, and four more Enters accept the parameters, the results level 0, the name for
  // saving and the name for the results.
  ScriptedConsole con(std::string("\n") + kTyped2x2 + "S\n\n\n\n\n");
  EntryRun r;
  r.go(con);
  ASSERT_TRUE(r.returned);
  EXPECT_EQ(r.end, lp::EntryEnd::Ready);
  EXPECT_EQ(r.lim.ICONT, 1);

  // The entire screen is spelled out, so one blank line more or less fails the test. Typed answers
  // are not part of it, and the last prompt stands without a newline because nothing is written
  // after it.
  const std::string want =
      lines({
          "    ",
          "  Como va a entrar los datos ?",
          "    ",
          "  0  :  desde el TECLADO",
          "    ",
          "  1  :  desde un ARCHIVO",
          "                            ?  0/1 ?   0 ? ",
          "    ",
          "  número de variables     :  n  : ? ",
          "    ",
          "  número de restricciones :  m  : ? ",
          "    ",
          "  Qué clase de problema es  ? ",
          "    ",
          "   1  :  MINIMIZACION",
          "    ",
          "   0  :  MAXIMIZACION  ? ",
          "                              ?  0/1 ?   1 ? ",
          "    ",
          " Entre los  2 coeficientes Ci : ",
          "    ",
          " Entrada de datos de las restricciones de la forma :",
          "    ",
          "   ai1 x1 + ai2 x2 + ... + ain xn  <= = >=  bi",
          "    ",
          "  para cada restricción entre :",
          "    ",
          "     -  los coeficientes  ai1 ai2 ... ain , separados por 1 espacio o más",
          "     -  el tipo de restricción : <  =  >",
          "                  <  significará  <=",
          "                  >  significará  >=",
          "     -  el término independiente  bi ",
          "    ",
          "",
          " Restr.  1 ; entre los  2 coef. aij : ",
          " Tipo de restr.  :    <    =    >   ? ",
          " Entre el término independiente bi  ? ",
          " Restr.  2 ; entre los  2 coef. aij : ",
          " Tipo de restr.  :    <    =    >   ? ",
          " Entre el término independiente bi  ? ",
          "    ",
          "",
          " Estan bien los datos?  S/N ?   S ? ",
          "    ",
          "    ",
          "    ",
          "    ",
          "    ",
          "    ",
          " Valor despreciable máximo (casi cero) : EPS0 = 0.1000E-05=  0.00000100000000",
          " ",
          " ",
          " número máximo de iteraciones          : NMIT =          6",
          " ",
          " ",
          "",
          " Aprueba estos parámetros?  S/N ?   S ? ",
      }) +
      [] {
        // Exactly 25 blank lines separate the approved parameters from the menu of results. They
        // are built in a loop inside a lambda called on the spot, so that they can sit in the
        // middle of the concatenation.
        std::string s;
        for (int k = 0; k < 25; ++k) s += "    \n";
        return s;
      }() +
      lines({
          "   Resultados :",
          "    ",
          "    ",
          "   0  :  x , z óptimos ",
          "    ",
          "   1  :  además última tabla ",
          "    ",
          "   2  :  además algunos resultados parciales ",
          "    ",
          "   3  :  además resultados de cada iteración ",
          "    ",
          "                           0  ...  3  ?     0  ?    ",
          "    ",
          "    ",
          "    ",
          " Nombre del archivo para grabar los datos :  ? ejproli.dat  ? ",
          "    ",
          "    ",
          "    ",
      }) +
      " Nombre del  archivo  para los  resultados  ?  ejproli.res  ? ";
  EXPECT_EQ(con.screen(), want);

  EXPECT_EQ(r.e.data.trimmed(), "ejproli.dat");
  EXPECT_EQ(r.e.results.trimmed(), "ejproli.res");
  EXPECT_TRUE(r.IU.isOpen());
  EXPECT_FALSE(r.IU.isConsole());
  // The session keeps the address of the channel inside this run, not a channel of its own, so the
  // run must outlive whatever writes results through the session.
  EXPECT_EQ(lp::session().results, &r.IU);
  EXPECT_TRUE(exists("ejproli.res"));

  // The saved file, by hand from its layout.
  EXPECT_EQ(readFile("ejproli.dat"), lines({
                                         "    2",
                                         "    2",
                                         "min",
                                         "       1.000000        2.000000 ",
                                         "    ",
                                         "       1.000000        1.000000 ",
                                         "<      4.000000",
                                         "       1.000000       -1.000000 ",
                                         ">      1.000000",
                                         "0.100000E-05",
                                         "    6",
                                         "    0",
                                     }));
  r.IU.close();
}

// Reads a saved data file back (acknowledging on the current console) and
// compares it with the typed problem.
void expectReadsBack(const char* path, const EntryRun& r, bool penalty) {
  // An ASSERT that fails here leaves only this helper; the calling test goes on. The problem is
  // read into fresh objects, so nothing can match just because it was left over from typing.
  lp::LineInput in;
  ASSERT_TRUE(in.openFile(path));
  lp::LpProblem q;
  lp::SolverParams qs;
  lp::ProblemLimits lim;
  // `penalty` tells the reader whether to expect the extra IP_R_CA line at the end, so it must
  // agree with the program that saved the file.
  ASSERT_EQ(lp::LEEDAT(in, q, qs, lim, penalty), lp::ReadEnd::Accepted);
  EXPECT_EQ(q.n, r.p.n);
  EXPECT_EQ(q.m, r.p.m);
  EXPECT_EQ(q.IMIN, r.p.IMIN);
  // Coefficients are saved with six decimals, so a value may move by half a unit of the sixth one,
  // 5e-7. Indices run from 1 to n and from 1 to m.
  for (int j = 1; j <= r.p.n; ++j) EXPECT_NEAR(q.c(j), r.p.c(j), 5e-7) << j;
  for (int i = 1; i <= r.p.m; ++i) {
    for (int j = 1; j <= r.p.n; ++j) EXPECT_NEAR(q.A(i, j), r.p.A(i, j), 5e-7) << i << "," << j;
    EXPECT_NEAR(q.b(i), r.p.b(i), 5e-7) << i;
    EXPECT_EQ(q.TIPO(i), r.p.TIPO(i)) << i;
  }
  // EPS0 is saved in exponent form and needs a far smaller tolerance: with 5e-7 a default of 1e-6
  // could come back as 6e-7 and still pass.
  EXPECT_NEAR(qs.EPS0, r.sp.EPS0, 1e-12);
  EXPECT_EQ(qs.NMIT, r.sp.NMIT);
  EXPECT_EQ(qs.IRP, r.sp.IRP);
  if (penalty) {
    EXPECT_EQ(qs.IP_R_CA, r.sp.IP_R_CA);
  }
}

TEST(Entdat, SavedFileReadsBack) {
  TempDir dir;
  struct {
    lp::Program prog;
    std::string typed;
    const char* saved;
    // Has to be true exactly for the penalty program, since it decides how the saved file is read
    // back.
    bool penalty;
  } cases[] = {
      // A maximisation with fractions and chosen parameters.
      {lp::Program::Tableau,
       "0\n3\n2\n0\n0.5 -1.25 3\n1 0.333333 2\n=\n-2.5\n0 4 1e3\n>\n7\n"
       "S\nN\n0.0001\n25\n2\nmio.dat\nmio.res\n",
       "mio.dat", false},
      // The penalty program saves IP_R_CA too.
      {lp::Program::Penalty, std::string("0\n") + kTyped2x2 + "\nN\n0.001\n9\n3\n0\n\n\n",
       "ejpenal.dat", true},
  };
  for (auto& k : cases) {
    // Stays alive until the end of the loop body because the reading back prints its
    // acknowledgement on the console too. The script has no answers left by then, and reading
    // needs none.
    ScriptedConsole con(k.typed);
    EntryRun r;
    r.go(con, k.prog);
    ASSERT_TRUE(r.returned) << k.saved;
    EXPECT_EQ(r.e.data.trimmed(), k.saved);
    r.IU.close();
    expectReadsBack(k.saved, r, k.penalty);
  }
}

TEST(Entdat, PenaltyVariant) {
  TempDir dir;
  // After the problem come Enter for the review, the parameters and the results level, then 0 for
  // the question only this program asks, then Enter for both file names.
  ScriptedConsole con(std::string("0\n") + kTyped2x2 + "\n\n\n0\n\n\n");
  EntryRun r;
  r.go(con, lp::Program::Penalty);
  ASSERT_TRUE(r.returned);
  EXPECT_EQ(r.sp.IP_R_CA, 0);
  const std::string& s = con.screen();
  EXPECT_NE(s.find(" Estan bien los datos?"), std::string::npos);
  EXPECT_NE(s.find(" Cómo va a escoger la variable que entra ?\n"), std::string::npos);
  // Comparing positions fixes the order of the questions: the results level, then the choice of
  // the entering variable, then the name for saving.
  EXPECT_LT(s.find("0  ...  3"), s.find(" Cómo va a escoger"));
  EXPECT_LT(s.find(" Cómo va a escoger"), s.find(" Nombre del archivo para grabar"));
  EXPECT_NE(s.find(" Nombre del archivo para grabar los datos :  ? ejpenal.dat  ? \n" + kB + kB + kB +
                   " Nombre del  archivo  para los  resultados  ?  ejpenal.res  ? "),
            std::string::npos);
  const std::string saved = readFile("ejpenal.dat");
  const std::string params = "0.100000E-05\n    6\n    0\n    0\n";
  // Without this guard a shorter file would make the unsigned subtraction below wrap around, and
  // substr would throw instead of reporting a plain failure.
  ASSERT_GE(saved.size(), params.size());
  // The file must end with EPS0, NMIT, IRP and, as a fourth line, IP_R_CA. The default program
  // stops after the third.
  EXPECT_EQ(saved.substr(saved.size() - params.size()), params);
  r.IU.close();
}

TEST(Entdat, RevisedVariant) {
  TempDir dir;
  // No review question: the parameters follow the last constraint.
  ScriptedConsole con(std::string("0\n") + kTyped2x2 + "N\n1e-5\n8\n2\n\n\n");
  // The first answer after the problem, N, goes to the parameters here; in the other programs it
  // would answer the review. Then follow 1e-5, 8 and 2, and Enter for both names.
  EntryRun r;
  r.go(con, lp::Program::Revised);
  ASSERT_TRUE(r.returned);
  EXPECT_EQ(r.sp.NMIT, 8);
  EXPECT_EQ(r.sp.IRP, 2);
  const std::string& s = con.screen();
  EXPECT_EQ(s.find("Estan bien"), std::string::npos);
  // The relation signs are set two spaces apart, where the default program prints "<= = >=" with
  // one, and the list of types below shows <= and >= in place of < and >. The texts of the two
  // programs can't be merged without changing a screen.
  EXPECT_NE(s.find("   ai1 x1 + ai2 x2 + ... + ain xn  <=  =  >=  bi\n"), std::string::npos);
  EXPECT_NE(s.find("     -  el tipo de restricción : <=  =  >=\n"
                   "                  <  significará  <= \n"
                   "                  >  significará  >= \n"),
            std::string::npos);
  // Pins six blank lines between the last constraint and the parameters, with nothing in between
  // where the review would stand.
  EXPECT_NE(s.find(" Entre el término independiente bi  ? \n" + kB + kB + kB + kB + kB + kB +
                   " Valor despreciable"),
            std::string::npos);
  // Only after the name for saving is answered does this program echo NMIT and IRP, here the typed
  // 8 and 2, before it asks for the results file.
  EXPECT_NE(s.find(" Nombre del archivo para grabar los datos :  ? ejproli.dat  ? \n"
                   "  NMIT,IRP          8           2\n" +
                   kB + kB + kB + " Nombre del  archivo  para los  resultados  ?  ejproli.res  ? "),
            std::string::npos)
      << s;
  r.IU.close();
}

TEST(Entdat, ReviewAnsweredNo) {
  TempDir dir;
  // Starts with the newline that closes the review prompt, so it can be joined directly to that
  // prompt. It ends with the open question, which has no newline of its own.
  const std::string choice =
      "\n" + kB + "   0  :  Todos los datos están bien\n" + kB + "   1  :  Algunos datos están mal\n" +
      kB + "   2  :  Muchos datos están mal\n" + kB + std::string(34, ' ') + "0/1/2/  ? ";
  {
    // 0: on as if approved.
    ScriptedConsole con(std::string("0\n") + kTyped2x2 + "N\n0\n\n\n\n\n");
    EntryRun r;
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_NE(con.screen().find(" Estan bien los datos?  S/N ?   S ? " + choice + "\n" + kB + kB),
              std::string::npos)
        << con.screen();
    r.IU.close();
  }
  {
    // 2: the whole problem again, from n.
    ScriptedConsole con(std::string("0\n") + kTyped2x2 + "N\n2\n1\n1\n0\n5\n1\n>\n2\n\n\n\n\n\n");
    // After choice 2 come n = 1, m = 1, 0 for maximise, c = 5, the row 1, > and 2. The review is
    // then asked again, which is why five Enters follow here and only four after choice 0.
    EntryRun r;
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.p.n, 1);
    EXPECT_EQ(r.p.m, 1);
    // The first round took the default, minimise, so 0 shows that the second round replaced the
    // sense and not just the sizes.
    EXPECT_EQ(r.p.IMIN, 0);
    EXPECT_EQ(r.p.c(1), 5.0);
    EXPECT_EQ(r.p.TIPO(1), 1);
    EXPECT_EQ(r.p.b(1), 2.0);
    EXPECT_NE(con.screen().find(choice + "\n" + kB + "  número de variables     :  n  : ? "),
              std::string::npos);
    r.IU.close();
  }
  {
    // 1: the menu, one edit with each editor.
    ScriptedConsole con(std::string("0\n") + kTyped2x2 + "N\n1\n" +
                        "1\n2\n0\nS\n"            // n stays 2; no row changed
                        "2\n1\n1 3\n\nS\n"        // c(1) = 3
                        "5\n2\n1\n2 -2\n\n\nS\n"  // A(2, 2) = -2
                        "7\n2\n=\n\n\n"           // type 2 is "="
                        "\n\n\n\n");              // parameters, save, results
    // Every edit but the last ends with S, and the next number is again a menu choice. The last
    // one ends with Enter and the dialogue goes on to the parameters, so an edit added to the
    // script must go before the last one or swap these endings.
    EntryRun r;
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.end, lp::EntryEnd::Ready);
    EXPECT_EQ(r.lim.ICONT, 1);
    EXPECT_EQ(r.p.n, 2);
    EXPECT_EQ(r.p.c(1), 3.0);
    EXPECT_EQ(r.p.A(2, 2), -2.0);
    EXPECT_EQ(r.p.TIPO(2), 0);
    EXPECT_EQ(r.e.results.trimmed(), "ejproli.res");
    r.IU.close();
    // The saved file must hold the edited values, not those first typed: c(1) = 3, A(2, 2) = -2
    // and "=" for the second constraint.
    expectReadsBack("ejproli.dat", r, false);
  }
  {
    // The menu ends the run when m goes above its limit; nothing is saved.
    std::filesystem::remove("ejproli.dat");
    ScriptedConsole con(std::string("0\n") + kTyped2x2 + "N\n1\n4\n21\n");
    // Choice 4 of the menu changes m, and 21 is one above the limit of 20. During the first typing
    // the same 21 only beeps and is asked again, as MAboveTheLimitBeeps shows; from the menu it
    // ends the run.
    EntryRun r;
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.end, lp::EntryEnd::LimitExceeded);
    EXPECT_EQ(r.lim.ICONT, 0);
    // The blocks above saved a file of this name in the same directory, so its absence says
    // something only because it was removed first.
    EXPECT_FALSE(exists("ejproli.dat"));
    // An empty answer means the script is used up: the run read the 21 and asked for nothing more.
    EXPECT_EQ(con.nextAnswer(), "");
  }
}

TEST(Entdat, CountsEndAndLimits) {
  struct {
    const char* what;
    const char* typed;
    std::string tail;
  } cases[] = {
      {"n = 0 ends", "0\n0\n", "\n" + kB + "  número de variables     :  n  : ? "},
      {"n = 61 beeps and asks again", "0\n61\n0\n",
       "  número de variables     :  n  : ? \n \a\n  número de variables     :  n  : ? "},
  };
  for (auto& k : cases) {
    // No temporary directory is needed, since both runs end at n, before any question about a
    // file.
    ScriptedConsole con(k.typed);
    EntryRun r;
    r.go(con);
    ASSERT_TRUE(r.returned) << k.what;
    EXPECT_EQ(r.end, lp::EntryEnd::UserEnded) << k.what;
    const std::string& s = con.screen();
    ASSERT_GE(s.size(), k.tail.size());
    EXPECT_EQ(s.substr(s.size() - k.tail.size()), k.tail) << k.what;
    // The word first appears in the question for m, so its absence proves that m was never asked.
    EXPECT_EQ(s.find("restricciones"), std::string::npos) << k.what;
  }
}

TEST(Entdat, MAboveTheLimitBeeps) {
  // Keyboard, n = 1, then m = 21, which is refused, and m = 20, which is the largest value taken.
  ScriptedConsole con("0\n1\n21\n20\n");
  EntryRun r;
  r.go(con);
  EXPECT_FALSE(r.returned);  // ends in the sense question, at the end of the text
  // The problem belongs to the test and not to the interrupted call, so the accepted m can still
  // be read after the run was cut short.
  EXPECT_EQ(r.p.m, 20);
  EXPECT_NE(con.screen().find("  número de restricciones :  m  : ? \n \a\n"
                              "  número de restricciones :  m  : ? \n    \n"),
            std::string::npos);
}

TEST(Entdat, ArrayTooSmall) {
  ScriptedConsole con("\n");
  EntryRun r;
  // The size is checked before the first question: the screen holds the message alone, and the
  // Enter in the script is never asked for.
  r.lim.NMAX = 61;
  r.go(con);
  ASSERT_TRUE(r.returned);
  EXPECT_EQ(r.end, lp::EntryEnd::LimitExceeded);
  EXPECT_EQ(con.screen(), " \a\n  dimension insuficiente de arreglo FILA \n");
}

TEST(Entdat, DataFileNameQuestion) {
  TempDir dir;
  // Empty name: the choice again with the banner; 1 again fails silently;
  // 0 leads to the keyboard, where n = 0 ends the run.
  ScriptedConsole con("1\n\n1\n0\n0\n");
  EntryRun r;
  r.go(con);
  ASSERT_TRUE(r.returned);
  EXPECT_EQ(r.end, lp::EntryEnd::UserEnded);
  const std::string choice = kB + "  Como va a entrar los datos ?\n" + kB +
                             "  0  :  desde el TECLADO\n" + kB + "  1  :  desde un ARCHIVO\n" +
                             std::string(28, ' ') + "?  0/1 ?   0 ? ";
  // Choice 1 is given twice but the name question and the banner appear once. The second time the
  // empty name is already held, so the attempt fails without a word and the choice comes back.
  EXPECT_EQ(con.screen(), choice + "\n" + kB + kB + kB + " Nombre del archivo de datos  :  ?  \n" +
                              kBanner + choice + "\n" + choice + "\n" + kB +
                              "  número de variables     :  n  : ? ");
}

TEST(Entdat, TypedDataFileNameRead) {
  TempDir dir;
  writeFile("ej.dat", kFile2x2);
  // A missing name first: banner; 1 again retries it silently, and the
  // end of the typed text ends the run at the choice question.
  ScriptedConsole con("1\nfalta.dat\n1\n");
  EntryRun r;
  r.go(con);
  EXPECT_FALSE(r.returned);
  // Running out of typed text stops the program with status 1, the same at whichever question it
  // happens.
  EXPECT_EQ(con.status(), 1);
  EXPECT_EQ(r.e.data.trimmed(), "falta.dat");
  // The name stays: reaching ej.dat needs a new run.
  ScriptedConsole con2("1\nej.dat\n\n");
  EntryRun r2;
  r2.go(con2);
  ASSERT_TRUE(r2.returned);
  EXPECT_EQ(r2.p.n, 2);
  EXPECT_EQ(r2.sp.NMIT, 6);
  // Enter at the results question takes the proposal, made from the typed data file name: ej.dat
  // gives ej.res.
  EXPECT_EQ(r2.e.results.trimmed(), "ej.res");
  EXPECT_NE(con2.screen().find(" Fin de lectura de archivo de datos \n" + kB + kB + kB +
                               " Nombre del  archivo  para los  resultados  ?  ej.res  ? "),
            std::string::npos);
  r2.IU.close();
}

TEST(Entdat, DataFileErrorsEndTheEntry) {
  TempDir dir;
  // The third line must name the sense, and "minimo" is not the "min" that the saved files use.
  // The file opens and fails only when it is read.
  writeFile("malo.dat", "2\n2\nminimo\n");
  // 61 is above the limit for n. From the keyboard that means a beep and a new question; in a file
  // there is nobody to ask, so the entry ends.
  writeFile("grande.dat", "61\n");
  {
    ScriptedConsole con("");
    EntryRun r({"malo.dat"});
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.end, lp::EntryEnd::DataFileError);
    // ICONT stays 1 for a malformed file and becomes 0 only for the exceeded limit below, so ICONT
    // alone does not tell a caller whether the entry succeeded.
    EXPECT_EQ(r.lim.ICONT, 1);
  }
  {
    ScriptedConsole con("");
    EntryRun r({"grande.dat"});
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.end, lp::EntryEnd::LimitExceeded);
    EXPECT_EQ(r.lim.ICONT, 0);
  }
}

// The proposal is the name up to its first point, plus ".res". So a.b.c gives a.res, a name
// without a point is kept whole, and "..\datos\ej.dat" starts with a point, leaves nothing before
// it and gives just ".res".
TEST(Results, Proposals) {
  struct {
    const char* data;
    const char* proposal;
  } cases[] = {
      {"ejemplo.dat", "ejemplo.res"},
      {"prueba", "prueba.res"},
      {"..\\datos\\ej.dat", ".res"},
      {"a.b.c", "a.res"},
      // Built from the whole name, never cut: it cannot be the data file.
      {"abcdefghijklmnopq", "abcdefghijklmnopq.res"},
      {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst.res"},
      {"resultados_del_ejemplo_largo.dat", "resultados_del_ejemplo_largo.res"},
  };
  for (auto& k : cases) {
    lp::FileName d, p;
    d.set(k.data);
    // A length that no proposal can have, so a call that forgot to set it would show.
    int len = -1;
    lp::resultsProposal(d, p, len);
    EXPECT_EQ(p.trimmed(), k.proposal) << k.data;
    EXPECT_EQ(len, static_cast<int>(std::string(k.proposal).size())) << k.data;
  }
}

TEST(Results, ProposalFromTheDataFileArgument) {
  TempDir dir;
  for (const char* name : {"ejemplo.dat", "prueba", "..\\datos\\ej.dat"}) {
    // On a POSIX system the backslash is an ordinary character, so the third name is a single file
    // in the temporary directory and not a path that leads out of it.
    writeFile(name, kFile2x2);
    ScriptedConsole con("\n");
    EntryRun r({name});
    r.go(con);
    ASSERT_TRUE(r.returned) << name;
    lp::FileName d, want;
    d.set(name);
    int len = 0;
    // The expected name comes from the same function the entry uses; its actual values are pinned
    // by the Proposals test. What is checked here is that the prompt offers it.
    lp::resultsProposal(d, want, len);
    const std::string prompt = " Nombre del  archivo  para los  resultados  ?  " +
                               std::string(want.trimmed()) + "  ? ";
    const std::string& s = con.screen();
    EXPECT_EQ(s.substr(s.size() - prompt.size()), prompt) << name;
    // No choice question with a first argument.
    EXPECT_EQ(s.find("Como va a entrar"), std::string::npos);
    r.IU.close();
    // Enter accepted the proposal, so the file must exist under exactly the name shown in the
    // prompt.
    EXPECT_TRUE(exists(want.path())) << want.path();
  }
}

TEST(Results, SecondArgument) {
  TempDir dir;
  writeFile("ejemplo.dat", kFile2x2);
  struct {
    const char* arg;
    bool ok;
  } cases[] = {
      {"salida.res", true},
      {"nodir/x.res", false},
      {"./ejemplo.dat", false},  // the data file under another spelling
      {"ejemplo.dat", false},
  };
  for (auto& k : cases) {
    // The script is empty on purpose: a results name given as an argument is either used or ends
    // the entry. Any question would run out of input and leave `returned` false.
    ScriptedConsole con("");
    EntryRun r({"ejemplo.dat", k.arg});
    r.go(con);
    ASSERT_TRUE(r.returned) << k.arg;
    EXPECT_EQ(r.end, k.ok ? lp::EntryEnd::Ready : lp::EntryEnd::ResultsUnusable) << k.arg;
    if (!k.ok) {
      lp::FileName n;
      n.set(k.arg);
      // The message shows the name padded to its full field width, so the expected text takes it
      // from FileName instead of using the bare argument.
      const std::string tail = " \a\n" + kB + kB + "   " + std::string(n.padded()) +
                               " NOMBRE ERRONEO DE ARCHIVO PARA RESULTADOS\n" + kB + kB;
      const std::string& s = con.screen();
      EXPECT_EQ(s.substr(s.size() - tail.size()), tail) << k.arg;
      // Holds even though the first case of the loop set a results channel before: a refused name
      // must not leave the session pointing at an earlier run.
      EXPECT_EQ(lp::session().results, nullptr);
    }
    r.IU.close();
    // Opening the data file for output would empty it, so the refusal has to come before the
    // opening. Comparing the contents shows that it did.
    EXPECT_EQ(readFile("ejemplo.dat"), kFile2x2) << k.arg;
  }
  EXPECT_TRUE(exists("salida.res"));
}

TEST(Results, ConMeansTheScreen) {
  TempDir dir;
  writeFile("ej.dat", kFile2x2);
  {
    ScriptedConsole con("");
    EntryRun r({"ej.dat", "CON"});
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.IU.isConsole());
    EXPECT_EQ(lp::session().results, &r.IU);
    // Text sent to the results channel must turn up on the screen as a line of its own.
    r.IU.plain(" al resultado");
    EXPECT_NE(con.screen().find("\n al resultado\n"), std::string::npos);
  }
  {
    ScriptedConsole con("CON\n");
    EntryRun r({"ej.dat"});
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.IU.isConsole());
  }
  {
    // Only the three capitals name the console.
    ScriptedConsole con("con\n");
    EntryRun r({"ej.dat"});
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_FALSE(r.IU.isConsole());
    r.IU.close();
    EXPECT_TRUE(exists("con"));
  }
  // Covers the blocks above together: neither the argument nor the typed answer created a file
  // called CON.
  EXPECT_FALSE(exists("CON"));
}

TEST(Results, TypedNamesAndTheDataFile) {
  TempDir dir;
  writeFile("ejemplo.dat", kFile2x2);
  // A hard link shares nothing with the data file in its spelling, so comparing names or cleaned
  // paths can't catch it; the files themselves must be compared. If the link were not made,
  // enlace.txt would be an ordinary new name and would be accepted, hence the ASSERT.
  ASSERT_EQ(::link("ejemplo.dat", "enlace.txt"), 0);
  // The data file by its name, by another spelling and by a hard link, and
  // a name that cannot be created: each gets the question again.
  ScriptedConsole con("ejemplo.dat\n./ejemplo.dat\nenlace.txt\nnodir/abcdefghij.res\nbien.res\n");
  EntryRun r({"ejemplo.dat"});
  r.go(con);
  ASSERT_TRUE(r.returned);
  EXPECT_EQ(r.e.results.trimmed(), "bien.res");
  EXPECT_EQ(readFile("ejemplo.dat"), kFile2x2);
  const std::string q = kB + kB + kB + " Nombre del  archivo  para los  resultados  ?  ";
  // The data file under any name is refused with the reason, and the
  // proposal is the default again; after another rejected name the prompt
  // shows as many of its characters as the proposal had (11).
  const std::string why = " EL ARCHIVO DE RESULTADOS NO PUEDE SER EL ARCHIVO DE DATOS\n";
  // Four prompts offer ejemplo.res: the first one and one after each of the three refusals. The
  // fifth follows the name that can't be created and shows its first 11 characters, "nodir/" and
  // "abcde".
  EXPECT_NE(con.screen().find(q + "ejemplo.res  ? \n" + why + q + "ejemplo.res  ? \n" + why + q +
                              "ejemplo.res  ? \n" + why + q + "ejemplo.res  ? \n" + q +
                              "nodir/abcde  ? "),
            std::string::npos)
      << con.screen();
  r.IU.close();
}

TEST(Results, TheDataFileIsRefusedWithAReasonAndTheProposalComesBack) {
  TempDir dir;
  const std::string prompt = " Nombre del  archivo  para los  resultados  ?  ";
  const std::string why = "\n EL ARCHIVO DE RESULTADOS NO PUEDE SER EL ARCHIVO DE DATOS\n";
  {
    // A name of 20 characters without a point: the proposal is built from
    // the whole name, so it is not the data file.
    writeFile("abcdefghijklmnopqrst", kFile2x2);
    ScriptedConsole con("\n");
    EntryRun r({"abcdefghijklmnopqrst"});
    r.go(con);
    ASSERT_TRUE(r.returned);
    // The 20 characters and ".res" make 24. Were the name cut back to 20, the proposal would be
    // the data file itself.
    EXPECT_EQ(r.e.results.trimmed(), "abcdefghijklmnopqrst.res");
    r.IU.close();
  }
  {
    // The data file typed as the results file (under another spelling too),
    // then Enter: the proposal is back as the default and is taken.
    writeFile("ej.dat", kFile2x2);
    ScriptedConsole con("ej.dat\n./ej.dat\n\n");
    EntryRun r({"ej.dat"});
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.e.results.trimmed(), "ej.res");
    const std::string& s = con.screen();
    // Holds the first refusal and the prompt after it. The check below adds the second refusal and
    // the third prompt, so all three prompts must offer ej.res.
    const std::string again = prompt + "ej.res  ? " + why + kB + kB + kB + prompt + "ej.res  ? ";
    EXPECT_NE(s.find(again + why + kB + kB + kB + prompt + "ej.res  ? "), std::string::npos) << s;
    EXPECT_EQ(readFile("ej.dat"), kFile2x2);
    r.IU.close();
  }
  {
    // A data file whose proposal is itself: Enter says why, a typed name
    // passes.
    writeFile("x.res", kFile2x2);
    // The stem x plus ".res" gives x.res, the data file. Enter therefore gets the reason and the
    // question again, not the end of the entry, and otro.res is accepted next.
    ScriptedConsole con("\notro.res\n");
    EntryRun r({"x.res"});
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.e.results.trimmed(), "otro.res");
    EXPECT_NE(con.screen().find(prompt + "x.res  ? " + why), std::string::npos);
    EXPECT_EQ(readFile("x.res"), kFile2x2);
    r.IU.close();
  }
}

TEST(Results, EmptyAnswerThatCannotBeOpenedEndsTheEntry) {
  TempDir dir;
  writeFile("d", kFile2x2);
  {
    // The proposal d.res is a directory.
    ASSERT_TRUE(std::filesystem::create_directory("d.res"));
    // Enter accepts d.res, which can't be opened as a file. That ends the entry with a message,
    // whereas a typed name that fails gets the question again.
    ScriptedConsole con("\n");
    EntryRun r({"d"});
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.end, lp::EntryEnd::ResultsUnusable);
    EXPECT_EQ(lp::session().results, nullptr);
    const std::string tail = "  ? \n  ERROR: NO SE PUEDE ABRIR EL ARCHIVO DE RESULTADOS  d.res\n";
    const std::string& s = con.screen();
    EXPECT_EQ(s.substr(s.size() - tail.size()), tail);
  }
  {
    // A rejected typed name is the name held for an empty answer.
    ScriptedConsole con("nodir/x.res\n\n");
    EntryRun r({"d"});
    r.go(con);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.end, lp::EntryEnd::ResultsUnusable);
    EXPECT_NE(con.screen().find("  ERROR: NO SE PUEDE ABRIR EL ARCHIVO DE RESULTADOS  nodir/x.res\n"),
              std::string::npos);
  }
}

TEST(Entdat, SaveFileThatCannotBeOpened) {
  TempDir dir;
  ScriptedConsole con(std::string("0\n") + kTyped2x2 + "S\n\n\nnodir/x.dat\n\n\n");
  EntryRun r;
  r.go(con);
  ASSERT_TRUE(r.returned);
  const std::string q = " Nombre del archivo para grabar los datos :  ? ejproli.dat  ? ";
  // After a name that can't be opened the default is ejproli.dat again. The results question
  // behaves differently: it keeps the rejected name as its default.
  EXPECT_NE(con.screen().find(q + "\n \a\n" + kB + kB + kB + q + "\n"), std::string::npos);
  EXPECT_EQ(r.e.data.trimmed(), "ejproli.dat");
  EXPECT_TRUE(exists("ejproli.dat"));
  r.IU.close();
}

// A saved data file that opened but could not be written ends the entry
// after its message; no results file is asked for.
TEST(Entdat, SavedFileThatCannotBeWrittenEndsTheEntry) {
  // On Linux this device can be opened but every write to it fails as if the disk were full, which
  // is the case needed here. Systems without it skip the test.
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  TempDir dir;
  ScriptedConsole con(std::string("0\n") + kTyped2x2 + "S\n\n\n/dev/full\nresto\n");
  EntryRun r;
  r.go(con);
  ASSERT_TRUE(r.returned);
  EXPECT_EQ(r.end, lp::EntryEnd::SaveFailed);
  const std::string tail = " Nombre del archivo para grabar los datos :  ? ejproli.dat  ? \n"
                           " ERROR AL ESCRIBIR EL ARCHIVO DE DATOS  /dev/full\n";
  const std::string& screen = con.screen();
  ASSERT_GE(screen.size(), tail.size());
  EXPECT_EQ(screen.substr(screen.size() - tail.size()), tail);
  // The extra answer is still unread, which proves that no further question took it.
  EXPECT_EQ(con.nextAnswer(), "resto");
}

TEST(Entdat, EndOfInputAtAnyQuestion) {
  TempDir dir;
  // The same sixteen answers as in the whole session, with 0 typed in place of the first Enter.
  const std::string all = std::string("0\n") + kTyped2x2 + "S\n\n\n\n\n";
  // The answers cut after 0, 1, ... 15 of their 16 lines: each cut ends the
  // run with status 1 in the question that waits.
  size_t cut = 0;
  for (int k = 0; k < 16; ++k) {
    ScriptedConsole con(all.substr(0, cut));
    EntryRun r;
    r.go(con);
    EXPECT_FALSE(r.returned) << k;
    EXPECT_EQ(con.status(), 1) << k;
    const std::string tail = " FIN INESPERADO DE LA ENTRADA DE DATOS\nStop - Program terminated.\n";
    const std::string& s = con.screen();
    ASSERT_GE(s.size(), tail.size());
    EXPECT_EQ(s.substr(s.size() - tail.size()), tail) << k;
    // Moves past the next newline, so each round gives one more complete answer than the one
    // before.
    cut = all.find('\n', cut) + 1;
  }
  // Ties the loop count to the script: if a question is added or dropped, sixteen steps no longer
  // end exactly at the end of the text. The full text is not run here, as it would let the entry
  // return.
  EXPECT_EQ(cut, all.size());
}

TEST(Args, KeptWholeAndBlankWhenAbsent) {
  lp::Args a;
  char* v[] = {const_cast<char*>("prog"), const_cast<char*>("un_nombre_muy_largo_de_archivo.dat"),
               const_cast<char*>("r.res")};
  a.set(3, v);
  // The program name is not counted, so three entries give two arguments, and a(1) is the first
  // one after it.
  EXPECT_EQ(a.count, 2);
  EXPECT_EQ(a(1).trimmed(), "un_nombre_muy_largo_de_archivo.dat");
  EXPECT_EQ(a(2).trimmed(), "r.res");
  EXPECT_TRUE(a(3).blank());
  // The array still holds both names, but a count of 1 covers only the program. Setting again must
  // clear what the first call stored.
  a.set(1, v);
  EXPECT_EQ(a.count, 0);
  EXPECT_TRUE(a(1).blank());
}

}  // namespace
