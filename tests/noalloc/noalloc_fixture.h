// What the no-allocation tests of the solvers share: a folder of their own
// holding the data file of a whole-program case, the screen sent to a file
// (a captured screen would allocate), and a look at the results file.
//
// A test prepares everything before noalloc::start() (reading the data file
// allocates nothing either, but a test need not rely on it), runs the solve
// and the report, and checks the counts after noalloc::stop().
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lpfront/lpfront.h"
#include "lpfront/tests/console_fixture.h"
#include "lpfront/tests/nonfinite_text.h"

namespace noalloc {

// Copies the files of the whole-program case `name` of program `prog`
// (tests/cases/<prog>/<name>/files) into the current folder and returns its
// first argument, the data file name.
inline std::string copyCase(const std::string& prog, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(LPS_CASES_DIR) / prog / name;
  for (const auto& f : std::filesystem::directory_iterator(dir / "files"))
    std::filesystem::copy_file(f.path(), f.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  std::ifstream args(dir / "args");
  std::string first;
  std::getline(args, first);
  return first;
}

inline void writeFile(const char* path, const std::string& text) { std::ofstream(path) << text; }

inline std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

using lptest::printsNonFinite;

// The run's console for the counted part: the screen goes to screen.txt in
// the current folder, UTF-8; an end of the run (stopRun) throws
// lptest::RunEnded out of the session's exit hook.  Undone at the end.
class FileConsole {
 public:
  FileConsole() {
    lp::Session& s = lp::session();
    s.screen.close();
    ok_ = s.screen.openFile("screen.txt");
    s.screen.setCharset(lp::Charset::Utf8);
    s.results = nullptr;
    s.exitHook = &FileConsole::hook;
  }
  FileConsole(const FileConsole&) = delete;
  FileConsole& operator=(const FileConsole&) = delete;
  ~FileConsole() {
    lp::Session& s = lp::session();
    s.screen.close();
    s.screen.setCharset(lp::Charset::Cp437);
    s.screen.setFreeFormBlanks(false);
    s.keyboard.close();
    s.results = nullptr;
    s.exitHook = nullptr;
  }
  bool ok() const { return ok_; }
  // What the screen got so far.
  std::string screen() {
    lp::scr().flush();
    return readFile("screen.txt");
  }

 private:
  static void hook(int status) { throw lptest::RunEnded{status}; }
  bool ok_ = false;
};

}  // namespace noalloc
