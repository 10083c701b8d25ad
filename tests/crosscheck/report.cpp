// Reading results files back and checking them.
#include "tests/crosscheck/report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace cc {

namespace {

// Cuts the text at each line feed and drops one carriage return before it, so files with either
// line ending compare alike. Blank lines are kept, since callers rely on line indexes and on which
// line follows which. A last line without a line feed still counts.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char ch : text) {
    if (ch == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// Strips blanks only, not tabs; a line of blanks gives an empty string.
std::string trimLeft(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a);
}

bool contains(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// Searching backwards from position 0 can only match at the very start, so a long line is not
// scanned.
bool startsWith(const std::string& s, const char* what) { return s.rfind(what, 0) == 0; }

// " X12 =" or " X1  =" at the start of a line: the variable number and the
// position after the equals sign.
bool solutionLine(const std::string& s, int* j, size_t* after) {
  // The outputs are written only on success. For " X12 =" the digits give 12, the equals sign
  // stands at index 5, and the position handed back is 6.
  if (!startsWith(s, " X")) return false;
  size_t k = 2;
  int v = 0;
  size_t digits = 0;
  while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) {
    v = v * 10 + (s[k] - '0');
    ++k;
    ++digits;
  }
  if (digits == 0 || digits > 3) return false;
  while (k < s.size() && s[k] == ' ') ++k;
  if (k >= s.size() || s[k] != '=') return false;
  *j = v;
  *after = k + 1;
  return true;
}

// The value of a solution line: fixed notation with 6 decimals. A reduced
// cost that fills its whole field follows without a blank
// ("0.000000-4600845.712989"), so the value ends after its 6th decimal.
bool solutionValue(const std::string& s, double* v) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return false;
  size_t k = a;
  if (s[k] == '-' || s[k] == '+') ++k;
  while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
  if (k >= s.size() || s[k] != '.') return false;
  // In "0.000000-4600845.712989" the point is at index 1, so the scan stops at index 8 and leaves
  // "0.000000" as the value. With fewer than six decimals k falls short of dot + 7 and the line is
  // refused.
  size_t dot = k++;
  while (k < s.size() && k < dot + 7 && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
  if (k != dot + 7) return false;
  std::string t = s.substr(a, k - a);
  char* end = nullptr;
  *v = std::strtod(t.c_str(), &end);
  return end != t.c_str() && *end == '\0';
}

// First run of characters other than blanks, or an empty string when there is none. Whatever
// follows it is ignored, which lets parseReportReal work on the rest of a whole line.
std::string firstToken(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find(' ', a);
  return s.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// A listing item "x12 =  3.5": label letter, number, equals sign, value.
// Reads all items of the listing lines that start right after line `from`
// (the first listing line may come after a few other lines) into v.
bool readListing(const std::vector<std::string>& lines, size_t from, char label, std::vector<double>* v,
                 std::string* note);

}  // namespace

// Brings the notations to one that strtod accepts, converts, then derives the unit from the digits
// as written. On failure neither output is touched.
bool parseReportReal(const std::string& text, double* v, double* unit) {
  std::string t = firstToken(text);
  if (t.empty()) return false;
  if (t == "." || t == "-." || t == "+.") {
    // A value that rounds to zero in a field without room for the "0".
    *v = t == "-." ? -0.0 : 0.0;
    // No digit was printed at all, so the value is known only to the nearest integer.
    if (unit) *unit = 0.5;
    return true;
  }
  bool hasExp = false;
  // strtod knows no "D" exponent. A single capital "E" also lets the unit computation below look
  // for one letter.
  for (auto& ch : t) {
    if (ch == 'D' || ch == 'd' || ch == 'e') ch = 'E';
    if (ch == 'E') hasExp = true;
  }
  if (!hasExp) {
    // "0.100000-119": the exponent sign straight after the mantissa.
    for (size_t k = 1; k < t.size(); ++k) {
      if ((t[k] == '+' || t[k] == '-') && std::isdigit(static_cast<unsigned char>(t[k - 1]))) {
        t.insert(k, 1, 'E');
        break;
      }
    }
  }
  char* end = nullptr;
  double r = std::strtod(t.c_str(), &end);
  // The whole token must be a number. The finite test also turns away "Inf", "NaN" and values that
  // overflow a double.
  if (end == t.c_str() || *end != '\0' || !std::isfinite(r)) return false;
  *v = r;
  if (unit) {
    size_t e = t.find('E');
    std::string mant = t.substr(0, e);
    size_t dot = mant.find('.');
    // Half a unit is 0.5 * 10^(exponent - decimals). "0.100000E-119" has 6 decimals and exponent
    // -119, giving 0.5e-125; "12" has neither, giving 0.5.
    int decimals = dot == std::string::npos ? 0 : static_cast<int>(mant.size() - dot - 1);
    int exponent = e == std::string::npos ? 0 : std::atoi(t.c_str() + e + 1);
    *unit = 0.5 * std::pow(10.0, exponent - decimals);
  }
  return true;
}

bool hasRoundingWarning(const std::string& text) {
  std::vector<std::string> lines = splitLines(text);
  // Each line is tested together with its successor. Writing the bound as i + 1 avoids the
  // wraparound that size() - 1 would have on an empty text.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& s = lines[i];
    // Every warning of an answer that does not hold: its own first line, and
    // the line of the reason.
    if (s.rfind(" ATENCION: ", 0) == 0 &&
        contains(lines[i + 1], " (ERRORES DE REDONDEO); REVISE LA ESCALA DE LOS DATOS O EPS0"))
      return true;
  }
  return false;
}

// A first pass over all lines notes where each kind of outcome first appears; the outcome chosen
// from that sets the line after which x, the listings and z are searched. Any part that cannot be
// read turns the outcome back to Unknown, with the reason in note.
Parsed parseResults(const std::string& text) {
  Parsed p;
  p.warning = hasRoundingWarning(text);
  std::vector<std::string> lines = splitLines(text);
  bool limit = false, refused = false;
  int infeasibleAt = -1, unboundedAt = -1, optimalAt = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& s = lines[i];
    if (contains(s, "NUMERO DE ITERACIONES MAYOR AL MAXIMO")) limit = true;
    if (contains(s, "no es posible obtener la matriz identidad") || contains(s, "hay COSTOS REDUCIDOS NEGATIVOS"))
      refused = true;
    if (infeasibleAt < 0 && contains(s, "EL PROBLEMA NO TIENE SOLUCION")) infeasibleAt = static_cast<int>(i);
    if (unboundedAt < 0 && contains(s, "OPTIMO NO ACOTADO")) unboundedAt = static_cast<int>(i);
    // The text must start the line apart from blanks, so the heading "OTRA SOLUCION OPTIMA" of a
    // second solution is not taken for the outcome.
    if (optimalAt < 0 && (startsWith(trimLeft(s), "SOLUCION OPTIMA") || contains(s, "NUMERO INFINITO DE SOLUCIONES")))
      optimalAt = static_cast<int>(i);
    if (contains(s, "NUMERO INFINITO DE SOLUCIONES")) p.alternative = true;
    // Compared as a whole line: text before or after it would prevent the match.
    if (s == " regla de Bland") p.bland = true;
  }
  // Counts kinds, not lines: an optimum announced both as optimal and as having infinitely many
  // solutions is still one kind.
  int kinds = (infeasibleAt >= 0) + (unboundedAt >= 0) + (optimalAt >= 0);
  int at = -1;
  // Refusal, then the iteration limit, take precedence over any outcome line that may also be
  // present, and end the reading without x or z.
  if (refused) {
    p.outcome = Outcome::Refused;
    return p;
  }
  if (limit) {
    p.outcome = Outcome::Limit;
    return p;
  }
  if (kinds == 0) {
    // The outcome is still Unknown here, and checkAgainst passes this note on as the fault.
    p.note = "no outcome line in the results file";
    return p;
  }
  if (kinds > 1) {
    p.note = "more than one kind of outcome line in the results file";
    return p;
  }
  if (infeasibleAt >= 0) {
    p.outcome = Outcome::Infeasible;
    return p;
  }
  if (unboundedAt >= 0) {
    p.outcome = Outcome::Unbounded;
    at = unboundedAt;
  } else {
    p.outcome = Outcome::Optimal;
    at = optimalAt;
  }

  // The solution lines: the first run of " X<j>  =" lines after the outcome.
  size_t i = static_cast<size_t>(at) + 1;
  int j = 0;
  size_t after = 0;
  while (i < lines.size() && !solutionLine(lines[i], &j, &after)) ++i;
  for (; i < lines.size() && solutionLine(lines[i], &j, &after); ++i) {
    double v = 0;
    // The numbers must run 1, 2, 3 without gaps or repeats: X3 straight after X1 is refused
    // because 2 is expected. When no solution line exists at all, x stays empty and checkFeasible
    // reports the count.
    if (j != static_cast<int>(p.x.size()) + 1 || !solutionValue(lines[i].substr(after), &v)) {
      p.note = "unreadable solution line: \"" + lines[i] + "\"";
      p.outcome = Outcome::Unknown;
      return p;
    }
    p.x.push_back(v);
  }

  // The other optimal solution and the extreme direction.
  for (size_t k = static_cast<size_t>(at) + 1; k < lines.size(); ++k) {
    const std::string& s = lines[k];
    bool ok = true;
    // Only the first such heading is read; the empty test keeps a later one from appending to the
    // same vector.
    if (contains(s, "OTRA SOLUCION OPTIMA") && p.x2.empty()) ok = readListing(lines, k + 1, 'x', &p.x2, &p.note);
    // The mixed-case heading is matched in two pieces around its accented letter, whose bytes
    // differ between CP437 and UTF-8.
    bool direction = contains(s, "DIRECCION EXTREMA") || (contains(s, " Direcci") && contains(s, " extrema"));
    // A rounding warning may name the extreme direction too, and no listing need follow that line.
    if (direction && !contains(s, "ATENCION") && p.d.empty())
      ok = readListing(lines, k + 1, 'd', &p.d, &p.note);
    if (!ok) {
      p.outcome = Outcome::Unknown;
      return p;
    }
  }

  // The objective value.
  for (size_t k = static_cast<size_t>(at) + 1; k < lines.size(); ++k) {
    const std::string& s = lines[k];
    // The offsets 9 and 6 are the lengths of the prefixes tested. The first objective line after
    // the outcome settles z; if there is none, haveZ stays false and the caller decides whether
    // that matters.
    std::string rest;
    if (startsWith(s, " z min = ")) rest = s.substr(9);
    else if (startsWith(s, " z  = ")) rest = s.substr(6);
    else if (startsWith(s, "   z  max  ") && s.find('=') != std::string::npos) rest = s.substr(s.find('=') + 1);
    else continue;
    double v = 0;
    if (!parseReportReal(rest, &v, &p.zUnit)) {
      p.note = "unreadable objective line: \"" + s + "\"";
      p.outcome = Outcome::Unknown;
      return p;
    }
    p.haveZ = true;
    p.z = v;
    break;
  }
  return p;
}

namespace {

// The label must be followed at once by a digit, so a word that merely begins with the same letter
// does not start a listing.
bool listingLine(const std::string& s, char label) {
  size_t a = s.find_first_not_of(' ');
  return a != std::string::npos && a + 1 < s.size() && s[a] == label &&
         std::isdigit(static_cast<unsigned char>(s[a + 1]));
}

// Reads the items of one listing line, numbered on from v->size() + 1.
bool readListingLine(const std::string& s, char label, std::vector<double>* v) {
  // Each turn handles one item and leaves k at the label of the next, or at npos when the line is
  // used up.
  size_t k = s.find_first_not_of(' ');
  while (k != std::string::npos) {
    if (s[k] != label) return false;
    size_t e = k + 1;
    int j = 0;
    while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) j = j * 10 + (s[e++] - '0');
    // Numbering carries over from line to line: with four values already in v, the next item must
    // be number 5. A skipped or repeated item is thus noticed.
    if (j != static_cast<int>(v->size()) + 1) return false;
    while (e < s.size() && s[e] == ' ') ++e;
    if (e >= s.size() || s[e] != '=') return false;
    double x = 0;
    if (!parseReportReal(s.substr(e + 1), &x)) return false;
    v->push_back(x);
    // parseReportReal has just found a token here, so valStart is valid. The same blank that ended
    // that token ends the value.
    size_t valStart = s.find_first_not_of(' ', e + 1);
    size_t valEnd = s.find(' ', valStart);
    k = valEnd == std::string::npos ? valEnd : s.find_first_not_of(' ', valEnd);
  }
  return true;
}

bool readListing(const std::vector<std::string>& lines, size_t from, char label, std::vector<double>* v,
                 std::string* note) {
  size_t i = from;
  size_t stop = lines.size();  // at IRP 3 a whole tableau comes first
  while (i < stop && !listingLine(lines[i], label)) ++i;
  if (i >= stop) {
    *note = std::string("no listing \"") + label + "\" after line " + std::to_string(from);
    return false;
  }
  // The listing ends at the first line that does not begin with an item, a blank line included.
  for (; i < lines.size() && listingLine(lines[i], label); ++i) {
    if (!readListingLine(lines[i], label, v)) {
      *note = "unreadable listing line: \"" + lines[i] + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace

// A direction may hold more values than variables, since listings cover all columns; only the
// first p.n are used. Too few would make the sums below read past the end, hence the early return.
std::vector<std::string> checkRay(const Problem& p, const std::vector<double>& d, bool improving,
                                  const Tolerances& tol) {
  std::vector<std::string> faults;
  char buf[256];
  if (static_cast<int>(d.size()) < p.n) {
    std::snprintf(buf, sizeof buf, "direction with %zu values for %d variables", d.size(), p.n);
    faults.push_back(buf);
    return faults;
  }
  double norm = 0;
  for (int j = 0; j < p.n; ++j) {
    norm += std::fabs(d[j]);
    if (d[j] < -tol.feas) {
      std::snprintf(buf, sizeof buf, "direction d%d = %.6f is negative", j + 1, d[j]);
      faults.push_back(buf);
    }
  }
  for (int i = 0; i < p.m; ++i) {
    double ad = 0, mag = 0, size = 0;
    for (int j = 0; j < p.n; ++j) {
      ad += val(p.a[i][j]) * d[j];
      mag += std::fabs(val(p.a[i][j]));
      size += std::fabs(val(p.a[i][j]) * d[j]);
    }
    // mag bounds what rounding the printed values can add to the sum, while size scales with the
    // terms themselves and so covers arithmetic error on large numbers.
    double slack = tol.feas + tol.rounding * mag + tol.rowRel * size;
    // The right-hand side plays no part: a step of any length stays feasible only if A d itself
    // has the sign the row type allows.
    if ((p.type[i] < 0 && ad > slack) || (p.type[i] > 0 && ad < -slack) || (p.type[i] == 0 && std::fabs(ad) > slack)) {
      std::snprintf(buf, sizeof buf, "direction leaves row %d: A d = %.15g", i + 1, ad);
      faults.push_back(buf);
    }
  }
  double cd = 0, mag = 0, size = 0;
  for (int j = 0; j < p.n; ++j) {
    cd += val(p.c[j]) * d[j];
    mag += std::fabs(val(p.c[j]));
    size += std::fabs(val(p.c[j]) * d[j]);
  }
  double gain = p.minimize ? -cd : cd;  // > 0: the objective improves
  double slack = tol.feas + tol.rounding * mag + tol.rowRel * size;
  // Negated rather than written as <=, so that a NaN gain also counts as a fault.
  if (improving && !(gain > slack)) {
    std::snprintf(buf, sizeof buf, "the objective does not improve along the direction: c . d = %.15g", cd);
    faults.push_back(buf);
  }
  if (!improving && std::fabs(cd) > slack) {
    std::snprintf(buf, sizeof buf, "the objective changes along a direction of optima: c . d = %.15g", cd);
    faults.push_back(buf);
  }
  if (improving && norm == 0) faults.push_back("zero direction");
  return faults;
}

// Unlike checkRay this wants exactly p.n values, so longer listings must be cut by the caller.
std::vector<std::string> checkFeasible(const Problem& p, const std::vector<double>& x, const Tolerances& tol) {
  std::vector<std::string> faults;
  char buf[256];
  if (static_cast<int>(x.size()) != p.n) {
    std::snprintf(buf, sizeof buf, "%zu solution values for %d variables", x.size(), p.n);
    faults.push_back(buf);
    return faults;
  }
  for (int j = 0; j < p.n; ++j) {
    if (x[j] < -tol.feas) {
      std::snprintf(buf, sizeof buf, "X%d = %.6f is negative", j + 1, x[j]);
      faults.push_back(buf);
    }
  }
  for (int i = 0; i < p.m; ++i) {
    double ax = 0, mag = 0, size = 0;
    for (int j = 0; j < p.n; ++j) {
      ax += val(p.a[i][j]) * x[j];
      mag += std::fabs(val(p.a[i][j]));
      size += std::fabs(val(p.a[i][j]) * x[j]);
    }
    double b = val(p.b[i]);
    // For the row 3 x1 + 2 x2 <= 18 with default tolerances, mag is 5 and the slack 1e-5 + 5e-7 *
    // 5 = 1.25e-5, so Ax may reach 18.0000125.
    double slack = tol.feas + tol.rounding * mag + tol.rowRel * (size + std::fabs(b));
    bool bad = (p.type[i] < 0 && ax > b + slack) || (p.type[i] > 0 && ax < b - slack) ||
               (p.type[i] == 0 && std::fabs(ax - b) > slack);
    if (bad) {
      std::snprintf(buf, sizeof buf, "row %d: Ax = %.15g %s %.15g violated", i + 1, ax,
                    p.type[i] < 0 ? "<=" : p.type[i] > 0 ? ">=" : "=", b);
      faults.push_back(buf);
    }
  }
  return faults;
}

namespace {

// c . x of a printed solution, and the slack allowed between it and a z.
struct CostOf {
  double cx = 0, slack = 0;
};
// Sums over the shorter of p.n and x, so a short vector is not read past its end. The slack has
// the same form as that of a row, without a right-hand side.
CostOf costOf(const Problem& p, const std::vector<double>& x, const Tolerances& tol) {
  CostOf r;
  double mag = 0, size = 0;
  for (int j = 0; j < p.n && j < static_cast<int>(x.size()); ++j) {
    r.cx += val(p.c[j]) * x[j];
    mag += std::fabs(val(p.c[j]));
    size += std::fabs(val(p.c[j]) * x[j]);
  }
  r.slack = tol.feas + tol.rounding * mag + tol.rowRel * size;
  return r;
}

}  // namespace

// Works from the coarse to the fine: both answers must be known and agree in outcome before any
// number is compared, as later faults would only follow from the first. Equal outcomes other than
// Optimal and Unbounded need no further check.
std::vector<std::string> checkAgainst(const Problem& p, const Parsed& got, const Reference& ref,
                                      const Tolerances& tol) {
  std::vector<std::string> faults;
  char buf[256];
  if (ref.outcome == Outcome::Unknown) {
    faults.push_back("no reference answer: " + ref.note);
    return faults;
  }
  if (got.outcome == Outcome::Unknown) {
    faults.push_back("results file not understood: " + got.note);
    return faults;
  }
  if (got.outcome != ref.outcome) {
    std::snprintf(buf, sizeof buf, "outcome %s, glpsol says %s", outcomeName(got.outcome), outcomeName(ref.outcome));
    faults.push_back(buf);
    return faults;
  }
  // Relative for large z, absolute below 1: z = 36 allows 3.6e-5, z = 0.01 still allows 1e-6.
  const double zSlack = tol.zRel * std::max(1.0, std::fabs(ref.z));
  if (got.outcome == Outcome::Optimal) {
    if (!got.haveZ) {
      faults.push_back("no objective line");
    } else if (std::fabs(got.z - ref.z) > zSlack + got.zUnit) {
      std::snprintf(buf, sizeof buf, "z = %.15g, glpsol z = %.15g", got.z, ref.z);
      faults.push_back(buf);
    }
  }
  if (got.outcome == Outcome::Optimal || got.outcome == Outcome::Unbounded) {
    std::vector<std::string> f = checkFeasible(p, got.x, tol);
    faults.insert(faults.end(), f.begin(), f.end());
    // Comparing costs makes sense only for a feasible x; otherwise the faults already listed
    // explain the difference.
    if (f.empty() && got.haveZ) {
      // The printed z is c . x of the printed x; at an optimum c . x is
      // glpsol's z as well (a z printed with 6 digits says less than x).
      CostOf c = costOf(p, got.x, tol);
      if (std::fabs(c.cx - got.z) > c.slack + tol.zRel * std::fabs(got.z) + got.zUnit) {
        std::snprintf(buf, sizeof buf, "printed z = %.15g but c . x = %.15g", got.z, c.cx);
        faults.push_back(buf);
      } else if (got.outcome == Outcome::Optimal && std::fabs(c.cx - ref.z) > c.slack + zSlack) {
        std::snprintf(buf, sizeof buf, "c . x = %.15g, glpsol z = %.15g", c.cx, ref.z);
        faults.push_back(buf);
      }
    }
    if (got.outcome == Outcome::Unbounded) {
      if (got.d.empty()) faults.push_back("no extreme direction");
      // An empty direction also draws the fault about its number of values from here.
      for (const auto& f : checkRay(p, got.d, true, tol)) faults.push_back(f);
    }
    if (got.alternative && got.x2.empty() && got.d.empty())
      faults.push_back("alternative optima without another solution or a direction");
    if (got.outcome == Outcome::Optimal && !got.x2.empty()) {
      // The listing holds all columns, but checkFeasible accepts only the p.n variables of the
      // problem. A shorter one is left as it is, so that the check reports it.
      std::vector<double> x2(got.x2.begin(), got.x2.begin() + std::min<size_t>(got.x2.size(), p.n));
      for (const auto& f : checkFeasible(p, x2, tol)) faults.push_back("other optimal solution: " + f);
      if (got.haveZ && static_cast<int>(x2.size()) == p.n) {
        CostOf c = costOf(p, x2, tol);
        if (std::fabs(c.cx - got.z) > c.slack + tol.zRel * std::fabs(got.z) + got.zUnit) {
          std::snprintf(buf, sizeof buf, "other optimal solution has c . x = %.15g, z = %.15g", c.cx, got.z);
          faults.push_back(buf);
        }
      }
    }
    // Between optima the objective must stay constant, so the ray is checked with improving off.
    if (got.outcome == Outcome::Optimal && !got.d.empty())
      for (const auto& f : checkRay(p, got.d, false, tol)) faults.push_back("direction of optima: " + f);
  }
  return faults;
}

}  // namespace cc
