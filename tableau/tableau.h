// The machinery the four methods share, in one include: the numbers and
// their tests against EPS0 (scalar.h), the standard form (stdform.h), the
// reduced costs (costs.h), the pivot rules (rules.h), the basis change and
// the pivot (pivot.h), the phase loop with its trace (phase.h), the primal
// phase (primal.h), the end of phase one (cleanup.h), what the tableau tells
// at the end of a phase (solution.h), and the printers of tables (table.h)
// and of values in lines (listing.h).
//
// The tableau T is the constraint matrix of the problem itself (p.A): rows
// 1..m constraints, row m+1 the objective row (its right-hand-side entry
// -z), columns 1..n original variables, n+1..NS slack/surplus, NS+1..NT
// artificial, then the right-hand side.  In phase two the artificial
// columns are gone and the right-hand side is column NS+1.
//
// Nothing here allocates for doubles and nothing ends the run: results
// travel in RunState (ISTAT, XSOL, ITER, JE, ...) and in the ends a phase
// returns (PhaseEnd), an overflow among them.
#pragma once

#include "tableau/cleanup.h"
#include "tableau/costs.h"
#include "tableau/listing.h"
#include "tableau/phase.h"
#include "tableau/pivot.h"
#include "tableau/primal.h"
#include "tableau/rules.h"
#include "tableau/scalar.h"
#include "tableau/solution.h"
#include "tableau/stdform.h"
#include "tableau/table.h"
