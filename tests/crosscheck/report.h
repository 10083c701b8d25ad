// Reading the outcome, z and x back from the results file of a solver
// program, and checking them against a problem and a reference answer.
#pragma once

#include <string>
#include <vector>

#include "tests/crosscheck/glpk.h"
#include "tests/crosscheck/problem.h"

namespace cc {

struct Parsed {
  Outcome outcome = Outcome::Unknown;
  bool alternative = false;  // " NUMERO INFINITO DE SOLUCIONES"
  bool haveZ = false;
  double z = 0.0;            // " z min = ", "  z  max  =" or, unbounded, " z  = "
  double zUnit = 0.0;        // half a unit of the last digit printed of z
  std::vector<double> x;     // X1, X2, ... of the solution lines, in order
  std::vector<double> x2;    // the other optimal solution (listing "x"), all columns
  std::vector<double> d;     // the extreme direction (listing "d"), all columns
  std::string note;          // what made the outcome Unknown
  // The rounding warning: a line " ATENCION: ..." that says what does not
  // hold (the solution, the extreme direction, the optimality of the dual
  // method's table, its proof that there is no solution), followed on the
  // next line by " (ERRORES DE REDONDEO); REVISE LA ESCALA DE LOS DATOS O
  // EPS0".
  bool warning = false;
  bool bland = false;  // the line " regla de Bland" (the run used Bland's rule)
};

// Whether a text (a results file or a screen) holds the rounding warning.
bool hasRoundingWarning(const std::string& text);

// A real in the report's notations: fixed, "E" or "D" exponent, or the
// exponent sign straight after the mantissa ("0.100000-119"). unit, when
// given, receives half a unit of the last digit written ("0.360000D+08":
// 50; "2.500000": 0.0000005).
bool parseReportReal(const std::string& text, double* v, double* unit = nullptr);

// Reads a results file (bytes as written: CP437 or UTF-8, only ASCII texts
// are looked for).
Parsed parseResults(const std::string& text);

// What is checked for one program on one problem.
struct Tolerances {
  double zRel = 1e-6;    // |z - z_ref| <= zRel * max(1, |z_ref|) + the unit of the printed z
  double feas = 1e-5;    // constraint and x >= 0 slack, plus the rounding term
  double rounding = 5e-7;  // half a unit of the 6th decimal of a printed x
  // A share of the size of a row, |b_i| + sum |a_ij x_j|, added to its slack
  // (and of |z| to the c . x checks): the error of double arithmetic on
  // large numbers.
  double rowRel = 0.0;
};

// Compares `got` with the reference and checks the printed x against `p`.
// Returns the list of faults found (empty: all good).
std::vector<std::string> checkAgainst(const Problem& p, const Parsed& got, const Reference& ref,
                                      const Tolerances& tol = {});

// Checks that d (at least one value per variable of p) is a ray of the
// feasible set: d >= 0, A d <= 0 / = 0 / >= 0 row by row; `improving`: the
// objective improves along it, otherwise it stays (c . d = 0).
std::vector<std::string> checkRay(const Problem& p, const std::vector<double>& d, bool improving,
                                  const Tolerances& tol = {});

// Checks that x (one value per variable of p) satisfies every row and
// x >= 0 within feas + rounding * sum |a_ij|. Returns the faults.
std::vector<std::string> checkFeasible(const Problem& p, const std::vector<double>& x, const Tolerances& tol = {});

}  // namespace cc
