// One run of a solver program on a problem.
#include "tests/crosscheck/programs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/crosscheck/runner.h"

namespace cc {

// Runs a solver program in a working directory on one problem and collects the outcome in a
// Solved. The caller finds the binary first, then solveWith or solveThroughLp writes the limits
// file and the data file and hands over to runOnce, which starts the process and parses its
// results file. The files pass between the steps by fixed names in `dir`, so two runs must not
// share a directory at the same time. Trouble is recorded as text in Solved::faults, not thrown,
// and an empty list means that the run ended normally and left a results file.
std::string programPath(const std::string& name, const char* builtIn) {
  std::string var = "CROSSCHECK_";
  for (char ch : name) var += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const char* env = std::getenv(var.c_str());
  if (env && *env) return isExecutable(env) ? std::string(env) : std::string();
  if (builtIn && isExecutable(builtIn)) return builtIn;
  return {};
}

// Steps back from the end one newline at a time and cuts after the last one found. A final newline
// is skipped first so that it does not count as an empty line: "a\nb\nc\n" with lines = 2 gives
// "b\nc\n". A text with fewer lines comes back whole.
std::string tail(const std::string& text, int lines) {
  size_t pos = text.size();
  if (pos > 0 && text[pos - 1] == '\n') --pos;
  for (int k = 0; k < lines && pos > 0; ++k) {
    size_t nl = text.rfind('\n', pos - 1);
    if (nl == std::string::npos) return text;
    pos = nl;
  }
  return text.substr(pos == 0 ? 0 : pos + 1);
}

namespace {

// Resets faults and parsed before it starts, so a second call on the same Solved reports on the
// second run alone; `rerun` is left as the caller set it.
void runOnce(const Program& prog, const std::string& dir, const std::vector<std::string>& args,
             const std::string& stdinPath, const std::string& resultsName, Solved& s) {
  s.faults.clear();
  s.parsed = Parsed();
  std::error_code ec;
  std::filesystem::remove(dir + "/" + resultsName, ec);  // no report of an earlier run is read
  RunResult rr = runIn(dir, prog.exe, args, stdinPath);
  s.status = rr.status;
  s.screenWarning = hasRoundingWarning(rr.screen);
  if (!rr.started) {
    s.faults.push_back("could not run " + prog.exe);
    return;
  }
  // Tested before the exit status, because a program killed by a signal has no exit status of its
  // own to judge by.
  if (rr.signal != 0) {
    s.faults.push_back("ended by signal " + std::to_string(rr.signal) + "; screen ends with:\n" + tail(rr.screen, 8));
    return;
  }
  bool ok = false;
  std::string res = readFile(dir + "/" + resultsName, &ok);
  if (rr.status != 0) {
    s.faults.push_back("exit status " + std::to_string(rr.status) + "; screen ends with:\n" + tail(rr.screen, 8));
    // The fault stays recorded, but whatever outcome the program managed to report is kept beside
    // it for the caller to compare.
    if (ok) s.parsed = parseResults(res);
    return;
  }
  if (!ok) {
    s.faults.push_back("no results file " + resultsName + "; screen ends with:\n" + tail(rr.screen, 8));
    return;
  }
  s.parsed = parseResults(res);
}

}  // namespace

// LINW and IUNIT appear only when they differ from 0, the value that means no change.
std::string describe(const RunOptions& o) {
  std::string s = "detail " + std::to_string(o.detail);
  if (o.LINW) s += ", LINW " + std::to_string(o.LINW);
  if (o.IUNIT) s += ", IUNIT " + std::to_string(o.IUNIT);
  for (const std::string& a : o.options) s += ", " + a;
  return s;
}

namespace {

// Label in columns 1-20, the value right-aligned in columns 21-40.
std::string limitsLine(const char* label, int v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%-20s%20d\n", label, v);
  return buf;
}

// The options of opt, then the positional arguments.
std::vector<std::string> withOptions(const RunOptions& opt, std::vector<std::string> positional) {
  std::vector<std::string> args = opt.options;
  args.insert(args.end(), positional.begin(), positional.end());
  return args;
}

// Returns true when there is nothing to write, so false means a failed write and nothing else.
bool writeLimits(const Program& prog, const std::string& dir, const RunOptions& opt) {
  if ((opt.LINW == 0 && opt.IUNIT == 0) || prog.limitsFile.empty()) return true;
  // The width line is written even when just IUNIT was asked for, so a value is needed: with LINW
  // 0, tableau_simplex gets 75 and the other programs 79.
  int linw = opt.LINW ? opt.LINW : (prog.name.rfind("tableau", 0) == 0 ? 75 : 79);
  std::string text = limitsLine("ancho de linea", linw) + limitsLine("separacion", 3) + limitsLine("decimales", 6);
  if (!prog.dual) text += limitsLine("columnas unitarias", opt.IUNIT);
  return writeFile(dir + "/" + prog.limitsFile, text);
}

}  // namespace

// For a dual program the results land in data.res, for the others in res.res; runOnce has to be
// given the matching name.
Solved solveWith(const Program& prog, const Problem& p, const std::string& dir, const RunOptions& opt) {
  Solved s;
  if (!writeLimits(prog, dir, opt)) {
    s.faults.push_back("cannot write the limits file in " + dir);
    return s;
  }
  if (prog.dual) {
    if (!writeFile(dir + "/data.dat", labelledFile(p))) {
      s.faults.push_back("cannot write the data file in " + dir);
      return s;
    }
    std::string partial = opt.detail > 0 ? "S" : "N";
    // The program asks this question only when partial results are on, so detail 0 must supply no
    // answer: a spare line would be taken by a later question.
    std::string answers = opt.detail == 0 ? "" : opt.detail == 1 ? "N\n" : "S\n";  // every iteration?
    std::string input;
    if (!answers.empty()) {
      writeFile(dir + "/answers.txt", answers);
      input = dir + "/answers.txt";
    }
    runOnce(prog, dir, withOptions(opt, {"data.dat", "N", partial, "S", "S", "S"}), input, "data.res", s);
    // A run with a fault is not repeated, since its outcome may be missing or come from a broken
    // run.
    if (s.faults.empty() && s.parsed.outcome == Outcome::Limit) {
      // Its own limit is 3 x m; answer the parameter questions instead:
      // not approved, EPS0 0.000001, NMIT 500.
      writeFile(dir + "/answers.txt", answers + "N\n0.000001\n500\n");
      s.rerun = true;
      // The fifth argument changes from S to N, which brings up the parameter questions. The
      // answers are read in order, so the one about iterations stays in front: detail 2 feeds S,
      // N, 0.000001, 500.
      runOnce(prog, dir, withOptions(opt, {"data.dat", "N", partial, "S", "N", "S"}), dir + "/answers.txt", "data.res", s);
    }
    return s;
  }
  FileParams fp;
  fp.IRP = opt.detail;
  fp.IP_R_CA = prog.IP_R_CA;
  if (!writeFile(dir + "/data.dat", plainFile(p, fp))) {
    s.faults.push_back("cannot write the data file in " + dir);
    return s;
  }
  runOnce(prog, dir, withOptions(opt, {"data.dat", "res.res"}), "", "res.res", s);
  return s;
}

namespace {

// One run of lp_convert; false (with a fault) when it did not end with 0.
bool convertOnce(const std::string& convert, const std::string& dir, const std::vector<std::string>& args,
                 Solved& s) {
  // Stores its fault in the same Solved that the caller returns, with the full argument list, so
  // the message shows which of the three conversions failed.
  RunResult rr = runIn(dir, convert, args);
  if (rr.started && rr.signal == 0 && rr.status == 0) return true;
  std::string what = "lp_convert";
  for (const auto& a : args) what += " " + a;
  s.faults.push_back(what + " failed (status " + std::to_string(rr.status) + ", signal " +
                     std::to_string(rr.signal) + "):\n" + tail(rr.screen, 8));
  return false;
}

}  // namespace

// Unlike solveWith there is no second run at the iteration limit, because NMIT 500 is already
// among the options of the first.
Solved solveThroughLp(const Program& prog, const std::string& convert, const Problem& p, const std::string& dir,
                      const RunOptions& opt) {
  Solved s;
  if (!writeLimits(prog, dir, opt)) {
    s.faults.push_back("cannot write the limits file in " + dir);
    return s;
  }
  FileParams fp;
  fp.IRP = opt.detail;
  fp.IP_R_CA = prog.IP_R_CA;
  if (!writeFile(dir + "/data.dat", prog.dual ? labelledFile(p) : plainFile(p, fp))) {
    s.faults.push_back("cannot write the data file in " + dir);
    return s;
  }
  // The options that restate the parameters of the data file.
  std::vector<std::string> layout, params = {"--nmit", "500"};
  if (prog.dual) {
    layout = {"--de", "etiquetado", "--a", "etiquetado"};
  } else {
    params.insert(params.end(), {"--irp", std::to_string(opt.detail)});
    if (prog.IP_R_CA >= 0) params.insert(params.end(), {"--prioridad", std::to_string(prog.IP_R_CA)});
  }
  // Takes `a` by value, so the shared lists layout, from, to and params are not changed by the
  // calls below.
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> from = prog.dual ? std::vector<std::string>{"--de", "etiquetado"}
                                                  : std::vector<std::string>{};
  const std::vector<std::string> to = prog.dual ? std::vector<std::string>{"--a", "etiquetado"}
                                                : std::vector<std::string>{};
  // The order matters: each conversion reads the file the one before it wrote, and || stops at the
  // first failure. Labelled files get no parameter options here; for a dual program params goes to
  // the solver alone. For the plain layout the first and third calls get the same params, so that
  // norm.dat and back.dat can agree.
  if (!convertOnce(convert, dir, with(with(layout, prog.dual ? std::vector<std::string>{} : params),
                                      {"data.dat", "norm.dat"}), s) ||
      !convertOnce(convert, dir, with(from, {"norm.dat", "p.lp"}), s) ||
      !convertOnce(convert, dir, with(with(to, prog.dual ? std::vector<std::string>{} : params),
                                      {"p.lp", "back.dat"}), s))
    return s;
  bool okNorm = false, okBack = false;
  const std::string norm = readFile(dir + "/norm.dat", &okNorm), back = readFile(dir + "/back.dat", &okBack);
  // The read flags are tested too, so that two unreadable files cannot pass as equal.
  if (!okNorm || !okBack || norm != back) {
    s.faults.push_back("norm.dat -> p.lp -> back.dat does not give the same bytes again");
    return s;
  }
  if (prog.dual) {
    std::string partial = opt.detail > 0 ? "S" : "N";
    std::string input;
    if (opt.detail > 0) {
      writeFile(dir + "/answers.txt", opt.detail == 1 ? "N\n" : "S\n");  // every iteration?
      input = dir + "/answers.txt";
    }
    runOnce(prog, dir, with(params, {"p.lp", "N", partial, "S", "S", "S"}), input, "p.res", s);
  } else {
    runOnce(prog, dir, with(params, {"p.lp", "res.res"}), "", "res.res", s);
  }
  return s;
}

}  // namespace cc
