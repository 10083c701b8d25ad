// The limits file of a program: an integer in columns 21-40 of each line
// (LINW, NSEP, NDMAX, IUNIT; the dual program reads the first three).
#pragma once

#include "model.h"

namespace lp {

// Reads the limits file at path into lim; lines is 4 or 3.  A missing file
// changes nothing; the first read that fails ends the reading.
void readLimits(const char* path, ProblemLimits& lim, int lines);

}  // namespace lp
