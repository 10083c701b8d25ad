// crosscheck_gen: writes generated test problems into a folder, each as a
// data file for the solver programs and as a CPLEX LP file for glpsol.
//
//   crosscheck_gen DIR [--count N] [--first K] [--seed S] [--dual] [--large]
//                      [--nmit N] [--irp N] [--priority 0|1]
//
// Plain set (default), for problem k (4 digits):
//   pKKKK.dat  data file of tableau_simplex and revised_simplex
//   qKKKK.dat  the same with the priority line of penalty_simplex
//   pKKKK.lp   the problem for glpsol
// Dual set (--dual): dKKKK.dat (labelled layout of dual_simplex), dKKKK.lp.
// --large: the same from the set with large right-hand sides and whole
// coefficients (names Lp..., Lq..., Ld..., index_large.txt or
// index_dual_large.txt).
// index.txt (index_dual.txt for the dual set) lists one problem a line: name,
// kind, n, m, sense, columns of the standard form (n + m for the dual set)
// and the outcome known by construction ("unknown" when none).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/crosscheck/problem.h"
#include "tests/crosscheck/runner.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: crosscheck_gen DIR [--count N] [--first K] [--seed S] [--dual] [--large]\n"
               "                        [--nmit N] [--irp N] [--priority 0|1]\n");
  return 2;
}

bool number(const char* s, long long* v) {
  char* end = nullptr;
  *v = std::strtoll(s, &end, 10);
  return end != s && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') return usage();
  std::string dir = argv[1];
  long long countV = 100, first = 0, nmit = 500, irp = 0, priority = 1;
  std::uint64_t seed = cc::kDefaultSeed;
  bool dual = false, large = false;
  for (int i = 2; i < argc; ++i) {
    long long v = 0;
    auto next = [&](long long* out) {
      if (i + 1 >= argc || !number(argv[i + 1], &v)) return false;
      *out = v;
      ++i;
      return true;
    };
    if (!std::strcmp(argv[i], "--dual")) dual = true;
    else if (!std::strcmp(argv[i], "--large")) large = true;
    else if (!std::strcmp(argv[i], "--count")) { if (!next(&countV) || countV < 0) return usage(); }
    else if (!std::strcmp(argv[i], "--first")) { if (!next(&first) || first < 0) return usage(); }
    else if (!std::strcmp(argv[i], "--nmit")) { if (!next(&nmit)) return usage(); }
    else if (!std::strcmp(argv[i], "--irp")) { if (!next(&irp)) return usage(); }
    else if (!std::strcmp(argv[i], "--priority")) { if (!next(&priority) || priority < 0 || priority > 1) return usage(); }
    else if (!std::strcmp(argv[i], "--seed")) {
      long long s = 0;
      if (!next(&s) || s < 0) return usage();
      seed = static_cast<std::uint64_t>(s);
    } else return usage();
  }
  if (first + countV > 10000) {
    std::fprintf(stderr, "crosscheck_gen: at most problem 9999\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "crosscheck_gen: cannot create %s\n", dir.c_str());
    return 1;
  }

  std::string index;
  for (long long k = first; k < first + countV; ++k) {
    int id = static_cast<int>(k);
    cc::Problem p = dual ? (large ? cc::makeDualLarge(seed, id) : cc::makeDual(seed, id))
                         : (large ? cc::makePlainLarge(seed, id) : cc::makePlain(seed, id));
    char name[16];
    std::snprintf(name, sizeof name, "%04d", id);
    std::string prefix = std::string(large ? "L" : "") + (dual ? "d" : "p");
    std::string base = dir + "/" + prefix + name;
    bool ok = cc::writeFile(base + ".lp", cc::lpFile(p));
    if (dual) {
      ok = ok && cc::writeFile(base + ".dat", cc::labelledFile(p));
    } else {
      cc::FileParams fp;
      fp.NMIT = static_cast<int>(nmit);
      fp.IRP = static_cast<int>(irp);
      ok = ok && cc::writeFile(base + ".dat", cc::plainFile(p, fp));
      fp.IP_R_CA = static_cast<int>(priority);
      ok = ok && cc::writeFile(dir + "/" + (large ? "Lq" : "q") + name + ".dat", cc::plainFile(p, fp));
    }
    if (!ok) {
      std::fprintf(stderr, "crosscheck_gen: cannot write %s\n", base.c_str());
      return 1;
    }
    char line[160];
    std::snprintf(line, sizeof line, "%s%s %s %d %d %s %d %s\n", prefix.c_str(), name, cc::kindName(p.kind), p.n,
                  p.m, p.minimize ? "min" : "max", dual ? p.n + p.m : cc::standardColumns(p),
                  cc::outcomeName(p.intended));
    index += line;
  }
  std::string indexName = dir + "/index" + (dual ? "_dual" : "") + (large ? "_large" : "") + ".txt";
  if (!cc::writeFile(indexName, index)) {
    std::fprintf(stderr, "crosscheck_gen: cannot write %s\n", indexName.c_str());
    return 1;
  }
  return 0;
}
