// Command-line options of the solver programs and of lp_convert: one table
// of options, each program choosing its rows.  Options stand before the
// positional arguments; "--" ends them, and so does the first argument that
// does not start with "-" (a lone "-" is a positional argument too).
//
// The parser only fills an Options record and tells the caller what to do;
// it never ends the process.  Messages go to the screen channel.
#pragma once

#include <string>
#include <string_view>

#include "model.h"
#include "output.h"

namespace lp {

// The programs that take options.
enum class Tool { Tableau, Revised, Penalty, Dual, Convert };

// What the command line asked for.  A parameter option that was not given
// keeps has... = false and leaves the data file's (or the dialogue's) value.
struct Options {
  bool help = false;
  bool version = false;
  bool hasIRP = false;
  int IRP = 0;
  bool hasEPS0 = false;
  double EPS0 = 0.0;
  bool hasNMIT = false;
  int NMIT = 0;
  bool hasPriority = false;
  int IP_R_CA = 1;
  // Options that change the method or the report.
  bool sensitivity = false;  // --sensibilidad
  bool bland = false;        // --bland
  bool fractions = false;    // --fracciones
  std::string graphic;       // --grafico FICHERO.svg ("" when not given)
  // lp_convert: the formats named by --de and --a ("" when not given).
  std::string from;
  std::string to;
  // Index in argv of the first positional argument (argc when none).
  int first = 1;
};

enum class OptStatus {
  Run,      // go on with the positional arguments from argv[first]
  Help,     // usage written: exit 0
  Version,  // program and suite version written: exit 0
  Error,    // " ERROR: opción ..." and " use --ayuda" written: exit 1
};

// Parses argv[1..] for `tool`; writes the usage, the version or the error
// lines on `screen` as the outcome says.
OptStatus parseOptions(Tool tool, int argc, char** argv, Options& o, Channel& screen);

// The program name of a tool ("tableau_simplex", ..., "lp_convert").
std::string_view toolName(Tool tool);

// The suite version ("1.0").
std::string_view suiteVersion();

// Writes the usage of `tool`: synopsis, one line per option it takes, one
// example.
void writeUsage(Tool tool, Channel& screen);

// The exit status when the options end the run before anything is read:
// 0 after the usage or the version, 1 after a bad option (its lines written
// on `screen`); -1 to go on.
int optionsEndStatus(Tool tool, int argc, char** argv, Options& o, Channel& screen);

// Puts the parameter options into sp (IP_R_CA only for the penalty program:
// the caller passes penalty), Bland's rule into sp.rule, the sensitivity
// section into sp.sensitivity and exact fractions into sp.exact.
void applyParamOptions(const Options& o, SolverParams& sp, bool penalty);

// argv from the first positional argument on, as the positional reader
// (Args::set) takes it: argv[0] stands in front.
inline int positionalCount(const Options& o, int argc) { return argc - o.first + 1; }
inline char** positionalArgv(const Options& o, char** argv) { return argv + o.first - 1; }

}  // namespace lp
