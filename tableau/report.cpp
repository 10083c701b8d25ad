// INFORM: the final report of tableau_simplex.
#include "tableau/report.h"

namespace lp {
namespace {

constexpr double kBig = 1000000.0;

}  // namespace

int INFORM(LpProblem& p, int mEntered, RunState& rs, const SolverParams& sp,
           const ProblemLimits& lim, const FileName& data, const FileName& results, Channel& IU,
           LineInput& dataIn) {
  Matrix& T = p.A;
  const int m = p.m;
  const int n = p.n;
  const int NS = rs.NS;
  const int R = NS + 1;  // right-hand side
  const int O = m + 1;   // objective row
  const double EPS0 = sp.EPS0;
  static RVec d;   // extreme direction
  static RVec x2;  // another optimal solution
  static RVec a;   // a row read back from the data file
  static StoredProblem stored;
  for (int j = 1; j <= NS; ++j) d(j) = 0.0;
  int IDIR = 0;
  int IR2 = 0;

  // Outcome.
  const int ISTAT = rs.ISTAT;
  if (ISTAT <= 0) {
    IU.blank();
    IU.ff(" *****************************");
    IU.ff(" EL PROBLEMA NO TIENE SOLUCION");
    IU.ff(" *****************************");
    IU.blank();
  } else {
    if (ISTAT == 2) {
      double DMIN2 = kBig;
      for (int i = 1; i <= m; ++i)
        if (T(i, R) < DMIN2) DMIN2 = T(i, R);
      IU.blank();
      if (DMIN2 <= EPS0) IU.ff(" POSIBLEMENTE");
      IU.ff(" NUMERO INFINITO DE SOLUCIONES");
      IR2 = rs.JE > 0 ? ratioTest(T, m, NS, rs.JE, EPS0) : 0;
      if (IR2 == 0) IDIR = 1;
    } else if (ISTAT == 3) {
      IU.blank();
      IU.ff(" OPTIMO NO ACOTADO");
      IDIR = 1;
    } else {
      IU.empty();
      IU.plain("  SOLUCION OPTIMA UNICA");
    }
    const double CD = rs.JE > 0 ? T(O, rs.JE) : 0.0;
    if (IDIR == 1 && rs.JE > 0) {
      d(rs.JE) = 1.0;
      for (int i = 1; i <= m; ++i) d(rs.IB(i)) = -T(i, rs.JE);
    }

    // The original variables and their reduced costs.
    IU.blank();
    if (ISTAT == 3) IU.ff(" Solución factible  :");
    IU.ff("                          costo red.");
    for (int j = 1; j <= n; ++j) {
      IU.put(" X").put(fmtInt(j, 1)).put(j < 10 ? "  =" : (j < 100 ? " =" : "="));
      IU.put(fmtFixed(rs.XSOL(j), 16, 6));
      if (rs.KB(j) == 0)
        IU.put(fmtFixed(T(O, j), 15, 6));
      else
        IU.put("  ");
      IU.end();
    }
    IU.blank();

    // z of the problem as stored in the data file.
    char path[FileName::kLen + 1];
    data.path(path);
    if (!dataIn.openFile(path) || !readStoredHead(dataIn, stored, false) || stored.n != n ||
        stored.m != mEntered)
      return dataUnreadable(data, dataIn, IU, results);
    double z = 0.0;
    for (int j = 1; j <= stored.n; ++j) z += stored.c(j) * rs.XSOL(j);
    checkFinite(z);
    rs.ZOPT = z;
    if (ISTAT == 3) {
      IU.put(" z  = ").put(fmtFixed(z, 15, 6));
      IU.end();
    } else if (p.IMIN == 1) {
      IU.put(" z min = ").put(fmtFixed(z, 15, 6));
      IU.end();
    } else {
      printNamed(IU, "(-z) min  ", -z);
      printNamed(IU, "  z  max  ", z);
    }
    IU.blank();

    if (ISTAT == 3) {
      IU.blank();
      IU.plain(" DIRECCION EXTREMA");
      IU.empty();
      printListing(IU, 'd', d, 1, NS, kTableauStyle, lim);
      IU.blank();
      printNamed(IU, "c . d     ", CD);
      IU.ff("     ");
    }

    // One line per constraint of the data file.
    IU.free().t("             Ai x             holgura").t("        bi       v.h.     costo red.");
    for (int i = 1; i <= stored.m; ++i) {
      int t = 0;
      double bi = 0.0;
      if (!readStoredRow(dataIn, n, a, t, bi, false)) return dataUnreadable(data, dataIn, IU, results);
      double AX = 0.0;
      for (int j = 1; j <= n; ++j) AX += a(j) * rs.XSOL(j);
      checkFinite(AX);
      checkFinite(bi - AX);
      IU.put(" Rst").put(fmtInt(i, 2)).put(":").put(fmtFixed(AX, 15, 6));
      if (t == kLess)
        IU.put(" +").put(fmtFixed(bi - AX, 15, 6)).put(fmtFixed(bi, 15, 6));
      else if (t == kEqual)
        IU.blanks(17).put(fmtFixed(bi, 15, 6));
      else
        IU.put(" -").put(fmtFixed(AX - bi, 15, 6)).put(fmtFixed(bi, 15, 6));
      if (t == kEqual) {
        IU.put("  ");
      } else {
        const int s = rs.ISLK(i);
        IU.put("  X").put(fmtInt(s, 1));
        if (s < 10) IU.put(" ");
        if (s >= 1 && rs.KB(s) == 0)
          IU.put(fmtFixed(T(O, s), 15, 6));
        else
          IU.put("  ");
      }
      IU.end();
    }
    dataIn.close();

    if (ISTAT == 2 && IDIR == 1) {
      IU.blank();
      IU.ff(" Dirección extrema");
      IU.blank();
      printListing(IU, 'd', d, 1, NS, kTableauStyle, lim);
      IU.blank();
      printNamed(IU, "c . d     ", CD);
    }
    if (sp.IRP == 1) {
      IU.blank();
      IU.ff(" Tabla final");
      IU.blank();
      printTableau(IU, T, rs.IB, m, NS, 2, kTableauStyle, lim);
    }
    if (ISTAT == 2 && IDIR == 0) {
      // Another optimal solution: column JE enters, row IR2 leaves.
      const int JE = rs.JE;
      const double P = T(IR2, JE);
      const double Q = T(IR2, R);
      for (int j = 1; j <= NS; ++j) x2(j) = 0.0;
      for (int i = 1; i <= m; ++i) {
        x2(rs.IB(i)) = T(i, R) - T(i, JE) * Q / P;
        checkFinite(x2(rs.IB(i)));
      }
      x2(JE) = Q / P;
      checkFinite(x2(JE));
      IU.blank();
      IU.ff(" BUSQUEDA DE OTRA SOLUCION OPTIMA  :");
      if (sp.IRP >= 3) {
        IU.blank();
        printEntering(IU, JE);
        printLeaving(IU, IR2, rs.IB(IR2));
        basisChange(rs, IR2, JE);
        pivot(T, IR2, JE, m + 1, NS + 1, rs.KB);
        IU.empty();
        IU.plain(" OTRA TABLA");
        IU.empty();
        printTableau(IU, T, rs.IB, m, NS, 2, kTableauStyle, lim);
      }
      IU.blank();
      printListing(IU, 'x', x2, 1, NS, kTableauStyle, lim);
      IU.blank();
    }
    IU.free().t(" número de iteraciones en la FASE  1  :").i(rs.ITER1);
    IU.free().t(" número de iteraciones en la FASE  2  :").i(rs.ITER2);
  }

  if (!closeResults(IU, results)) return 1;
  scr().blank();
  scr().free().t(" archivo de datos       : ").t(data.padded());
  scr().free().t(" archivo de resultados  : ").t(results.padded());
  scr().ff("     ");
  return 0;
}

}  // namespace lp
