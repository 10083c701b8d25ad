#include "output.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>

namespace lp {
namespace {
constexpr int kFreeWidth = 79;  // widest free-form line

// A results file that held text before this run is written over in place
// and cut to its new length when it is closed (emptying it first costs a
// file system far more than writing it).  Until then it may still hold
// bytes of its former text past what this run has written: a signal that
// ends the run cuts them off before the run ends, so that the file holds
// what the run wrote, as it would had it been emptied first.
std::atomic<int> gTailFd{-1};  // the file whose tail is cut, or -1
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGABRT, SIGBUS,
                                  SIGFPE,  SIGSEGV, SIGPIPE, SIGALRM, SIGTERM, SIGUSR1,
                                  SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};
bool gTailGuarded = false;

extern "C" void cutTailAndEnd(int sig) {
  const int fd = gTailFd.load();
  if (fd >= 0) {
    const off_t at = ::lseek(fd, 0, SEEK_CUR);  // what the run has written
    if (at >= 0) (void)::ftruncate(fd, at);
  }
  // The action is the default one again (SA_RESETHAND): the signal, raised
  // again, ends the run as it would have.
  ::raise(sig);
}

// The signals that end a run by default cut the tail first; a signal the
// run ignores or handles keeps its action.
void guardTail() {
  if (gTailGuarded) return;
  gTailGuarded = true;
  struct sigaction sa {};
  sa.sa_handler = cutTailAndEnd;
  sa.sa_flags = SA_RESETHAND;
  sigfillset(&sa.sa_mask);
  for (int sig : kEndingSignals) {
    struct sigaction old {};
    if (::sigaction(sig, &sa, &old) == 0 && (old.sa_flags & SA_SIGINFO || old.sa_handler != SIG_DFL))
      ::sigaction(sig, &old, nullptr);
  }
}
}  // namespace

Channel::~Channel() { close(); }

void Channel::toFd(int fd) {
  close();
  kind_ = Kind::Fd;
  fd_ = fd;
  ownsFd_ = false;
  ok_ = true;
}

bool Channel::openFile(const char* path) {
  close();
  int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  kind_ = Kind::Fd;
  fd_ = fd;
  ownsFd_ = true;
  ok_ = true;
  return true;
}

Channel::OpenResult Channel::openExclusive(const char* path) {
  close();
  int fd = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return kOpenFailed;
  // Another run writing the same file keeps it: nothing is emptied.  A file
  // system without locks is written as before.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    return kOpenHeld;
  }
  struct stat st;
  tail_ = 0;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    int none = -1;
    if (gTailFd.compare_exchange_strong(none, fd)) {
      guardTail();
      tail_ = st.st_size;
    } else if (::ftruncate(fd, 0) != 0) {  // another channel has the guard: emptied now
      ::close(fd);
      return kOpenFailed;
    }
  }
  kind_ = Kind::Fd;
  fd_ = fd;
  ownsFd_ = true;
  ok_ = true;
  return kOpened;
}

void Channel::toCapture(std::string* sink) {
  close();
  kind_ = Kind::Capture;
  capture_ = sink;
  ok_ = true;
}

void Channel::forwardTo(Channel* screen) {
  close();
  kind_ = Kind::Forward;
  fwd_ = screen;
  ok_ = true;
}

bool Channel::flush() {
  if (kind_ == Kind::Forward) return fwd_->flush();
  if (kind_ == Kind::Fd && used_ > 0) {
    size_t off = 0;
    while (off < used_) {
      ssize_t w = ::write(fd_, buf_ + off, used_ - off);
      if (w < 0) {
        if (errno == EINTR) continue;
        ok_ = false;
        break;
      }
      off += static_cast<size_t>(w);
    }
  }
  used_ = 0;
  return ok_;
}

bool Channel::close() {
  if (kind_ == Kind::None) return ok_;
  if (kind_ == Kind::Forward) {
    kind_ = Kind::None;
    fwd_ = nullptr;
    return ok_;
  }
  if (held_) {
    held_ = false;
    emit(std::string_view(heldText_, heldLen_));
    emitRaw("\n", 1);
  }
  if (open_ || mid_) {
    open_ = mid_ = false;
    emitRaw("\n", 1);
  }
  flush();
  if (kind_ == Kind::Fd && tail_ > 0) {
    // The former text past what was written goes.
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0 || (at < tail_ && ::ftruncate(fd_, at) != 0)) ok_ = false;
    tail_ = 0;
    gTailFd.store(-1);
  }
  if (kind_ == Kind::Fd && ownsFd_) {
    if (::close(fd_) != 0) ok_ = false;
  }
  kind_ = Kind::None;
  fd_ = -1;
  ownsFd_ = false;
  capture_ = nullptr;
  return ok_;
}

void Channel::emitRawSlow(const char* p, size_t n) {
  if (kind_ == Kind::Capture) {
    if (capture_) capture_->append(p, n);
    return;
  }
  if (kind_ != Kind::Fd) return;
  while (n > 0) {
    if (used_ == sizeof buf_) flush();
    size_t k = sizeof buf_ - used_;
    if (k > n) k = n;
    std::memcpy(buf_ + used_, p, k);
    used_ += k;
    p += k;
    n -= k;
  }
}


void Channel::emit(std::string_view utf8) {
  // ASCII is the same in both character sets.
  if (charset_ == Charset::Utf8 || isAscii(utf8)) {
    emitRaw(utf8.data(), utf8.size());
    return;
  }
  char tmp[512];
  while (!utf8.empty()) {
    // Cut at a character boundary.
    size_t take = utf8.size() < sizeof tmp ? utf8.size() : sizeof tmp;
    while (take < utf8.size() && take > 0 && (static_cast<unsigned char>(utf8[take]) & 0xC0) == 0x80)
      --take;
    size_t n = toCp437(utf8.substr(0, take), tmp);
    emitRaw(tmp, n);
    utf8.remove_prefix(take);
  }
}

void Channel::startLine() {
  if (held_) held_ = false;  // the held line is taken back
  if (open_) {
    emitRaw("\n", 1);
    open_ = false;
  }
  mid_ = true;
}

void Channel::plain(std::string_view text) {
  if (kind_ == Kind::Forward) return fwd_->plain(text);
  startLine();
  emit(text);
  end();
}

void Channel::blank() {
  if (kind_ == Kind::Forward) return fwd_->blank();
  if (freeBlanks_)
    plain("  ");
  else
    plain("    ");
}

void Channel::linbla(int k) {
  for (int i = 0; i < k; ++i) plain("    ");
}

void Channel::empty() { plain(""); }

void Channel::holdTakenBack(std::string_view text) {
  if (kind_ == Kind::Forward) return fwd_->plain(text);
  startLine();
  mid_ = false;
  held_ = true;
  heldLen_ = text.size() < kHeldMax ? text.size() : kHeldMax;
  std::memcpy(heldText_, text.data(), heldLen_);
}

void Channel::bell() { plain(" \a"); }

void Channel::prompt(std::string_view text) {
  if (kind_ == Kind::Forward) return fwd_->prompt(text);
  startLine();
  emit(text);
  mid_ = false;
  open_ = true;
}

void Channel::more(std::string_view text) {
  if (kind_ == Kind::Forward) return fwd_->more(text);
  if (held_) held_ = false;
  emit(text);
  mid_ = false;
  open_ = true;
}

void Channel::newLine() {
  if (kind_ == Kind::Forward) return fwd_->newLine();
  if (held_) held_ = false;
  emitRaw("\n", 1);
  open_ = false;
  mid_ = false;
}

FreeForm Channel::free() { return FreeForm(target()); }

void Channel::ff(std::string_view text) { FreeForm(target()).t(text); }

Channel& Channel::putSlow(std::string_view text) {
  if (kind_ == Kind::Forward) {
    fwd_->put(text);
    return *this;
  }
  if (!mid_) startLine();
  emit(text);
  return *this;
}

Channel& Channel::putAsciiSlow(const char* p, size_t n) {
  if (kind_ == Kind::Forward) {
    fwd_->putAscii(p, n);
    return *this;
  }
  if (!mid_) startLine();
  emitRaw(p, n);
  return *this;
}

Channel& Channel::blanksSlow(int k) {
  while (k > 0) {
    int n = k < kSpaceRun ? k : kSpaceRun;
    putAscii(kSpaces, static_cast<size_t>(n));
    k -= n;
  }
  if (!mid_ && kind_ != Kind::Forward) startLine();
  return *this;
}

void Channel::end() {
  if (kind_ == Kind::Forward) return fwd_->end();
  if (!mid_) startLine();
  emitRaw("\n", 1);
  mid_ = false;
}

// --- FreeForm ---

FreeForm::FreeForm(Channel& ch) : ch_(ch.kind_ == Channel::Kind::Forward ? *ch.fwd_ : ch) {
  ch_.startLine();
  ch_.emitRaw(" ", 1);
  col_ = 1;
}

FreeForm::~FreeForm() { ch_.end(); }

void FreeForm::wrap() {
  ch_.emitRaw("\n", 1);
  ch_.emitRaw(" ", 1);
  col_ = 1;
  lastNum_ = false;
}

FreeForm& FreeForm::t(std::string_view text) {
  while (!text.empty()) {
    int room = kFreeWidth - col_;
    int chars = charCount(text);
    if (chars <= room) {
      ch_.emit(text);
      col_ += chars;
      break;
    }
    // Write what fits, then go on on the next line.
    size_t cut = 0;
    for (int k = 0; k < room && cut < text.size();) {
      ++cut;
      while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
      ++k;
    }
    ch_.emit(text.substr(0, cut));
    text.remove_prefix(cut);
    wrap();
  }
  lastNum_ = false;
  return *this;
}

void FreeForm::number(const Field& f) {
  int w = f.len + (lastNum_ ? 1 : 0);
  if (col_ + w > kFreeWidth) {
    wrap();
    w = f.len;
  }
  for (int k = f.len; k < w; ++k) ch_.emitRaw(" ", 1);
  ch_.emitRaw(f.s, static_cast<size_t>(f.len));
  col_ += w;
  lastNum_ = true;
}

FreeForm& FreeForm::i(int v) {
  number(fmtFreeInt(v));
  return *this;
}

FreeForm& FreeForm::r(double v) {
  number(fmtFreeReal(v));
  return *this;
}

FreeForm& FreeForm::bellChar() { return t("\a"); }

}  // namespace lp
