// The results file: written over in place, it holds exactly what the run
// wrote once it is closed, or once a signal has ended the run; a file that
// another run holds is left as it is.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "lpfront/output.h"

using lp::Channel;

namespace {

// Each test works in a fresh directory of its own. put and got reach the file through their own
// streams, so they see the bytes on disk and not text that a Channel still holds.
class ResultsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/results_file.XXXXXX";
    // mkdtemp writes the name it chose over the six X's, so tmpl has to be a writable array.
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/r.res";
  }
  // rmdir removes only an empty directory, so both names the tests may create are unlinked first;
  // a failed unlink of a missing file is ignored.
  void TearDown() override {
    ::unlink(path_.c_str());
    ::unlink((dir_ + "/other.txt").c_str());
    ::rmdir(dir_.c_str());
  }

  void put(const std::string& text) {
    std::ofstream f(path_, std::ios::binary | std::ios::trunc);
    f << text;
  }
  std::string got() const {
    std::ifstream f(path_, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // count lines of 19 characters ch.
  static std::string lines(size_t count, char ch) {
    std::string s;
    for (size_t i = 0; i < count; ++i) s += std::string(19, ch) + '\n';
    return s;
  }

  std::string dir_, path_;
};

TEST_F(ResultsFile, HoldsJustWhatTheRunWrote) {
  struct Case {
    const char* what;
    bool existed;
    size_t before, written;  // lines of 20 bytes; 410 lines pass one buffer
  } cases[] = {
      {"new file", false, 0, 15},
      {"empty file", true, 0, 15},
      {"former text shorter", true, 5, 15},
      {"former text of the same length", true, 15, 15},
      {"former text longer", true, 250, 15},
      {"former text longer than a buffer", true, 1500, 450},
      {"nothing written over a long text", true, 1500, 0},
      {"more written than a buffer, over a shorter text", true, 450, 1500},
  };
  for (const Case& k : cases) {
    ::unlink(path_.c_str());
    // An existing file with before = 0 is created empty, which differs from the first case, where
    // no file is there.
    if (k.existed) put(lines(k.before, 'o'));
    {
      Channel ch;
      ASSERT_EQ(ch.openExclusive(path_.c_str()), Channel::kOpened) << k.what;
      // The text goes in without a line end, yet lines() expects one after each 19 characters, so
      // plain has to add it.
      for (size_t i = 0; i < k.written; ++i) ch.plain(std::string(19, 'n'));
      EXPECT_TRUE(ch.close()) << k.what;
    }
    // The whole file is compared, so leftover text fails: 250 old lines are 5000 bytes, 15 new
    // ones 300, and the other 4700 must be gone.
    EXPECT_EQ(got(), lines(k.written, 'n')) << k.what;
  }
}

TEST_F(ResultsFile, HeldByAnotherRunIsLeftAsItIs) {
  put("former text\n");
  // A flock lock belongs to the open file description, so this second descriptor can play the
  // other run within the same process.
  const int other = ::open(path_.c_str(), O_RDONLY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  Channel ch;
  EXPECT_EQ(ch.openExclusive(path_.c_str()), Channel::kOpenHeld);
  EXPECT_FALSE(ch.isOpen());
  ::close(other);
  EXPECT_EQ(got(), "former text\n");
}

// Runs body in a child process; its wait status.
template <class Body>
int inChild(Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The child must not return into the test runner: _exit also skips the exit handlers and the
    // stdio buffers copied from the parent.
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

TEST_F(ResultsFile, SignalThatEndsTheRunCutsTheFormerTextFirst) {
  for (int sig : {SIGTERM, SIGINT, SIGPIPE, SIGHUP}) {
    put(lines(1000, 'o'));
    const int status = inChild([&] {
      Channel ch;
      // A failed check in the child would not reach the parent's test results, so the child
      // reports by exit status instead.
      if (ch.openExclusive(path_.c_str()) != Channel::kOpened) ::_exit(3);
      ch.plain("written");
      ch.flush();
      // Never flushed, so this line must be missing from the file after the signal.
      ch.plain("still in the buffer");
      ::raise(sig);
      ::_exit(4);  // not reached: the signal ends the run
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << sig << " status " << status;
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(got(), "written\n") << sig;
  }
}

TEST_F(ResultsFile, IgnoredSignalStaysIgnored) {
  put(lines(1000, 'o'));
  const int status = inChild([&] {
    ::signal(SIGPIPE, SIG_IGN);
    // The signal is already ignored when the channel opens, so opening must not replace that
    // setting with an ending handler.
    Channel ch;
    if (ch.openExclusive(path_.c_str()) != Channel::kOpened) ::_exit(3);
    ch.plain("written");
    ::raise(SIGPIPE);
    ch.plain("after the signal");
    ::_exit(ch.close() ? 0 : 5);
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(got(), "written\nafter the signal\n");
}

TEST_F(ResultsFile, AfterCloseASignalLeavesOtherFilesAlone) {
  put(lines(1000, 'o'));
  const std::string other = dir_ + "/other.txt";
  const int status = inChild([&] {
    {
      Channel ch;
      if (ch.openExclusive(path_.c_str()) != Channel::kOpened) ::_exit(3);
      ch.plain("written");
      if (!ch.close()) ::_exit(5);
    }
    // The same descriptor number, most likely, for a file of another kind.
    const int fd = ::open(other.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    // These are 5000 bytes, and the offset is then set to 10, so a cut at the current position
    // would show as a shorter file.
    const std::string text = lines(250, 'x');
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(6);
    ::lseek(fd, 10, SEEK_SET);
    ::raise(SIGTERM);
    ::_exit(4);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(got(), "written\n");
  std::ifstream f(other, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  EXPECT_EQ(s.str(), lines(250, 'x'));
}

}  // namespace
