// dual_simplex as a program: its steps of the common run (limits file
// SDPARAM.DAT, lines 79 characters wide and free-form blank lines, its
// title screen, ENTDUA, the listing with the parameter lines, the dual
// simplex method with its refusals, RESDUA with the sixth argument).
#pragma once

#include "dual/dual.h"
#include "lpfront/lpfront.h"
#include "tableau/program.h"

namespace lp {

class DualProgram : public SolverProgram {
 public:
  DualProgram() : SolverProgram(Tool::Dual, p_, rs_, e_) {}
  DualEntry& entry() { return e_; }
  void setUp() override;
  void title() override;
  EntryEnd enter() override;
  void listing() override;
  SolveEnd solve(BasicPath* path) override;
  ReportEnd report() override;
  SolveEnd solveExact(ExactRun& x, BasicPath* path) override;
  ReportEnd reportExact(ExactRun& x) override;

 private:
  LpProblem p_{kLdt};
  RunState rs_;
  DualEntry e_;
};

}  // namespace lp
