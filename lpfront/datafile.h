// Data files: the plain layout (tableau, revised and penalty programs) and
// the labelled layout (dual program); readers acknowledge every item on the
// screen.
#pragma once

#include <string_view>

#include "input.h"
#include "model.h"
#include "output.h"

namespace lp {

// How the read of a data file ended.  Every end but Accepted ends the run
// with status 1, its message already on the screen; the readers never end
// the run themselves.
enum class ReadEnd {
  Accepted,       // the problem (and the parameters of the layout) are in
  WrongItem,      // a wrong sense word, right-hand side or type character
  LimitExceeded,  // N or M above its limit: the limit message, lim.ICONT = 0
  InputError,     // the input error report of a read without fallback, or
                  // N or M below 1
};

// LEEDAT: reads a problem and its parameters from a plain-layout data file.
// WrongItem for a wrong sense word, right-hand side or type character;
// LimitExceeded when N or M exceed the limits; InputError after the input
// error report of a read that has no fallback (N, M, c, a coefficient, the
// sense or a type line missing or not a number).  penalty: the file has the
// IP_R_CA line.
ReadEnd LEEDAT(LineInput& in, LpProblem& p, SolverParams& sp, ProblemLimits& lim, bool penalty);

// GRADAT: writes the problem and its parameters in the plain layout.
void GRADAT(Channel& out, const LpProblem& p, const SolverParams& sp, bool penalty);

// The texts GRADAT and GRADAT_DUAL write for a value, right-aligned in w
// columns: the fixed form with 6 decimals when the value has at most 6
// decimals (the free-form reader takes that text back to it; for the
// right-hand side of a plain type line LEENUM may instead) and, for a
// right-hand side, fits the columns its layout reads, otherwise the
// shortest text that reads back to the same double: by the free-form reader
// for a cost or coefficient (savedValue) and EPS0 (savedEps0, 12 columns in
// the exponent form 0.dddddd E+dd otherwise), by LEENUM for the right-hand
// side of a plain type line (savedRhsPlain), as the fixed field of a
// labelled type line (savedRhsLabelled, always with a point).  A text wider
// than w is written in full.
Field savedValue(double x, int w);
Field savedRhsPlain(double x, int w);
Field savedRhsLabelled(double x, int w);
Field savedEps0(double eps);
// The right-hand side x as a plain data file saved by GRADAT gives it back
// (LEENUM of savedRhsPlain: for a value of at most 6 decimals the same
// number to the last bit or one bit off, as always).
double savedRhsValue(double x);

// The problem as a data file saved from it gives it back (labelled: the
// layout of GRADAT_DUAL): the problem itself but for the right-hand sides of
// the plain layout (savedRhsValue).
void asSaved(const LpProblem& p, LpProblem& out, bool labelled);

// LEENUM: scans one number from a text field; false (value 0.0) when the
// field holds no valid number.
bool LEENUM(std::string_view text, double& value);

// LEEIMIN: reads the sense word line: 1 min, 0 max, -1 invalid; consumes one
// line (end of input gives -3).
int LEEIMIN(LineInput& in);

// The labelled layout of the dual program: the counts and IMIN in columns
// 21-40 after their labels, no parameter lines.  Same ends, limits and
// input error report as LEEDAT; blank lines are the screen's blank(), which
// the dual program makes free-form.
ReadEnd LEEDAT_DUAL(LineInput& in, LpProblem& p, ProblemLimits& lim);
void GRADAT_DUAL(Channel& out, const LpProblem& p);

// Both readers: N < 1 or M < 1 is an InputError.  After the count's
// acknowledgement, " No. DE VARIABLES MENOR QUE 1" (or " No. DE
// RESTRICCIONES MENOR QUE 1") between two blank lines, and ICONT = 0.

// The type code of the first character of a type line of the labelled
// layout: as TIPRES, and also "≤" (-1) and "≥" (+1), as CP437 bytes
// (kCp437LessEqual, kCp437GreaterEqual) or in UTF-8.  len receives the
// bytes of that character (0 when empty).
int TIPRES_DUAL(std::string_view line, int& len);

// A real in a fixed field with `implied` implied decimals: blanks are
// ignored; a value written with a point is taken as written, one without is
// scaled by 10^-implied.  False for an all-blank field or anything but a
// number.
bool fixedReal(std::string_view field, int implied, double& v);


}  // namespace lp
