// The two phases of tableau_simplex.
#include "tableau/tableau_simplex/phases.h"

#include "lpfront/fraction.h"
#include "tableau/cleanup.h"
#include "tableau/primal.h"
#include "tableau/stdform.h"

namespace lp {

// Works in place: T is p.A and m refers to p.m, so the tableau replaces the problem's own matrix
// and rows deleted by the clean-up lower p.m for the caller. Solved only says that no step failed;
// the outcome is in rs.ISTAT.
template <class Num>
SolveEnd solveTwoPhase(ProblemOf<Num>& p, const SolverParams& sp, const ProblemLimits& lim,
                       RunStateOf<Num>& rs, TableauTrace<Num>& trace) {
  MatrixOf<Num>& T = p.A;
  const int n = p.n;
  if (!standardForm(p, rs, lim.NMAX, lim.IUNIT)) return SolveEnd::TooLarge;
  const int NS = rs.NS;
  const int NT = rs.NT;
  const PrimalRule rule{sp.rule, tolFor<Num>(sp.EPS0)};
  trace.counts(n, rs);
  rs.ITER1 = 0;
  rs.ITER2 = 0;
  int& m = p.m;
  // Without artificial columns NS equals NT, so the right-hand side already stands in column NS+1
  // and phase two can start at once.
  if (NS < NT) {
    // Phase one: minimise the sum of the artificial variables.
    rs.IFASE = 1;
    for (int j = 1; j <= NS; ++j) T(m + 1, j) = Num(0);
    for (int j = NS + 1; j <= NT; ++j) T(m + 1, j) = Num(1);
    T(m + 1, NT + 1) = Num(0);
    trace.phaseOneStart();
    if (primalPhase(T, m, NT, NS, rs, rule, sp.NMIT, trace, rs.ZART) == PhaseEnd::Overflow)
      return SolveEnd::Overflow;
    rs.ITER1 = rs.ITER;
    // End of phase one.
    if (!underTol(rs.ZART, feasibilityTolerance(p, rule.tol))) rs.ISTAT = Istat::NoSolution;
    trace.phaseOneEnd(Scene<Num>{T, rs, m, NT});
    if (rs.ISTAT == Istat::NoSolution) {
      trace.noFeasibleSolution(rs);
      return SolveEnd::Solved;
    }
    // Brings the right-hand side from column NT+1 to NS+1, from 6 to 3 when NS = 2 and NT = 5; the
    // clean-up expects it there.
    dropArtificials(T, m, NS, NT);
    // cleanArtificials lowers m, so the old count is kept to tell the trace how many rows went.
    const int MOLD = m;
    const Cleanup c = cleanArtificials(T, m, rs, rule.tol, trace);
    if (c.overflow) return SolveEnd::Overflow;
    trace.cleanupEnd(MOLD - m, c.PIVREDUN);
  }
  // Phase two: the problem's own costs.
  for (int j = 1; j <= n; ++j) T(m + 1, j) = p.c(j);
  // m is the count after the clean-up, so the objective row may sit higher than in phase one.
  for (int j = n + 1; j <= NS; ++j) T(m + 1, j) = Num(0);
  T(m + 1, NS + 1) = Num(0);
  trace.phaseTwoStart();
  rs.IFASE = 2;
  if (primalPhase(T, m, NS, NS, rs, rule, sp.NMIT, trace, rs.ZOPT) == PhaseEnd::Overflow)
    return SolveEnd::Overflow;
  trace.phaseTwoEnd(Scene<Num>{T, rs, m, NS});
  rs.ITER2 = rs.ITER;
  return SolveEnd::Solved;
}

template SolveEnd solveTwoPhase(LpProblem&, const SolverParams&, const ProblemLimits&, RunState&,
                                TableauTrace<double>&);
template SolveEnd solveTwoPhase(ProblemOf<Fraction>&, const SolverParams&, const ProblemLimits&,
                                RunStateOf<Fraction>&, TableauTrace<Fraction>&);

}  // namespace lp
