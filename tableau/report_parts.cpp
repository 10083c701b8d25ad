// The steps the final reports of the solver programs take alike.
#include "tableau/report_parts.h"

#include <cmath>
#include <memory>

#include "lpfront/fraction.h"
#include "tableau/sensibilidad.h"

namespace lp {

void noSolutionLines(Channel& IU) {
  IU.ff(" *****************************");
  IU.ff(" EL PROBLEMA NO TIENE SOLUCION");
  IU.ff(" *****************************");
}

// Works from the final right-hand sides alone. With m = 0, or with every right-hand side at 10^6
// or more, the search keeps its start value and the first line appears only if EPS0 is at least
// that large.
template <class Num>
void infiniteSolutionsLines(Channel& IU, const MatrixOf<Num>& T, int m, int rhs, double EPS0) {
  Num smallest = Num(kSearchStart);
  for (int i = 1; i <= m; ++i)
    if (T(i, rhs) < smallest) smallest = T(i, rhs);
  if (notAboveTol(smallest, tolFor<Num>(EPS0))) IU.ff(" POSIBLEMENTE");
  IU.ff(" NUMERO INFINITO DE SOLUCIONES");
}

template <class Num>
void solutionLines(Channel& IU, int n, const RunStateOf<Num>& rs, const MatrixOf<Num>& T, int O,
                   const ReportLayout& L) {
  for (int j = 1; j <= n; ++j) {
    // The blanks keep the "=" in one place while j grows: "7  =", "42 =", "100=". From j = 1000 on
    // the line shifts right by one column per extra digit.
    IU.put(" X").put(fmtInt(j, 1)).put(j < 10 ? "  =" : (j < 100 ? " =" : "="));
    // The empty test must come first, since back() on an empty string_view is undefined. The flag
    // tells fixedApart that a blank already stands before the number; the cost below follows a
    // number directly, so it passes false.
    const bool afterBlank = !L.afterEquals.empty() && L.afterEquals.back() == ' ';
    IU.put(L.afterEquals).put(fixedApart(rs.XSOL(j), 16, 6, afterBlank));
    if (rs.KB(j) == 0)
      IU.put(fixedApart(T(O, j), 15, 6, false));
    else
      IU.blanks(L.noCost);
    IU.end();
  }
}

template <class Num>
bool enteredObjective(const ProblemOf<Num>& entered, const ColumnsOf<Num>& x, Num& z) {
  // Cleared here, so whatever the caller left in z does not count; with n = 0 the result is 0 and
  // true.
  z = Num(0);
  for (int j = 1; j <= entered.n; ++j) z += entered.c(j) * x(j);
  // Can be false only in doubles. z then still holds the infinite or NaN sum, so the caller has to
  // test the result before printing z.
  return finiteValue(z);
}

template <class Num>
void objectiveLines(Channel& IU, const Num& z, bool unbounded, int IMIN, const PrintStyle& st) {
  // Tested before IMIN, so an unbounded problem gets the same line whether it minimises or
  // maximises.
  if (unbounded) {
    IU.put(" z  = ").put(fixedField(z, 15, 6, true)).end();
  } else if (IMIN == 1) {
    IU.put(" z min = ").put(fixedField(z, 15, 6, true)).end();
  } else {
    // z arrives in the sense of the data file, so the minimised value is its negative: z = 12
    // prints -12 here and 12 on the next line.
    printNamed(IU, "(-z) min  ", Num(-z), st);
    printNamed(IU, "  z  max  ", z, st);
  }
}

template <class Num>
bool constraintLines(Channel& IU, const ProblemOf<Num>& entered, const RunStateOf<Num>& rs,
                     const MatrixOf<Num>& T, int O, const ReportLayout& L) {
  // Width of the sign text plus the 15 columns of the slack value, so that b of an "=" row lines
  // up with b of the others: " +" gives 2 + 15 = 17 blanks.
  const int equalGap = static_cast<int>(L.plusSlack.size()) + 15;
  for (int i = 1; i <= entered.m; ++i) {
    const int t = entered.TIPO(i);
    const Num bi = entered.b(i);
    Num AX = Num(0);
    for (int j = 1; j <= entered.n; ++j) AX += entered.A(i, j) * rs.XSOL(j);
    // The difference needs its own test, because two finite values can overflow when subtracted:
    // 1e308 - (-1e308) is infinite. Ax - b is finite whenever b - Ax is, so one test serves both
    // inequality types. It stands before the first put so that no half line is left in IU.
    if (!finiteValue(AX) || !finiteValue(Num(bi - AX))) return false;
    IU.put(L.rowHead).put(fmtInt(i, 2)).put(L.afterRow).put(fixedApart(AX, 15, 6, false));
    // plusSlack must not be empty, as back() needs a last character. The flag is used for ">="
    // rows too, so minusSlack has to end in a blank exactly when plusSlack does.
    const bool signBlank = L.plusSlack.back() == ' ';
    // Both inequality types print the room left in the row, positive when the row holds with
    // slack: Ax = 3 with b = 5 gives 2 for "<=", and Ax = 7 with b = 5 gives 2 for ">=".
    if (t == kLess)
      IU.put(L.plusSlack)
          .put(fixedApart(Num(bi - AX), 15, 6, signBlank))
          .put(fixedApart(bi, 15, 6, false));
    else if (t == kEqual)
      IU.blanks(equalGap).put(fixedField(bi, 15, 6, true));
    else
      IU.put(L.minusSlack)
          .put(fixedApart(Num(AX - bi), 15, 6, signBlank))
          .put(fixedApart(bi, 15, 6, false));
    if (t == kEqual) {
      IU.blanks(L.noCost);
    } else {
      const int s = rs.ISLK(i);
      if (s >= 1 || L.slackNameAlways) {
        IU.put("  X").put(fmtInt(s, 1));
        if (s < 10) IU.put(" ");
        // s >= 1 is tested first because s = 0 means no slack column, and neither KB nor T may
        // then be read at s.
        if (s >= 1 && rs.KB(s) == 0)
          IU.put(fixedApart(T(O, s), 15, 6, s < 10));
        else
          IU.blanks(L.noCost);
      }
    }
    IU.end();
  }
  return true;
}

template <class Num>
void directionLines(Channel& IU, const ColumnsOf<Num>& d, int NS, const Num& cd,
                    const PrintStyle& st, const ProblemLimits& lim) {
  printListing(IU, 'd', d, 1, NS, st, lim);
  IU.blank();
  printNamed(IU, "c . d     ", cd, st);
}


namespace {

constexpr double kCheckTol = 1e-7;  // relative tolerance of the answer checks
// A ray has no entry below 0: only roundoff, relative to its largest entry.
constexpr double kRayTol = 1e-12;

// Whether a row's value v of type t (scale s of its terms) keeps to bi
// within the tolerance.
bool rowHolds(int t, double v, double bi, double s) {
  // Grows with the size of the numbers compared: bi = 100 and s = 300 allow 1e-7 * 401 =
  // 0.0000401. The 1 keeps some tolerance when bi and s are both 0. A NaN v makes each comparison
  // below false, so such a row does not hold.
  const double tol = kCheckTol * (1.0 + std::fabs(bi) + s);
  if (t == kLess) return v <= bi + tol;
  if (t == kGreater) return v >= bi - tol;
  return std::fabs(v - bi) <= tol;
}
// Exact fractions: exactly.
bool rowHolds(int t, const Fraction& v, const Fraction& bi, const Fraction&) {
  if (t == kLess) return v <= bi;
  if (t == kGreater) return v >= bi;
  return v == bi;
}

// Whether every entry of v(1..n) is at least 0 within tol of the largest.
bool nonNegative(const RVec& v, int n, double tol) {
  // Relative to the largest entry, so multiplying the whole vector by a positive factor leaves the
  // verdict alone. With a largest entry of 50 and tol = 1e-7, entries down to -0.000005 pass; a
  // vector of zeros passes as well.
  double vmax = 0.0;
  for (int j = 1; j <= n; ++j) vmax = std::fmax(vmax, std::fabs(v(j)));
  for (int j = 1; j <= n; ++j)
    if (v(j) < -tol * vmax) return false;
  return true;
}
// Exact fractions: every entry at least 0.
bool nonNegative(const ColumnsOf<Fraction>& v, int n, double) {
  for (int j = 1; j <= n; ++j)
    if (v(j) < 0) return false;
  return true;
}

// Whether the column col of a ray moves with its row (d(col) equals moved):
// within the tolerance of the row's scale s, or exactly.
bool slackMoves(double dcol, double moved, double s) {
  return !(std::fabs(dcol - moved) > kCheckTol * (1.0 + std::fabs(dcol) + s));
}
bool slackMoves(const Fraction& dcol, const Fraction& moved, const Fraction&) {
  return dcol == moved;
}

}  // namespace

// Uses the entered data and never the final table, so errors gathered in the pivots show up here.
// It stops at the first failure.
template <class Num>
AnswerCheck checkSolution(const ProblemOf<Num>& entered, const ColumnsOf<Num>& x) {
  const int n = entered.n;
  if (!nonNegative(x, n, kCheckTol)) return AnswerCheck::SolutionFails;
  for (int i = 1; i <= entered.m; ++i) {
    Num v = Num(0), s = Num(0);
    for (int j = 1; j <= n; ++j) {
      v += entered.A(i, j) * x(j);
      // The sum of absolute terms measures the roundoff that cancellation can hide in v: terms 1e6
      // and -1e6 give v = 0 but s = 2e6, hence a tolerance near 0.2 when b is 0. Fractions form s
      // too, but their overloads ignore it.
      s += absValue(Num(entered.A(i, j) * x(j)));
    }
    if (!rowHolds(entered.TIPO(i), v, entered.b(i), s)) return AnswerCheck::SolutionFails;
  }
  return AnswerCheck::Holds;
}

template <class Num>
AnswerCheck checkDirection(const ProblemOf<Num>& entered, const ColumnsOf<Num>& d, int NS,
                           const RowIVec& ISLK, bool descending) {
  const int n = entered.n;
  if (!nonNegative(d, NS, kRayTol)) return AnswerCheck::DirectionFails;
  for (int i = 1; i <= entered.m; ++i) {
    Num v = Num(0), s = Num(0);
    for (int j = 1; j <= n; ++j) {
      v += entered.A(i, j) * d(j);
      s += absValue(Num(entered.A(i, j) * d(j)));
    }
    // A ray keeps every row: A(i) . d of the sign the row's type allows,
    // and the row's own slack or surplus column takes up the difference.
    const int t = entered.TIPO(i);
    // The bound is 0 and not b(i): a feasible point plus any positive multiple of d must stay
    // feasible, so only the change A(i) . d matters.
    if (!rowHolds(t, v, Num(0), s)) return AnswerCheck::DirectionFails;
    const int col = ISLK(i);
    // An "=" row has no such column, and a col outside n+1..NS, 0 included, is no slack column of
    // d; both skip the test, which also keeps d(col) in range.
    if (t != kEqual && col > n && col <= NS) {
      // For x1 - x2 <= 4 and d = (1, 2), v = -1: the left side falls by 1 per step, so the slack
      // must rise by 1, which is -v.
      const Num moved = t == kLess ? Num(-v) : v;
      if (!slackMoves(d(col), moved, s)) return AnswerCheck::DirectionFails;
    }
  }
  if (descending) {
    Num cd = Num(0);
    for (int j = 1; j <= n; ++j) cd += entered.c(j) * d(j);
    // Turns a maximisation into the minimised sense: c . d = 3 becomes -3 and passes. A cd of
    // exactly 0 fails, since the objective would not improve along d.
    if (entered.IMIN == 0) cd = -cd;
    if (!(cd < Num(0))) return AnswerCheck::DirectionFails;
  }
  return AnswerCheck::Holds;
}

template <class Num>
AnswerCheck checkAnswer(const ProblemOf<Num>& entered, const RunStateOf<Num>& rs,
                        const ColumnsOf<Num>* d, const ColumnsOf<Num>* x2) {
  // The checks run in order and the first failure is the one returned; a null d or x2 leaves its
  // check out.
  AnswerCheck k = checkSolution(entered, rs.XSOL);
  if (k == AnswerCheck::Holds && d) k = checkDirection(entered, *d, rs.NS, rs.ISLK, rs.ISTAT == Istat::Unbounded);
  if (k == AnswerCheck::Holds && x2) k = checkSolution(entered, *x2);
  return k;
}

bool warnAnswer(Channel& IU, AnswerCheck check) {
  if (check == AnswerCheck::Holds) return false;
  std::string_view what;
  switch (check) {
    case AnswerCheck::SolutionFails:
      what = " ATENCION: LA SOLUCION CALCULADA NO CUMPLE LAS RESTRICCIONES";
      break;
    case AnswerCheck::DirectionFails:
      what = " ATENCION: LA DIRECCION EXTREMA CALCULADA NO ES VALIDA";
      break;
    case AnswerCheck::NotOptimal:
      what = " ATENCION: LA SOLUCION CALCULADA NO ES OPTIMA (COSTOS REDUCIDOS NEGATIVOS)";
      break;
    default:
      what = " ATENCION: LA FILA QUE MUESTRA QUE NO HAY SOLUCION TIENE VALORES CASI CERO";
      break;
  }
  static constexpr std::string_view kWhy =
      " (ERRORES DE REDONDEO); REVISE LA ESCALA DE LOS DATOS O EPS0";
  for (Channel* ch : {&IU, &scr()}) {
    if (ch == &scr() && IU.isConsole()) break;  // the report is the screen
    ch->plain(what);
    ch->plain(kWhy);
  }
  return true;
}

// -1 is no exit status but the sign to carry on, and only in that case does IU stay open for the
// report.
int statusAfterSolve(SolveEnd e, Channel& IU, const FileName& results) {
  switch (e) {
    case SolveEnd::Solved: return -1;
    case SolveEnd::TooLarge:
      scr().ff("PROBLEMA DEMASIADO GRANDE PARA DIMENSIONAMIENTO");
      closeResults(IU, results);
      return 1;
    case SolveEnd::Overflow:
      writeOverflow(IU);
      closeResults(IU, results);
      return 1;
    case SolveEnd::Refused: return closeResults(IU, results) ? 0 : 1;
  }
  // Reached only by a value outside the cases above, which counts as a failure.
  return 1;
}

int statusAfterReport(ReportEnd e, Channel& IU, const FileName& results) {
  if (e == ReportEnd::Overflow) {
    // The message goes into IU, so it has to be written before IU is closed. The other endings
    // only map to a status here and leave IU as it is.
    writeOverflow(IU);
    closeResults(IU, results);
  }
  return e == ReportEnd::Written ? 0 : 1;
}

namespace {

// The problem as entered and the final basis of an exact run, in doubles
// for the sensitivity section: the data values are the doubles they were
// read as (a data value's fraction reads back as its double).
struct DoubleCopy {
  LpProblem entered{kMaxLdt};
  RunState rs;
};

const LpProblem& asDoubles(const ProblemOf<Fraction>& p, DoubleCopy& c) {
  c.entered.n = p.n;
  c.entered.m = p.m;
  c.entered.IMIN = p.IMIN;
  for (int j = 1; j <= p.n; ++j) c.entered.c(j) = toDouble(p.c(j));
  for (int i = 1; i <= p.m; ++i) {
    c.entered.b(i) = toDouble(p.b(i));
    c.entered.TIPO(i) = p.TIPO(i);
    for (int j = 1; j <= p.n; ++j) c.entered.A(i, j) = toDouble(p.A(i, j));
  }
  return c.entered;
}
// The basis and index data are integers and carry over exactly; only XSOL is converted, over all
// kCols columns. The iteration counts are not copied, so a sensitivity step that needs another
// field of the state must have it added here.
const RunState& asDoubles(const RunStateOf<Fraction>& rs, DoubleCopy& c) {
  c.rs.IB = rs.IB;
  c.rs.KB = rs.KB;
  c.rs.ISLK = rs.ISLK;
  c.rs.ROW = rs.ROW;
  c.rs.NS = rs.NS;
  c.rs.NT = rs.NT;
  c.rs.ISTAT = rs.ISTAT;
  for (int j = 1; j <= kCols; ++j) c.rs.XSOL(j) = toDouble(rs.XSOL(j));
  return c.rs;
}

}  // namespace

template <class Num>
void sensitivityIfAsked(Channel& IU, const SolverParams& sp, const ProblemOf<Num>& entered,
                        const RunStateOf<Num>& rs, int mFinal) {
  if (!sp.sensitivity) return;
  if (rs.ISTAT != Istat::Unique && rs.ISTAT != Istat::Alternative) return;
  if constexpr (kExactNumbers<Num>) {
    // Held on the heap for the length of this call. Both asDoubles calls return references into
    // it, and they fill separate members, so the order in which the arguments are evaluated does
    // not matter.
    const auto copy = std::make_unique<DoubleCopy>();
    sensitivitySection(IU, asDoubles(entered, *copy), asDoubles(rs, *copy), mFinal, sp.EPS0);
  } else {
    sensitivitySection(IU, entered, rs, mFinal, sp.EPS0);
  }
}

template <class Num>
void phaseIterationLines(Channel& IU, const RunStateOf<Num>& rs) {
  IU.free().t(" número de iteraciones en la FASE  1  :").i(rs.ITER1);
  IU.free().t(" número de iteraciones en la FASE  2  :").i(rs.ITER2);
}

void fileNameLines(Channel& screen, const FileName& data, const FileName& results) {
  screen.free().t(" archivo de datos       : ").t(data.padded());
  screen.free().t(" archivo de resultados  : ").t(results.padded());
}

// The report steps in the two number types.
#define LPS_REPORT_PARTS(Num)                                                                   \
  template void infiniteSolutionsLines(Channel&, const MatrixOf<Num>&, int, int, double);      \
  template void solutionLines(Channel&, int, const RunStateOf<Num>&, const MatrixOf<Num>&, int, \
                              const ReportLayout&);                                            \
  template bool enteredObjective(const ProblemOf<Num>&, const ColumnsOf<Num>&, Num&);          \
  template void objectiveLines(Channel&, const Num&, bool, int, const PrintStyle&);            \
  template bool constraintLines(Channel&, const ProblemOf<Num>&, const RunStateOf<Num>&,        \
                                const MatrixOf<Num>&, int, const ReportLayout&);               \
  template void directionLines(Channel&, const ColumnsOf<Num>&, int, const Num&,               \
                               const PrintStyle&, const ProblemLimits&);                       \
  template AnswerCheck checkSolution(const ProblemOf<Num>&, const ColumnsOf<Num>&);            \
  template AnswerCheck checkDirection(const ProblemOf<Num>&, const ColumnsOf<Num>&, int,       \
                                      const RowIVec&, bool);                                   \
  template AnswerCheck checkAnswer(const ProblemOf<Num>&, const RunStateOf<Num>&,              \
                                   const ColumnsOf<Num>*, const ColumnsOf<Num>*);              \
  template void sensitivityIfAsked(Channel&, const SolverParams&, const ProblemOf<Num>&,       \
                                   const RunStateOf<Num>&, int);                               \
  template void phaseIterationLines(Channel&, const RunStateOf<Num>&);
// The template bodies live in this source file, so other files can link only to the instantiations
// listed in the macro. A new template step, or a changed signature, needs its line there.
LPS_REPORT_PARTS(double)
LPS_REPORT_PARTS(Fraction)
#undef LPS_REPORT_PARTS

}  // namespace lp
