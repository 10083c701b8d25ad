// Cross-check of the solver programs against glpsol on generated problems,
// and of the three two-phase programs against one another (the set with
// large numbers is checked in large_test.cpp). Settings from the
// environment: see harness.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "tests/crosscheck/glpk.h"
#include "tests/crosscheck/harness.h"
#include "tests/crosscheck/model.h"
#include "tests/crosscheck/problem.h"
#include "tests/crosscheck/programs.h"
#include "tests/crosscheck/runner.h"

#ifndef LP_CONVERT_BIN
#define LP_CONVERT_BIN nullptr
#endif

namespace cc {
namespace {

constexpr int kPlainCount = 150;
constexpr int kDualCount = 120;
constexpr int kRichCount = 60;  // problems run at the higher report levels

bool hasOption(const RunOptions& o, const std::string& name) {
  return std::find(o.options.begin(), o.options.end(), name) != o.options.end();
}

// Solves problems 0..total-1 of the plain or the dual set with `prog` and
// with glpsol and compares; `options(k)` says how problem k is run.  Under
// Bland's rule (--bland) the method cannot cycle: an iteration limit of the
// dual method is a fault like any other answer that differs from glpsol's,
// and every results file must name the rule.
void crossCheck(const Program& prog, bool dualSet, int total, RunOptions (*options)(int)) {
  if (prog.exe.empty()) GTEST_SKIP() << prog.name << " is not built (or CROSSCHECK_ variable names no program)";
  std::string glpsol = glpsolPath();
  if (glpsol.empty()) GTEST_SKIP() << "glpsol not found: install glpk-utils (scripts/setup.sh does)";
  const bool bland = hasOption(options(0), "--bland");
  const std::string label = prog.name + (bland ? " --bland" : "");
  Scratch scratch(prog.name + (bland ? "-bland" : ""));
  ASSERT_TRUE(scratch.ok());

  int failures = 0, reruns = 0, cycles = 0, others = 0;
  std::map<Outcome, int> seen;
  for (int k = 0; k < total; ++k) {
    Problem p = dualSet ? makeDual(seed(), k) : makePlain(seed(), k);
    std::string dir = scratch.folder(k);
    Reference ref = solveWithGlpsol(glpsol, dir, p);
    RunOptions opt = options(k);
    Solved s = solveWith(prog, p, dir, opt);
    std::vector<std::string> faults = s.faults;
    if (faults.empty() && bland && !s.parsed.bland) faults.push_back("the results file does not name Bland's rule");
    if (faults.empty() && !bland && prog.dual && s.parsed.outcome == Outcome::Limit &&
        dualMethod(p, 500) == Outcome::Limit) {
      // The dual method itself cycles here (no rule against it): 500 pivots
      // of the model end nowhere either. Not a fault of the program.
      ++cycles;
    } else if (faults.empty()) {
      faults = checkAgainst(p, s.parsed, ref);
    }
    if (s.rerun) ++reruns;
    others += s.parsed.alternative;
    ++seen[s.parsed.outcome];
    bool failed = !faults.empty();
    if (failed && ++failures <= kShownFailures)
      ADD_FAILURE() << prog.name << ", " << describe(p) << ", " << describe(opt) << ":" << joined(faults)
                    << "\n  files in " << dir << "\n  again: " << regenerate(p);
    scratch.done(dir, failed);
  }
  std::cout << "[ crosscheck ] " << label << ": " << total << " problems, " << seen[Outcome::Optimal]
            << " optimal (" << others << " with other optima), " << seen[Outcome::Infeasible] << " infeasible, "
            << seen[Outcome::Unbounded] << " unbounded";
  if (prog.dual) std::cout << ", " << reruns << " solved again with NMIT 500, " << cycles << " cycling";
  std::cout << "\n";
  EXPECT_EQ(failures, 0) << failures << " of " << total << " problems disagree with glpsol (working folders under "
                         << scratch.root() << ")";
}

// The report of level 0; every other problem with unit columns of A taken
// into the starting basis (the dual program always does that).
RunOptions plainReport(int k) {
  RunOptions o;
  o.IUNIT = k % 2;
  return o;
}
// Higher report levels print tableaux, listings and the pivot to another
// optimum, in lines of different widths; the answer must stay the same.
RunOptions richPlainReport(int k) {
  static const int widths[] = {0, 40, 132};
  RunOptions o;
  o.detail = 1 + k % 3;
  o.LINW = widths[(k / 3) % 3];
  o.IUNIT = (k / 9) % 2;
  return o;
}
RunOptions richDualReport(int k) {
  static const int widths[] = {0, 40, 132};
  RunOptions o;
  o.detail = 1 + k % 2;
  o.LINW = widths[(k / 2) % 3];
  return o;
}

// Bland's rule on the problems of the level-0 runs.
RunOptions blandReport(int k) {
  RunOptions o = plainReport(k);
  o.options = {"--bland"};
  return o;
}

void crossCheck(const Program& prog, bool dualSet, RunOptions (*options)(int) = plainReport) {
  crossCheck(prog, dualSet, count(dualSet ? kDualCount : kPlainCount), options);
}

TEST(CrossCheck, TableauSimplexAgreesWithGlpsol) { crossCheck(tableau(), false); }
TEST(CrossCheck, RevisedSimplexAgreesWithGlpsol) { crossCheck(revised(), false); }
TEST(CrossCheck, PenaltySimplexAbsolutePriorityAgreesWithGlpsol) { crossCheck(penalty(0), false); }
TEST(CrossCheck, PenaltySimplexRelativePriorityAgreesWithGlpsol) { crossCheck(penalty(1), false); }
TEST(CrossCheck, DualSimplexAgreesWithGlpsol) { crossCheck(dual(), true); }

// Bland's rule reaches the outcome and z of glpsol, and so of the default
// rule, on the same problems.
TEST(CrossCheckBland, TableauSimplexAgreesWithGlpsol) { crossCheck(tableau(), false, blandReport); }
TEST(CrossCheckBland, RevisedSimplexAgreesWithGlpsol) { crossCheck(revised(), false, blandReport); }
TEST(CrossCheckBland, PenaltySimplexAbsolutePriorityAgreesWithGlpsol) { crossCheck(penalty(0), false, blandReport); }
TEST(CrossCheckBland, PenaltySimplexRelativePriorityAgreesWithGlpsol) { crossCheck(penalty(1), false, blandReport); }
TEST(CrossCheckBland, DualSimplexAgreesWithGlpsol) { crossCheck(dual(), true, blandReport); }

TEST(CrossCheck, TableauSimplexAtHigherReportLevels) { crossCheck(tableau(), false, count(kRichCount), richPlainReport); }
TEST(CrossCheck, RevisedSimplexAtHigherReportLevels) { crossCheck(revised(), false, count(kRichCount), richPlainReport); }
TEST(CrossCheck, PenaltySimplexAtHigherReportLevels) { crossCheck(penalty(1), false, count(kRichCount), richPlainReport); }
TEST(CrossCheck, DualSimplexWithPartialResults) { crossCheck(dual(), true, count(kRichCount), richDualReport); }

// Every problem again as an LP file made by lp_convert: the round trip of
// the data file through the LP file keeps its bytes, glpsol finds the same
// answer in the LP file as in the generated one, and the program solves the
// LP file as glpsol does.
void crossCheckLp(const Program& prog, bool dualSet) {
  if (prog.exe.empty()) GTEST_SKIP() << prog.name << " is not built (or CROSSCHECK_ variable names no program)";
  const std::string convert = programPath("lp_convert", LP_CONVERT_BIN);
  if (convert.empty()) GTEST_SKIP() << "lp_convert is not built (or CROSSCHECK_LP_CONVERT names no program)";
  std::string glpsol = glpsolPath();
  if (glpsol.empty()) GTEST_SKIP() << "glpsol not found: install glpk-utils (scripts/setup.sh does)";
  Scratch scratch(prog.name + "-lp");
  ASSERT_TRUE(scratch.ok());
  const int total = count(dualSet ? kDualCount : kPlainCount);
  int failures = 0, cycles = 0;
  std::map<Outcome, int> seen;
  for (int k = 0; k < total; ++k) {
    Problem p = dualSet ? makeDual(seed(), k) : makePlain(seed(), k);
    std::string dir = scratch.folder(k);
    Reference ref = solveWithGlpsol(glpsol, dir, p);
    RunOptions opt = plainReport(k);
    Solved s = solveThroughLp(prog, convert, p, dir, opt);
    std::vector<std::string> faults = s.faults;
    if (faults.empty()) {
      Reference again = solveLpFileWithGlpsol(glpsol, dir, "p.lp");
      if (again.outcome != ref.outcome ||
          (ref.outcome == Outcome::Optimal && (!again.haveZ || std::fabs(again.z - ref.z) > 1e-9 * std::max(1.0, std::fabs(ref.z))))) {
        std::ostringstream m;
        m.precision(12);
        m << "glpsol on p.lp: " << outcomeName(again.outcome) << " z = " << again.z << ", on the generated LP file: "
          << outcomeName(ref.outcome) << " z = " << ref.z;
        faults.push_back(m.str());
      }
    }
    if (faults.empty() && prog.dual && s.parsed.outcome == Outcome::Limit && dualMethod(p, 500) == Outcome::Limit)
      ++cycles;  // the dual method itself cycles here, as in the data file check
    else if (faults.empty())
      faults = checkAgainst(p, s.parsed, ref);
    ++seen[s.parsed.outcome];
    bool failed = !faults.empty();
    if (failed && ++failures <= kShownFailures)
      ADD_FAILURE() << prog.name << " on p.lp, " << describe(p) << ", " << describe(opt) << ":" << joined(faults)
                    << "\n  files in " << dir << "\n  again: " << regenerate(p);
    scratch.done(dir, failed);
  }
  std::cout << "[ crosscheck ] " << prog.name << " on LP files: " << total << " problems, " << seen[Outcome::Optimal]
            << " optimal, " << seen[Outcome::Infeasible] << " infeasible, " << seen[Outcome::Unbounded]
            << " unbounded";
  if (prog.dual) std::cout << ", " << cycles << " cycling";
  std::cout << "\n";
  EXPECT_EQ(failures, 0) << failures << " of " << total << " problems failed through LP files (working folders under "
                         << scratch.root() << ")";
}

TEST(CrossCheckLp, TableauSimplexOnLpFiles) { crossCheckLp(tableau(), false); }
TEST(CrossCheckLp, RevisedSimplexOnLpFiles) { crossCheckLp(revised(), false); }
TEST(CrossCheckLp, PenaltySimplexAbsolutePriorityOnLpFiles) { crossCheckLp(penalty(0), false); }
TEST(CrossCheckLp, PenaltySimplexRelativePriorityOnLpFiles) { crossCheckLp(penalty(1), false); }
TEST(CrossCheckLp, DualSimplexOnLpFiles) { crossCheckLp(dual(), true); }

// The two-phase programs solve the same problems: same outcome and z.
TEST(CrossCheck, TwoPhaseProgramsAgreeWithEachOther) {
  std::vector<Program> progs;
  for (const Program& p : {tableau(), revised(), penalty(0), penalty(1)})
    if (!p.exe.empty()) progs.push_back(p);
  if (progs.size() < 2) GTEST_SKIP() << "fewer than two of the two-phase programs are built";
  Scratch scratch("agree");
  ASSERT_TRUE(scratch.ok());
  int total = count(kPlainCount);
  int failures = 0;
  for (int k = 0; k < total; ++k) {
    Problem p = makePlain(seed(), k);
    std::string dir = scratch.folder(k);
    std::vector<std::string> faults;
    std::vector<Solved> res;
    for (const Program& prog : progs) {
      std::string sub = dir + "/" + std::to_string(res.size());
      std::filesystem::create_directories(sub);
      res.push_back(solveWith(prog, p, sub, plainReport(k)));
      for (const auto& f : res.back().faults) faults.push_back(prog.name + ": " + f);
    }
    if (faults.empty()) {
      const Parsed& first = res[0].parsed;
      for (size_t i = 1; i < res.size(); ++i) {
        const Parsed& other = res[i].parsed;
        std::ostringstream s;
        if (other.outcome != first.outcome) {
          s << progs[i].name << " says " << outcomeName(other.outcome) << ", " << progs[0].name << " says "
            << outcomeName(first.outcome);
        } else if (first.outcome == Outcome::Optimal &&
                   (!first.haveZ || !other.haveZ ||
                    std::fabs(first.z - other.z) > 2e-6 * std::max(1.0, std::fabs(first.z)))) {
          s.precision(10);
          s << progs[i].name << " z = " << other.z << ", " << progs[0].name << " z = " << first.z;
        }
        if (!s.str().empty()) faults.push_back(s.str());
      }
    }
    bool failed = !faults.empty();
    if (failed && ++failures <= kShownFailures)
      ADD_FAILURE() << describe(p) << ":" << joined(faults) << "\n  files in " << dir << "\n  again: " << regenerate(p);
    scratch.done(dir, failed);
  }
  EXPECT_EQ(failures, 0) << failures << " of " << total << " problems solved differently";
}

// The generated sets are what the cross-check needs: glpsol confirms every
// outcome known by construction, all outcomes occur often, and the problems
// stay inside the programs' limits.
TEST(CrossCheckProblems, PlainSetCoversEveryOutcomeWithinLimits) {
  int total = count(kPlainCount);
  int rowTypes[3] = {0, 0, 0}, full = 0, negativeB = 0;
  for (int k = 0; k < total; ++k) {
    Problem p = makePlain(seed(), k);
    ASSERT_GE(p.m, 1);
    ASSERT_LE(p.m, 20);
    ASSERT_GE(p.n, 1);
    ASSERT_LE(standardColumns(p), 60) << describe(p);
    full += standardColumns(p) == 60;
    for (int i = 0; i < p.m; ++i) {
      ++rowTypes[p.type[i] + 1];
      negativeB += p.b[i] < 0;
    }
  }
  EXPECT_GT(rowTypes[0], 0);
  EXPECT_GT(rowTypes[1], 0);
  EXPECT_GT(rowTypes[2], 0);
  EXPECT_GT(full, 0) << "no problem uses all 60 columns";
  EXPECT_GT(negativeB, 0);

  std::string glpsol = glpsolPath();
  if (glpsol.empty()) GTEST_SKIP() << "glpsol not found: install glpk-utils (scripts/setup.sh does)";
  Scratch scratch("plainset");
  ASSERT_TRUE(scratch.ok());
  std::map<Outcome, int> seen;
  for (int k = 0; k < total; ++k) {
    Problem p = makePlain(seed(), k);
    std::string dir = scratch.folder(k);
    Reference ref = solveWithGlpsol(glpsol, dir, p);
    ++seen[ref.outcome];
    bool failed = ref.outcome == Outcome::Unknown || (p.intended != Outcome::Unknown && ref.outcome != p.intended);
    EXPECT_FALSE(failed) << describe(p) << " built to be " << outcomeName(p.intended) << ", glpsol says "
                         << outcomeName(ref.outcome) << " " << ref.note;
    scratch.done(dir, failed);
  }
  std::cout << "[ crosscheck ] plain set: " << seen[Outcome::Optimal] << " optimal, " << seen[Outcome::Infeasible]
            << " infeasible, " << seen[Outcome::Unbounded] << " unbounded of " << total << "\n";
  EXPECT_GE(seen[Outcome::Optimal] * 5, total);
  EXPECT_GE(seen[Outcome::Infeasible] * 8, total);
  EXPECT_GE(seen[Outcome::Unbounded] * 8, total);
}

TEST(CrossCheckProblems, DualSetFitsTheDualMethod) {
  int total = count(kDualCount);
  int full = 0;
  for (int k = 0; k < total; ++k) {
    Problem p = makeDual(seed(), k);
    ASSERT_LE(p.m, 20);
    ASSERT_LE(p.n + p.m, 60) << describe(p);
    full += p.n + p.m == 60;
    for (int i = 0; i < p.m; ++i) ASSERT_NE(p.type[i], 0) << describe(p);
    for (int j = 0; j < p.n; ++j) ASSERT_TRUE(p.minimize ? p.c[j] >= 0 : p.c[j] <= 0) << describe(p);
  }
  EXPECT_GT(full, 0) << "no problem uses all 60 columns";

  std::string glpsol = glpsolPath();
  if (glpsol.empty()) GTEST_SKIP() << "glpsol not found: install glpk-utils (scripts/setup.sh does)";
  Scratch scratch("dualset");
  ASSERT_TRUE(scratch.ok());
  std::map<Outcome, int> seen;
  for (int k = 0; k < total; ++k) {
    Problem p = makeDual(seed(), k);
    std::string dir = scratch.folder(k);
    Reference ref = solveWithGlpsol(glpsol, dir, p);
    ++seen[ref.outcome];
    bool failed = ref.outcome == Outcome::Unknown || ref.outcome == Outcome::Unbounded ||
                  (p.intended != Outcome::Unknown && ref.outcome != p.intended);
    EXPECT_FALSE(failed) << describe(p) << " built to be " << outcomeName(p.intended) << ", glpsol says "
                         << outcomeName(ref.outcome) << " " << ref.note;
    scratch.done(dir, failed);
  }
  std::cout << "[ crosscheck ] dual set: " << seen[Outcome::Optimal] << " optimal, " << seen[Outcome::Infeasible]
            << " infeasible of " << total << "\n";
  EXPECT_GE(seen[Outcome::Optimal] * 3, total);
  EXPECT_GE(seen[Outcome::Infeasible] * 8, total);
}

}  // namespace
}  // namespace cc
