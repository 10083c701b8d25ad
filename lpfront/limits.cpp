#include "limits.h"

#include "charset.h"
#include "input.h"

namespace lp {

std::string_view columns(std::string_view line, int first, int last) {
  // Up to column last in ASCII (the usual case), a column is a byte.
  if (first >= 1 && last >= first) {
    const size_t end = line.size() < static_cast<size_t>(last) ? line.size() : static_cast<size_t>(last);
    bool ascii = true;
    for (size_t k = 0; k < end; ++k) ascii &= static_cast<unsigned char>(line[k]) < 0x80;
    if (ascii) {
      if (line.size() < static_cast<size_t>(first)) return {};
      return line.substr(static_cast<size_t>(first - 1), end - static_cast<size_t>(first - 1));
    }
  }
  size_t pos = 0, start = line.size();
  bool started = false;
  for (int col = 1; col <= last && pos < line.size(); ++col) {
    if (col == first) {
      start = pos;
      started = true;
    }
    int len = 0;
    firstCp437(line.substr(pos), len);
    pos += len > 0 ? static_cast<size_t>(len) : 1;
  }
  if (!started) return {};
  return line.substr(start, pos - start);
}

bool intField(std::string_view line, int first, int last, int& v) {
  std::string_view f = columns(line, first, last);
  char buf[128];
  size_t n = 0;
  for (char ch : f) {
    if (ch == ' ') continue;
    if (n == sizeof buf) return false;
    buf[n++] = ch;
  }
  if (n == 0) return false;
  return parseInt(std::string_view(buf, n), v);
}

void readLimits(LineInput& in, ProblemLimits& lim, int lines) {
  int* target[4] = {&lim.LINW, &lim.NSEP, &lim.NDMAX, &lim.IUNIT};
  if (lines > 4) lines = 4;
  for (int k = 0; k < lines; ++k) {
    std::string_view line;
    int v = 0;
    if (!in.getLine(line) || !intField(line, 21, 40, v)) break;
    // A width, a separation or a number of decimals beyond three digits is
    // no print layout; the nearest bound keeps the width sums from
    // overflowing.  IUNIT is a flag.
    if (k < 3 && v > kLayoutMax) v = kLayoutMax;
    if (k < 3 && v < -kLayoutMax) v = -kLayoutMax;
    *target[k] = v;
  }
}

void readLimits(const char* path, ProblemLimits& lim, int lines) {
  LineInput in;
  if (!in.openFile(path)) return;
  readLimits(in, lim, lines);
  in.close();
}

}  // namespace lp
