#include "datafile.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "charset.h"
#include "constants.h"
#include "limits.h"
#include "numfmt.h"
#include "session.h"

namespace lp {
namespace {

// The single-precision value of 0.1: an EPS0 from here on is suspicious.
constexpr double kEpsSuspicious = 0.10000000149011612;

// The input error report of a read that has no fallback; InputError.
ReadEnd readFailure(std::string_view item, int number, int line) {
  FreeForm f = scr().free();
  f.t(" ERROR DE LECTURA EN ARCHIVO DE DATOS : ").t(item);
  if (number > 0) f.i(number);
  f.t(" , línea ").i(line);
  return ReadEnd::InputError;
}

// The line a failed free-form read stopped on: the bad line itself, or the
// missing line after the last one at the end of the file.
int failedLine(const LineInput& in, ReadStatus st) {
  return st == kReadEnd ? in.lineNo() + 1 : in.lineNo();
}

// Tests a count just read against its limits: Accepted when it lies in
// 1..max.  Above max: the message between two blank lines, ICONT = 0,
// LimitExceeded.  Below 1: the same with the other message, InputError.
ReadEnd countFits(int v, int max, std::string_view over, std::string_view under,
                  ProblemLimits& lim) {
  if (v >= 1 && v <= max) return ReadEnd::Accepted;
  scr().blank();
  scr().ff(v > max ? over : under);
  scr().blank();
  lim.ICONT = 0;
  return v > max ? ReadEnd::LimitExceeded : ReadEnd::InputError;
}

ReadEnd fitsVars(int n, ProblemLimits& lim) {
  int max = lim.NMAX < kMaxVars ? lim.NMAX : kMaxVars;
  return countFits(n, max, " No. DE VARIABLES MAYOR AL MAXIMO", " No. DE VARIABLES MENOR QUE 1", lim);
}

ReadEnd fitsRows(int m, const LpProblem& p, ProblemLimits& lim) {
  int max = lim.MMAX < kMaxRows ? lim.MMAX : kMaxRows;
  if (max > p.A.ldt() - 1) max = p.A.ldt() - 1;
  return countFits(m, max, " No. DE RESTRICCIONES MAYOR AL MAXIMO",
                   " No. DE RESTRICCIONES MENOR QUE 1", lim);
}

// Reads c(1..n) in free form.
ReadStatus readCosts(LineInput& in, int n, RVec& c) {
  FreeRead r(in);
  for (int j = 1; j <= n; ++j) {
    ReadStatus st = r.real(c(j));
    if (st != kReadOk) return st;
  }
  return kReadOk;
}

// Reads the coefficients of row i, A(i, 1..n), in free form.
ReadStatus readRow(LineInput& in, int n, Matrix& A, int i) {
  FreeRead r(in);
  for (int j = 1; j <= n; ++j) {
    ReadStatus st = r.real(A(i, j));
    if (st != kReadOk) return st;
  }
  return kReadOk;
}

ReadStatus readOneInt(LineInput& in, int& v) {
  FreeRead r(in);
  return r.integer(v);
}

ReadStatus readOneReal(LineInput& in, double& v) {
  FreeRead r(in);
  return r.real(v);
}

// Splits a plain-layout type line: the type code of column 1 and the text of
// columns 2 to 80.
int plainType(std::string_view line, std::string_view& text) {
  int len = 0;
  int code = firstCp437(line, len);
  text = columns(line.substr(static_cast<size_t>(len)), 1, 79);
  return TIPRES(code >= 0 && code < 128 ? static_cast<char>(code) : '?');
}

// True when the right-hand side of a plain type line runs past column 80,
// the end of the line as read: the first word of columns 2 to 80 reaches
// column 80 and the line goes on with no blank (the number would be read
// cut).
bool plainRhsCut(std::string_view line, std::string_view text) {
  const std::string_view at = columns(line, 80, 80);
  const std::string_view next = columns(line, 81, 81);
  if (at.empty() || at == " " || next.empty() || next == " ") return false;
  size_t s = 0;
  while (s < text.size() && text[s] == ' ') ++s;
  return text.find(' ', s) == std::string_view::npos;
}

// Splits a labelled-layout type line: the type code of column 1 and bi from
// columns 2 to 31 (15 implied decimals).  False when bi cannot be read.
bool labelledType(std::string_view line, int& t, double& bi) {
  int len = 0;
  t = TIPRES_DUAL(line, len);
  return fixedReal(columns(line.substr(static_cast<size_t>(len)), 1, 30), 15, bi);
}

// Stores the type and right-hand side read for row i and acknowledges the
// row; false, with the message, when the type character is not one of the
// layout's.
bool storeRowEnd(LpProblem& p, int i, int t, double bi) {
  p.b(i) = bi;
  scr().free().t(" Vo. Bo. lectura de  restricción ").i(i);
  p.TIPO(i) = t;
  if (t != kBadType) return true;
  scr().blank();
  scr().bell();
  scr().ff(" tipo de restricción  ERRONEO ");
  return false;
}

// The plain line of a wrong or suspicious parameter: the value, two blanks
// and the text.
void paramLine(const Field& value, std::string_view text) {
  scr().bell();
  scr().put(value).put("  ").put(text).end();
}

char typeChar(int tipo) {
  switch (tipo) {
    case kLess: return '<';
    case kEqual: return '=';
    case kGreater: return '>';
    default: return '?';
  }
}

// Text of x right-aligned in w columns.
Field textField(std::string_view text, int w) {
  Field f;
  size_t n = text.size() < sizeof f.s ? text.size() : sizeof f.s;
  int pad = w - static_cast<int>(n);
  if (pad < 0) pad = 0;
  if (pad + n > sizeof f.s) pad = static_cast<int>(sizeof f.s - n);
  std::memset(f.s, ' ', static_cast<size_t>(pad));
  std::memcpy(f.s + pad, text.data(), n);
  f.len = pad + static_cast<int>(n);
  return f;
}

// The shortest text that reads back to x (as the free-form reader and
// strtod read numbers), into buf; its length.
int shortestText(double x, char* buf, int size) {
  auto r = std::to_chars(buf, buf + size, x);
  return r.ec == std::errc() ? static_cast<int>(r.ptr - buf) : 0;
}

// True when the free-form reader takes the text back to x.
bool readsBack(std::string_view text, double x) {
  size_t s = 0;
  while (s < text.size() && text[s] == ' ') ++s;
  double v = 0.0;
  return parseReal(text.substr(s), v) && v == x;
}

// True when LEENUM takes the text back to x.
bool scansBack(std::string_view text, double x) {
  double v = 0.0;
  return LEENUM(text, v) && v == x;
}

// Adds delta units of the last digit to a decimal text "[-]ddd[.ddd]";
// false when the text would change its length or sign.
bool bumpLast(char* t, int len, int delta) {
  int carry = delta;
  int stop = (len > 0 && t[0] == '-') ? 1 : 0;
  for (int i = len - 1; i >= stop && carry != 0; --i) {
    if (t[i] == '.') continue;
    int d = t[i] - '0' + carry;
    carry = 0;
    while (d < 0) d += 10, --carry;
    while (d > 9) d -= 10, ++carry;
    t[i] = static_cast<char>('0' + d);
  }
  return carry == 0;
}

// A text without exponent that LEENUM takes back to x (|x| of moderate
// size), into buf; its length, 0 when none was found.  LEENUM forms
// (I + F) with F = fraction digits x 10^-k, which is not correctly rounded:
// the decimal forms near x are tried until one scans back.
int scanningFixed(double x, char* buf, int size) {
  int n = shortestText(x, buf, size);
  if (n > 0 && std::memchr(buf, 'e', static_cast<size_t>(n)) == nullptr &&
      scansBack(std::string_view(buf, static_cast<size_t>(n)), x))
    return n;
  for (int k = 1; k <= 40; ++k) {
    auto r = std::to_chars(buf, buf + size, x, std::chars_format::fixed, k);
    if (r.ec != std::errc()) return 0;
    n = static_cast<int>(r.ptr - buf);
    if (n > 60) return 0;
    if (scansBack(std::string_view(buf, static_cast<size_t>(n)), x)) return n;
    char t[64];
    for (int d = 1; d <= 20; ++d) {
      for (int sign : {1, -1}) {
        std::memcpy(t, buf, static_cast<size_t>(n));
        if (bumpLast(t, n, sign * d) && scansBack(std::string_view(t, static_cast<size_t>(n)), x)) {
          std::memcpy(buf, t, static_cast<size_t>(n));
          return n;
        }
      }
    }
  }
  return 0;
}

// A text that LEENUM takes back to x, into buf (at least 96 bytes); its
// length.  The shortest decimal form when it scans back; otherwise a form
// without exponent; otherwise a mantissa m and an exponent P chosen so that
// m x 10^P rounds to x, m itself written in a form that scans back.
int scanningText(double x, char* buf) {
  constexpr int kBuf = 96;
  int n = shortestText(x, buf, kBuf);
  if (n > 0 && scansBack(std::string_view(buf, static_cast<size_t>(n)), x)) return n;
  const double ax = std::fabs(x);
  if (ax > 1e-20 && ax < 1e17) {
    n = scanningFixed(x, buf, kBuf);
    if (n > 0) return n;
  }
  const int E = static_cast<int>(std::floor(std::log10(ax)));
  for (int P = E - 15; P <= E + 1; ++P) {
    const double t = std::pow(10.0, static_cast<double>(P));  // as LEENUM forms it
    if (!std::isfinite(t) || t == 0.0) continue;
    // The mantissas next to |x| / 10^P, nearest first.
    double cands[9];
    cands[0] = ax / t;
    for (int k = 1; k < 9; k += 2) {
      cands[k] = std::nextafter(cands[k == 1 ? 0 : k - 2], 0.0);
      cands[k + 1] = std::nextafter(cands[k == 1 ? 0 : k - 1], INFINITY);
    }
    for (const double cand : cands) {
      if (cand * t != ax) continue;
      char mant[72];
      const int mn = scanningFixed(cand, mant, sizeof mant);
      if (mn == 0) continue;
      int len = 0;
      if (x < 0) buf[len++] = '-';
      std::memcpy(buf + len, mant, static_cast<size_t>(mn));
      len += mn;
      auto r = std::to_chars(buf + len, buf + kBuf, P);
      const int out = static_cast<int>(r.ptr - buf);
      std::memmove(buf + len + 1, buf + len, static_cast<size_t>(out - len));
      buf[len] = 'e';
      if (scansBack(std::string_view(buf, static_cast<size_t>(out + 1)), x)) return out + 1;
    }
  }
  return shortestText(x, buf, kBuf);  // the nearest there is
}

// Values of a vector, five to a line, each in 15 columns with 6 decimals and
// a blank.
template <class Get>
void writeValues(Channel& out, int n, Get get) {
  for (int j = 1; j <= n; ++j) {
    out.put(savedValue(get(j), 15)).put(" ");
    if (j % 5 == 0 || j == n) out.end();
  }
}

}  // namespace

// LEEDAT: reads the problem and its parameters, acknowledging every item.
ReadEnd LEEDAT(LineInput& in, LpProblem& p, SolverParams& sp, ProblemLimits& lim, bool penalty) {
  lim.ICONT = 1;
  ReadStatus st;

  int n = 0;
  st = readOneInt(in, n);
  if (st != kReadOk) return readFailure("N", 0, failedLine(in, st));
  p.n = n;
  scr().ff(" Vo. Bo. lectura de  N ");
  if (const ReadEnd fit = fitsVars(n, lim); fit != ReadEnd::Accepted) return fit;

  int m = 0;
  st = readOneInt(in, m);
  if (st != kReadOk) return readFailure("M", 0, failedLine(in, st));
  p.m = m;
  scr().ff(" Vo. Bo. lectura de  M ");
  if (const ReadEnd fit = fitsRows(m, p, lim); fit != ReadEnd::Accepted) return fit;

  int imin = LEEIMIN(in);
  if (imin == -3) return readFailure("IMIN", 0, in.lineNo() + 1);
  if (imin != 1 && imin != 0) {
    scr().ff(" ERROR en lectura de  IMIN : min  o  max ");
    return ReadEnd::WrongItem;
  }
  p.IMIN = imin;
  scr().ff(" Vo. Bo. lectura de  IMIN : min  o  max ");

  st = readCosts(in, n, p.c);
  if (st != kReadOk) return readFailure("C", 0, failedLine(in, st));
  scr().ff(" Vo. Bo. lectura de  C ");

  for (int i = 1; i <= m; ++i) {
    st = readRow(in, n, p.A, i);
    if (st != kReadOk)
      return readFailure("coeficientes de la restricción", i, failedLine(in, st));
    std::string_view line;
    if (!in.getLine(line)) return readFailure("tipo de la restricción", i, in.lineNo() + 1);
    std::string_view text;
    int t = plainType(line, text);
    double bi = 0.0;
    if (in.tooLong() || plainRhsCut(line, text) || !LEENUM(text, bi)) {
      scr().free().t(" error en lectura de term. indep.").i(i);
      return ReadEnd::WrongItem;
    }
    if (!storeRowEnd(p, i, t, bi)) return ReadEnd::WrongItem;
  }

  double eps = 0.0;
  st = readOneReal(in, eps);
  if (st != kReadOk) {
    sp.EPS0 = kEps0Default;
    scr().free().bellChar().t(" falta valor de  EPS0");
    scr().ff(" valor por defecto :   0.000001");
  } else if (eps <= 0.0) {
    paramLine(fmtExp(eps, 16, 8), "VALOR ERRONEO DE EPS0, LEIDO EN ARCHIVO");
    sp.EPS0 = kEps0Default;
  } else if (eps >= kEpsSuspicious) {
    sp.EPS0 = eps;
    paramLine(fmtExp(eps, 16, 8), "VALOR SOSPECHOSO DE EPS0, LEIDO EN ARCHIVO");
  } else {
    sp.EPS0 = eps;
    scr().ff(" Vo. Bo. lectura de  EPS0 ");
  }

  int nmit = 0;
  st = readOneInt(in, nmit);
  if (st != kReadOk) {
    sp.NMIT = 3 * m;
    scr().bell();
    scr().ff(" falta valor de  NMIT : núm. máx. de iteraciones");
    scr().free().t(" valor por defecto :  ").i(sp.NMIT);
  } else if (nmit < 1) {
    paramLine(fmtInt(nmit, 5), "VALOR ERRONEO DE NMIT, LEIDO EN ARCHIVO");
    sp.NMIT = 3 * m;
  } else if (nmit > 10 * m) {
    sp.NMIT = nmit;
    paramLine(fmtInt(nmit, 5), "VALOR SOSPECHOSO DE NMIT, LEIDO EN ARCHIVO");
  } else {
    sp.NMIT = nmit;
    scr().ff(" Vo. Bo. lectura de  NMIT ");
  }

  int irp = 0;
  st = readOneInt(in, irp);
  if (st != kReadOk) {
    sp.IRP = 0;
    scr().bell();
    scr().ff(" falta valor de IRP : indicador de resultados parc.");
    scr().free().t(" valor por defecto :  ").i(0);
  } else if (irp < 0 || irp > 3) {
    paramLine(fmtInt(irp, 5), "VALOR ERRONEO DE INDICADOR DE RESULTADOS");
    sp.IRP = 0;
  } else {
    sp.IRP = irp;
    scr().ff(" Vo. Bo. lectura de  IRP ");
  }

  if (penalty) {
    int ip = 0;
    st = readOneInt(in, ip);
    if (st != kReadOk) {
      sp.IP_R_CA = 1;
      scr().bell();
      scr()
          .free()
          .t(" falta valor de IP_R_CA: indicador de prioridad ")
          .t(" relativa para costos reducidos artificiales.");
      scr().free().t(" valor por defecto :  ").i(1);
    } else if (ip < 0 || ip > 1) {
      paramLine(fmtInt(ip, 5), "VALOR ERRONEO DE INDICADOR DE RESULTADOS");
      sp.IP_R_CA = 1;
    } else {
      sp.IP_R_CA = ip;
      scr().ff(" Vo. Bo. lectura de  IP_R_CA ");
    }
  }

  scr().ff("");
  scr().ff(" Fin de lectura de archivo de datos ");
  return ReadEnd::Accepted;
}

Field savedValue(double x, int w) {
  Field f = fmtFixed(x, w, 6);
  if (readsBack(f.view(), x)) return f;
  char buf[64];
  return textField(std::string_view(buf, static_cast<size_t>(shortestText(x, buf, sizeof buf))), w);
}

// The text of a type line after its type character: columns 2 to 80.
constexpr int kPlainRhsMax = 79;
// The field of a labelled type line: columns 2 to 31.
constexpr int kLabelledRhsMax = 30;

Field savedRhsPlain(double x, int w) {
  Field f = fmtFixed(x, w, 6);
  // At most 6 decimals (as typed, or as LEENUM took such a text), and
  // within the line: as always.
  if (f.len <= kPlainRhsMax && (readsBack(f.view(), x) || scansBack(f.view(), x))) return f;
  char buf[96];
  return textField(std::string_view(buf, static_cast<size_t>(scanningText(x, buf))), w);
}

Field savedRhsLabelled(double x, int w) {
  Field f = fmtFixed(x, w, 6);
  if (f.len <= kLabelledRhsMax && readsBack(f.view(), x)) return f;
  // The field needs a point: without one its digits carry 15 implied
  // decimals.
  char buf[72];
  int n = shortestText(x, buf, 64);
  const char* e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<size_t>(n)));
  if (std::memchr(buf, '.', static_cast<size_t>(n)) == nullptr) {
    const int at = e ? static_cast<int>(e - buf) : n;
    std::memmove(buf + at + 1, buf + at, static_cast<size_t>(n - at));
    buf[at] = '.';
    ++n;
  }
  return textField(std::string_view(buf, static_cast<size_t>(n)), w);
}

Field savedEps0(double eps) {
  Field f = fmtExp(eps, 12, 6);
  if (readsBack(f.view(), eps)) return f;
  char buf[64];
  return textField(std::string_view(buf, static_cast<size_t>(shortestText(eps, buf, sizeof buf))), 12);
}

double savedRhsValue(double x) {
  const Field f = savedRhsPlain(x, 14);
  double v = 0.0;
  return LEENUM(f.view(), v) ? v : x;
}

void asSaved(const LpProblem& p, LpProblem& out, bool labelled) {
  out = p;
  if (labelled) return;
  for (int i = 1; i <= p.m; ++i) out.b(i) = savedRhsValue(p.b(i));
}

// GRADAT: writes the problem and its parameters in the plain layout.
void GRADAT(Channel& out, const LpProblem& p, const SolverParams& sp, bool penalty) {
  out.put(fmtInt(p.n, 5)).end();
  out.put(fmtInt(p.m, 5)).end();
  out.plain(p.IMIN == 1 ? "min" : "max");
  writeValues(out, p.n, [&](int j) { return p.c(j); });
  out.plain("    ");
  for (int i = 1; i <= p.m; ++i) {
    writeValues(out, p.n, [&](int j) { return p.A(i, j); });
    char t[2] = {typeChar(p.TIPO(i)), '\0'};
    out.put(t).put(savedRhsPlain(p.b(i), 14)).end();
  }
  out.put(savedEps0(sp.EPS0)).end();
  out.put(fmtInt(sp.NMIT, 5)).end();
  out.put(fmtInt(sp.IRP, 5)).end();
  if (penalty) out.put(fmtInt(sp.IP_R_CA, 5)).end();
}

// LEENUM: scans one number from a text field (a type line's columns 2-80).
bool LEENUM(std::string_view text, double& value) {
  value = 0.0;
  size_t L = text.size();
  while (L > 0 && text[L - 1] == ' ') --L;
  if (L == 0) return false;
  size_t s = 0;
  while (text[s] == ' ') ++s;
  size_t e = s;
  while (e < L && text[e] != ' ') ++e;
  std::string_view tok = text.substr(s, e - s);  // what follows is ignored
  const size_t none = std::string_view::npos;
  size_t dot = tok.find('.');
  size_t ex = tok.find_first_of("DdEe");

  // Parts as [from, to) ranges of the token.
  double sign = 1.0;
  size_t intFrom = 0, intTo = 0;
  if (dot != 0) {
    if (tok[0] == '+' || tok[0] == '-') {
      if (tok[0] == '-') sign = -1.0;
      intFrom = 1;
    }
    intTo = dot != none ? dot : (ex != none ? ex : tok.size());
    if (intTo < intFrom) intTo = intFrom;
  }
  size_t fracFrom = 0, fracTo = 0;
  if (dot != none) {
    fracFrom = dot + 1;
    fracTo = ex != none ? ex : tok.size();
    if (fracTo < fracFrom) fracTo = fracFrom;
  }
  size_t expFrom = 0, expTo = 0;
  long long expSign = 1;
  if (ex != none) {
    expFrom = ex + 1;
    expTo = tok.size();
    if (expFrom < expTo && (tok[expFrom] == '+' || tok[expFrom] == '-')) {
      if (tok[expFrom] == '-') expSign = -1;
      ++expFrom;
    }
    if (expFrom == expTo) return false;
  }
  if (intFrom == intTo && fracFrom == fracTo) return false;

  auto digits = [&](size_t from, size_t to) {
    for (size_t k = from; k < to; ++k)
      if (tok[k] < '0' || tok[k] > '9') return false;
    return true;
  };
  if (!digits(intFrom, intTo) || !digits(fracFrom, fracTo) || !digits(expFrom, expTo)) return false;

  double I = 0.0;
  for (size_t k = intFrom; k < intTo; ++k) I = I * 10.0 + (tok[k] - '0');
  double F = 0.0;
  for (size_t k = fracFrom; k < fracTo; ++k) F = F * 10.0 + (tok[k] - '0');
  if (fracTo > fracFrom) F *= std::pow(10.0, -static_cast<double>(fracTo - fracFrom));
  // The exponent is a 32-bit integer: more is not a number.
  long long P = 0;
  for (size_t k = expFrom; k < expTo; ++k) {
    P = P * 10 + (tok[k] - '0');
    if (P > INT_MAX) return false;
  }
  P *= expSign;
  double x = (I + F) * std::pow(10.0, static_cast<double>(P)) * sign;
  if (!std::isfinite(x)) return false;
  value = x;
  return true;
}

// LEEIMIN: reads the sense word from the first 10 characters of a line.
int LEEIMIN(LineInput& in) {
  std::string_view line;
  if (!in.getLine(line)) return -3;
  if (in.tooLong()) return -1;  // no sense line goes on that long
  std::string_view f = line.substr(0, 10);
  size_t L = f.size();
  while (L > 0 && f[L - 1] == ' ') --L;
  if (L != 3) return -1;
  f = f.substr(0, 3);
  if (f == "min" || f == "Min" || f == "MIN") return 1;
  if (f == "max" || f == "Max" || f == "MAX") return 0;
  return -1;
}

int TIPRES_DUAL(std::string_view line, int& len) {
  int code = firstCp437(line, len);
  if (code == kCp437LessEqual) return kLess;
  if (code == kCp437GreaterEqual) return kGreater;
  return TIPRES(code >= 0 && code < 128 ? static_cast<char>(code) : '?');
}

bool fixedReal(std::string_view field, int implied, double& v) {
  char tok[128];
  size_t n = 0;
  for (char ch : field) {
    if (ch == ' ') continue;
    if (n == sizeof tok) return false;
    tok[n++] = ch;
  }
  if (n == 0) return false;
  std::string_view t(tok, n);
  if (t.find('.') != std::string_view::npos) return parseReal(t, v);
  // No point: the digits carry `implied` decimals.
  size_t ex = t.find_first_of("DdEe");
  int e = 0;
  if (ex != std::string_view::npos && !parseInt(t.substr(ex + 1), e)) return false;
  std::string_view mant = t.substr(0, ex);
  // The digits with the exponent less the implied decimals: "MANTeEXP".
  char scaled[sizeof tok + 32];
  std::memcpy(scaled, mant.data(), mant.size());
  size_t len = mant.size();
  scaled[len++] = 'e';
  auto r = std::to_chars(scaled + len, scaled + sizeof scaled, static_cast<long long>(e) - implied);
  len = static_cast<size_t>(r.ptr - scaled);
  return parseReal(std::string_view(scaled, len), v);
}

// LEEDAT_DUAL: reads a problem in the labelled layout, acknowledging every
// item.
ReadEnd LEEDAT_DUAL(LineInput& in, LpProblem& p, ProblemLimits& lim) {
  lim.ICONT = 1;
  std::string_view line;
  ReadStatus st;
  // The next line, whole: false at the end of the file or for a line cut
  // at its end.
  auto next = [&] { return in.getLine(line) && !in.tooLong(); };
  // The line a failed next() stopped on.
  auto failedAt = [&] { return in.tooLong() ? in.lineNo() : in.lineNo() + 1; };

  int n = 0;
  if (!next()) return readFailure("N", 0, failedAt());
  if (!intField(line, 21, 40, n)) return readFailure("N", 0, in.lineNo());
  p.n = n;
  scr().ff(" Vo. Bo. lectura de  N ");
  if (const ReadEnd fit = fitsVars(n, lim); fit != ReadEnd::Accepted) return fit;

  if (!next()) return readFailure("C", 0, failedAt());  // the label of c
  st = readCosts(in, n, p.c);
  if (st != kReadOk) return readFailure("C", 0, failedLine(in, st));
  scr().ff(" Vo. Bo. lectura de  C ");

  int imin = 0;
  if (!next()) return readFailure("IMIN", 0, failedAt());
  if (!intField(line, 21, 40, imin)) return readFailure("IMIN", 0, in.lineNo());
  // A sense other than 1 (min) or 0 (max) would be listed as one sense and
  // solved as the other: it is refused like a wrong sense word.
  if (imin != 0 && imin != 1) {
    scr().ff(" ERROR en lectura de  IMIN : min  o  max ");
    return ReadEnd::WrongItem;
  }
  p.IMIN = imin;
  scr().ff(" Vo. Bo. lectura de  IMIN : min  o  max ");

  int m = 0;
  if (!next()) return readFailure("M", 0, failedAt());
  if (!intField(line, 21, 40, m)) return readFailure("M", 0, in.lineNo());
  p.m = m;
  scr().ff(" Vo. Bo. lectura de  M ");
  if (const ReadEnd fit = fitsRows(m, p, lim); fit != ReadEnd::Accepted) return fit;

  for (int i = 1; i <= m; ++i) {
    if (!next()) return readFailure("coeficientes de la restricción", i, failedAt());
    st = readRow(in, n, p.A, i);
    if (st != kReadOk)
      return readFailure("coeficientes de la restricción", i, failedLine(in, st));
    if (!next()) return readFailure("tipo de la restricción", i, failedAt());
    int t = kBadType;
    double bi = 0.0;
    if (!labelledType(line, t, bi)) return readFailure("tipo de la restricción", i, in.lineNo());
    if (!storeRowEnd(p, i, t, bi)) return ReadEnd::WrongItem;
  }
  return ReadEnd::Accepted;
}

// GRADAT_DUAL: writes the problem in the labelled layout.
void GRADAT_DUAL(Channel& out, const LpProblem& p) {
  out.put(" no. de var.   : n =").put(fmtInt(p.n, 4)).end();
  out.ff("coef. de la función objetivo : Ci");
  writeValues(out, p.n, [&](int j) { return p.c(j); });
  out.put(" 1 = min ; 0 = max :").put(fmtInt(p.IMIN, 2)).end();
  out.put(" no. de restr. : m =").put(fmtInt(p.m, 4)).end();
  for (int i = 1; i <= p.m; ++i) {
    out.put(" restr.").put(fmtInt(i, 3)).end();
    writeValues(out, p.n, [&](int j) { return p.A(i, j); });
    char t[2] = {typeChar(p.TIPO(i)), '\0'};
    out.put(t).put(savedRhsLabelled(p.b(i), 15)).end();
  }
}

}  // namespace lp
