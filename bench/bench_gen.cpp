// bench_gen: writes the benchmark problems into a folder for compare.sh.
//
//   bench_gen DIR
//
// For every problem the files of writeFiles (NAME.lp, NAME.dat,
// NAME.pen.dat, NAME.lab.dat) and one line of DIR/index.txt:
//   name n m primal-columns dual-columns
// a column count of 0 where the method does not take the problem.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/problems.h"
#include "tests/crosscheck/runner.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: bench_gen DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "bench_gen: cannot create %s\n", dir.c_str());
    return 1;
  }
  std::string index;
  for (const bench::Shape& s : bench::kShapes) {
    if (!bench::writeFiles(dir, s)) {
      std::fprintf(stderr, "bench_gen: cannot write the files of %s in %s\n", s.name, dir.c_str());
      return 1;
    }
    const cc::Problem p = bench::makeProblem(s);
    char line[128];
    std::snprintf(line, sizeof line, "%s %d %d %d %d\n", s.name, p.n, p.m,
                  s.primal ? cc::standardColumns(p) : 0, s.dual ? p.n + p.m : 0);
    index += line;
  }
  if (!cc::writeFile(dir + "/index.txt", index)) {
    std::fprintf(stderr, "bench_gen: cannot write %s/index.txt\n", dir.c_str());
    return 1;
  }
  return 0;
}
