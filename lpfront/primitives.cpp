// The console dialogue primitives: the bell, the error banner, the choice
// questions, the number questions and the two special questions of the
// problem entry (objective sense, constraint type).
#include "primitives.h"

#include <climits>

#include "charset.h"
#include "constants.h"
#include "input.h"
#include "numfmt.h"
#include "session.h"

namespace lp {
namespace {

// The first byte of an answer line, a blank when the line is empty.
int firstChar(std::string_view line) {
  return line.empty() ? ' ' : static_cast<unsigned char>(line[0]);
}

// One attempt of a choice question: a new line, the prompt, one answer line.
int askFirstChar(std::string_view text, std::string_view suffix) {
  Channel& s = scr();
  s.newLine();
  s.prompt(" ");
  s.more(text);
  s.more(suffix);
  return firstChar(answerLine());
}

// The prompt " text ? " of the number questions.
void numberPrompt(std::string_view text) {
  Channel& s = scr();
  s.prompt(" ");
  s.more(text);
  s.more(" ? ");
}

// 0/1 decoders: PREG0 (default 0) and PREG1 (default 1).
int resp0(int ch) {
  if (ch == '1') return 1;
  if (ch == ' ' || ch == '0') return 0;
  return -2;
}
int resp1(int ch) {
  if (ch == ' ' || ch == '1') return 1;
  if (ch == '0') return 0;
  return -2;
}

}  // namespace

// Reads one free-form integer (or real) from the keyboard.  End of input:
// endOfInput.
bool readInt(int& v) {
  scr().flush();
  FreeRead r(kbd());
  ReadStatus st = r.integer(v);
  if (st == kReadEnd) endOfInput();
  return st == kReadOk;
}

bool readReal(double& v) {
  scr().flush();
  FreeRead r(kbd());
  ReadStatus st = r.real(v);
  if (st == kReadEnd) endOfInput();
  return st == kReadOk;
}

// PITIDO: the bell ("pitido") line.
void PITIDO() { scr().bell(); }

// BANERR: the error banner ("banner de error").
void BANERR() {
  Channel& s = scr();
  s.bell();
  s.blank();
  s.ff(" E R R O R   E N   L A   E N T R A D A   D E   D A T O S ");
  s.blank();
}

// LINBLA: k blank lines ("líneas en blanco").
void LINBLA(int k) { scr().linbla(k); }

// PREG0 / PREG1: a 0/1 question ("pregunta") with default 0 or 1.
int PREG0(std::string_view text) {
  for (;;) {
    int v = resp0(askFirstChar(text, "?  0/1 ?   0 ? "));
    if (v >= 0) return v;
    PITIDO();
  }
}

int PREG1(std::string_view text) {
  for (;;) {
    int v = resp1(askFirstChar(text, "?  0/1 ?   1 ? "));
    if (v >= 0) return v;
    PITIDO();
  }
}

// PREGS / PREGN: a yes/no question with default S (sí) or N (no).
int PREGS(std::string_view text) {
  for (;;) {
    int v = RESPS(askFirstChar(text, "?  S/N ?   S ? "));
    if (v >= 0) return v;
    BANERR();
  }
}

int PREGN(std::string_view text) {
  for (;;) {
    int v = RESPN(askFirstChar(text, "?  S/N ?   N ? "));
    if (v >= 0) return v;
    BANERR();
  }
}

// RESPS / RESPN: decode the answer ("respuesta") of an S/N question.
int RESPS(int ch) {
  if (ch == ' ' || ch == 'S' || ch == 's') return 1;
  if (ch == 'N' || ch == 'n') return 0;
  return -2;
}

int RESPN(int ch) {
  if (ch == 'S' || ch == 's') return 1;
  if (ch == ' ' || ch == 'N' || ch == 'n') return 0;
  return -2;
}

// LEEINT: reads ("lee") an integer in lo..hi.
int LEEINT(std::string_view text, int lo, int hi) {
  for (bool again = false;; again = true) {
    if (again) PITIDO();
    numberPrompt(text);
    int v = 0;
    if (readInt(v) && v >= lo && v <= hi) return v;
  }
}

// LEEREA: reads a real.
double LEEREA(std::string_view text) {
  for (bool again = false;; again = true) {
    if (again) PITIDO();
    numberPrompt(text);
    double v = 0.0;
    if (readReal(v)) return v;
  }
}

// LEEFIL: reads a row ("fila") of n reals; the prompt goes on on the open line.
void LEEFIL(std::string_view text1, int k, std::string_view text2, int n, RVec& row) {
  Channel& s = scr();
  for (bool again = false;; again = true) {
    if (again) PITIDO();
    s.more(" ");
    s.more(text1);
    s.more(fmtInt(k, 3).view());
    s.more(" ");
    s.more(text2);
    s.more(" : ");
    s.flush();
    FreeRead r(kbd());
    bool ok = true;
    for (int j = 1; j <= n && ok; ++j) {
      ReadStatus st = r.real(row(j));
      if (st == kReadEnd) endOfInput();
      ok = st == kReadOk;
    }
    if (ok) return;
  }
}

// LEENTP: reads a non-negative integer ("entero positivo") with a default.
int LEENTP(std::string_view text, int lo, int hi, int def) {
  Channel& s = scr();
  if (def < lo || def > hi) {
    PITIDO();
    s.free().t(" ERROR EN LLAMADO DE LEENTP").i(lo).i(hi).i(def);
    return -2;
  }
  for (bool again = false;; again = true) {
    if (again) PITIDO();
    s.prompt(text);
    std::string_view line = answerLine();
    int v = CADENT(line.substr(0, line.size() < 10 ? line.size() : 10));
    if (v == -1) return def;
    if (v >= 0 && v >= lo && v <= hi) return v;
  }
}

// CADENT: converts a text of digits ("cadena") to an integer ("entero").  A
// value beyond the 32-bit range is taken as the largest integer, which no
// bound of the dialogue admits.
int CADENT(std::string_view text) {
  size_t len = text.size();
  while (len > 0 && text[len - 1] == ' ') --len;
  if (len == 0) return -1;
  long long v = 0;
  for (size_t i = 0; i < len; ++i) {
    char ch = text[i];
    if (ch < '0' || ch > '9') {
      PITIDO();
      return -2;
    }
    v = 10 * v + (ch - '0');
    if (v > INT_MAX) v = INT_MAX + 1LL;  // stays above the range, no overflow
  }
  return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

// PREGMIN: asks whether the problem is a minimisation or a maximisation.
// Its blank lines are plain lines of four blanks in every program (the dual
// program's free-form blank lines are those of its error banner and its
// other questions).
int PREGMIN() {
  Channel& s = scr();
  s.linbla(1);
  s.ff(" Qué clase de problema es  ? ");
  s.linbla(1);
  s.ff("  1  :  MINIMIZACION");
  s.linbla(1);
  s.prompt("   0  :  MAXIMIZACION  ? ");
  return PREG1("                             ");
}

int typeOfFirst(std::string_view text, bool lessGreater, int& len) {
  int code = firstCp437(text, len);
  if (lessGreater) {
    if (code == kCp437LessEqual) return kLess;
    if (code == kCp437GreaterEqual) return kGreater;
  }
  if (code < 0 || code > 127) return kBadType;
  return TIPRES(static_cast<char>(code));
}

// PREGTIP: asks the type ("tipo") of a constraint.
int PREGTIP(bool lessGreater) {
  for (;;) {
    scr().prompt(" Tipo de restr.  :    <    =    >   ? ");
    int len = 0;
    int t = typeOfFirst(answerLine(), lessGreater, len);
    if (t != kBadType) return t;
    PITIDO();
  }
}

}  // namespace lp
