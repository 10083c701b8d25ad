// Cross-check of the exact fractions of tableau_simplex, penalty_simplex and
// dual_simplex (--fracciones) on generated problems: each problem is solved
// by the program in its default mode and in fractions, and by glpsol
// --exact.  In fractions the outcome is the default mode's, z of an optimum
// is glpsol's optimum (which it prints with 15 significant digits), and the
// solution printed satisfies x >= 0 and every row exactly, checked here in
// rational arithmetic on the p/q texts of the report and on the data (every
// datum a whole number of tenths).
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "tests/crosscheck/glpk.h"
#include "tests/crosscheck/harness.h"
#include "tests/crosscheck/problem.h"
#include "tests/crosscheck/programs.h"
#include "tests/crosscheck/runner.h"

namespace cc {
namespace {

// Base number handed to count() in crossCheckFractions; the loop and the closing totals use what
// that returns.
constexpr int kFractionCount = 60;  // problems of each set

// A number as the report prints it in fractions: "p/q", "-p/q" or an
// integer.  False for anything else (a decimal point, an exponent).
bool parseFraction(const std::string& t, mpq_class* q) {
  if (t.empty()) return false;
  // GMP's set_str skips white space inside a number, so the characters are filtered first. The
  // filter also turns away "0.8" and "1e5".
  for (char ch : t)
    if (!std::isdigit(static_cast<unsigned char>(ch)) && ch != '-' && ch != '/') return false;
  // The filter lets misplaced signs such as "1-2" through, and set_str refuses those. The zero
  // denominator has to be caught before canonicalize, which would divide by it.
  if (q->set_str(t, 10) != 0 || q->get_den() == 0) return false;
  // set_str leaves the fraction as written, while mpq comparisons expect lowest terms: "-6/4"
  // becomes -3/2 here.
  q->canonicalize();
  return true;
}

// Blank lines are kept as empty strings, and a final newline adds no extra entry: "a\n\nb\n" gives
// three lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  for (std::string s; std::getline(in, s);) v.push_back(s);
  return v;
}

// Skips leading blanks and stops at the next one, so "   4/5   -1/3" gives "4/5". A blank string
// gives an empty token, which parseFraction rejects.
std::string firstToken(const std::string& s) {
  std::istringstream in(s);
  std::string t;
  in >> t;
  return t;
}

// What a report in fractions says.
struct ExactReport {
  // Unknown covers both a report without an outcome line and one with an unreadable number;
  // readExact fills note in either case.
  Outcome outcome = Outcome::Unknown;
  std::vector<mpq_class> x;  // the solution lines, X1, X2, ...
  // Stays false when no objective line was found, which checkExact reports as a fault, so z is not
  // to be used before testing it.
  bool haveZ = false;
  mpq_class z;
  std::string note;  // what could not be read
};

// Works in two passes: the first finds the outcome line, the second collects the solution and
// objective lines below it. An unreadable number in the second pass turns the outcome back to
// Unknown, so a partly read report is not taken as an answer.
ExactReport readExact(const std::string& text) {
  ExactReport r;
  const std::vector<std::string> ls = lines(text);
  // Index of the outcome line; ls.size() means none found yet.
  size_t at = ls.size();
  for (size_t i = 0; i < ls.size(); ++i) {
    const std::string& s = ls[i];
    auto has = [&](const char* w) { return s.find(w) != std::string::npos; };
    // This test and the next run on each line, even after an outcome line was found, so a limit or
    // refusal message further down overrides that outcome.
    if (has("NUMERO DE ITERACIONES MAYOR AL MAXIMO")) {
      r.outcome = Outcome::Limit;
      return r;
    }
    if (has("no es posible obtener la matriz identidad") || has("hay COSTOS REDUCIDOS NEGATIVOS")) {
      r.outcome = Outcome::Refused;
      return r;
    }
    // The first outcome line wins. Later ones are ignored, since at also marks where the second
    // pass starts.
    if (at == ls.size()) {
      if (has("EL PROBLEMA NO TIENE SOLUCION")) r.outcome = Outcome::Infeasible;
      else if (has("OPTIMO NO ACOTADO")) r.outcome = Outcome::Unbounded;
      else if (has(" SOLUCION OPTIMA") || has("NUMERO INFINITO DE SOLUCIONES")) r.outcome = Outcome::Optimal;
      if (r.outcome != Outcome::Unknown) at = i;
    }
  }
  if (r.outcome == Outcome::Unknown) {
    r.note = "no outcome line";
    return r;
  }
  // An infeasible problem has no values to read. An unbounded one goes on, because
  // crossCheckFractions also checks the point printed with it.
  if (r.outcome == Outcome::Infeasible) return r;
  for (size_t i = at + 1; i < ls.size(); ++i) {
    const std::string& s = ls[i];
    // " X12 =" or " X1  =": a solution line.
    size_t k = 2;
    while (s.rfind(" X", 0) == 0 && k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
    // For " X12 =" k ends at 4, just past the digits. k > 2 demands at least one digit, and the
    // first nonblank after the digits must be the equals sign, so other lines starting with " X"
    // fall through.
    if (s.rfind(" X", 0) == 0 && k > 2 && s.find_first_not_of(' ', k) == s.find('=')) {
      // Accepts just the next variable in order, which keeps x[j] equal to X(j+1). With X1 and X2
      // stored, a second X1 line is skipped; a gap in the numbering leaves x short, and checkExact
      // reports the count.
      if (std::stoi(s.substr(2, k - 2)) != static_cast<int>(r.x.size()) + 1) continue;
      mpq_class v;
      // Takes the first number after the equals sign; further columns on the line are ignored.
      if (!parseFraction(firstToken(s.substr(s.find('=') + 1)), &v)) {
        r.note = "unreadable solution line \"" + s + "\"";
        r.outcome = Outcome::Unknown;
        return r;
      }
      r.x.push_back(v);
      continue;
    }
    std::string rest;
    // Three layouts of the objective line. The offsets 9 and 6 are the lengths of the prefixes,
    // blanks included; the third layout is cut at its equals sign instead.
    if (s.rfind(" z min = ", 0) == 0) rest = s.substr(9);
    else if (s.rfind(" z  = ", 0) == 0) rest = s.substr(6);
    else if (s.rfind("   z  max  ", 0) == 0 && s.find('=') != std::string::npos) rest = s.substr(s.find('=') + 1);
    else continue;
    // The first objective line counts. Later ones are passed over before parsing, so their text
    // cannot spoil the reading.
    if (r.haveZ) continue;
    if (!parseFraction(firstToken(rest), &r.z)) {
      r.note = "unreadable objective line \"" + s + "\"";
      r.outcome = Outcome::Unknown;
      return r;
    }
    r.haveZ = true;
  }
  return r;
}

// Turns a datum stored in tenths into its exact value: 25 gives 25/10, reduced to 5/2. The
// constructor does not reduce, hence canonicalize.
mpq_class tenths(long v) {
  mpq_class q(v, 10);
  q.canonicalize();
  return q;
}

std::string text(const mpq_class& q) { return q.get_str(); }

// x against p, exactly: x >= 0 and every row; z = c . x.
std::vector<std::string> checkExact(const Problem& p, const ExactReport& r) {
  std::vector<std::string> faults;
  // Must come first and return: the loops below index r.x up to p.n.
  if (static_cast<int>(r.x.size()) != p.n) {
    faults.push_back(std::to_string(r.x.size()) + " solution lines for " + std::to_string(p.n) + " variables");
    return faults;
  }
  for (int j = 0; j < p.n; ++j)
    if (r.x[j] < 0) faults.push_back("X" + std::to_string(j + 1) + " = " + text(r.x[j]) + " < 0");
  for (int i = 0; i < p.m; ++i) {
    mpq_class ax = 0;
    for (int j = 0; j < p.n; ++j) ax += tenths(p.a[i][j]) * r.x[j];
    const mpq_class b = tenths(p.b[i]);
    // The sign of type picks the relation: negative is <=, positive is >=, zero is equality. Both
    // sides are exact, so there is no tolerance.
    const bool holds = p.type[i] < 0 ? ax <= b : (p.type[i] > 0 ? ax >= b : ax == b);
    if (!holds) faults.push_back("row " + std::to_string(i + 1) + ": A x = " + text(ax) + ", b = " + text(b));
  }
  if (r.haveZ) {
    mpq_class cx = 0;
    for (int j = 0; j < p.n; ++j) cx += tenths(p.c[j]) * r.x[j];
    if (cx != r.z) faults.push_back("z = " + text(r.z) + " but c . x = " + text(cx));
  } else {
    faults.push_back("no objective line");
  }
  return faults;
}

// glpsol --exact on the LP file of p.
Reference solveExactlyWithGlpsol(const std::string& glpsol, const std::string& dir, const Problem& p) {
  Reference r;
  const std::string lp = "p.lp";
  if (!writeFile(dir + "/" + lp, lpFile(p))) {
    r.note = "cannot write " + dir + "/" + lp;
    return r;
  }
  // Fixed file names do not collide, as the caller passes a separate folder for each problem.
  RunResult rr = runIn(dir, glpsol, {"--exact", "--nopresol", "--lp", lp, "-o", "p.glp", "-w", "p.sol"});
  bool ok = false;
  const std::string out = readFile(dir + "/p.glp", &ok);
  if (!rr.started || !ok) {
    r.note = "glpsol did not write its output file: " + rr.screen;
    return r;
  }
  r = parseGlpsolOutput(out);
  double z = 0.0;
  // Overwrites the haveZ set from p.glp, so z counts just when p.sol gave it. The tight comparison
  // in crossCheckFractions needs those digits; solveLpFileWithGlpsol, by contrast, falls back on
  // the output file.
  r.haveZ = r.outcome == Outcome::Optimal && parseGlpsolSolutionZ(readFile(dir + "/p.sol"), &z);
  if (r.haveZ) r.z = z;
  return r;
}

// Each stage of checks runs while faults is still empty, so a problem is reported for the first
// stage that fails and later stages can rely on earlier ones.
void crossCheckFractions(const Program& prog, bool dualSet) {
  if (prog.exe.empty()) GTEST_SKIP() << prog.name << " is not built (or CROSSCHECK_ variable names no program)";
  const std::string glpsol = glpsolPath();
  if (glpsol.empty()) GTEST_SKIP() << "glpsol not found: install glpk-utils (scripts/setup.sh does)";
  Scratch scratch(prog.name + "-fracciones");
  ASSERT_TRUE(scratch.ok());
  const int total = count(kFractionCount);
  int failures = 0;
  std::map<Outcome, int> seen;
  for (int k = 0; k < total; ++k) {
    const Problem p = dualSet ? makeDual(seed(), k) : makePlain(seed(), k);
    const std::string dir = scratch.folder(k);
    std::filesystem::create_directories(dir + "/doble");
    std::filesystem::create_directories(dir + "/fracciones");
    RunOptions opt;
    // Alternates 0 and 1 over the problems; both runs of one problem share the value.
    opt.IUNIT = k % 2;
    const Solved d = solveWith(prog, p, dir + "/doble", opt);
    // Set after the default run, which uses the same opt and must not see the flag.
    opt.options = {"--fracciones"};
    const Solved f = solveWith(prog, p, dir + "/fracciones", opt);
    const Reference ref = solveExactlyWithGlpsol(glpsol, dir, p);
    std::vector<std::string> faults = d.faults;
    for (const std::string& s : f.faults) faults.push_back("--fracciones: " + s);
    ExactReport r;
    if (faults.empty()) {
      r = readExact(readFile(dir + "/fracciones/" + (prog.dual ? "data.res" : "res.res")));
      ++seen[r.outcome];
      if (r.outcome == Outcome::Unknown) faults.push_back("--fracciones: " + r.note);
    }
    if (faults.empty() && r.outcome != d.parsed.outcome)
      faults.push_back(std::string("--fracciones says ") + outcomeName(r.outcome) + ", the default mode " +
                       outcomeName(d.parsed.outcome));
    if (faults.empty() && r.outcome == Outcome::Optimal) {
      // The tolerance is relative above 1 and absolute below: z = 200 allows a difference of
      // 2e-11. It leaves room for the rounding of glpsol's 15 digits.
      if (ref.outcome != Outcome::Optimal || !ref.haveZ) {
        faults.push_back(std::string("glpsol --exact says ") + outcomeName(ref.outcome) + " " + ref.note);
      } else if (std::fabs(r.z.get_d() - ref.z) > 1e-13 * std::max(1.0, std::fabs(ref.z))) {
        std::ostringstream m;
        m.precision(17);
        m << "z = " << text(r.z) << " (" << r.z.get_d() << "), glpsol --exact z = " << ref.z;
        faults.push_back(m.str());
      }
    }
    if (faults.empty() && (r.outcome == Outcome::Optimal || r.outcome == Outcome::Unbounded))
      for (const std::string& s : checkExact(p, r)) faults.push_back(s);
    const bool failed = !faults.empty();
    // Failures are all counted, but just the first kShownFailures are printed in detail.
    if (failed && ++failures <= kShownFailures)
      ADD_FAILURE() << prog.name << " --fracciones, " << describe(p) << ", " << describe(opt) << ":"
                    << joined(faults) << "\n  files in " << dir << "\n  again: " << regenerate(p);
    scratch.done(dir, failed);
  }
  // Limit and refused outcomes, and problems whose runs had faults, are not listed, so the three
  // counts may add up to less than total.
  std::cout << "[ crosscheck ] " << prog.name << " --fracciones: " << total << " problems, "
            << seen[Outcome::Optimal] << " optimal, " << seen[Outcome::Infeasible] << " infeasible, "
            << seen[Outcome::Unbounded] << " unbounded\n";
  EXPECT_EQ(failures, 0) << failures << " of " << total << " problems failed in fractions (working folders under "
                         << scratch.root() << ")";
}

TEST(CrossCheckFractions, TableauSimplexIsExact) { crossCheckFractions(tableau(), false); }
TEST(CrossCheckFractions, PenaltySimplexIsExact) { crossCheckFractions(penalty(1), false); }
TEST(CrossCheckFractions, DualSimplexIsExact) { crossCheckFractions(dual(), true); }

// The reader of the reports in fractions, on the texts they print.
TEST(CrossCheckFractions, ReadsFractionReports) {
  const std::string report =
      "  SOLUCION OPTIMA UNICA\n"
      " X1  =             4/5             -1/3\n"
      " X2  =               3  \n"
      " z min = 7/5\n";
  ExactReport r = readExact(report);
  ASSERT_EQ(r.outcome, Outcome::Optimal) << r.note;
  ASSERT_EQ(r.x.size(), 2u);
  EXPECT_EQ(r.x[0], mpq_class(4, 5));
  // The second column of the X1 line in the report must not be taken for X2.
  EXPECT_EQ(r.x[1], 3);
  EXPECT_TRUE(r.haveZ);
  EXPECT_EQ(r.z, mpq_class(7, 5));
  // A decimal in place of a fraction is not read.
  r = readExact("  SOLUCION OPTIMA UNICA\n X1  =         0.800000\n");
  EXPECT_EQ(r.outcome, Outcome::Unknown);
  mpq_class q;
  EXPECT_FALSE(parseFraction("1/0", &q));
  EXPECT_TRUE(parseFraction("-6/4", &q));
  EXPECT_EQ(q, mpq_class(-3, 2));
}

}  // namespace
}  // namespace cc
