// The final report of penalty_simplex: outcome, solution and reduced costs,
// z recomputed from the data file, one line per stored constraint, the
// extreme direction or another optimal solution, the iteration counts, the
// final table, and the two file names on the screen.
#include "penalty/penalty.h"

namespace lp {
namespace {

constexpr double kBig = 1000000.0;  // start of every minimum search

// Work vectors of the report, kept out of the stack frame.
RVec d;       // extreme direction
RVec x2;      // other optimal solution
RVec arow;    // coefficients of a constraint read back from the data file
StoredProblem stored;

// " X" j "  =" / " =" / "=": the name part of a solution line.
void solutionName(Channel& IU, int j) {
  IU.put(" X");
  if (j < 10)
    IU.put(fmtInt(j, 1)).put("  =");
  else if (j < 100)
    IU.put(fmtInt(j, 2)).put(" =");
  else
    IU.put(fmtInt(j, 3)).put("=");
}

}  // namespace

int RESPEN(const LpProblem& p, int mData, RunState& rs, const SolverParams& sp,
           const ProblemLimits& lim, const FileName& data, const FileName& results, Channel& IU,
           LineInput& dataIn) {
  const Matrix& T = p.A;
  const int m = p.m;
  const int n = p.n;
  const int NS = rs.NS;
  const int R = NS + 1;  // right-hand side
  const int O = m + 1;   // objective row

  for (int j = 1; j <= NS; ++j) d(j) = 0.0;
  int IDIR = 0;
  int IR2 = 0;

  if (rs.ISTAT <= 0) {
    IU.blank();
    IU.blank();
    IU.ff(" *****************************");
    IU.ff(" EL PROBLEMA NO TIENE SOLUCION");
    IU.ff(" *****************************");
  } else {
    IU.blank();
    if (rs.ISTAT == 2) {
      double DMIN2 = kBig;
      for (int i = 1; i <= m; ++i)
        if (T(i, R) < DMIN2) DMIN2 = T(i, R);
      if (DMIN2 <= sp.EPS0) IU.ff(" POSIBLEMENTE");
      IU.ff(" NUMERO INFINITO DE SOLUCIONES");
      IR2 = ratioTest(T, m, NS, rs.JE, sp.EPS0);
      if (IR2 == 0) IDIR = 1;
    } else if (rs.ISTAT == 3) {
      IU.ff(" OPTIMO NO ACOTADO");
      IDIR = 1;
    } else {
      IU.plain(" SOLUCION OPTIMA ");
    }

    double CD = 0.0;
    if (IDIR == 1) {
      const int JE = rs.JE;
      CD = T(O, JE);
      d(JE) = 1.0;
      for (int i = 1; i <= m; ++i) d(rs.IB(i)) = -T(i, JE);
    }

    // Solution lines.
    IU.blank();
    if (rs.ISTAT == 3) IU.ff(" Solución factible  :");
    IU.blank();
    IU.ff("                          costo red.");
    IU.blank();
    for (int j = 1; j <= n; ++j) {
      solutionName(IU, j);
      IU.put(fmtFixed(rs.XSOL(j), 16, 6));
      if (rs.KB(j) == 0)
        IU.put(fmtFixed(T(O, j), 15, 6));
      else
        IU.put("  ");
      IU.end();
    }
    IU.blank();

    // z of the problem as stored in the data file.  The rows are read with
    // the free-form rules of the data file reader, which skip the blank line
    // that follows the costs in a saved file, so a file written by hand
    // without that line is read in step as well.
    char path[FileName::kLen + 1];
    data.path(path);
    if (!dataIn.openFile(path) || !readStoredHead(dataIn, stored, false) || stored.n != n ||
        stored.m != mData)
      return dataUnreadable(data, dataIn, IU, results);
    double z = 0.0;
    for (int j = 1; j <= stored.n; ++j) z += stored.c(j) * rs.XSOL(j);
    checkFinite(z);
    rs.ZOPT = z;

    if (rs.ISTAT == 3) {
      IU.put(" z  = ").put(fmtFixed(z, 15, 6)).end();
    } else if (p.IMIN == 1) {
      IU.put(" z min = ").put(fmtFixed(z, 15, 6)).end();
    } else {
      printNamed(IU, "(-z) min  ", -z, kPenaltyStyle);
      printNamed(IU, "  z  max  ", z, kPenaltyStyle);
    }
    IU.blank();

    if (rs.ISTAT == 3) {
      IU.blank();
      IU.ff(" DIRECCION EXTREMA");
      printListing(IU, 'd', d, 1, NS, kPenaltyStyle, lim);
      IU.blank();
      printNamed(IU, "c . d     ", CD, kPenaltyStyle);
      IU.ff("     ");
    }

    // One line per constraint of the data file.
    IU.free()
        .t("                 Ai x              holgura")
        .t("        bi       v.h.     costo red.");
    IU.blank();
    for (int i = 1; i <= stored.m; ++i) {
      int t = 0;
      double bi = 0.0;
      if (!readStoredRow(dataIn, stored.n, arow, t, bi, false))
        return dataUnreadable(data, dataIn, IU, results);
      double AX = 0.0;
      for (int j = 1; j <= n; ++j) AX += arow(j) * rs.XSOL(j);
      checkFinite(AX);
      checkFinite(bi - AX);
      IU.put(" Restr.").put(fmtInt(i, 2)).put(" :").put(fmtFixed(AX, 15, 6));
      if (t == kLess)
        IU.put(" + ").put(fmtFixed(bi - AX, 15, 6)).put(fmtFixed(bi, 15, 6));
      else if (t == kEqual)
        IU.blanks(18).put(fmtFixed(bi, 15, 6));
      else
        IU.put(" - ").put(fmtFixed(AX - bi, 15, 6)).put(fmtFixed(bi, 15, 6));
      if (t == kEqual) {
        IU.put("  ").end();
        continue;
      }
      const int s = rs.ISLK(i);
      IU.put("  X");
      if (s < 10)
        IU.put(fmtInt(s, 1)).put(" ");
      else
        IU.put(fmtInt(s, 2));
      if (s >= 1 && rs.KB(s) == 0)
        IU.put(fmtFixed(T(O, s), 15, 6));
      else
        IU.put("  ");
      IU.end();
    }
    dataIn.close();
    IU.blank();

    if (rs.ISTAT == 2 && IDIR == 1) {
      IU.blank();
      IU.ff(" Dirección extrema");
      printListing(IU, 'd', d, 1, NS, kPenaltyStyle, lim);
      IU.blank();
      printNamed(IU, "c . d     ", CD, kPenaltyStyle);
    }

    // Another optimal solution along column JE, without any pivot.
    if (rs.ISTAT == 2 && IDIR == 0) {
      const int JE = rs.JE;
      const double P = T(IR2, JE);
      const double Q = T(IR2, R);
      for (int j = 1; j <= NS; ++j) x2(j) = 0.0;
      for (int i = 1; i <= m; ++i) x2(rs.IB(i)) = T(i, R) - T(i, JE) * Q / P;
      x2(JE) = Q / P;
      for (int j = 1; j <= NS; ++j) checkFinite(x2(j));
      IU.blank();
      IU.blank();
      IU.ff(" OTRA SOLUCION OPTIMA  :");
      printListing(IU, 'x', x2, 1, NS, kPenaltyStyle, lim);
    }

    IU.blank();
    IU.free().t(" número de iter.  con  var. artificiales  :").i(rs.ITER1);
    IU.free().t(" número de iter.  sin  var. artificiales  :").i(rs.ITER2);
  }

  if (sp.IRP == 1) {
    IU.blank();
    IU.ff(" Tabla final");
    IU.blank();
    // The penalty tableau while the penalty stage was the last to run; once
    // the second stage has run, its own tableau.
    if (rs.ISTAT == 0 && rs.IFASE == 1)
      printPenaltyTableau(IU, T, rs, m, false, lim);
    else
      printTableau(IU, T, rs.IB, m, NS, rs.IFASE == 1 ? 1 : 2, kPenaltyStyle, lim);
  }
  IU.blank();
  if (!closeResults(IU, results)) return 1;

  Channel& screen = scr();
  screen.blank();
  screen.free().t(" archivo de datos       : ").t(data.padded());
  screen.free().t(" archivo de resultados  : ").t(results.padded());
  screen.blank();
  return 0;
}

}  // namespace lp
