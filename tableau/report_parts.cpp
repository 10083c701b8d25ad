// The steps the final reports of the solver programs take alike.
#include "tableau/report_parts.h"

namespace lp {
namespace {

constexpr double kBig = 1000000.0;  // start of a minimum search

// The problem read back from the data file, and one of its rows; kept out
// of the stack frame.
StoredProblem stored;
RVec arow;

}  // namespace

void noSolutionLines(Channel& IU) {
  IU.ff(" *****************************");
  IU.ff(" EL PROBLEMA NO TIENE SOLUCION");
  IU.ff(" *****************************");
}

void infiniteSolutionsLines(Channel& IU, const Matrix& T, int m, int rhs, double EPS0) {
  double smallest = kBig;
  for (int i = 1; i <= m; ++i)
    if (T(i, rhs) < smallest) smallest = T(i, rhs);
  if (smallest <= EPS0) IU.ff(" POSIBLEMENTE");
  IU.ff(" NUMERO INFINITO DE SOLUCIONES");
}

void solutionLines(Channel& IU, int n, const RunState& rs, const Matrix& T, int O,
                   const ReportLayout& L) {
  for (int j = 1; j <= n; ++j) {
    IU.put(" X").put(fmtInt(j, 1)).put(j < 10 ? "  =" : (j < 100 ? " =" : "="));
    IU.put(L.afterEquals).put(fmtFixed(rs.XSOL(j), 16, 6));
    if (rs.KB(j) == 0)
      IU.put(fmtFixed(T(O, j), 15, 6));
    else
      IU.blanks(L.noCost);
    IU.end();
  }
}

bool zFromData(LineInput& dataIn, const FileName& data, bool labelled, int n, int m,
               const RVec& x, double& z) {
  // An LP or MPS file is read again and given in the layout asked for.
  if (!openStoredData(dataIn, data, labelled) || !readStoredHead(dataIn, stored, labelled) ||
      stored.n != n || stored.m != m)
    return false;
  z = 0.0;
  for (int j = 1; j <= n; ++j) z += stored.c(j) * x(j);
  checkFinite(z);
  return true;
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

bool constraintLines(Channel& IU, LineInput& dataIn, bool labelled, int n, int m,
                     const RunState& rs, const Matrix& T, int O, const ReportLayout& L) {
  const int equalGap = static_cast<int>(L.plusSlack.size()) + 15;
  for (int i = 1; i <= m; ++i) {
    int t = 0;
    double bi = 0.0;
    if (!readStoredRow(dataIn, n, arow, t, bi, labelled)) return false;
    double AX = 0.0;
    for (int j = 1; j <= n; ++j) AX += arow(j) * rs.XSOL(j);
    checkFinite(AX);
    checkFinite(bi - AX);
    IU.put(L.rowHead).put(fmtInt(i, 2)).put(L.afterRow).put(fmtFixed(AX, 15, 6));
    if (t == kLess)
      IU.put(L.plusSlack).put(fmtFixed(bi - AX, 15, 6)).put(fmtFixed(bi, 15, 6));
    else if (t == kEqual)
      IU.blanks(equalGap).put(fmtFixed(bi, 15, 6));
    else
      IU.put(L.minusSlack).put(fmtFixed(AX - bi, 15, 6)).put(fmtFixed(bi, 15, 6));
    if (t == kEqual) {
      IU.blanks(L.noCost);
    } else {
      const int s = rs.ISLK(i);
      if (s >= 1 || L.slackNameAlways) {
        IU.put("  X").put(fmtInt(s, 1));
        if (s < 10) IU.put(" ");
        if (s >= 1 && rs.KB(s) == 0)
          IU.put(fmtFixed(T(O, s), 15, 6));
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

void otherOptimum(const Matrix& T, const RowIVec& IB, int m, int NS, int JE, int r, RVec& x2) {
  const int R = NS + 1;  // right-hand side
  const double P = T(r, JE);
  const double Q = T(r, R);
  for (int j = 1; j <= NS; ++j) x2(j) = 0.0;
  for (int i = 1; i <= m; ++i) {
    x2(IB(i)) = T(i, R) - T(i, JE) * Q / P;
    checkFinite(x2(IB(i)));
  }
  x2(JE) = Q / P;
  checkFinite(x2(JE));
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
