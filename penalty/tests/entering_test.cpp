// The entering rule of the penalty stage: absolute and relative priority for
// the artificial reduced costs, by the method's own rule and by Bland's.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <tuple>

#include "penalty/penalty.h"

namespace {

constexpr double kEps = 0.000001;

// One case: objective reduced costs dR and artificial reduced costs dA of
// columns 1..NS (m = 1, so the cost rows are 2 and 3), the columns that are
// basic, and the columns expected under absolute and relative priority, by
// the method's own rule and by Bland's rule (absolute: the lowest column with
// dA < -EPS0; relative: among the columns with dA <= -EPS0 the lowest with
// dR < -EPS0, else the lowest of them).
struct Case {
  const char* what;
  std::initializer_list<double> dR;
  std::initializer_list<double> dA;
  std::initializer_list<int> basic;
  int absolute;
  int relative;
  int blandAbsolute;
  int blandRelative;
  double eps = kEps;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

const Case kCases[] = {
    {"absolute takes the smallest dA, relative the smallest dR among dA <= -EPS0",
     {4, 1, 0}, {-3, -2, 1}, {}, 1, 2, 1, 1},
    {"ties on dA keep the lowest column whatever dR", {5, -7, 0}, {-2, -2, 0}, {}, 1, 2, 1, 2},
    {"ties on dR keep the lowest column", {1, 1, 0}, {-1, -3, 0}, {}, 2, 1, 1, 1},
    {"relative takes a positive dR when every lowering column has one",
     {3, 1, 0}, {-1, -1, 1}, {}, 1, 2, 1, 1},
    {"a column that raises the artificial objective does not compete on dR",
     {3, -9, 0}, {-1, 2, 0}, {}, 1, 1, 1, 1},
    {"basic columns are skipped", {0, 1, 2}, {-5, -1, -2}, {1}, 3, 2, 2, 2},
    {"no column lowers the artificial objective: none enters", {-4, -1, 0}, {0, 1, 2}, {}, 0, 0,
     0, 0},
    {"dA exactly -EPS0 with a negative dR enters under both priorities",
     {-2, 5, 0}, {-kEps, 0, 0}, {}, 1, 1, 1, 1},
    {"dA exactly -EPS0 with dR >= -EPS0 gives no column", {-kEps, 5, 0}, {-kEps, 0, 0}, {}, 0, 0,
     0, 0},
    {"dR of 10^6 or more is never taken: relative falls back to JA",
     {1000000, 2000000, 0}, {-1, -2, 0}, {}, 2, 2, 1, 1},
    {"a dA of 10^6 or more is never taken", {-1, 0, 0}, {1000000, 1000000, 1000000}, {}, 0, 0, 0,
     0},
    {"EPS0 = 0: any negative dA lowers the artificial objective", {2, 1, 5}, {-1e-9, -1e-12, 0},
     {}, 1, 2, 1, 1, 0.0},
    {"EPS0 = 0: a column with dA = 0 competes on dR as well", {2, 1, 0}, {-1e-9, -1e-12, 0},
     {}, 1, 3, 1, 1, 0.0},
    {"dA within the tolerance does not count", {-1, -1, 0}, {-1e-7, -5e-7, 0}, {}, 0, 0, 0, 0},
    {"Bland: the lowest column lowering the artificial objective (absolute), the lowest of them "
     "with a negative dR (relative)",
     {3, -1, -5}, {-1, -2, -4}, {}, 3, 3, 1, 2},
    {"Bland relative: a negative dR of a column that raises the artificial objective is no reason",
     {-6, 2, -1}, {3, -1, -1}, {}, 2, 3, 2, 3},
    {"no dA below -EPS0, two at exactly -EPS0 with negative dR: the smallest dR, or the lowest",
     {-1, -3, 0}, {-kEps, -kEps, 0}, {}, 2, 2, 1, 1},
    {"relative: a dA of exactly -EPS0 counts among the columns that lower the artificial "
     "objective, also when none has a negative dR",
     {1, 2, 0}, {-kEps, -3, 0}, {}, 2, 1, 2, 1},
};

class Entering : public ::testing::TestWithParam<Case> {};

TEST_P(Entering, ChoosesPerPriority) {
  const Case& c = GetParam();
  lp::Matrix T(lp::kPenaltyLdt);
  lp::IVec KB;
  const int m = 1;
  int NS = 0;
  for (double v : c.dR) T(m + 1, ++NS) = v;
  int j = 0;
  for (double v : c.dA) T(m + 2, ++j) = v;
  // An artificial column after NS with the most attractive costs: never chosen.
  T(m + 1, NS + 1) = -100.0;
  T(m + 2, NS + 1) = -100.0;
  for (int b : c.basic) KB(b) = 1;
  const auto entering = [&](lp::PivotRule form, int priority) {
    const lp::PenaltyRule rule{form, lp::Tol{c.eps, false}, priority};
    return rule.entering(T, m + 1, m + 2, NS, KB);
  };
  for (auto [form, absolute, relative] :
       {std::tuple{lp::PivotRule::Dantzig, c.absolute, c.relative},
        {lp::PivotRule::Bland, c.blandAbsolute, c.blandRelative}}) {
    const char* name = form == lp::PivotRule::Bland ? " (Bland)" : "";
    EXPECT_EQ(entering(form, 0), absolute) << c.what << name;
    EXPECT_EQ(entering(form, 1), relative) << c.what << name;
    // Any value other than 1 is the absolute priority.
    EXPECT_EQ(entering(form, 7), absolute) << c.what << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, Entering, ::testing::ValuesIn(kCases));

}  // namespace
