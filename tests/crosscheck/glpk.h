// The reference answer: glpsol on the CPLEX LP file of a problem.
#pragma once

#include <string>

#include "tests/crosscheck/problem.h"

namespace cc {

struct Reference {
  Outcome outcome = Outcome::Unknown;
  bool haveZ = false;
  double z = 0.0;
  std::string note;  // why the outcome is Unknown
};

// Reads the "Status:" and "Objective:" lines of a glpsol output file (-o).
Reference parseGlpsolOutput(const std::string& text);

// glpsol to use: $CROSSCHECK_GLPSOL, else glpsol on PATH; "" when none.
std::string glpsolPath();

// Solves the LP file dir/lpName with glpsol (output file dir/lpName.glp).
Reference solveLpFileWithGlpsol(const std::string& glpsol, const std::string& dir, const std::string& lpName);

// Solves `p` with glpsol in a scratch folder of `dir` (the LP file and the
// output file stay there as p<id>.lp and p<id>.glp).
Reference solveWithGlpsol(const std::string& glpsol, const std::string& dir, const Problem& p);

}  // namespace cc
