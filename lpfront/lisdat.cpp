// LISDAT (listado de datos): the initial data listing "DATOS INICIALES" that
// opens the results file: sizes, sense, the table of c, A, type and b in
// blocks of columns, and the parameters.
#include <string>

#include "fraction.h"
#include "numfmt.h"
#include "output.h"
#include "widths.h"

namespace lp {
namespace {

// The type symbol of a constraint row: two characters ("<=", "= ", ">="), or
// one in the dual program ("≤", "=", "≥").
std::string_view typeSymbol(int tipo, bool dual) {
  if (dual) return tipo < 0 ? "≤" : (tipo == 0 ? "=" : "≥");
  return tipo < 0 ? "<=" : (tipo == 0 ? "= " : ">=");
}

// The length of the longest fraction text of A(i1..i2, j).
int longestFraction(const Matrix& A, int i1, int i2, int j) {
  int longest = 0;
  for (int i = i1; i <= i2; ++i) {
    const int len = static_cast<int>(fractionText(fromDataValue(A(i, j))).size());
    if (len > longest) longest = len;
  }
  return longest;
}

// A value of the listing in its field of w columns: fixed with nd decimals,
// or as the fraction it stands for (exact), right-aligned.
void putValue(Channel& IU, double x, int w, int nd, bool exact) {
  if (exact)
    IU.put(fractionField(fromDataValue(x), w, true));
  else
    IU.put(fmtFixed(x, w, nd));
}

}  // namespace

void LISDAT(Channel& IU, LpProblem& p, const SolverParams& sp, const ProblemLimits& lim,
            ListingVariant variant) {
  const bool dual = variant == ListingVariant::Dual;
  const int N = p.n;
  const int M = p.m;
  Matrix& A = p.A;
  // Dual lines end with two blanks, the others with four.
  const std::string_view tail = dual ? "  " : "    ";

  IU.ff(" DATOS INICIALES");
  if (dual)
    IU.ff(" ");
  else
    IU.plain("    ");
  IU.put(" número de variables     :  n  = ").put(fmtInt(N, 4)).end();
  if (dual) IU.ff(" ");
  IU.put(" número de restricciones :  m  = ").put(fmtInt(M, 4)).end();
  if (dual)
    IU.ff(" ");
  else
    IU.plain("    ");
  IU.ff(p.IMIN == 1 ? " minimizar" : " maximizar");
  if (dual) IU.ff("   ");

  // The table reads b from column N+1 and c from row M+1.
  for (int i = 1; i <= M; ++i) A(i, N + 1) = p.b(i);
  for (int j = 1; j <= N; ++j) A(M + 1, j) = p.c(j);
  A(M + 1, N + 1) = 0.0;

  const bool exact = sp.exact;
  IVec W;
  IVec ND;
  for (int j = 1; j <= N; ++j) {
    int nent = 0, ndec = 0;
    if (exact) {
      ND(j) = 0;
      W(j) = lim.NSEP + longestFraction(A, 1, M + 1, j);
      continue;
    }
    ANCCOL(A, 1, M + 1, j, j, lim.NDMAX, nent, ndec);
    ND(j) = ndec;
    W(j) = lim.NSEP + nent + ndec + 1;
  }
  // The right-hand sides: one blank in front of the widest.
  int nentB = 0, ndecB = 0;
  if (exact)
    nentB = longestFraction(A, 1, M, N + 1) - 1;
  else
    ANCCOL(A, 1, M, N + 1, N + 1, lim.NDMAX, nentB, ndecB);
  const int wB = nentB + ndecB + 2;

  bool rhsInside = false;
  int j0 = 0;
  while (j0 < N) {
    int used = 0;
    const int j1 = j0 + 1;
    const int j2 = BLOQUE(j1, N, 5, lim.LINW, [&](int j) { return W(j); }, used);
    const bool last = j2 == N;
    if (last) rhsInside = used + nentB + ndecB + 5 <= lim.LINW;

    IU.blanks(6);
    for (int j = j1; j <= j2; ++j) {
      int lead = W(j) - ND(j) - 3;
      if (lead > 0) IU.blanks(lead);
      IU.put(ETIQX(j).view()).blanks(ND(j));
    }
    IU.put(tail).end();

    IU.put("   c:");
    for (int j = j1; j <= j2; ++j) putValue(IU, A(M + 1, j), W(j), ND(j), exact);
    IU.end();
    IU.empty();

    for (int i = 1; i <= M; ++i) {
      IU.put(" ").put(fmtInt(i, 3)).put(":");
      for (int j = j1; j <= j2; ++j) putValue(IU, A(i, j), W(j), ND(j), exact);
      if (last && rhsInside) {
        IU.put("  ").put(typeSymbol(p.TIPO(i), dual)).put(" ");
        putValue(IU, A(i, N + 1), wB, ndecB, exact);
      }
      IU.put(tail).end();
    }

    IU.empty();
    if (last && rhsInside && variant == ListingVariant::Revised) {
      // The revised program ends its last constraint row with an empty line
      // and a line of one blank, which the next line replaces in a file.
      IU.holdTakenBack(" ");
    } else if (last && rhsInside && variant == ListingVariant::Plain) {
      IU.emptyTakenBack();
    } else {
      IU.empty();
    }
    j0 = j2;
  }

  if (!rhsInside) {
    // The right-hand sides in a block of their own.
    for (int i = 1; i <= M; ++i) {
      IU.put(fmtInt(i, 3)).put(" :  ").put(typeSymbol(p.TIPO(i), dual)).put("  ");
      putValue(IU, A(i, N + 1), wB, ndecB, exact);
      IU.put(dual ? " " : "    ").end();
    }
    if (dual) {
      IU.empty();
      IU.plain(" ");
    } else if (variant == ListingVariant::Revised) {
      IU.empty();
      IU.holdTakenBack(" ");
    }
  }

  switch (variant) {
    case ListingVariant::Plain:
      IU.plain("   X >= 0 ");
      IU.plain("    ");
      IU.put("  EPS0                         =").put(fmtFixedApart(sp.EPS0, 16, 12, false)).end();
      IU.free().t(" número máximo de iteraciones :").i(sp.NMIT);
      methodLines(IU, sp);
      break;
    case ListingVariant::Revised:
      IU.ff("  X >= 0 ");
      IU.plain("    ");
      IU.put("  EPS0                          = ").put(fmtFixed(sp.EPS0, 16, 12)).end();
      IU.free().t(" número máximo de iteraciones :").i(sp.NMIT);
      methodLines(IU, sp);
      break;
    case ListingVariant::Dual:
      IU.ff("  X ≥ 0 ");
      break;
  }
}

void methodLines(Channel& IU, const SolverParams& sp) {
  if (sp.rule == PivotRule::Bland) IU.plain(" regla de Bland");
  if (sp.exact) IU.plain(" aritmética exacta con fracciones (EPS0 no interviene)");
}

}  // namespace lp
