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
#include "tableau/report_trace.h"

namespace lp {

template <class Num = double>
class PenaltyTrace : public ReportTrace<Num> {
 public:
  PenaltyTrace(Channel& IU, const SolverParams& sp, const ProblemLimits& lim)
      : ReportTrace<Num>(IU, sp.IRP == 3, lim, kPenaltyStyle), IRP_(sp.IRP) {}

  // The moments of the penalty stage (stage = true) and of the second stage.
  void phaseStart(const Scene<Num>& s) override;
  void iteration(const Scene<Num>& s, int K) override;
  void entering(const Scene<Num>& s, int je) override;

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

  using ReportTrace<Num>::IU_;
  using ReportTrace<Num>::lim_;
  int IRP_;
  bool stage_ = true;  // the penalty stage, with both cost rows
};

}  // namespace lp
