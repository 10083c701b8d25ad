// The picture of the bundled example (examples/ejemplo.dat), as the README
// shows it in examples/ejemplo.svg.
#pragma once

#include <string>

#include "tableau/grafico.h"

namespace lptest {

// Fills rec from the plain-layout data file `dataFile` (read with LEEDAT)
// with the path of tableau_simplex on the bundled example, X = (0, 0),
// (0, 6), (2, 6), and its optimum (2, 6).  False when the file cannot be
// opened or read.
bool exampleRecord(const std::string& dataFile, lp::PlotRecord& rec);

}  // namespace lptest
