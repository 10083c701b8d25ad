// The sensitivity analysis (tableau/sensibilidad.h) against glpsol's
// --ranges report on generated problems with a unique, non-degenerate
// optimum, where both must find the same basis and so the same dual values,
// reduced costs, cost ranges and right-hand-side ranges.
//
// Our side: the problem is solved in this process by the two-phase simplex
// of the tableau library (solveTwoPhase); its final basis, IB and ISLK, is
// named through basisFromTable and analysed by computeSensitivity on the
// problem as generated.  The same problems are then solved by each solver
// program with --sensibilidad, and the section of its results file is read
// back and compared in the same way (the plain set with tableau_simplex,
// revised_simplex and penalty_simplex at both priorities, the dual set with
// these and dual_simplex).  glpsol's side: its report on the same problem.
//
// How glpsol's report maps onto ours (GLPK works with an auxiliary variable
// per row, equal to the row's activity A_i x, bounded by b_i):
//  - column "Marginal": the reduced cost d_j, in the problem's own sense;
//    "Obj coef range": the range of c_j (basic and nonbasic columns alike);
//    "Activity": x_j; status BS: basica.
//  - row "Marginal": the dual value y_i = dz / db_i, in the problem's own
//    sense; "Activity": A_i x.
//  - a row that is not basic (NL, NU, NS: the constraint is active, the
//    auxiliary variable sits on its bound b_i): its "Activity range" is the
//    range over which that bound, b_i, can move with the basis staying
//    primal feasible; that is our range of b_i.
//  - a basic row (BS: the slack is basic) has its own "Activity range" for
//    another question; its b_i can move down to A_i x ("<=") or up to A_i x
//    (">="), and without limit the other way: our range must be exactly
//    that, so it is checked against the row's "Activity".
//
// glpsol prints five decimals (or six significant digits when a value is
// too wide), too few for 1e-6 relative on small values.  So the problem is
// handed to glpsol scaled: the costs by 10^kc and the right-hand sides by
// 10^kb, chosen so that the largest value of each kind stays below 10^6 and
// prints in fixed notation; costs, reduced costs, dual values and cost
// ranges scale by 10^kc, values, activities and right-hand-side ranges by
// 10^kb.  Every value agrees to 1e-6 relative, or to half a unit of the last
// digit glpsol printed when that is coarser; a program's section prints six
// decimals, so half a unit of the sixth decimal (scaled) is allowed on top.
//
// Settings from the environment as in the cross-check: CROSSCHECK_SEED,
// CROSSCHECK_COUNT (problems per set), CROSSCHECK_GLPSOL, CROSSCHECK_KEEP=1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tableau/sensibilidad.h"
#include "tableau/tableau.h"
#include "tableau/tableau_simplex/phases.h"
#include "tests/crosscheck/glpk.h"
#include "tests/crosscheck/harness.h"
#include "tests/crosscheck/problem.h"
#include "tests/crosscheck/ranges.h"
#include "tests/crosscheck/runner.h"
#include "tests/crosscheck/sensitivity_run.h"

namespace cc {
namespace {

bool keepAll() {
  const char* s = std::getenv("CROSSCHECK_KEEP");
  return s && *s == '1';
}

constexpr int kPlainCount = 400;
constexpr int kDualCount = 300;
constexpr double kRel = 1e-6;
constexpr double kPrinted = 5e-7;  // half a unit of the sixth decimal of a program's section
constexpr double kGap = 1e-5;  // least distance from zero of a basic value or a reduced cost

// The problem as lp::LpProblem, as entered (costs in their own sense).
lp::LpProblem entered(const Problem& p) {
  lp::LpProblem q(21);
  q.n = p.n;
  q.m = p.m;
  q.IMIN = p.minimize ? 1 : 0;
  for (int j = 1; j <= p.n; ++j) q.c(j) = val(p.c[j - 1]);
  for (int i = 1; i <= p.m; ++i) {
    for (int j = 1; j <= p.n; ++j) q.A(i, j) = val(p.a[i - 1][j - 1]);
    q.b(i) = val(p.b[i - 1]);
    q.TIPO(i) = p.type[i - 1];
  }
  return q;
}

struct Ours {
  bool optimal = false;  // the two-phase simplex found an optimum and deleted no row
  bool unique = false;   // ... and said it is the only one
  lp::FinalBasis fb;
  lp::Sensitivity s;
  int code = -1;
};

Ours analyse(const Problem& p) {
  Ours o;
  const lp::LpProblem q = entered(p);
  lp::LpProblem t = q;
  if (t.IMIN == 0)
    for (int j = 1; j <= t.n; ++j) t.c(j) = -t.c(j);
  lp::SolverParams sp;
  sp.NMIT = 500;
  lp::ProblemLimits lim;
  lp::RunState rs;
  std::string out;
  lp::Channel IU;
  IU.toCapture(&out);
  lp::TableauTrace trace(IU, sp, lim);
  if (lp::solveTwoPhase(t, sp, lim, rs, trace) != lp::SolveEnd::Solved ||
      (rs.ISTAT != lp::Istat::Unique && rs.ISTAT != lp::Istat::Alternative) || t.m != q.m)
    return o;
  o.optimal = true;
  o.unique = rs.ISTAT == lp::Istat::Unique;
  lp::RowIVec none;
  lp::basisFromTable(q.n, q.m, t.m, rs.IB, rs.ISLK, none, o.fb);
  o.code = lp::computeSensitivity(q, o.fb, sp.EPS0, o.s);
  return o;
}

// A unique, non-degenerate optimum: every basic value and every reduced cost
// of a nonbasic column (variables and slacks) at least kGap from zero.
bool nonDegenerate(const Problem& p, const Ours& o) {
  const lp::Sensitivity& s = o.s;
  std::vector<bool> slackBasic(p.m + 1, false);
  for (int r = 1; r <= o.fb.size; ++r) {
    const lp::BasisColumn& c = o.fb.col(r);
    if (c.kind == lp::ColumnKind::Original && s.x(c.index) < kGap) return false;
    if (c.kind == lp::ColumnKind::Slack) {
      slackBasic[c.index] = true;
      if (std::fabs(s.ax(c.index) - val(p.b[c.index - 1])) < kGap) return false;
    }
  }
  for (int j = 1; j <= p.n; ++j)
    if (s.basic(j) == 0 && std::fabs(s.d(j)) < kGap) return false;
  for (int i = 1; i <= p.m; ++i)
    if (p.type[i - 1] != 0 && !slackBasic[i] && std::fabs(s.y(i)) < kGap) return false;
  return true;
}

// The power of ten (0..6) that brings the largest of values below 10^6.
int scaleExponent(const std::vector<double>& values) {
  double big = 0.0;
  for (double v : values)
    if (std::isfinite(v)) big = std::fmax(big, std::fabs(v));
  int k = 0;
  while (k < 6 && big * std::pow(10.0, k + 1) < 1e6) ++k;
  return k;
}

long pow10(int k) {
  long v = 1;
  while (k-- > 0) v *= 10;
  return v;
}

Problem scaled(const Problem& p, int kc, int kb) {
  Problem q = p;
  for (auto& v : q.c) v *= pow10(kc);
  for (auto& v : q.b) v *= pow10(kb);
  return q;
}

class Faults {
 public:
  // ours within 1e-6 relative of glpsol's value, or half a unit of its
  // last printed digit, plus `printed` (the resolution of our own text).
  void value(const std::string& what, double ours, const Printed& ref, double printed = 0.0) {
    if (std::isinf(ref.v) || std::isinf(ours)) {
      if (ours != ref.v) add(what, ours, ref);
      return;
    }
    const double tol = std::fmax(kRel * std::fabs(ref.v), ref.res) + printed + 1e-12;
    if (std::fabs(ours - ref.v) > tol) add(what, ours, ref);
  }
  void text(const std::string& s) { list_.push_back(s); }
  const std::vector<std::string>& list() const { return list_; }

 private:
  void add(const std::string& what, double ours, const Printed& ref) {
    std::ostringstream s;
    s.precision(12);
    s << what << ": ours " << ours << ", glpsol " << ref.v << " (printed to " << ref.res << ")";
    list_.push_back(s.str());
  }
  std::vector<std::string> list_;
};

const RangeItem* find(const std::vector<RangeItem>& items, const std::string& name) {
  for (const auto& it : items)
    if (it.name == name) return &it;
  return nullptr;
}

// Compares an analysis (unscaled) with glpsol's report of the problem
// scaled by 10^kc (costs) and 10^kb (right-hand sides); `printed` is the
// resolution of the analysis' numbers (0 in this process, kPrinted for a
// program's section).  z is compared when the analysis has it (in process).
std::vector<std::string> compare(const Problem& p, const lp::Sensitivity& s, const GlpsolRanges& g, int kc, int kb,
                                 double printed = 0.0, bool withZ = true) {
  Faults f;
  const double C = std::pow(10.0, kc), B = std::pow(10.0, kb);
  const double pc = printed * C, pb = printed * B;
  const double zOurs = s.z * C * B;
  if (withZ && std::fabs(zOurs - g.z) > kRel * std::fmax(1.0, std::fabs(g.z))) {
    std::ostringstream m;
    m.precision(12);
    m << "z: ours " << zOurs << ", glpsol " << g.z;
    f.text(m.str());
  }
  for (int j = 1; j <= p.n; ++j) {
    const std::string name = "x" + std::to_string(j);
    const RangeItem* it = find(g.report.cols, name);
    if (!it) {
      f.text("column " + name + " is not in glpsol's report");
      continue;
    }
    if ((it->st == "BS") != (s.basic(j) == 1)) f.text(name + ": glpsol status " + it->st);
    f.value(name + " value", s.x(j) * B, it->activity, pb);
    f.value(name + " reduced cost", s.d(j) * C, it->marginal, pc);
    f.value(name + " lowest cost", s.cLow(j) * C, it->coefLow, pc);
    f.value(name + " highest cost", s.cHigh(j) * C, it->coefHigh, pc);
  }
  const double inf = std::numeric_limits<double>::infinity();
  for (int i = 1; i <= p.m; ++i) {
    const std::string name = "r" + std::to_string(i);
    const RangeItem* it = find(g.report.rows, name);
    if (!it) {
      f.text("row " + name + " is not in glpsol's report");
      continue;
    }
    f.value(name + " left side", s.ax(i) * B, it->activity, pb);
    f.value(name + " dual value", s.y(i) * C, it->marginal, pc);
    if (it->st == "BS") {
      // A basic row: b_i moves freely away from A_i x, and up to it.
      const bool less = p.type[i - 1] < 0;
      Printed unlimited;
      unlimited.v = less ? inf : -inf;
      if (p.type[i - 1] == 0) f.text(name + ": an \"=\" row basic in glpsol");
      f.value(name + (less ? " lowest b" : " highest b"), (less ? s.bLow(i) : s.bHigh(i)) * B, it->activity, pb);
      f.value(name + (less ? " highest b" : " lowest b"), (less ? s.bHigh(i) : s.bLow(i)) * B, unlimited);
    } else {
      f.value(name + " lowest b", s.bLow(i) * B, it->actLow, pb);
      f.value(name + " highest b", s.bHigh(i) * B, it->actHigh, pb);
    }
  }
  return f.list();
}

std::string named(const Problem& p) {
  std::ostringstream s;
  s << "problem " << p.id << (p.forDual ? " of the dual set" : "") << " (" << kindName(p.kind) << ", n = " << p.n
    << ", m = " << p.m << ", " << (p.minimize ? "min" : "max") << ")";
  return s.str();
}

// What the compared problems held, so that every case of the mapping takes
// part: both senses, each row type, rows entered with b < 0, basic and
// active rows, nonbasic variables, unlimited ends of ranges.
struct Coverage {
  int min = 0, max = 0;
  int rowType[3] = {0, 0, 0};
  int negativeB = 0, basicRows = 0, activeRows = 0, nonbasicVars = 0, unlimitedEnds = 0;

  void add(const Problem& p, const lp::Sensitivity& s, const GlpsolRanges& g) {
    ++(p.minimize ? min : max);
    for (int i = 1; i <= p.m; ++i) {
      ++rowType[p.type[i - 1] + 1];
      negativeB += p.b[i - 1] < 0;
      if (std::isinf(s.bLow(i))) ++unlimitedEnds;
      if (std::isinf(s.bHigh(i))) ++unlimitedEnds;
    }
    for (const auto& r : g.report.rows) ++(r.st == "BS" ? basicRows : activeRows);
    for (int j = 1; j <= p.n; ++j) {
      nonbasicVars += s.basic(j) == 0;
      if (std::isinf(s.cLow(j))) ++unlimitedEnds;
      if (std::isinf(s.cHigh(j))) ++unlimitedEnds;
    }
  }
  std::string text() const {
    std::ostringstream o;
    o << min << " min, " << max << " max; rows <= " << rowType[0] << ", = " << rowType[1] << ", >= " << rowType[2]
      << ", with b < 0 " << negativeB << ", basic " << basicRows << ", active " << activeRows << "; nonbasic variables "
      << nonbasicVars << "; unlimited ends " << unlimitedEnds;
    return o.str();
  }
};

// The section a program wrote for p, read back; faults when the run or the
// report is not that of a unique, non-degenerate optimum.
std::vector<std::string> programSection(const Program& prog, const Problem& p, const std::string& dir,
                                        lp::Sensitivity& s) {
  const SensitivityRun r = runWithSensitivity(prog, p, dir);
  if (!r.run.started) return {"could not run " + prog.exe};
  if (r.run.status != 0 || !r.haveResults)
    return {"exit status " + std::to_string(r.run.status) + (r.haveResults ? "" : ", no results file") +
            "; screen ends with:\n" + tail(r.run.screen, 8)};
  const Parsed parsed = parseResults(r.results);
  if (parsed.outcome != Outcome::Optimal || parsed.alternative)
    return {std::string("the report's outcome is ") + outcomeName(parsed.outcome) +
            (parsed.alternative ? " (several optima)" : "") + ", not a unique optimum"};
  const std::string error = readSensitivitySection(r.results, p, s);
  if (!error.empty()) return {"the section: " + error};
  if (s.degenerate) return {"the section ends with the note of a degenerate optimum"};
  return {};
}

// The analysis of every problem of the set with a unique, non-degenerate
// optimum against glpsol --ranges: ours in this process (prog null), or the
// section that the program prog writes.
void compareSet(bool dualSet, int total, const Program* prog = nullptr) {
  const std::string glpsol = glpsolPath();
  if (glpsol.empty()) GTEST_SKIP() << "glpsol not found: install glpk-utils (scripts/setup.sh does)";
  if (prog && prog->exe.empty()) GTEST_SKIP() << prog->name << " is not built";
  std::string tag = dualSet ? "sensitivity-dual" : "sensitivity-plain";
  if (prog)
    for (char ch : prog->name) tag += ch == '/' ? '-' : ch;
  const std::string root = makeTempDir(tag);
  ASSERT_FALSE(root.empty());
  int compared = 0, failures = 0, optimal = 0;
  bool keep = false;
  Coverage cov;
  for (int k = 0; k < total; ++k) {
    const Problem p = dualSet ? makeDual(seed(), k) : makePlain(seed(), k);
    const Ours o = analyse(p);
    if (!o.optimal) continue;
    ++optimal;
    std::vector<std::string> faults;
    if (o.code != lp::kSensOk) {
      // Every optimum has its analysis, unique or not, degenerate or not.
      faults.push_back("the analysis of the two-phase simplex's optimum failed with code " + std::to_string(o.code));
    } else if (!o.unique || !nonDegenerate(p, o)) {
      continue;
    } else {
      std::vector<double> costSide, primalSide;
      for (int j = 1; j <= p.n; ++j) {
        for (double v : {o.s.d(j), o.s.cLow(j), o.s.cHigh(j), val(p.c[j - 1])}) costSide.push_back(v);
        primalSide.push_back(o.s.x(j));
      }
      for (int i = 1; i <= p.m; ++i) {
        costSide.push_back(o.s.y(i));
        for (double v : {o.s.ax(i), o.s.bLow(i), o.s.bHigh(i), val(p.b[i - 1])}) primalSide.push_back(v);
      }
      const int kc = scaleExponent(costSide), kb = scaleExponent(primalSide);
      const std::string dir = root + "/p" + std::to_string(k);
      std::filesystem::create_directories(dir);
      const GlpsolRanges g = rangesWithGlpsol(glpsol, dir, scaled(p, kc, kb));
      lp::Sensitivity section;
      if (g.outcome != Outcome::Optimal || !g.report.ok) {
        faults.push_back("glpsol: " + std::string(outcomeName(g.outcome)) + " " + g.note);
      } else if (!prog) {
        faults = compare(p, o.s, g, kc, kb);
        cov.add(p, o.s, g);
      } else if (faults = programSection(*prog, p, dir, section); faults.empty()) {
        faults = compare(p, section, g, kc, kb, kPrinted, false);
        cov.add(p, section, g);
      }
      ++compared;
      if (faults.empty() && !keepAll()) removeTree(dir);
      if (!faults.empty()) keep = true;
      if (!faults.empty()) faults.push_back("files in " + dir + " (costs scaled by 10^" + std::to_string(kc) +
                                            ", right-hand sides by 10^" + std::to_string(kb) + ")");
    }
    if (faults.empty()) continue;
    if (++failures <= kShownFailures) {
      std::string all;
      for (const auto& x : faults) all += "\n    " + x;
      ADD_FAILURE() << named(p) << ":" << all;
    }
  }
  if (!keep && !keepAll()) removeTree(root);
  std::cout << "[ sensitivity ] " << (prog ? prog->name + ", " : std::string()) << (dualSet ? "dual" : "plain")
            << " set: " << total << " problems, " << optimal << " optima found, " << compared
            << " non-degenerate compared with glpsol --ranges\n"
            << "[ sensitivity ] compared: " << cov.text() << "\n";
  EXPECT_EQ(failures, 0);
  // Enough problems take part for the comparison to mean something.
  EXPECT_GE(compared, total / 20) << "too few problems with a unique, non-degenerate optimum";
  EXPECT_GT(cov.min, 0);
  EXPECT_GT(cov.max, 0);
  EXPECT_GT(cov.rowType[0], 0);
  if (!dualSet) {
    EXPECT_GT(cov.rowType[1], 0);  // the dual set has no "=" rows
  }
  EXPECT_GT(cov.rowType[2], 0);
  EXPECT_GT(cov.negativeB, 0);
  EXPECT_GT(cov.basicRows, 0);
  EXPECT_GT(cov.activeRows, 0);
  EXPECT_GT(cov.nonbasicVars, 0);
  EXPECT_GT(cov.unlimitedEnds, 0);
}

TEST(SensitivityCrossCheck, PlainSetAgreesWithGlpsolRanges) { compareSet(false, count(kPlainCount)); }
TEST(SensitivityCrossCheck, DualSetAgreesWithGlpsolRanges) { compareSet(true, count(kDualCount)); }

// The programs' sections, --sensibilidad.
TEST(SensitivityPrograms, TableauSimplexPlainSet) {
  const Program prog = tableau();
  compareSet(false, count(kPlainCount), &prog);
}
TEST(SensitivityPrograms, RevisedSimplexPlainSet) {
  const Program prog = revised();
  compareSet(false, count(kPlainCount), &prog);
}
TEST(SensitivityPrograms, PenaltySimplexRelativePriorityPlainSet) {
  const Program prog = penalty(1);
  compareSet(false, count(kPlainCount), &prog);
}
TEST(SensitivityPrograms, PenaltySimplexAbsolutePriorityPlainSet) {
  const Program prog = penalty(0);
  compareSet(false, count(kPlainCount), &prog);
}
TEST(SensitivityPrograms, DualSimplexDualSet) {
  const Program prog = dual();
  compareSet(true, count(kDualCount), &prog);
}
TEST(SensitivityPrograms, TableauSimplexDualSet) {
  const Program prog = tableau();
  compareSet(true, count(kDualCount), &prog);
}
TEST(SensitivityPrograms, RevisedSimplexDualSet) {
  const Program prog = revised();
  compareSet(true, count(kDualCount), &prog);
}
TEST(SensitivityPrograms, PenaltySimplexDualSet) {
  const Program prog = penalty(1);
  compareSet(true, count(kDualCount), &prog);
}

}  // namespace
}  // namespace cc
