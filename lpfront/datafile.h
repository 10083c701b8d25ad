// Data files: the plain layout (tableau, revised and penalty programs) and
// the labelled layout (dual program); readers acknowledge every item on the
// screen.
#pragma once

#include <string_view>

#include "input.h"
#include "model.h"
#include "output.h"

namespace lp {

// LEEDAT: reads a problem and its parameters from a plain-layout data file.
// Returns the read error flag (0 accepted, 1 wrong sense word, right-hand
// side or type character); clears lim.ICONT when N or M exceed the limits.
// A read that has no fallback (N, M, c, a coefficient, the sense or a type
// line missing or not a number) writes the input error report and ends the
// run with status 1.  penalty: the file has the IP_R_CA line.
int LEEDAT(LineInput& in, LpProblem& p, SolverParams& sp, ProblemLimits& lim, bool penalty);

// GRADAT: writes the problem and its parameters in the plain layout.
void GRADAT(Channel& out, const LpProblem& p, const SolverParams& sp, bool penalty);

// LEENUM: scans one number from a text field; false (value 0.0) when the
// field holds no valid number.
bool LEENUM(std::string_view text, double& value);

// LEEIMIN: reads the sense word line: 1 min, 0 max, -1 invalid; consumes one
// line (end of input gives -3).
int LEEIMIN(LineInput& in);

// The labelled layout of the dual program.
int LEEDAT_DUAL(LineInput& in, LpProblem& p, ProblemLimits& lim);
void GRADAT_DUAL(Channel& out, const LpProblem& p);

// Reads back a plain-layout file quietly, without acknowledgements, with
// the same free-form rules: n, m, the sense line, c, then each row's
// coefficients and type line.  Used by the final reports.  Returns false
// when the file does not hold such a problem.
struct StoredProblem {
  int n = 0, m = 0;
  RVec c;
};
bool readStoredHead(LineInput& in, StoredProblem& sp, bool labelled);
// Next row: coefficients a(1..n), type code t and right-hand side bi.
bool readStoredRow(LineInput& in, int n, RVec& a, int& t, double& bi, bool labelled);

}  // namespace lp
