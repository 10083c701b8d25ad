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

// Reads the objective value of a glpsol solution file (-w), the last field
// of its "s" line, written with 15 significant digits where the output file
// has 10; false when there is none.
bool parseGlpsolSolutionZ(const std::string& text, double* z);

// glpsol to use: $CROSSCHECK_GLPSOL, else glpsol on PATH; "" when none.
std::string glpsolPath();

// Solves the LP file dir/lpName with glpsol (output file dir/lpName.glp,
// solution file dir/lpName.sol, from which z is taken when it has one).
Reference solveLpFileWithGlpsol(const std::string& glpsol, const std::string& dir, const std::string& lpName);

// Solves `p` with glpsol in a scratch folder of `dir` (the LP file, the
// output file and the solution file stay there as p<id>.lp, p<id>.lp.glp and
// p<id>.lp.sol).
Reference solveWithGlpsol(const std::string& glpsol, const std::string& dir, const Problem& p);

}  // namespace cc
