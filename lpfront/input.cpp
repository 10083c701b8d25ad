#include "input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace lp {

namespace {
// Line buffers for the sources open at one time (the console, a data file,
// the data file read back): no call to the system for them, and a page of
// one is used only when a line reaches it.
constexpr int kStoredLines = 3;
char gLineStore[kStoredLines][LineInput::kLineMax];
bool gLineTaken[kStoredLines];
}  // namespace

LineInput::~LineInput() {
  close();
  if (slot_ >= 0) gLineTaken[slot_] = false;
}

void LineInput::holdLines() {
  if (line_) return;
  for (int k = 0; k < kStoredLines; ++k)
    if (!gLineTaken[k]) {
      gLineTaken[k] = true;
      slot_ = k;
      line_ = gLineStore[k];
      return;
    }
  heapLine_ = std::make_unique_for_overwrite<char[]>(kLineMax);
  line_ = heapLine_.get();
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
  tooLong_ = false;
  char* const out = line_;
  const size_t room = static_cast<size_t>(kLineMax);
  for (;;) {
    if (pos_ == len_ && !fill()) break;
    any = true;
    if (n == room) {
      if (buf_[pos_] == '\n') {  // a line of exactly kLineMax bytes
        ++pos_;
        break;
      }
      // Cut here; the rest (maybe endless, as /dev/zero) is left unread.
      tooLong_ = true;
      break;
    }
    // Up to the line end, or all the buffer holds, or the room left.
    const char* from = buf_ + pos_;
    const size_t avail = len_ - pos_;
    const char* nl = static_cast<const char*>(std::memchr(from, '\n', avail));
    size_t take = nl ? static_cast<size_t>(nl - from) : avail;
    if (take > room - n) {
      take = room - n;
      nl = nullptr;
    }
    std::memcpy(out + n, from, take);
    n += take;
    pos_ += take;
    if (nl) {
      ++pos_;
      break;
    }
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
// A blank, a tab or a comma: one test of a bit.
bool isSep(char ch) {
  const unsigned c = static_cast<unsigned char>(ch);
  constexpr std::uint64_t kSeps = (1ULL << ' ') | (1ULL << '\t') | (1ULL << ',');
  return c <= ',' && ((kSeps >> c) & 1) != 0;
}
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
// 10^0 .. 10^22, every one exact in a double.
constexpr double kExactTens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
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
  if (tok.size() >= 512) return false;
  size_t i = 0, n = tok.size();
  bool negative = false;
  if (i < n && (tok[i] == '+' || tok[i] == '-')) negative = tok[i++] == '-';
  const size_t numberAt = i;
  size_t intDigits = 0, fracDigits = 0;
  // The digits as one whole number, while it has at most 19 significant
  // digits (leading zeros do not count).
  std::uint64_t whole = 0;
  int significant = 0;
  bool manyDigits = false;
  auto digit = [&](char ch) {
    if (whole == 0 && ch == '0') return;
    if (significant == 19) {
      manyDigits = true;
      return;
    }
    whole = whole * 10 + static_cast<unsigned>(ch - '0');
    ++significant;
  };
  size_t intFrom = i;
  size_t fracFrom = i;
  {
    // At most 19 digits in all (the usual case): their whole number cannot
    // pass 2^64 and has at most 19 significant digits, so it is formed
    // without the tests of digit().
    size_t k = i;
    std::uint64_t w = 0;
    while (k < n && isDigit(tok[k])) w = w * 10 + static_cast<unsigned>(tok[k++] - '0');
    const size_t ints = k - i;
    size_t from = k, fracs = 0;
    if (k < n && tok[k] == '.') {
      from = ++k;
      while (k < n && isDigit(tok[k])) w = w * 10 + static_cast<unsigned>(tok[k++] - '0');
      fracs = k - from;
    }
    if (ints + fracs <= 19) {
      whole = w;
      intDigits = ints;
      fracDigits = fracs;
      fracFrom = from;
      i = k;
    } else {
      while (i < n && isDigit(tok[i])) digit(tok[i++]), ++intDigits;
      fracFrom = i;
      if (i < n && tok[i] == '.') {
        fracFrom = ++i;
        while (i < n && isDigit(tok[i])) digit(tok[i++]), ++fracDigits;
      }
    }
  }
  if (intDigits == 0 && fracDigits == 0) return false;
  size_t expAt = n;
  long long expValue = 0;  // kept within +-10^12: enough to tell the side of the range
  bool expNegative = false;
  if (i < n && (tok[i] == 'E' || tok[i] == 'e' || tok[i] == 'D' || tok[i] == 'd')) {
    expAt = i++;
    if (i < n && (tok[i] == '+' || tok[i] == '-')) expNegative = tok[i++] == '-';
    size_t expDigits = 0;
    for (; i < n && isDigit(tok[i]); ++i, ++expDigits)
      if (expValue < 1000000000000LL) expValue = expValue * 10 + (tok[i] - '0');
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  // A whole number below 2^53 times or over a power of ten up to 10^22:
  // both exact, so one rounding gives the nearest double.
  const long long scale =
      (expNegative ? -expValue : expValue) - static_cast<long long>(fracDigits);
  if (!manyDigits && whole <= (1ULL << 53) && scale >= -22 && scale <= 22) {
    double x = static_cast<double>(whole);
    if (scale >= 0)
      x *= kExactTens[scale];
    else
      x /= kExactTens[-scale];
    v = negative ? -x : x;
    return true;
  }
  if (!manyDigits && whole == 0) {
    v = negative ? -0.0 : 0.0;
    return true;
  }
  // from_chars reads the number without a leading '+' and with the exponent
  // letter E or e: a D exponent is read from a copy with an e.
  const char* first = tok.data() + (negative ? numberAt - 1 : numberAt);
  const char* last = tok.data() + n;
  char copy[512];
  if (expAt < n && (tok[expAt] == 'D' || tok[expAt] == 'd')) {
    size_t len = static_cast<size_t>(last - first);
    std::memcpy(copy, first, len);
    copy[expAt - static_cast<size_t>(first - tok.data())] = 'e';
    first = copy;
    last = copy + len;
  }
  double x = 0.0;
  auto r = std::from_chars(first, last, x);
  if (r.ec == std::errc::result_out_of_range) {
    // Beyond the doubles: too large is no number, too small is a zero of its
    // sign.  Which side: the decimal exponent of the first nonzero digit.
    long long lead = 0;
    size_t k = intFrom;
    while (k < intFrom + intDigits && tok[k] == '0') ++k;
    if (k < intFrom + intDigits) {
      lead = static_cast<long long>(intFrom + intDigits - k);
    } else {
      k = fracFrom;
      while (k < fracFrom + fracDigits && tok[k] == '0') ++k;
      lead = -static_cast<long long>(k - fracFrom);
    }
    if (lead + (expNegative ? -expValue : expValue) > 0) return false;
    x = negative ? -0.0 : 0.0;
  } else if (r.ec != std::errc() || r.ptr != last) {
    return false;
  }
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
    const char* p = line_.data();
    const size_t n = line_.size();
    size_t at = pos_;
    // Runs of eight blanks at a time, then one separator at a time.
    constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
    for (std::uint64_t w; at + 8 <= n && (std::memcpy(&w, p + at, 8), w == kBlanks);) at += 8;
    while (at < n && isSep(p[at])) ++at;
    pos_ = at;
    if (at < n) break;
    have_ = false;  // line used up: the read goes on on the next one
  }
  const char* p = line_.data();
  const size_t n = line_.size();
  const size_t start = pos_;
  size_t at = start;
  while (at < n && !isSep(p[at])) ++at;
  pos_ = at;
  tok = std::string_view(p + start, at - start);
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
