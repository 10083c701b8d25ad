// Random test problems and their files.
#include "tests/crosscheck/problem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace cc {

const char* outcomeName(Outcome o) {
  switch (o) {
    case Outcome::Optimal: return "optimal";
    case Outcome::Infeasible: return "infeasible";
    case Outcome::Unbounded: return "unbounded";
    case Outcome::Limit: return "iteration limit";
    case Outcome::Refused: return "refused";
    case Outcome::Unknown: break;
  }
  return "unknown";
}

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Bounded: return "bounded";
    case Kind::Feasible: return "feasible";
    case Kind::Infeasible: return "infeasible";
    case Kind::Unbounded: return "unbounded";
    case Kind::Degenerate: return "degenerate";
    case Kind::Random: break;
  }
  return "random";
}

int standardColumns(const Problem& p) {
  int cols = p.n;
  for (int i = 0; i < p.m; ++i) {
    int t = p.b[i] < 0 ? -p.type[i] : p.type[i];
    cols += (t == 1) ? 2 : 1;
  }
  return cols;
}

namespace {

// splitmix64: the same stream on every platform and library.
class Rng {
 public:
  Rng(std::uint64_t seed, int k) : s_(seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(k) * 0xD1B54A32D192ED03ULL + 1) {
    for (int i = 0; i < 4; ++i) next();
  }
  std::uint64_t next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in lo..hi, both included.
  long range(long lo, long hi) { return lo + static_cast<long>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
  bool chance(int percent) { return range(0, 99) < percent; }

 private:
  std::uint64_t s_;
};

// How the coefficients of one problem look: whole numbers up to R, or one
// decimal up to R, with a share of zeros.
struct CoefStyle {
  bool decimals = false;
  long R = 5;  // units
  int zeros = 30;  // percent

  static CoefStyle draw(Rng& r) {
    CoefStyle s;
    s.decimals = r.chance(40);
    static const long radii[] = {2, 3, 5, 9};
    s.R = radii[r.range(0, 3)];
    s.zeros = static_cast<int>(r.range(0, 50));
    return s;
  }
  // A coefficient in tenths; sign: 0 any, +1 non-negative, -1 non-positive.
  long coef(Rng& r, int sign = 0) const {
    if (r.chance(zeros)) return 0;
    long v = decimals ? r.range(-10 * R, 10 * R) : 10 * r.range(-R, R);
    if (sign > 0) v = std::labs(v);
    if (sign < 0) v = -std::labs(v);
    return v;
  }
  long positive(Rng& r) const { return decimals ? r.range(1, 10 * R) : 10 * r.range(1, R); }
};

// A row built from others: sum of lambda_k times row k, or fresh.
struct RowPlan {
  std::vector<std::pair<int, long>> combo;  // (base row, whole factor); empty for a base row
  int sign = 0;          // base rows: sign restriction of the coefficients drawn
  bool box = false;      // base rows: all coefficients positive
};

long dot(const std::vector<long>& a, const std::vector<long>& x) {
  long s = 0;
  for (size_t j = 0; j < a.size() && j < x.size(); ++j) s += a[j] * x[j];
  return s;
}

// A point x0 >= 0 (whole numbers), with a share of zeros.
std::vector<long> drawPoint(Rng& r, int n, int zeroPercent) {
  std::vector<long> x(n);
  for (auto& v : x) v = r.chance(zeroPercent) ? 0 : r.range(1, 5);
  return x;
}

int drawType(Rng& r, int lePercent, int eqPercent) {
  long t = r.range(0, 99);
  if (t < lePercent) return -1;
  if (t < lePercent + eqPercent) return 0;
  return 1;
}

// Right-hand side of a row through x0 with slack s >= 0 on the open side.
long rhsThrough(long ax, int type, long slack) { return type < 0 ? ax + slack : type > 0 ? ax - slack : ax; }

// The builder shared by both problem families.
class Builder {
 public:
  Builder(Problem& p, Rng& r, CoefStyle st) : p_(p), r_(r), st_(st) {}

  void addBase(std::vector<long> a, int type, long b, RowPlan plan = {}) {
    p_.a.push_back(std::move(a));
    p_.type.push_back(type);
    p_.b.push_back(b);
    plans_.push_back(std::move(plan));
  }
  // A derived row: coefficients from the combination, filled in by finish().
  void addDerived(std::vector<std::pair<int, long>> combo, int type, long b) {
    RowPlan plan;
    plan.combo = std::move(combo);
    p_.a.emplace_back();
    p_.type.push_back(type);
    p_.b.push_back(b);
    plans_.push_back(std::move(plan));
  }
  long combRhs(const std::vector<std::pair<int, long>>& combo) const {
    long s = 0;
    for (auto [k, l] : combo) s += l * p_.b[k];
    return s;
  }

  // Appends `pad` fresh columns (x0 = 0 there, no ray part), fills the
  // derived rows and shuffles the row order.
  void finish(int nBase, int pad) {
    p_.n = nBase + pad;
    p_.m = static_cast<int>(p_.a.size());
    for (int i = 0; i < p_.m; ++i) {
      if (!plans_[i].combo.empty()) continue;
      for (int j = 0; j < pad; ++j)
        p_.a[i].push_back(plans_[i].box ? st_.positive(r_) : st_.coef(r_, plans_[i].sign));
    }
    for (int i = 0; i < p_.m; ++i) {
      if (plans_[i].combo.empty()) continue;
      std::vector<long> row(p_.n, 0);
      for (auto [k, l] : plans_[i].combo)
        for (int j = 0; j < p_.n; ++j) row[j] += l * p_.a[k][j];
      p_.a[i] = row;
    }
    // Shuffle the rows so that derived rows are not always last.
    for (int i = p_.m - 1; i > 0; --i) {
      int k = static_cast<int>(r_.range(0, i));
      std::swap(p_.a[i], p_.a[k]);
      std::swap(p_.b[i], p_.b[k]);
      std::swap(p_.type[i], p_.type[k]);
    }
  }

 private:
  Problem& p_;
  Rng& r_;
  CoefStyle st_;
  std::vector<RowPlan> plans_;
};

// Adds one row that contradicts the base rows already built (the problem
// has no feasible solution afterwards). Base rows are 0..baseRows-1.
void addContradiction(Builder& bld, Problem& p, Rng& r, const CoefStyle& st, int nBase, int baseRows,
                      bool inequalitiesOnly) {
  long delta = st.decimals ? r.range(5, 50) : 10 * r.range(1, 5);
  int recipe = static_cast<int>(r.range(0, 2));
  std::vector<int> le;
  for (int i = 0; i < baseRows; ++i)
    if (p.type[i] == -1) le.push_back(i);
  if (recipe == 2 && le.size() < 2) recipe = 0;
  if (recipe == 0 && baseRows == 0) recipe = 1;
  if (recipe == 0) {
    // The same row (times lambda) on the other side of its right-hand side.
    int k = static_cast<int>(r.range(0, baseRows - 1));
    long lambda = r.chance(30) ? -1 : r.range(1, 2);
    int t = p.type[k];
    long target;  // a_k x must reach this, on the far side
    int side;     // +1: a_k x >= target, -1: a_k x <= target, 0: a_k x = target
    if (t == -1) { target = p.b[k] + delta; side = 1; }
    else if (t == 1) { target = p.b[k] - delta; side = -1; }
    else if (inequalitiesOnly) { target = p.b[k] + delta; side = 1; }
    else { target = p.b[k] + (r.chance(50) ? delta : -delta); side = r.chance(50) ? 0 : (target > p.b[k] ? 1 : -1); }
    int newType = lambda > 0 ? side : -side;
    bld.addDerived({{k, lambda}}, newType, lambda * target);
  } else if (recipe == 1) {
    // Coefficients of one sign that x >= 0 cannot bring to the right-hand side.
    std::vector<long> a(nBase);
    int sign = r.chance(50) ? 1 : -1;
    for (auto& v : a) v = st.coef(r, sign);
    int j = static_cast<int>(r.range(0, nBase - 1));
    a[j] = sign * st.positive(r);
    int t = (sign > 0) ? -1 : 1;
    if (!inequalitiesOnly && r.chance(30)) t = 0;
    RowPlan plan;
    plan.sign = sign;
    bld.addBase(std::move(a), t, -sign * delta, plan);
  } else {
    // Two "<=" rows added up, required to exceed the sum of their bounds.
    int k1 = le[r.range(0, static_cast<long>(le.size()) - 1)];
    int k2;
    do k2 = le[r.range(0, static_cast<long>(le.size()) - 1)]; while (k2 == k1);
    long l1 = r.range(1, 2), l2 = r.range(1, 2);
    std::vector<std::pair<int, long>> combo{{k1, l1}, {k2, l2}};
    bld.addDerived(combo, 1, bld.combRhs(combo) + delta);
  }
}

// Adds a redundant "=" row, the sum of two "=" rows, when there are two.
void addRedundantEquality(Builder& bld, const Problem& p, Rng& r, int baseRows) {
  std::vector<int> eq;
  for (int i = 0; i < baseRows; ++i)
    if (p.type[i] == 0) eq.push_back(i);
  if (eq.empty()) return;
  int k1 = eq[r.range(0, static_cast<long>(eq.size()) - 1)];
  int k2 = eq[r.range(0, static_cast<long>(eq.size()) - 1)];
  std::vector<std::pair<int, long>> combo{{k1, r.range(1, 2)}};
  if (k2 != k1) combo.push_back({k2, r.chance(50) ? 1 : -1});
  bld.addDerived(combo, 0, bld.combRhs(combo));
}

}  // namespace

Problem makePlain(std::uint64_t seed, int k) {
  Rng r(seed, k);
  Problem p;
  p.id = k;
  CoefStyle st = CoefStyle::draw(r);

  long roll = r.range(0, 99);
  p.kind = roll < 30 ? Kind::Bounded : roll < 40 ? Kind::Feasible : roll < 60 ? Kind::Infeasible
         : roll < 78 ? Kind::Unbounded : roll < 88 ? Kind::Degenerate : Kind::Random;
  p.minimize = r.chance(60);

  bool box = p.kind == Kind::Bounded || p.kind == Kind::Degenerate || (p.kind == Kind::Random && r.chance(50));
  int derived = 0;
  if (p.kind == Kind::Infeasible) derived += 1;
  bool redundant = p.kind == Kind::Degenerate || r.chance(15);
  if (redundant) derived += 1;

  bool small = r.chance(50);
  int mTotal = small ? static_cast<int>(r.range(1, 6)) : static_cast<int>(r.range(1, 20));
  mTotal = std::max(mTotal, derived + (box ? 1 : 0) + 1);
  int baseRows = mTotal - derived;  // includes the bounding row
  int nMax = 60 - 2 * mTotal;
  int nBase = small ? static_cast<int>(r.range(1, std::min(8, nMax))) : static_cast<int>(r.range(1, nMax));
  bool edge = !small && r.chance(15);

  int zeroShare = p.kind == Kind::Degenerate ? 60 : 30;
  std::vector<long> x0 = drawPoint(r, nBase, zeroShare);
  std::vector<long> d(nBase, 0);  // ray, entries 0 or 1
  std::vector<int> support;
  if (p.kind == Kind::Unbounded) {
    int s = static_cast<int>(r.range(1, std::min(3, nBase)));
    while (static_cast<int>(support.size()) < s) {
      int j = static_cast<int>(r.range(0, nBase - 1));
      if (d[j] == 0) { d[j] = 1; support.push_back(j); }
    }
  }

  // Unit columns: variable j only in row unitRow[j], with coefficient 1, so
  // that the unit-column search can take it as a starting basic variable.
  std::vector<int> unitRow(nBase, -1);
  if (!box && nBase > 1 && r.chance(35)) {
    int units = static_cast<int>(r.range(1, std::min(3, nBase - 1)));
    for (int u = 0; u < units; ++u) {
      int j = static_cast<int>(r.range(0, nBase - 1));
      if (d[j] == 0) unitRow[j] = static_cast<int>(r.range(0, baseRows - 1));
    }
  }

  Builder bld(p, r, st);
  int lePct = 40, eqPct = 20;
  if (p.kind == Kind::Degenerate) { lePct = 30; eqPct = 40; }
  for (int i = 0; i < baseRows; ++i) {
    if (box && i == baseRows - 1) {
      // The bounding row: every variable has a positive weight.
      std::vector<long> w(nBase);
      for (auto& v : w) v = st.positive(r);
      long slack = p.kind == Kind::Degenerate ? 0 : 10 * r.range(0, 10);
      RowPlan plan;
      plan.box = true;
      bld.addBase(w, -1, dot(w, x0) + slack, plan);
      continue;
    }
    int t = drawType(r, lePct, eqPct);
    std::vector<long> a(nBase);
    for (auto& v : a) v = st.coef(r);
    for (int j = 0; j < nBase; ++j)
      if (unitRow[j] >= 0) a[j] = unitRow[j] == i ? 10 : 0;
    if (p.kind == Kind::Unbounded) {
      // The row must let x0 + t d stay feasible for every t >= 0.
      long s = dot(a, d);
      int j = support[r.range(0, static_cast<long>(support.size()) - 1)];
      if (t == 0 && s != 0) a[j] -= s;
      if (t < 0 && s > 0) a[j] -= s + (r.chance(50) ? 0 : st.positive(r));
      if (t > 0 && s < 0) a[j] -= s - (r.chance(50) ? 0 : st.positive(r));
    }
    long b;
    if (p.kind == Kind::Random) {
      b = st.decimals ? r.range(-200, 200) : 10 * r.range(-20, 20);
    } else {
      long slack = 0;
      if (p.kind != Kind::Degenerate && r.chance(70)) slack = st.decimals ? r.range(1, 80) : 10 * r.range(1, 8);
      b = rhsThrough(dot(a, x0), t, slack);
    }
    bld.addBase(a, t, b);
  }
  if (p.kind == Kind::Infeasible) addContradiction(bld, p, r, st, nBase, baseRows, false);
  if (redundant) addRedundantEquality(bld, p, r, baseRows);

  int pad = 0;
  if (edge) {
    Problem probe = p;
    probe.n = nBase;
    probe.m = static_cast<int>(p.a.size());
    pad = std::max(0, 60 - standardColumns(probe));
  }
  bld.finish(nBase, pad);
  x0.resize(p.n, 0);
  d.resize(p.n, 0);

  // Objective.
  p.c.assign(p.n, 0);
  bool parallel = (p.kind == Kind::Bounded || p.kind == Kind::Degenerate) && r.chance(30);
  if (parallel) {
    // c along a "<=" row pushing outwards: its face is often a set of optima.
    std::vector<int> le;
    for (int i = 0; i < p.m; ++i)
      if (p.type[i] == -1) le.push_back(i);
    int i = le[r.range(0, static_cast<long>(le.size()) - 1)];
    long lambda = r.range(1, 2) * (p.minimize ? -1 : 1);
    for (int j = 0; j < p.n; ++j) p.c[j] = lambda * p.a[i][j];
  } else {
    for (auto& v : p.c) v = st.coef(r);
  }
  if (p.kind == Kind::Unbounded) {
    // Make the ray improve the objective.
    long cd = dot(p.c, d) * (p.minimize ? 1 : -1);  // must become < 0
    if (cd >= 0) {
      int j = support[r.range(0, static_cast<long>(support.size()) - 1)];
      long fix = cd + st.positive(r);
      p.c[j] += p.minimize ? -fix : fix;
    }
  }

  switch (p.kind) {
    case Kind::Bounded:
    case Kind::Degenerate: p.intended = Outcome::Optimal; break;
    case Kind::Infeasible: p.intended = Outcome::Infeasible; break;
    case Kind::Unbounded: p.intended = Outcome::Unbounded; break;
    default: p.intended = Outcome::Unknown; break;
  }
  return p;
}

Problem makeDual(std::uint64_t seed, int k) {
  Rng r(seed ^ 0x5DEECE66DULL, k);
  Problem p;
  p.id = k;
  p.forDual = true;
  CoefStyle st = CoefStyle::draw(r);

  long roll = r.range(0, 99);
  p.kind = roll < 55 ? Kind::Bounded : roll < 80 ? Kind::Infeasible : Kind::Random;
  p.minimize = r.chance(70);
  int derived = p.kind == Kind::Infeasible ? 1 : 0;

  bool small = r.chance(50);
  int mTotal = small ? static_cast<int>(r.range(1, 6)) : static_cast<int>(r.range(1, 20));
  mTotal = std::max(mTotal, derived + 1);
  int baseRows = mTotal - derived;
  int nMax = 60 - mTotal;
  int nBase = small ? static_cast<int>(r.range(1, std::min(8, nMax))) : static_cast<int>(r.range(1, std::min(40, nMax)));
  bool edge = !small && r.chance(15);

  std::vector<long> x0 = drawPoint(r, nBase, 30);
  Builder bld(p, r, st);
  for (int i = 0; i < baseRows; ++i) {
    int t = r.chance(55) ? 1 : -1;
    std::vector<long> a(nBase);
    // Covering rows ">=" lean to positive coefficients, as in a diet problem.
    for (auto& v : a) v = st.coef(r, (t > 0 && r.chance(70)) ? 1 : 0);
    long b;
    if (p.kind == Kind::Random) {
      b = st.decimals ? r.range(-200, 200) : 10 * r.range(-20, 20);
    } else {
      long slack = r.chance(60) ? (st.decimals ? r.range(1, 80) : 10 * r.range(1, 8)) : 0;
      b = rhsThrough(dot(a, x0), t, slack);
    }
    bld.addBase(a, t, b);
  }
  if (p.kind == Kind::Infeasible) addContradiction(bld, p, r, st, nBase, baseRows, true);
  int pad = 0;
  if (edge) pad = std::max(0, 60 - (nBase + static_cast<int>(p.a.size())));
  bld.finish(nBase, pad);

  // Costs >= 0 for a minimisation, <= 0 for a maximisation.
  p.c.assign(p.n, 0);
  for (auto& v : p.c) v = st.coef(r, p.minimize ? 1 : -1);
  p.intended = p.kind == Kind::Bounded ? Outcome::Optimal : p.kind == Kind::Infeasible ? Outcome::Infeasible
             : Outcome::Unknown;
  return p;
}

namespace {

// A whole factor >= 1: 1, a power of ten up to 10^maxPow, or any number up
// to 10^maxPow.
long drawFactor(Rng& r, int maxPow) {
  long top = 1;
  for (int k = 0; k < maxPow; ++k) top *= 10;
  long roll = r.range(0, 99);
  if (roll < 40) return 1;
  if (roll < 70) {
    long f = 1;
    for (long k = r.range(1, maxPow); k > 0; --k) f *= 10;
    return f;
  }
  return r.range(2, top);
}

// The largest power of ten not above v; at least 10.
long powerOfTenBelow(long v) {
  long f = 10;
  while (f <= v / 10) f *= 10;
  return f;
}

// A' = R A S, b' = t R b, c' = g c S with whole factors > 0: x' = t S^-1 x
// solves the new problem when x solves the old one, z' = g t z, and a ray
// stays a ray. Columns and t carry a factor 10 when the problem has tenths,
// so that every number becomes a whole number.
Problem enlarge(Problem p, Rng& r) {
  p.large = true;
  bool tenths = false;
  for (long v : p.c) tenths = tenths || v % 10 != 0;
  for (const auto& row : p.a)
    for (long v : row) tenths = tenths || v % 10 != 0;

  std::vector<long> R(p.m, 1), S(p.n, 1);
  if (r.chance(60))
    for (auto& f : R) f = drawFactor(r, 2);
  long roll = r.range(0, 99);
  if (roll >= 30 && roll < 60) {
    long f = drawFactor(r, 4);
    for (auto& v : S) v = f;
  } else if (roll >= 60) {
    for (auto& v : S) v = drawFactor(r, 4);
  }
  if (tenths)
    for (auto& v : S) v *= 10;
  long g = r.chance(60) ? 1 : drawFactor(r, 3);

  // t: the largest |b'_i| comes near a target between 10^6 and 10^9.
  long most = 0;  // max |r_i b_i|, tenths
  for (int i = 0; i < p.m; ++i) most = std::max(most, std::labs(p.b[i]) * R[i]);
  long target = 10 * r.range(1, 9);  // tenths: 10^e units times 1..9
  for (long e = r.range(6, 8); e > 0; --e) target *= 10;
  target = std::min(target, 10 * kLargeRhsMax);
  long t = 10;
  if (most > 0 && target / most >= 10)
    t = r.chance(30) ? powerOfTenBelow(target / most) : (target / most) / 10 * 10;

  for (int i = 0; i < p.m; ++i) {
    for (int j = 0; j < p.n; ++j) p.a[i][j] *= R[i] * S[j];
    p.b[i] *= t * R[i];
  }
  for (int j = 0; j < p.n; ++j) p.c[j] *= g * S[j];
  p.zFactor = g * t;
  return p;
}

}  // namespace

std::uint64_t largeBaseSeed(std::uint64_t seed) { return seed ^ 0x3C6EF372FE94F82BULL; }

Problem makePlainLarge(std::uint64_t seed, int k) {
  Problem base = makePlain(largeBaseSeed(seed), k);
  Rng r(seed ^ 0xA54FF53A5F1D36F1ULL, k);
  return enlarge(base, r);
}

Problem makeDualLarge(std::uint64_t seed, int k) {
  Problem base = makeDual(largeBaseSeed(seed), k);
  Rng r(seed ^ 0x9B05688C2B3E6C1FULL, k);
  return enlarge(base, r);
}

std::string fixedTenths(long tenths, int width) {
  char buf[64];
  long mag = std::labs(tenths);
  std::snprintf(buf, sizeof buf, "%s%ld.%ld00000", tenths < 0 ? "-" : "", mag / 10, mag % 10);
  std::string s(buf);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
  return s;
}

namespace {

// Five values per line, 15 columns with 6 decimals and a blank each.
void valueLines(std::string& out, const std::vector<long>& v) {
  for (size_t j = 0; j < v.size(); ++j) {
    out += fixedTenths(v[j], 15);
    out += ' ';
    if ((j + 1) % 5 == 0 || j + 1 == v.size()) out += '\n';
  }
}

std::string intField(long v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*ld", width, v);
  return buf;
}

char typeChar(int t) { return t < 0 ? '<' : t > 0 ? '>' : '='; }

std::string lpNumber(long tenths) {
  char buf[32];
  long mag = std::labs(tenths);
  if (mag % 10 == 0)
    std::snprintf(buf, sizeof buf, "%ld", mag / 10);
  else
    std::snprintf(buf, sizeof buf, "%ld.%ld", mag / 10, mag % 10);
  return buf;
}

// " + 2.5 x3" terms, a few per line; "0 x1" when every coefficient is 0.
void lpTerms(std::string& out, const std::vector<long>& v) {
  int written = 0;
  for (size_t j = 0; j < v.size(); ++j) {
    if (v[j] == 0) continue;
    if (written > 0 && written % 8 == 0) out += "\n   ";
    out += v[j] < 0 ? " - " : " + ";
    out += lpNumber(v[j]);
    out += " x" + std::to_string(j + 1);
    ++written;
  }
  if (written == 0) out += " 0 x1";
}

}  // namespace

std::string plainFile(const Problem& p, const FileParams& fp) {
  std::string out;
  out += intField(p.n, 5) + "\n";
  out += intField(p.m, 5) + "\n";
  out += p.minimize ? "min\n" : "max\n";
  valueLines(out, p.c);
  out += "    \n";
  for (int i = 0; i < p.m; ++i) {
    valueLines(out, p.a[i]);
    out += typeChar(p.type[i]);
    out += fixedTenths(p.b[i], 14) + "\n";
  }
  out += "0.100000E-05\n";
  out += intField(fp.NMIT, 5) + "\n";
  out += intField(fp.IRP, 5) + "\n";
  if (fp.IP_R_CA == 0 || fp.IP_R_CA == 1) out += intField(fp.IP_R_CA, 5) + "\n";
  return out;
}

std::string labelledFile(const Problem& p) {
  std::string out;
  out += " no. de var.   : n =" + intField(p.n, 4) + "\n";
  out += " coef. de la funci\xA2n objetivo : Ci\n";  // CP437 o-acute
  valueLines(out, p.c);
  out += " 1 = min ; 0 = max :" + intField(p.minimize ? 1 : 0, 2) + "\n";
  out += " no. de restr. : m =" + intField(p.m, 4) + "\n";
  for (int i = 0; i < p.m; ++i) {
    out += " restr." + intField(i + 1, 3) + "\n";
    valueLines(out, p.a[i]);
    out += typeChar(p.type[i]);
    out += fixedTenths(p.b[i], 15) + "\n";
  }
  return out;
}

std::string lpFile(const Problem& p) {
  std::string out = "\\* crosscheck problem " + std::to_string(p.id) + " (" + kindName(p.kind) + ") *\\\n";
  out += p.minimize ? "Minimize\n" : "Maximize\n";
  out += " obj:";
  lpTerms(out, p.c);
  out += "\nSubject To\n";
  for (int i = 0; i < p.m; ++i) {
    out += " r" + std::to_string(i + 1) + ":";
    lpTerms(out, p.a[i]);
    out += p.type[i] < 0 ? " <= " : p.type[i] > 0 ? " >= " : " = ";
    out += (p.b[i] < 0 ? "-" : "") + lpNumber(p.b[i]) + "\n";
  }
  out += "End\n";
  return out;
}

}  // namespace cc
