#include "input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace lp {

LineInput::~LineInput() { close(); }

void LineInput::holdLines() {
  if (!line_) line_ = std::make_unique<char[]>(kLineMax);
}

void LineInput::fromFd(int fd) {
  close();
  holdLines();
  fd_ = fd;
  ownsFd_ = false;
  open_ = true;
}

bool LineInput::openFile(const char* path) {
  close();
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A folder opens but holds no lines: it is no data file.
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  holdLines();
  fd_ = fd;
  ownsFd_ = true;
  open_ = true;
  return true;
}

void LineInput::fromText(std::string_view text) {
  close();
  holdLines();
  text_.assign(text);
  textPos_ = 0;
  isText_ = true;
  open_ = true;
}

void LineInput::close() {
  if (ownsFd_ && fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ownsFd_ = false;
  open_ = false;
  eof_ = false;
  isText_ = false;
  text_.clear();
  pos_ = len_ = 0;
  tooLong_ = false;
  lineNo_ = 0;
}

bool LineInput::fill() {
  pos_ = 0;
  len_ = 0;
  if (!open_ || eof_) return false;
  if (isText_) {
    size_t n = text_.size() - textPos_;
    if (n > sizeof buf_) n = sizeof buf_;
    std::memcpy(buf_, text_.data() + textPos_, n);
    textPos_ += n;
    len_ = n;
  } else {
    for (;;) {
      ssize_t r = ::read(fd_, buf_, sizeof buf_);
      if (r < 0 && errno == EINTR) continue;
      len_ = r > 0 ? static_cast<size_t>(r) : 0;
      break;
    }
  }
  if (len_ == 0) eof_ = true;
  return len_ > 0;
}

bool LineInput::getLine(std::string_view& line) {
  size_t n = 0;
  bool any = false;
  bool lineEnd = false;
  tooLong_ = false;
  char* const out = line_.get();
  while (!lineEnd) {
    if (pos_ == len_ && !fill()) break;
    any = true;
    if (n == static_cast<size_t>(kLineMax)) {
      // Cut here; the rest (maybe endless, as /dev/zero) is left unread.
      tooLong_ = true;
      break;
    }
    char ch = buf_[pos_++];
    if (ch == '\n')
      lineEnd = true;
    else
      out[n++] = ch;
  }
  if (!any) return false;
  if (tooLong_ && endAtLong_) {
    eof_ = true;
    pos_ = len_ = 0;
    return false;
  }
  if (!tooLong_ && n > 0 && out[n - 1] == '\r') --n;
  ++lineNo_;
  line = std::string_view(out, n);
  return true;
}

// --- free-form reading ---

namespace {
bool isSep(char ch) { return ch == ' ' || ch == '\t' || ch == ','; }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
}  // namespace

bool parseInt(std::string_view tok, int& v) {
  size_t i = 0;
  bool neg = false;
  if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) neg = tok[i++] == '-';
  if (i == tok.size()) return false;
  long long acc = 0;
  for (; i < tok.size(); ++i) {
    if (!isDigit(tok[i])) return false;
    acc = acc * 10 + (tok[i] - '0');
    if (acc > 2147483648LL) return false;
  }
  if (neg) acc = -acc;
  if (acc > 2147483647LL || acc < -2147483648LL) return false;
  v = static_cast<int>(acc);
  return true;
}

bool parseReal(std::string_view tok, double& v) {
  // [+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([EeDd][+-]?[0-9]+)?
  char buf[512];
  if (tok.size() >= sizeof buf) return false;
  size_t i = 0, n = tok.size();
  if (i < n && (tok[i] == '+' || tok[i] == '-')) ++i;
  size_t intDigits = 0, fracDigits = 0;
  while (i < n && isDigit(tok[i])) ++i, ++intDigits;
  if (i < n && tok[i] == '.') {
    ++i;
    while (i < n && isDigit(tok[i])) ++i, ++fracDigits;
  }
  if (intDigits == 0 && fracDigits == 0) return false;
  size_t expAt = n;
  if (i < n && (tok[i] == 'E' || tok[i] == 'e' || tok[i] == 'D' || tok[i] == 'd')) {
    expAt = i++;
    if (i < n && (tok[i] == '+' || tok[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && isDigit(tok[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  std::memcpy(buf, tok.data(), n);
  buf[n] = '\0';
  if (expAt < n) buf[expAt] = 'e';
  char* endp = nullptr;
  errno = 0;
  double x = std::strtod(buf, &endp);
  if (!std::isfinite(x)) return false;
  v = x;
  return true;
}

ReadStatus FreeRead::token(std::string_view& tok) {
  if (failed_) return kReadError;
  for (;;) {
    if (!have_) {
      if (!in_.getLine(line_)) return kReadEnd;
      // A line cut at its end holds no number one can trust.
      if (in_.tooLong()) {
        failed_ = true;
        return kReadError;
      }
      have_ = true;
      pos_ = 0;
    }
    while (pos_ < line_.size() && isSep(line_[pos_])) ++pos_;
    if (pos_ < line_.size()) break;
    have_ = false;  // line used up: the read goes on on the next one
  }
  size_t start = pos_;
  while (pos_ < line_.size() && !isSep(line_[pos_])) ++pos_;
  tok = line_.substr(start, pos_ - start);
  return kReadOk;
}

ReadStatus FreeRead::integer(int& v) {
  std::string_view tok;
  ReadStatus st = token(tok);
  if (st != kReadOk) return st;
  if (!parseInt(tok, v)) {
    failed_ = true;
    return kReadError;
  }
  return kReadOk;
}

ReadStatus FreeRead::real(double& v) {
  std::string_view tok;
  ReadStatus st = token(tok);
  if (st != kReadOk) return st;
  if (!parseReal(tok, v)) {
    failed_ = true;
    return kReadError;
  }
  return kReadOk;
}

}  // namespace lp
