// LP and MPS files: a problem read with GLPK's readers (CPLEX LP format;
// MPS, free or fixed) and turned into the suite's problem, and the suite's
// problem written with GLPK's writers.
//
// The conversion: the objective's sense and costs; each row as <=, = or >=
// (a ranged row becomes two rows, >= its lower then <= its upper limit); a
// finite upper bound of a column becomes one more <= row after the rows of
// the file.  Refused: a lower bound other than 0, a free or a fixed column, a
// constant term in the objective.  Integer marks are ignored (a warning).
// Free rows constrain nothing and are left out (a warning).  When the
// columns are named x1 ... xn (X1 ... Xn; any case, each number once) Xk is
// the column named xk, otherwise the columns keep GLPK's order.
//
// GLPK never writes to the terminal: its messages are captured, and a read
// that fails gives its line number in our message.  Nothing here ends the
// process: every routine returns a status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datafile.h"
#include "input.h"
#include "model.h"
#include "output.h"

namespace lp {

enum class ModelFormat { None, Lp, Mps };

// The format of a file name ending in ".lp" or ".mps" (any case); None for
// any other name.
ModelFormat modelFormatOf(std::string_view name);
inline bool isModelFile(std::string_view name) { return modelFormatOf(name) != ModelFormat::None; }
// "LP" or "MPS".
std::string_view formatLabel(ModelFormat f);

// The names of a problem's columns and rows in the suite's numbering.
struct ModelNames {
  std::vector<std::string> cols;   // cols[j - 1]: the name of Xj
  std::vector<std::string> rows;   // rows[i - 1]: the name of row i
  std::vector<std::string> notes;  // notes[i - 1]: what a row the conversion made stands for, or ""
  // X1..Xn and R1..Rm, without notes.
  void setDefault(int n, int m);
};

enum class ModelStatus {
  Ok,
  Malformed,    // GLPK could not read the file (line: its line number, 0 if none)
  Refused,      // something the methods cannot take (text: the message line)
  NoVariables,  // no column
  NoRows,       // no row after the conversion
  TooManyVars,  // more columns than maxVars
  TooManyRows,  // more rows than maxRows after the conversion
};

struct ModelIssue {
  ModelStatus status = ModelStatus::Ok;
  int line = 0;
  std::string text;
  std::vector<std::string> warnings;  // lines to show when the read goes on
};

// Reads the file at path with GLPK in format f and converts it into p (n, m,
// IMIN, c, A(1..m, 1..n), b, TIPO) and names.  p is filled only when the
// problem fits maxVars columns and maxRows rows; n and m are set in either
// case of a count above its limit.
ModelStatus readModel(const char* path, ModelFormat f, int maxVars, int maxRows, LpProblem& p,
                      ModelNames& names, ModelIssue& issue);

// Writes p with GLPK's writer in format f (MPS: free MPS) with the names
// given; false, with GLPK's message turned into ours in error, when the file
// cannot be written.
bool writeModel(const char* path, ModelFormat f, const LpProblem& p, const ModelNames& names,
                std::string& error);

// The Spanish message line of a read that failed (ModelStatus other than
// Ok), naming the file's format.
std::string issueMessage(ModelFormat f, const ModelIssue& issue);

// LEEMOD (lee modelo): the data entry of the solver programs for an LP or
// MPS data file: reads it within the limits lim (and the rows the problem's
// array holds), acknowledges it on the screen like LEEDAT and ends with
// " Fin de lectura de archivo de datos ".  The parameters take their
// defaults: EPS0 kEps0Default, NMIT 3 m, IRP 0, IP_R_CA 1.  Returns as
// LEEDAT, after the message: LimitExceeded (lim.ICONT = 0) for a count above
// its limit, WrongItem for a column or an objective the methods cannot
// take, InputError for a file GLPK cannot read or without a column or a row.
// The names stay for writeNameTable.
ReadEnd LEEMOD(const FileName& data, LpProblem& p, SolverParams& sp, ProblemLimits& lim);

// When data names an LP or MPS file read by LEEMOD, writes the table that
// maps X1..Xn and rows 1..m to its names, then an empty line; otherwise
// writes nothing.
void writeNameTable(Channel& IU, const FileName& data);

}  // namespace lp
