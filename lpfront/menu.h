// The data modification menu: change n, c, the sense, m, A, b or the types
// of a problem typed at the keyboard.
#pragma once

#include "model.h"

namespace lp {

// MENMOD: runs the menu on p; clears lim.ICONT when a count above its limit
// is entered.
void MENMOD(LpProblem& p, ProblemLimits& lim);

}  // namespace lp
