// penalty_simplex as a program: its steps of the common run (limits file
// PNPARAM.DAT, lines 79 characters wide, its title screen, ENTDAT with the
// priority line, its header and listing, the penalty stage and the second
// stage, RESPEN).
#pragma once

#include "lpfront/lpfront.h"
#include "penalty/penalty.h"
#include "tableau/program.h"

namespace lp {

class PenaltyProgram : public SolverProgram {
 public:
  PenaltyProgram() : SolverProgram(Tool::Penalty, p_, rs_, e_) {}
  void setUp() override;
  void title() override;
  EntryEnd enter() override;
  void listing() override;
  SolveEnd solve(BasicPath* path) override;
  ReportEnd report() override;
  SolveEnd solveExact(ExactRun& x, BasicPath* path) override;
  ReportEnd reportExact(ExactRun& x) override;

 private:
  LpProblem p_{kPenaltyLdt};
  RunState rs_;
  Entry e_;
};

}  // namespace lp
