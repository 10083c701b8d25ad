// The modification menu and its editors: the value displays and their
// thresholds, the editing dialogues, and the limits of the counts.
#include "lpfront/menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "console_fixture.h"

namespace {

using lptest::ScriptedConsole;

// Expected screens are compared byte for byte, so trailing blanks count: four in this line, eleven
// in k11, which comes before each table of values.
const std::string kB = "    \n";
const std::string k11 = "           \n";
// The \a is the terminal bell. This text stands between a refused answer and the repeated
// question, so tests can count refusals by counting banners.
const std::string kBanner =
    " \a\n    \n  E R R O R   E N   L A   E N T R A D A   D E   D A T O S \n    \n";

// There is no newline after the final question; the expected screens add it themselves where the
// dialogue goes on.
const std::string kMenu = kB +
                          "   0  :  ninguna modificación\n" + kB +
                          "   1  :  n     : número de variables\n" + kB +
                          "   2  :  c     : coeficientes de la funcion objetivo\n" + kB +
                          "   3  :        : minimización  o  maximización \n" + kB +
                          "   4  :  m     : número de restricciones\n" + kB +
                          "   5  :  A     : coeficientes de la matriz de restricc.\n" + kB +
                          "   6  :  b     : términos independientes\n" + kB +
                          "   7  : < = >  : tipos de restricciones\n" + kB +
                          " Qué quiere modificar  ?   0 / 1 / ... / 7 ? ";

// Copies the values into a plain array, lets VERVEC print them on a scripted console and returns
// the resulting text. The array has room for 70 values and the loop does not check, so a new case
// must stay within that.
std::string vervec(std::initializer_list<double> values) {
  double v[70];
  int n = 0;
  for (double x : values) v[n++] = x;
  ScriptedConsole con;
  lp::VERVEC(v, n);
  return con.screen();
}

// Each threshold is tested in pairs, on it and just past it. With three decimals a field is 8
// wide, ten to a line; with six it is 16 wide, five to a line. A single value past the threshold
// changes the layout of the whole vector: 1000 makes the zeros beside it print as 0.000000.
TEST(Vervec, Layouts) {
  // nextafter gives the closest double beyond the threshold, so the two cases together prove that
  // the threshold value itself still belongs to the narrower layout.
  const double up = std::nextafter(999.989990234375, 2000.0);
  const double down = std::nextafter(-99.9990005493164, -200.0);
  struct {
    const char* what;
    std::string got, want;
  } cases[] = {
      {"small values, 3 decimals", vervec({0.5, -1.0, 1.0}), k11 + "   0.500  -1.000   1.000\n"},
      {"10 a line", vervec({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
       k11 + "   1.000   2.000   3.000   4.000   5.000   6.000   7.000   8.000   9.000  10.000\n" +
           "  11.000\n"},
      {"upper threshold", vervec({999.989990234375}), k11 + " 999.990\n"},
      {"above it: 6 decimals", vervec({up}), k11 + "      999.989990\n"},
      {"lower threshold", vervec({-99.9990005493164}), k11 + " -99.999\n"},
      {"below it", vervec({down}), k11 + "      -99.999001\n"},
      {"1000 switches to 5 a line", vervec({1000, 0, 0, 0, 0, 1}),
       k11 + "     1000.000000        0.000000        0.000000        0.000000        0.000000\n" +
           "        1.000000\n"},
      {"99999904 still fixed", vervec({99999904.0}), k11 + " 99999904.000000\n"},
      {"above: exponent form", vervec({99999905.0}), k11 + "    0.999999E+08\n"},
      {"-9999990 still fixed", vervec({-9999990.0}), k11 + " -9999990.000000\n"},
      {"below: exponent form", vervec({-9999991.0}), k11 + "   -0.999999E+07\n"},
      {"zero counts", vervec({5.0}), k11 + "   5.000\n"},
  };
  for (auto& k : cases) EXPECT_EQ(k.got, k.want) << k.what;
}

// Fills rows 1 to m and columns 1 to n, then prints only rows i1 to i2. The list must hold at
// least m * n values, since the iterator is not checked against its end.
std::string vermat(int m, int n, std::initializer_list<double> rowMajor, int i1, int i2) {
  lp::Matrix A(21);
  auto it = rowMajor.begin();
  // The column index runs fastest: for the 2 x 3 case 1, 2, 3, -4, 5.5, 0, the fourth value lands
  // in A(2, 1).
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) A(i, j) = *it++;
  ScriptedConsole con;
  lp::VERMAT(A, i1, i2, n);
  return con.screen();
}

// The layout is chosen from the printed rows alone: with 1 in row 1 and 100 in row 2, printing
// both gives row 1 six decimals, while printing row 1 alone gives it three. The six-decimal field
// is 14 wide, and both 9999990.000000 and -999999.875000 fill it exactly, which is why the label's
// colon touches the number.
TEST(Vermat, Layouts) {
  const double up = std::nextafter(99.98999786376953, 200.0);
  struct {
    const char* what;
    std::string got, want;
  } cases[] = {
      {"small", vermat(2, 3, {1, 2, 3, -4, 5.5, 0}, 1, 2),
       k11 + "  1:  1.000  2.000  3.000\n  2: -4.000  5.500  0.000\n"},
      {"12 columns: 10, then 4 blanks", vermat(1, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1, 1),
       k11 +
           "  1:  1.000  2.000  3.000  4.000  5.000  6.000  7.000  8.000  9.000 10.000\n"
           "     11.000 12.000\n"},
      {"upper threshold", vermat(1, 1, {99.98999786376953}, 1, 1), k11 + "  1: 99.990\n"},
      {"lower threshold", vermat(1, 1, {-9.99899959564209}, 1, 1), k11 + "  1: -9.999\n"},
      {"above: 6 decimals, 5 a line", vermat(1, 7, {up, 1, 2, 3, 4, 5, 6}, 1, 1),
       k11 +
           "  1:     99.989998       1.000000       2.000000       3.000000       4.000000 \n"
           "          5.000000       6.000000\n"},
      {"9999990 still fixed", vermat(1, 1, {9999990.0}, 1, 1), k11 + "  1:9999990.000000 \n"},
      {"-999999.875 still fixed", vermat(1, 1, {-999999.875}, 1, 1),
       k11 + "  1:-999999.875000 \n"},
      {"exponent form", vermat(1, 6, {1e7, 0, 0, 0, 0, -2}, 1, 1),
       k11 +
           "  1 :   0.100000E+08   0.000000E+00   0.000000E+00   0.000000E+00   0.000000E+00\n"
           "       -0.200000E+01\n"},
      {"one layout for the range", vermat(2, 1, {1, 100}, 1, 2),
       k11 + "  1:      1.000000 \n  2:    100.000000 \n"},
      {"only the range counts", vermat(2, 1, {1, 100}, 1, 1), k11 + "  1:  1.000\n"},
  };
  for (auto& k : cases) EXPECT_EQ(k.got, k.want) << k.what;
}

// A 3 x 3 problem whose column 4 and c(4) hold leftovers.
lp::LpProblem sample() {
  lp::LpProblem p;
  p.n = 3;
  p.m = 3;
  // Each value tells its own place, 10 * row + column, so 14 on a screen can only be A(1, 4). Any
  // mix-up of rows and columns shows at once.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) p.A(i, j) = 10 * i + j;
  for (int j = 1; j <= 4; ++j) p.c(j) = j;
  for (int i = 1; i <= 3; ++i) p.b(i) = 100 + i;
  // The codes are -1 for <, 0 for = and 1 for >, so the sample has one row of each type.
  p.TIPO(1) = -1;
  p.TIPO(2) = 0;
  p.TIPO(3) = 1;
  return p;
}

TEST(Menmod, VectorEditorWholeScreen) {
  // Answers in order: option 2, one element, the pair "2 5", then two empty lines that take the
  // default N, first for more values of C and then for more modifications.
  ScriptedConsole con("2\n1\n2 5\n\n\n");
  lp::LpProblem p;
  p.n = 2;
  p.m = 1;
  p.c(1) = 1;
  p.c(2) = 2;
  lp::ProblemLimits lim;
  ASSERT_TRUE(con.run([&] { lp::MENMOD(p, lim); }));
  EXPECT_EQ(p.c(2), 5.0);
  EXPECT_EQ(con.screen(),
            kMenu + "\n" + kB + kB + "  Valores de  C    \n" + k11 + "   1.000   2.000\n" + kB +
                " Cuantos elementos quiere modificar ? \n \n"
                " Entre (  1 veces ) el indice ( o posicion ) y el nuevo valor\n"
                "  es decir  :  indice valor    indice valor   indice ..\n" +
                kB + "  Estos son los nuevos valores de C    \n" + k11 + "   1.000   5.000\n" +
                "\n Quiere modificar más valores de C     ?  S/N ?   N ? "
                "\n Quiere hacer más modificaciones?  S/N ?   N ? ");
}

TEST(Menmod, MatrixEditorWholeScreen) {
  // MODMAT is called directly, so the script has no menu option: row 1, one element, column 2
  // becomes 9, then N by default for more values of this row and for other rows.
  ScriptedConsole con("1\n1\n2 9\n\n\n");
  lp::LpProblem p;
  p.n = 2;
  p.m = 2;
  p.A(1, 1) = 1;
  p.A(1, 2) = 2;
  p.A(2, 1) = 3;
  p.A(2, 2) = 4;
  ASSERT_TRUE(con.run([&] { lp::MODMAT(p); }));
  EXPECT_EQ(p.A(1, 2), 9.0);
  EXPECT_EQ(con.screen(),
            kB + "  Valores de  A    \n" + k11 + "  1:  1.000  2.000\n  2:  3.000  4.000\n" + kB +
                " Qué fila quiere modificar ?  1 / 2 / ... / 2  ?  \n" + k11 +
                "  1:  1.000  2.000\n \n Cuantos elementos quiere modificar  ?  \n" + kB +
                " Entre (  1 veces ) el indice ( o posicion ) y el nuevo valor\n"
                "  es decir  :  indice  valor   indice valor   indice ..\n" +
                kB + "  Estos son los nuevos valores de la fila :          1\n" + k11 +
                "  1:  1.000  9.000\n"
                "\n Quiere modificar más valores de esta fila?  S/N ?   N ? "
                "\n Quiere modificar otras filas de A     ?  S/N ?   N ? ");
}

TEST(Menmod, TypeEditorWholeScreen) {
  // Each question is first given an "x" it cannot use: once as the restriction number, once as the
  // type. Only the failed question is asked again, so the chosen restriction 2 survives the second
  // refusal.
  ScriptedConsole con("x\n2\nx\n=\n\n");
  lp::RowIVec t;
  t(1) = -1;
  t(2) = 1;
  ASSERT_TRUE(con.run([&] { lp::MODTIP(t, 2); }));
  EXPECT_EQ(t(2), 0);
  const std::string tq = "   tipo de la restricción  2  :  ?  ";
  EXPECT_EQ(con.screen(),
            kB + "  Tipos de restricciones : \n" + kB + "          1 : <          2 : >\n" + kB +
                " Cual restricción quiere modificar  ?  \n" + kBanner + kB +
                " Cual restricción quiere modificar  ?  \n \n" + tq + "\n" + kBanner + " \n" + tq +
                "\n" + kB + "  Estos son los nuevos tipos de restricciones :\n" + kB +
                "          1 : <          2 : =\n" + kB +
                "\n Quiere modificar más tipos de restr.?  S/N ?   N ? ");
}

TEST(Menmod, SevenTypesOnTwoLines) {
  ScriptedConsole con("0\n");
  lp::RowIVec t;
  // The formula cycles through 0, 1, -1, so the rows read =, >, < and start again at row 4. Seven
  // rows are enough to pass the five that fit on a line.
  for (int i = 1; i <= 7; ++i) t(i) = (i % 3) - 1;
  ASSERT_TRUE(con.run([&] { lp::MODTIP(t, 7); }));
  EXPECT_NE(con.screen().find("          1 : =          2 : >          3 : <          4 : =          5 : >\n"
                              "          6 : <          7 : =\n"),
            std::string::npos)
      << con.screen();
}

// Too large a count is not asked again, unlike a count of 0: in the second script 0 is passed over
// and 21 ends the dialogue. MENMOD still returns normally, and ICONT = 0 is how the caller learns
// that it must not go on.
TEST(Menmod, CountAboveTheLimitEndsTheRun) {
  struct {
    int option;
    const char* typed;
    const char* message;
  } cases[] = {
      {1, "1\n61\n", "  No. DE VARIABLES MAYOR AL MAXIMO\n"},
      {4, "4\n0\n21\n", "  No. DE RESTRICCIONES MAYOR AL MAXIMO\n"},
  };
  for (auto& k : cases) {
    ScriptedConsole con(k.typed);
    lp::LpProblem p = sample();
    lp::ProblemLimits lim;
    ASSERT_TRUE(con.run([&] { lp::MENMOD(p, lim); }));
    EXPECT_EQ(lim.ICONT, 0) << k.option;
    const std::string& s = con.screen();
    // Compares just the tail of the screen, as long as the message and its two blank lines, which
    // proves that nothing was printed after it.
    EXPECT_EQ(s.substr(s.size() - (2 * kB.size() + strlen(k.message))), kB + k.message + kB);
    EXPECT_EQ(s.find("Quiere hacer"), std::string::npos);
  }
}

TEST(Menmod, CountEditorScreen) {
  // 0 is refused with the banner; 60 (NMAX) is taken and the matrix follows.
  ScriptedConsole con("1\n0\n60\n0\n\n");
  // The sample starts with n = 3, the old value the editor shows before asking. The last 0 of the
  // script leaves the matrix editor and the empty line declines more modifications.
  lp::LpProblem p = sample();
  lp::ProblemLimits lim;
  ASSERT_TRUE(con.run([&] { lp::MENMOD(p, lim); }));
  EXPECT_EQ(lim.ICONT, 1);
  EXPECT_EQ(p.n, 60);
  const std::string q = kB + "  Entre nuevo valor de  n     : ";
  EXPECT_NE(con.screen().find(kMenu + "\n" + kB + kB + " n    =          3\n" + q + "\n" + kBanner +
                              q + "\n" + kB + "  Valores de  A    \n"),
            std::string::npos)
      << con.screen();
}

TEST(Menmod, MoreColumnsKeepTheirValues) {
  // n from 3 to 4: c(4) and column 4 of A stay, the matrix is shown next and
  // the row question 0 leaves it at once.
  ScriptedConsole con("1\n4\n0\n\n");
  lp::LpProblem p = sample();
  lp::ProblemLimits lim;
  ASSERT_TRUE(con.run([&] { lp::MENMOD(p, lim); }));
  EXPECT_EQ(p.n, 4);
  // These are the leftovers of sample(): raising n must neither clear nor overwrite them, so c(4)
  // is still 4 and A(1, 4) still 14.
  EXPECT_EQ(p.c(4), 4.0);
  EXPECT_EQ(p.A(1, 4), 14.0);
  const std::string& s = con.screen();
  EXPECT_NE(s.find(k11 + "  1: 11.000 12.000 13.000 14.000\n  2: 21.000"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find(" Qué fila quiere modificar ?  1 / 2 / ... / 3  ?  \n"
                   " Quiere hacer más modificaciones?  S/N ?   N ? "),
            std::string::npos)
      << s;
}

// One bad pair makes the editor ask for the full set again, so refused cases supply a second line
// with both pairs. Values are taken one after another across line ends, which is why "1 5" and "2
// 7" on separate lines pass without a banner.
TEST(Menmod, PairsAreRefusedAsAWhole) {
  struct {
    const char* pairs;
    double a11, a12;
    int banners;
  } cases[] = {
      {"1 5 0 7\n1 5 2 7\n", 5, 7, 1},  // index 0
      {"1 5 4 7\n1 5 2 7\n", 5, 7, 1},  // index above n
      {"1 5\n2 7\n", 5, 7, 0},          // pairs over two lines
      {"1 5 1 6\n", 6, 12, 0},          // a repeated index keeps the last value
      {"1 x\n1 5 2 7\n", 5, 7, 1},      // a read error
  };
  for (auto& k : cases) {
    // The prefix picks option 5, row 1 and two elements. The three line ends after the pairs
    // decline more values, other rows and more modifications.
    ScriptedConsole con(std::string("5\n1\n2\n") + k.pairs + "\n\n\n");
    lp::LpProblem p = sample();
    lp::ProblemLimits lim;
    ASSERT_TRUE(con.run([&] { lp::MENMOD(p, lim); })) << k.pairs;
    EXPECT_EQ(p.A(1, 1), k.a11) << k.pairs;
    // With "1 5 1 6" the second pair overwrites the first, giving A(1, 1) = 6, and column 2 keeps
    // the sample's 12.
    EXPECT_EQ(p.A(1, 2), k.a12) << k.pairs;
    EXPECT_EQ(p.A(1, 3), 13.0) << k.pairs;
    size_t banners = 0;
    // Searching on from at + 1 finds each later banner; starting again at the same position would
    // never end.
    for (size_t at = con.screen().find("E R R O R"); at != std::string::npos;
         at = con.screen().find("E R R O R", at + 1))
      ++banners;
    EXPECT_EQ(banners, static_cast<size_t>(k.banners)) << k.pairs;
  }
}

TEST(Menmod, FiveRowsAtATime) {
  // The pause after row 5 consumes one whole line whatever it says. If it did not, "anything"
  // would reach the row question and bring up the banner.
  ScriptedConsole con("anything\n0\n");
  lp::LpProblem p;
  p.n = 1;
  p.m = 7;
  for (int i = 1; i <= 7; ++i) p.A(i, 1) = i;
  ASSERT_TRUE(con.run([&] { lp::MODMAT(p); }));
  EXPECT_EQ(con.screen(),
            kB + "  Valores de  A    \n" + k11 +
                "  1:  1.000\n  2:  2.000\n  3:  3.000\n  4:  4.000\n  5:  5.000\n"
                " Oprima ENTER para continuar \n" +
                k11 + "  6:  6.000\n  7:  7.000\n" + kB +
                " Qué fila quiere modificar ?  1 / 2 / ... / 7  ?  ");
}

TEST(Menmod, OtherOptions) {
  // Sense, right-hand sides with no change (one line read and dropped),
  // types, in one menu session.
  ScriptedConsole con(
      "3\n0\nS\n"        // maximise; more changes
      "6\n0\ndropped\n\nS\n"  // b: no pairs; no more values; more changes
      "7\n1\n>\n\n\n");  // type 1 becomes >; no more types; no more changes
  lp::LpProblem p = sample();
  lp::ProblemLimits lim;
  ASSERT_TRUE(con.run([&] { lp::MENMOD(p, lim); }));
  EXPECT_EQ(p.IMIN, 0);
  // A count of 0 still reads one line of pairs. Were "dropped" left unread, it would answer the
  // next question and shift all the later ones.
  EXPECT_EQ(p.b(1), 101.0);
  EXPECT_EQ(p.TIPO(1), 1);
  EXPECT_EQ(lim.ICONT, 1);
  EXPECT_NE(con.screen().find("  Valores de  b    \n" + k11 +
                              " 101.000 102.000 103.000\n"),
            std::string::npos)
      << con.screen();
  EXPECT_EQ(con.nextAnswer(), "");
}

// Answering S goes straight back to the count question, and both rounds change the same vector.
TEST(Menmod, MoreValuesOfTheVectorSkipTheHeading) {
  ScriptedConsole con("2\n1\n1 7\nS\n1\n3 8\n\n\n");
  lp::LpProblem p = sample();
  lp::ProblemLimits lim;
  ASSERT_TRUE(con.run([&] { lp::MENMOD(p, lim); }));
  EXPECT_EQ(p.c(1), 7.0);
  EXPECT_EQ(p.c(3), 8.0);
  const std::string& s = con.screen();
  // The first and the last match fall at the same position only if the heading was printed once.
  EXPECT_EQ(s.find("Valores de  C"), s.rfind("Valores de  C"));
  EXPECT_NE(s.find("?  S/N ?   N ? \n" + kB + " Cuantos elementos quiere modificar ? "),
            std::string::npos);
}

TEST(Menmod, EndOfInputEndsTheRun) {
  // The script stops after row 1 is chosen, so the question for the number of elements finds no
  // input. run then returns false with status 1, instead of the editor repeating its question
  // forever.
  ScriptedConsole con("5\n1\n");
  lp::LpProblem p = sample();
  lp::ProblemLimits lim;
  EXPECT_FALSE(con.run([&] { lp::MENMOD(p, lim); }));
  EXPECT_EQ(con.status(), 1);
}

}  // namespace
