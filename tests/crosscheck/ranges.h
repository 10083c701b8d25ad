// The sensitivity analysis report of glpsol (--ranges FILE), read into
// numbers, and the run of glpsol that writes it.
//
// The report has a page of rows and a page of columns (more pages on long
// problems, each with its header again).  Under the header a line of dashes
// marks the fields; each row or column takes two lines:
//   No. | name | St | Activity | Slack (rows) or Obj coef (columns) |
//       Lower bound | Activity range | Obj coef range | Obj value at
//       break point | Limiting variable
//   the second line: Marginal | Upper bound | the upper ends of the ranges.
// Numbers are written "%13.5f"-like ("2.00000", "." for zero) or, when that
// is too wide, with 6 significant digits ("-7.61873e+08"); unlimited values
// are "-Inf" and "+Inf".  Each number read keeps the resolution it was
// printed with, so that a comparison knows how close glpsol's text can be.
#pragma once

#include <string>
#include <vector>

#include "tests/crosscheck/problem.h"

namespace cc {

// One number of the report: its value and half a unit of its last printed
// digit (0 for an unlimited value).
struct Printed {
  double v = 0.0;
  double res = 0.0;
};

// One row or column of the report.  For a row "second" is the Slack, for a
// column the Obj coef; marginal is the dual value of a row or the reduced
// cost of a column, in the problem's own sense.
struct RangeItem {
  int no = 0;
  std::string name;
  std::string st;  // BS, NL, NU, NF, NS
  Printed activity, second, lower, upper, marginal;
  Printed actLow, actHigh;    // activity range
  Printed coefLow, coefHigh;  // objective coefficient range
};

struct RangeReport {
  bool ok = false;
  std::string error;  // what could not be read, when !ok
  std::vector<RangeItem> rows, cols;
};

// Reads the text of a --ranges file.
RangeReport parseRanges(const std::string& text);

// Reads one printed number ("2.00000", ".", "-.50000", "-7.61873e+08",
// "-Inf", "+Inf"); false when the text is none of these.
bool parsePrinted(const std::string& text, Printed& out);

// Runs glpsol on the LP file of p in dir (p<id>.lp), writing p<id>.glp (-o)
// and p<id>.rng (--ranges); the outcome from the solution file, the report
// from the ranges file.
struct GlpsolRanges {
  Outcome outcome = Outcome::Unknown;
  double z = 0.0;
  RangeReport report;
  std::string note;
};
GlpsolRanges rangesWithGlpsol(const std::string& glpsol, const std::string& dir, const Problem& p);

}  // namespace cc
