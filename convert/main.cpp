// lp_convert: converts a problem between the plain layout (tableau_simplex,
// revised_simplex, penalty_simplex), the labelled layout (dual_simplex), LP
// and MPS files.
//
//   lp_convert [options] INPUT OUTPUT
//
// The formats come from the file endings (.lp, .mps; any other name is the
// plain layout) unless --de / --a name them: plano, etiquetado, lp, mps.
// Our layouts are read with the programs' own readers and written with
// their own writers, byte for byte as the programs save them; LP and MPS go
// through GLPK.  The readers' acknowledgements stay off the output unless
// the input cannot be converted.  Exit status 0 when the output file was
// written, 1 otherwise.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "lpfront/lpfront.h"

namespace {

using namespace lp;

enum class Format { Plain, Labelled, Lp, Mps };

Format formatOf(const std::string& named, const std::string& path) {
  if (named == "plano") return Format::Plain;
  if (named == "etiquetado") return Format::Labelled;
  if (named == "lp") return Format::Lp;
  if (named == "mps") return Format::Mps;
  switch (modelFormatOf(path)) {
    case ModelFormat::Lp: return Format::Lp;
    case ModelFormat::Mps: return Format::Mps;
    default: return Format::Plain;
  }
}

std::string_view formatName(Format f) {
  switch (f) {
    case Format::Plain: return "plano";
    case Format::Labelled: return "etiquetado";
    case Format::Lp: return "lp";
    case Format::Mps: return "mps";
  }
  return "";
}

ModelFormat modelOf(Format f) { return f == Format::Mps ? ModelFormat::Mps : ModelFormat::Lp; }

// The problem is read into fixed storage, as in the programs.
LpProblem p(kLdt);
SolverParams sp;
ProblemLimits lim;
ModelNames names;
Options opts;

// What the readers of our layouts wrote on the screen: shown only when the
// input cannot be converted.
std::string acknowledgements;

// Writes the kept screen lines on standard output.
void showAcknowledgements() {
  const std::string& text = acknowledgements;
  for (size_t at = 0; at < text.size();) {
    ssize_t w = ::write(STDOUT_FILENO, text.data() + at, text.size() - at);
    if (w <= 0) break;
    at += static_cast<size_t>(w);
  }
  acknowledgements.clear();
}

// Screen back to standard output, in the character set of the environment.
void restoreScreen() {
  scr().flush();
  scr().toFd(STDOUT_FILENO);
  scr().setCharset(charsetFromEnv());
}

std::string inputPath;  // the file being read

// The input cannot be converted: the reader's lines, then ours.
void refuse() {
  restoreScreen();
  showAcknowledgements();
  scr().plain(" ERROR: NO SE PUEDE CONVERTIR EL ARCHIVO DE DATOS  " + inputPath);
  scr().flush();
}

// Reads the input file into p, sp and names; false after the message.
bool readInput(const std::string& path, Format f) {
  inputPath = path;
  LineInput in;
  if (!in.openFile(path.c_str())) {
    scr().plain(" ERROR: NO SE PUEDE ABRIR EL ARCHIVO DE DATOS  " + path);
    scr().flush();
    return false;
  }
  if (f == Format::Lp || f == Format::Mps) {
    in.close();
    ModelIssue issue;
    ModelStatus st = readModel(path.c_str(), modelOf(f), kMaxVars, kMaxRows, p, names, issue);
    for (const std::string& w : issue.warnings) scr().ff(w);
    if (st != ModelStatus::Ok) {
      scr().plain(issueMessage(modelOf(f), issue));
      scr().flush();
      return false;
    }
    sp.EPS0 = kEps0Default;
    sp.NMIT = 3 * p.m;
    sp.IRP = 0;
    sp.IP_R_CA = 1;
    return true;
  }
  // Our readers acknowledge every item on the screen: kept aside.
  scr().flush();
  acknowledgements.clear();
  scr().toCapture(&acknowledgements);
  scr().setCharset(charsetFromEnv());
  lim = ProblemLimits{};
  ReadEnd read = ReadEnd::Accepted;
  if (f == Format::Plain) {
    read = LEEDAT(in, p, sp, lim, false);
  } else {
    read = LEEDAT_DUAL(in, p, lim);
    sp.EPS0 = kEps0Default;
    sp.NMIT = 3 * p.m;
    sp.IRP = 0;
    sp.IP_R_CA = 1;
  }
  if (read != ReadEnd::Accepted) {
    refuse();
    return false;
  }
  restoreScreen();
  acknowledgements.clear();
  names.setDefault(p.n, p.m);
  return true;
}

bool writeOutput(const std::string& path, Format f) {
  if (f == Format::Lp || f == Format::Mps) {
    std::string error;
    if (writeModel(path.c_str(), modelOf(f), p, names, error)) return true;
    scr().plain(error);
    return false;
  }
  Channel out;
  bool ok = out.openFile(path.c_str());
  if (ok) {
    if (f == Format::Plain) {
      GRADAT(out, p, sp, opts.hasPriority);
    } else {
      out.setCharset(scr().charset());
      GRADAT_DUAL(out, p);
    }
    ok = out.close();
  }
  if (!ok) scr().plain(" ERROR: NO SE PUEDE ESCRIBIR EL ARCHIVO  " + path);
  return ok;
}

bool sameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
  startConsole();
  Channel& s = scr();
  if (const int status = optionsEndStatus(Tool::Convert, argc, argv, opts, s); status >= 0)
    return status;
  if (argc - opts.first != 2) {
    s.plain(" ERROR: lp_convert necesita dos archivos: ENTRADA y SALIDA");
    s.plain(" use --ayuda");
    s.flush();
    return 1;
  }
  const std::string input = argv[opts.first], output = argv[opts.first + 1];
  const Format from = formatOf(opts.from, input), to = formatOf(opts.to, output);
  if (sameFile(input, output)) {
    s.plain(" ERROR: la ENTRADA y la SALIDA son el mismo archivo  " + input);
    s.flush();
    return 1;
  }
  if (!readInput(input, from)) return 1;
  applyParamOptions(opts, sp, true);
  if (!writeOutput(output, to)) {
    s.flush();
    return 1;
  }
  s.put(" Vo. Bo. ").put(input).put(" (").put(formatName(from)).put(") convertido en ");
  s.put(output).put(" (").put(formatName(to)).put(")").end();
  s.flush();
  return 0;
}
