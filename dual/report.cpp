// The final report of the dual program: the outcome, the problem variables
// with their reduced costs, z and the constraint lines read back from the
// labelled data file, the iteration count, the final table on request, and
// the two file names on the screen.
#include "dual/dual.h"

namespace lp {
namespace {

// A blank line of this program: a free-form line of one blank.
void blankLine(Channel& ch) { ch.ff(" "); }

// " X", j and "=" in 3 columns after the X (X1  =, X12 =, X123=).
void varHead(Channel& IU, int j) {
  IU.put(" X").put(fmtInt(j, 1));
  IU.put(j < 10 ? "  =" : (j < 100 ? " =" : "="));
}

}  // namespace

int RESDUA(const LpProblem& p, RunState& rs, SolverParams& sp, const ProblemLimits& lim,
           const DualEntry& e, const FileName& finalArg, Channel& IU) {
  const Matrix& T = p.A;
  const int n = p.n;
  const int m = p.m;
  const int O = m + 1;  // objective row
  if (rs.ISTAT <= 0) {
    blankLine(IU);
    blankLine(IU);
    IU.ff(" *****************************");
    IU.ff(" EL PROBLEMA NO TIENE SOLUCION");
    IU.ff(" *****************************");
  } else {
    blankLine(IU);
    IU.plain(" SOLUCION OPTIMA ");
    // The problem variables.
    blankLine(IU);
    blankLine(IU);
    IU.ff("                          costo red.");
    blankLine(IU);
    for (int j = 1; j <= n; ++j) {
      varHead(IU, j);
      IU.put(fmtFixed(rs.XSOL(j), 16, 6));
      if (rs.KB(j) == 0)
        IU.put(fmtFixed(T(O, j), 15, 6));
      else
        IU.put("  ");
      IU.end();
    }
    blankLine(IU);
    // z of the problem as stored in the data file, whatever its sense.
    char path[FileName::kLen + 1];
    e.data.path(path);
    LineInput in;
    StoredProblem st;
    if (!in.openFile(path) || !readStoredHead(in, st, true) || st.n != n ||
        st.m != m)
      return dataUnreadable(e.data, in, IU, e.results);
    double z = 0.0;
    for (int j = 1; j <= n; ++j) z += st.c(j) * rs.XSOL(j);
    checkFinite(z);
    rs.ZOPT = z;
    if (p.IMIN == 1) {
      IU.put(" z min = ").put(fmtFixed(z, 15, 6)).end();
    } else {
      printNamed(IU, "(-z) min  ", -z, kDualStyle);
      printNamed(IU, "  z  max  ", z, kDualStyle);
    }
    blankLine(IU);
    // One line for each constraint of the data file.
    const int mf = st.m;
    IU.free().t("                 Ai x              holgura").t("        bi       v.h.     costo red.");
    blankLine(IU);
    RVec a;
    for (int i = 1; i <= mf; ++i) {
      int t = 0;
      double bi = 0.0;
      if (!readStoredRow(in, n, a, t, bi, true)) return dataUnreadable(e.data, in, IU, e.results);
      double AX = 0.0;
      for (int j = 1; j <= n; ++j) AX += a(j) * rs.XSOL(j);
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
        IU.put("  ");
      } else {
        // The slack column the solve made for this row (i <= m here: the
        // file holds the problem that was solved).
        const int s = i <= m ? rs.ISLK(i) : 0;
        IU.put("  X").put(fmtInt(s, 1));
        if (s < 10) IU.put(" ");
        if (s >= 1 && rs.KB(s) == 0)
          IU.put(fmtFixed(T(O, s), 15, 6));
        else
          IU.put("  ");
      }
      IU.end();
    }
    in.close();
    blankLine(IU);
    blankLine(IU);
    IU.free().t(" número de iteraciones  :").i(rs.ITER);
  }
  // The final table, from the sixth argument or on request.
  const int first = finalArg.s[0];
  const bool partial = sp.dual.partial == 1;
  if (first == 'S' || first == 's')
    sp.dual.finalTab = 1;
  else if (!partial)
    sp.dual.finalTab = PREGS("Quiere resultados de la última tabla");
  else
    sp.dual.finalTab = 0;
  if (!partial && sp.dual.finalTab == 1) {
    IU.ff("Tabla final");
    IU.ff("     ");
    printTableau(IU, T, rs.IB, m, rs.NS, 2, kDualStyle, lim);
  }
  blankLine(IU);
  if (!closeResults(IU, e.results)) return 1;
  Channel& s = scr();
  blankLine(s);
  s.free().t(" archivo de datos       : ").t(e.data.padded());
  s.free().t(" archivo de resultados  : ").t(e.results.padded());
  blankLine(s);
  return 0;
}

}  // namespace lp
