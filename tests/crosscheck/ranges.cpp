// Reading glpsol's sensitivity analysis report.
#include "tests/crosscheck/ranges.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <utility>

#include "tests/crosscheck/glpk.h"
#include "tests/crosscheck/runner.h"

namespace cc {

namespace {

// Reads the sensitivity report of glpsol into numbers that a test can compare. rangesWithGlpsol
// writes the LP file, runs the solver and takes the outcome from its solution file; for an optimum
// it passes the ranges file to parseRanges. That function walks the pages line by line, learns the
// column positions from the line of dashes, cuts the fields out with them and turns each into a
// Printed. Every Printed holds the value and how far rounding in print may have moved it.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The fields of the line of dashes: [begin, end) of each run of '-'.
std::vector<std::pair<size_t, size_t>> spansOf(const std::string& dashes) {
  std::vector<std::pair<size_t, size_t>> spans;
  size_t i = 0;
  while (i < dashes.size()) {
    if (dashes[i] != '-') {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < dashes.size() && dashes[j] == '-') ++j;
    spans.emplace_back(i, j);
    i = j;
  }
  return spans;
}

// A line may end before a column starts, and then the field is empty; substr alone would throw for
// a start beyond the end.
std::string field(const std::string& line, const std::pair<size_t, size_t>& span) {
  if (span.first >= line.size()) return {};
  return trim(line.substr(span.first, span.second - span.first));
}

bool isStatus(const std::string& s) { return s == "BS" || s == "NL" || s == "NU" || s == "NF" || s == "NS"; }

}  // namespace

// Sets out.res to half a unit of the last printed digit, the largest error that rounding can
// leave. "12.50" has two decimals and gives 0.005; "1.5e+06" has one decimal and exponent 6, so
// 0.5 * 10^5 = 50000. On false, `out` has been reset or partly filled and must not be used.
bool parsePrinted(const std::string& text, Printed& out) {
  const std::string t = trim(text);
  out = Printed{};
  if (t == "+Inf" || t == "-Inf") {
    out.v = (t[0] == '+' ? 1.0 : -1.0) * std::numeric_limits<double>::infinity();
    return true;
  }
  if (t == ".") {
    // Zero: a value below half a unit of the fifth decimal.
    out.res = 0.5e-5;
    return true;
  }
  // Keeps out forms that strtod would accept, such as "nan" or hexadecimal numbers. The infinities
  // contain letters and so have to be handled above.
  if (t.empty() || t.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // Catches text made of permitted characters that is still no number, such as "1-2", where strtod
  // stops at the second sign.
  if (end == t.c_str() || *end != '\0') return false;
  out.v = v;
  // Digits after the point, up to an exponent; the exponent's power of ten.
  size_t point = t.find('.');
  size_t e = t.find_first_of("eE");
  int decimals = 0;
  if (point != std::string::npos) decimals = static_cast<int>((e == std::string::npos ? t.size() : e) - point - 1);
  int exponent = e == std::string::npos ? 0 : std::atoi(t.c_str() + e + 1);
  out.res = 0.5 * std::pow(10.0, exponent - decimals);
  return true;
}

// Records are accepted only after a heading has set the section and a line of dashes has set the
// spans. A heading clears the spans, so a new page never uses the columns of the previous one. On
// an error the function returns at once without setting ok; records read before it may still be in
// the report.
RangeReport parseRanges(const std::string& text) {
  RangeReport rep;
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  enum class Section { None, Rows, Cols } section = Section::None;
  std::vector<std::pair<size_t, size_t>> spans;
  bool sawRows = false, sawCols = false;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (line.find("Row name") != std::string::npos) {
      section = Section::Rows;
      sawRows = true;
      spans.clear();
      continue;
    }
    if (line.find("Column name") != std::string::npos) {
      section = Section::Cols;
      sawCols = true;
      spans.clear();
      continue;
    }
    if (line.rfind("------", 0) == 0) {
      spans = spansOf(line);
      // The parts table below indexes the spans by fixed position, so another count would put
      // values in the wrong fields or read past the end.
      if (spans.size() != 10) {
        rep.error = "line of dashes with " + std::to_string(spans.size()) + " fields, not 10: " + line;
        return rep;
      }
      continue;
    }
    if (section == Section::None || spans.empty()) continue;
    const std::string no = field(line, spans[0]);
    if (no.empty() || no.find_first_not_of("0123456789") != std::string::npos) {
      // Not a record: blank lines, page heads, "End of report".
      if (line.rfind("GLPK", 0) == 0) spans.clear();
      continue;
    }
    RangeItem it;
    it.no = std::atoi(no.c_str());
    it.name = field(line, spans[1]);
    it.st = field(line, spans[2]);
    if (!isStatus(it.st) || it.name.empty()) {
      rep.error = "record without a name and a status: " + line;
      return rep;
    }
    if (k + 1 >= lines.size()) {
      rep.error = "record without its second line: " + line;
      return rep;
    }
    // Advances k past the second line of the record, which the loop must not see as a line of its
    // own.
    const std::string& line2 = lines[++k];
    // Fields 4 to 7 hold a different quantity on each of the two lines, which is why the source
    // line is stored with the span number. Activity stands on the first line only.
    struct {
      const std::string* src;
      size_t span;
      Printed* dst;
      const char* what;
    } parts[] = {
        {&line, 3, &it.activity, "Activity"},          {&line, 4, &it.second, "Slack / Obj coef"},
        {&line, 5, &it.lower, "Lower bound"},          {&line, 6, &it.actLow, "Activity range (low)"},
        {&line, 7, &it.coefLow, "Obj coef range (low)"}, {&line2, 4, &it.marginal, "Marginal"},
        {&line2, 5, &it.upper, "Upper bound"},         {&line2, 6, &it.actHigh, "Activity range (high)"},
        {&line2, 7, &it.coefHigh, "Obj coef range (high)"},
    };
    for (auto& part : parts) {
      const std::string f = field(*part.src, spans[part.span]);
      if (!parsePrinted(f, *part.dst)) {
        rep.error = std::string(part.what) + " of " + it.name + " is not a number: \"" + f + "\"";
        return rep;
      }
    }
    (section == Section::Rows ? rep.rows : rep.cols).push_back(it);
  }
  // A text cut off before the columns would otherwise pass as a complete report. Headings are
  // enough: a section without records is accepted.
  if (!sawRows || !sawCols) {
    rep.error = "no page of rows or no page of columns";
    return rep;
  }
  rep.ok = true;
  return rep;
}

// Outcome and z are filled before the ranges are read, so they remain valid when the report cannot
// be used; the note then says why.
GlpsolRanges rangesWithGlpsol(const std::string& glpsol, const std::string& dir, const Problem& p) {
  GlpsolRanges g;
  const std::string base = "p" + std::to_string(p.id);
  if (!writeFile(dir + "/" + base + ".lp", lpFile(p))) {
    g.note = "cannot write " + dir + "/" + base + ".lp";
    return g;
  }
  // No presolver: the report needs the final basis of the problem itself.
  RunResult rr = runIn(dir, glpsol, {"--nopresol", "--lp", base + ".lp", "-o", base + ".glp", "--ranges", base + ".rng"});
  bool okSol = false, okRng = false;
  const std::string sol = readFile(dir + "/" + base + ".glp", &okSol);
  const std::string rng = readFile(dir + "/" + base + ".rng", &okRng);
  if (!rr.started || !okSol) {
    g.note = "glpsol did not write its output file: " + rr.screen;
    return g;
  }
  const Reference ref = parseGlpsolOutput(sol);
  g.outcome = ref.outcome;
  g.z = ref.z;
  g.note = ref.note;
  // Without an optimum there are no ranges to expect, so a missing ranges file is not reported in
  // that case.
  if (g.outcome != Outcome::Optimal) return g;
  if (!okRng) {
    g.note = "glpsol did not write its ranges file: " + rr.screen;
    return g;
  }
  g.report = parseRanges(rng);
  if (!g.report.ok) g.note = "ranges file: " + g.report.error;
  return g;
}

}  // namespace cc
