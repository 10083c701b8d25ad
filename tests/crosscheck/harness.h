// What the whole-program cross-check tests share: the settings from the
// environment, the programs under test, the descriptions of a problem in
// failure messages, and the working folders.
//
// Settings from the environment: CROSSCHECK_SEED, CROSSCHECK_COUNT (problems
// per set), CROSSCHECK_GLPSOL, CROSSCHECK_<PROGRAM> (binary to use), and
// CROSSCHECK_KEEP=1 to keep every working folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/crosscheck/problem.h"
#include "tests/crosscheck/programs.h"

namespace cc {

// The seed of the generated sets: $CROSSCHECK_SEED or kDefaultSeed.
std::uint64_t seed();
// Problems per set: $CROSSCHECK_COUNT when it is a positive number, else dflt.
int count(int dflt);

constexpr int kShownFailures = 12;  // failures described in full per test

// The programs, with the binary built in (or named by CROSSCHECK_<NAME>);
// exe is "" when there is none. penalty: priority 0 absolute, 1 relative.
Program tableau();
Program revised();
Program penalty(int priority);
Program dual();

// "problem 12 (bounded, n = 4, m = 3, min, 9 columns)".
std::string describe(const Problem& p);
// Each text on a line of its own, indented, for a failure message.
std::string joined(const std::vector<std::string>& v);
// The crosscheck_gen command that writes the files of p again.
std::string regenerate(const Problem& p);

// Working folders: one per problem under one root; the root is kept when a
// check fails (or with CROSSCHECK_KEEP=1), a folder that passed is removed.
class Scratch {
 public:
  explicit Scratch(const std::string& name);
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  bool ok() const { return !root_.empty(); }
  std::string folder(int k);
  void done(const std::string& dir, bool failed);
  const std::string& root() const { return root_; }

 private:
  std::string root_;
  bool keep_ = false;
};

}  // namespace cc
