// The output layer: line kinds, encoding and the results file.
//
// A Channel is the screen, a results file, or (for the results file named
// "CON") a forward to the screen.  Every line of every report goes through
// one; the kinds are:
//   plain      written exactly as given;
//   free-form  one blank, then texts and numbers in their free-form layout,
//              at most 79 characters a line (see FreeForm);
//   prompt     a text after which the line stays open for the answer; the
//              next line written starts with a line end;
//   bell       a free-form line holding the bell character;
//   blank      the dialogue's separator (four blanks, or a free-form line of
//              one blank in the dual program);
//   empty      a line of no characters.
// Texts are UTF-8 in the source and leave in the channel's character set.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "charset.h"
#include "numfmt.h"

namespace lp {

class FreeForm;

class Channel {
 public:
  Channel() = default;
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel();

  // Sinks.  Each one first closes what the channel had.
  void toFd(int fd);                  // an open descriptor, not closed by us
  bool openFile(const char* path);    // creates or replaces; false on failure
  // The same for a file that one run writes at a time: the file is locked
  // for this run before it is written.  What it held before is written over
  // and cut off at close (or when a signal ends the run), so that it then
  // holds just what this run wrote.  kOpenHeld when another run holds it
  // (the file is left as it is), kOpenFailed when it cannot be opened.
  enum OpenResult { kOpenFailed = 0, kOpened = 1, kOpenHeld = 2 };
  OpenResult openExclusive(const char* path);
  void toCapture(std::string* sink);  // appends every byte to *sink (tests)
  void forwardTo(Channel* screen);    // the device "CON": lines go to the screen

  // Flushes, writes a held empty line, releases the file.  False when any
  // write, flush or close of this channel failed.
  bool close();
  bool flush();
  bool ok() const { return ok_; }
  bool isOpen() const { return kind_ != Kind::None; }
  // True when lines go to the screen (the "CON" device).
  bool isConsole() const { return kind_ == Kind::Forward; }

  void setCharset(Charset cs) { charset_ = cs; }
  Charset charset() const { return charset_; }
  // Dual program: the dialogue's blank line is a free-form line of one blank.
  void setFreeFormBlanks(bool on) { freeBlanks_ = on; }

  // --- line kinds ---
  void plain(std::string_view text);
  void blank();
  void linbla(int k);  // LINBLA: k plain lines of four blanks
  void empty();
  // An empty line that the next line written replaces (on the console it stays).
  void emptyTakenBack() { holdTakenBack(""); }
  // The same for a line holding text (at most kHeldMax bytes): held until the
  // next line replaces it; written at once on the console, and at close when
  // nothing followed.
  void holdTakenBack(std::string_view text);
  static constexpr size_t kHeldMax = 128;
  void bell();
  void prompt(std::string_view text);
  // Continues the open line (a prompt written on the same line).
  void more(std::string_view text);
  // Starts a new line: ends the open line, or writes an empty line.
  void newLine();
  // One free-form line; it ends when the returned builder goes away.
  FreeForm free();
  // A free-form line holding one text.
  void ff(std::string_view text);

  // --- plain lines built in pieces ---
  Channel& put(std::string_view text) {
    if (kind_ == Kind::Fd && mid_ && (charset_ == Charset::Utf8 || isAscii(text))) {
      emitRaw(text.data(), text.size());
      return *this;
    }
    return putSlow(text);
  }
  // A number's text is ASCII: it needs no conversion.
  Channel& put(const Field& f) { return putAscii(f.s, static_cast<size_t>(f.len)); }
  Channel& blanks(int k) {
    if (kind_ == Kind::Fd && mid_ && k >= 0 && k <= kSpaceRun) {
      emitRaw(kSpaces, static_cast<size_t>(k));
      return *this;
    }
    return blanksSlow(k);
  }
  void end();

 private:
  friend class FreeForm;
  enum class Kind { None, Fd, Capture, Forward };

  Channel& target() { return kind_ == Kind::Forward ? *fwd_ : *this; }
  void startLine();
  void emit(std::string_view utf8);
  // Bytes as they are, into the buffer while they fit.
  void emitRaw(const char* p, size_t n) {
    if (kind_ == Kind::Fd && n <= sizeof buf_ - used_) {
      copyShort(buf_ + used_, p, n);
      used_ += n;
      return;
    }
    emitRawSlow(p, n);
  }
  void emitRawSlow(const char* p, size_t n);
  // Copies n bytes; the short pieces of a report line without a call.
  static void copyShort(char* d, const char* p, size_t n) {
    if (n > 16) {
      std::memcpy(d, p, n);
    } else if (n >= 8) {  // two copies of 8 bytes that overlap
      std::uint64_t a, b;
      std::memcpy(&a, p, 8);
      std::memcpy(&b, p + n - 8, 8);
      std::memcpy(d, &a, 8);
      std::memcpy(d + n - 8, &b, 8);
    } else if (n >= 4) {
      std::uint32_t a, b;
      std::memcpy(&a, p, 4);
      std::memcpy(&b, p + n - 4, 4);
      std::memcpy(d, &a, 4);
      std::memcpy(d + n - 4, &b, 4);
    } else if (n > 0) {
      d[0] = p[0];
      d[n / 2] = p[n / 2];
      d[n - 1] = p[n - 1];
    }
  }
  // put() of a text known to be ASCII.
  Channel& putAscii(const char* p, size_t n) {
    if (kind_ == Kind::Fd && mid_) {
      emitRaw(p, n);
      return *this;
    }
    return putAsciiSlow(p, n);
  }
  Channel& putAsciiSlow(const char* p, size_t n);
  Channel& putSlow(std::string_view text);
  Channel& blanksSlow(int k);
  static constexpr int kSpaceRun = 64;
  static constexpr char kSpaces[kSpaceRun + 1] =
      "                                                                ";
  // True when no byte of s has the high bit set (ASCII, the same in both
  // character sets).
  static bool isAscii(std::string_view s) {
    const char* p = s.data();
    size_t n = s.size();
    for (; n >= 8; p += 8, n -= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      if (w & 0x8080808080808080ULL) return false;
    }
    for (; n > 0; ++p, --n)
      if (static_cast<unsigned char>(*p) & 0x80) return false;
    return true;
  }

  Kind kind_ = Kind::None;
  int fd_ = -1;
  bool ownsFd_ = false;
  std::string* capture_ = nullptr;
  Channel* fwd_ = nullptr;
  Charset charset_ = Charset::Cp437;
  bool freeBlanks_ = false;
  bool ok_ = true;
  bool open_ = false;   // a prompt left the line open
  bool mid_ = false;    // a line is being built
  bool held_ = false;   // a line waits to be taken back
  size_t heldLen_ = 0;
  size_t used_ = 0;
  off_t tail_ = 0;  // size of the file's former text, while it may be longer than what is written
  // The buffers last: the fields above and the start of the buffer share a page.
  char heldText_[kHeldMax];
  char buf_[8192];
};

// Builder of one free-form line.  Texts are written as given right after what
// precedes them; an integer takes 11 columns and a double 24, one more when it
// follows another number.  A number that would pass column 79 starts a new
// line, a text that would pass it goes on on the next line; such a line
// starts with one blank.
class FreeForm {
 public:
  explicit FreeForm(Channel& ch);
  FreeForm(const FreeForm&) = delete;
  FreeForm& operator=(const FreeForm&) = delete;
  ~FreeForm();

  FreeForm& t(std::string_view text);
  FreeForm& i(int v);
  FreeForm& r(double v);
  // Any character, e.g. the bell.
  FreeForm& bellChar();

 private:
  void number(const Field& f);
  void wrap();
  Channel& ch_;
  int col_ = 0;
  bool lastNum_ = false;
};

}  // namespace lp
