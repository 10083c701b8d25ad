#!/usr/bin/env bash
# Counts with valgrind's callgrind the instructions of whole runs of the four
# solver programs: at report level 0 on the bundled example (the labelled
# example of the README for dual_simplex), and at report level 3 on the
# 40-variable, 20-row benchmark problems (le40x20; dual40x20 for
# dual_simplex), where it also prints the instructions per byte of the
# results file written.
#
# Usage: bench/callgrind.sh [OUT-DIR]
#   OUT-DIR  where the callgrind.out files are kept (default: a temporary
#            folder, removed at the end); read them with callgrind_annotate
#   BUILD    environment: the build folder to use (default build/ of the
#            checkout; configured and built here when needed)
#   PL_CHARSET  environment: the programs' character set (default cp437, as
#            without a UTF-8 locale)
#
# The runs, each in a folder of its own, with the screen discarded:
#   tableau_simplex, revised_simplex, penalty_simplex:  PROG data.dat res.res
#   dual_simplex, level 0:  dual_simplex data.dat N N S S N, "N" typed for the
#                           last table
#   dual_simplex, level 3:  dual_simplex data.dat N S S S S, "S" typed for
#                           every iteration
# The level of the plain-layout files is their last line (IRP).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
if ! command -v valgrind >/dev/null; then
  echo "callgrind.sh: valgrind not found (package valgrind; scripts/setup.sh installs it)" >&2
  exit 1
fi

export PL_CHARSET=${PL_CHARSET:-cp437}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lps-callgrind.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
out=${1:-$tmp/out}
mkdir -p "$out"
out=$(cd "$out" && pwd)

log=$tmp/build.log
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
fi
cmake --build "$build" -j"$(nproc)" --target tableau_simplex revised_simplex penalty_simplex \
  dual_simplex bench_gen >"$log" 2>&1 || { cat "$log" >&2; exit 1; }

bin_of() {
  case $1 in
    tableau_simplex) echo "$build/tableau/tableau_simplex/tableau_simplex" ;;
    revised_simplex) echo "$build/revised/revised_simplex" ;;
    penalty_simplex) echo "$build/penalty/penalty_simplex" ;;
    dual_simplex) echo "$build/dual/dual_simplex" ;;
  esac
}

probs=$tmp/problems
"$build/bench/bench_gen" "$probs" >/dev/null

# with_level FILE LEVEL: FILE with its last line (IRP) replaced by LEVEL.
with_level() { sed '$d' "$1"; printf '    %s\n' "$2"; }

# The dual example of the README, in the labelled layout.
dual_example() {
  printf '%s\n' ' no. de var.   : n =   2' ' coef. de la funcion objetivo : Ci' \
    '      2.000000       3.000000' ' 1 = min ; 0 = max : 1' ' no. de restr. : m =   2' \
    ' restr.  1' '      1.000000       1.000000' '>       4.000000' ' restr.  2' \
    '      1.000000       2.000000' '>       6.000000'
}

# run PROG LEVEL: one run under callgrind; prints "instructions bytes".
run() {
  local prog=$1 level=$2 dir=$tmp/run-$1-$2 exe args input res
  mkdir -p "$dir"
  cd "$dir"
  exe=$(bin_of "$prog")
  input=/dev/null
  res=res.res
  case $prog-$level in
    dual_simplex-0)
      dual_example >data.dat; args=(data.dat N N S S N); printf 'N\n' >in.txt; input=in.txt
      res=data.res ;;
    dual_simplex-3)
      cp "$probs/dual40x20.lab.dat" data.dat; args=(data.dat N S S S S); printf 'S\n' >in.txt
      input=in.txt; res=data.res ;;
    penalty_simplex-0) with_level "$root/examples/ejemplo.dat" 0 >data.dat; printf '1\n' >>data.dat
      args=(data.dat res.res) ;;
    *-0) with_level "$root/examples/ejemplo.dat" 0 >data.dat; args=(data.dat res.res) ;;
    penalty_simplex-3) with_level "$probs/le40x20.dat" 3 >data.dat; printf '1\n' >>data.dat
      args=(data.dat res.res) ;;
    *-3) with_level "$probs/le40x20.dat" 3 >data.dat; args=(data.dat res.res) ;;
  esac
  valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out.$prog-$level" \
    "$exe" "${args[@]}" <"$input" >screen.txt 2>"$dir/valgrind.txt" || {
    echo "callgrind.sh: $prog at level $level failed:" >&2
    tail -5 "$dir/valgrind.txt" >&2
    exit 1
  }
  local ir
  ir=$(awk '/^summary:/ { print $2 }' "$out/callgrind.out.$prog-$level")
  echo "$ir $(wc -c <"$res")"
}

echo "Instructions (Ir) of whole runs under callgrind; character set $PL_CHARSET"
printf '%-16s %14s %14s %10s %12s\n' program "level 0 Ir" "level 3 Ir" "bytes" "Ir per byte"
for prog in tableau_simplex revised_simplex penalty_simplex dual_simplex; do
  read -r ir0 _ < <(run "$prog" 0)
  read -r ir3 bytes3 < <(run "$prog" 3)
  per=$(awk -v a="$ir3" -v b="$bytes3" 'BEGIN { printf "%.1f", a / b }')
  printf '%-16s %14s %14s %10s %12s\n' "$prog" "$ir0" "$ir3" "$bytes3" "$per"
done
[ "${1:-}" ] && echo "callgrind.out files in $out"
exit 0
