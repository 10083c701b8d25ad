// What the programs' traces share: the results file, the limits and the
// print style of the program, whether every iteration is written (report
// level 3; the dual program's "each iteration"), and the moments every
// program writes alike: the leaving variable of an iteration, the two
// iteration-limit lines, and the steps of the clean-up at the end of phase
// one (a pivot that takes an artificial variable out, a redundant row
// deleted).  A program's trace derives from it and writes its own moments.
#pragma once

#include "lpfront/lpfront.h"
#include "tableau/listing.h"
#include "tableau/phase.h"
#include "tableau/table.h"

namespace lp {

template <class Num = double>
class ReportTrace : public PhaseTrace<Num> {
 public:
  void leaving(const Scene<Num>&, int r, int jl) override {
    if (every_) printLeaving(IU_, r, jl);
  }
  void iterationLimit() override { warnIterationLimit(IU_); }
  void cleanupPivot(const Scene<Num>& s, int i, int jart, int jp) override {
    if (every_) printCleanupPivot(IU_, s, i, jart, jp, st_, lim_);
  }
  void redundantRow(const Scene<Num>& s, int i, int mOld) override {
    if (every_) printRedundantRow(IU_, s, i, mOld, st_, lim_);
  }

 protected:
  ReportTrace(Channel& IU, bool every, const ProblemLimits& lim, const PrintStyle& st)
      : IU_(IU), every_(every), lim_(lim), st_(st) {}

  Channel& IU_;
  bool every_;
  const ProblemLimits& lim_;
  const PrintStyle& st_;
};

}  // namespace lp
