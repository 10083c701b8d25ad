// The dual simplex method: the starting basis (">=" rows negated, slack
// columns, unit columns of +1 or -1 for the "=" rows, the refusals), the
// dual feasibility check and the dual iteration (leaving row, entering
// column, ties, no solution, iteration limit).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "dual/dual.h"
#include "lpfront/tests/console_fixture.h"

namespace {

// Checks the starting basis and the dual iteration on problems small enough to work out by hand.
// Each test builds a Problem from costs and rows, runs basis() for BASDUA alone or solve() for the
// whole of SIMDUA, then compares the run state, the changed matrix and the exact text written.
// Report text is captured in a string, and screen text in a ScriptedConsole that is set up before
// the run. Because the method works in place, p shows the converted rows afterwards, not the ones
// given.
struct Row {
  // Needs at least as many entries as there are costs: the Problem constructor reads one for each
  // variable without checking.
  std::vector<double> a;
  int type;
  double b;
};

// A problem min c.x over the rows given, as the driver hands it to the
// solve (IB and KB cleared).
struct Problem {
  lp::LpProblem p{21};
  lp::SolverParams sp;
  lp::ProblemLimits lim;
  lp::RunState rs;
  // Declared before IU, which writes into it through a pointer, so the string outlives the
  // channel. A copied Problem would still write into the first one's string, hence the tests build
  // each in place.
  std::string results;
  lp::Channel IU;

  Problem(std::vector<double> c, std::vector<Row> rows) {
    p.n = static_cast<int>(c.size());
    p.m = static_cast<int>(rows.size());
    for (int j = 1; j <= p.n; ++j) p.c(j) = c[j - 1];
    for (int i = 1; i <= p.m; ++i) {
      for (int j = 1; j <= p.n; ++j) p.A(i, j) = rows[i - 1].a[j - 1];
      p.TIPO(i) = rows[i - 1].type;
      p.b(i) = rows[i - 1].b;
    }
    // The tests place values at half of this, 0.0000005, to show what counts as zero.
    sp.EPS0 = 0.000001;
    // The same default as in the data entry; tests of the limit overwrite it before solve().
    sp.NMIT = 3 * p.m;
    lim.LINW = 79;
    IU.toCapture(&results);
    IU.setCharset(lp::Charset::Utf8);
    IU.setFreeFormBlanks(true);
  }
  lp::DualBasis basis() { return lp::BASDUA(p, rs, lim); }
  lp::DualEnd solve() {
    // Built at solve time, so report indicators that a test sets on sp after construction still
    // take effect.
    lp::DualTrace trace(IU, sp, lim);
    return lp::SIMDUA(p, rs, sp, lim, IU, trace);
  }
  std::vector<int> IB() const {
    std::vector<int> v;
    for (int i = 1; i <= p.m; ++i) v.push_back(rs.IB(i));
    return v;
  }
  // Includes the right-hand side in column NS+1, so it is meaningful only once BASDUA has set NS
  // and filled that column.
  std::vector<double> rowOf(int i) const {
    std::vector<double> v;
    for (int j = 1; j <= rs.NS + 1; ++j) v.push_back(p.A(i, j));
    return v;
  }
};

constexpr int L = lp::kLess, E = lp::kEqual, G = lp::kGreater;

TEST(StartingBasis, EveryGreaterRowIsNegatedWhateverTheSignOfB) {
  lptest::ScriptedConsole con;
  // Row 2 is the telling one: -4 is already negative, yet 3 x1 - x2 >= -4 still becomes -3 x1 + x2
  // <= 4.
  Problem q({1, 1}, {{{1, 2}, G, 5}, {{3, -1}, G, -4}, {{1, 1}, L, -2}});
  ASSERT_EQ(q.basis(), lp::DualBasis::Built);
  EXPECT_EQ(q.rs.NS, 5);
  EXPECT_EQ(q.IB(), (std::vector<int>{3, 4, 5}));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(q.p.TIPO(i), L);
    // Each row gets a slack after the two original columns, so row i owns column i + 2.
    EXPECT_EQ(q.rs.ISLK(i), i + 2);
    EXPECT_EQ(q.rs.KB(i + 2), i);
  }
  // The changed rows and b stay in the problem record for the report.
  EXPECT_EQ(q.rowOf(1), (std::vector<double>{-1, -2, 1, 0, 0, -5}));
  EXPECT_EQ(q.rowOf(2), (std::vector<double>{-3, 1, 0, 1, 0, 4}));
  EXPECT_EQ(q.rowOf(3), (std::vector<double>{1, 1, 0, 0, 1, -2}));
  EXPECT_EQ(q.p.b(1), -5);
  EXPECT_EQ(q.p.b(2), 4);
  EXPECT_EQ(con.screen(), "");
}

// The "=" rows: which column becomes basic, and what happens to the row.
struct UnitCase {
  const char* what;
  std::vector<Row> rows;
  lp::DualBasis code;
  std::vector<int> IB;   // when code is Built
  int negatedRow;        // row multiplied by -1 (0 none)
};

// Found by GoogleTest through the namespace of UnitCase; without it a failing case would be shown
// as raw bytes.
void PrintTo(const UnitCase& u, std::ostream* os) { *os << u.what; }

class UnitColumns : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitColumns, CoverTheEqualityRows) {
  const UnitCase& u = GetParam();
  lptest::ScriptedConsole con;
  Problem q({1, 1, 1}, u.rows);
  // The coefficients are saved first because BASDUA changes them in place.
  std::vector<std::vector<double>> before;
  for (int i = 1; i <= q.p.m; ++i) {
    std::vector<double> r;
    for (int j = 1; j <= 3; ++j) r.push_back(q.p.A(i, j));
    before.push_back(r);
  }
  ASSERT_EQ(q.basis(), u.code) << u.what;
  // A refused case has no basis to compare; its IB list is left empty.
  if (u.code != lp::DualBasis::Built) return;
  EXPECT_EQ(q.IB(), u.IB) << u.what;
  for (int i = 1; i <= q.p.m; ++i) {
    const double sign = i == u.negatedRow ? -1.0 : 1.0;
    const bool greater = u.rows[i - 1].type == G;
    // Two sign changes can meet here: a ">=" row is negated on conversion, and a row covered by a
    // -1 column is negated too. In the fourth case row 2, (0, 1, 1 | 1), is expected as (0, -1, -1
    // | -1).
    const double s2 = greater ? -sign : sign;
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(q.p.A(i, j), s2 * before[i - 1][j - 1]) << u.what;
    EXPECT_EQ(q.p.A(i, q.rs.NS + 1), s2 * u.rows[i - 1].b) << u.what;
    EXPECT_EQ(q.p.b(i), s2 * u.rows[i - 1].b) << u.what;
    if (u.rows[i - 1].type == E) {
      // An "=" row keeps its type and has no slack even when it was negated, which is how the
      // report can tell it apart.
      EXPECT_EQ(q.p.TIPO(i), E) << u.what;
      EXPECT_EQ(q.rs.ISLK(i), 0) << u.what;
    }
  }
}

// Slack columns start at 4, as there are three variables. In the last case column 1 takes row 1
// with -1, so the row becomes (1, -3, 0 | -5); column 2 then starts with -3 and is no unit column,
// and column 3 takes row 2, giving the basis {1, 3}. The 0.999999 case is refused because unit
// entries are compared exactly.
INSTANTIATE_TEST_SUITE_P(
    Dual, UnitColumns,
    ::testing::Values(
        UnitCase{"+1 column of an = row",
                 {{{1, 1, 0}, L, 4}, {{2, 0, 1}, E, 3}},
                 lp::DualBasis::Built, {4, 3}, 0},
        UnitCase{"-1 column negates its row",
                 {{{1, 1, 0}, L, 4}, {{2, 0, -1}, E, 3}},
                 lp::DualBasis::Built, {4, 3}, 2},
        UnitCase{"two unit columns: the lower one wins",
                 {{{0, 1, 1}, E, 2}, {{1, 0, 0}, L, 1}},
                 lp::DualBasis::Built, {2, 4}, 0},
        UnitCase{"the = row takes its unit column, the >= row its slack",
                 {{{1, 0, 0}, E, 2}, {{0, 1, 1}, G, 1}},
                 lp::DualBasis::Built, {1, 4}, 0},
        UnitCase{"0.999999 is not a unit entry",
                 {{{0.999999, 1, 2}, E, 2}, {{0, 2, 0}, L, 1}},
                 lp::DualBasis::NoIdentity, {}, 0},
        UnitCase{"a nonzero below the first nonzero spoils the column",
                 {{{1, 0, 0}, E, 2}, {{1, 1, 0}, E, 1}},
                 lp::DualBasis::NoIdentity, {}, 0},
        UnitCase{"a unit column whose row already has a slack is not taken",
                 {{{1, 2, 0}, L, 2}, {{0, 1, 2}, E, 1}},
                 lp::DualBasis::NoIdentity, {}, 0},
        UnitCase{"-1 of the first row, then +1 for the second",
                 {{{-1, 3, 0}, E, 5}, {{0, 1, 1}, E, 2}},
                 lp::DualBasis::Built, {1, 3}, 1}));

TEST(StartingBasis, TooManyColumnsIsRefusedOnTheScreen) {
  lptest::ScriptedConsole con;
  std::vector<double> c(50, 1.0);
  // 50 variables and 11 slacks would need 61 columns, which is over the default NMAX.
  std::vector<Row> rows(11, Row{std::vector<double>(50, 1.0), L, 1.0});
  Problem q(c, rows);
  const lp::DualEnd end = q.solve();
  EXPECT_EQ(end, lp::DualEnd::TooLarge);
  EXPECT_EQ(con.screen(), "");  // the driver writes the refusal
  lp::FileName results;
  results.set("r.res");
  // The refusal text comes from this call, not from the solve; it goes to the screen alone and the
  // results stay empty.
  EXPECT_EQ(lp::statusAfterSolve(lp::solveEnd(end), q.IU, results), 1);
  EXPECT_EQ(con.screen(), " PROBLEMA DEMASIADO GRANDE PARA DIMENSIONAMIENTO\n");
  EXPECT_EQ(q.results, "");
}

TEST(StartingBasis, NoIdentityIsRefusedOnTheScreenAndInTheResults) {
  lptest::ScriptedConsole con;
  // Neither 2 nor 1.5 is +1 or -1, so the only row finds no basic column.
  Problem q({1, 1}, {{{2, 1.5}, E, 2}});
  EXPECT_EQ(q.solve(), lp::DualEnd::NoIdentity);
  std::string ten;
  for (int k = 0; k < 10; ++k) ten += "  \n";
  // Each blank line is a free-form line of one blank and shows as two, and the message gains a
  // blank in the same way; the bell comes last.
  EXPECT_EQ(con.screen(),
            ten + "  no es posible obtener la matriz identidad en la matriz  A\n" + ten + " \a\n");
  const std::string stars(49, '*');
  EXPECT_EQ(q.results, "  \n  \n  \n  \n" + stars + "\n  \n" +
                           " no es posible obtener la matriz identidad en la matriz  A\n  \n" +
                           stars + "\n  \n  \n  \n");
}

// ---------------------------------------------------------------- iteration

TEST(DualIteration, NegativeReducedCostIsRefusedBeforeAnyIteration) {
  lptest::ScriptedConsole con;
  // x3 is basic in the "=" row; x1 costs -1 while not basic.
  Problem q({-1, 2, 1}, {{{2, 3, 1}, E, 3}, {{1, 0, 0}, L, 2}});
  EXPECT_EQ(q.solve(), lp::DualEnd::NegativeCosts);
  const std::string stars(49, '*');
  const std::string msg =
      " hay COSTOS REDUCIDOS NEGATIVOS   , no se puede utilizar el Simplex Dual \n";
  // Reduced costs c(j) - T(1, j) x 1 (x3 costs 1): (-3, -1, 0, 0 | -3).
  EXPECT_EQ(q.results,
            "  \n"
            "Tabla 1 \n"
            "         X1    X2   X3   X4    b    \n"
            " X3 :    2.    3.   1.   0.    3.  \n"
            " X4 :    1.    0.   0.   1.    2.  \n"
            " -z :   -3.   -1.   0.   0.   -3.  \n"
            "\n"
            "  \n" + stars + "\n  \n" + msg + "  \n" + stars + "\n");
  // The refusal closes the results itself, and the screen gets the message without the table.
  EXPECT_FALSE(q.IU.isOpen());
  EXPECT_EQ(con.screen(), "  \n" + stars + "\n  \n" + msg + "  \n" + stars + "\n");
}

TEST(DualIteration, PositiveObjectiveOfTheStartingBasisIsNoReasonToRefuse) {
  lptest::ScriptedConsole con;
  // x2 basic in the "=" row with cost 4: z = 8 at the start, reduced costs >= 0.
  Problem q({9, 4}, {{{2, 1}, E, 2}});
  // x2 = 2 costs 4 * 2 = 8, and x1 prices out at 9 - 4 * 2 = 1. The corner of the tableau holds
  // -8, which must not be mistaken for a negative reduced cost.
  EXPECT_EQ(q.solve(), lp::DualEnd::Solved);
  EXPECT_EQ(q.rs.ISTAT, lp::Istat::Unique);
  EXPECT_EQ(q.rs.ITER, 0);
  EXPECT_EQ(q.rs.ZOPT, 8);
  EXPECT_EQ(q.rs.XSOL(2), 2);
  EXPECT_EQ(q.rs.XSOL(1), 0);
}

TEST(DualIteration, OptimalAtTheStartMakesNoPivot) {
  lptest::ScriptedConsole con;
  // b = -0.0000005 is within EPS0 of zero.
  Problem q({1, 2}, {{{1, 1}, L, 3}, {{1, -1}, L, -0.0000005}});
  EXPECT_EQ(q.solve(), lp::DualEnd::Solved);
  EXPECT_EQ(q.rs.ISTAT, lp::Istat::Unique);
  EXPECT_EQ(q.rs.ITER, 0);
  // x1 and x2 stay at 0, so the slack of row 1 takes its whole right-hand side.
  EXPECT_EQ(q.rs.XSOL(3), 3);
  EXPECT_EQ(q.results, "  \n  \n");  // only the two closing blank lines
}

TEST(DualIteration, RowWithoutUsableEntryMeansNoSolution) {
  lptest::ScriptedConsole con;
  // -x1 + x2 <= -1 has a usable entry; x1 + x2 <= -2 has none (all > -EPS0).
  Problem q({1, 1}, {{{1, 0.0000005}, L, -2}, {{-1, 1}, L, -1}});
  // A marker value: it must survive, since the solution is extracted only at an optimum.
  q.rs.XSOL(1) = 99;
  EXPECT_EQ(q.solve(), lp::DualEnd::Solved);
  EXPECT_EQ(q.rs.ISTAT, lp::Istat::NoSolution);
  // Row 1 leaves first, as -2 is below -1, and the search for an entering column fails before any
  // pivot. The usable entry in row 2 does not help.
  EXPECT_EQ(q.rs.ITER, 0);
  EXPECT_EQ(q.rs.XSOL(1), 99);  // not filled
  EXPECT_EQ(q.results, "  \n  \n");
  EXPECT_EQ(con.screen(), "");
}

TEST(DualIteration, TiesGoToTheLowestRowAndTheLowestColumn) {
  lptest::ScriptedConsole con;
  // Rows 1 and 2 both have b = -4: row 1 leaves.  In row 1 the quotients of
  // x1 (2 / -2) and x2 (1 / -1) are equal: x1 enters.
  Problem q({2, 1}, {{{2, 1}, G, 4}, {{1, 3}, G, 4}});
  // One pivot only, so IB shows the first basis change by itself: x1 in row 1, while x4 is still
  // basic in row 2.
  q.sp.NMIT = 1;
  q.sp.dual.partial = 1;
  q.sp.dual.each = 1;
  EXPECT_EQ(q.solve(), lp::DualEnd::Solved);
  EXPECT_EQ(q.IB(), (std::vector<int>{1, 4}));
  EXPECT_NE(q.results.find(" V.  que sale :  X(B(1))  :  X3\n variable que entra       :  X1\n"),
            std::string::npos);
}

TEST(DualIteration, IterationLimitLeavesNoSolution) {
  lptest::ScriptedConsole con;
  // Three rows x_i >= 1 need three pivots; two are allowed.
  Problem q({1, 1, 1}, {{{1, 0, 0}, G, 1}, {{0, 1, 0}, G, 1}, {{0, 0, 1}, G, 1}});
  q.sp.NMIT = 2;
  EXPECT_EQ(q.solve(), lp::DualEnd::Solved);
  EXPECT_EQ(q.rs.ISTAT, lp::Istat::NoSolution);
  EXPECT_EQ(q.rs.ITER, 2);
  const std::string lines =
      "  NUMERO DE ITERACIONES MAYOR AL MAXIMO\n"
      "  POSIBLEMENTE SOLUCION DEGENERADA Y CICLO SIN FIN\n";
  // The warning goes to the screen and to the results alike; the two closing blank lines follow in
  // the results only.
  EXPECT_EQ(con.screen(), lines);
  EXPECT_EQ(q.results, lines + "  \n  \n");
}

TEST(DualIteration, OptimumOnTheNmitthPivotStillEndsByTheLimit) {
  lptest::ScriptedConsole con;
  Problem q({1, 1, 1}, {{{1, 0, 0}, G, 1}, {{0, 1, 0}, G, 1}, {{0, 0, 1}, G, 1}});
  // Exactly the pivots needed. The third one reaches x = (1, 1, 1), but the run stops at the limit
  // before the optimum is recognised, so NMIT has to exceed the number of pivots.
  q.sp.NMIT = 3;
  EXPECT_EQ(q.solve(), lp::DualEnd::Solved);
  EXPECT_EQ(q.rs.ISTAT, lp::Istat::NoSolution);
  EXPECT_EQ(q.rs.ITER, 3);
}

TEST(DualIteration, SolvesAndReportsTheLastTableWithPartialResults) {
  lptest::ScriptedConsole con;
  // min 3 x1 + 2 x2, x1 + x2 >= 2, 2 x1 + x2 >= 3, x1 + x2 <= 5: x = (1, 1).
  Problem q({3, 2}, {{{1, 1}, G, 2}, {{2, 1}, G, 3}, {{1, 1}, L, 5}});
  q.sp.dual.partial = 1;
  EXPECT_EQ(q.solve(), lp::DualEnd::Solved);
  EXPECT_EQ(q.rs.ISTAT, lp::Istat::Unique);
  // Row 2 leaves first (-3 against -2) and x1 enters, as 3/2 is below 2/1. Row 1 is then at -0.5
  // and x2 enters, as 0.5/0.5 is below 1.5/0.5. Both right-hand sides end at 1.
  EXPECT_EQ(q.rs.ITER, 2);
  EXPECT_EQ(q.rs.ZOPT, 5);
  EXPECT_EQ(q.rs.XSOL(1), 1);
  EXPECT_EQ(q.rs.XSOL(2), 1);
  EXPECT_EQ(q.rs.XSOL(5), 3);
  // With partial set but not each, only the counts and the last table appear. The -z row ends in
  // -5, the negative of ZOPT.
  EXPECT_EQ(q.results,
            "   2  variables originales    :  X1 ... X2\n"
            "   3  variables de holgura    :  X3 ... X5\n"
            "  \n"
            "  última tabla  : \n"
            "        X1   X2    X3    X4   X5    b    \n"
            " X2 :   0.   1.   -2.    1.   0.    1.  \n"
            " X1 :   1.   0.    1.   -1.   0.    1.  \n"
            " X5 :   0.   0.    1.    0.   1.    3.  \n"
            " -z :   0.   0.    1.    1.   0.   -5.  \n"
            "\n"
            "  \n"
            "  \n");
}

TEST(DualIteration, CountsWithoutSlackColumns) {
  lptest::ScriptedConsole con;
  Problem q({1, 1}, {{{1, 0}, E, 1}, {{0, 1}, E, 2}});
  q.sp.dual.partial = 1;
  q.sp.dual.each = 1;
  EXPECT_EQ(q.solve(), lp::DualEnd::Solved);
  // The first 73 characters are the two count lines and the blank line that opens the trace; the
  // tables after them are not compared. With no slack column the second line names no range.
  EXPECT_EQ(q.results.substr(0, 73),
            "   2  variables originales    :  X1 ... X2\n"
            "   0  variables de holgura\n"
            "  \n");
}

}  // namespace
