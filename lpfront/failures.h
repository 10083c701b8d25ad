// The failures that end a run once the problem is in: a results file or a
// saved data file that could not be written, and a computed value that is
// no longer a finite number.  Each routine writes its message and returns;
// the program's main ends the run with status 1.  None allocates.
#pragma once

#include <cmath>

#include "array.h"
#include "input.h"
#include "model.h"
#include "output.h"

namespace lp {

// Closes the results file IU.  When any write, flush or close of it failed,
// writes " ERROR AL ESCRIBIR EL ARCHIVO DE RESULTADOS  " and its name on the
// screen and returns false; the caller ends the run with status 1.  The run
// forgets the file in either case (session().results).
bool closeResults(Channel& IU, const FileName& name);

// Closes a data file into which the problem was saved (GRADAT, GRADAT_DUAL).
// When any write, flush or close of it failed, writes " ERROR AL ESCRIBIR
// EL ARCHIVO DE DATOS  " and its name on the screen and returns false; the
// run ends with status 1.
bool closeSavedData(Channel& file, const FileName& name);

// A computed value is no longer a finite number (an overflow, or a NaN):
// writes " ERROR: DESBORDAMIENTO NUMERICO ( VALOR NO FINITO ) EN LOS
// CALCULOS" on the screen and into the results file IU (unless IU is the
// screen itself, or closed).  The caller ends the run with status 1.
void writeOverflow(Channel& IU);

// True when T(1..rows, 1..cols) holds finite numbers only.
bool finiteBlock(const Matrix& T, int rows, int cols);

}  // namespace lp
