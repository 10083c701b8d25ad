// The two forms of the pivot rules side by side: the most negative reduced
// cost (Dantzig) and Bland's smallest index, for the primal rule (entering
// column, ties of the ratio test), the dual rule (leaving row, entering
// column) and the search the revised method feeds one column at a time.
// The penalty rule's forms are in penalty/tests/entering_test.cpp.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>

#include "tableau/rules.h"

namespace {

using namespace lp;

constexpr double kEps = 0.000001;

Tol tolOf(double eps) { return Tol{eps, false}; }

// ---- entering column of the primal rule --------------------------------

// Reduced costs d(1..n) in row 2 (m = 1), the basic columns, NE (0: all n
// may enter), the column chosen by each form, and DMIN (the same for both:
// the optimality test does not depend on the rule).
struct EnterCase {
  const char* what;
  std::initializer_list<double> d;
  std::initializer_list<int> basic;
  int NE;
  int dantzig;
  int bland;
  double DMIN;
  Tol tol = tolOf(kEps);
};
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.what; }

const EnterCase kEnterCases[] = {
    {"Bland takes the lowest column below -EPS0, Dantzig the most negative",
     {0, -1, -5, -2}, {}, 0, 3, 2, -5},
    {"the lowest candidate is the most negative: both agree", {-7, -1, 0}, {}, 0, 1, 1, -7},
    {"a reduced cost of exactly -EPS0 is not below it", {-kEps, 3, -2}, {}, 0, 3, 3, -2},
    {"a reduced cost within EPS0 of zero does not count for Bland", {-5e-7, -4, -9}, {}, 0, 3, 2,
     -9},
    {"basic columns are no candidates", {-4, -1, -3}, {1}, 0, 3, 2, -3},
    {"columns past NE never enter", {1, -1, -8}, {}, 2, 2, 2, -1},
    {"no column below -EPS0: both give the column of DMIN (an alternative optimum's column)",
     {3, 0, -5e-7, 1}, {}, 0, 3, 3, -5e-7},
    {"every candidate at 10^6 or more: no column", {1e6, 2e6}, {}, 0, 0, 0, 1e6},
    {"EPS0 = 0: any negative reduced cost qualifies", {1, -1e-12, -3}, {}, 0, 3, 2, -3,
     tolOf(0.0)},
    {"exact comparison: the tiniest negative value qualifies, zero does not", {0, -1e-15, -2}, {},
     0, 3, 2, -2, Tol{kEps, true}},
};

class PrimalEntering : public ::testing::TestWithParam<EnterCase> {};

TEST_P(PrimalEntering, EachFormChoosesItsColumn) {
  const EnterCase& c = GetParam();
  Matrix T;
  IVec KB;
  int n = 0;
  for (double v : c.d) T(2, ++n) = v;
  // A column past n with the most attractive cost: never looked at.
  T(2, n + 1) = -100.0;
  for (int b : c.basic) KB(b) = 1;
  const int NE = c.NE == 0 ? n : c.NE;
  for (auto [rule, want] :
       {std::pair{PivotRule::Dantzig, c.dantzig}, {PivotRule::Bland, c.bland}}) {
    const PrimalRule r{rule, c.tol};
    double DMIN = 0.0;
    EXPECT_EQ(r.entering(T, 2, NE, KB, DMIN), want) << c.what;
    EXPECT_EQ(DMIN, c.DMIN) << c.what;

    // The revised method offers the same reduced costs one at a time; it
    // also takes the chosen column's own reduced cost from the search.
    PrimalRule::EnteringSearch<double> s;
    for (int j = 1; j <= NE; ++j)
      if (KB(j) == 0) s.offer(j, T(2, j), c.tol);
    EXPECT_EQ(s.chosen(rule), want) << c.what;
    EXPECT_EQ(s.DMIN, c.DMIN) << c.what;
    if (want != 0) {
      EXPECT_EQ(s.chosenCost(rule), T(2, want)) << c.what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, PrimalEntering, ::testing::ValuesIn(kEnterCases));

// ---- leaving row of the primal rule ---------------------------------------

// The entering column's entries a(1..m) (column 1), the right-hand sides
// (column 2), the basic variables IB(1..m), and the row chosen by each form.
struct LeaveCase {
  const char* what;
  std::initializer_list<double> a;
  std::initializer_list<double> b;
  std::initializer_list<int> IB;
  int dantzig;
  int bland;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.what; }

const LeaveCase kLeaveCases[] = {
    {"a tie: Dantzig keeps the lowest row, Bland the lowest basic variable",
     {1, 2}, {0, 0}, {7, 5}, 1, 2},
    {"a three-way tie: the lowest basic variable stands in the middle", {1, 4, 2}, {3, 12, 6},
     {9, 4, 6}, 1, 2},
    {"the lowest row holds the lowest basic variable: both agree", {1, 2}, {0, 0}, {3, 8}, 1, 1},
    {"no tie: the smallest ratio, whatever the basic variables", {1, 1}, {2, 1}, {1, 9}, 2, 2},
    {"ratios that differ by a hair are no tie", {1, 1}, {1, 1 + 1e-12}, {8, 2}, 1, 1},
    {"an entry of exactly EPS0 is no pivot, however low its basic variable", {kEps, 1}, {0, 5},
     {1, 9}, 2, 2},
    {"negative entries take no part in the tie", {-1, 2, 3}, {0, 0, 0}, {1, 6, 4}, 2, 3},
    {"a tie among rows after a non-tied smaller ratio does not matter", {1, 1, 1}, {2, 1, 2},
     {3, 9, 1}, 2, 2},
    {"no entry above EPS0: unbounded", {0, -1}, {1, 1}, {3, 4}, 0, 0},
};

class PrimalLeaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(PrimalLeaving, EachFormBreaksTiesItsWay) {
  const LeaveCase& c = GetParam();
  Matrix T;
  RowIVec IB;
  int m = 0;
  for (double v : c.a) T(++m, 1) = v;
  int i = 0;
  for (double v : c.b) T(++i, 2) = v;
  i = 0;
  for (int v : c.IB) IB(++i) = v;
  EXPECT_EQ((PrimalRule{PivotRule::Dantzig, tolOf(kEps)}.leaving(T, m, 2, 1, IB)), c.dantzig)
      << c.what;
  EXPECT_EQ((PrimalRule{PivotRule::Bland, tolOf(kEps)}.leaving(T, m, 2, 1, IB)), c.bland)
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rules, PrimalLeaving, ::testing::ValuesIn(kLeaveCases));

// ---- leaving row of the dual rule -------------------------------------------

// The right-hand sides b(1..m) (column 1), the basic variables IB(1..m),
// the row chosen by each form and BMIN (the same for both: it decides
// optimality).
struct DualLeaveCase {
  const char* what;
  std::initializer_list<double> b;
  std::initializer_list<int> IB;
  int dantzig;
  int bland;
  double BMIN;
};
void PrintTo(const DualLeaveCase& c, std::ostream* os) { *os << c.what; }

const DualLeaveCase kDualLeaveCases[] = {
    {"Dantzig the most negative, Bland the lowest basic variable below -EPS0",
     {-1, -5, -3}, {7, 6, 2}, 2, 3, -5},
    {"Bland looks at the basic variable, not at the row", {-2, -1}, {9, 4}, 1, 2, -2},
    {"ties on the most negative keep the lowest row under Dantzig", {-3, -3, 1}, {8, 5, 1}, 1, 2,
     -3},
    {"a row of exactly -EPS0 is not below it, however low its basic variable",
     {-kEps, -2}, {1, 5}, 2, 2, -2},
    {"a row within EPS0 of zero does not count for Bland", {-5e-7, -4, -1}, {1, 7, 3}, 2, 3, -4},
    {"a low basic variable with a positive right-hand side is no candidate", {4, -1, -2},
     {1, 6, 5}, 3, 3, -2},
    {"no row below -EPS0: both give the row of BMIN", {3, -5e-7, 0}, {1, 2, 3}, 2, 2, -5e-7},
    {"every right-hand side at 10^6 or more: no row", {1e6, 3e6}, {1, 2}, 0, 0, 1e6},
};

class DualLeaving : public ::testing::TestWithParam<DualLeaveCase> {};

TEST_P(DualLeaving, EachFormChoosesItsRow) {
  const DualLeaveCase& c = GetParam();
  Matrix T;
  RowIVec IB;
  int m = 0;
  for (double v : c.b) T(++m, 1) = v;
  int i = 0;
  for (int v : c.IB) IB(++i) = v;
  for (auto [rule, want] :
       {std::pair{PivotRule::Dantzig, c.dantzig}, {PivotRule::Bland, c.bland}}) {
    double BMIN = 0.0;
    EXPECT_EQ((DualRule{rule, tolOf(kEps)}.leaving(T, m, 1, IB, BMIN)), want) << c.what;
    EXPECT_EQ(BMIN, c.BMIN) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, DualLeaving, ::testing::ValuesIn(kDualLeaveCases));

// ---- entering column of the dual rule -----------------------------------

// Row 1 holds the leaving row's entries a(1..n), row 2 the reduced costs;
// the basic columns; the column chosen, the same under both forms (ties of
// the quotient go to the lowest column in each).
struct DualEnterCase {
  const char* what;
  std::initializer_list<double> a;
  std::initializer_list<double> d;
  std::initializer_list<int> basic;
  int column;
};
void PrintTo(const DualEnterCase& c, std::ostream* os) { *os << c.what; }

const DualEnterCase kDualEnterCases[] = {
    {"the largest quotient d / a over a <= -EPS0", {-1, -2, -1}, {3, 2, 5}, {}, 2},
    {"ties of the quotient keep the lowest column", {-2, -1, -1}, {0, 0, 0}, {}, 1},
    {"a tie for the largest quotient keeps the lowest of the tied columns", {-1, -4, -2},
     {2, 2, 1}, {}, 2},
    {"an entry of exactly -EPS0 qualifies", {-kEps, -1}, {0, 1}, {}, 1},
    {"an entry within EPS0 of zero does not", {-5e-7, -1}, {0, 1}, {}, 2},
    {"positive entries do not qualify", {2, -1, 3}, {0, 4, 0}, {}, 2},
    {"basic columns are skipped", {-1, -1}, {0, 3}, {1}, 2},
    {"no entry at or below -EPS0: no column (no feasible solution)", {0, 1}, {1, 1}, {}, 0},
};

class DualEntering : public ::testing::TestWithParam<DualEnterCase> {};

TEST_P(DualEntering, BothFormsTakeTheLowestColumnOnTies) {
  const DualEnterCase& c = GetParam();
  Matrix T;
  IVec KB;
  int n = 0;
  for (double v : c.a) T(1, ++n) = v;
  int j = 0;
  for (double v : c.d) T(2, ++j) = v;
  for (int b : c.basic) KB(b) = 1;
  for (PivotRule rule : {PivotRule::Dantzig, PivotRule::Bland})
    EXPECT_EQ((DualRule{rule, tolOf(kEps)}.entering(T, 2, 1, n, KB)), c.column) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rules, DualEntering, ::testing::ValuesIn(kDualEnterCases));

}  // namespace
