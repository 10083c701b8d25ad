// Steps the main routines of the solver programs share.
#include "lpfront/driver.h"

namespace lp {

int entryExitStatus(EntryEnd end) {
  switch (end) {
    case EntryEnd::Ready: return -1;
    case EntryEnd::UserEnded: return 0;
    // These ends leave the switch together and reach the shared return of 1.
    case EntryEnd::LimitExceeded:
    case EntryEnd::DataFileError:
    case EntryEnd::ResultsUnusable:
    case EntryEnd::SaveFailed: break;
  }
  return 1;
}

void prepareSolve(LpProblem& p, RunState& rs) {
  // The costs change in place while IMIN stays 0, so a second call on the same problem would turn
  // a cost of 5, now -5, back to 5.
  if (p.IMIN == 0)
    for (int j = 1; j <= p.n; ++j) p.c(j) = -p.c(j);
  for (int i = 1; i <= p.m; ++i) {
    rs.IB(i) = 0;
    rs.ROW(i) = i;
  }
  for (int j = 1; j <= p.n; ++j) rs.KB(j) = 0;
}

}  // namespace lp
