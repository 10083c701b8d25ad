// The data modification menu and its editors: counts, vectors, the matrix
// and the constraint types, each showing the values before and after.
#include "menu.h"

#include "input.h"
#include "numfmt.h"
#include "primitives.h"
#include "session.h"

namespace lp {
namespace {

// A short text assembled from pieces, without allocating.
class Text {
 public:
  // Bytes beyond the 160 of s_ are dropped without notice, so len_ stays within the array.
  // Returning the object lets calls be chained.
  Text& add(std::string_view t) {
    for (char ch : t)
      if (len_ < static_cast<int>(sizeof s_)) s_[len_++] = ch;
    return *this;
  }
  // The view points into this object and ends with it. A temporary Text passed as an argument
  // lasts until the call returns, which is long enough for the questions asked below.
  std::string_view view() const { return std::string_view(s_, static_cast<size_t>(len_)); }

 private:
  // Not initialised and without a closing NUL: the first len_ bytes alone have a meaning.
  char s_[160];
  int len_ = 0;
};

// A name in 5 columns, blank-padded.
Text name5(std::string_view name) {
  Text t;
  // Cuts a longer name to 5 bytes; the loop below fills up a shorter one, so "n" becomes "n" and
  // four blanks.
  t.add(name.substr(0, name.size() < 5 ? name.size() : 5));
  for (size_t k = name.size(); k < 5; ++k) t.add(" ");
  return t;
}

// Reads K pairs (index, value) from the keyboard.  False on a read error or
// when any index lies outside 1..n; then none of them is to be applied.
bool readPairs(int K, int n, int* idx, double* val) {
  // The request has to be on the screen before the read starts to wait for the keyboard.
  scr().flush();
  FreeRead r(kbd());
  for (int k = 0; k < K; ++k) {
    ReadStatus st = r.integer(idx[k]);
    // The value is read only after a good index, so st keeps the first failure of the pair.
    if (st == kReadOk) st = r.real(val[k]);
    if (st == kReadEnd) endOfInput();
    if (st != kReadOk) return false;
  }
  // The indices are checked once all pairs are in, and the callers store nothing until this
  // function returns true. One index out of range therefore rejects the whole group.
  for (int k = 0; k < K; ++k)
    if (idx[k] < 1 || idx[k] > n) return false;
  return true;
}

// The request for K pairs; dialogue variants of the matrix and the vector
// editors.
void askPairsText(int K, std::string_view example) {
  Channel& s = scr();
  s.put(" Entre ( ").put(fmtInt(K, 2)).put(" veces ) el indice ( o posicion ) y el").put(" nuevo valor").end();
  s.ff(example);
}

// The inverse of TIPRES for the three valid codes; another code shows as '?'.
char typeChar(int t) {
  switch (t) {
    case kLess: return '<';
    case kEqual: return '=';
    case kGreater: return '>';
    default: return '?';
  }
}

// The type list: five entries a line.
void typeList(const RowIVec& TIPO, int m) {
  Channel& s = scr();
  for (int i = 1; i <= m; ++i) {
    char ch = typeChar(TIPO(i));
    s.blanks(8).put(fmtInt(i, 3)).put(" : ").put(std::string_view(&ch, 1));
    // Ends the line after each fifth entry and after the last, so m = 7 gives a line of five and a
    // line of two.
    if (i % 5 == 0 || i == m) s.end();
  }
}

// Waits for a line between two groups of rows.
void pause() {
  scr().prompt(" Oprima ENTER para continuar ");
  // The answer is read just to wait for it and is dropped.
  answerLine();
}

// Size of the index and value arrays in MODMAT and MODVEC. Both keep K at or below it before they
// call readPairs, which does no such check itself.
constexpr int kPairsMax = kMaxVars;

}  // namespace

void VERVEC(const double* v, int n) {
  Channel& s = scr();
  // Both start at 0, so the range includes 0 even when all entries have the same sign.
  double lo = 0.0, hi = 0.0;
  for (int j = 0; j < n; ++j) {
    if (v[j] < lo) lo = v[j];
    if (v[j] > hi) hi = v[j];
  }
  s.blanks(11).end();
  // One layout serves the whole vector, chosen by its extremes. Layout 1 holds what fits 7 columns
  // with 3 decimals (-99.999 and 999.990 just do), layout 2 what fits 15 columns with 6 decimals,
  // layout 3 is exponential. The entries 5 and 1200 give hi = 1200, so both are shown in layout 2.
  int layout = 3;
  if (lo >= -99.9990005493164 && hi <= 999.989990234375)
    layout = 1;
  else if (lo >= -9999990.0 && hi <= 99999904.0)
    layout = 2;
  int perLine = layout == 1 ? 10 : 5;
  for (int j = 0; j < n; ++j) {
    if (layout == 1)
      s.put(" ").put(fmtFixed(v[j], 7, 3));
    else if (layout == 2)
      s.put(" ").put(fmtFixed(v[j], 15, 6));
    else
      s.put(fmtExp(v[j], 16, 6));
    if ((j + 1) % perLine == 0 || j + 1 == n) s.end();
  }
}

void VERMAT(const Matrix& A, int i1, int i2, int n) {
  Channel& s = scr();
  // The extremes are those of rows i1..i2, so the groups of five rows that MODMAT shows can differ
  // in layout.
  double lo = 0.0, hi = 0.0;
  for (int i = i1; i <= i2; ++i)
    for (int j = 1; j <= n; ++j) {
      if (A(i, j) < lo) lo = A(i, j);
      if (A(i, j) > hi) hi = A(i, j);
    }
  s.blanks(11).end();
  // The limits are tighter than in VERVEC because layout 1 puts no blank between entries: -9.999
  // and 99.990 take 6 of the 7 columns and leave one as separator. In layout 2 an entry must fit
  // the 14 columns used on the first line.
  int layout = 3;
  if (lo >= -9.99899959564209 && hi <= 99.98999786376953)
    layout = 1;
  else if (lo >= -999999.875 && hi <= 9999990.0)
    layout = 2;
  int perLine = layout == 1 ? 10 : 5;
  for (int i = i1; i <= i2; ++i) {
    for (int j = 1; j <= n; ++j) {
      // True for all entries on the first line of a row, not just for column 1.
      bool first = j <= perLine;
      // Label and blanks keep the columns aligned. In layout 2 the label takes 4 columns and the
      // first entry 14, ending at column 18; a continuation line has 3 blanks and an entry of 15,
      // ending at 18 too.
      if ((j - 1) % perLine == 0) {
        // The row label on the first line, blanks on the others.
        if (first && layout != 3)
          s.put(" ").put(fmtInt(i, 2)).put(":");
        else if (first)
          s.put(fmtInt(i, 3)).put(" :");
        else
          s.blanks(layout == 1 ? 4 : layout == 2 ? 3 : 5);
      }
      if (layout == 1)
        s.put(fmtFixed(A(i, j), 7, 3));
      else if (layout == 2 && first)
        s.put(fmtFixed(A(i, j), 14, 6)).put(" ");
      else if (layout == 2)
        s.put(fmtFixed(A(i, j), 15, 6));
      else
        s.put(fmtExp(A(i, j), 15, 6));
      if (j % perLine == 0 || j == n) s.end();
    }
  }
}

// MODENT: modifies ("modifica") a count ("entero").
void MODENT(int& value, std::string_view name, int lo, int hi) {
  Channel& s = scr();
  Text nm = name5(name);
  s.blank();
  s.blank();
  s.free().t(nm.view()).t("=").i(value);
  // The form of the question loops here: BANERR comes before each repeat but not before the first
  // try.
  for (bool again = false;; again = true) {
    if (again) BANERR();
    s.blank();
    s.prompt(" ");
    s.more(" Entre nuevo valor de  ");
    s.more(nm.view());
    s.more(" : ");
    int v = 0;
    // value keeps its old content until a number within lo..hi has been read.
    if (readInt(v) && v >= lo && v <= hi) {
      value = v;
      return;
    }
  }
}

// MODMAT: modifies rows of the matrix.
void MODMAT(LpProblem& p) {
  Channel& s = scr();
  Text nm = name5("A");
  int idx[kPairsMax];
  double val[kPairsMax];
  for (;;) {
    s.blank();
    s.free().t(" Valores de  ").t(nm.view());
    // With m = 12 the groups are rows 1..5, 6..10 and 11..12, with a pause between groups and none
    // after the last.
    for (int i1 = 1; i1 <= p.m; i1 += 5) {
      int i2 = i1 + 4 < p.m ? i1 + 4 : p.m;
      VERMAT(p.A, i1, i2, p.n);
      if (i2 < p.m) pause();
    }
    int row = 0;
    for (bool again = false;; again = true) {
      if (again) BANERR();
      s.blank();
      s.prompt(" Qué fila quiere modificar ?  1 / 2 / ... /");
      s.more(fmtInt(p.m, 2).view());
      s.more("  ?  ");
      // Row 0 is accepted as the way out of the editor.
      if (readInt(row) && row >= 0 && row <= p.m) break;
    }
    if (row == 0) return;
    VERMAT(p.A, row, row, p.n);
    for (;;) {
      int K = 0;
      for (bool again = false;; again = true) {
        if (again) BANERR();
        s.ff("");
        s.prompt(" Cuantos elementos quiere modificar  ?  ");
        // Both upper bounds matter: n is the length of the row, kPairsMax that of idx and val.
        if (readInt(K) && K >= 0 && K <= p.n && K <= kPairsMax) break;
      }
      if (K > 0) {
        for (bool again = false;; again = true) {
          if (again) BANERR();
          s.blank();
          askPairsText(K, " es decir  :  indice  valor   indice valor   indice ..");
          if (readPairs(K, p.n, idx, val)) break;
        }
        // Reached with a complete, checked group. The pairs are applied in the order typed, so for
        // an index given twice the later value stays.
        for (int k = 0; k < K; ++k) p.A(row, idx[k]) = val[k];
        s.blank();
        s.free().t(" Estos son los nuevos valores de la fila :").i(row);
        VERMAT(p.A, row, row, p.n);
      }
      if (PREGN("Quiere modificar más valores de esta fila") != 1) break;
    }
    // On the answer 1 the outer loop starts again and shows the whole matrix with the changes made
    // so far.
    if (PREGN(Text().add("Quiere modificar otras filas de ").add(nm.view()).add(" ").view()) != 1)
      return;
  }
}

// MODVEC: modifies entries of a vector.
void MODVEC(double* v, int n, std::string_view name) {
  Channel& s = scr();
  Text nm = name5(name);
  int idx[kPairsMax];
  double val[kPairsMax];
  s.blank();
  s.free().t(" Valores de  ").t(nm.view());
  VERVEC(v, n);
  s.blank();
  for (;;) {
    int K = LEEINT("Cuantos elementos quiere modificar", 0, n < kPairsMax ? n : kPairsMax);
    for (bool again = false;; again = true) {
      if (again) BANERR();
      s.ff("");
      askPairsText(K, " es decir  :  indice valor    indice valor   indice ..");
      // With K = 0 the request is still shown; one line is read and dropped, and no entry changes.
      if (K == 0) {
        answerLine();
        break;
      }
      if (readPairs(K, n, idx, val)) break;
    }
    // The user counts from 1, the array from 0: index 3 changes v[2].
    for (int k = 0; k < K; ++k) v[idx[k] - 1] = val[k];
    s.blank();
    s.free().t(" Estos son los nuevos valores de ").t(nm.view());
    VERVEC(v, n);
    if (PREGN(Text().add("Quiere modificar más valores de ").add(nm.view()).add(" ").view()) != 1)
      return;
    s.blank();
  }
}

// MODTIP: modifies the constraint types ("tipos").
void MODTIP(RowIVec& TIPO, int m) {
  Channel& s = scr();
  s.blank();
  s.ff(" Tipos de restricciones : ");
  s.blank();
  typeList(TIPO, m);
  for (;;) {
    int k = 0;
    for (bool again = false;; again = true) {
      if (again) BANERR();
      s.blank();
      s.prompt(" Cual restricción quiere modificar  ?  ");
      if (readInt(k) && k >= 0 && k <= m) break;
    }
    if (k == 0) return;
    for (bool again = false;; again = true) {
      if (again) BANERR();
      s.ff("");
      s.prompt("  ");
      s.more(" tipo de la restricción ");
      s.more(fmtInt(k, 2).view());
      s.more("  :  ?  ");
      std::string_view line = answerLine();
      // Just the first character of the answer counts, so "<=" is taken as '<'. An empty line
      // becomes a blank, which TIPRES rejects, and the question is repeated.
      int t = TIPRES(line.empty() ? ' ' : line[0]);
      if (t != kBadType) {
        TIPO(k) = t;
        break;
      }
    }
    s.blank();
    s.ff(" Estos son los nuevos tipos de restricciones :");
    s.blank();
    typeList(TIPO, m);
    s.blank();
    if (PREGN("Quiere modificar más tipos de restr.") != 1) return;
  }
}

// MENMOD: the modification ("modificación") menu.
void MENMOD(LpProblem& p, ProblemLimits& lim) {
  Channel& s = scr();
  static constexpr const char* kOptions[] = {
      "  0  :  ninguna modificación",
      "  1  :  n     : número de variables",
      "  2  :  c     : coeficientes de la funcion objetivo",
      "  3  :        : minimización  o  maximización ",
      "  4  :  m     : número de restricciones",
      "  5  :  A     : coeficientes de la matriz de restricc.",
      "  6  :  b     : términos independientes",
      "  7  : < = >  : tipos de restricciones",
  };
  for (;;) {
    s.blank();
    for (const char* option : kOptions) {
      s.ff(option);
      s.blank();
    }
    int k = LEEINT("Qué quiere modificar  ?   0 / 1 / ... / 7", 0, 7);
    switch (k) {
      case 0:
        return;
      case 1:
        // The upper end is one past the limit on purpose, so that an excess can be entered and
        // reported. With NMAX = 60, MODENT accepts 61 and the test below ends the menu with ICONT
        // = 0, while 62 is asked again.
        MODENT(p.n, "n", 1, lim.NMAX + 1);
        if (p.n > lim.NMAX) {
          s.blank();
          s.ff(" No. DE VARIABLES MAYOR AL MAXIMO");
          s.blank();
          lim.ICONT = 0;
          return;
        }
        // A new n changes which columns of A belong to the problem, so the matrix editor follows
        // at once.
        MODMAT(p);
        break;
      case 2:
        s.blank();
        MODVEC(p.c.data(), p.n, "C");
        break;
      case 3:
        p.IMIN = PREGMIN();
        break;
      case 4:
        // As for n: MMAX + 1 can be entered, is reported, and ends the menu with ICONT = 0.
        MODENT(p.m, "m", 1, lim.MMAX + 1);
        if (p.m > lim.MMAX) {
          s.blank();
          s.ff(" No. DE RESTRICCIONES MAYOR AL MAXIMO");
          s.blank();
          lim.ICONT = 0;
          return;
        }
        MODMAT(p);
        break;
      case 5:
        MODMAT(p);
        break;
      case 6:
        MODVEC(p.b.data(), p.m, "b");
        break;
      // LEEINT was given the range 0..7, so this is option 7.
      default:
        MODTIP(p.TIPO, p.m);
        break;
    }
    if (PREGN("Quiere hacer más modificaciones") != 1) return;
  }
}

}  // namespace lp
