// The penalty stage with its two cost rows, and the solve routine that hands
// over to the second stage.
#include "penalty/penalty.h"

#include "lpfront/fraction.h"
#include "tableau/cleanup.h"
#include "tableau/primal.h"
#include "tableau/stdform.h"

namespace lp {
namespace {

// The penalty stage for iterate(): rows 1..m, the objective row m+1 and the
// artificial row m+2, columns 1..NT, the right-hand side NT+1.
template <class Num>
class PenaltyMethod {
 public:
  PenaltyMethod(MatrixOf<Num>& T, int m, RunStateOf<Num>& rs, const PenaltyRule& rule,
                const Tol& feasTol)
      : T_(T), m_(m), rs_(rs), rule_(rule), ratio_{rule.rule, rule.tol}, feasTol_(feasTol) {}

  Scene<Num> scene() const { return {T_, rs_, m_, rs_.NT}; }

  Step step(PhaseTrace<Num>& trace) {
    const int O = m_ + 1, A = m_ + 2, R = rs_.NT + 1;
    // The artificial objective is at most EPS0.
    if (notBelowTol(T_(A, R), feasTol_)) return Step::stopWith(PhaseEnd::Feasible);
    const int JE = rule_.entering(T_, O, A, rs_.NS, rs_.KB);
    if (JE == 0) return Step::stopWith(PhaseEnd::NoEntering);
    rs_.JE = JE;
    trace.entering(scene(), JE);
    const int r = ratio_.leaving(T_, m_, R, JE, rs_.IB);
    if (r == 0) return Step::stopWith(PhaseEnd::Unbounded);
    const int JL = basisChange(rs_, r, JE);
    trace.leaving(scene(), r, JL);
    return Step::pivotOn(r, JE);
  }

  bool pivot(const Step& s) { return lp::pivot(T_, s.r, s.k, m_ + 2, rs_.NT + 1, rs_.KB); }

 private:
  MatrixOf<Num>& T_;
  int m_;
  RunStateOf<Num>& rs_;
  const PenaltyRule& rule_;
  PrimalRule ratio_;  // its ratio test
  Tol feasTol_;
};

}  // namespace

template <class Num>
PhaseEnd ETAPEN(MatrixOf<Num>& T, int m, RunStateOf<Num>& rs, const PenaltyRule& rule,
                const Tol& feasTol, int NMIT, PenaltyTrace<Num>& trace) {
  const int NT = rs.NT;
  const int O = m + 1;   // objective row
  const int A = m + 2;   // artificial row
  const int R = NT + 1;  // right-hand side
  trace.phaseStart(Scene<Num>{T, rs, m, NT});
  if (!reducedCosts(T, m, O, R, rs.IB) || !reducedCosts(T, m, A, R, rs.IB))
    return PhaseEnd::Overflow;
  rs.KB(R) = 0;
  rs.ISTAT = Istat::NoSolution;
  rs.ITER = 0;
  PenaltyMethod<Num> method(T, m, rs, rule, feasTol);
  const PhaseEnd end = iterate(method, trace, NMIT, rs.ITER);
  if (end == PhaseEnd::Overflow) return end;
  if (end == PhaseEnd::Feasible) {
    rs.ISTAT = Istat::Unique;
    rs.ZART = Num(0);
  } else {
    if (end == PhaseEnd::NoEntering) rs.ISTAT = Istat::Unique;
    if (end == PhaseEnd::Unbounded) rs.ISTAT = Istat::Unbounded;
    if (end == PhaseEnd::IterationLimit) trace.iterationLimit();
    rs.ZART = -T(A, R);
  }
  extractSolution(T, NT, rs.KB, rs.XSOL);
  rs.ZOPT = -T(O, R);
  return end;
}

template <class Num>
SolveEnd SOLPEN(ProblemOf<Num>& p, const SolverParams& sp, const ProblemLimits& lim,
                RunStateOf<Num>& rs, PenaltyTrace<Num>& trace) {
  if (!standardForm(p, rs, lim.NMAX, lim.IUNIT)) return SolveEnd::TooLarge;
  MatrixOf<Num>& T = p.A;
  const int n = p.n;
  const Tol tol = tolFor<Num>(sp.EPS0);
  rs.ITER1 = 0;
  rs.ITER2 = 0;
  trace.counts(n, rs);

  if (rs.NS == rs.NT) {
    // No artificial column: the artificial row is zero throughout (the final
    // table of a run without solution shows it).
    for (int j = 1; j <= rs.NT + 1; ++j) T(p.m + 2, j) = Num(0);
  } else {
    const int NS = rs.NS, NT = rs.NT;
    int m = p.m;
    rs.IFASE = 1;
    // Artificial row: the sum of the artificial variables.
    for (int j = 1; j <= NS; ++j) T(m + 2, j) = Num(0);
    for (int j = NS + 1; j <= NT; ++j) T(m + 2, j) = Num(1);
    T(m + 2, NT + 1) = Num(0);
    // Objective row: the problem's costs.
    for (int j = 1; j <= n; ++j) T(m + 1, j) = p.c(j);
    for (int j = n + 1; j <= NT + 1; ++j) T(m + 1, j) = Num(0);
    trace.stageStart();

    const Tol feasTol = feasibilityTolerance(p, tol);
    const PenaltyRule rule{sp.rule, tol, sp.IP_R_CA};
    if (ETAPEN(T, m, rs, rule, feasTol, sp.NMIT, trace) == PhaseEnd::Overflow)
      return SolveEnd::Overflow;
    rs.ITER1 = rs.ITER;
    // Feasible only when ZART < EPS0 (scaled).
    if (!underTol(rs.ZART, feasTol)) rs.ISTAT = Istat::NoSolution;
    trace.stageEnd(Scene<Num>{T, rs, m, NT});
    if (rs.ISTAT == Istat::NoSolution) {
      trace.noFeasibleSolution(rs);
      return SolveEnd::Solved;
    }

    dropArtificials(T, m, NS, NT);
    const int MOLD = m;
    const Cleanup c = cleanArtificials(T, m, rs, tol, trace);
    p.m = m;
    if (c.overflow) return SolveEnd::Overflow;
    trace.cleanupEnd(MOLD - m, c.PIVREDUN);
  }

  // Second stage: the problem's own costs over columns 1..NS.
  const int m = p.m;
  const int NS = rs.NS;
  for (int j = 1; j <= n; ++j) T(m + 1, j) = p.c(j);
  for (int j = n + 1; j <= NS + 1; ++j) T(m + 1, j) = Num(0);
  trace.secondStageStart();
  rs.IFASE = 2;
  const PrimalRule rule{sp.rule, tol};
  if (primalPhase(T, m, NS, NS, rs, rule, sp.NMIT, trace, rs.ZOPT) == PhaseEnd::Overflow)
    return SolveEnd::Overflow;
  trace.secondStageEnd(Scene<Num>{T, rs, m, NS});
  rs.ITER2 = rs.ITER;
  return SolveEnd::Solved;
}

template PhaseEnd ETAPEN(Matrix&, int, RunState&, const PenaltyRule&, const Tol&, int,
                         PenaltyTrace<double>&);
template PhaseEnd ETAPEN(MatrixOf<Fraction>&, int, RunStateOf<Fraction>&, const PenaltyRule&,
                         const Tol&, int, PenaltyTrace<Fraction>&);
template SolveEnd SOLPEN(LpProblem&, const SolverParams&, const ProblemLimits&, RunState&,
                         PenaltyTrace<double>&);
template SolveEnd SOLPEN(ProblemOf<Fraction>&, const SolverParams&, const ProblemLimits&,
                         RunStateOf<Fraction>&, PenaltyTrace<Fraction>&);

}  // namespace lp
