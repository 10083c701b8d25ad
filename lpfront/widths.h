// Column widths and decimals of the printed tables, computed from the values
// they hold, and the rule that cuts a wide table into blocks of columns.
#pragma once

#include "model.h"
#include "output.h"

namespace lp {

// 0.1 in single precision.
inline constexpr double kDelta = 0.10000000149011612;

// kPowersOfTen[k]: 10^k for k = 0..308 as std::pow(10.0, k) gives it: the
// double nearest to 10^k, except 10^23 and 10^210, one unit above it.
inline constexpr double kPowersOfTen[309] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16,
    1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 0x1.52d02c7e14af7p+76, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29,
    1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43, 1e44,
    1e45, 1e46, 1e47, 1e48, 1e49, 1e50, 1e51, 1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59,
    1e60, 1e61, 1e62, 1e63, 1e64, 1e65, 1e66, 1e67, 1e68, 1e69, 1e70, 1e71, 1e72, 1e73, 1e74,
    1e75, 1e76, 1e77, 1e78, 1e79, 1e80, 1e81, 1e82, 1e83, 1e84, 1e85, 1e86, 1e87, 1e88, 1e89,
    1e90, 1e91, 1e92, 1e93, 1e94, 1e95, 1e96, 1e97, 1e98, 1e99, 1e100, 1e101, 1e102, 1e103, 1e104,
    1e105, 1e106, 1e107, 1e108, 1e109, 1e110, 1e111, 1e112, 1e113, 1e114, 1e115, 1e116, 1e117,
    1e118, 1e119, 1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127, 1e128, 1e129, 1e130,
    1e131, 1e132, 1e133, 1e134, 1e135, 1e136, 1e137, 1e138, 1e139, 1e140, 1e141, 1e142, 1e143,
    1e144, 1e145, 1e146, 1e147, 1e148, 1e149, 1e150, 1e151, 1e152, 1e153, 1e154, 1e155, 1e156,
    1e157, 1e158, 1e159, 1e160, 1e161, 1e162, 1e163, 1e164, 1e165, 1e166, 1e167, 1e168, 1e169,
    1e170, 1e171, 1e172, 1e173, 1e174, 1e175, 1e176, 1e177, 1e178, 1e179, 1e180, 1e181, 1e182,
    1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191, 1e192, 1e193, 1e194, 1e195,
    1e196, 1e197, 1e198, 1e199, 1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207, 1e208,
    1e209, 0x1.8557f31326bbcp+697, 1e211, 1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219,
    1e220, 1e221, 1e222, 1e223, 1e224, 1e225, 1e226, 1e227, 1e228, 1e229, 1e230, 1e231, 1e232,
    1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239, 1e240, 1e241, 1e242, 1e243, 1e244, 1e245,
    1e246, 1e247, 1e248, 1e249, 1e250, 1e251, 1e252, 1e253, 1e254, 1e255, 1e256, 1e257, 1e258,
    1e259, 1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269, 1e270, 1e271,
    1e272, 1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279, 1e280, 1e281, 1e282, 1e283, 1e284,
    1e285, 1e286, 1e287, 1e288, 1e289, 1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297,
    1e298, 1e299, 1e300, 1e301, 1e302, 1e303, 1e304, 1e305, 1e306, 1e307, 1e308};

// REDOND: x rounded to k decimals (halves away from zero).
double REDOND(double x, int k);
// NDECIM: decimals needed for the fraction f, 0..NDMAX.
int NDECIM(double f, int NDMAX);
// ANCENT: positions of the integer part of v, the sign included.
int ANCENT(double v);
// ANCCOL: NENT and NDEC over rows i1..i2, columns j1..j2 of A.
void ANCCOL(const Matrix& A, int i1, int i2, int j1, int j2, int NDMAX, int& NENT, int& NDEC);
// ANCVAL: NENT and NDEC of one value; NENT holds every digit of its integer
// part as printed, and the sign.
void ANCVAL(double x, int NDMAX, int& NENT, int& NDEC);
// ANCINT: digits of k, plus one when negative.  NDIGIT: digits of k >= 0.
int ANCINT(int k);
int NDIGIT(int k);
// ETIQX: the 3-character label of column j ("X7 ", "X12", "100").
struct Label3 {
  char s[4];
  std::string_view view() const { return std::string_view(s, 3); }
};
Label3 ETIQX(int j);

// BLOQUE (bloque): the block rule of wide tables and of listing lines.
// Items first, first+1, ... (up to last) join the block while it holds
// fewer than 20 and used + width(item) <= bound, used starting at start (5
// for a table, whose lines start with a 5-character row label; 1 for a line
// that starts with one blank).  An item too wide for any line forms a block
// of its own, so a block always holds at least one item.  Returns the last
// item of the block and leaves the width used in used.
inline constexpr int kMaxBlockCols = 20;
template <class Width>
int BLOQUE(int first, int last, int start, int bound, Width&& width, int& used) {
  used = start;
  int j = first;
  for (; j <= last && j - first < kMaxBlockCols; ++j) {
    if (j > first && used > bound) break;  // the first item alone was too wide
    const int w = width(j);
    if (j > first && used + w > bound) break;
    used += w;
  }
  return j - 1;
}

// Which program's listing LISDAT writes.
enum class ListingVariant {
  Plain,    // tableau and penalty programs
  Revised,  // revised program: its own ending and its own parameter lines
  Dual,     // dual program: no parameter lines, nothing taken back
};

// LISDAT: the "DATOS INICIALES" listing of the problem into the results
// file.  Stores b into column n+1 of A, c into row m+1 and 0 at (m+1, n+1).
// Plain and Revised end with the EPS0 and NMIT lines; Dual leaves them to its
// driver.  Where a line is taken back, the results file named "CON" (IU
// forwarding to the screen) keeps it.  With exact fractions (sp.exact) every
// value is the fraction it stands for (fromDataValue), each column as wide
// as NSEP and its longest text.
void LISDAT(Channel& IU, LpProblem& p, const SolverParams& sp, const ProblemLimits& lim,
            ListingVariant variant = ListingVariant::Plain);
// The lines after the parameters that tell how the method was changed by an
// option: " regla de Bland" under Bland's rule, " aritmética exacta con
// fracciones (EPS0 no interviene)" with exact fractions; nothing by default.
void methodLines(Channel& IU, const SolverParams& sp);
// dual: the dual program's variant of the listing.
inline void LISDAT(Channel& IU, LpProblem& p, const SolverParams& sp, const ProblemLimits& lim,
                   bool dual) {
  LISDAT(IU, p, sp, lim, dual ? ListingVariant::Dual : ListingVariant::Plain);
}

}  // namespace lp
