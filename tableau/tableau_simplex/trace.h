// What tableau_simplex writes into the results file as its phases run, by
// report level IRP: the counts of the columns (IRP >= 1), the phase headings,
// the opening tableau of each phase and the results of phase one (IRP >= 2),
// the last tableau of each phase (IRP = 2), every iteration and every step
// of the clean-up (IRP = 3), and what every level shows: the artificial
// variables of a problem without solution, the redundant rows (IRP <= 2),
// the iteration-limit warning.  Written once for both number types:
// doubles, and exact fractions (--fracciones).
#pragma once

#include "lpfront/lpfront.h"
#include "tableau/phase.h"
#include "tableau/report_trace.h"

namespace lp {

template <class Num = double>
class TableauTrace : public ReportTrace<Num> {
 public:
  TableauTrace(Channel& IU, const SolverParams& sp, const ProblemLimits& lim)
      : ReportTrace<Num>(IU, sp.IRP == 3, lim, kTableauStyle), IRP_(sp.IRP) {}

  // The moments of a phase (the others as every program writes them).
  void phaseStart(const Scene<Num>& s) override;
  void iteration(const Scene<Num>& s, int K) override;
  void entering(const Scene<Num>& s, int je) override;

  // The moments of the two-phase driver.
  void counts(int n, const RunStateOf<Num>& rs);
  void phaseOneStart();
  // Phase one ended: its results (the values of columns 1..NT, ZART) and
  // last tableau.
  void phaseOneEnd(const Scene<Num>& s);
  // Phase one found no feasible solution: the artificial variables.
  void noFeasibleSolution(const RunStateOf<Num>& rs);
  // The clean-up deleted NSUP rows; PIVREDUN as cleanArtificials returns it.
  void cleanupEnd(int NSUP, int PIVREDUN);
  void phaseTwoStart();
  void phaseTwoEnd(const Scene<Num>& s);

 private:
  using ReportTrace<Num>::IU_;
  using ReportTrace<Num>::lim_;
  int IRP_;
};

}  // namespace lp
