// The problem record, the solver parameters, the limits and the run-wide
// bookkeeping shared by the driver and the solvers.  All fixed-size.
#pragma once

#include <string_view>

#include "array.h"

namespace lp {

inline constexpr int kMaxRows = 20;  // constraint rows the arrays hold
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

// The problem: min (or max) z = c.x subject to A x (<=, =, >=) b, x >= 0.
// A doubles as the solver's tableau; LDT is 21, or 22 in the penalty program.
struct LpProblem {
  explicit LpProblem(int ldt = 21) : A(ldt) {}
  int n = 0;
  int m = 0;
  int IMIN = 1;  // 1 minimise, 0 maximise
  RVec c;
  Matrix A;
  RowVec b;
  RowIVec TIPO;  // kLess, kEqual, kGreater
};

// Dual program report indicators (1 yes, 0 no).
struct DualReport {
  int partial = 0;    // "Quiere resultados parciales"
  int each = 0;       // "Quiere resultados de cada iteración"
  int finalTab = 0;   // "Quiere resultados de la última tabla"
};

struct SolverParams {
  double EPS0 = 0.000001;  // zero tolerance
  int NMIT = 0;            // iteration limit per phase
  int IRP = 0;             // report detail 0..3
  int IP_R_CA = 1;         // penalty program: 0 absolute, 1 relative priority
  DualReport dual;         // dual program: takes the place of IRP
};

struct ProblemLimits {
  int MMAX = 20;
  int NMAX = 60;
  int ICONT = 1;  // 1 go on, 0 stop the run
  int LINW = 75;  // widest table line
  int NSEP = 3;   // blanks in front of every table column
  int NDMAX = 6;  // most decimals printed
  int IUNIT = 0;  // 1: unit columns of A become initial basic variables
};

// Basis bookkeeping and results of the solve.
struct RunState {
  RowIVec IB;   // basic column of each row (0 none)
  IVec KB;      // row of each basic column (0 nonbasic)
  RowIVec ISLK; // slack or surplus column of each row (0 for "=")
  int NS = 0;   // n + slack/surplus columns
  int NT = 0;   // NS + artificial columns
  RVec XSOL;    // values of all columns at the end of a phase
  double ZOPT = 0.0;
  double ZART = 0.0;
  int ISTAT = 0;  // 0 none/limit, 1 unique, 2 alternative optima, 3 unbounded
  int IFASE = 0;
  int ITER = 0;
  int ITER1 = 0;
  int ITER2 = 0;
  int JE = 0;
};

// A file name: 20 characters, blank-padded.
struct FileName {
  static constexpr int kLen = 20;
  char s[kLen];

  FileName() { setBlank(); }
  void setBlank() {
    for (char& ch : s) ch = ' ';
  }
  // Takes the first 20 bytes of text, blank-padded.
  void set(std::string_view text) {
    setBlank();
    for (int i = 0; i < kLen && i < static_cast<int>(text.size()); ++i) s[i] = text[i];
  }
  // The name without trailing blanks.
  std::string_view trimmed() const {
    int len = kLen;
    while (len > 0 && s[len - 1] == ' ') --len;
    return std::string_view(s, static_cast<size_t>(len));
  }
  std::string_view padded() const { return std::string_view(s, kLen); }
  bool blank() const { return trimmed().empty(); }
  // The path to open: the name without trailing blanks, NUL-terminated.
  void path(char (&out)[kLen + 1]) const {
    std::string_view t = trimmed();
    for (size_t i = 0; i < t.size(); ++i) out[i] = t[i];
    out[t.size()] = '\0';
  }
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
