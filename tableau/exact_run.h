// The storage of a solver run in exact fractions (--fracciones).
#pragma once

#include "lpfront/fraction.h"
#include "lpfront/model.h"

namespace lp {

// The problem the method works on, the problem as entered and the run's
// basis bookkeeping, in fractions; ldt is the row dimension of the
// program's tables.
struct ExactRun {
  explicit ExactRun(int ldt) : p(ldt), entered(ldt) {}
  ProblemOf<Fraction> p;
  ProblemOf<Fraction> entered;
  RunStateOf<Fraction> rs;
};

}  // namespace lp
