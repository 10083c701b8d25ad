// The dual simplex method: the starting identity basis, the dual
// feasibility check and the dual iteration, with what they print.
#include "dual/dual.h"

namespace lp {
namespace {

constexpr std::string_view kStars = "*************************************************";  // 49

// A blank line of this program: a free-form line of one blank.
void blankLine(Channel& ch) { ch.ff(" "); }

// Multiplies row i of T by -1 over columns 1..cols.
void negateRow(Matrix& T, int i, int cols) {
  for (int j = 1; j <= cols; ++j) T(i, j) = -T(i, j);
}

// The tableau with its objective row labelled by code (0 " c ", 2 "-z ").
void printTab(Channel& IU, const Matrix& T, const RunState& rs, int m, int code,
              const ProblemLimits& lim) {
  printTableau(IU, T, rs.IB, m, rs.NS, code, kDualStyle, lim);
}

// The refusal for a negative reduced cost, in the results file (then closed)
// and on the screen.
void refuseCosts(Channel& IU, const Matrix& T, const RunState& rs, int m,
                 const ProblemLimits& lim) {
  static constexpr std::string_view kText1 = " hay COSTOS REDUCIDOS NEGATIVOS  ";
  static constexpr std::string_view kText2 = " , no se puede utilizar el Simplex Dual ";
  blankLine(IU);
  IU.plain("Tabla 1 ");
  printTab(IU, T, rs, m, 2, lim);
  blankLine(IU);
  IU.plain(kStars);
  blankLine(IU);
  IU.put(kText1).put(kText2).end();
  blankLine(IU);
  IU.plain(kStars);
  IU.close();
  Channel& s = scr();
  blankLine(s);
  s.plain(kStars);
  blankLine(s);
  s.put(kText1).put(kText2).end();
  blankLine(s);
  s.plain(kStars);
}

}  // namespace

void refuseIdentity(Channel& IU) {
  static constexpr std::string_view kText =
      " no es posible obtener la matriz identidad en la matriz  A";
  Channel& s = scr();
  for (int k = 0; k < 10; ++k) blankLine(s);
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

int BASDUA(LpProblem& p, RunState& rs, ProblemLimits& lim) {
  Matrix& T = p.A;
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
      if (rs.NS > lim.NMAX) {
        scr().ff("PROBLEMA DEMASIADO GRANDE PARA DIMENSIONAMIENTO");
        lim.ICONT = 0;
        return kDualTooLarge;
      }
      const int s = rs.NS;
      for (int r = 1; r <= m; ++r) T(r, s) = 0.0;
      T(i, s) = 1.0;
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
      const double v = T(r, k);
      if (v != 1.0 && v != -1.0) continue;
      bool zerosBelow = true;
      for (int i = r + 1; i <= m; ++i)
        if (T(i, k) != 0.0) zerosBelow = false;
      if (!zerosBelow || rs.IB(r) > 0) continue;
      rs.KB(k) = r;
      rs.IB(r) = k;
      ++NBAS;
      if (v == -1.0) {
        negateRow(T, r, rs.NS + 1);
        p.b(r) = -p.b(r);
      }
    }
  }
  if (NBAS < m) return kDualNoIdentity;
  for (int i = 1; i <= m; ++i) T(i, rs.NS + 1) = p.b(i);
  return kDualDone;
}

int ITEDUA(Matrix& T, int m, RunState& rs, const SolverParams& sp, const ProblemLimits& lim,
           Channel& IU) {
  const int NS = rs.NS;
  const int R = NS + 1;  // right-hand side
  const int O = m + 1;   // objective row
  const bool each = sp.dual.each == 1;
  if (each) {
    blankLine(IU);
    IU.ff(" Datos iniciales del metodo Simplex Dual");
    printTab(IU, T, rs, m, 0, lim);
  }
  reducedCosts(T, m, O, R, rs.IB);
  for (int j = 1; j <= NS; ++j) {
    if (T(O, j) < -sp.EPS0) {
      refuseCosts(IU, T, rs, m, lim);
      return kDualNegCosts;
    }
  }
  rs.KB(R) = 0;
  rs.ISTAT = 0;
  rs.ITER = 0;
  rs.rowNoEntering = 0;
  for (int K = 1; K <= sp.NMIT; ++K) {
    if (each) {
      blankLine(IU);
      printTablaNo(IU, K);
      printTab(IU, T, rs, m, 2, lim);
    }
    // Leaving row: the most negative right-hand side, lowest row on ties.
    double BMIN = kSearchStart;
    int r = 0;
    for (int i = 1; i <= m; ++i) {
      if (T(i, R) < BMIN) {
        BMIN = T(i, R);
        r = i;
      }
    }
    if (BMIN >= -sp.EPS0) {
      rs.ISTAT = 1;
      extractSolution(T, NS, rs.KB, rs.XSOL);
      rs.ZOPT = -T(O, R);
      return kDualDone;
    }
    const int JL = rs.IB(r);
    if (each) printLeaving(IU, r, JL);
    // Entering column: dual ratio test on row r, largest quotient (all are
    // 0 or negative), lowest column on ties.
    double QMAX = -kRatioStart;
    int JE = 0;
    for (int j = 1; j <= NS; ++j) {
      if (rs.KB(j) == 0 && T(r, j) <= -sp.EPS0) {
        const double q = T(O, j) / T(r, j);
        if (q > QMAX) {
          QMAX = q;
          JE = j;
        }
      }
    }
    // No entry at or below -EPS0 in row r: no feasible solution.
    if (JE == 0) {
      rs.rowNoEntering = r;
      return kDualDone;
    }
    rs.JE = JE;
    if (each) printEntering(IU, JE);
    basisChange(rs, r, JE);
    pivot(T, r, JE, O, R, rs.KB);
    ++rs.ITER;
  }
  if (rs.ITER >= sp.NMIT) warnIterationLimit(IU);
  return kDualDone;
}

int SIMDUA(LpProblem& p, RunState& rs, const SolverParams& sp, ProblemLimits& lim, Channel& IU) {
  Matrix& T = p.A;
  const int m = p.m;
  const int n = p.n;
  int code = BASDUA(p, rs, lim);
  if (code == kDualNoIdentity) refuseIdentity(IU);
  if (code != kDualDone) return code;
  const bool partial = sp.dual.partial == 1;
  // The counts of problem and slack variables.
  if (partial) printOriginalAndSlackCounts(IU, n, rs);
  const int O = m + 1;
  for (int j = 1; j <= rs.NS + 1; ++j) T(O, j) = j <= n ? p.c(j) : 0.0;
  code = ITEDUA(T, m, rs, sp, lim, IU);
  if (code != kDualDone) return code;
  if (partial && sp.dual.each == 0) {
    blankLine(IU);
    IU.ff(" última tabla  : ");
    printTab(IU, T, rs, m, 2, lim);
  }
  blankLine(IU);
  blankLine(IU);
  return kDualDone;
}

}  // namespace lp
