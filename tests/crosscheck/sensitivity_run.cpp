// A solver program run with --sensibilidad, and its section read back.
#include "tests/crosscheck/sensitivity_run.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

namespace cc {

// Writes a problem in the layout a solver program expects, runs the program on it in dir, and
// turns the sensitivity section of its results file back into numbers. The run only collects the
// raw text; parsing is a separate call that takes that text and the same problem, whose sizes and
// row types decide which lines must appear. The parser moves one line index forward through the
// text, so the variables must come before the constraints and the closing note last.
SensitivityRun runWithSensitivity(const Program& prog, const Problem& p, const std::string& dir) {
  SensitivityRun r;
  std::string resultsName = "res.res";
  std::vector<std::string> args = {"--sensibilidad"};
  if (prog.dual) {
    writeFile(dir + "/data.dat", labelledFile(p));
    args.insert(args.end(), {"--nmit", "500", "data.dat", "N", "N", "S", "S", "S"});
    resultsName = "data.res";
  } else {
    FileParams fp;
    fp.IP_R_CA = prog.IP_R_CA;
    writeFile(dir + "/data.dat", plainFile(p, fp));
    args.insert(args.end(), {"data.dat", resultsName});
  }
  r.run = runIn(dir, prog.exe, args);
  r.results = readFile(dir + "/" + resultsName, &r.haveResults);
  return r;
}

namespace {

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

// Accepts a word only if strtod consumes all of it and the result is finite, so "12abc", "inf" and
// an overflowing "1e999" fail; infinities come in solely through the two Spanish words.
bool number(const std::string& t, double& v) {
  if (t == "+infinito" || t == "-infinito") {
    v = (t[0] == '+' ? 1.0 : -1.0) * std::numeric_limits<double>::infinity();
    return true;
  }
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  return end != t.c_str() && *end == '\0' && std::isfinite(v);
}

}  // namespace

std::string readSensitivitySection(const std::string& results, const Problem& p, lp::Sensitivity& s) {
  std::istringstream in(results);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  size_t k = 0;
  while (k < lines.size() && lines[k] != " ANALISIS DE SENSIBILIDAD") ++k;
  if (k == lines.size()) return "no line \" ANALISIS DE SENSIBILIDAD\"";
  // Cleared only once the title is found; any later error return leaves s partly filled, so use it
  // only when the result is "".
  s = lp::Sensitivity{};
  s.n = p.n;
  s.m = p.m;
  s.IMIN = p.minimize ? 1 : 0;
  auto findHeader = [&](const std::string& first) {
    while (k < lines.size()) {
      // The index moves past the header even on a match, leaving k on the first data line.
      const std::vector<std::string> w = wordsOf(lines[k++]);
      if (!w.empty() && w[0] == first) return true;
    }
    return false;
  };
  if (!findHeader("var.")) return "no header of the variables";
  for (int j = 1; j <= p.n; ++j, ++k) {
    const std::vector<std::string> w = k < lines.size() ? wordsOf(lines[k]) : std::vector<std::string>{};
    double v[4];
    // The word count is tested first, which keeps the later indexing in range; a blank or missing
    // line gives no words and fails here. For example, "X2 no_basica 0 -1.5 -infinito 4.5" gives
    // basic 0, x 0, d -1.5 and a cost range from minus infinity to 4.5.
    if (w.size() != 6 || w[0] != "X" + std::to_string(j) || (w[1] != "basica" && w[1] != "no_basica") ||
        !number(w[2], v[0]) || !number(w[3], v[1]) || !number(w[4], v[2]) || !number(w[5], v[3]))
      return "line of X" + std::to_string(j) + " unreadable: \"" + (k < lines.size() ? lines[k] : "") + "\"";
    s.basic(j) = w[1] == "basica" ? 1 : 0;
    s.x(j) = v[0];
    s.d(j) = v[1];
    s.cLow(j) = v[2];
    s.cHigh(j) = v[3];
  }
  if (!findHeader("restr.")) return "no header of the constraints";
  for (int i = 1; i <= p.m; ++i, ++k) {
    const std::vector<std::string> w = k < lines.size() ? wordsOf(lines[k]) : std::vector<std::string>{};
    const int t = p.type[i - 1];
    const std::string type = t < 0 ? "<=" : t > 0 ? ">=" : "=";
    double v[4];
    // A row has six words, or seven when the last is "redundante"; the printed relation must also
    // match the sign of the problem's type.
    if ((w.size() != 6 && !(w.size() == 7 && w[6] == "redundante")) || w[0] != "R" + std::to_string(i) ||
        w[1] != type || !number(w[2], v[0]) || !number(w[3], v[1]) || !number(w[4], v[2]) || !number(w[5], v[3]))
      return "line of R" + std::to_string(i) + " unreadable: \"" + (k < lines.size() ? lines[k] : "") + "\"";
    s.TIPO(i) = t;
    s.ax(i) = v[0];
    s.y(i) = v[1];
    s.bLow(i) = v[2];
    s.bHigh(i) = v[3];
    s.redundant(i) = w.size() == 7 ? 1 : 0;
  }
  for (; k < lines.size() && wordsOf(lines[k]).empty(); ++k) {
  }
  // The note, in either encoding of its accented letter.
  s.degenerate = k < lines.size() && lines[k].rfind(" soluci", 0) == 0 &&
                 lines[k].find("n degenerada: los intervalos valen para la base mostrada") != std::string::npos;
  return "";
}

}  // namespace cc
