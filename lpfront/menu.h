// The data modification menu: change n, c, the sense, m, A, b or the types
// of a problem typed at the keyboard.
#pragma once

#include <string_view>

#include "model.h"

namespace lp {

// MENMOD: runs the menu on p; clears lim.ICONT when a count above its limit
// is entered.
void MENMOD(LpProblem& p, ProblemLimits& lim);

// The editors of the menu.  Names are shown in 5 columns ("n", "C", "A").
// MODENT: a new value of a count in lo..hi.
void MODENT(int& value, std::string_view name, int lo, int hi);
// MODMAT: changes rows of A(1..m, 1..n), shown five rows at a time.
void MODMAT(LpProblem& p);
// MODVEC: changes entries of a vector; v[0] is entry 1, v[n-1] entry n.
void MODVEC(double* v, int n, std::string_view name);
// MODTIP: changes the types TIPO(1..m).
void MODTIP(RowIVec& TIPO, int m);

// VERVEC: shows ("ver") entries 1..n of a vector (v[0] is entry 1).
void VERVEC(const double* v, int n);
// VERMAT: shows rows i1..i2 of A(., 1..n), one layout for the whole range.
void VERMAT(const Matrix& A, int i1, int i2, int n);

}  // namespace lp
