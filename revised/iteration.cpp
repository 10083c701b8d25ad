// The revised simplex iteration: pricing against the multipliers, the
// entering column with its ratio test, and the pivot on the revised table.
#include <cmath>

#include "revised/revised.h"

namespace lp {
int enteringColumn(const Matrix& A, RevisedTable& T, int m, int JE, double EPS0) {
  for (int i = 1; i <= m; ++i) {
    double y = 0.0;
    for (int k = 1; k <= m; ++k) y += T(i, k) * A(k, JE);
    checkFinite(y);
    T(i, m + 2) = y;
  }
  int r = 0;
  double best = kRatioStart;
  for (int i = 1; i <= m; ++i) {
    if (T(i, m + 2) > EPS0) {
      double q = T(i, m + 1) / T(i, m + 2);
      if (q < best) {
        best = q;
        r = i;
      }
    }
  }
  return r;
}

void tablePivot(RevisedTable& T, int r, int m) {
  const double p = T(r, m + 2);
  bool finite = true;  // every updated entry is still a number
  for (int k = 1; k <= m + 1; ++k) {
    T(r, k) = T(r, k) / p;
    if (!std::isfinite(T(r, k))) finite = false;
  }
  for (int i = 1; i <= m + 1; ++i) {
    if (i == r) continue;
    const double f = T(i, m + 2);
    for (int k = 1; k <= m + 1; ++k) {
      T(i, k) = T(i, k) - f * T(r, k);
      if (!std::isfinite(T(i, k))) finite = false;
    }
  }
  if (!finite) numericOverflow();
}

double phaseIteration(int m, int nv, int nc, Matrix& A, RevisedTable& T, RunState& rs,
                      PricingLists& pr, const SolverParams& sp, const ProblemLimits& lim,
                      Channel& IU) {
  const int O = m + 1;  // objective row
  A(O, nv + 1) = 0.0;
  if (sp.IRP >= 2) {
    IU.blank();
    IU.plain("matriz  A  aumentada inicial");
    IU.blank();
    printTableau(IU, A, rs.IB, m, nv, 0, kTableauStyle, lim);
  }

  // Minus the multipliers and minus z from the basic costs and the inverse.
  double Sz = 0.0;
  for (int k = 1; k <= m; ++k) {
    double sum = 0.0;
    for (int i = 1; i <= m; ++i) sum += A(O, rs.IB(i)) * T(i, k);
    const double s = -sum;
    checkFinite(s);
    Sz += A(k, nv + 1) * s;
    T(O, k) = s;
  }
  checkFinite(Sz);
  T(O, m + 1) = Sz;

  rs.KB(nv + 1) = 0;
  rs.ISTAT = 0;
  rs.ITER = 0;
  for (int K = 1; K <= sp.NMIT; ++K) {
    if (sp.IRP == 3) {
      IU.blank();
      IU.put(" tabla ").put(fmtInt(K, 4)).end();
      printTable(IU, T, rs.IB, m, rs.IFASE, lim);
    }

    // Pricing: the reduced cost of every nonbasic column that may enter.
    pr.NL = 0;
    rs.JE = 0;
    double dmin = kSearchStart;
    for (int j = 1; j <= nc; ++j) {
      if (rs.KB(j) != 0) continue;
      double sum = 0.0;
      for (int k = 1; k <= m; ++k) sum += T(O, k) * A(k, j);
      const double d = A(O, j) + sum;
      checkFinite(d);
      ++pr.NL;
      pr.LLIST(pr.NL) = j;
      pr.DLIST(pr.NL) = d;
      if (d < dmin) {
        dmin = d;
        rs.JE = j;
      }
    }
    if (sp.IRP == 3 && pr.NL > 0) {
      IU.blank();
      IU.plain("costos reducidos de las variables libres :");
      printPricing(IU, pr, lim);
    }
    T(O, m + 2) = dmin;

    if (dmin >= -sp.EPS0) {
      // Alternative optima need a column that could enter: with none left
      // (d_min still 10^6) the optimum is unique, even when EPS0 >= 10^6.
      rs.ISTAT = rs.JE > 0 && dmin <= sp.EPS0 ? 2 : 1;
      break;
    }
    if (sp.IRP == 3) {
      IU.blank();
      printEntering(IU, rs.JE);
    }
    const int r = enteringColumn(A, T, m, rs.JE, sp.EPS0);
    if (sp.IRP == 3) {
      IU.blank();
      IU.plain("columna de la variable que entra :");
      printValueList(IU, T, m + 2, 1, m + 1, lim);
    }
    if (r == 0) {
      rs.ISTAT = 3;
      break;
    }
    const int JL = basisChange(rs, r, rs.JE);
    if (sp.IRP == 3) {
      IU.blank();
      printLeaving(IU, r, JL);
    }
    tablePivot(T, r, m);
    rs.ITER = K;
  }

  if (rs.ITER >= sp.NMIT) {
    scr().plain(" NUMERO DE ITERACIONES MAYOR AL MAXIMO");
    scr().plain(" POSIBLEMENTE SOLUCION DEGENERADA Y CICLO SIN FIN");
    IU.plain(" NUMERO DE ITERACIONES MAYOR AL MAXIMO");
    IU.plain(" POSIBLEMENTE SOLUCION DEGENERADA Y CICLO SIN FIN");
  }

  for (int j = 1; j <= nv; ++j) rs.XSOL(j) = rs.KB(j) > 0 ? T(rs.KB(j), m + 1) : 0.0;
  return -T(O, m + 1);
}

}  // namespace lp
