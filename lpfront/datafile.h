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

// The labelled layout of the dual program: the counts and IMIN in columns
// 21-40 after their labels, no parameter lines.  Same flag, limits and
// input error report as LEEDAT; blank lines are the screen's blank(), which
// the dual program makes free-form.
int LEEDAT_DUAL(LineInput& in, LpProblem& p, ProblemLimits& lim);
void GRADAT_DUAL(Channel& out, const LpProblem& p);

// Both readers: N < 1 or M < 1 ends the run.  After the count's
// acknowledgement, " No. DE VARIABLES MENOR QUE 1" (or " No. DE
// RESTRICCIONES MENOR QUE 1") between two blank lines, ICONT = 0, and the
// run stops with status 1 without returning.

// The type code of the first character of a type line of the labelled
// layout: as TIPRES, and also "≤" (-1) and "≥" (+1), as CP437 bytes 243 and
// 242 or in UTF-8.  len receives the bytes of that character (0 when empty).
int TIPRES_DUAL(std::string_view line, int& len);

// A real in a fixed field with `implied` implied decimals: blanks are
// ignored; a value written with a point is taken as written, one without is
// scaled by 10^-implied.  False for an all-blank field or anything but a
// number.
bool fixedReal(std::string_view field, int implied, double& v);

// Reads back a data file quietly, without acknowledgements or error
// reports, by the rules of its layout: plain, n, m, the sense line and c
// (the separator line after c is skipped by the next free-form read, as any
// blank line; do not discard it); labelled, n, the label line, c, the IMIN
// line and m.  Then readStoredRow for each row: plain, its coefficients and
// its type line; labelled, the " restr." line, the coefficients and the type
// line.  Used by the final reports.  False when the file does not hold
// such a problem (a missing line, a bad number, n outside 1..60, m outside
// 1..20, a right-hand side or type character LEEDAT would refuse).
struct StoredProblem {
  int n = 0, m = 0;
  RVec c;
};
bool readStoredHead(LineInput& in, StoredProblem& sp, bool labelled);
// Next row: coefficients a(1..n), type code t and right-hand side bi.
bool readStoredRow(LineInput& in, int n, RVec& a, int& t, double& bi, bool labelled);

}  // namespace lp
