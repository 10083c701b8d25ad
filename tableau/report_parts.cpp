// The steps the final reports of the solver programs take alike.
#include "tableau/report_parts.h"

#include <cmath>

#include "tableau/sensibilidad.h"

namespace lp {

void noSolutionLines(Channel& IU) {
  IU.ff(" *****************************");
  IU.ff(" EL PROBLEMA NO TIENE SOLUCION");
  IU.ff(" *****************************");
}

void infiniteSolutionsLines(Channel& IU, const Matrix& T, int m, int rhs, double EPS0) {
  double smallest = kSearchStart;
  for (int i = 1; i <= m; ++i)
    if (T(i, rhs) < smallest) smallest = T(i, rhs);
  if (smallest <= EPS0) IU.ff(" POSIBLEMENTE");
  IU.ff(" NUMERO INFINITO DE SOLUCIONES");
}

void solutionLines(Channel& IU, int n, const RunState& rs, const Matrix& T, int O,
                   const ReportLayout& L) {
  for (int j = 1; j <= n; ++j) {
    IU.put(" X").put(fmtInt(j, 1)).put(j < 10 ? "  =" : (j < 100 ? " =" : "="));
    const bool afterBlank = !L.afterEquals.empty() && L.afterEquals.back() == ' ';
    IU.put(L.afterEquals).put(fmtFixedApart(rs.XSOL(j), 16, 6, afterBlank));
    if (rs.KB(j) == 0)
      IU.put(fmtFixedApart(T(O, j), 15, 6, false));
    else
      IU.blanks(L.noCost);
    IU.end();
  }
}

bool enteredObjective(const LpProblem& entered, const RVec& x, double& z) {
  z = 0.0;
  for (int j = 1; j <= entered.n; ++j) z += entered.c(j) * x(j);
  return std::isfinite(z);
}

void objectiveLines(Channel& IU, double z, bool unbounded, int IMIN, const PrintStyle& st) {
  if (unbounded) {
    IU.put(" z  = ").put(fmtFixed(z, 15, 6)).end();
  } else if (IMIN == 1) {
    IU.put(" z min = ").put(fmtFixed(z, 15, 6)).end();
  } else {
    printNamed(IU, "(-z) min  ", -z, st);
    printNamed(IU, "  z  max  ", z, st);
  }
}

bool constraintLines(Channel& IU, const LpProblem& entered, const RunState& rs, const Matrix& T,
                     int O, const ReportLayout& L) {
  const int equalGap = static_cast<int>(L.plusSlack.size()) + 15;
  for (int i = 1; i <= entered.m; ++i) {
    const int t = entered.TIPO(i);
    const double bi = entered.b(i);
    double AX = 0.0;
    for (int j = 1; j <= entered.n; ++j) AX += entered.A(i, j) * rs.XSOL(j);
    if (!std::isfinite(AX) || !std::isfinite(bi - AX)) return false;
    IU.put(L.rowHead).put(fmtInt(i, 2)).put(L.afterRow).put(fmtFixedApart(AX, 15, 6, false));
    const bool signBlank = L.plusSlack.back() == ' ';
    if (t == kLess)
      IU.put(L.plusSlack)
          .put(fmtFixedApart(bi - AX, 15, 6, signBlank))
          .put(fmtFixedApart(bi, 15, 6, false));
    else if (t == kEqual)
      IU.blanks(equalGap).put(fmtFixed(bi, 15, 6));
    else
      IU.put(L.minusSlack)
          .put(fmtFixedApart(AX - bi, 15, 6, signBlank))
          .put(fmtFixedApart(bi, 15, 6, false));
    if (t == kEqual) {
      IU.blanks(L.noCost);
    } else {
      const int s = rs.ISLK(i);
      if (s >= 1 || L.slackNameAlways) {
        IU.put("  X").put(fmtInt(s, 1));
        if (s < 10) IU.put(" ");
        if (s >= 1 && rs.KB(s) == 0)
          IU.put(fmtFixedApart(T(O, s), 15, 6, s < 10));
        else
          IU.blanks(L.noCost);
      }
    }
    IU.end();
  }
  return true;
}

void directionLines(Channel& IU, const RVec& d, int NS, double cd, const PrintStyle& st,
                    const ProblemLimits& lim) {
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
  const double tol = kCheckTol * (1.0 + std::fabs(bi) + s);
  if (t == kLess) return v <= bi + tol;
  if (t == kGreater) return v >= bi - tol;
  return std::fabs(v - bi) <= tol;
}

// Whether every entry of v(1..n) is at least 0 within tol of the largest.
bool nonNegative(const RVec& v, int n, double tol) {
  double vmax = 0.0;
  for (int j = 1; j <= n; ++j) vmax = std::fmax(vmax, std::fabs(v(j)));
  for (int j = 1; j <= n; ++j)
    if (v(j) < -tol * vmax) return false;
  return true;
}

}  // namespace

AnswerCheck checkSolution(const LpProblem& entered, const RVec& x) {
  const int n = entered.n;
  if (!nonNegative(x, n, kCheckTol)) return AnswerCheck::SolutionFails;
  for (int i = 1; i <= entered.m; ++i) {
    double v = 0.0, s = 0.0;
    for (int j = 1; j <= n; ++j) {
      v += entered.A(i, j) * x(j);
      s += std::fabs(entered.A(i, j) * x(j));
    }
    if (!rowHolds(entered.TIPO(i), v, entered.b(i), s)) return AnswerCheck::SolutionFails;
  }
  return AnswerCheck::Holds;
}

AnswerCheck checkDirection(const LpProblem& entered, const RVec& d, int NS, const RowIVec& ISLK,
                           bool descending) {
  const int n = entered.n;
  if (!nonNegative(d, NS, kRayTol)) return AnswerCheck::DirectionFails;
  for (int i = 1; i <= entered.m; ++i) {
    double v = 0.0, s = 0.0;
    for (int j = 1; j <= n; ++j) {
      v += entered.A(i, j) * d(j);
      s += std::fabs(entered.A(i, j) * d(j));
    }
    // A ray keeps every row: A(i) . d of the sign the row's type allows,
    // and the row's own slack or surplus column takes up the difference.
    const int t = entered.TIPO(i);
    if (!rowHolds(t, v, 0.0, s)) return AnswerCheck::DirectionFails;
    const int col = ISLK(i);
    if (t != kEqual && col > n && col <= NS) {
      const double moved = t == kLess ? -v : v;
      if (std::fabs(d(col) - moved) > kCheckTol * (1.0 + std::fabs(d(col)) + s))
        return AnswerCheck::DirectionFails;
    }
  }
  if (descending) {
    double cd = 0.0;
    for (int j = 1; j <= n; ++j) cd += entered.c(j) * d(j);
    if (entered.IMIN == 0) cd = -cd;
    if (!(cd < 0.0)) return AnswerCheck::DirectionFails;
  }
  return AnswerCheck::Holds;
}

AnswerCheck checkAnswer(const LpProblem& entered, const RunState& rs, const RVec* d,
                        const RVec* x2) {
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
  return 1;
}

int statusAfterReport(ReportEnd e, Channel& IU, const FileName& results) {
  if (e == ReportEnd::Overflow) {
    writeOverflow(IU);
    closeResults(IU, results);
  }
  return e == ReportEnd::Written ? 0 : 1;
}

void sensitivityIfAsked(Channel& IU, const SolverParams& sp, const LpProblem& entered,
                        const RunState& rs, int mFinal) {
  if (!sp.sensitivity) return;
  if (rs.ISTAT != Istat::Unique && rs.ISTAT != Istat::Alternative) return;
  sensitivitySection(IU, entered, rs, mFinal, sp.EPS0);
}

void phaseIterationLines(Channel& IU, const RunState& rs) {
  IU.free().t(" número de iteraciones en la FASE  1  :").i(rs.ITER1);
  IU.free().t(" número de iteraciones en la FASE  2  :").i(rs.ITER2);
}

void fileNameLines(Channel& screen, const FileName& data, const FileName& results) {
  screen.free().t(" archivo de datos       : ").t(data.padded());
  screen.free().t(" archivo de resultados  : ").t(results.padded());
}

}  // namespace lp
