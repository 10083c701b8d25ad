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
  RevisedProgram() : SolverProgram(Tool::Revised) {}
  LpProblem& problem() override { return p_; }
  LpProblem& entered() override { return e_.entered; }
  RunState& state() override { return run_.rs; }
  FileName& dataName() override { return e_.data; }
  FileName& resultsName() override { return e_.results; }
  RevisedRun& revisedRun() { return run_; }

 protected:
  void setUp() override;
  void title() override;
  EntryEnd enter() override;
  void listing() override;
  SolveEnd solve(BasicPath* path) override;
  ReportEnd report() override;

 private:
  LpProblem p_{21};
  RevisedRun run_;
  Entry e_;
};

}  // namespace lp
