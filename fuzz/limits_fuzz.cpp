// The limits file reader (readLimits) and its column and integer-field
// helpers.
//
// A field is read from columns 21-40 of each line; the first line that does
// not hold an integer there ends the reading and the limits not reached
// keep their values; the layout values stay within three digits.
#include <cstdlib>

#include "fuzz/harness.h"
#include "lpfront/lpfront.h"

namespace {

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fz::asText(data, size);
  static lp::LineInput in;
  for (int lines : {4, 3}) {
    lp::ProblemLimits lim;
    lim.LINW = -7;  // marks: a limit not read keeps its value
    lim.NSEP = -7;
    lim.NDMAX = -7;
    lim.IUNIT = -7;
    in.fromText(text);
    lp::readLimits(in, lim, lines);
    // The same reading line by line, through the helpers.
    lp::LineInput again;
    again.fromText(text);
    int want[4] = {-7, -7, -7, -7};
    for (int k = 0; k < lines; ++k) {
      std::string_view line;
      int v = 0;
      if (!again.getLine(line) || !lp::intField(line, 21, 40, v)) break;
      if (k < 3 && v > lp::kLayoutMax) v = lp::kLayoutMax;
      if (k < 3 && v < -lp::kLayoutMax) v = -lp::kLayoutMax;
      want[k] = v;
      std::string_view f = lp::columns(line, 21, 40);
      require(f.data() >= line.data() && f.data() + f.size() <= line.data() + line.size(),
              "columns stay within the line");
    }
    require(lim.LINW == want[0] && lim.NSEP == want[1] && lim.NDMAX == want[2] &&
                lim.IUNIT == want[3],
            "limits as the lines say");
    require(lim.MMAX == 20 && lim.NMAX == 60, "MMAX and NMAX untouched");
    if (lines == 3) require(lim.IUNIT == -7, "three lines leave IUNIT");
  }
  return 0;
}
