// How every column is named in the reports: "X" and its number in as many
// digits as it has; the basic variable of row i is labelled "X(B(i))  :  ".
#pragma once

#include "numfmt.h"
#include "output.h"

namespace lp {

// The name of column j, the line left open for more text.
inline void nameOpen(Channel& ch, int j) { ch.put("X").put(fmtInt(j, 1)); }
// The name of column j, then the end of the line.
inline void nameEnd(Channel& ch, int j) {
  nameOpen(ch, j);
  ch.end();
}
// "X(B(" i "))  :  ", the line left open.
inline void basicLabel(Channel& ch, int i) { ch.put("X(B(").put(fmtInt(i, 1)).put("))  :  "); }

}  // namespace lp
