// Running a program in a working folder of its own.
#include "tests/crosscheck/runner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cc {

// Starts a program as a child process with its streams redirected, waits for it, and returns how
// it ended and what it printed; the helpers handle files, folders and lookup on PATH. Both output
// streams share one file, read back only after the child has ended. The child changes folder
// before it opens its files, so dir must be absolute, and a relative stdinPath or exe is resolved
// inside dir.
RunResult runIn(const std::string& dir, const std::string& exe, const std::vector<std::string>& args,
                const std::string& stdinPath, int cpuSeconds) {
  RunResult res;
  std::string screenPath = dir + "/screen.txt";
  std::string input = stdinPath.empty() ? std::string("/dev/null") : stdinPath;

  std::vector<std::string> argv0;
  argv0.push_back(exe);
  for (const auto& a : args) argv0.push_back(a);
  // These pointers refer to the strings held in argv0, so they are taken only once it is complete;
  // a later push_back could move the strings.
  std::vector<char*> argv;
  for (auto& a : argv0) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid < 0) return res;
  if (pid == 0) {
    // Child: working folder, standard streams, processor-time limit, program.
    if (chdir(dir.c_str()) != 0) _exit(126);
    int in = open(input.c_str(), O_RDONLY);
    int out = open(screenPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    close(in);
    close(out);
    struct rlimit rl;
    rl.rlim_cur = static_cast<rlim_t>(cpuSeconds);
    // With cpuSeconds 20, SIGXCPU arrives at 20 seconds and SIGKILL at 21 if the program survives
    // the first.
    rl.rlim_max = static_cast<rlim_t>(cpuSeconds + 1);
    setrlimit(RLIMIT_CPU, &rl);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int wst = 0;
  while (waitpid(pid, &wst, 0) < 0) {
    if (errno != EINTR) return res;
  }
  res.started = true;
  if (WIFEXITED(wst)) {
    res.status = WEXITSTATUS(wst);
    // The child reports its own failures as 126 and 127, so a program that itself exits with
    // either also counts as not started.
    if (res.status == 127 || res.status == 126) res.started = false;
  } else if (WIFSIGNALED(wst)) {
    res.signal = WTERMSIG(wst);
  }
  res.screen = readFile(screenPath);
  return res;
}

std::string readFile(const std::string& path, bool* ok) {
  std::ifstream f(path, std::ios::binary);
  if (ok) *ok = static_cast<bool>(f);
  if (!f) return {};
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
  return static_cast<bool>(f);
}

bool isExecutable(const std::string& path) { return !path.empty() && access(path.c_str(), X_OK) == 0; }

std::string makeTempDir(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  // mkdtemp overwrites the X's in place, hence the writable, null-terminated copy.
  if (!mkdtemp(buf.data())) return {};
  return std::string(buf.data());
}

void removeTree(const std::string& dir) {
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  std::stringstream ss(path);
  std::string part;
  while (std::getline(ss, part, ':')) {
    if (part.empty()) continue;
    std::string cand = part + "/" + name;
    if (isExecutable(cand)) return cand;
  }
  return {};
}

}  // namespace cc
