// Free-form reading (FreeRead over LineInput::fromText) and its token
// parsers.
//
// The first byte of the input chooses, bit by bit, whether each value of a
// read is an integer or a real and how many values one read takes; the rest
// is the text.  Every read value must be what an independent reading of the
// token rules gives: an integer [+-]?[0-9]+ within 32 bits, a real
// [+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([EeDd][+-]?[0-9]+)? that is finite.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fuzz/harness.h"
#include "lpfront/lpfront.h"

namespace {

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

bool digit(char ch) { return ch >= '0' && ch <= '9'; }

// Independent integer rule.
bool refInt(std::string_view t, long long& v) {
  size_t i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  if (i == t.size()) return false;
  long long acc = 0;
  for (; i < t.size(); ++i) {
    if (!digit(t[i])) return false;
    if (acc > 10000000000LL) return false;
    acc = acc * 10 + (t[i] - '0');
  }
  v = neg ? -acc : acc;
  return v >= INT_MIN && v <= INT_MAX;
}

// Independent real rule; value by strtod with the exponent letter as 'e'.
bool refReal(std::string_view t, double& v) {
  size_t i = 0, n = t.size();
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  size_t d = 0;
  while (i < n && digit(t[i])) ++i, ++d;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && digit(t[i])) ++i, ++d;
  }
  if (d == 0) return false;
  std::string s(t);
  if (i < n) {
    if (t[i] != 'E' && t[i] != 'e' && t[i] != 'D' && t[i] != 'd') return false;
    s[i] = 'e';
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t ed = 0;
    while (i < n && digit(t[i])) ++i, ++ed;
    if (ed == 0 || i != n) return false;
  }
  v = std::strtod(s.c_str(), nullptr);
  return std::isfinite(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  const std::string_view text = fz::asText(data + 1, size - 1);

  // The parsers against the reference on the first line taken whole (short
  // tokens: the parsers refuse 512 characters and more).
  std::string_view first = text.substr(0, text.find('\n'));
  if (first.size() < 500) {
    int iv = 0;
    long long rv = 0;
    const bool gotInt = lp::parseInt(first, iv);
    require(gotInt == refInt(first, rv), "parseInt accepts what the rule accepts");
    if (gotInt) require(iv == rv, "parseInt value");
    double dv = 0.0, rd = 0.0;
    const bool gotReal = lp::parseReal(first, dv);
    require(gotReal == refReal(first, rd), "parseReal accepts what the rule accepts");
    if (gotReal) require(dv == rd || (dv == 0.0 && rd == 0.0), "parseReal value");
  }

  // Reads until the end of the input; every read starts on a new line, so
  // there are at most as many reads as lines.
  lp::LineInput in;
  in.fromText(text);
  int reads = 0;
  int lastLine = 0;
  for (;;) {
    ++reads;
    require(reads <= static_cast<int>(size) + 2, "reads end");
    const int count = 1 + static_cast<int>((plan >> 5) & 3u);
    lp::FreeRead r(in);
    lp::ReadStatus st = lp::kReadOk;
    for (int k = 0; k < count && st == lp::kReadOk; ++k) {
      if ((plan >> (k % 5)) & 1u) {
        int v = 0;
        st = r.integer(v);
      } else {
        double v = 0.0;
        st = r.real(v);
        if (st == lp::kReadOk) require(std::isfinite(v), "real finite");
      }
    }
    require(in.lineNo() >= lastLine, "line numbers grow");
    if (st == lp::kReadError) {
      // A failed read stays failed.
      int v = 0;
      require(r.integer(v) == lp::kReadError, "a failed read stays failed");
    }
    if (st == lp::kReadEnd) {
      lp::FreeRead again(in);
      double v = 0.0;
      require(again.real(v) == lp::kReadEnd, "the end stays the end");
      break;
    }
    require(in.lineNo() > lastLine, "a read takes at least one line");
    lastLine = in.lineNo();
  }
  return 0;
}
