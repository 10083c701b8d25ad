// The benchmark problems.
#include "bench/problems.h"

#include <algorithm>
#include <cstdint>

#include "tests/crosscheck/runner.h"

namespace bench {

namespace {

// splitmix64: the same stream everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in lo..hi, both included.
  long range(long lo, long hi) {
    // The width hi - lo + 1 must be at least 1, since a width of 0 divides by zero. For 5..50 it
    // is 46, so a draw of 100 gives 5 + 100 % 46 = 13.
    return lo + static_cast<long>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool chance(int percent) { return range(0, 99) < percent; }

 private:
  std::uint64_t s_;
};

// The seed depends on the name alone: renaming a shape changes its numbers.
std::uint64_t seedOf(std::string_view name) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
  // The cast keeps the hash the same whether plain char is signed or not.
  for (char ch : name) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
  return h;
}

}  // namespace

// One generator feeds every step below, so adding, dropping or reordering a draw changes all the
// numbers after it.
cc::Problem makeProblem(const Shape& s) {
  Rng r(seedOf(s.name));
  cc::Problem p;
  p.kind = cc::Kind::Bounded;
  p.intended = cc::Outcome::Optimal;
  p.minimize = s.minimize;
  p.forDual = s.dual;
  p.n = s.n;
  p.m = s.le + s.ge + s.eq;

  // Row types, shuffled.
  p.type.clear();
  p.type.insert(p.type.end(), static_cast<size_t>(s.le), -1);
  p.type.insert(p.type.end(), static_cast<size_t>(s.ge), 1);
  p.type.insert(p.type.end(), static_cast<size_t>(s.eq), 0);
  // Fisher-Yates shuffle: position i swaps with one in 0..i, so the counts of each type stay as
  // set.
  for (int i = p.m - 1; i > 0; --i) std::swap(p.type[i], p.type[r.range(0, i)]);

  // The point the rows are built around: whole numbers 0..3.
  std::vector<long> x0(static_cast<size_t>(p.n));
  for (long& x : x0) x = r.chance(40) ? 0 : r.range(1, 3);

  p.c.assign(static_cast<size_t>(p.n), 0);
  for (long& v : p.c) v = r.range(5, 50);

  p.a.assign(static_cast<size_t>(p.m), std::vector<long>(static_cast<size_t>(p.n), 0));
  // The test i == j % p.m puts a positive entry in every column: with 20 rows, column 27 always
  // gets one in row 7.
  for (int i = 0; i < p.m; ++i)
    for (int j = 0; j < p.n; ++j)
      if (r.chance(70) || i == j % p.m) p.a[i][j] = r.range(1, 30);

  p.b.assign(static_cast<size_t>(p.m), 0);
  // Each right-hand side is set so that x0 satisfies its row, which keeps the problem feasible.
  // For ">=", clamping at 0 keeps b nonnegative: ax = 30 with a draw of 50 gives 0, still met by
  // x0.
  for (int i = 0; i < p.m; ++i) {
    long ax = 0;  // tenths: the point is whole
    for (int j = 0; j < p.n; ++j) ax += p.a[i][j] * x0[j];
    if (p.type[i] < 0)
      p.b[i] = ax + r.range(10, 100);
    else if (p.type[i] > 0)
      p.b[i] = std::max(0L, ax - r.range(0, 50));
    else
      p.b[i] = ax;
  }
  return p;
}

// Shifts from the 0-based vectors to the record's 1-based indices.
void toRecord(const cc::Problem& src, lp::LpProblem& p) {
  p.n = src.n;
  p.m = src.m;
  p.IMIN = src.minimize ? 1 : 0;
  for (int j = 1; j <= p.n; ++j) p.c(j) = cc::val(src.c[j - 1]) * (src.minimize ? 1 : -1);
  for (int i = 1; i <= p.m; ++i) {
    for (int j = 1; j <= p.n; ++j) p.A(i, j) = cc::val(src.a[i - 1][j - 1]);
    p.b(i) = cc::val(src.b[i - 1]);
    p.TIPO(i) = src.type[i - 1] < 0 ? lp::kLess : src.type[i - 1] > 0 ? lp::kGreater : lp::kEqual;
  }
}

// After a failed write the later ones are skipped, but files already written stay.
bool writeFiles(const std::string& dir, const Shape& s) {
  const cc::Problem p = makeProblem(s);
  const std::string base = dir + "/" + s.name;
  bool ok = cc::writeFile(base + ".lp", cc::lpFile(p));
  if (s.primal) {
    cc::FileParams fp;  // NMIT 500, IRP 0
    ok = ok && cc::writeFile(base + ".dat", cc::plainFile(p, fp));
    fp.IP_R_CA = 1;
    ok = ok && cc::writeFile(base + ".pen.dat", cc::plainFile(p, fp));
  }
  if (s.dual) ok = ok && cc::writeFile(base + ".lab.dat", cc::labelledFile(p));
  return ok;
}

}  // namespace bench
