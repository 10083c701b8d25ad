// The benchmark problems: a few fixed, feasible and bounded problems at the
// sizes the arrays allow (20 rows, 60 columns in the standard form) and at
// 10 x 10, built from a fixed seed so every run times the same problems.
// They are held as the cross-check problems are (every number a whole
// number of tenths), so the same files can be written for the programs and
// for glpsol.
#pragma once

#include <string>
#include <string_view>

#include "lpfront/model.h"
#include "tests/crosscheck/problem.h"

namespace bench {

struct Shape {
  const char* name;  // short: it is part of file names of at most 20 characters
  int n;
  int le, ge, eq;    // rows of each type
  bool minimize;
  bool primal;       // fits the two-phase standard form (tableau, revised, penalty)
  bool dual;         // accepted by the dual method (slack basis, costs >= 0)
};

// le40x20:   max, 40 variables, 20 "<=" rows: 60 columns, phase two only.
// mix34x20:  min, 34 variables, 10 "<=", 6 ">=", 4 "=": 60 columns, two phases.
// mix10x10:  min, 10 variables, 4 "<=", 3 ">=", 3 "=": 23 columns.
// dual40x20: min, 40 variables, 6 "<=", 14 ">=": 60 columns in the dual
//            method (74 in the two-phase form, too many).
// dual10x10: min, 10 variables, 3 "<=", 7 ">=": every program.
inline constexpr Shape kShapes[] = {
    {"le40x20", 40, 20, 0, 0, false, true, false},
    {"mix34x20", 34, 10, 6, 4, true, true, false},
    {"mix10x10", 10, 4, 3, 3, true, true, false},
    {"dual40x20", 40, 6, 14, 0, true, false, true},
    {"dual10x10", 10, 3, 7, 0, true, true, true},
};

// The problem of a shape: A >= 0 with about 70 % nonzero entries and one
// positive entry in every column, costs > 0, right-hand sides from a point
// x0 of whole numbers (b = A x0 for "=", A x0 minus a margin for ">=", plus
// a margin for "<="), row types in a shuffled order.
cc::Problem makeProblem(const Shape& s);

// The problem record a driver hands to the solver: the data as entered,
// the costs negated for a maximisation.  ldt is 21, or 22 for penalty_simplex.
void toRecord(const cc::Problem& src, lp::LpProblem& p);

// Writes the files of a shape into dir (names of at most 20 characters):
//   NAME.lp       the problem for glpsol;
//   NAME.dat      plain layout, EPS0 0.000001, NMIT 500, IRP 0 (tableau, revised);
//   NAME.pen.dat  the same with IP_R_CA 1 (penalty);
//   NAME.lab.dat  labelled layout (dual), for a shape the dual method accepts.
// False when a file cannot be written.
bool writeFiles(const std::string& dir, const Shape& s);

}  // namespace bench
