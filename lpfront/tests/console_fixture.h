// Scripted console for tests of dialogues and whole runs.
//
//   lptest::ScriptedConsole con("2\n3\n");     // what the user types
//   int n = 0;
//   bool returned = con.run([&] { n = lp::LEEINT("n", 1, 20); });
//   EXPECT_EQ(con.screen(), " n ? ");          // everything written, UTF-8
//
// The console takes over the session of the process (lp::session()): the
// screen is captured into a string in UTF-8 (call con.cp437() for the code
// page bytes; free-form blank lines with lp::scr().setFreeFormBlanks), the
// keyboard reads the given text, and the results pointer is cleared.  The
// end of the typed text while a question waits (lp::endOfInput) throws
// lp::InputEnded: run() catches it as every program's main does, ending the
// run with lp::finishRun(1): run() returns false, with ended() and status()
// telling how the run ended, and the screen holds everything up to "Stop -
// Program terminated.".  The destructor closes the screen (a prompt
// left open gets its line end) and gives the session back in a neutral
// state, so tests do not leak into one another.  Only one console may exist
// at a time.
//
//   lptest::TempDir dir;   // a fresh directory made current; removed at the end
//
// Besides lp::InputEnded, exceptions are used here only.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "lpfront/session.h"

namespace lptest {

class ScriptedConsole {
 public:
  explicit ScriptedConsole(std::string_view answers = "") {
    lp::Session& s = lp::session();
    s.screen.close();
    s.screen.toCapture(&screen_);
    s.screen.setCharset(lp::Charset::Utf8);
    s.screen.setFreeFormBlanks(false);
    s.keyboard.fromText(answers);
    s.results = nullptr;
  }
  ScriptedConsole(const ScriptedConsole&) = delete;
  ScriptedConsole& operator=(const ScriptedConsole&) = delete;
  ~ScriptedConsole() {
    lp::Session& s = lp::session();
    s.screen.close();
    s.screen.setCharset(lp::Charset::Cp437);
    s.screen.setFreeFormBlanks(false);
    s.keyboard.close();
    s.results = nullptr;
  }

  // Replaces what is left to type.
  void answers(std::string_view text) { lp::session().keyboard.fromText(text); }
  // The screen in code page 437 bytes from now on.
  void cp437() { lp::scr().setCharset(lp::Charset::Cp437); }

  // Runs f; true when it returned, false when the run ended.
  template <class F>
  bool run(F&& f) {
    try {
      std::forward<F>(f)();
      return true;
    } catch (const lp::InputEnded&) {
      ended_ = true;
      status_ = lp::finishRun(1);
      return false;
    }
  }

  const std::string& screen() const { return screen_; }
  // The screen so far, cleared for what follows.
  std::string take() { return std::exchange(screen_, std::string()); }
  // The next line still to be typed ("" at end of input), for checking how
  // much a dialogue consumed.
  std::string nextAnswer() {
    std::string_view line;
    return lp::kbd().getLine(line) ? std::string(line) : std::string();
  }
  bool ended() const { return ended_; }
  int status() const { return status_; }

 private:
  std::string screen_;
  bool ended_ = false;
  int status_ = -1;
};

// A results channel written into a string in UTF-8; done() closes it (a
// line left open gets its end) and gives the text.
struct CapturedChannel {
  std::string text;
  lp::Channel ch;
  CapturedChannel() {
    ch.toCapture(&text);
    ch.setCharset(lp::Charset::Utf8);
  }
  const std::string& done() {
    ch.close();
    return text;
  }
};

// A fresh temporary directory, current while the object lives.
class TempDir {
 public:
  TempDir() {
    old_ = std::filesystem::current_path();
    char tmpl[] = "/tmp/lpfront_test_XXXXXX";
    char* d = ::mkdtemp(tmpl);
    if (d) {
      path_ = d;
      std::filesystem::current_path(path_);
    }
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  bool ok() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path old_;
  std::filesystem::path path_;
};

}  // namespace lptest
