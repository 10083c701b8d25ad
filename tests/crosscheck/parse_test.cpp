// The pieces of the cross-check on their own: the file writers, the reading
// of results files (hand-written report fragments in the programs' layout),
// the checks, the reading of glpsol output, and running a program.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/crosscheck/glpk.h"
#include "tests/crosscheck/problem.h"
#include "tests/crosscheck/report.h"
#include "tests/crosscheck/runner.h"

namespace cc {
namespace {

// min x1 - 2.5 x2 ; x1 + 0.5 x2 <= 4 ; -3 x1 >= -1.5
Problem small() {
  // Coefficients and right-hand sides are held as whole tenths, so 10 stands for 1.0 and -25 for
  // -2.5. The type is -1 for "<=", 0 for "=" and 1 for ">=". The kind is left at its default,
  // which the LP file test sees printed as "(random)".
  Problem p;
  p.id = 7;
  p.n = 2;
  p.m = 2;
  p.c = {10, -25};
  p.a = {{10, 5}, {-30, 0}};
  p.b = {40, -15};
  p.type = {-1, 1};
  return p;
}

// Compares the whole text, so a change of one blank in plainFile shows. The right-hand side takes
// 14 columns after the type character, while coefficients take 15 and a trailing blank. With
// default parameters the file ends after the IRP line.
TEST(Writers, PlainLayout) {
  FileParams fp;
  EXPECT_EQ(plainFile(small(), fp),
            "    2\n"
            "    2\n"
            "min\n"
            "       1.000000       -2.500000 \n"
            "    \n"
            "       1.000000        0.500000 \n"
            "<      4.000000\n"
            "      -3.000000        0.000000 \n"
            ">     -1.500000\n"
            "0.100000E-05\n"
            "  500\n"
            "    0\n");
  // plainFile writes a last integer line when IP_R_CA is 0 or 1 and leaves it out otherwise, so
  // setting 0 here adds the final "    0" checked below.
  fp.IP_R_CA = 0;
  fp.NMIT = 40;
  fp.IRP = 2;
  Problem p = small();
  p.minimize = false;
  std::string f = plainFile(p, fp);
  EXPECT_EQ(f.substr(0, 15), "    2\n    2\nmax");
  // The tail is 31 characters: 13 for the EPS0 line with its newline and 6 for each of the three
  // integer lines, here NMIT 40, IRP 2 and IP_R_CA 0.
  EXPECT_EQ(f.substr(f.size() - 31), "0.100000E-05\n   40\n    2\n    0\n");
}

// Six columns are the smallest case that wraps: five values fill the first line and the sixth gets
// its own. The list must end with one newline whether or not its last line is full, or the blank
// line after the costs and the type character of the row would shift.
TEST(Writers, FiveValuesALine) {
  Problem p;
  p.n = 6;
  p.m = 1;
  p.c = {1, 2, 3, 4, 5, -6};
  p.a = {{0, 0, 0, 0, 0, 10}};
  p.b = {0};
  p.type = {0};
  std::string f = plainFile(p, {});
  EXPECT_NE(f.find("       0.100000        0.200000        0.300000        0.400000        0.500000 \n"
                   "      -0.600000 \n    \n"),
            std::string::npos)
      << f;
  // The sixth coefficient closes the row's second line, and the "=" must open the next one. A type
  // of 0 gives "=", and a zero right-hand side is still printed with its six decimals.
  EXPECT_NE(f.find("       1.000000 \n=      0.000000\n"), std::string::npos) << f;
}

// This layout differs from the plain one in small ways that are easy to mix up: the right-hand
// side has 15 columns instead of 14, the direction is the digit 1 or 0, rows are numbered from 1,
// and no EPS0 or iteration settings follow.
TEST(Writers, LabelledLayout) {
  // The escape \xA2 is a single CP437 byte. A hex escape swallows every hex digit after it, so it
  // works here because the next letter is "n"; text starting with a to f would need a split
  // literal.
  EXPECT_EQ(labelledFile(small()),
            " no. de var.   : n =   2\n"
            " coef. de la funci\xA2n objetivo : Ci\n"
            "       1.000000       -2.500000 \n"
            " 1 = min ; 0 = max : 1\n"
            " no. de restr. : m =   2\n"
            " restr.  1\n"
            "       1.000000        0.500000 \n"
            "<       4.000000\n"
            " restr.  2\n"
            "      -3.000000        0.000000 \n"
            ">      -1.500000\n");
}

// Terms with a zero coefficient are dropped, which is why r2 shows x1 alone. The sign of a
// right-hand side is written directly before the number, while the sign of a term stands apart
// from it.
TEST(Writers, LpFile) {
  EXPECT_EQ(lpFile(small()),
            "\\* crosscheck problem 7 (random) *\\\n"
            "Minimize\n"
            " obj: + 1 x1 - 2.5 x2\n"
            "Subject To\n"
            " r1: + 1 x1 + 0.5 x2 <= 4\n"
            " r2: - 3 x1 >= -1.5\n"
            "End\n");
  Problem p = small();
  // With every cost zero no term would be left after "obj:", so lpTerms writes "0 x1" to keep the
  // objective from being empty.
  p.c = {0, 0};
  p.minimize = false;
  EXPECT_NE(lpFile(p).find("Maximize\n obj: 0 x1\n"), std::string::npos);
}

// The sign is written separately from the digits: for -5 the whole part is 0, and an integer
// division alone would lose the minus. The result "-0.500000" has 9 characters and gets 5 blanks
// to fill 14.
TEST(Writers, FixedTenths) {
  EXPECT_EQ(fixedTenths(0, 15), "       0.000000");
  EXPECT_EQ(fixedTenths(-5, 14), "     -0.500000");
  EXPECT_EQ(fixedTenths(12345, 10), "1234.500000");  // wider than the field: in full
}

// These are the forms Fortran output can take: a D exponent, a missing leading zero, a three-digit
// exponent with no letter ("-0.100000-119" is -0.1e-119), and "-." for a zero without digits. Text
// after a blank is left unread, but an exponent letter without digits makes the number invalid.
TEST(ReportReal, Notations) {
  struct Case {
    const char* text;
    bool ok;
    double v;
  } cases[] = {
      {"       2.500000", true, 2.5},     {"-.5", true, -0.5},
      {"0.123457D+08", true, 1.23457e7},  {"0.000000D+00", true, 0.0},
      {"-0.100000-119", true, -1e-120},   {"     -12.50000000   3.0", true, -12.5},
      {"", false, 0},                     {"abc", false, 0},
      {"1.0D", false, 0},                 {"-.", true, 0.0},
      {"0.", true, 0.0},                  {"-", false, 0},
  };
  for (const auto& c : cases) {
    double v = -99;
    EXPECT_EQ(parseReportReal(c.text, &v), c.ok) << c.text;
    if (c.ok) {
      // The tolerance is relative for values above 1 and absolute below, so 1.23457e7 may differ
      // by about 0.012 and 0 by 1e-9.
      EXPECT_NEAR(v, c.v, 1e-9 * std::max(1.0, std::fabs(c.v))) << c.text;
    }
  }
}

// The unit is half of the last printed place, the most that rounding can have moved the value.
// "0.360000D+08" has six decimals scaled by 10^8, so its last place is 100 and the unit 50;
// "0.100000-119" gives 0.5 * 10^-6 * 10^-119 = 5e-126. A number without decimals gives 0.5.
TEST(ReportReal, UnitOfTheLastDigit) {
  struct Case {
    const char* text;
    double unit;
  } cases[] = {
      {"       2.500000", 5e-7}, {"0.360000D+08", 50.0}, {"-0.123457E-03", 5e-10},
      {"     -12.50000000", 5e-9}, {"-.", 0.5},        {"0.100000-119", 5e-126},
      {"42", 0.5},
  };
  for (const auto& c : cases) {
    double v = 0, unit = -1;
    // A failed parse ends the test here, since the unit would then still hold its starting -1 and
    // the next comparison would mean nothing.
    ASSERT_TRUE(parseReportReal(c.text, &v, &unit)) << c.text;
    // The allowance scales with the expected unit because the cases run from 5e-126 to 50; one
    // fixed tolerance could not suit both ends.
    EXPECT_NEAR(unit, c.unit, 1e-9 * c.unit) << c.text;
  }
}

// The start of every results file: the data listing and, at higher detail
// levels, the phase-one values with the label X. None of it is the answer.
const std::string kPreamble =
    "    \n"
    " DATOS INICIALES\n"
    "    \n"
    " n = n\xA3mero de variables     :          2\n"
    "    \n"
    " minimizar\n"
    "        X1        X2\n"
    "  c    1.0       1.0\n"
    "    \n"
    " RESULTADOS DE LA FASE 1\n"
    " X1 =  7.0   X2 =  1.0   X3 =  0.0   \n";

// The preamble lists X1 = 7.0 before the outcome line, so getting 2.0 shows that values are taken
// from the solution listing alone. X1 has no reduced cost and X2 has one; both forms must yield
// the first number. The row table, which also contains X3 and X4, must not extend x.
TEST(Results, TwoPhaseUniqueMinimum) {
  Parsed p = parseResults(kPreamble +
                          "\n"
                          "  SOLUCION OPTIMA UNICA\n"
                          "    \n"
                          "                           costo red.\n"
                          " X1  =        2.000000\n"
                          " X2  =        0.000000       0.000000\n"
                          "    \n"
                          " z min =        2.000000\n"
                          "    \n"
                          "              Ai x             holgura        bi       v.h.     costo red.\n"
                          " Rst 1:       2.000000 -       0.000000       2.000000  X3        1.000000\n"
                          " Rst 2:       2.000000 +       1.000000       3.000000  X4   \n"
                          " n\xA3mero de iteraciones en la FASE  1  :          2\n"
                          " n\xA3mero de iteraciones en la FASE  2  :          0\n");
  EXPECT_EQ(p.outcome, Outcome::Optimal) << p.note;
  EXPECT_FALSE(p.alternative);
  ASSERT_TRUE(p.haveZ);
  EXPECT_DOUBLE_EQ(p.z, 2.0);
  EXPECT_EQ(p.x, (std::vector<double>{2.0, 0.0}));
}

// A maximum is reported twice, as the minimum of -z and as z itself; z must be 12 and not -12. The
// phrase about infinitely many solutions still counts as an optimum but sets the alternative flag.
TEST(Results, RevisedMaximumWithOtherOptimum) {
  Parsed p = parseResults(kPreamble +
                          "    \n"
                          "  POSIBLEMENTE\n"
                          "  NUMERO INFINITO DE SOLUCIONES\n"
                          "    \n"
                          "                           costo red.\n"
                          " X1  =        4.000000    \n"
                          " X2  =        0.000000       0.000000\n"
                          "    \n"
                          " (-z) min   =     -12.00000000\n"
                          "   z  max   =      12.00000000\n"
                          "    \n"
                          "             Ai x              holgura        bi       v.h.     costo red.\n"
                          " Rst 1:       4.000000 +       0.000000       4.000000  X3        3.000000\n"
                          "    \n"
                          "  BUSQUEDA DE OTRA SOLUCION OPTIMA  :\n"
                          "    \n"
                          " x1 =  0.   x2 =  4.   x3 =  -.   x4 =  0.333333   \n"
                          " x5 =  12.5   \n"
                          "    \n"
                          "  n\xA3mero de iteraciones en la FASE  1  :          0\n");
  EXPECT_EQ(p.outcome, Outcome::Optimal) << p.note;
  EXPECT_TRUE(p.alternative);
  ASSERT_TRUE(p.haveZ);
  EXPECT_DOUBLE_EQ(p.z, 12.0);
  // x holds the problem's own variables, whereas the second point is printed with the added
  // columns too, hence 2 values here against 5 below. That listing runs over two lines, and its
  // "-." reads as zero.
  EXPECT_EQ(p.x, (std::vector<double>{4.0, 0.0}));
  EXPECT_EQ(p.x2, (std::vector<double>{0.0, 4.0, 0.0, 0.333333, 12.5}));
  EXPECT_TRUE(p.d.empty());
}

// An unbounded report still carries a feasible point and its z, the start of the ray. The
// direction comes later, after its own heading and an empty line, and the "c . d" line after it
// must not be taken for another entry.
TEST(Results, TwoPhaseUnbounded) {
  Parsed p = parseResults(kPreamble +
                          "    \n"
                          "  OPTIMO NO ACOTADO\n"
                          "    \n"
                          "  Soluci\xA2n factible  :\n"
                          "                           costo red.\n"
                          " X1  =        0.000000      -1.000000\n"
                          " X2  =        2.000000\n"
                          "    \n"
                          " z  =       -2.000000\n"
                          "    \n"
                          "    \n"
                          " DIRECCION EXTREMA\n"
                          "\n"
                          " d1 =  1.0   d2 =  1.0   d3 =  0.0   \n"
                          "    \n"
                          " c . d     =     -1.00000000\n"
                          "      \n");
  EXPECT_EQ(p.outcome, Outcome::Unbounded) << p.note;
  ASSERT_TRUE(p.haveZ);
  EXPECT_DOUBLE_EQ(p.z, -2.0);
  EXPECT_EQ(p.x, (std::vector<double>{0.0, 2.0}));
  EXPECT_EQ(p.d, (std::vector<double>{1.0, 1.0, 0.0}));
}

// The artificial variables are printed with the same "X4 =" labels as a solution, and "Z
// artificial" looks like an objective value. Both stand before the outcome line and must leave x
// empty and haveZ false.
TEST(Results, PenaltyNoSolutionAfterArtificialListing) {
  Parsed p = parseResults(kPreamble +
                          "    \n"
                          "  VARIABLES ARTIFICIALES  :\n"
                          "    \n"
                          " X4 =  2.0   X5 =  1.5   \n"
                          "    \n"
                          "  Z  artificial   =        3.500000000000000\n"
                          "    \n"
                          "    \n"
                          "    \n"
                          "  *****************************\n"
                          "  EL PROBLEMA NO TIENE SOLUCION\n"
                          "  *****************************\n");
  EXPECT_EQ(p.outcome, Outcome::Infeasible);
  EXPECT_TRUE(p.x.empty());
  EXPECT_FALSE(p.haveZ);
}

// Ten variables bring in two-digit labels, where one blank before the "=" goes: "X9  =" but "X10
// =". This report also has empty lines between the heading and the values.
TEST(Results, PenaltyOptimumWithTenVariables) {
  std::string text = "    \n  SOLUCION OPTIMA \n    \n    \n                           costo red.\n    \n";
  for (int j = 1; j <= 10; ++j) {
    char line[80];
    // Odd variables get no reduced cost and even ones get 1.000000, so lines with one number and
    // with two alternate. The values are 0.5 to 5.0.
    std::snprintf(line, sizeof line, " X%d%s%16.6f%s\n", j, j < 10 ? "  =" : " =", 0.5 * j, j % 2 ? "  " : "       1.000000");
    text += line;
  }
  text += "    \n (-z) min  =    -27.50000000\n   z  max  =     27.50000000\n    \n"
          "                 Ai x              holgura        bi       v.h.     costo red.\n    \n"
          " Restr. 1 :      27.500000 +       0.000000      27.500000  X11       1.000000\n";
  Parsed p = parseResults(text);
  EXPECT_EQ(p.outcome, Outcome::Optimal) << p.note;
  ASSERT_EQ(p.x.size(), 10u);
  EXPECT_DOUBLE_EQ(p.x[9], 5.0);
  EXPECT_DOUBLE_EQ(p.z, 27.5);
}

// A wide number leaves no blank before it. "0.000000-4600845.712989" is a value followed by its
// reduced cost, yet it has the same shape as the exponent without a letter in "0.100000-119"; it
// must be split after the sixth decimal and not read as one number.
TEST(Results, ReducedCostFillingItsField) {
  Parsed p = parseResults("  OPTIMO NO ACOTADO\n"
                          "                           costo red.\n"
                          " X1  =        0.000000-4600845.712989\n"
                          " X2  =12345678901.500000\n"
                          " z  =       -2.000000\n");
  EXPECT_EQ(p.outcome, Outcome::Unbounded) << p.note;
  EXPECT_EQ(p.x, (std::vector<double>{0.0, 12345678901.5}));
}

// The D format can fill the field right up to the "=", with no blank between. Zero must be
// recognised as a printed z, which is why haveZ is asserted before the value is compared.
TEST(Results, DualMaximumOfZero) {
  Parsed p = parseResults("  \n  SOLUCION OPTIMA \n  \n  \n                           costo red.\n  \n"
                          " X1  =        0.000000       0.000000\n"
                          "  \n"
                          " (-z) min  =0.000000D+00\n"
                          "   z  max  =0.000000D+00\n"
                          "  \n"
                          "                 Ai x              holgura        bi       v.h.     costo red.\n"
                          "  \n"
                          " Restr. 1 :       0.000000 -       0.000000       0.000000  X2  \n"
                          "  \n  \n n\xA3mero de iteraciones  :          0\n");
  EXPECT_EQ(p.outcome, Outcome::Optimal) << p.note;
  ASSERT_TRUE(p.haveZ);
  EXPECT_EQ(p.z, 0.0);
  EXPECT_EQ(p.x, (std::vector<double>{0.0}));
}

// Endings other than a plain optimum, and texts that must not be accepted as one. Anything
// ambiguous or misprinted becomes Unknown rather than a guess: two different outcomes, a jump from
// X1 to X3, a decimal comma, or five decimals in place of six. The iteration limit report also
// says the problem has no solution, which on its own means Infeasible, so the limit message has to
// take precedence.
TEST(Results, OtherEndings) {
  struct Case {
    const char* name;
    std::string text;
    Outcome expected;
  } cases[] = {
      {"iteration limit",
       "  NUMERO DE ITERACIONES MAYOR AL MAXIMO\n  POSIBLEMENTE SOLUCION DEGENERADA Y CICLO SIN FIN\n    \n"
       "  *****************************\n  EL PROBLEMA NO TIENE SOLUCION\n  *****************************\n",
       Outcome::Limit},
      {"no identity basis",
       "    \n*************************************************\n    \n"
       " no es posible obtener la matriz identidad en la matriz  A\n    \n"
       "*************************************************\n",
       Outcome::Refused},
      {"negative reduced costs",
       "*************************************************\n  \n"
       "  hay COSTOS REDUCIDOS NEGATIVOS   , no se puede utilizar el Simplex Dual \n",
       Outcome::Refused},
      {"two outcomes", "  OPTIMO NO ACOTADO\n  SOLUCION OPTIMA UNICA\n", Outcome::Unknown},
      {"no outcome", kPreamble, Outcome::Unknown},
      {"empty file", "", Outcome::Unknown},
      {"solution lines out of order", "  SOLUCION OPTIMA UNICA\n X1  =        1.000000\n X3  =        1.000000\n",
       Outcome::Unknown},
      {"unreadable value", "  SOLUCION OPTIMA UNICA\n X1  =        1,000000\n", Outcome::Unknown},
      {"too few decimals", "  SOLUCION OPTIMA UNICA\n X1  =        1.00000\n", Outcome::Unknown},
      {"CRLF line ends", "\r\n  SOLUCION OPTIMA UNICA\r\n X1  =        1.000000\r\n z min =        1.000000\r\n",
       Outcome::Optimal},
  };
  for (const auto& c : cases) {
    Parsed p = parseResults(c.text);
    EXPECT_EQ(p.outcome, c.expected) << c.name << ": " << outcomeName(p.outcome) << " " << p.note;
  }
}

// min x1 + x2 ; x1 + x2 >= 2 ; x1 <= 3 ; its optimum is z = 2.
Problem tiny() {
  // The cost runs parallel to the first row, so every point from (2, 0) to (0, 2) is optimal. The
  // checks below rely on this for second optima, and on x2 having no upper bound for the unbounded
  // case when the problem is maximised.
  Problem p;
  p.n = 2;
  p.m = 2;
  p.c = {10, 10};
  p.a = {{10, 10}, {10, 0}};
  p.b = {20, 30};
  p.type = {1, -1};
  return p;
}

// haveZ is set for every outcome, even Limit. The second point, the direction and the alternative
// flag keep their defaults, and tests that need them fill them in afterwards.
Parsed answer(Outcome o, double z, std::vector<double> x) {
  Parsed p;
  p.outcome = o;
  p.haveZ = true;
  p.z = z;
  p.x = std::move(x);
  return p;
}

// checkAgainst returns a list of faults, and an empty list means the answer is accepted. A
// different vertex with the same z must pass, since the reference fixes only the outcome and the
// objective value.
TEST(Checks, FindWrongAnswers) {
  Reference ref;
  ref.outcome = Outcome::Optimal;
  ref.haveZ = true;
  ref.z = 2.0;
  // The bad answers are chosen to reach separate checks. (3, -1) meets both rows and has c . x =
  // 2, so only its sign is wrong; (3, 0) is feasible but has c . x = 3 against a stated z of 2;
  // (2.5, 0) agrees with its own z but not with the reference.
  struct Case {
    const char* name;
    Parsed got;
    bool good;
  } cases[] = {
      {"right", answer(Outcome::Optimal, 2.0, {2.0, 0.0}), true},
      {"right, other vertex", answer(Outcome::Optimal, 2.0, {0.0, 2.0}), true},
      {"z rounded to 6 decimals", answer(Outcome::Optimal, 2.0000005, {1.0000005, 1.0}), true},
      {"wrong z", answer(Outcome::Optimal, 2.5, {2.5, 0.0}), false},
      {"x violates a row", answer(Outcome::Optimal, 2.0, {1.0, 0.5}), false},
      {"x negative", answer(Outcome::Optimal, 2.0, {3.0, -1.0}), false},
      {"z is not c . x", answer(Outcome::Optimal, 2.0, {3.0, 0.0}), false},
      {"too few values", answer(Outcome::Optimal, 2.0, {2.0}), false},
      {"wrong outcome", answer(Outcome::Unbounded, 2.0, {2.0, 0.0}), false},
      {"iteration limit", answer(Outcome::Limit, 0.0, {}), false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> faults = checkAgainst(tiny(), c.got, ref);
    EXPECT_EQ(faults.empty(), c.good) << c.name << ":" << (faults.empty() ? std::string() : faults[0]);
  }
  // Without a known reference outcome there is nothing to confirm an answer, so even the right one
  // must be reported.
  ref.outcome = Outcome::Unknown;
  EXPECT_FALSE(checkAgainst(tiny(), answer(Outcome::Optimal, 2.0, {2.0, 0.0}), ref).empty());
}

// Covers the extra data of a report: the ray that proves an unbounded problem, and the second
// point or ray that proves other optima.
TEST(Checks, DirectionsAndOtherOptima) {
  Reference unb;
  unb.outcome = Outcome::Unbounded;
  Problem p = tiny();
  p.minimize = false;  // max x1 + x2: unbounded along x2
  // The first two entries move x1 and x2; the third belongs to an added column. A valid ray has no
  // negative entry, keeps every row satisfied at any length and improves the objective. (1, 0)
  // does improve it but passes x1 = 3, and (0, 0) moves nothing.
  struct Case {
    const char* name;
    std::vector<double> d;
    bool good;
  } rays[] = {
      {"along x2", {0.0, 1.0, 1.0}, true},
      {"leaves x1 <= 3", {1.0, 0.0, 1.0}, false},
      {"negative", {0.0, -1.0, 0.0}, false},
      {"objective does not grow", {0.0, 0.0, 1.0}, false},
      {"missing", {}, false},
  };
  for (const auto& c : rays) {
    Parsed got = answer(Outcome::Unbounded, 2.0, {2.0, 0.0});
    got.d = c.d;
    std::vector<std::string> faults = checkAgainst(p, got, unb);
    EXPECT_EQ(faults.empty(), c.good) << c.name << ":" << (faults.empty() ? std::string() : faults[0]);
  }

  Reference opt;
  opt.outcome = Outcome::Optimal;
  opt.haveZ = true;
  opt.z = 2.0;
  // Entries three and four are the surplus of x1 + x2 >= 2 and the slack of x1 <= 3. For (0, 2)
  // they are 0 and 3. (0, 3) is feasible with surplus 1 but costs 3 instead of 2, and (0, 1) falls
  // short of the first row. A ray of optima must leave z unchanged, the opposite of what an
  // unbounded ray needs.
  struct Other {
    const char* name;
    std::vector<double> x2, d;
    bool good;
  } others[] = {
      {"other vertex", {0.0, 2.0, 0.0, 3.0}, {}, true},
      {"worse point", {0.0, 3.0, 1.0, 3.0}, {}, false},
      {"infeasible point", {0.0, 1.0, 0.0, 3.0}, {}, false},
      {"ray of optima", {}, {0.0, 0.0, 0.0, 1.0}, true},
      {"ray that changes z", {}, {0.0, 1.0, 1.0, 0.0}, false},
      {"neither", {}, {}, false},
  };
  for (const auto& c : others) {
    Parsed got = answer(Outcome::Optimal, 2.0, {2.0, 0.0});
    // Once a report claims other optima it has to show one, so the case with neither a point nor a
    // ray is a fault.
    got.alternative = true;
    got.x2 = c.x2;
    got.d = c.d;
    std::vector<std::string> faults = checkAgainst(tiny(), got, opt);
    EXPECT_EQ(faults.empty(), c.good) << c.name << ":" << (faults.empty() ? std::string() : faults[0]);
  }
}

TEST(Checks, RoundingOfPrintedValuesIsAllowed) {
  // 40 coefficients of 9 at x = 1/3: the printed 0.333333 misses the row by
  // 40 * 9 * 3.3e-7 = 1.2e-4 and still counts as on it; 1e-3 off does not.
  Problem p;
  // In units the row is 9 times the sum of 40 variables = 120, met exactly at x = 1/3. The costs
  // play no part, as checkFeasible looks at the point alone.
  p.n = 40;
  p.m = 1;
  p.c.assign(40, 0);
  p.a = {std::vector<long>(40, 90)};
  p.b = {1200};
  p.type = {0};
  EXPECT_TRUE(checkFeasible(p, std::vector<double>(40, 0.333333)).empty());
  // At 0.332333 the row sums to about 119.64, which is 0.36 off and far beyond what six printed
  // decimals explain.
  EXPECT_FALSE(checkFeasible(p, std::vector<double>(40, 0.333333 - 1e-3)).empty());
}

// The rounding warning of a computed answer that breaks the rows, or of a
// direction that is not one, in a results file or on the screen.
const char kWarnSolution[] = " ATENCION: LA SOLUCION CALCULADA NO CUMPLE LAS RESTRICCIONES\n";
const char kWarnDirection[] = " ATENCION: LA DIRECCION EXTREMA CALCULADA NO ES VALIDA\n";
// The second line is shared by both warnings, and a warning counts only when it directly follows
// one of the two first lines.
const char kWarnWhy[] = " (ERRORES DE REDONDEO); REVISE LA ESCALA DE LOS DATOS O EPS0\n";

TEST(Results, RoundingWarning) {
  EXPECT_TRUE(hasRoundingWarning(std::string("  SOLUCION OPTIMA UNICA\n") + kWarnSolution + kWarnWhy));
  EXPECT_TRUE(hasRoundingWarning(std::string(kWarnDirection) + kWarnWhy + "    \n"));
  // The same pair with CRLF ends: the carriage return must not keep either line from matching.
  EXPECT_TRUE(hasRoundingWarning(std::string("\r\n") + " ATENCION: LA SOLUCION CALCULADA NO CUMPLE LAS RESTRICCIONES\r\n" +
                                 " (ERRORES DE REDONDEO); REVISE LA ESCALA DE LOS DATOS O EPS0\r\n"));
  EXPECT_FALSE(hasRoundingWarning(kWarnSolution)) << "first line alone";
  EXPECT_FALSE(hasRoundingWarning(kWarnWhy)) << "second line alone";
  EXPECT_FALSE(hasRoundingWarning(std::string(kWarnSolution) + "    \n" + kWarnWhy)) << "lines apart";
  EXPECT_FALSE(hasRoundingWarning(kPreamble));

  // The warning about a direction before the direction itself: the report
  // is read as without it.
  Parsed p = parseResults(std::string("  OPTIMO NO ACOTADO\n"
                                      "                           costo red.\n"
                                      " X1  =        0.000000      -1.000000\n"
                                      " z  =        0.000000\n") +
                          kWarnDirection + kWarnWhy +
                          " DIRECCION EXTREMA\n"
                          "\n"
                          " d1 =  1.0   d2 =  -2.0   \n");
  // The warning sets a flag and changes nothing else: the outcome stays Unbounded and the
  // direction is kept as printed, including its -2. Judging that direction is left to the checks.
  EXPECT_TRUE(p.warning);
  EXPECT_EQ(p.outcome, Outcome::Unbounded) << p.note;
  EXPECT_EQ(p.d, (std::vector<double>{1.0, -2.0}));
  // ... and after it, with no listing following.
  p = parseResults(std::string("  SOLUCION OPTIMA UNICA\n X1  =  4000000.000000\n z min =  4000000.000000\n") +
                   kWarnDirection + kWarnWhy);
  EXPECT_TRUE(p.warning);
  EXPECT_EQ(p.outcome, Outcome::Optimal) << p.note;
  EXPECT_FALSE(parseResults(kPreamble).warning);
}

// max 3 x1 + 5 x2 ; x1 <= 4e6 ; 2 x2 <= 12e6 ; 3 x1 + 2 x2 <= 18e6: z = 36e6
// at (2e6, 6e6). The report prints a maximum above 10^6 with 6 digits.
Problem readmeTimesAMillion() {
  // Again in tenths, so 180000000 is 18e6. The optimum lies on the second and third rows together,
  // and raising x2 by any amount exceeds both.
  Problem p;
  p.n = 2;
  p.m = 3;
  p.minimize = false;
  p.c = {30, 50};
  p.a = {{10, 0}, {0, 20}, {30, 20}};
  p.b = {40000000, 120000000, 180000000};
  p.type = {-1, -1, -1};
  return p;
}

// With large data an answer can be slightly off for two reasons, the few digits printed for z and
// double rounding in the rows. The test allows both without letting a really different point
// through.
TEST(Checks, LargeNumbers) {
  Tolerances tol;
  tol.zRel = 1e-9;
  tol.rowRel = 1e-9;
  Reference ref;
  ref.outcome = Outcome::Optimal;
  ref.haveZ = true;
  ref.z = 36000000.0;
  // Builds an optimal answer as read from a report with a six-digit z. Its half unit of 50 is why
  // 36000040 is accepted and 35000000 is not.
  auto printed = [](double z, std::vector<double> x) {
    Parsed p = answer(Outcome::Optimal, z, std::move(x));
    p.zUnit = 50.0;  // "0.360000D+08"
    return p;
  };
  // Raising x2 by 0.005 exceeds the second row by 0.01, under 1e-9 of its 12e6; raising it by 0.4
  // exceeds it by 0.8, about 7e-8. The point (1999990, 6000000) is feasible and its true z of
  // 35999970 also prints as 0.360000D+08, so only c . x worked out from x reveals that it is 30
  // short.
  struct Case {
    const char* name;
    Parsed got;
    bool good;
  } cases[] = {
      {"right", printed(36000000.0, {2000000.0, 6000000.0}), true},
      {"z off by its last printed digit", printed(36000040.0, {2000000.0, 6000000.0}), true},
      {"x off by a row's 1e-9", printed(36000000.0, {2000000.0, 6000000.005}), true},
      {"x a row off by 1e-7", printed(36000000.0, {2000000.0, 6000000.4}), false},
      {"a worse vertex, z alike in 6 digits", printed(36000000.0, {1999990.0, 6000000.0}), false},
      {"wrong z", printed(35000000.0, {2000000.0, 6000000.0}), false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> faults = checkAgainst(readmeTimesAMillion(), c.got, ref, tol);
    EXPECT_EQ(faults.empty(), c.good) << c.name << ":" << (faults.empty() ? std::string() : faults[0]);
  }
  // Without the share of the row's size, the rounding of double arithmetic
  // on 10^7 counts as a broken row.
  EXPECT_FALSE(checkFeasible(readmeTimesAMillion(), {2000000.0, 6000000.005}).empty());
}

// The value must come from the "s bas" line, which has more digits than the rounded comment line
// above it (36000000.333333 against 36000000.33). A missing line, a missing value or trailing
// characters make the call fail.
TEST(Glpsol, ReadsTheObjectiveOfItsSolutionFile) {
  double z = 0;
  EXPECT_TRUE(parseGlpsolSolutionZ("c Problem:    \nc Status:     OPTIMAL\nc Objective:  obj = 36000000.33 (MAXimum)\n"
                                   "c\ns bas 3 2 f f 36000000.333333\ni 1 b 2000000.111111 0\ne o f\n",
                                   &z));
  EXPECT_EQ(z, 36000000.333333);
  EXPECT_FALSE(parseGlpsolSolutionZ("c Problem:\ni 1 b 2 0\ne o f\n", &z));
  EXPECT_FALSE(parseGlpsolSolutionZ("s bas 3 2 f f\n", &z));
  EXPECT_FALSE(parseGlpsolSolutionZ("s bas 3 2 f f 1.5x\n", &z));
}

// The outcome needs both the status and the objective line: "OPTIMAL" with no objective is
// Unknown, as are an undefined status and an empty file. The suffix in "INFEASIBLE (FINAL)" must
// not hide the status.
TEST(Glpsol, ReadsItsOutputFile) {
  Reference r = parseGlpsolOutput(
      "Problem:    \nRows:       3\nColumns:    3\nNon-zeros:  4\nStatus:     OPTIMAL\n"
      "Objective:  obj = -7.25 (MINimum)\n\n   No.   Row name   St   Activity\n");
  EXPECT_EQ(r.outcome, Outcome::Optimal);
  EXPECT_DOUBLE_EQ(r.z, -7.25);
  EXPECT_EQ(parseGlpsolOutput("Status:     UNBOUNDED\nObjective:  obj = 0 (MAXimum)\n").outcome, Outcome::Unbounded);
  EXPECT_EQ(parseGlpsolOutput("Status:     INFEASIBLE (FINAL)\nObjective:  obj = 0 (MINimum)\n").outcome,
            Outcome::Infeasible);
  EXPECT_EQ(parseGlpsolOutput("Status:     UNDEFINED\nObjective:  obj = 0 (MINimum)\n").outcome, Outcome::Unknown);
  EXPECT_EQ(parseGlpsolOutput("Status:     OPTIMAL\n").outcome, Outcome::Unknown);
  EXPECT_EQ(parseGlpsolOutput("").outcome, Outcome::Unknown);
}

TEST(Glpsol, SolvesTheThreeKindsOfProblem) {
  std::string glpsol = glpsolPath();
  // Skipping returns from the test, so a machine without glpsol reports it as skipped instead of
  // failed.
  if (glpsol.empty()) GTEST_SKIP() << "glpsol not found: install glpk-utils (scripts/setup.sh does)";
  std::string dir = makeTempDir("crosscheck-glpsol");
  ASSERT_FALSE(dir.empty());

  // From here on the checks are EXPECTs, which carry on after a failure, so removeTree at the end
  // is still reached.
  Reference r = solveWithGlpsol(glpsol, dir, tiny());
  EXPECT_EQ(r.outcome, Outcome::Optimal) << r.note;
  EXPECT_DOUBLE_EQ(r.z, 2.0);

  Problem p = tiny();
  p.minimize = false;  // max x1 + x2: x2 has no bound
  EXPECT_EQ(solveWithGlpsol(glpsol, dir, p).outcome, Outcome::Unbounded);

  // Starting afresh from tiny() restores the minimisation changed above. The new data demands a
  // sum of at least 4 and at most 3.
  p = tiny();
  p.b = {40, 30};
  p.a[1] = {10, 10};  // x1 + x2 >= 4 and x1 + x2 <= 3
  EXPECT_EQ(solveWithGlpsol(glpsol, dir, p).outcome, Outcome::Infeasible);

  p = small();  // min x1 - 2.5 x2 ; x1 + 0.5 x2 <= 4 ; x1 <= 0.5 -> x = (0, 8)
  r = solveWithGlpsol(glpsol, dir, p);
  EXPECT_EQ(r.outcome, Outcome::Optimal);
  EXPECT_DOUBLE_EQ(r.z, -20.0);

  // z with all its digits, where the output file has 10: x1 <= 4e8,
  // 2 x2 <= 1.2e9 + 0.1, 3 x1 + 2 x2 <= 1.8e9 + 0.1 give x = (2e8, 6e8 +
  // 0.05) and z = 3600000000.25.
  p = readmeTimesAMillion();
  // These are tenths that do not fit in 32 bits, so the problem's numbers need a 64-bit type.
  p.b = {4000000000, 12000000001, 18000000001};
  r = solveWithGlpsol(glpsol, dir, p);
  EXPECT_EQ(r.outcome, Outcome::Optimal);
  // Doubles near 3.6e9 lie about 4.8e-7 apart, so 1e-6 allows two steps. A z rounded to 10 digits
  // would be 3600000000, off by 0.25, and would fail.
  EXPECT_NEAR(r.z, 3600000000.25, 1e-6);
  removeTree(dir);
}

TEST(Runner, StatusScreenAndSignal) {
  std::string dir = makeTempDir("crosscheck-runner");
  ASSERT_FALSE(dir.empty());
  // One command checks three things: pwd shows the working directory, read fails at once because
  // the input is at its end, so a program asking for input cannot hang the run, and 3 comes back
  // as the exit status.
  RunResult r = runIn(dir, "/bin/sh", {"-c", "pwd; read x || echo eof; exit 3"});
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.screen, dir + "\neof\n");
  // The shell kills itself, $$ being its own process number. Death by a signal is reported apart
  // from an exit status; 11 is SIGSEGV on Linux.
  r = runIn(dir, "/bin/sh", {"-c", "kill -SEGV $$"});
  EXPECT_EQ(r.signal, 11);
  // A program that cannot be run must show as not started, so that it is not mistaken for one that
  // ran and failed.
  r = runIn(dir, dir + "/no-such-program", {});
  EXPECT_FALSE(r.started);
  removeTree(dir);
}

}  // namespace
}  // namespace cc
