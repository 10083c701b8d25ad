// The shared front end of the solver programs: problem model and limits,
// console dialogue, data entry, data files, modification menu, formatting,
// parameters and the steps the programs' main routines share.
#pragma once

#include "array.h"
#include "charset.h"
#include "constants.h"
#include "datafile.h"
#include "driver.h"
#include "entry.h"
#include "failures.h"
#include "input.h"
#include "limits.h"
#include "menu.h"
#include "model.h"
#include "modelfile.h"
#include "names.h"
#include "numfmt.h"
#include "options.h"
#include "output.h"
#include "params.h"
#include "primitives.h"
#include "session.h"
#include "widths.h"
