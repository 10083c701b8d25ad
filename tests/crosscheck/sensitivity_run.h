// A solver program run with --sensibilidad on a generated problem, and the
// section " ANALISIS DE SENSIBILIDAD" of its results file read back into
// numbers.
#pragma once

#include <string>

#include "tableau/sensibilidad.h"
#include "tests/crosscheck/problem.h"
#include "tests/crosscheck/programs.h"
#include "tests/crosscheck/runner.h"

namespace cc {

// The run and its results file.
struct SensitivityRun {
  RunResult run;
  bool haveResults = false;
  std::string results;
};

// Writes the data file of p into dir (the plain layout with NMIT 500 and
// IRP 0, and the priority of a penalty_simplex program; the labelled layout
// for dual_simplex) and runs the program there with --sensibilidad in front
// of its arguments: "data.dat res.res", or for dual_simplex "--nmit 500
// data.dat N N S S S" (no questions; NMIT 500 in place of its own 3 m).
SensitivityRun runWithSensitivity(const Program& prog, const Problem& p, const std::string& dir);

// Reads the section of a results file into s (n, m, IMIN from p; per
// variable basic, x, d, cLow, cHigh; per row TIPO, ax, y, bLow, bHigh,
// redundant; degenerate when the note closes it).  Returns "" when the
// section is there and every line reads as the names and types of p say,
// otherwise what is wrong.  "+infinito" and "-infinito" read as infinities.
std::string readSensitivitySection(const std::string& results, const Problem& p, lp::Sensitivity& s);

}  // namespace cc
