// revised_simplex as a program: its steps of the common run (limits file
// SRPARAM.DAT, its title screen, ENTDAT, its listing, the two phases on the
// basis inverse, its report).
#pragma once

#include "lpfront/lpfront.h"
#include "revised/revised.h"
#include "tableau/program.h"

namespace lp {

class RevisedProgram : public SolverProgram {
 public:
  RevisedProgram() : SolverProgram(Tool::Revised, p_, run_.rs, e_) {}
  RevisedRun& revisedRun() { return run_; }
  void setUp() override;
  void title() override;
  EntryEnd enter() override;
  void listing() override;
  SolveEnd solve(BasicPath* path) override;
  ReportEnd report() override;

 private:
  LpProblem p_{kLdt};
  RevisedRun run_;
  Entry e_;
};

}  // namespace lp
