// Data entry of the tableau, revised and penalty programs: the problem from
// the keyboard (typed, reviewed, corrected, saved) or from a data file, the
// parameters, and the results file.
#include "entry.h"

#include <sys/stat.h>

#include "datafile.h"
#include "failures.h"
#include "input.h"
#include "menu.h"
#include "modelfile.h"
#include "numfmt.h"
#include "params.h"
#include "primitives.h"
#include "session.h"

namespace lp {

const std::string_view kNotTheDataFile = " EL ARCHIVO DE RESULTADOS NO PUEDE SER EL ARCHIVO DE DATOS";

namespace {

// What tells the programs' data entry apart; everything else is shared.
struct EntryVariant {
  const char* saveName;  // offered when the typed data are saved
  bool review;           // "Estan bien los datos" and the modification menu
  bool penalty;          // IP_R_CA: asked after IRP, saved and read as a file line
  bool showNmitIrp;      // " NMIT,IRP" shown once the save file is open
  // The instruction lines that differ.
  const char* formLine;
  const char* typeLine;
  const char* lessLine;
  const char* greaterLine;
};

constexpr EntryVariant kTableauEntry{
    "ejproli.dat",
    true,
    false,
    false,
    "  ai1 x1 + ai2 x2 + ... + ain xn  <= = >=  bi",
    "    -  el tipo de restricción : <  =  >",
    "                 <  significará  <=",
    "                 >  significará  >=",
};

constexpr EntryVariant kRevisedEntry{
    "ejproli.dat",
    false,
    false,
    true,
    "  ai1 x1 + ai2 x2 + ... + ain xn  <=  =  >=  bi",
    "    -  el tipo de restricción : <=  =  >=",
    "                 <  significará  <= ",
    "                 >  significará  >= ",
};

constexpr EntryVariant kPenaltyEntry{
    "ejpenal.dat",
    true,
    true,
    false,
    "  ai1 x1 + ai2 x2 + ... + ain xn  <= = >=  bi",
    "    -  el tipo de restricción : <  =  >",
    "                 <  significará  <=",
    "                 >  significará  >=",
};

const EntryVariant& variantOf(Program prog) {
  switch (prog) {
    case Program::Revised: return kRevisedEntry;
    case Program::Penalty: return kPenaltyEntry;
    case Program::Tableau: break;
  }
  return kTableauEntry;
}

void instructions(const EntryVariant& v) {
  Channel& s = scr();
  s.blank();
  s.ff("Entrada de datos de las restricciones de la forma :");
  s.blank();
  s.ff(v.formLine);
  s.blank();
  s.ff(" para cada restricción entre :");
  s.blank();
  s.put("     -  los coeficientes  ai1 ai2 ... ain ,").put(" separados por 1 espacio o más").end();
  s.ff(v.typeLine);
  s.ff(v.lessLine);
  s.ff(v.greaterLine);
  s.ff("    -  el término independiente  bi ");
  s.blank();
}

// Saves the typed data; asks again (with the bell) until a file could be
// opened.  False when the file that opened could not be written (the
// message is on the screen).  The data file name becomes the file saved.
bool saveTyped(const EntryVariant& v, const LpProblem& p, const SolverParams& sp, Entry& e) {
  Channel& s = scr();
  for (bool again = false;; again = true) {
    if (again) PITIDO();
    s.blank();
    s.blank();
    s.blank();
    s.prompt(" Nombre del archivo para grabar los datos :  ? ");
    s.more(v.saveName);
    s.more("  ? ");
    e.data.set(answerLine());
    if (e.data.blank()) e.data.set(v.saveName);
    Channel file;
    if (!file.openFile(e.data.path())) continue;
    if (v.showNmitIrp) s.free().t(" NMIT,IRP").i(sp.NMIT).i(sp.IRP);
    GRADAT(file, p, sp, v.penalty);
    return closeSavedData(file, e.data);
  }
}

// The keyboard path up to the saved data file: Ready, or UserEnded (n = 0),
// LimitExceeded (by the menu), SaveFailed.
EntryEnd keyboardEntry(const EntryVariant& v, LpProblem& p, SolverParams& sp, ProblemLimits& lim,
                       Entry& e) {
  Channel& s = scr();
  for (;;) {
    s.blank();
    p.n = LEEINT(" número de variables     :  n  :", 0, lim.NMAX);
    if (p.n == 0) return EntryEnd::UserEnded;
    s.blank();
    p.m = LEEINT(" número de restricciones :  m  :", 1, lim.MMAX);
    p.IMIN = PREGMIN();
    s.blank();
    LEEFIL("Entre los", p.n, "coeficientes Ci", p.n, p.c);
    instructions(v);
    typeConstraints(p, false);
    if (!v.review) break;
    s.blank();
    if (PREGS("Estan bien los datos") == 1) break;
    int k = askReviewChoice();
    if (k == 2) continue;
    if (k == 1) {
      MENMOD(p, lim);
      if (lim.ICONT == 0) return EntryEnd::LimitExceeded;
    }
    break;
  }
  LEEPAR(sp, p.m, v.penalty);
  if (!saveTyped(v, p, sp, e)) return EntryEnd::SaveFailed;
  asSaved(p, e.entered, false);
  return EntryEnd::Ready;
}

// The results file: from the second argument, or the proposal and the
// question.  Ready with IU open, or ResultsUnusable after its message.
EntryEnd resultsFile(const Args& args, Entry& e, Channel& IU) {
  Channel& s = scr();
  e.results = args(2);
  if (!e.results.blank()) {
    const Channel::OpenResult r = openResults(IU, e.results, e.data);
    if (r == Channel::kOpened) return EntryEnd::Ready;
    if (r == Channel::kOpenHeld) return EntryEnd::ResultsUnusable;
    PITIDO();
    s.blank();
    s.blank();
    s.free().t("  ").t(e.results.padded()).t(" NOMBRE ERRONEO DE ARCHIVO PARA RESULTADOS");
    s.blank();
    s.blank();
    return EntryEnd::ResultsUnusable;
  }
  int len = 0;
  resultsProposal(e.data, e.results, len);
  static FileName answer;
  for (;;) {
    s.blank();
    s.blank();
    s.blank();
    s.prompt(" Nombre del  archivo  para los  resultados  ?  ");
    s.more(e.results.padded().substr(0, static_cast<size_t>(len)));
    s.more("  ? ");
    answer.set(answerLine());
    const bool keep = answer.blank();  // Enter: the name held
    if (!keep) e.results = answer;
    const Channel::OpenResult r = openResults(IU, e.results, e.data);
    if (r == Channel::kOpened) return EntryEnd::Ready;
    if (r == Channel::kOpenHeld) return EntryEnd::ResultsUnusable;
    if (sameFile(e.results, e.data)) {
      // Said plainly, and the proposal is the default again, so that Enter
      // gets past the question.
      s.plain(kNotTheDataFile);
      resultsProposal(e.data, e.results, len);
      continue;
    }
    // A typed name that cannot be opened is asked again; the held name
    // ends the run.
    if (!keep) continue;
    s.free().t(" ERROR: NO SE PUEDE ABRIR EL ARCHIVO DE RESULTADOS  ").t(e.results.trimmed());
    return EntryEnd::ResultsUnusable;
  }
}

}  // namespace

EntryEnd entryEndOf(ReadEnd read) {
  switch (read) {
    case ReadEnd::Accepted: return EntryEnd::Ready;
    case ReadEnd::LimitExceeded: return EntryEnd::LimitExceeded;
    case ReadEnd::WrongItem:
    case ReadEnd::InputError: break;
  }
  return EntryEnd::DataFileError;
}

void Args::set(int argc, char** argv) {
  // The slots from count on are blank: only those a former call used are
  // blanked again (a slot never used is not touched).
  int used = 0;
  for (int k = 1; k < argc && used < kMax; ++k) a[used++].set(argv[k]);
  for (int k = used; k < count; ++k) a[k].setBlank();
  count = used;
}

int askInputChoice(bool banner) {
  Channel& s = scr();
  if (banner) BANERR();
  s.blank();
  s.ff(" Como va a entrar los datos ?");
  s.blank();
  s.ff(" 0  :  desde el TECLADO");
  s.blank();
  s.prompt("  1  :  desde un ARCHIVO");
  return PREG0("                           ");
}

void typeConstraints(LpProblem& p, bool lessGreater) {
  Channel& s = scr();
  RVec FILA;  // the row buffer
  for (int i = 1; i <= p.m; ++i) {
    s.newLine();
    s.prompt(" Restr.");
    s.more(fmtInt(i, 3).view());
    s.more(" ;");
    LEEFIL("entre los", p.n, "coef. aij", p.n, FILA);
    for (int j = 1; j <= p.n; ++j) p.A(i, j) = FILA(j);
    p.TIPO(i) = PREGTIP(lessGreater);
    p.b(i) = LEEREA("Entre el término independiente bi ");
  }
}

int askReviewChoice() {
  Channel& s = scr();
  s.blank();
  s.ff("  0  :  Todos los datos están bien");
  s.blank();
  s.ff("  1  :  Algunos datos están mal");
  s.blank();
  s.ff("  2  :  Muchos datos están mal");
  s.blank();
  return LEEINT("                                 0/1/2/ ", 0, 2);
}

void resultsProposal(const FileName& data, FileName& proposal, int& len) {
  std::string_view name = data.trimmed();
  size_t dot = name.find('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  static char text[FileName::kMax + 8];
  size_t n = 0;
  for (char ch : name) text[n++] = ch;
  for (char ch : std::string_view(".res")) text[n++] = ch;
  proposal.set(std::string_view(text, n));
  len = static_cast<int>(n);
}

bool sameFile(const FileName& a, const FileName& b) {
  if (a.blank() || b.blank()) return false;
  if (a.trimmed() == b.trimmed()) return true;
  struct stat sa, sb;
  if (::stat(a.path(), &sa) != 0 || ::stat(b.path(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

Channel::OpenResult openResults(Channel& IU, const FileName& name, const FileName& data) {
  if (name.trimmed() == "CON") {
    IU.forwardTo(&scr());
    session().results = &IU;
    return Channel::kOpened;
  }
  if (name.blank() || sameFile(name, data)) return Channel::kOpenFailed;
  const Channel::OpenResult r = IU.openExclusive(name.path());
  if (r == Channel::kOpenHeld)
    scr().free().t(" ERROR: EL ARCHIVO DE RESULTADOS ESTA EN USO POR OTRA EJECUCION  ").t(name.trimmed());
  if (r != Channel::kOpened) return r;
  IU.setCharset(scr().charset());
  session().results = &IU;
  return r;
}

bool rowBufferFits(const ProblemLimits& lim) {
  if (lim.NMAX <= kMaxVars) return true;
  PITIDO();
  scr().ff(" dimension insuficiente de arreglo FILA ");
  return false;
}

EntryEnd ENTDAT(Program prog, const Args& args, LpProblem& p, SolverParams& sp,
                ProblemLimits& lim, Entry& e, Channel& IU) {
  const EntryVariant& v = variantOf(prog);
  Channel& s = scr();
  lim.ICONT = 1;
  if (!rowBufferFits(lim)) return EntryEnd::LimitExceeded;
  e.data = args(1);
  bool askChoice = e.data.blank();
  bool banner = false;      // the last name typed could not be opened
  bool emptyName = false;   // the name question got an empty answer: no file
  for (;;) {
    if (askChoice) {
      int k = askInputChoice(banner);
      banner = false;
      if (k == 0) {
        if (const EntryEnd end = keyboardEntry(v, p, sp, lim, e); end != EntryEnd::Ready)
          return end;
        break;
      }
    }
    askChoice = true;
    bool typed = false;
    if (e.data.blank()) {
      s.blank();
      s.blank();
      s.blank();
      s.prompt(" Nombre del archivo de datos  :  ?  ");
      e.data.set(answerLine());
      emptyName = e.data.blank();
      if (emptyName) e.data.set("X...");
      typed = true;
    }
    LineInput in;
    if (emptyName || !in.openFile(e.data.path())) {
      banner = typed;
      continue;
    }
    // An LP or MPS file is read with GLPK instead.
    const ReadEnd read = isModelFile(e.data.trimmed()) ? LEEMOD(e.data, p, sp, lim)
                                                       : LEEDAT(in, p, sp, lim, v.penalty);
    in.close();
    if (read != ReadEnd::Accepted) return entryEndOf(read);
    e.entered = p;
    break;
  }
  return resultsFile(args, e, IU);
}

}  // namespace lp
