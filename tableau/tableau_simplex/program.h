// tableau_simplex as a program: its steps of the common run (limits file
// PLPARAM.DAT, its title screen, ENTDAT, the listing, the two phases on the
// tableau, INFORM).
#pragma once

#include "lpfront/lpfront.h"
#include "tableau/program.h"

namespace lp {

class TableauProgram : public SolverProgram {
 public:
  TableauProgram() : SolverProgram(Tool::Tableau, p_, rs_, e_) {}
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
  Entry e_;
};

}  // namespace lp
