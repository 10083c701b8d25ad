// What penalty_simplex writes into the results file as it solves, by report
// level IRP: the counts of the columns, the headings, the opening penalty
// tableau (IRP >= 2), the results of the penalty stage, the redundant rows,
// the last tables and the opening tableau of the second stage (IRP = 2),
// every iteration and every step of the clean-up (IRP = 3), and at every
// level the artificial variables of a problem without solution and the
// iteration-limit warning.  Tables end their lines with two blanks and keep
// the empty line after their last block (kPenaltyStyle).  Written once for
// both number types: doubles, and exact fractions (--fracciones).
#pragma once

#include "lpfront/lpfront.h"
#include "tableau/phase.h"

namespace lp {

template <class Num = double>
class PenaltyTrace : public PhaseTrace<Num> {
 public:
  PenaltyTrace(Channel& IU, const SolverParams& sp, const ProblemLimits& lim)
      : IU_(IU), IRP_(sp.IRP), lim_(lim) {}

  // The moments of the penalty stage (stage = true) and of the second stage.
  void phaseStart(const Scene<Num>& s) override;
  void iteration(const Scene<Num>& s, int K) override;
  void entering(const Scene<Num>& s, int je) override;
  void leaving(const Scene<Num>& s, int r, int jl) override;
  void iterationLimit() override;
  void cleanupPivot(const Scene<Num>& s, int i, int jart, int jp) override;
  void redundantRow(const Scene<Num>& s, int i, int mOld) override;

  // The moments of the solve.
  void counts(int n, const RunStateOf<Num>& rs);
  void stageStart();
  // The penalty stage ended: its results and its last tableau (the scene's
  // NC is NT).
  void stageEnd(const Scene<Num>& s);
  void noFeasibleSolution(const RunStateOf<Num>& rs);
  void cleanupEnd(int NSUP, int PIVREDUN);
  void secondStageStart();
  void secondStageEnd(const Scene<Num>& s);

 private:
  // The penalty tableau: rows 1..m, the objective row and the artificial
  // row, columns 1..NT+1; init: labels " c " and "C A", else "rj " and "aj ".
  void penaltyTableau(const Scene<Num>& s, bool init);

  Channel& IU_;
  int IRP_;
  const ProblemLimits& lim_;
  bool stage_ = true;  // the penalty stage, with both cost rows
};

}  // namespace lp
