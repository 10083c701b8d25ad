// What the no-allocation tests of the solvers share: a folder of their own
// holding the data file of a whole-program case, the screen sent to a file
// (a captured screen would allocate), the data file read and the results
// file opened before the count, the counted part of the run, and a look at
// the results file.
//
// A test prepares everything before noalloc::start() (reading the data file
// allocates nothing either, but a test need not rely on it), runs the solve
// and the report inside countRun, and checks the counts afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lpfront/lpfront.h"
#include "lpfront/tests/console_fixture.h"
#include "lpfront/tests/nonfinite_text.h"
#include "tests/noalloc/alloc_counter.h"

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

// The results file of a counted run, in the current folder.
inline constexpr char kResults[] = "noalloc.res";

// What a counted run left.
struct Counted {
  bool read = false;    // the data file was read without error
  bool solved = false;  // the problem fitted the arrays
  int code = -1;        // what the solve returned (dual_simplex)
  int status = -1;      // what the report returned
  long allocations = 0;
  long releases = 0;
  std::string results;  // the results file
  std::string screen;
};

// Reads the data file `name` of the current folder with read(in), the
// program's reader (LEEDAT, LEEDAT_DUAL).  True when the file opened and the
// reader accepted it.
template <class Read>
bool readCase(const std::string& name, Read&& read) {
  lp::LineInput in;
  if (!in.openFile(name.c_str())) return false;
  const lp::ReadEnd end = read(in);
  in.close();
  return end == lp::ReadEnd::Accepted;
}

// Opens kResults as the run's results file IU, UTF-8.
inline void openResults(lp::Channel& IU) {
  EXPECT_TRUE(IU.openFile(kResults));
  IU.setCharset(lp::Charset::Utf8);
  lp::session().results = &IU;
}

// The counter sees what it is meant to see: new and malloc, and what the
// C library allocates for itself (a stream of its own).
inline void expectCounterCounts() {
  lptest::TempDir dir;
  noalloc::start();
  std::string* s = new std::string(100, 'x');
  void* volatile block = std::malloc(10);
  std::free(block);
  delete s;
  const long own = noalloc::allocations();
  std::FILE* f = std::fopen("counted.txt", "w");
  if (f) std::fclose(f);
  noalloc::stop();
  EXPECT_GE(own, 2);
  EXPECT_GT(noalloc::allocations(), own);
  EXPECT_GE(noalloc::releases(), 3);
}

// The run's console for the counted part: the screen goes to screen.txt in
// the current folder, UTF-8.  Undone at the end.
class FileConsole {
 public:
  FileConsole() {
    lp::Session& s = lp::session();
    s.screen.close();
    ok_ = s.screen.openFile("screen.txt");
    s.screen.setCharset(lp::Charset::Utf8);
    s.results = nullptr;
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
  }
  bool ok() const { return ok_; }
  // What the screen got so far.
  std::string screen() {
    lp::scr().flush();
    return readFile("screen.txt");
  }

 private:
  bool ok_ = false;
};

// Runs run() with the allocations counted (an end of the console input
// inside it is a failure), then closes the results file IU and keeps the counts, the
// results file and the screen in k.
template <class Run>
void countRun(Counted& k, FileConsole& con, lp::Channel& IU, Run&& run) {
  noalloc::start();
  try {
    run();
  } catch (const lp::InputEnded&) {
    noalloc::stop();
    ADD_FAILURE() << "the console input ended";
  }
  noalloc::stop();
  k.allocations = noalloc::allocations();
  k.releases = noalloc::releases();
  IU.close();
  lp::session().results = nullptr;
  k.results = readFile(kResults);
  k.screen = con.screen();
}

}  // namespace noalloc
