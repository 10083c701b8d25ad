// The iterations of one phase of a simplex method, written once for every
// method: at each iteration the method's rule chooses the pivot (or ends the
// phase), then the pivot is made.  What a report prints at each moment of a
// phase is the business of a trace object, one per program.
#pragma once

#include "lpfront/model.h"
#include "tableau/basic_path.h"
#include "tableau/scalar.h"

namespace lp {

// How a phase ended.
enum class PhaseEnd {
  Optimal,         // no column can lower the objective (ISTAT 1)
  Alternative,     // optimal, a nonbasic reduced cost within EPS0 of zero (ISTAT 2)
  Unbounded,       // the entering column has no row to leave (ISTAT 3)
  NoEntering,      // penalty stage: no column lowers either cost row
  Feasible,        // penalty stage: the artificial objective is within EPS0
  Infeasible,      // dual method: the leaving row has no entering column
  IterationLimit,  // NMIT pivots made
  Overflow,        // a computed value is no longer a finite number
};

// The outcome a phase leaves for the report: optimal ends give their
// ISTAT, the unbounded end ISTAT 3, every other end no solution.
inline Istat istatOf(PhaseEnd e) {
  switch (e) {
    case PhaseEnd::Optimal: return Istat::Unique;
    case PhaseEnd::Alternative: return Istat::Alternative;
    case PhaseEnd::Unbounded: return Istat::Unbounded;
    default: return Istat::NoSolution;
  }
}

// How a solve ended before its report.
enum class SolveEnd {
  Solved,    // ISTAT says the outcome
  TooLarge,  // the standard form needs more than NMAX columns: nothing solved
  Overflow,  // a computed value is no longer a finite number: stopped there
  Refused,   // dual method: no identity basis, or a negative reduced cost
};

// A pivot on (r, k) chosen by a method's rule, or the end of the phase.
struct Step {
  bool stop = false;
  PhaseEnd end = PhaseEnd::Optimal;
  int r = 0;
  int k = 0;
  static Step pivotOn(int r, int k) { return {false, PhaseEnd::Optimal, r, k}; }
  static Step stopWith(PhaseEnd e) { return {true, e, 0, 0}; }
};

// What a trace may look at when a moment of a phase comes: the table (the
// tableau, or the revised method's table), the basis, the constraint rows m
// and the structural columns NC (the right-hand side is column NC + 1).
template <class T>
struct Scene {
  const MatrixOf<T>& table;
  const RunStateOf<T>& rs;
  int m;
  int NC;
};

// The moments of a phase, at which a program's report writes what its
// detail level asks for.  Every moment does nothing here: a phase run with
// this base class prints nothing (the arithmetic alone, as tests run it).
template <class T>
class PhaseTrace {
 public:
  virtual ~PhaseTrace() = default;
  // Before the reduced costs are formed (the opening table).
  virtual void phaseStart(const Scene<T>&) {}
  // The head of iteration K.
  virtual void iteration(const Scene<T>&, int /*K*/) {}
  // The reduced costs of the nonbasic columns are known (revised method).
  virtual void priced(const Scene<T>&) {}
  // Column je enters.
  virtual void entering(const Scene<T>&, int /*je*/) {}
  // The column of the entering variable is formed (revised method).
  virtual void columnFormed(const Scene<T>&) {}
  // Row r leaves: its basic column jl goes (the basis already changed).
  virtual void leaving(const Scene<T>&, int /*r*/, int /*jl*/) {}
  // The phase made NMIT pivots without ending.
  virtual void iterationLimit() {}
  // End of phase one: the artificial variable of row i (column jart) left
  // the basis for column jp.
  virtual void cleanupPivot(const Scene<T>&, int /*i*/, int /*jart*/, int /*jp*/) {}
  // End of phase one: row i was redundant and is gone; the last row mOld
  // took its place when i < mOld (the scene shows the rows that remain).
  virtual void redundantRow(const Scene<T>&, int /*i*/, int /*mOld*/) {}

  // The path of basic solutions of a two-variable problem, when one is
  // being drawn: visit adds (x1, x2) of the scene's basic solution, x_j =
  // table(KB(j), NC + 1) for a basic column j, 0 otherwise.  A phase after
  // the first starts where the phase before ended (the clean-up pivots and
  // the rows deleted as redundant move no value), so its start adds
  // nothing: the revised method, which inverts its basis again there, may
  // find the same point different in the last bits.
  BasicPath* path = nullptr;
  void visit(const Scene<T>& s, bool phaseStart) {
    if (path == nullptr) return;
    if (phaseStart && path->count() > 0) return;
    double x[3] = {0.0, 0.0, 0.0};
    for (int j = 1; j <= 2 && j <= s.NC; ++j)
      if (s.rs.KB(j) > 0) x[j] = toDouble(s.table(s.rs.KB(j), s.NC + 1));
    path->add(x[1], x[2]);
  }
};

// Runs up to NMIT iterations: each one starts at trace.iteration, asks the
// method for its step (its rule picks the pivot, telling the trace what it
// chose) and makes the pivot.  ITER counts the pivots.  Ends with the
// method's end, Overflow when a pivot produced a value that is no longer a
// number (nothing more is done then), or IterationLimit after NMIT pivots.
//
// A Method provides scene(), Step step(PhaseTrace<T>&) and bool pivot(const
// Step&) (false on overflow).
template <class T, class Method>
PhaseEnd iterate(Method& method, PhaseTrace<T>& trace, int NMIT, int& ITER) {
  ITER = 0;
  trace.visit(method.scene(), true);
  for (int K = 1; K <= NMIT; ++K) {
    trace.iteration(method.scene(), K);
    const Step s = method.step(trace);
    if (s.stop) return s.end;
    if (!method.pivot(s)) return PhaseEnd::Overflow;
    ++ITER;
    trace.visit(method.scene(), false);
  }
  return PhaseEnd::IterationLimit;
}

}  // namespace lp
