// The number scanner of type lines (LEENUM), the fixed field of implied
// decimals of the labelled layout (fixedReal) and the type character of a
// labelled type line (TIPRES_DUAL).
//
// LEENUM is checked against an independent reading of its rules: the first
// blank-delimited token, optional sign, digits with at most one point, an
// optional exponent letter D, d, E or e with optional sign and digits.
#include <cmath>
#include <cstdlib>

#include "fuzz/harness.h"
#include "lpfront/lpfront.h"

namespace {

void require(bool ok, const char* what, std::string_view text) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s on [%.*s]\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

bool digit(char ch) { return ch >= '0' && ch <= '9'; }

// Whether the scanner's token rules accept text (the value aside).
bool leenumShape(std::string_view text) {
  size_t s = 0;
  while (s < text.size() && text[s] == ' ') ++s;
  if (s == text.size()) return false;
  size_t e = s;
  while (e < text.size() && text[e] != ' ') ++e;
  std::string_view t = text.substr(s, e - s);
  size_t i = 0;
  if (t[0] != '.' && (t[0] == '+' || t[0] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && digit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && digit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i == t.size()) return true;
  if (t[i] != 'D' && t[i] != 'd' && t[i] != 'E' && t[i] != 'e') return false;
  ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t ed = 0;
  while (i < t.size() && digit(t[i])) ++i, ++ed;
  return ed > 0 && i == t.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fz::asText(data, size);

  double v = 1.0;
  const bool ok = lp::LEENUM(text, v);
  if (ok) {
    require(std::isfinite(v), "LEENUM value finite", text);
    require(leenumShape(text), "LEENUM accepts only numbers", text);
  } else {
    require(v == 0.0, "LEENUM failure gives 0.0", text);
  }
  // A well-formed number fails only by overflow; one without an exponent
  // and of at most 300 characters cannot overflow.
  if (!ok && leenumShape(text) && text.size() <= 300 &&
      text.find_first_of("DdEe") == std::string_view::npos)
    require(false, "LEENUM refuses a number", text);

  double f = 0.0;
  if (lp::fixedReal(text, 15, f)) require(std::isfinite(f), "fixedReal value finite", text);

  int len = -1;
  const int t = lp::TIPRES_DUAL(text, len);
  require(t >= -2 && t <= 1, "TIPRES_DUAL code", text);
  require(len >= 0 && static_cast<size_t>(len) <= text.size(), "TIPRES_DUAL length", text);
  require((len == 0) == text.empty(), "TIPRES_DUAL length of an empty line", text);
  return 0;
}
