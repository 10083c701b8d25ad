// Random test problems for the cross-check against an independent LP solver,
// and the three file forms they are written in: the plain data file of
// tableau_simplex, revised_simplex and penalty_simplex, the labelled data
// file of dual_simplex, and a CPLEX LP file for glpsol.
//
// Every number of a problem is a whole number of tenths, so the files hold
// it exactly and the right-hand sides built from a known point are exact.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

// What a solve ends with, as far as the cross-check is concerned.
enum class Outcome { Optimal, Infeasible, Unbounded, Limit, Refused, Unknown };

const char* outcomeName(Outcome o);

// How a problem was built.
enum class Kind {
  Bounded,     // feasible point and a bounding row: an optimum exists
  Feasible,    // feasible point, no bounding row: optimum or unbounded
  Infeasible,  // contradictory rows
  Unbounded,   // feasible point and a ray along which the objective improves
  Degenerate,  // tight rows at a point with many zeros, redundant "=" rows
  Random,      // random right-hand sides: anything
};

const char* kindName(Kind k);

struct Problem {
  int id = 0;
  Kind kind = Kind::Random;
  bool minimize = true;
  int n = 0, m = 0;
  std::vector<long> c;               // c[j], tenths
  std::vector<std::vector<long>> a;  // a[i][j], tenths
  std::vector<long> b;               // b[i], tenths
  std::vector<int> type;             // -1 "<=", 0 "=", +1 ">="
  Outcome intended = Outcome::Unknown;  // known by construction, or Unknown
  bool forDual = false;  // rows "<=" / ">=" only, costs fit the dual method
  bool large = false;    // from the set with large right-hand sides and coefficients
  long zFactor = 1;      // large: z is zFactor times the z of the problem enlarged
};

inline double val(long tenths) { return static_cast<double>(tenths) / 10.0; }

// Columns of the two-phase standard form: original, slack, surplus and
// artificial columns (a row with b < 0 changes its type first).
int standardColumns(const Problem& p);

// Generator settings. Problem k of a set depends only on (seed, k).
constexpr std::uint64_t kDefaultSeed = 20240917;

Problem makePlain(std::uint64_t seed, int k);  // all row types, any outcome
Problem makeDual(std::uint64_t seed, int k);   // accepted by dual_simplex

// The sets with large numbers: a problem of the plain (or dual) family with
// its rows, columns, right-hand side and objective multiplied by positive
// whole factors (A' = R A S, b' = t R b, c' = g c S), so that the outcome
// is the one the problem had and every number is a whole number. The
// largest |b'_i| lies between 10^6 and 10^9 (unless every b_i is 0); rows
// are multiplied by up to 100, columns by up to 10^4 (10^5 when the problem
// had tenths), the objective by up to 1000.
// Problem k of a large set is problem k of the plain (dual) set of seed
// largeBaseSeed(seed) so enlarged; zFactor = g t, the factor of its z.
constexpr long kLargeRhsMax = 1000000000;  // units

std::uint64_t largeBaseSeed(std::uint64_t seed);
Problem makePlainLarge(std::uint64_t seed, int k);
Problem makeDualLarge(std::uint64_t seed, int k);

// Data file parameters.
struct FileParams {
  int NMIT = 500;
  int IRP = 0;
  int IP_R_CA = -1;  // written as a fifth parameter line when 0 or 1
};

// "%w.6f" of a value held in tenths, exact.
std::string fixedTenths(long tenths, int width);

std::string plainFile(const Problem& p, const FileParams& fp);
std::string labelledFile(const Problem& p);
std::string lpFile(const Problem& p);

}  // namespace cc
