// Column widths and decimals of the printed tables, computed from the values
// they hold, and the rule that cuts a wide table into blocks of columns.
#pragma once

#include "model.h"
#include "output.h"

namespace lp {

// 0.1 in single precision.
inline constexpr double kDelta = 0.10000000149011612;

// REDOND: x rounded to k decimals (halves away from zero).
double REDOND(double x, int k);
// NDECIM: decimals needed for the fraction f, 0..NDMAX.
int NDECIM(double f, int NDMAX);
// ANCENT: positions of the integer part of v, the sign included.
int ANCENT(double v);
// ANCCOL: NENT and NDEC over rows i1..i2, columns j1..j2 of A.
void ANCCOL(const Matrix& A, int i1, int i2, int j1, int j2, int NDMAX, int& NENT, int& NDEC);
// ANCVAL: NENT and NDEC of one value.
void ANCVAL(double x, int NDMAX, int& NENT, int& NDEC);
// ANCINT: digits of k, plus one when negative.  NDIGIT: digits of k >= 0.
int ANCINT(int k);
int NDIGIT(int k);
// ETIQX: the 3-character label of column j ("X7 ", "X12", "100").
struct Label3 {
  char s[4];
  std::string_view view() const { return std::string_view(s, 3); }
};
Label3 ETIQX(int j);
// DIGIT2 / DIGIT3: tens and units (hundreds, tens, units) of n; a negative
// n gets the bell and a message on the screen, then -n is split.
void DIGIT2(int n, int& tens, int& units);
void DIGIT3(int n, int& hundreds, int& tens, int& units);

// Block cutting: a printed table line starts with a 5-character row label;
// columns jFirst, jFirst+1, ... join the block while it holds fewer than 20
// and used + W(j) <= LINW (used starts at 5).  A column too wide for any line
// forms a block of its own, so a block always holds at least one column.
// Returns the last column of the block (<= jLast) and leaves its width in used.
inline constexpr int kMaxBlockCols = 20;
int BLOQUE(const IVec& W, int jFirst, int jLast, int LINW, int& used);

// Which program's listing LISDAT writes.
enum class ListingVariant {
  Plain,    // tableau and penalty programs
  Revised,  // revised program: its own ending and its own parameter lines
  Dual,     // dual program: no parameter lines, nothing taken back
};

// LISDAT: the "DATOS INICIALES" listing of the problem into the results
// file.  Stores b into column n+1 of A, c into row m+1 and 0 at (m+1, n+1).
// Plain and Revised end with the EPS0 and NMIT lines; Dual leaves them to its
// driver.  Where a line is taken back, the results file named "CON" (IU
// forwarding to the screen) keeps it.
void LISDAT(Channel& IU, LpProblem& p, const SolverParams& sp, const ProblemLimits& lim,
            ListingVariant variant = ListingVariant::Plain);
// dual: the dual program's variant of the listing.
inline void LISDAT(Channel& IU, LpProblem& p, const SolverParams& sp, const ProblemLimits& lim,
                   bool dual) {
  LISDAT(IU, p, sp, lim, dual ? ListingVariant::Dual : ListingVariant::Plain);
}

}  // namespace lp
