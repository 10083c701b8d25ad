// Steps the main routines of the solver programs share.
#include "lpfront/driver.h"

namespace lp {

int entryEndStatus(const ProblemLimits& lim, bool userEnded, int stop) {
  if (lim.ICONT == 0) return userEnded ? 0 : 1;
  if (stop == 1) return 1;
  return -1;
}

void prepareSolve(LpProblem& p, RunState& rs) {
  if (p.IMIN == 0)
    for (int j = 1; j <= p.n; ++j) p.c(j) = -p.c(j);
  for (int i = 1; i <= p.m; ++i) rs.IB(i) = 0;
  for (int j = 1; j <= p.n; ++j) rs.KB(j) = 0;
}

}  // namespace lp
