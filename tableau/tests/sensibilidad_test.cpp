// Sensitivity analysis: every dual value, reduced cost, cost range and
// right-hand-side range of small problems worked out by hand, in both senses,
// at a degenerate optimum, with "=" and ">=" rows, a row entered with a
// negative right-hand side and a row deleted as redundant; the basis named
// by hand and, where a method gives it, taken from the final table of the
// two-phase simplex; the bases the computation must refuse; the section as
// written, line by line.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "tableau/sensibilidad.h"
#include "tableau/tableau.h"
#include "tableau/tableau_simplex/phases.h"

namespace {

using namespace lp;

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Row {
  std::vector<double> a;
  int type;
  double b;
};

LpProblem makeProblem(int IMIN, std::vector<double> c, std::vector<Row> rows) {
  LpProblem p(21);
  p.n = static_cast<int>(c.size());
  p.m = static_cast<int>(rows.size());
  p.IMIN = IMIN;
  for (int j = 1; j <= p.n; ++j) p.c(j) = c[j - 1];
  for (int i = 1; i <= p.m; ++i) {
    for (int j = 1; j <= p.n; ++j) p.A(i, j) = rows[i - 1].a[j - 1];
    p.TIPO(i) = rows[i - 1].type;
    p.b(i) = rows[i - 1].b;
  }
  return p;
}

BasisColumn X(int j) { return {ColumnKind::Original, j}; }
BasisColumn S(int i) { return {ColumnKind::Slack, i}; }

FinalBasis basisOf(std::vector<BasisColumn> cols, std::vector<int> deletedRows = {}) {
  FinalBasis fb;
  fb.size = static_cast<int>(cols.size());
  for (int r = 1; r <= fb.size; ++r) fb.col(r) = cols[r - 1];
  for (int i : deletedRows) fb.deleted(i) = 1;
  return fb;
}

// What the analysis must give, per variable and per row.
struct Var {
  int basic;
  double x, d, cLow, cHigh;
};
struct Con {
  double ax, y, bLow, bHigh;
  int redundant = 0;
};

void near(double got, double want, const std::string& what) {
  if (std::isinf(want)) {
    EXPECT_EQ(got, want) << what;
  } else {
    EXPECT_NEAR(got, want, 1e-9 * (1.0 + std::fabs(want))) << what;
  }
}

void expectAnalysis(const Sensitivity& s, const std::vector<Var>& vars, const std::vector<Con>& cons,
                    bool degenerate) {
  ASSERT_EQ(s.code, kSensOk);
  ASSERT_EQ(s.n, static_cast<int>(vars.size()));
  ASSERT_EQ(s.m, static_cast<int>(cons.size()));
  EXPECT_EQ(s.degenerate, degenerate);
  for (int j = 1; j <= s.n; ++j) {
    const Var& v = vars[j - 1];
    const std::string X = "X" + std::to_string(j);
    EXPECT_EQ(s.basic(j), v.basic) << X;
    near(s.x(j), v.x, X + " value");
    near(s.d(j), v.d, X + " reduced cost");
    near(s.cLow(j), v.cLow, X + " lowest cost");
    near(s.cHigh(j), v.cHigh, X + " highest cost");
  }
  for (int i = 1; i <= s.m; ++i) {
    const Con& c = cons[i - 1];
    const std::string R = "R" + std::to_string(i);
    near(s.ax(i), c.ax, R + " left side");
    near(s.y(i), c.y, R + " dual value");
    near(s.bLow(i), c.bLow, R + " lowest b");
    near(s.bHigh(i), c.bHigh, R + " highest b");
    EXPECT_EQ(s.redundant(i), c.redundant) << R;
  }
}

// ---------------------------------------------------------------- problems

// The README's example: max 3 x1 + 5 x2, x1 <= 4, 2 x2 <= 12, 3 x1 + 2 x2 <= 18.
LpProblem readmeMax() {
  return makeProblem(0, {3, 5}, {{{1, 0}, kLess, 4}, {{0, 2}, kLess, 12}, {{3, 2}, kLess, 18}});
}
// The same as min -3 x1 - 5 x2.
LpProblem readmeMin() {
  return makeProblem(1, {-3, -5}, {{{1, 0}, kLess, 4}, {{0, 2}, kLess, 12}, {{3, 2}, kLess, 18}});
}

// Optimum (2, 6), basis x1, x2 and the slack s1 = 4 - x1 = 2; s2 and s3 are
// nonbasic.  From the rows: x2 = b2 / 2, x1 = (b3 - b2) / 3,
// s1 = b1 - (b3 - b2) / 3, so that in terms of s2 and s3
//   x1 = 2 + s2/3 - s3/3,  x2 = 6 - s2/2,  s1 = 2 - s2/3 + s3/3.
// Duals y B = c_B: y1 = 0 (s1 basic), 2 y2 + 2 y3 = 5, y1 + 3 y3 = 3, so
// y = (0, 1.5, 1): reduced costs d(s2) = -1.5, d(s3) = -1 (a maximum).
// Cost of x1 + delta: d(s2) = -1.5 + delta/3 <= 0 and d(s3) = -1 - delta/3
// <= 0, so -3 <= delta <= 4.5: c1 in [0, 7.5].  Cost of x2 + delta:
// d(s2) = -1.5 - delta/2 <= 0: delta >= -3, c2 in [2, +inf).
// b1 + delta: s1 = 2 + delta >= 0: b1 in [2, +inf).  b2 + delta:
// x2 = 6 + delta/2, x1 = 2 - delta/3, s1 = 2 + delta/3: b2 in [6, 18].
// b3 + delta: x1 = 2 + delta/3, s1 = 2 - delta/3: b3 in [12, 24].
const std::vector<Var> kReadmeMaxVars = {{1, 2, 0, 0, 7.5}, {1, 6, 0, 2, kInf}};
const std::vector<Con> kReadmeMaxCons = {{2, 0, 2, kInf}, {12, 1.5, 6, 18}, {18, 1, 12, 24}};
// As a minimisation every cost and dual value changes sign, the
// right-hand-side ranges stay.
const std::vector<Var> kReadmeMinVars = {{1, 2, 0, -7.5, 0}, {1, 6, 0, -kInf, -2}};
const std::vector<Con> kReadmeMinCons = {{2, 0, 2, kInf}, {12, -1.5, 6, 18}, {18, -1, 12, 24}};

// A degenerate optimum: the README's example with x1 <= 2, so that (2, 6)
// makes all three rows tight.  The two-phase simplex takes x2 in for row 2,
// then x1 in with a tie of rows 1 and 3 (ratio 2): row 1 leaves, and s3 stays
// basic at 0.  Basis x1, x2, s3: x1 = b1 - s1, x2 = b2/2 - s2/2,
// s3 = b3 - 3 b1 - b2 + 3 s1 + s2.  y = (3, 2.5, 0), d(s1) = -3,
// d(s2) = -2.5.  c1 + delta: d(s1) = -3 - delta <= 0: c1 >= 0.  c2 + delta:
// d(s2) = -2.5 - delta/2 <= 0: c2 >= 0.  b1 + delta: x1 = 2 + delta,
// s3 = -3 delta: b1 in [0, 2].  b2 + delta: x2 = 6 + delta/2, s3 = -delta:
// b2 in [0, 12].  b3 + delta: s3 = delta: b3 in [18, +inf).
LpProblem degenerate() {
  return makeProblem(0, {3, 5}, {{{1, 0}, kLess, 2}, {{0, 2}, kLess, 12}, {{3, 2}, kLess, 18}});
}
const std::vector<Var> kDegenerateVars = {{1, 2, 0, 0, kInf}, {1, 6, 0, 0, kInf}};
const std::vector<Con> kDegenerateCons = {{2, 3, 0, 2}, {12, 2.5, 0, 12}, {18, 0, 18, kInf}};

// An "=" row and a ">=" row: min 2 x1 + 4 x2 + 3 x3 + 5 x4 with
// x1 + x2 + x3 + x4 = 10, x2 + x4 >= 3, x1 <= 6.  Optimum x = (6, 3, 1, 0),
// z = 27, basis x1, x2, x3: x1 = b3 - s3, x2 = b2 + s2 - x4,
// x3 = b1 - b2 - b3 - s2 + s3.  y B = c_B: y1 = 3 (x3), y1 + y2 = 4 (x2),
// y1 + y3 = 2 (x1): y = (3, 1, -1).  Reduced costs: x4: 5 - (3 + 1) = 1;
// surplus s2 (column -e2): 0 + y2 = 1; slack s3 (e3): -y3 = 1.
// alpha rows (x_B = .. - alpha x_N): x1: s3 1; x2: s2 -1, x4 1;
// x3: s2 1, s3 -1, x4 0.  c1 + delta: d(s3) = 1 - delta >= 0: c1 <= 3.
// c2 + delta: d(s2) = 1 + delta >= 0, d(x4) = 1 - delta >= 0: c2 in [3, 5].
// c3 + delta: d(s2) = 1 - delta, d(s3) = 1 + delta: c3 in [2, 4].
// c4 (nonbasic): c4 - d4 = 4 and up.  b1 + delta: x3 = 1 + delta: b1 >= 9.
// b2 + delta: x2 = 3 + delta, x3 = 1 - delta: b2 in [0, 4].  b3 + delta:
// x1 = 6 + delta, x3 = 1 - delta: b3 in [0, 7].
LpProblem equalityAndGreater() {
  return makeProblem(1, {2, 4, 3, 5},
                     {{{1, 1, 1, 1}, kEqual, 10}, {{0, 1, 0, 1}, kGreater, 3}, {{1, 0, 0, 0}, kLess, 6}});
}
const std::vector<Var> kEqGeVars = {{1, 6, 0, -kInf, 3}, {1, 3, 0, 3, 5}, {1, 1, 0, 2, 4}, {0, 0, 1, 4, kInf}};
const std::vector<Con> kEqGeCons = {{10, 3, 9, kInf}, {3, 1, 0, 4}, {6, -1, 0, 7}};

// The same problem with rows 2 and 3 entered with negative right-hand
// sides, -x2 - x4 <= -3 and -x1 >= -6: the standard form negates both, so
// that the slack of entered row 2 becomes a surplus column and the surplus
// of entered row 3 a slack column; the variables are the same,
// s2 = -3 + x2 + x4 and s3 = 6 - x1.  Raising the entered b2 relaxes
// x2 + x4 >= 3: dual value -1, b2 in [-4, 0]; raising the entered b3
// tightens x1 <= 6: dual value +1, b3 in [-7, 0].
LpProblem equalityAndNegatedRows() {
  return makeProblem(1, {2, 4, 3, 5},
                     {{{1, 1, 1, 1}, kEqual, 10}, {{0, -1, 0, -1}, kLess, -3}, {{-1, 0, 0, 0}, kGreater, -6}});
}
const std::vector<Con> kEqNegCons = {{10, 3, 9, kInf}, {-3, -1, -4, 0}, {-6, 1, -7, 0}};

// A redundant row: the problem above with a fourth row twice the first,
// 2 x1 + 2 x2 + 2 x3 + 2 x4 = 20.  With row 4 deleted the analysis is that
// of the first three rows, and row 4 shows its left side, dual value 0 and
// the range 20 .. 20; row 1 cannot move alone either (b1 = 11 with b4 = 20
// has no solution): 10 .. 10.  With row 1 deleted instead, row 4 carries
// the dual value 3 / 2 and the range 20 .. 20.
LpProblem redundant() {
  return makeProblem(1, {2, 4, 3, 5},
                     {{{1, 1, 1, 1}, kEqual, 10}, {{0, 1, 0, 1}, kGreater, 3}, {{1, 0, 0, 0}, kLess, 6},
                      {{2, 2, 2, 2}, kEqual, 20}});
}
const std::vector<Con> kRedundant4Cons = {{10, 3, 10, 10}, {3, 1, 0, 4}, {6, -1, 0, 7}, {20, 0, 20, 20, 1}};
const std::vector<Con> kRedundant1Cons = {{10, 0, 10, 10, 1}, {3, 1, 0, 4}, {6, -1, 0, 7}, {20, 1.5, 20, 20}};

// A deleted row that repeats one of two kept "=" rows: min x1 + 2 x2 with
// x1 + x2 = 4, x1 - x2 = 0 and 2 x1 + 2 x2 = 8 (deleted).  x = (2, 2), basis
// x1, x2, B^-1 = [1 1; 1 -1] / 2, y = (1, 2) B^-1 = (1.5, -0.5); no nonbasic
// column, so the costs may take any value.  Row 1 is tied to the deleted
// row: 4 .. 4.  b2 + delta: x1 = 2 + delta/2, x2 = 2 - delta/2: b2 in
// [-4, 4].
LpProblem repeatedEquality() {
  return makeProblem(1, {1, 2}, {{{1, 1}, kEqual, 4}, {{1, -1}, kEqual, 0}, {{2, 2}, kEqual, 8}});
}
const std::vector<Var> kRepeatedVars = {{1, 2, 0, -kInf, kInf}, {1, 2, 0, -kInf, kInf}};
const std::vector<Con> kRepeatedCons = {{4, 1.5, 4, 4}, {0, -0.5, -4, 4}, {8, 0, 8, 8, 1}};

struct HandCase {
  const char* name;
  LpProblem (*problem)();
  std::vector<BasisColumn> basis;
  std::vector<int> deleted;
  const std::vector<Var>* vars;
  const std::vector<Con>* cons;
  bool degenerate;
};

const HandCase kHandCases[] = {
    {"readme_max", readmeMax, {X(1), X(2), S(1)}, {}, &kReadmeMaxVars, &kReadmeMaxCons, false},
    {"readme_min", readmeMin, {S(1), X(2), X(1)}, {}, &kReadmeMinVars, &kReadmeMinCons, false},
    {"degenerate", degenerate, {X(1), X(2), S(3)}, {}, &kDegenerateVars, &kDegenerateCons, true},
    {"equality_and_greater", equalityAndGreater, {X(3), X(2), X(1)}, {}, &kEqGeVars, &kEqGeCons, false},
    {"negated_rows", equalityAndNegatedRows, {X(1), X(2), X(3)}, {}, &kEqGeVars, &kEqNegCons, false},
    {"redundant_row4", redundant, {X(1), X(2), X(3)}, {4}, &kEqGeVars, &kRedundant4Cons, false},
    {"redundant_row1", redundant, {X(1), X(2), X(3)}, {1}, &kEqGeVars, &kRedundant1Cons, false},
    {"repeated_equality", repeatedEquality, {X(1), X(2)}, {3}, &kRepeatedVars, &kRepeatedCons, false},
};

// The cases without a deleted row: a method's table says nothing about
// which entered row it deleted.
constexpr int kWithoutDeletion = 5;

class HandWorked : public ::testing::TestWithParam<HandCase> {};

// EPS0 = 0 (which the dialogue accepts) leaves the round-off tolerance: the
// same figures.
TEST_P(HandWorked, EveryValueAsWorkedOut) {
  const HandCase& c = GetParam();
  const LpProblem p = c.problem();
  for (double EPS0 : {0.000001, 0.0}) {
    SCOPED_TRACE(EPS0);
    Sensitivity s;
    EXPECT_EQ(computeSensitivity(p, basisOf(c.basis, c.deleted), EPS0, s), kSensOk);
    expectAnalysis(s, *c.vars, *c.cons, c.degenerate);
  }
}

INSTANTIATE_TEST_SUITE_P(Sensitivity, HandWorked, ::testing::ValuesIn(kHandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The basis the two-phase simplex ends with, named through ISLK: the same
// analysis as the basis named by hand.
class FromTableau : public ::testing::TestWithParam<HandCase> {};

TEST_P(FromTableau, SameAsTheBasisNamedByHand) {
  const HandCase& c = GetParam();
  const LpProblem entered = c.problem();
  LpProblem p = entered;
  if (p.IMIN == 0)
    for (int j = 1; j <= p.n; ++j) p.c(j) = -p.c(j);
  SolverParams sp;
  sp.NMIT = 20;
  ProblemLimits lim;
  RunState rs;
  std::string out;
  Channel IU;
  IU.toCapture(&out);
  TableauTrace trace(IU, sp, lim);
  ASSERT_EQ(solveTwoPhase(p, sp, lim, rs, trace), SolveEnd::Solved);
  ASSERT_EQ(rs.ISTAT, Istat::Unique);
  ASSERT_EQ(p.m, entered.m);
  RowIVec none;
  FinalBasis fb;
  ASSERT_TRUE(basisFromTable(entered.n, entered.m, p.m, rs.IB, rs.ISLK, none, fb));
  Sensitivity s;
  EXPECT_EQ(computeSensitivity(entered, fb, sp.EPS0, s), kSensOk);
  expectAnalysis(s, *c.vars, *c.cons, c.degenerate);
}

INSTANTIATE_TEST_SUITE_P(Sensitivity, FromTableau,
                         ::testing::ValuesIn(std::begin(kHandCases), std::begin(kHandCases) + kWithoutDeletion),
                         [](const auto& info) { return std::string(info.param.name); });

// The standard form numbers the slack and surplus columns after negating
// the rows with b < 0: X5 (a surplus now) stands for the slack of entered
// row 2, X6 (a slack now) for the surplus of entered row 3; an artificial
// column is no column of the problem as entered.
TEST(Sensitivity, ColumnsOfTheStandardFormNamedAsEntered) {
  LpProblem p = equalityAndNegatedRows();
  RunState rs;
  ProblemLimits lim;
  ASSERT_TRUE(standardForm(p, rs, lim.NMAX, lim.IUNIT));
  EXPECT_EQ(p.TIPO(2), kGreater);
  EXPECT_EQ(p.TIPO(3), kLess);
  const BasisColumn x4 = enteredColumn(4, 4, 3, rs.ISLK);
  EXPECT_EQ(x4.kind, ColumnKind::Original);
  EXPECT_EQ(x4.index, 4);
  const BasisColumn s2 = enteredColumn(5, 4, 3, rs.ISLK);
  EXPECT_EQ(s2.kind, ColumnKind::Slack);
  EXPECT_EQ(s2.index, 2);
  const BasisColumn s3 = enteredColumn(6, 4, 3, rs.ISLK);
  EXPECT_EQ(s3.kind, ColumnKind::Slack);
  EXPECT_EQ(s3.index, 3);
  for (int j : {0, 7, 8}) EXPECT_EQ(enteredColumn(j, 4, 3, rs.ISLK).kind, ColumnKind::None) << j;
  // The starting basis holds the artificial columns of rows 1 and 2.
  RowIVec none;
  FinalBasis fb;
  EXPECT_FALSE(basisFromTable(4, 3, 3, rs.IB, rs.ISLK, none, fb));
  Sensitivity s;
  EXPECT_EQ(computeSensitivity(equalityAndNegatedRows(), fb, 0.000001, s), kSensBadBasis);
}

// ---------------------------------------------------------------- refusals

struct Refusal {
  const char* name;
  LpProblem (*problem)();
  std::vector<BasisColumn> basis;
  std::vector<int> deleted;
  int code;
};

LpProblem twoParallel() {
  // x1 and x2 have the same column: a basis holding both is singular.
  return makeProblem(1, {1, 1}, {{{1, 1}, kGreater, 2}, {{1, 1}, kLess, 5}});
}

const Refusal kRefusals[] = {
    {"too_few_columns", readmeMax, {X(1), X(2)}, {}, kSensBadBasis},
    {"repeated_column", readmeMax, {X(1), X(1), S(1)}, {}, kSensBadBasis},
    {"variable_out_of_range", readmeMax, {X(1), X(3), S(1)}, {}, kSensBadBasis},
    {"artificial_column", readmeMax, {X(1), X(2), BasisColumn{}}, {}, kSensBadBasis},
    {"slack_of_an_equality", equalityAndGreater, {X(1), X(2), S(1)}, {}, kSensBadBasis},
    {"deleted_inequality", readmeMax, {X(1), X(2)}, {1}, kSensBadBasis},
    {"slack_of_a_deleted_row", redundant, {X(1), X(2), S(4)}, {4}, kSensBadBasis},
    {"singular", twoParallel, {X(1), X(2)}, {}, kSensSingular},
    // Basis x1, x2, s3 of the README's example: x = (4, 6), s3 = -6 < 0.
    {"infeasible", readmeMax, {X(1), X(2), S(3)}, {}, kSensInfeasible},
    // Basis s1, s2, s3 (x = 0): feasible, but d = (3, 5) can still improve z max.
    {"not_optimal", readmeMax, {S(1), S(2), S(3)}, {}, kSensNotOptimal},
};

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, WithItsCode) {
  const Refusal& c = GetParam();
  Sensitivity s;
  EXPECT_EQ(computeSensitivity(c.problem(), basisOf(c.basis, c.deleted), 0.000001, s), c.code);
  EXPECT_EQ(s.code, c.code);
}

INSTANTIATE_TEST_SUITE_P(Sensitivity, Refused, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// A reduced cost of the wrong sign by less than the tolerance is zero: the
// basis is optimal, with an end of a cost range at the current cost.  By
// more, the basis is not optimal.
TEST(Sensitivity, ReducedCostWithinTheToleranceIsZero) {
  // The README's example with c1 above the end 7.5 of its range by less
  // than EPS0 times (1 + the largest |c|): d(s2) = -1.5 + (4.5 + 1e-8) / 3,
  // above 0 by 1e-8 / 3, counts as zero, and the range of c1 ends at c1.
  // Above it by 1e-3 / 3 the basis is no longer optimal.
  LpProblem p = readmeMax();
  p.c(1) = 7.5 + 1e-8;
  Sensitivity s;
  ASSERT_EQ(computeSensitivity(p, basisOf({X(1), X(2), S(1)}), 0.000001, s), kSensOk);
  near(s.cHigh(1), p.c(1), "c1 at the end of its range");
  p.c(1) = 7.5 + 1e-3;
  EXPECT_EQ(computeSensitivity(p, basisOf({X(1), X(2), S(1)}), 0.000001, s), kSensNotOptimal);
}

// ---------------------------------------------------------------- section

std::string written(const Sensitivity& s, Charset cs = Charset::Utf8) {
  std::string out;
  Channel IU;
  IU.toCapture(&out);
  IU.setCharset(cs);
  writeSensitivity(IU, s);
  IU.close();
  return out;
}

Sensitivity analysed(const LpProblem& p, const FinalBasis& fb) {
  Sensitivity s;
  EXPECT_EQ(computeSensitivity(p, fb, 0.000001, s), kSensOk);
  return s;
}

// Every line of the README's example: a blank line, the title, the sense,
// the two tables with numbers in 13 columns after a blank.
TEST(SensitivitySection, ReadmeExampleLineByLine) {
  const std::string want =
      "    \n"
      " ANALISIS DE SENSIBILIDAD\n"
      "    \n"
      " costo_red.: cambio de z max por unidad de la variable\n"
      " valor_dual: cambio de z max por unidad de aumento de bi\n"
      "    \n"
      " var.   estado            valor    costo_red.         c_min         c_max\n"
      " X1     basica         2.000000      0.000000      0.000000      7.500000\n"
      " X2     basica         6.000000      0.000000      2.000000     +infinito\n"
      "    \n"
      " restr. tipo          Ai_x    valor_dual         b_min         b_max\n"
      " R1     <=        2.000000      0.000000      2.000000     +infinito\n"
      " R2     <=       12.000000      1.500000      6.000000     18.000000\n"
      " R3     <=       18.000000      1.000000     12.000000     24.000000\n";
  EXPECT_EQ(written(analysed(readmeMax(), basisOf({X(1), X(2), S(1)}))), want);
}

// A minimisation names z min; the "=" and ">=" types; a nonbasic variable;
// -infinito; a deleted row with the word redundante.
TEST(SensitivitySection, MinimisationTypesAndRedundantRow) {
  const std::string want =
      "    \n"
      " ANALISIS DE SENSIBILIDAD\n"
      "    \n"
      " costo_red.: cambio de z min por unidad de la variable\n"
      " valor_dual: cambio de z min por unidad de aumento de bi\n"
      "    \n"
      " var.   estado            valor    costo_red.         c_min         c_max\n"
      " X1     basica         6.000000      0.000000     -infinito      3.000000\n"
      " X2     basica         3.000000      0.000000      3.000000      5.000000\n"
      " X3     basica         1.000000      0.000000      2.000000      4.000000\n"
      " X4     no_basica      0.000000      1.000000      4.000000     +infinito\n"
      "    \n"
      " restr. tipo          Ai_x    valor_dual         b_min         b_max\n"
      " R1     =        10.000000      3.000000     10.000000     10.000000\n"
      " R2     >=        3.000000      1.000000      0.000000      4.000000\n"
      " R3     <=        6.000000     -1.000000      0.000000      7.000000\n"
      " R4     =        20.000000      0.000000     20.000000     20.000000 redundante\n";
  EXPECT_EQ(written(analysed(redundant(), basisOf({X(1), X(2), X(3)}, {4}))), want);
}

// The degenerate optimum ends with the note; in code page 437 the accented
// letter is one byte.
TEST(SensitivitySection, DegenerateNote) {
  const Sensitivity s = analysed(degenerate(), basisOf({X(1), X(2), S(3)}));
  const std::string utf8 = written(s);
  const std::string note = "    \n solución degenerada: los intervalos valen para la base mostrada\n";
  ASSERT_GE(utf8.size(), note.size());
  EXPECT_EQ(utf8.substr(utf8.size() - note.size()), note);
  const std::string cp = written(s, Charset::Cp437);
  EXPECT_NE(cp.find(" soluci\xA2n degenerada"), std::string::npos);
  // A nondegenerate optimum has no note.
  EXPECT_EQ(written(analysed(readmeMax(), basisOf({X(1), X(2), S(1)}))).find("degenerada"), std::string::npos);
}

// Values wider than the field stay apart; columns of 60 variables and 20
// rows keep their names in the first field.
TEST(SensitivitySection, WideValuesStaySeparated) {
  // max x1 over x1 <= 123456789.5: value and range end wider than 13 columns.
  const Sensitivity s = analysed(makeProblem(0, {1}, {{{1}, kLess, 123456789.5}}), basisOf({X(1)}));
  const std::string out = written(s);
  EXPECT_NE(out.find(" X1     basica    123456789.500000      0.000000      0.000000     +infinito\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" R1     <=   123456789.500000      1.000000      0.000000     +infinito\n"),
            std::string::npos)
      << out;
}

// Without an analysis: the title and one line saying why.
TEST(SensitivitySection, NoAnalysisSaysWhy) {
  struct {
    int code;
    const char* line;
  } cases[] = {
      {kSensBadBasis, " la base final no corresponde al problema: no hay análisis de sensibilidad\n"},
      {kSensSingular, " la base final es singular: no hay análisis de sensibilidad\n"},
      {kSensInfeasible, " la base final no es factible: no hay análisis de sensibilidad\n"},
      {kSensNotOptimal, " la base final no es óptima: no hay análisis de sensibilidad\n"},
  };
  for (const auto& c : cases) {
    Sensitivity s;
    s.code = c.code;
    EXPECT_EQ(written(s), std::string("    \n ANALISIS DE SENSIBILIDAD\n") + c.line) << c.code;
  }
}

// A cost row parallel to a constraint, max 1.9 x1 + 1.9 x2 + 0.7 x3 with
// 1.9 x1 + 1.9 x2 + 0.7 x3 <= 14.3: every point of that face is optimal, the
// dual value is 1 and every reduced cost 0, which in floating point comes
// out a few units of 1e-16 away (1.9 / 1.9 is not formed exactly).  With
// EPS0 = 0 the round-off tolerance still takes them as zero.
TEST(Sensitivity, RoundOffIsZeroEvenWithEps0Zero) {
  const LpProblem p = makeProblem(0, {1.9, 1.9, 0.7}, {{{1.9, 1.9, 0.7}, kLess, 14.3}});
  for (double EPS0 : {0.000001, 0.0}) {
    SCOPED_TRACE(EPS0);
    Sensitivity s;
    ASSERT_EQ(computeSensitivity(p, basisOf({X(1)}), EPS0, s), kSensOk);
    expectAnalysis(s, {{1, 14.3 / 1.9, 0, 1.9, kInf}, {0, 0, 0, -kInf, 1.9}, {0, 0, 0, -kInf, 0.7}},
                   {{14.3, 1, 0, kInf}}, false);
  }
}

}  // namespace
