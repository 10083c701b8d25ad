// The printing of values in lines: the named-value line, the lines of an
// iteration, the iteration-limit warning and the counts of the columns.
#include "tableau/listing.h"

#include <cmath>

#include "lpfront/fraction.h"

namespace lp {
namespace {

// One count line: k, the text, the first and the last column.
void countLine(Channel& IU, int k, std::string_view text, int first, int last) {
  // The count takes 4 columns, and the first and last column names stand for the whole range;
  // nameEnd comes last, with no end() after it.
  IU.put(fmtInt(k, 4)).put(text);
  nameOpen(IU, first);
  IU.put(" ... ");
  nameEnd(IU, last);
}

}  // namespace

// The separator must hold at least one character, because its last one decides whether a value
// that fills its field still needs a blank in front.
void printNamed(Channel& IU, std::string_view text10, double v, const PrintStyle& st) {
  IU.put(" ").put(text10).put(st.namedSep);
  // Rounding to float widens the limits slightly: 1000000.01 becomes 1000000 and still prints in
  // fixed form. Zero fails the lower limit and takes the exponent form.
  const float a = static_cast<float>(std::fabs(v));
  if (a >= 0.000001f && a <= 1000000.0f)
    IU.put(fmtFixedApart(v, 16, 8, st.namedSep.back() == ' '));
  else
    IU.put(fmtExp(v, 12, 6, 'D'));
  IU.end();
}

void printNamed(Channel& IU, std::string_view text10, const Fraction& v, const PrintStyle& st) {
  IU.put(" ").put(text10).put(st.namedSep);
  IU.put(fractionField(v, 16, st.namedSep.back() == ' ')).end();
}

// The number of decimals has no meaning for a fraction and is ignored; the parameter stays so that
// calls look the same for both value types.
std::string fixedField(const Fraction& x, int w, int, bool afterBlank) {
  return fractionField(x, w, afterBlank);
}

// Same result as fixedField, since a fraction heeds afterBlank in both; only the double versions
// differ.
std::string fixedApart(const Fraction& x, int w, int, bool afterBlank) {
  return fractionField(x, w, afterBlank);
}

void freeValue(FreeForm& f, const Fraction& v) { f.t(fractionField(v, 24, false)); }

void printTablaNo(Channel& IU, int k) {
  IU.put(" Tabla ").put(fmtInt(k, 4));
  IU.end();
}

void printEntering(Channel& IU, int je) {
  IU.put(" variable que entra       :  ");
  nameEnd(IU, je);
}

// The caller passes jl because the basis has already changed: IB(r) now holds the entering column,
// and basisChange returned the old one.
void printLeaving(Channel& IU, int r, int jl) {
  IU.put(" V.  que sale :  ");
  basicLabel(IU, r);
  nameEnd(IU, jl);
}

// Expects the scene as it stands after the pivot, since the rows printed last come from its
// current table and basis.
template <class Num>
void printCleanupPivot(Channel& IU, const Scene<Num>& s, int i, int jart, int jp,
                       const PrintStyle& st, const ProblemLimits& lim) {
  IU.blank();
  IU.ff(" Pivoteo para sacar una variable art. de la base");
  IU.blank();
  printLeaving(IU, i, jart);
  printEntering(IU, jp);
  IU.blank();
  printRows(IU, s.table, s.rs.IB, s.m, s.NC, st, lim);
}

// The scene already has the row removed, so the old row count must come separately as mOld. With
// mOld 5, deleting row 2 also reports that row 5 became row 2; deleting row 5 reports no move.
template <class Num>
void printRedundantRow(Channel& IU, const Scene<Num>& s, int i, int mOld, const PrintStyle& st,
                       const ProblemLimits& lim) {
  IU.blank();
  IU.put(" La fila ").put(fmtInt(i, 3)).put("  es redundante y es suprimida");
  IU.end();
  if (i < mOld) {
    IU.blank();
    IU.free().t(" La fila ").i(mOld).t("  pasa a la fila ").i(i);
  }
  IU.blank();
  printRows(IU, s.table, s.rs.IB, s.m, s.NC, st, lim);
}

// The template bodies live in this source file, so other files can link only to the number types
// instantiated here; a further type needs its own pair of lines.
template void printCleanupPivot(Channel&, const Scene<double>&, int, int, int, const PrintStyle&,
                                const ProblemLimits&);
template void printCleanupPivot(Channel&, const Scene<Fraction>&, int, int, int,
                                const PrintStyle&, const ProblemLimits&);
template void printRedundantRow(Channel&, const Scene<double>&, int, int, const PrintStyle&,
                                const ProblemLimits&);
template void printRedundantRow(Channel&, const Scene<Fraction>&, int, int, const PrintStyle&,
                                const ProblemLimits&);

void warnIterationLimit(Channel& IU, bool plainLines) {
  static constexpr std::string_view kLines[2] = {
      " NUMERO DE ITERACIONES MAYOR AL MAXIMO",
      " POSIBLEMENTE SOLUCION DEGENERADA Y CICLO SIN FIN",
  };
  // The outer loop runs over the channels, so the screen receives both lines before IU gets the
  // first.
  for (Channel* ch : {&scr(), &IU})
    for (std::string_view line : kLines) {
      if (plainLines)
        ch->plain(line);
      else
        ch->ff(line);
    }
}

// Relies on the column order originals 1..n, then slacks n+1..NS. With n = 3 and NS = 5 it reports
// 3 originals and 2 slacks, columns 4 to 5; a single slack is named alone instead of as a range.
void printOriginalAndSlackCounts(Channel& IU, int n, int NS) {
  const int NH = NS - n;
  countLine(IU, n, "  variables originales    :  ", 1, n);
  if (NH == 0) {
    IU.ff("  0  variables de holgura");
  } else if (NH == 1) {
    IU.put("   1  variable  de holgura    :  ");
    nameEnd(IU, n + 1);
  } else {
    countLine(IU, NH, "  variables de holgura    :  ", n + 1, NS);
  }
}

// Artificial columns follow the slacks, so NT must be at least NS. With NS = 5 and NT = 6 the
// single artificial is column 6.
void printCounts(Channel& IU, int n, int NS, int NT) {
  const int NA = NT - NS;
  IU.blank();
  printOriginalAndSlackCounts(IU, n, NS);
  if (NA == 0) {
    IU.ff("  0  variables artificiales ");
  } else if (NA == 1) {
    IU.put("   1  variable  artificial    :  ");
    nameEnd(IU, NS + 1);
  } else {
    countLine(IU, NA, "  variables artificiales  :  ", NS + 1, NT);
  }
}

}  // namespace lp
