// The reference answer from glpsol.
#include "tests/crosscheck/glpk.h"

#include <cstdlib>
#include <sstream>

#include "tests/crosscheck/runner.h"

namespace cc {

namespace {

// parseGlpsolOutput compares the status for equality, so padding or a carriage return left at the
// end would make "OPTIMAL" go unrecognised.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  // For a string of blanks alone, substr would be called with npos and throw.
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

Reference parseGlpsolOutput(const std::string& text) {
  Reference ref;
  std::istringstream in(text);
  std::string line;
  bool haveStatus = false;
  while (std::getline(in, line)) {
    if (line.rfind("Status:", 0) == 0) {
      std::string st = trim(line.substr(7));
      haveStatus = true;
      // Infeasible is matched by its beginning, so a remark after the word, as in "INFEASIBLE
      // (FINAL)", is accepted. Any other status leaves the outcome unset and goes into note.
      if (st == "OPTIMAL") ref.outcome = Outcome::Optimal;
      else if (st == "UNBOUNDED") ref.outcome = Outcome::Unbounded;
      else if (st.rfind("INFEASIBLE", 0) == 0 || st == "EMPTY") ref.outcome = Outcome::Infeasible;
      else ref.note = "glpsol status " + st;
    } else if (line.rfind("Objective:", 0) == 0) {
      // "Objective:  obj = -7.25 (MINimum)"
      size_t eq = line.find('=');
      if (eq != std::string::npos) {
        const char* s = line.c_str() + eq + 1;
        char* end = nullptr;
        double v = std::strtod(s, &end);
        // strtod stops at the text after the number, such as "(MINimum)"; end == s means that no
        // number was there, and haveZ stays false.
        if (end != s) {
          ref.haveZ = true;
          ref.z = v;
        }
      }
    }
  }
  if (!haveStatus) ref.note = "no Status line in the glpsol output";
  // Keeps the rule that an Optimal result from here has a z, on which solveLpFileWithGlpsol
  // relies.
  if (ref.outcome == Outcome::Optimal && !ref.haveZ) {
    ref.outcome = Outcome::Unknown;
    ref.note = "no objective value in the glpsol output";
  }
  return ref;
}

bool parseGlpsolSolutionZ(const std::string& text, double* z) {
  // "s bas 3 2 f f 36000000.333333": kind, rows, columns, primal and dual
  // status, objective.
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("s ", 0) != 0) continue;
    std::istringstream f(line);
    std::string s, kind, rows, cols, prim, dual, obj, extra;
    // The line must have exactly seven fields; one missing or one too many is refused.
    if (!(f >> s >> kind >> rows >> cols >> prim >> dual >> obj) || (f >> extra)) return false;
    char* end = nullptr;
    double v = std::strtod(obj.c_str(), &end);
    // The whole field must be a number. On this and the other failures *z is left untouched.
    if (end == obj.c_str() || *end != '\0') return false;
    *z = v;
    return true;
  }
  return false;
}

std::string glpsolPath() {
  const char* env = std::getenv("CROSSCHECK_GLPSOL");
  // A variable that is set but names no executable gives an empty path, with no search of PATH; an
  // empty variable counts as unset.
  if (env && *env) return isExecutable(env) ? std::string(env) : std::string();
  return findOnPath("glpsol");
}

Reference solveWithGlpsol(const std::string& glpsol, const std::string& dir, const Problem& p) {
  // The problem's id is part of the file names, so several problems can share one folder.
  std::string base = "p" + std::to_string(p.id);
  if (!writeFile(dir + "/" + base + ".lp", lpFile(p))) {
    Reference r;
    r.note = "cannot write " + dir + "/" + base + ".lp";
    return r;
  }
  return solveLpFileWithGlpsol(glpsol, dir, base + ".lp");
}

Reference solveLpFileWithGlpsol(const std::string& glpsol, const std::string& dir, const std::string& lpName) {
  // No presolver: with it glpsol reports an infeasible or unbounded problem
  // as UNDEFINED in its output file.
  RunResult rr = runIn(dir, glpsol,
                       {"--nopresol", "--lp", lpName, "-o", lpName + ".glp", "-w", lpName + ".sol"});
  bool ok = false;
  std::string out = readFile(dir + "/" + lpName + ".glp", &ok);
  if (!rr.started || !ok) {
    Reference r;
    r.note = "glpsol did not write its output file: " + rr.screen;
    return r;
  }
  Reference r = parseGlpsolOutput(out);
  double z = 0.0;
  // The solution file carries more digits of the objective, so its value replaces the one already
  // parsed. If it cannot be read, the value from the output file stands.
  if (r.outcome == Outcome::Optimal && parseGlpsolSolutionZ(readFile(dir + "/" + lpName + ".sol"), &z)) r.z = z;
  return r;
}

}  // namespace cc
