// What the whole-program cross-check tests share.
#include "tests/crosscheck/harness.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tests/crosscheck/runner.h"

#ifndef TABLEAU_SIMPLEX_BIN
// A build that defines no path for a program still compiles: the null pointer goes to programPath,
// which settles the binary.
#define TABLEAU_SIMPLEX_BIN nullptr
#endif
#ifndef REVISED_SIMPLEX_BIN
#define REVISED_SIMPLEX_BIN nullptr
#endif
#ifndef PENALTY_SIMPLEX_BIN
#define PENALTY_SIMPLEX_BIN nullptr
#endif
#ifndef DUAL_SIMPLEX_BIN
#define DUAL_SIMPLEX_BIN nullptr
#endif

namespace cc {

// An unset or empty variable gives the default, but text that does not start with a number parses
// as seed 0.
std::uint64_t seed() {
  const char* s = std::getenv("CROSSCHECK_SEED");
  return s && *s ? std::strtoull(s, nullptr, 10) : kDefaultSeed;
}

// Zero, negative and non-numeric settings all fall back to dflt, while "20x" counts as 20.
int count(int dflt) {
  const char* s = std::getenv("CROSSCHECK_COUNT");
  int v = s && *s ? std::atoi(s) : 0;
  return v > 0 ? v : dflt;
}

namespace {

// Looks at the first character only, so "10" keeps the folders just as "1" does.
bool keepAll() {
  const char* s = std::getenv("CROSSCHECK_KEEP");
  return s && *s == '1';
}

}  // namespace

Program tableau() {
  return {"tableau_simplex", programPath("tableau_simplex", TABLEAU_SIMPLEX_BIN), false, -1, "PLPARAM.DAT"};
}
Program revised() {
  return {"revised_simplex", programPath("revised_simplex", REVISED_SIMPLEX_BIN), false, -1, "SRPARAM.DAT"};
}
// Any priority other than 1 gets the absolute name, yet the number itself is passed on unchanged.
// Both variants run the same binary.
Program penalty(int priority) {
  return {priority == 1 ? "penalty_simplex/relative" : "penalty_simplex/absolute",
          programPath("penalty_simplex", PENALTY_SIMPLEX_BIN), false, priority, "PNPARAM.DAT"};
}
Program dual() { return {"dual_simplex", programPath("dual_simplex", DUAL_SIMPLEX_BIN), true, -1, "SDPARAM.DAT"}; }

std::string describe(const Problem& p) {
  std::ostringstream s;
  // A dual problem counts one extra column per row, so n = 4 and m = 3 give 7.
  s << "problem " << p.id << " (" << (p.large ? "large numbers, " : "") << kindName(p.kind) << ", n = " << p.n
    << ", m = " << p.m << ", " << (p.minimize ? "min" : "max") << ", "
    << (p.forDual ? p.n + p.m : standardColumns(p)) << " columns)";
  return s.str();
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += "\n    " + x;
  return s;
}

// The id doubles as the index in the set, so the command repeats the problem only while
// CROSSCHECK_SEED is what it was when p was made.
std::string regenerate(const Problem& p) {
  std::ostringstream s;
  s << "crosscheck_gen DIR --seed " << seed() << " --first " << p.id << " --count 1" << (p.forDual ? " --dual" : "")
    << (p.large ? " --large" : "");
  return s.str();
}

// A slash, as in "penalty_simplex/relative", would split the folder name in two, so it becomes a
// dash.
Scratch::Scratch(const std::string& name) {
  std::string safe;
  for (char ch : name) safe += (ch == '/') ? '-' : ch;
  root_ = makeTempDir("crosscheck-" + safe);
}

Scratch::~Scratch() {
  if (!keep_ && !keepAll()) removeTree(root_);
}

std::string Scratch::folder(int k) {
  std::string d = root_ + "/p" + std::to_string(k);
  std::filesystem::create_directories(d);
  return d;
}

// One failure sets keep_ for good, so the destructor spares the root and the failed folders in it;
// later folders that pass are still removed.
void Scratch::done(const std::string& dir, bool failed) {
  if (failed) keep_ = true;
  else if (!keepAll()) removeTree(dir);
}

}  // namespace cc
