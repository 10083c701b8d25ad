// The dual simplex method: the starting identity basis, the dual
// feasibility check and the dual iteration.
#include "dual/dual.h"

#include "lpfront/fraction.h"

namespace lp {
namespace {

// Runs the dual simplex method in place on the problem's own matrix, in doubles or exact
// fractions. SIMDUA has BASDUA turn the rows into a tableau with an identity basis, lays the costs
// into row m+1 and hands over to ITEDUA, which prices that row, refuses negative reduced costs and
// lets iterate() drive DualMethod. The run state links them: IB names the column basic in a row,
// KB the row of a basic column. BASDUA must come first, since it settles NS and so the right-hand
// side column NS+1.
constexpr std::string_view kStars = "*************************************************";  // 49

// A blank line of this program: a free-form line of one blank.
void blankLine(Channel& ch) { ch.ff(" "); }

// Multiplies row i of T by -1 over columns 1..cols.
template <class Num>
void negateRow(MatrixOf<Num>& T, int i, int cols) {
  for (int j = 1; j <= cols; ++j) T(i, j) = -T(i, j);
}

// The tableau with its objective row labelled by code (0 " c ", 2 "-z ").
template <class Num>
void printTab(Channel& IU, const Scene<Num>& s, int code, const ProblemLimits& lim) {
  printTableau(IU, s.table, s.rs.IB, s.m, s.NC, code, kDualStyle, lim);
}

// The refusal for a negative reduced cost, in the results file (then closed)
// and on the screen.
template <class Num>
void refuseCosts(Channel& IU, const Scene<Num>& s, const ProblemLimits& lim) {
  static constexpr std::string_view kText1 = " hay COSTOS REDUCIDOS NEGATIVOS  ";
  static constexpr std::string_view kText2 = " , no se puede utilizar el Simplex Dual ";
  blankLine(IU);
  IU.plain("Tabla 1 ");
  printTab(IU, s, 2, lim);
  blankLine(IU);
  IU.plain(kStars);
  blankLine(IU);
  IU.put(kText1).put(kText2).end();
  blankLine(IU);
  IU.plain(kStars);
  // IU is closed from here on, so SIMDUA returns at once on NegativeCosts and skips
  // trace.solveEnd(), which would still write to it.
  IU.close();
  Channel& sc = scr();
  blankLine(sc);
  sc.plain(kStars);
  blankLine(sc);
  sc.put(kText1).put(kText2).end();
  blankLine(sc);
  sc.plain(kStars);
}

// The dual method for iterate(): rows 1..m, the objective row m+1, columns
// 1..NS, the right-hand side NS+1.
template <class Num>
class DualMethod {
 public:
  DualMethod(MatrixOf<Num>& T, int m, RunStateOf<Num>& rs, const DualRule& rule)
      : T_(T), m_(m), rs_(rs), rule_(rule) {}

  Scene<Num> scene() const { return {T_, rs_, m_, rs_.NS}; }

  Step step(PhaseTrace<Num>& trace) {
    const int R = rs_.NS + 1;
    Num BMIN = Num(0);
    const int r = rule_.leaving(T_, m_, R, rs_.IB, BMIN);
    // Optimality rests on the right-hand sides alone: the reduced costs were checked once in
    // ITEDUA, before the first step.
    if (notBelowTol(BMIN, rule_.tol)) return Step::stopWith(PhaseEnd::Optimal);
    const int JL = rs_.IB(r);
    trace.leaving(scene(), r, JL);
    const int JE = rule_.entering(T_, m_ + 1, r, rs_.NS, rs_.KB);
    // No entry at or below -EPS0 in row r: no feasible solution.
    if (JE == 0) {
      // Kept for the report, which checks the signs of this row; 0 means that no row proved
      // infeasibility, as after the iteration limit.
      rs_.rowNoEntering = r;
      return Step::stopWith(PhaseEnd::Infeasible);
    }
    rs_.JE = JE;
    trace.entering(scene(), JE);
    basisChange(rs_, r, JE);
    return Step::pivotOn(r, JE);
  }

  bool pivot(const Step& s) { return lp::pivot(T_, s.r, s.k, m_ + 1, rs_.NS + 1, rs_.KB); }

 private:
  MatrixOf<Num>& T_;
  int m_;
  RunStateOf<Num>& rs_;
  // Held by reference: the rule must outlive the method, as the local one in ITEDUA does.
  const DualRule& rule_;
};

}  // namespace

SolveEnd solveEnd(DualEnd e) {
  switch (e) {
    case DualEnd::Solved: return SolveEnd::Solved;
    case DualEnd::TooLarge: return SolveEnd::TooLarge;
    case DualEnd::Overflow: return SolveEnd::Overflow;
    // NoIdentity and NegativeCosts, whose messages are already written; a new DualEnd value would
    // also land here unless given its own case.
    default: return SolveEnd::Refused;
  }
}

template <class Num>
void DualTrace<Num>::phaseStart(const Scene<Num>& s) {
  if (!each_) return;
  blankLine(IU_);
  IU_.ff(" Datos iniciales del metodo Simplex Dual");
  // Code 0, because the objective row still holds the plain costs; reducedCosts() overwrites them
  // right after this call.
  printTab(IU_, s, 0, lim_);
}

template <class Num>
void DualTrace<Num>::iteration(const Scene<Num>& s, int K) {
  if (!each_) return;
  blankLine(IU_);
  printTablaNo(IU_, K);
  printTab(IU_, s, 2, lim_);
}

template <class Num>
void DualTrace<Num>::entering(const Scene<Num>&, int je) {
  if (each_) printEntering(IU_, je);
}

template <class Num>
void DualTrace<Num>::counts(int n, const RunStateOf<Num>& rs) {
  if (partial_) printOriginalAndSlackCounts(IU_, n, rs.NS);
}

template <class Num>
void DualTrace<Num>::solveEnd(const Scene<Num>& s) {
  // With each_ set the tables were traced during the iteration, so the last one is printed only
  // for partial results alone.
  if (partial_ && !each_) {
    blankLine(IU_);
    IU_.ff(" última tabla  : ");
    printTab(IU_, s, 2, lim_);
  }
  blankLine(IU_);
  blankLine(IU_);
}

void refuseIdentity(Channel& IU) {
  static constexpr std::string_view kText =
      " no es posible obtener la matriz identidad en la matriz  A";
  Channel& s = scr();
  for (int k = 0; k < 10; ++k) blankLine(s);
  // ff() puts one more blank in front than plain() does, so the screen line is indented by two
  // blanks and the one in the results file by one.
  s.ff(kText);
  for (int k = 0; k < 10; ++k) blankLine(s);
  PITIDO();
  for (int k = 0; k < 4; ++k) blankLine(IU);
  IU.plain(kStars);
  blankLine(IU);
  IU.plain(kText);
  blankLine(IU);
  IU.plain(kStars);
  for (int k = 0; k < 3; ++k) blankLine(IU);
}

template <class Num>
DualBasis BASDUA(ProblemOf<Num>& p, RunStateOf<Num>& rs, const ProblemLimits& lim) {
  MatrixOf<Num>& T = p.A;
  const int m = p.m;
  const int n = p.n;
  rs.NS = n;
  int NBAS = 0;
  for (int i = 1; i <= m; ++i) {
    if (p.TIPO(i) == kGreater) {
      // Every ">=" row becomes a "<=" row, whatever the sign of b.
      negateRow(T, i, n);
      p.b(i) = -p.b(i);
      p.TIPO(i) = kLess;
    }
    if (p.TIPO(i) == kLess) {
      rs.NS = rs.NS + 1;
      // Returns with NS one past the limit and the rows partly converted, so p and rs are not
      // usable afterwards.
      if (rs.NS > lim.NMAX) return DualBasis::TooLarge;
      const int s = rs.NS;
      for (int r = 1; r <= m; ++r) T(r, s) = Num(0);
      T(i, s) = Num(1);
      rs.KB(s) = i;
      rs.IB(i) = s;
      rs.ISLK(i) = s;
      ++NBAS;
    } else {
      rs.ISLK(i) = 0;
    }
  }
  if (NBAS < m) {
    // Unit columns, +1 or -1, take the rows still without a basic column.
    for (int k = 1; k <= rs.NS; ++k) {
      int r = 0;
      for (int i = 1; i <= m && r == 0; ++i)
        if (T(i, k) != 0.0) r = i;
      if (r == 0) continue;
      const Num v = T(r, k);
      // Compared exactly, without EPS0: the column must be an identity column as it stands, since
      // no row is scaled here except by -1.
      if (v != 1.0 && v != -1.0) continue;
      bool zerosBelow = true;
      for (int i = r + 1; i <= m; ++i)
        if (T(i, k) != 0.0) zerosBelow = false;
      // IB must be cleared before BASDUA runs: a stale positive entry would make its row look
      // covered and the count NBAS fall short.
      if (!zerosBelow || rs.IB(r) > 0) continue;
      rs.KB(k) = r;
      rs.IB(r) = k;
      ++NBAS;
      if (v == -1.0) {
        // Turns the -1 into +1. Basic columns found earlier have 0 in row r and stay unit columns.
        // Entry NS+1 is flipped as well but is overwritten from p.b below.
        negateRow(T, r, rs.NS + 1);
        p.b(r) = -p.b(r);
      }
    }
  }
  if (NBAS < m) return DualBasis::NoIdentity;
  // Copied last, when NS and all signs of b are final.
  for (int i = 1; i <= m; ++i) T(i, rs.NS + 1) = p.b(i);
  return DualBasis::Built;
}

template <class Num>
DualEnd ITEDUA(MatrixOf<Num>& T, int m, RunStateOf<Num>& rs, const SolverParams& sp,
               const ProblemLimits& lim, Channel& IU, DualTrace<Num>& trace) {
  const int NS = rs.NS;
  const int R = NS + 1;  // right-hand side
  const int O = m + 1;   // objective row
  const DualRule rule{sp.rule, tolFor<Num>(sp.EPS0)};
  trace.phaseStart(Scene<Num>{T, rs, m, NS});
  // Each T(O, j) becomes c(j) less the basic costs times column j. With costs (9, 4), row (2, 1 |
  // 2) and x2 basic, that gives 9 - 4*2 = 1, 0 and, on the right, -8.
  if (!reducedCosts(T, m, O, R, rs.IB)) return DualEnd::Overflow;
  for (int j = 1; j <= NS; ++j) {
    if (belowTol(T(O, j), rule.tol)) {
      refuseCosts(IU, Scene<Num>{T, rs, m, NS}, lim);
      return DualEnd::NegativeCosts;
    }
  }
  rs.KB(R) = 0;
  // The pessimistic value stands unless the iteration ends Optimal. Infeasible and IterationLimit
  // keep it and still return Solved, with XSOL and ZOPT untouched.
  rs.ISTAT = Istat::NoSolution;
  rs.ITER = 0;
  rs.rowNoEntering = 0;
  DualMethod<Num> method(T, m, rs, rule);
  const PhaseEnd end = iterate(method, trace, sp.NMIT, rs.ITER);
  if (end == PhaseEnd::Overflow) return DualEnd::Overflow;
  if (end == PhaseEnd::Optimal) {
    rs.ISTAT = Istat::Unique;
    extractSolution(T, NS, rs.KB, rs.XSOL);
    // The corner of the objective row holds -z, hence the sign.
    rs.ZOPT = -T(O, R);
  }
  if (end == PhaseEnd::IterationLimit) trace.iterationLimit();
  return DualEnd::Solved;
}

template <class Num>
DualEnd SIMDUA(ProblemOf<Num>& p, RunStateOf<Num>& rs, const SolverParams& sp,
               const ProblemLimits& lim, Channel& IU, DualTrace<Num>& trace) {
  MatrixOf<Num>& T = p.A;
  const int m = p.m;
  const int n = p.n;
  const DualBasis basis = BASDUA(p, rs, lim);
  if (basis == DualBasis::TooLarge) return DualEnd::TooLarge;
  if (basis == DualBasis::NoIdentity) {
    refuseIdentity(IU);
    return DualEnd::NoIdentity;
  }
  trace.counts(n, rs);
  const int O = m + 1;
  // Slack columns and the right-hand side start at cost 0, as reducedCosts() works from what it
  // finds in this row. The matrix therefore needs m+1 rows and NS+1 columns.
  for (int j = 1; j <= rs.NS + 1; ++j) T(O, j) = j <= n ? p.c(j) : Num(0);
  const DualEnd end = ITEDUA(T, m, rs, sp, lim, IU, trace);
  if (end != DualEnd::Solved) return end;
  trace.solveEnd(Scene<Num>{T, rs, m, rs.NS});
  return DualEnd::Solved;
}

// The template bodies live in this file, so another number type needs its own set of these lines
// to link.
template class DualTrace<double>;
template class DualTrace<Fraction>;
template DualBasis BASDUA(LpProblem&, RunState&, const ProblemLimits&);
template DualBasis BASDUA(ProblemOf<Fraction>&, RunStateOf<Fraction>&, const ProblemLimits&);
template DualEnd ITEDUA(Matrix&, int, RunState&, const SolverParams&, const ProblemLimits&,
                        Channel&, DualTrace<double>&);
template DualEnd ITEDUA(MatrixOf<Fraction>&, int, RunStateOf<Fraction>&, const SolverParams&,
                        const ProblemLimits&, Channel&, DualTrace<Fraction>&);
template DualEnd SIMDUA(LpProblem&, RunState&, const SolverParams&, const ProblemLimits&,
                        Channel&, DualTrace<double>&);
template DualEnd SIMDUA(ProblemOf<Fraction>&, RunStateOf<Fraction>&, const SolverParams&,
                        const ProblemLimits&, Channel&, DualTrace<Fraction>&);

}  // namespace lp
