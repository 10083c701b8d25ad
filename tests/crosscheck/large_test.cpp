// Cross-check on problems with large right-hand sides (up to 10^9) and large
// whole coefficients. On every problem a program either agrees with glpsol on
// the outcome and z, or says that its answer may be spoilt by rounding (the
// rounding warning in the results file and on the screen) and ends with
// status 1. The problems of the reports of wrong answers on large numbers are
// fixed cases; the generated sets are checked to hold what they promise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "lpfront/datafile.h"
#include "lpfront/input.h"
#include "lpfront/session.h"
#include "tests/crosscheck/glpk.h"
#include "tests/crosscheck/harness.h"
#include "tests/crosscheck/model.h"
#include "tests/crosscheck/problem.h"
#include "tests/crosscheck/programs.h"
#include "tests/crosscheck/report.h"
#include "tests/crosscheck/runner.h"

namespace cc {
namespace {

constexpr int kLargePlainCount = 100;
constexpr int kLargeDualCount = 80;

// z within 1e-9 of its size; a row may miss by 1e-9 of |b_i| + sum |a_ij x_j|.
Tolerances largeTolerances() {
  Tolerances t;
  t.zRel = 1e-9;
  t.rowRel = 1e-9;
  return t;
}

bool sameZ(const Parsed& got, double z) {
  return got.haveZ && std::fabs(got.z - z) <= largeTolerances().zRel * std::max(1.0, std::fabs(z)) + got.zUnit;
}

// What one run comes to.
struct Verdict {
  std::vector<std::string> faults;
  bool warned = false;      // the rounding warning, in the report or on the screen
  bool falseAlarm = false;  // the warning on a right optimum
  bool cycling = false;     // dual_simplex: the dual method itself cycles
};

Verdict judge(const Program& prog, const Problem& p, const Solved& s, const Reference& ref) {
  Verdict v;
  const Tolerances tol = largeTolerances();
  v.warned = s.parsed.warning || s.screenWarning;
  if (v.warned) {
    if (!s.parsed.warning) v.faults.push_back("the rounding warning is on the screen but not in the results file");
    if (!s.screenWarning) v.faults.push_back("the rounding warning is in the results file but not on the screen");
    if (s.status != 1) v.faults.push_back("the rounding warning with exit status " + std::to_string(s.status));
    if (ref.outcome == Outcome::Optimal && s.parsed.outcome == Outcome::Optimal && sameZ(s.parsed, ref.z) &&
        checkFeasible(p, s.parsed.x, tol).empty()) {
      std::ostringstream m;
      m.precision(15);
      m << "false alarm: the rounding warning on an optimum whose z = " << s.parsed.z
        << " is glpsol's and whose printed solution keeps every row";
      v.falseAlarm = true;
      v.faults.push_back(m.str());
    }
    return v;
  }
  v.faults = s.faults;
  if (v.faults.empty() && prog.dual && s.parsed.outcome == Outcome::Limit && dualMethod(p, 500) == Outcome::Limit)
    v.cycling = true;  // 500 pivots of the method itself end nowhere either
  else if (v.faults.empty())
    v.faults = checkAgainst(p, s.parsed, ref, tol);
  if (!v.faults.empty() && s.parsed.outcome != ref.outcome &&
      (s.parsed.outcome == Outcome::Optimal || s.parsed.outcome == Outcome::Unbounded)) {
    // Whether the check of the solution against the rows can see it.
    std::vector<std::string> rows = checkFeasible(p, s.parsed.x, tol);
    if (rows.empty()) v.faults.push_back("the printed solution keeps every row");
    for (const auto& f : rows) v.faults.push_back("printed solution: " + f);
  }
  return v;
}

// A short name for a fault, to count the failures by kind.
std::string kindOf(const std::string& fault) {
  auto starts = [&](const char* w) { return fault.rfind(w, 0) == 0; };
  if (starts("outcome ")) {
    // "outcome unbounded, glpsol says optimal"
    size_t comma = fault.find(", glpsol says ");
    if (comma != std::string::npos) return fault.substr(8, comma - 8) + " for " + fault.substr(comma + 14);
  }
  if (starts("row ")) return "a row broken by the solution";
  if (starts("X") && fault.find("is negative") != std::string::npos) return "a negative x";
  if (starts("z = ") || starts("c . x = ")) return "another z";
  if (starts("printed z")) return "z is not c . x";
  if (fault.find("direction") != std::string::npos || starts("the objective")) return "not a direction of the set";
  if (starts("exit status")) return fault.substr(0, fault.find(';'));
  if (starts("false alarm")) return "false alarm";
  return fault.substr(0, 40);
}

std::string tally(const std::map<std::string, int>& kinds) {
  std::string s;
  for (const auto& [k, n] : kinds) s += (s.empty() ? "" : ", ") + k + " " + std::to_string(n);
  return s;
}

// Solves problems 0..total-1 of the large plain or dual set with `prog` and
// with glpsol and judges every run.
void largeCheck(const Program& prog, bool dualSet, int total) {
  if (prog.exe.empty()) GTEST_SKIP() << prog.name << " is not built (or CROSSCHECK_ variable names no program)";
  std::string glpsol = glpsolPath();
  if (glpsol.empty()) GTEST_SKIP() << "glpsol not found: install glpk-utils (scripts/setup.sh does)";
  Scratch scratch(prog.name + "-large");
  ASSERT_TRUE(scratch.ok());

  int failures = 0, warned = 0, falseAlarms = 0, cycles = 0;
  std::map<Outcome, int> seen;
  std::map<std::string, int> kinds;
  std::vector<std::string> alarms;
  for (int k = 0; k < total; ++k) {
    Problem p = dualSet ? makeDualLarge(seed(), k) : makePlainLarge(seed(), k);
    std::string dir = scratch.folder(k);
    Reference ref = solveWithGlpsol(glpsol, dir, p);
    RunOptions opt;
    opt.IUNIT = dualSet ? 0 : k % 2;  // every other problem with unit columns as starting basic variables
    Solved s = solveWith(prog, p, dir, opt);
    Verdict v = judge(prog, p, s, ref);
    warned += v.warned;
    cycles += v.cycling;
    ++seen[s.parsed.outcome];
    bool failed = !v.faults.empty();
    if (failed) {
      ++failures;
      ++kinds[kindOf(v.faults[0])];
      if (v.falseAlarm) {
        ++falseAlarms;
        alarms.push_back(describe(p) + " in " + dir);
      }
      if (failures <= kShownFailures)
        ADD_FAILURE() << prog.name << ", " << describe(p) << ", " << describe(opt) << ":" << joined(v.faults)
                      << "\n  files in " << dir << "\n  again: " << regenerate(p);
    }
    scratch.done(dir, failed);
  }
  std::cout << "[ crosscheck ] " << prog.name << ", large numbers: " << total << " problems, "
            << seen[Outcome::Optimal] << " optimal, " << seen[Outcome::Infeasible] << " infeasible, "
            << seen[Outcome::Unbounded] << " unbounded; " << warned << " with the rounding warning ("
            << falseAlarms << " false alarms)";
  if (prog.dual) std::cout << ", " << cycles << " cycling";
  std::cout << "\n";
  if (failures > 0) std::cout << "[ crosscheck ] " << prog.name << ", large numbers, failures: " << tally(kinds) << "\n";
  EXPECT_EQ(failures, 0) << failures << " of " << total << " problems with large numbers fail (" << tally(kinds)
                         << "); " << warned << " runs with the rounding warning, " << falseAlarms
                         << " of them false alarms" << joined(alarms) << "\n  working folders under " << scratch.root();
}

TEST(CrossCheckLarge, TableauSimplexAgreesWithGlpsolOrWarns) { largeCheck(tableau(), false, count(kLargePlainCount)); }
TEST(CrossCheckLarge, RevisedSimplexAgreesWithGlpsolOrWarns) { largeCheck(revised(), false, count(kLargePlainCount)); }
TEST(CrossCheckLarge, PenaltySimplexAbsolutePriorityAgreesWithGlpsolOrWarns) {
  largeCheck(penalty(0), false, count(kLargePlainCount));
}
TEST(CrossCheckLarge, PenaltySimplexRelativePriorityAgreesWithGlpsolOrWarns) {
  largeCheck(penalty(1), false, count(kLargePlainCount));
}
TEST(CrossCheckLarge, DualSimplexAgreesWithGlpsolOrWarns) { largeCheck(dual(), true, count(kLargeDualCount)); }

// The problems of the reports, in whole units: each is well scaled and has
// one optimum, so every program that accepts it must find that z, without
// the warning.
struct FixedCase {
  const char* name;
  bool minimize;
  std::vector<long> c;               // units
  std::vector<std::vector<long>> a;  // units
  std::vector<int> type;
  std::vector<long> b;  // units
  double z;
  bool forDual;  // dual_simplex accepts it (costs of the right sign, no "=" row)
};

const FixedCase kFixedCases[] = {
    // The README example with every right-hand side times 10^6.
    {"ReadmeExampleTimesAMillion", false, {3, 5}, {{1, 0}, {0, 2}, {3, 2}}, {-1, -1, -1},
     {4000000, 12000000, 18000000}, 36000000.0, false},
    {"CoverOfAMillion", true, {1, 1}, {{1, 1}}, {1}, {1000000}, 1000000.0, true},
    {"CostOfTenMillion", true, {10000000}, {{1}}, {1}, {1}, 10000000.0, true},
};

Problem fixedProblem(const FixedCase& f) {
  Problem p;
  p.id = 0;
  p.large = true;
  p.forDual = f.forDual;
  p.minimize = f.minimize;
  p.n = static_cast<int>(f.c.size());
  p.m = static_cast<int>(f.b.size());
  for (long v : f.c) p.c.push_back(10 * v);
  for (const auto& row : f.a) {
    p.a.emplace_back();
    for (long v : row) p.a.back().push_back(10 * v);
  }
  p.type = f.type;
  for (long v : f.b) p.b.push_back(10 * v);
  p.intended = Outcome::Optimal;
  return p;
}

struct FixedRun {
  int program;  // 0 tableau, 1 revised, 2 penalty absolute, 3 penalty relative, 4 dual
  int fixedCase;
};

void PrintTo(const FixedRun& r, std::ostream* os) { *os << "program " << r.program << ", case " << r.fixedCase; }

Program programNo(int k) {
  switch (k) {
    case 0: return tableau();
    case 1: return revised();
    case 2: return penalty(0);
    case 3: return penalty(1);
    default: return dual();
  }
}

std::vector<FixedRun> fixedRuns() {
  std::vector<FixedRun> runs;
  for (int c = 0; c < static_cast<int>(std::size(kFixedCases)); ++c)
    for (int k = 0; k < 5; ++k)
      if (k < 4 || kFixedCases[c].forDual) runs.push_back({k, c});
  return runs;
}

class FixedLargeCase : public ::testing::TestWithParam<FixedRun> {};

TEST_P(FixedLargeCase, SolvedWithItsOptimum) {
  const Program prog = programNo(GetParam().program);
  const FixedCase& f = kFixedCases[GetParam().fixedCase];
  if (prog.exe.empty()) GTEST_SKIP() << prog.name << " is not built (or CROSSCHECK_ variable names no program)";
  Problem p = fixedProblem(f);
  std::string dir = makeTempDir("crosscheck-fixed");
  ASSERT_FALSE(dir.empty());

  std::string glpsol = glpsolPath();
  if (!glpsol.empty()) {
    // The z of the table is glpsol's too.
    Reference g = solveWithGlpsol(glpsol, dir, p);
    EXPECT_EQ(g.outcome, Outcome::Optimal) << g.note;
    EXPECT_NEAR(g.z, f.z, 1e-9 * f.z);
  }
  Solved s = solveWith(prog, p, dir);
  Reference ref;
  ref.outcome = Outcome::Optimal;
  ref.haveZ = true;
  ref.z = f.z;
  EXPECT_FALSE(s.parsed.warning || s.screenWarning) << "the rounding warning on an exact, well-scaled problem";
  std::vector<std::string> faults = s.faults;
  if (faults.empty()) faults = checkAgainst(p, s.parsed, ref, largeTolerances());
  std::ostringstream got;
  got.precision(15);
  got << outcomeName(s.parsed.outcome);
  if (s.parsed.haveZ) got << ", z = " << s.parsed.z;
  EXPECT_TRUE(faults.empty()) << prog.name << " on " << f.name << " (z = " << f.z << "): " << got.str()
                              << joined(faults) << "\n  files in " << dir;
  if (faults.empty()) removeTree(dir);
}

std::string fixedRunName(const ::testing::TestParamInfo<FixedRun>& info) {
  std::string name = programNo(info.param.program).name + "_" + kFixedCases[info.param.fixedCase].name;
  for (auto& ch : name)
    if (ch == '/') ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(CrossCheckLarge, FixedLargeCase, ::testing::ValuesIn(fixedRuns()), fixedRunName);

// The rules a run is judged by, on made-up runs of the README example
// times 10^6 (z = 36000000 at (2e6, 6e6)).
TEST(CrossCheckLarge, RulesForTheRoundingWarning) {
  const Problem p = fixedProblem(kFixedCases[0]);
  Reference optimum;
  optimum.outcome = Outcome::Optimal;
  optimum.haveZ = true;
  optimum.z = 36000000.0;
  auto run = [](Outcome o, std::vector<double> x, bool inReport, bool onScreen, int status) {
    Solved s;
    s.parsed.outcome = o;
    s.parsed.haveZ = o == Outcome::Optimal;
    s.parsed.x = x;
    s.parsed.z = 3 * x[0] + 5 * x[1];
    s.parsed.zUnit = 5e-7;
    s.parsed.warning = inReport;
    s.screenWarning = onScreen;
    s.status = status;
    if (status != 0) s.faults.push_back("exit status " + std::to_string(status) + "; screen ends with:\n");
    return s;
  };
  const std::vector<double> right = {2000000.0, 6000000.0}, broken = {2000000.0, 6100000.0},
                            worse = {2000000.0, 5000000.0};
  struct Case {
    const char* name;
    Solved s;
    bool good, warned, falseAlarm;
  } cases[] = {
      {"right, no warning", run(Outcome::Optimal, right, false, false, 0), true, false, false},
      {"wrong z, no warning", run(Outcome::Optimal, worse, false, false, 0), false, false, false},
      {"broken row, warning, status 1", run(Outcome::Optimal, broken, true, true, 1), true, true, false},
      {"wrong z, warning, status 1", run(Outcome::Optimal, worse, true, true, 1), true, true, false},
      {"wrong outcome, warning, status 1", run(Outcome::Unbounded, right, true, true, 1), true, true, false},
      {"warning with status 0", run(Outcome::Optimal, broken, true, true, 0), false, true, false},
      {"warning only in the report", run(Outcome::Optimal, broken, true, false, 1), false, true, false},
      {"warning only on the screen", run(Outcome::Optimal, broken, false, true, 1), false, true, false},
      {"status 1 without the warning", run(Outcome::Optimal, right, false, false, 1), false, false, false},
      {"false alarm", run(Outcome::Optimal, right, true, true, 1), false, true, true},
  };
  for (const auto& c : cases) {
    Verdict v = judge(tableau(), p, c.s, optimum);
    EXPECT_EQ(v.faults.empty(), c.good) << c.name << ":" << joined(v.faults);
    EXPECT_EQ(v.warned, c.warned) << c.name;
    EXPECT_EQ(v.falseAlarm, c.falseAlarm) << c.name;
  }
}

// The large sets hold what they promise: whole numbers only, right-hand
// sides up to 10^9 and mostly above 10^6, coefficients up to 10^9,
// the limits of the programs, and the outcome (and z, times zFactor) of the
// problem they were made from, as glpsol finds them.
void checkLargeSet(bool dualSet, int total) {
  int bigB = 0, hugeB = 0, bigA = 0, zeroB = 0;
  for (int k = 0; k < total; ++k) {
    Problem p = dualSet ? makeDualLarge(seed(), k) : makePlainLarge(seed(), k);
    ASSERT_TRUE(p.large);
    ASSERT_LE(p.m, 20);
    ASSERT_LE(dualSet ? p.n + p.m : standardColumns(p), 60) << describe(p);
    long maxB = 0, maxA = 0;
    for (int i = 0; i < p.m; ++i) {
      ASSERT_EQ(p.b[i] % 10, 0) << describe(p) << ": b" << i + 1 << " is not a whole number";
      maxB = std::max(maxB, std::labs(p.b[i]) / 10);
      for (int j = 0; j < p.n; ++j) {
        ASSERT_EQ(p.a[i][j] % 10, 0) << describe(p) << ": a" << i + 1 << "," << j + 1 << " is not a whole number";
        maxA = std::max(maxA, std::labs(p.a[i][j]) / 10);
      }
      if (dualSet) {
        ASSERT_NE(p.type[i], 0) << describe(p);
      }
    }
    for (int j = 0; j < p.n; ++j) {
      ASSERT_EQ(p.c[j] % 10, 0) << describe(p) << ": c" << j + 1 << " is not a whole number";
      maxA = std::max(maxA, std::labs(p.c[j]) / 10);
      if (dualSet) {
        ASSERT_TRUE(p.minimize ? p.c[j] >= 0 : p.c[j] <= 0) << describe(p);
      }
    }
    ASSERT_LE(maxB, kLargeRhsMax) << describe(p);
    ASSERT_LE(maxA, 1000000000) << describe(p);
    zeroB += maxB == 0;
    bigB += maxB >= 1000000;
    hugeB += maxB >= 100000000;
    bigA += maxA >= 100000;
  }
  EXPECT_GE(bigB * 10, (total - zeroB) * 8) << "fewer than 8 in 10 problems have a right-hand side of 10^6 or more";
  EXPECT_GE(hugeB * 5, total) << "fewer than 1 in 5 problems have a right-hand side of 10^8 or more";
  EXPECT_GE(bigA * 5, total) << "fewer than 1 in 5 problems have a coefficient of 10^5 or more";

  std::string glpsol = glpsolPath();
  if (glpsol.empty()) GTEST_SKIP() << "glpsol not found: install glpk-utils (scripts/setup.sh does)";
  Scratch scratch(dualSet ? "largedualset" : "largeplainset");
  ASSERT_TRUE(scratch.ok());
  std::map<Outcome, int> seen;
  for (int k = 0; k < total; ++k) {
    Problem p = dualSet ? makeDualLarge(seed(), k) : makePlainLarge(seed(), k);
    Problem base = dualSet ? makeDual(largeBaseSeed(seed()), k) : makePlain(largeBaseSeed(seed()), k);
    std::string dir = scratch.folder(k);
    Reference ref = solveWithGlpsol(glpsol, dir, p);
    std::filesystem::create_directories(dir + "/base");
    Reference was = solveWithGlpsol(glpsol, dir + "/base", base);
    ++seen[ref.outcome];
    bool failed = ref.outcome == Outcome::Unknown || ref.outcome != was.outcome ||
                  (p.intended != Outcome::Unknown && ref.outcome != p.intended) ||
                  (dualSet && ref.outcome == Outcome::Unbounded);
    EXPECT_FALSE(failed) << describe(p) << " built to be " << outcomeName(p.intended) << ", glpsol says "
                         << outcomeName(ref.outcome) << " " << ref.note << "; on the problem it was made from "
                         << outcomeName(was.outcome);
    if (!failed && ref.outcome == Outcome::Optimal) {
      double z = static_cast<double>(p.zFactor) * was.z;
      bool off = std::fabs(ref.z - z) > 1e-9 * std::max(1.0, std::fabs(z));
      EXPECT_FALSE(off) << describe(p) << ": glpsol z = " << ref.z << ", " << p.zFactor << " times "
                        << was.z << " expected";
      failed = off;
    }
    scratch.done(dir, failed);
  }
  std::cout << "[ crosscheck ] large " << (dualSet ? "dual" : "plain") << " set: " << seen[Outcome::Optimal]
            << " optimal, " << seen[Outcome::Infeasible] << " infeasible, " << seen[Outcome::Unbounded]
            << " unbounded of " << total << "\n";
  EXPECT_GE(seen[Outcome::Optimal] * 5, total);
  EXPECT_GE(seen[Outcome::Infeasible] * 8, total);
  if (!dualSet) {
    EXPECT_GE(seen[Outcome::Unbounded] * 8, total);
  }
}

TEST(CrossCheckProblems, LargePlainSetKeepsTheOutcomesWithLargeNumbers) {
  checkLargeSet(false, count(kLargePlainCount));
}
TEST(CrossCheckProblems, LargeDualSetKeepsTheOutcomesWithLargeNumbers) { checkLargeSet(true, count(kLargeDualCount)); }

// The files hold the large numbers exactly: the data files as the programs
// read them, the LP file as glpsol reads it (written back in GLPK's own
// format with 15 significant digits).
std::string readBackPlain(const Problem& p, const std::string& text, bool labelled) {
  lp::LineInput in;
  in.fromText(text);
  // The readers acknowledge every item on the screen: kept off the output.
  std::string screen;
  lp::scr().toCapture(&screen);
  static lp::LpProblem q(21);
  static lp::SolverParams sp;
  static lp::ProblemLimits lim;
  q = lp::LpProblem(21);
  lim = lp::ProblemLimits{};
  const lp::ReadEnd end =
      labelled ? lp::LEEDAT_DUAL(in, q, lim) : lp::LEEDAT(in, q, sp, lim, false);
  lp::scr().close();
  if (end != lp::ReadEnd::Accepted) return "the file is not read: " + screen;
  if (q.n != p.n || q.m != p.m) return "n or m read wrong";
  std::ostringstream bad;
  bad.precision(17);
  for (int j = 0; j < p.n; ++j)
    if (q.c(j + 1) != val(p.c[j])) bad << " c" << j + 1 << " = " << q.c(j + 1);
  for (int i = 0; i < p.m; ++i) {
    for (int j = 0; j < p.n; ++j)
      if (q.A(i + 1, j + 1) != val(p.a[i][j])) bad << " a" << i + 1 << "," << j + 1 << " = " << q.A(i + 1, j + 1);
    if (q.TIPO(i + 1) != p.type[i]) bad << " type of row " << i + 1;
    if (q.b(i + 1) != val(p.b[i])) bad << " b" << i + 1 << " = " << q.b(i + 1);
  }
  return bad.str();
}

TEST(LargeFiles, DataFilesHoldEveryNumberExactly) {
  for (int k = 0; k < 40; ++k) {
    Problem p = makePlainLarge(seed(), k);
    EXPECT_EQ(readBackPlain(p, plainFile(p, {}), false), "") << describe(p) << ", plain layout";
    Problem d = makeDualLarge(seed(), k);
    EXPECT_EQ(readBackPlain(d, labelledFile(d), true), "") << describe(d) << ", labelled layout";
  }
  // The extremes: 10^9 and -10^9 on the right, a coefficient of 99999999.
  Problem p;
  p.n = 2;
  p.m = 2;
  p.c = {999999990, -10};
  p.a = {{10, 999999990}, {-999999990, 10}};
  p.type = {-1, 1};
  p.b = {10 * kLargeRhsMax, -10 * kLargeRhsMax};
  EXPECT_EQ(readBackPlain(p, plainFile(p, {}), false), "");
  EXPECT_EQ(readBackPlain(p, labelledFile(p), true), "");
  EXPECT_NE(labelledFile(p).find("\n>-1000000000.000000\n"), std::string::npos) << labelledFile(p);
}

TEST(LargeFiles, LpFileHoldsEveryNumberExactly) {
  std::string glpsol = glpsolPath();
  if (glpsol.empty()) GTEST_SKIP() << "glpsol not found: install glpk-utils (scripts/setup.sh does)";
  Scratch scratch("largelp");
  ASSERT_TRUE(scratch.ok());
  for (int k = 0; k < 40; ++k) {
    Problem p = k % 2 ? makeDualLarge(seed(), k) : makePlainLarge(seed(), k);
    std::string dir = scratch.folder(k);
    ASSERT_TRUE(writeFile(dir + "/p.lp", lpFile(p)));
    RunResult rr = runIn(dir, glpsol, {"--lp", "p.lp", "--check", "--wglp", "p.glp"});
    bool ok = false;
    std::string text = readFile(dir + "/p.glp", &ok);
    ASSERT_TRUE(rr.started && ok) << rr.screen;
    // "a i j v" (row 0: the objective; columns named x<j> in the order they
    // first appear) and "i i l|u|s v" (>=, <=, =; a row without such a line
    // is "= 0"), numbers in up to 15 significant digits.
    std::map<int, int> column;  // glpk column -> j
    std::map<std::pair<int, int>, double> coef;
    std::map<int, std::pair<int, double>> rhs;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream f(line);
      std::string tag, what;
      f >> tag;
      if (tag == "n") {
        int k2 = 0;
        std::string name;
        if (f >> what >> k2 >> name && what == "j" && name.size() > 1) column[k2] = std::atoi(name.c_str() + 1);
      } else if (tag == "a") {
        int i = 0, j = 0;
        double v = 0;
        f >> i >> j >> v;
        coef[{i, j}] = v;
      } else if (tag == "i") {
        int i = 0;
        double v = 0;
        f >> i >> what >> v;
        rhs[i] = {what == "l" ? 1 : what == "u" ? -1 : what == "s" ? 0 : 9, v};
      }
    }
    std::ostringstream bad;
    bad.precision(17);
    std::map<std::pair<int, int>, double> want;
    for (int j = 0; j < p.n; ++j)
      if (p.c[j] != 0) want[{0, j + 1}] = val(p.c[j]);
    for (int i = 0; i < p.m; ++i) {
      for (int j = 0; j < p.n; ++j)
        if (p.a[i][j] != 0) want[{i + 1, j + 1}] = val(p.a[i][j]);
      auto [type, b] = rhs.count(i + 1) ? rhs[i + 1] : std::pair<int, double>(0, 0.0);
      if (type != p.type[i] || b != val(p.b[i])) bad << " row " << i + 1 << ": type " << type << ", b = " << b;
    }
    std::map<std::pair<int, int>, double> got;
    for (const auto& [ij, v] : coef) got[{ij.first, column[ij.second]}] = v;
    if (got != want) bad << " the coefficients differ";
    EXPECT_EQ(bad.str(), "") << describe(p) << ", files in " << dir;
    scratch.done(dir, !bad.str().empty());
  }
}

}  // namespace
}  // namespace cc
