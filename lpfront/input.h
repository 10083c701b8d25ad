// The input side: answer lines from the console and lines of data files, and
// the free-form reading of numbers from them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace lp {

// A source of text lines: the console, a file, or a text held in memory.
// Lines are delivered without their line end; a carriage return in front of
// it is dropped.  A line is taken whole up to kLineMax bytes; a longer one
// is delivered cut there and marked (tooLong), and the next line read starts
// where it was cut.  No allocation once the source is open.
class LineInput {
 public:
  LineInput() = default;
  LineInput(const LineInput&) = delete;
  LineInput& operator=(const LineInput&) = delete;
  ~LineInput();

  void fromFd(int fd);              // not closed by us
  bool openFile(const char* path);  // false when it cannot be opened
  void fromText(std::string_view text);
  void close();
  bool isOpen() const { return open_; }

  // Next line into line (valid until the next call); false at end of input.
  bool getLine(std::string_view& line);
  // True when the last line delivered went on beyond kLineMax bytes.
  bool tooLong() const { return tooLong_; }
  // The console: a line beyond kLineMax bytes ends the input instead (an
  // answer that never ends, such as /dev/zero, is no answer).
  void endAtLongLine(bool on) { endAtLong_ = on; }
  // Number of the last line delivered (1 for the first).
  int lineNo() const { return lineNo_; }

  static constexpr int kLineMax = 1 << 20;

 private:
  bool fill();
  void holdLines();
  int fd_ = -1;
  bool ownsFd_ = false;
  bool open_ = false;
  bool eof_ = false;
  std::string text_;  // memory source
  size_t textPos_ = 0;
  bool isText_ = false;
  size_t pos_ = 0, len_ = 0;
  // kLineMax bytes, from the first open on: one of a few buffers of the
  // program's own storage while one is free, else from the heap.
  std::unique_ptr<char[]> heapLine_;
  char* line_ = nullptr;
  int slot_ = -1;  // the buffer of the program's storage held, or -1
  bool tooLong_ = false;
  bool endAtLong_ = false;
  int lineNo_ = 0;
  char buf_[65536];  // last: the fields above and the start of the buffer share a page
};

enum ReadStatus { kReadOk = 0, kReadError = 1, kReadEnd = 2 };

// One free-form read: it starts at the beginning of the next unread line,
// takes values separated by blanks, tabs or commas, goes on to the following
// lines (skipping blank ones) while it needs more values, and discards what
// is left of the line where it ends.  An integer is an optional sign and
// digits within 32 bits; a real may also have a point and an exponent
// introduced by E or D and must be finite.  Anything else is a read error,
// which consumes the line it is found on.
class FreeRead {
 public:
  explicit FreeRead(LineInput& in) : in_(in) {}
  ReadStatus integer(int& v);
  ReadStatus real(double& v);

 private:
  ReadStatus token(std::string_view& tok);
  LineInput& in_;
  std::string_view line_;
  size_t pos_ = 0;
  bool have_ = false;
  bool failed_ = false;
};

// Token parsers shared with other readers.
bool parseInt(std::string_view tok, int& v);
bool parseReal(std::string_view tok, double& v);

}  // namespace lp
