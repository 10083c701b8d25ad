// The problem record, the solver parameters, the limits and the run-wide
// bookkeeping shared by the driver and the solvers.  All fixed-size.
#pragma once

#include <string_view>

#include "array.h"
#include "constants.h"

namespace lp {

inline constexpr int kMaxVars = 60;  // structural columns the arrays hold

// Constraint type codes.
inline constexpr int kLess = -1;     // "<="
inline constexpr int kEqual = 0;     // "="
inline constexpr int kGreater = 1;   // ">="
inline constexpr int kBadType = -2;  // not a type character

using RVec = Vec1<double, kCols>;  // indexed by column, 1..61
using IVec = Vec1<int, kCols>;
using RowVec = Vec1<double, kMaxLdt>;  // indexed by row, 1..22
using RowIVec = Vec1<int, kMaxLdt>;
// The same for entries of type T (doubles, or exact fractions).
template <class T>
using ColumnsOf = Vec1<T, kCols>;
template <class T>
using RowsOf = Vec1<T, kMaxLdt>;

// The problem: min (or max) z = c.x subject to A x (<=, =, >=) b, x >= 0,
// in numbers of type T.  A doubles as the solver's tableau; LDT is 21, or
// 22 in the penalty program.
template <class T>
struct ProblemOf {
  explicit constexpr ProblemOf(int ldt = kLdt) : A(ldt) {}
  int n = 0;
  int m = 0;
  int IMIN = 1;  // 1 minimise, 0 maximise
  ColumnsOf<T> c;
  MatrixOf<T> A;
  RowsOf<T> b;
  RowIVec TIPO;  // kLess, kEqual, kGreater
};

using LpProblem = ProblemOf<double>;

// Dual program report indicators (1 yes, 0 no).
struct DualReport {
  int partial = 0;    // "Quiere resultados parciales"
  int each = 0;       // "Quiere resultados de cada iteración"
  int finalTab = 0;   // "Quiere resultados de la última tabla"
};

// How the methods choose their pivots: the most negative reduced cost
// (Dantzig's rule, the methods' own), or Bland's smallest-index rule.
enum class PivotRule { Dantzig, Bland };

struct SolverParams {
  double EPS0 = kEps0Default;           // zero tolerance
  PivotRule rule = PivotRule::Dantzig;  // how the pivots are chosen
  bool sensitivity = false;             // the sensitivity section after an optimum
  bool exact = false;                   // exact fractions (--fracciones): EPS0 plays no part
  int NMIT = 0;                         // iteration limit per phase
  int IRP = 0;                          // report detail 0..3
  int IP_R_CA = 1;                      // penalty program: 0 absolute, 1 relative priority
  DualReport dual;                      // dual program: takes the place of IRP
};

struct ProblemLimits {
  int MMAX = 20;
  int NMAX = 60;
  int ICONT = 1;  // 1 go on, 0 a count outside its limits (reader, menu, standard form)
  int LINW = 75;  // widest table line
  int NSEP = 3;   // blanks in front of every table column
  int NDMAX = 6;  // most decimals printed
  int IUNIT = 0;  // 1: unit columns of A become initial basic variables
};

// The outcome of a solve (ISTAT): what the final report says.
enum class Istat : int {
  NoSolution = 0,   // no feasible solution, or the iteration limit was reached
  Unique = 1,       // unique optimum
  Alternative = 2,  // optimum; a nonbasic reduced cost is zero within EPS0
  Unbounded = 3,    // the objective has no bound
};

// Basis bookkeeping and results of the solve, the values in numbers of type
// T.
template <class T>
struct RunStateOf {
  RowIVec IB;    // basic column of each row (0 none)
  IVec KB;       // row of each basic column (0 nonbasic)
  RowIVec ISLK;  // slack or surplus column of each row as entered (0 for "=")
  RowIVec ROW;   // the row as entered that each row of the table is (rows
                 // deleted as redundant are gone from it)
  int NS = 0;    // n + slack/surplus columns
  int NT = 0;    // NS + artificial columns
  ColumnsOf<T> XSOL;  // values of all columns at the end of a phase
  T ZOPT{};
  T ZART{};
  Istat ISTAT = Istat::NoSolution;
  int IFASE = 0;  // 1 phase one (the penalty stage), 2 phase two
  int ITER = 0;   // iterations of the current phase
  int ITER1 = 0;  // of phase one
  int ITER2 = 0;  // of phase two
  int JE = 0;     // column of the last entering variable chosen
  int rowNoEntering = 0;  // dual method: the leaving row that had no entering
                          // column (the problem has no feasible solution), 0 none
  ColumnsOf<T> DIR;       // the extreme direction of an unbounded optimum, as
                          // the report shows it (columns 1..NS)
};

using RunState = RunStateOf<double>;

// A file name as given on the command line or typed, kept whole up to the
// longest path the system takes.  Trailing blanks are not part of it.  Where
// a prompt or a report shows a name, a name of at most 20 bytes shows padded
// with blanks to 20, a longer one in full.
struct FileName {
  static constexpr int kShown = 20;    // width a name is shown in
  static constexpr int kMax = 4095;    // longest name kept (PATH_MAX less its NUL)

  // Blank.  A FileName of the program's own storage is all zeros: it takes
  // no work at start, and a page of it only when it is used.
  constexpr FileName() = default;
  void setBlank() {
    len_ = 0;
    over_ = false;
    s_[0] = '\0';
  }
  // Takes the text without its trailing blanks.  A text longer than kMax
  // names no file: it opens nothing.
  void set(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    over_ = text.size() > static_cast<size_t>(kMax);
    len_ = over_ ? 0 : static_cast<int>(text.size());
    for (int i = 0; i < len_; ++i) s_[i] = text[static_cast<size_t>(i)];
    s_[len_] = '\0';
  }
  // The name without trailing blanks.
  std::string_view trimmed() const { return std::string_view(s_, static_cast<size_t>(len_)); }
  // The name padded with blanks to 20 bytes, or in full when longer.
  std::string_view padded() const {
    if (len_ >= kShown) return trimmed();
    for (int i = 0; i < len_; ++i) shown_[i] = s_[i];
    for (int i = len_; i < kShown; ++i) shown_[i] = ' ';
    return std::string_view(shown_, kShown);
  }
  bool blank() const { return len_ == 0 && !over_; }
  // The first character of the name, a blank when there is none.
  char first() const { return len_ > 0 ? s_[0] : ' '; }
  // The path to open, NUL-terminated ("" for a name too long to be one).
  const char* path() const { return s_; }

 private:
  // The length first: a short name and its length share a page.
  int len_ = 0;
  bool over_ = false;
  mutable char shown_[kShown] = {};  // the padded form of a short name
  char s_[kMax + 1] = {};
};

// TIPRES: converts a type character to its code ("<" -1, "=" 0, ">" +1),
// -2 for anything else.
inline int TIPRES(char ch) {
  switch (ch) {
    case '<': return kLess;
    case '=': return kEqual;
    case '>': return kGreater;
    default: return kBadType;
  }
}

}  // namespace lp
