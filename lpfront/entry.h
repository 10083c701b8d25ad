// Data entry: the problem from the keyboard (typed, reviewed, corrected,
// saved) or from a data file, the parameters, and the results file.
#pragma once

#include <string_view>

#include "datafile.h"
#include "model.h"
#include "output.h"

namespace lp {

enum class Program { Tableau, Revised, Penalty };

// The command-line arguments, each kept whole.
struct Args {
  static constexpr int kMax = 6;
  int count = 0;  // first: it shares a page with the first name
  FileName a[kMax];
  void set(int argc, char** argv);
  // Argument k (1-based), blank when absent.
  const FileName& operator()(int k) const { return a[k - 1]; }
};

// How the data entry of a run ended (ENTDAT, and ENTDUA of the dual
// program).  Every end but Ready has its message on the screen, if any, and
// ends the run: main takes the exit status from entryExitStatus (driver.h).
enum class EntryEnd {
  Ready,            // the problem and the parameters are in, IU is the open results file
  UserEnded,        // n = 0 typed at the keyboard
  LimitExceeded,    // a count above its limit (data file, modification menu), or
                    // NMAX above the dimension of the row buffer FILA
  DataFileError,    // the data file was refused (its reader's message)
  ResultsUnusable,  // a results file name that cannot be used: a wrong second
                    // argument, a file another run is writing, the held name
                    // that cannot be opened
  SaveFailed,       // the data file the problem was saved into could not be written
};

// What a data file read means for the data entry: Ready when Accepted (the
// entry goes on), LimitExceeded for a count above its limit, DataFileError
// otherwise.
EntryEnd entryEndOf(ReadEnd read);

// What one run's data entry produced.
struct Entry {
  FileName data;     // data file name
  FileName results;  // results file name
  // The problem as entered, kept untouched for the final report (the
  // solver changes p in place): as read from the data file, or as the
  // data file saved from the keyboard gives it back.
  LpProblem entered{kMaxLdt};
};

// Whether NMAX from the limits file fits the row buffer the dialogue reads
// a constraint row into (FILA); when not, the bell and " dimension
// insuficiente de arreglo FILA " on the screen.
bool rowBufferFits(const ProblemLimits& lim);

// ENTDAT: the data entry of the tableau, revised and penalty programs.  On
// Ready (lim.ICONT = 1) the problem and parameters are filled and IU is the
// open results file (forwarded to the screen for "CON").
EntryEnd ENTDAT(Program prog, const Args& args, LpProblem& p, SolverParams& sp,
                ProblemLimits& lim, Entry& e, Channel& IU);

// Opens the results file name for writing: "CON" forwards to the screen.
// Refuses the data file itself (same file under any name).  kOpenFailed on
// failure; kOpenHeld (with the message " ERROR: EL ARCHIVO DE RESULTADOS
// ESTA EN USO POR OTRA EJECUCION  " and the name on the screen) when
// another run of the suite is writing that file: the data entry ends with
// ResultsUnusable.  On success the session's results channel is IU.
Channel::OpenResult openResults(Channel& IU, const FileName& name, const FileName& data);

// Pieces of the dialogue that the dual program's older form shares.
// The choice between keyboard and data file (0 keyboard, 1 file); banner:
// the error banner first.
int askInputChoice(bool banner);
// The constraint rows typed at the keyboard: coefficients, type and
// right-hand side of each; lessGreater: "≤" and "≥" are type answers too.
void typeConstraints(LpProblem& p, bool lessGreater);
// The question that follows a review answered "N": 0 all data right, 1 some
// wrong (the menu), 2 many wrong (type them again).
int askReviewChoice();
// The proposed results name: the data file name up to its first "." (all of
// it when it has none) and ".res"; len receives its length.
void resultsProposal(const FileName& data, FileName& proposal, int& len);
// The line that says why a results file name was refused.
extern const std::string_view kNotTheDataFile;

// True when both names are the same file: the same spelling, or the same
// device and inode.
bool sameFile(const FileName& a, const FileName& b);

}  // namespace lp
