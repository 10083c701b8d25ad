// The data entry of the dual program: the title screen, the problem from
// the keyboard or from a labelled data file, saving typed or changed data,
// the report indicators, the results file and the parameters.
#include "dual/dual.h"

namespace lp {
namespace {

constexpr std::string_view kSaveName = "ejsimdua.dat";
constexpr std::string_view kTempName = "ejsimdua.tmp";

// First character of an argument (a blank when absent).
int argChar(const Args& args, int k) { return static_cast<unsigned char>(args(k).first()); }
bool isYes(int ch) { return ch == 'S' || ch == 's'; }
bool isNo(int ch) { return ch == 'N' || ch == 'n'; }

// The name typed as an answer line.
FileName& answerName() {
  static FileName f;
  f.set(answerLine());
  return f;
}

// How saving the problem into a data file went.
enum class Saved { Yes, NotCreated, WriteFailed };

// Writes p in the labelled layout into the file named: NotCreated when it
// cannot be created, WriteFailed when it opened but could not be written
// (closeSavedData's message is on the screen).
Saved saveData(const FileName& name, const LpProblem& p) {
  Channel out;
  if (name.blank() || !out.openFile(name.path())) return Saved::NotCreated;
  out.setCharset(scr().charset());
  GRADAT_DUAL(out, p);
  return closeSavedData(out, name) ? Saved::Yes : Saved::WriteFailed;
}

// Keyboard input: n, c, the sense, m, the rows; review and menu.  Ready,
// or UserEnded (n = 0), LimitExceeded (by the menu).
EntryEnd typeProblem(LpProblem& p, ProblemLimits& lim) {
  Channel& s = scr();
  for (;;) {
    s.blank();
    p.n = LEEINT(" número de variables :  n  :", 0, lim.NMAX);
    if (p.n == 0) return EntryEnd::UserEnded;
    s.blank();
    LEEFIL("Entre los", p.n, "coeficientes Ci", p.n, p.c);
    p.IMIN = PREGMIN();
    s.blank();
    p.m = LEEINT(" número de restricciones :  m  :", 1, lim.MMAX);
    s.blank();
    s.ff("Entrada de datos de las restricciones de la forma :");
    s.blank();
    s.ff("  ai1 x1 + ai2 x2 + ... + ain xn  ≤  =  ≥  bi");
    s.blank();
    s.ff(" para cada restricción entre :");
    s.blank();
    s.put("     -  los coeficientes  ai1 ai2 ... ain ,").put(" separados por 1 espacio o más").end();
    s.ff("    -  el tipo de restricción : ≤  =  ≥");
    s.ff("                 <  significará  ≤ ");
    s.ff("                 >  significará  ≥ ");
    s.ff("    -  el término independiente  bi ");
    s.blank();
    typeConstraints(p, true);
    s.blank();
    if (PREGS("Estan bien los datos") == 1) return EntryEnd::Ready;
    int k = askReviewChoice();
    if (k == 2) continue;
    if (k == 1) {
      MENMOD(p, lim);
      if (lim.ICONT == 0) return EntryEnd::LimitExceeded;
    }
    return EntryEnd::Ready;
  }
}

// Saves typed data: into a file the user names, or into the temporary
// file; asked again until a file could be created.  False when the file
// could not be written.
bool saveTyped(const LpProblem& p, DualEntry& e) {
  Channel& s = scr();
  for (bool again = false;; again = true) {
    if (again) PITIDO();
    s.blank();
    if (PREGS("Quiere grabar los datos en un archivo") == 1) {
      LINBLA(1);
      s.prompt(" Nombre del archivo para grabar los datos :  ? ");
      s.more("ejsimdua.dat  ? ");
      e.data = answerName();
      if (e.data.blank()) e.data.set(kSaveName);
    } else {
      e.data.set(kTempName);
    }
    const Saved saved = saveData(e.data, p);
    if (saved != Saved::NotCreated) return saved == Saved::Yes;
  }
}

// The data file of the file input, its name asked when none is known,
// opened into in.  False when it cannot be opened: back to the choice,
// with the error banner (bannerNext) when the name was typed.
bool openDataFile(DualEntry& e, LineInput& in, bool& bannerNext) {
  Channel& s = scr();
  bool typed = false;
  if (e.data.blank()) {
    s.ff("");
    s.prompt(" Nombre del archivo de datos  :  ?  ");
    e.data = answerName();
    if (e.data.blank()) e.data.set("X...");
    typed = true;
  }
  if (in.openFile(e.data.path())) return true;
  bannerNext = typed;
  return false;
}

// File input from the open data file in: the labelled reader, the
// modification question, the menu and the saving of changed data.  Ready
// when the data are in, otherwise how the data entry ends.
EntryEnd readProblem(const Args& args, LineInput& in, LpProblem& p, ProblemLimits& lim,
                     DualEntry& e) {
  Channel& s = scr();
  // An LP or MPS file is read with GLPK instead.
  SolverParams unused;  // the parameters come later in this dialogue
  const ReadEnd read = isModelFile(e.data.trimmed()) ? LEEMOD(e.data, p, unused, lim)
                                                     : LEEDAT_DUAL(in, p, lim);
  in.close();
  e.read = e.data;
  if (read != ReadEnd::Accepted) return entryEndOf(read);
  // Modification: from the second argument, or asked.
  const int a2 = argChar(args, 2);
  int modify = a2 == ' ' ? PREGN("Quiere modificar algunos datos") : (isNo(a2) ? 0 : 1);
  if (modify == 0) {
    e.entered = p;
    return EntryEnd::Ready;
  }
  MENMOD(p, lim);
  if (lim.ICONT == 0) return EntryEnd::LimitExceeded;
  // The report works on the problem as changed, kept in memory; the data
  // file named is still the one read.
  e.entered = p;
  if (PREGS("Quiere grabar los nuevos datos") == 0) return EntryEnd::Ready;
  for (bool again = false;; again = true) {
    if (again) BANERR();
    s.blank();
    s.prompt(" Nombre del archivo para grabar los nuevos datos : ? ");
    FileName& name = answerName();
    if (name.blank()) continue;  // no name: asked again
    const Saved saved = saveData(name, p);
    if (saved == Saved::WriteFailed) return EntryEnd::SaveFailed;
    if (saved == Saved::Yes) {
      e.data = name;
      asSaved(p, e.entered, true);
      return EntryEnd::Ready;
    }
  }
}

// Opens the results file; neither the data file of the run nor the file
// the problem was read from is ever opened for results.
Channel::OpenResult tryResults(const DualEntry& e, Channel& IU) {
  if (sameFile(e.results, e.read)) return Channel::kOpenFailed;
  return openResults(IU, e.results, e.data);
}

// The results file: the proposal from the name of the data file given,
// opened at once with the fourth argument "S", otherwise asked until a
// file is open.  False when another run is writing the file.
bool openResultsFile(const Args& args, DualEntry& e, Channel& IU) {
  Channel& s = scr();
  int len = 0;
  resultsProposal(e.data, e.proposal, len);
  e.results = e.proposal;
  if (isYes(argChar(args, 4))) {
    const Channel::OpenResult r = tryResults(e, IU);
    if (r == Channel::kOpened) return true;
    if (r == Channel::kOpenHeld) return false;
    if (sameFile(e.results, e.data) || sameFile(e.results, e.read)) s.plain(kNotTheDataFile);
  }
  for (bool again = false;; again = true) {
    if (again) {
      PITIDO();
      BANERR();
      e.results = e.proposal;
    }
    s.blank();
    s.prompt(" Nombre del  archivo  para los  resultados  ?  ");
    s.more(e.results.trimmed());
    s.more("  ? ");
    FileName& answer = answerName();
    if (!answer.blank()) e.results = answer;
    const Channel::OpenResult r = tryResults(e, IU);
    if (r == Channel::kOpened) return true;
    if (r == Channel::kOpenHeld) return false;
    if (sameFile(e.results, e.data) || sameFile(e.results, e.read)) s.plain(kNotTheDataFile);
  }
}

}  // namespace

void TITDUA(const ProblemLimits& lim) {
  Channel& s = scr();
  LINBLA(4);
  s.empty();  // the credits
  LINBLA(1);
  s.ff(" sept/95");
  LINBLA(2);
  s.ff(" Solución por el método SIMPLEX DUAL   (cuando es posible)");
  s.blank();
  s.blank();
  s.ff(" min  (  o  max  )        z  =  c . x");
  s.blank();
  s.blank();
  s.ff(" ai1 x1 + ai2 x2 +...+ ain xn   ≤  ,  =  ,  ≥   bi");
  s.blank();
  s.blank();
  s.ff("                          x  ≥  0");
  s.blank();
  s.blank();
  s.free().t(" No. de restricciones        ≤ ").i(lim.MMAX);
  s.blank();
  s.ff(" No.  total  de variables  ");
  s.free().t(" originales + holgurras      ≤ ").i(lim.NMAX);
  s.blank();
  s.ff(" Si es un problema de MAXIMIZACION, será convertido");
  s.prompt("     en un problema de MINIMIZACION");
  s.more("                                      Enter ");
  answerLine();
}

EntryEnd ENTDUA(const Args& args, LpProblem& p, SolverParams& sp, ProblemLimits& lim,
                DualEntry& e, Channel& IU) {
  Channel& s = scr();
  e.read.setBlank();
  lim.ICONT = 1;
  if (!rowBufferFits(lim)) return EntryEnd::LimitExceeded;
  e.data = args(1);
  bool fromFile = !e.data.blank();
  bool bannerNext = false;
  for (;;) {
    if (!fromFile) {
      fromFile = askInputChoice(bannerNext) == 1;
      bannerNext = false;
    }
    if (fromFile) {
      LineInput in;
      if (!openDataFile(e, in, bannerNext)) {
        fromFile = false;  // back to the choice
        continue;
      }
      if (const EntryEnd end = readProblem(args, in, p, lim, e); end != EntryEnd::Ready) return end;
      break;
    }
    if (const EntryEnd end = typeProblem(p, lim); end != EntryEnd::Ready) return end;
    if (!saveTyped(p, e)) return EntryEnd::SaveFailed;
    asSaved(p, e.entered, true);
    break;
  }
  // Report indicators.
  const int a3 = argChar(args, 3);
  sp.dual.partial = a3 == ' ' ? PREGN("Quiere resultados parciales") : (isNo(a3) ? 0 : 1);
  sp.dual.each = 0;
  if (sp.dual.partial == 1) sp.dual.each = PREGN("Quiere resultados de cada iteración");
  if (!openResultsFile(args, e, IU)) return EntryEnd::ResultsUnusable;
  IU.setCharset(s.charset());
  IU.setFreeFormBlanks(true);
  // Parameters.
  sp.EPS0 = kEps0Default;
  sp.NMIT = 3 * p.m;
  if (isYes(argChar(args, 5))) return EntryEnd::Ready;
  askEpsNmit(sp, p.m);
  return EntryEnd::Ready;
}

void paramLines(Channel& IU, const SolverParams& sp) {
  IU.ff(" ");
  IU.put("  EPS0                         =").put(fmtFixedApart(sp.EPS0, 16, 12, false)).end();
  IU.free().t(" número máximo de iteraciones :").i(sp.NMIT);
  methodLines(IU, sp);
  IU.ff(" ");
}

}  // namespace lp
