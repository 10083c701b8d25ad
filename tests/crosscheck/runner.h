// Running a program in a working folder of its own: files in, files out.
#pragma once

#include <string>
#include <vector>

namespace cc {

struct RunResult {
  bool started = false;  // the program could be executed at all
  int status = -1;       // exit status, or -1 when it ended by a signal
  int signal = 0;        // the signal that ended it, or 0
  std::string screen;    // standard output and standard error together
};

// Runs `exe` with `args` in folder `dir`, standard input from `stdinPath`
// (/dev/null when empty), standard output and error into dir/screen.txt.
// A run is stopped after `cpuSeconds` of processor time.
RunResult runIn(const std::string& dir, const std::string& exe, const std::vector<std::string>& args,
                const std::string& stdinPath = "", int cpuSeconds = 20);

std::string readFile(const std::string& path, bool* ok = nullptr);
bool writeFile(const std::string& path, const std::string& text);
bool isExecutable(const std::string& path);

// A fresh folder under $TMPDIR (or /tmp); "" on failure.
std::string makeTempDir(const std::string& prefix);
void removeTree(const std::string& dir);

// First executable named `name` on PATH, or "".
std::string findOnPath(const std::string& name);

}  // namespace cc
