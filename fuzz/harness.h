// What every fuzz target shares: a neutral session whose screen goes to a
// string, the end of the console input (lp::InputEnded) caught by the
// target as the programs' main catches it, and the check for non-finite
// numbers in what was written.
//
// Besides lp::InputEnded, exceptions are used here only.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lpfront/session.h"

namespace fz {

// Gives the session back in a neutral state: the screen appends to *screen
// (cleared first) in UTF-8, the keyboard reads keys, no results file.
inline void resetSession(std::string* screen, std::string_view keys = "") {
  lp::Session& s = lp::session();
  s.screen.close();
  screen->clear();
  s.screen.toCapture(screen);
  s.screen.setCharset(lp::Charset::Utf8);
  s.screen.setFreeFormBlanks(false);
  s.keyboard.fromText(keys);
  s.results = nullptr;
}

// Runs f; true when it returned, false when the console input ended (then
// finishRun(1), as in main).  The session's results pointer is cleared in
// both cases.
template <class F>
bool guarded(F&& f) {
  bool returned = true;
  try {
    f();
  } catch (const lp::InputEnded&) {
    lp::finishRun(1);
    returned = false;
  }
  lp::session().results = nullptr;
  lp::scr().flush();
  return returned;
}

inline bool isLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// True when text holds a word that a non-finite number prints as ("NaN",
// "Infinity", "inf", ...): a run of letters, compared whole.
inline bool hasNonFinite(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    if (!isLetter(text[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < text.size() && isLetter(text[j])) ++j;
    std::string_view w = text.substr(i, j - i);
    if (w == "nan" || w == "NaN" || w == "NAN" || w == "inf" || w == "Inf" || w == "INF" ||
        w == "infinity" || w == "Infinity" || w == "INFINITY")
      return true;
    i = j;
  }
  return false;
}

// Aborts with the offending text on standard error when it holds a
// non-finite number.
inline void checkFinite(std::string_view what, std::string_view text) {
  if (!hasNonFinite(text)) return;
  std::fprintf(stderr, "non-finite number in %.*s:\n%.*s\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(text.size()), text.data());
  std::abort();
}

// Replaces the file at path (at most 20 characters, so that a FileName
// holds it) with data.  Aborts when it cannot: the target cannot work.
inline void writeFile(const char* path, std::string_view data) {
  int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::perror(path);
    std::abort();
  }
  size_t done = 0;
  while (done < data.size()) {
    ssize_t w = ::write(fd, data.data() + done, data.size() - done);
    if (w <= 0) {
      std::perror(path);
      std::abort();
    }
    done += static_cast<size_t>(w);
  }
  ::close(fd);
}

// A temporary path of this process, /tmp/lpfz<pid>.<ext>, within 20 characters.
inline void tempPath(char (&out)[21], const char* ext) {
  std::snprintf(out, sizeof out, "/tmp/lpfz%d.%.3s", static_cast<int>(::getpid()) % 10000000,
                ext);
}

inline std::string_view asText(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fz
