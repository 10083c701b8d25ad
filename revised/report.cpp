// The final report of the revised method: outcome, solution with the reduced
// costs of the last pricing pass, z from the costs as entered, one line per
// constraint of the data file, the extreme direction or another optimal
// solution, the final table, the iteration counts, and the file names on
// the screen.
#include "revised/revised.h"

namespace lp {
namespace {

constexpr double kBig = 1000000.0;

// One solution line: " X" j, the equals sign on 4 characters, the value,
// and the reduced cost when nonbasic.
void solutionLine(Channel& IU, int j, double x, bool nonbasic, double cr) {
  IU.put(" X").put(fmtInt(j, 1)).put(j < 10 ? "  = " : (j < 100 ? " = " : "= "));
  IU.put(fmtFixed(x, 16, 6));
  if (nonbasic)
    IU.put(fmtFixed(cr, 15, 6));
  else
    IU.blanks(4);
  IU.end();
}

}  // namespace

int reportRevised(LpProblem& p, RevisedRun& run, int mEntered, const SolverParams& sp,
                  const ProblemLimits& lim, const FileName& data, const FileName& results,
                  Channel& IU, LineInput& dataIn) {
  RunState& rs = run.rs;
  RevisedTable& T = run.T;
  Matrix& A = p.A;
  const int m = p.m;
  const int n = p.n;
  const int NS = rs.NS;
  const int O = m + 1;
  const int JE = rs.JE;

  static RVec d;    // extreme direction
  static RVec x2;   // the other optimal solution
  static RVec row;  // a row read back from the data file
  for (int j = 1; j <= NS; ++j) d(j) = 0.0;
  int UNB = 0;
  int r2 = 0;

  if (rs.ISTAT == 0) {
    IU.blank();
    IU.blank();
    IU.ff(" *****************************");
    IU.ff(" EL PROBLEMA NO TIENE SOLUCION");
    IU.ff(" *****************************");
  } else {
    // The reduced costs of the last pricing pass, nonbasic columns in order.
    int k = 0;
    for (int j = 1; j <= NS; ++j) {
      if (rs.KB(j) != 0)
        A(O, j) = 0.0;
      else
        A(O, j) = run.pr.DLIST(++k);
    }

    IU.blank();
    if (rs.ISTAT == 1) {
      IU.plain(" SOLUCION OPTIMA UNICA");
    } else if (rs.ISTAT == 2) {
      double v = kBig;
      for (int i = 1; i <= m; ++i)
        if (T(i, m + 1) < v) v = T(i, m + 1);
      if (v <= sp.EPS0) IU.ff(" POSIBLEMENTE");
      IU.ff(" NUMERO INFINITO DE SOLUCIONES");
      r2 = enteringColumn(A, T, m, JE, sp.EPS0);
      if (r2 == 0) UNB = 1;
    } else {
      IU.ff(" OPTIMO NO ACOTADO");
      UNB = 1;
    }

    const double cd = T(O, m + 2);
    if (UNB == 1) {
      d(JE) = 1.0;
      for (int i = 1; i <= m; ++i) d(rs.IB(i)) = -T(i, m + 2);
    }
    if (rs.ISTAT == 3) {
      IU.blank();
      IU.ff(" Solución factible  :");
    }
    IU.blank();
    IU.ff("                          costo red.");
    for (int j = 1; j <= n; ++j) solutionLine(IU, j, rs.XSOL(j), rs.KB(j) == 0, A(O, j));
    IU.blank();

    // z of the problem as entered, from the costs of the data file.
    char path[FileName::kLen + 1];
    data.path(path);
    StoredProblem stored;
    if (!dataIn.openFile(path) || !readStoredHead(dataIn, stored, false) || stored.n != n ||
        stored.m != mEntered)
      return dataUnreadable(data, dataIn, IU, results);
    double z = 0.0;
    for (int j = 1; j <= n; ++j) z += stored.c(j) * rs.XSOL(j);
    checkFinite(z);
    rs.ZOPT = z;

    if (rs.ISTAT == 3) {
      IU.put(" z  = ").put(fmtFixed(z, 15, 6)).end();
    } else if (p.IMIN == 1) {
      IU.put(" z min = ").put(fmtFixed(z, 15, 6)).end();
    } else {
      printNamed(IU, "(-z) min  ", -z, kRevisedStyle);
      printNamed(IU, "  z  max  ", z, kRevisedStyle);
    }

    if (rs.ISTAT == 3) {
      IU.blank();
      IU.ff(" DIRECCION EXTREMA");
      printListing(IU, 'd', d, 1, NS, kRevisedStyle, lim);
      IU.blank();
      printNamed(IU, "c . d     ", cd, kRevisedStyle);
      IU.blank();
    }

    // One line per constraint of the data file, deleted rows included.
    IU.blank();
    IU.free().t("             Ai x              holgura").t("        bi       v.h.     costo red.");
    for (int i = 1; i <= mEntered; ++i) {
      int t = 0;
      double bi = 0.0;
      if (!readStoredRow(dataIn, n, row, t, bi, false)) return dataUnreadable(data, dataIn, IU, results);
      double ax = 0.0;
      for (int j = 1; j <= n; ++j) ax += row(j) * rs.XSOL(j);
      checkFinite(ax);
      checkFinite(bi - ax);
      IU.put(" Rst").put(fmtInt(i, 2)).put(":").put(fmtFixed(ax, 15, 6));
      if (t == kEqual) {
        IU.blanks(18).put(fmtFixed(bi, 15, 6)).blanks(4).end();
        continue;
      }
      if (t == kLess)
        IU.put(" + ").put(fmtFixed(bi - ax, 15, 6)).put(fmtFixed(bi, 15, 6));
      else
        IU.put(" - ").put(fmtFixed(ax - bi, 15, 6)).put(fmtFixed(bi, 15, 6));
      const int L = rs.ISLK(i);
      if (L >= 1) {
        IU.put("  X").put(fmtInt(L, 1));
        if (L < 10) IU.put(" ");
        if (rs.KB(L) == 0)
          IU.put(fmtFixed(A(O, L), 15, 6));
        else
          IU.blanks(4);
      }
      IU.end();
    }
    dataIn.close();

    if (rs.ISTAT == 2 && UNB == 1) {
      IU.blank();
      IU.ff(" Dirección extrema");
      printListing(IU, 'd', d, 1, NS, kRevisedStyle, lim);
      IU.blank();
      printNamed(IU, "c . d     ", cd, kRevisedStyle);
    }
  }

  if (sp.IRP == 1) {
    IU.blank();
    IU.ff("Tabla final ");
    IU.blank();
    printTable(IU, T, rs.IB, m, rs.IFASE, lim);
  }

  if (rs.ISTAT == 2 && UNB == 0) {
    // Another optimal solution: JE enters on row r2.
    const double pv = T(r2, m + 2);
    const double t = T(r2, m + 1) / pv;
    checkFinite(t);
    for (int j = 1; j <= NS; ++j) x2(j) = 0.0;
    for (int i = 1; i <= m; ++i) {
      x2(rs.IB(i)) = T(i, m + 1) - T(i, m + 2) * t;
      checkFinite(x2(rs.IB(i)));
    }
    x2(JE) = t;
    IU.blank();
    IU.ff(" BUSQUEDA DE OTRA SOLUCION OPTIMA  :");
    const int JL = basisChange(rs, r2, JE);
    if (sp.IRP == 3) {
      IU.blank();
      printEntering(IU, JE);
      IU.blank();
      enteringColumn(A, T, m, JE, sp.EPS0);
      IU.ff("columna de la variable que entra :");
      printValueList(IU, T, m + 2, 1, m + 1, lim);
      IU.blank();
      printLeaving(IU, r2, JL);
    }
    T(O, m + 2) = 0.0;
    tablePivot(T, r2, m);
    if (sp.IRP == 3) {
      IU.blank();
      IU.ff(" OTRA TABLA");
      printTable(IU, T, rs.IB, m, 2, lim);
    }
    IU.blank();
    printListing(IU, 'x', x2, 1, NS, kRevisedStyle, lim);
  }

  IU.blank();
  IU.free().t(" número de iteraciones en la FASE  1  :").i(rs.ITER1);
  IU.free().t(" número de iteraciones en la FASE  2  :").i(rs.ITER2);

  if (!closeResults(IU, results)) return 1;

  scr().blank();
  scr().free().t(" archivo de datos       : ").t(data.padded());
  scr().free().t(" archivo de resultados  : ").t(results.padded());
  scr().blank();
  return 0;
}

}  // namespace lp
