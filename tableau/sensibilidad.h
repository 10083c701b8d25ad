// Sensitivity analysis of an optimal basis, whatever method found it: from
// the problem as entered and the final basis it recomputes B and its
// inverse, x_B = B^-1 b, the dual values y' = c_B' B^-1, the reduced costs
// d_j = c_j - y' a_j, and the ranges over which one cost coefficient c_j or
// one right-hand side b_i may move, the others fixed, while the basis stays
// optimal (costs) or feasible (right-hand sides).  Everything is in the
// problem's own sense: for a maximisation y_i is the change of z max per
// unit increase of b_i, and the reduced costs of an optimum are <= 0.
//
// The columns of the problem as entered are its variables x_1..x_n and one
// slack or surplus per inequality row: s_i = b_i - A_i x of a "<=" row,
// s_i = A_i x - b_i of a ">=" row.  A method that negates a row (a "<=" row
// with b < 0 in the standard form, a ">=" row in the dual method) still has
// the same variable s_i in its slack or surplus column of that row.
//
// A row deleted as redundant (an "=" row that the others imply) takes no
// part in B; its dual value is 0, and its right-hand side cannot move alone
// (the range is b_i .. b_i).  Nor can the right-hand side of a kept row that
// the deleted row is a combination of (range b_i .. b_i too); the dual
// values of such rows price the change of all of them together.
//
// Fixed-size storage only: nothing here allocates, so the section can be
// computed and written inside the final report.
#pragma once

#include "lpfront/lpfront.h"

namespace lp {

// What a column of the problem as entered is.
enum class ColumnKind { None, Original, Slack };

// A column of the problem as entered: x_index (Original), the slack or
// surplus of entered row index (Slack), or no such column (None: an
// artificial column of a method).
struct BasisColumn {
  ColumnKind kind = ColumnKind::None;
  int index = 0;
};

// The final basis of a method, named in terms of the problem as entered.
struct FinalBasis {
  RowIVec deleted;                        // deleted(i) = 1: entered row i deleted as redundant
  int size = 0;                           // basic columns = rows kept
  Vec1<BasisColumn, kMaxRows> col;        // col(1..size), in any order
};

// How the computation ended.
enum SensCode {
  kSensOk = 0,          // the analysis is in the result
  kSensBadBasis = 1,    // the basis does not fit the problem (wrong count, an
                        // unknown, repeated or artificial column, the slack of an
                        // "=" row or of a deleted row, a deleted inequality row)
  kSensSingular = 2,    // B is singular
  kSensInfeasible = 3,  // some x_B < 0 beyond the tolerance
  kSensNotOptimal = 4,  // some reduced cost of the wrong sign beyond the tolerance
};

// The result; arrays 1-based: variables 1..n, entered rows 1..m.  An
// unlimited end of a range is -infinity or +infinity.
struct Sensitivity {
  int code = kSensOk;
  int n = 0;
  int m = 0;
  int IMIN = 1;              // the sense of the problem: 1 min, 0 max
  bool degenerate = false;   // some basic variable is zero (|x_B| <= EPS0)
  double z = 0.0;            // c . x
  IVec basic;                // 1 basic, 0 nonbasic
  RVec x;                    // value of x_j
  RVec d;                    // reduced cost of x_j (0 when basic)
  RVec cLow, cHigh;          // range of c_j keeping the basis optimal
  RowIVec TIPO;              // type of row i as entered
  RowVec ax;                 // A_i x
  RowVec y;                  // dual value of row i (0 when deleted)
  RowVec bLow, bHigh;        // range of b_i keeping the basis feasible
  RowIVec redundant;         // 1 when row i was deleted as redundant
};

// The entered-problem column that column j of a method's table stands for:
// x_j when j <= n, the slack or surplus of the entered row i (1..m) with
// ISLK(i) = j, otherwise None (an artificial column).
BasisColumn enteredColumn(int j, int n, int m, const RowIVec& ISLK);

// Fills fb from a method's final table: the basic columns IB(1..mFinal)
// named through enteredColumn (n, m and ISLK(1..m) of the problem as
// entered), and deleted(1..m) = 1 for the entered rows the method deleted
// as redundant.  False when a basic column is artificial (fb is filled all
// the same, with that column None).
bool basisFromTable(int n, int m, int mFinal, const RowIVec& IB, const RowIVec& ISLK,
                    const RowIVec& deleted, FinalBasis& fb);

// Computes the analysis of p as entered (n, m, IMIN, c in the problem's own
// sense, A, b, TIPO as read, before any method changed them) at the basis
// fb, with EPS0 as the tolerance for zero (never taken below 1e-12): a
// pivot entry |alpha| <= EPS0 bounds no range, a basic value or reduced
// cost within EPS0 (times 1 + the largest |b| or |c|) of the right side
// counts as zero.  Returns the code, also left in s.code; on a code other
// than kSensOk only n, m, IMIN and code are meaningful.
int computeSensitivity(const LpProblem& p, const FinalBasis& fb, double EPS0, Sensitivity& s);

// Writes the section " ANALISIS DE SENSIBILIDAD" into IU as plain lines: a
// blank line, the title, a blank line, two lines saying what the reduced
// costs and the dual values measure (changes of z min or z max), a blank
// line, the table of the variables (header line, one line per x_j: name,
// basica or no_basica, value, reduced cost, lowest and highest c_j), a
// blank line, the table of the constraints (header line, one line per
// entered row: R<i>, type, A_i x, dual value, lowest and highest b_i, and
// the word redundante for a deleted row), and for a degenerate optimum a
// blank line and the note that the ranges hold for the basis shown.
// Numbers in fixed notation with 6 decimals, each after at least one blank;
// unlimited ends -infinito and +infinito.  When s.code is not kSensOk: the
// title and one line saying why there is no analysis.
void writeSensitivity(Channel& IU, const Sensitivity& s);

// The section of a report with an optimum: the final basis of the method
// (IB(1..mFinal), ISLK, and the rows as entered that ROW(1..mFinal) no
// longer holds, deleted as redundant) named in terms of the problem as
// entered, the analysis computed and written into IU.
void sensitivitySection(Channel& IU, const LpProblem& entered, const RunState& rs, int mFinal,
                        double EPS0);

}  // namespace lp
