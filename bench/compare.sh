#!/usr/bin/env bash
# Times whole runs of the solver programs beside glpsol on the benchmark
# problems (written by bench_gen), and prints for each program its run time
# and the ratio to glpsol on the same problem.
#
# Usage: bench/compare.sh [RUNS]
#   RUNS    runs of each program on each problem (default 20)
#   BUILD   environment: the build folder to use (default build/ of the
#           checkout; configured and built here when needed)
#
# Each program runs in a folder of its own, on a copy of the data file named
# data.dat, with standard input from /dev/null and its screen discarded:
#   tableau_simplex, revised_simplex, penalty_simplex:  PROG data.dat res.res
#   dual_simplex (labelled layout):  dual_simplex data.dat N N S S S
#   glpsol:  glpsol --lp NAME.lp -o sol.txt
# glpsol deletes its output file before it writes it, so it is never given
# /dev/null (run as root that removes the device): its solution report goes
# to a file of its folder, as the programs' reports do.
# A first run of each is checked: exit status 0 and, for the solvers, the z of
# the results file equal to glpsol's optimum.  Times are wall-clock, measured
# with bash's EPOCHREALTIME around each run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
runs=${1:-20}
case $runs in
  '' | *[!0-9]* | 0) echo "compare.sh: RUNS must be a positive whole number" >&2; exit 2 ;;
esac

if [ ! -c /dev/null ]; then
  echo "compare.sh: /dev/null is not the null device; stopping" >&2
  exit 1
fi
if ! command -v glpsol >/dev/null; then
  echo "compare.sh: glpsol not found (package glpk-utils; scripts/setup.sh installs it)" >&2
  exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/lps-compare.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# Build what is needed (incremental when it is built already).
log=$tmp/build.log
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
fi
cmake --build "$build" -j"$(nproc)" --target tableau_simplex revised_simplex dual_simplex bench_gen \
  >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
programs=(tableau_simplex revised_simplex)
if [ -f "$root/penalty/CMakeLists.txt" ] &&
   cmake --build "$build" -j"$(nproc)" --target penalty_simplex >"$log" 2>&1; then
  programs+=(penalty_simplex)
else
  echo "compare.sh: penalty_simplex is not part of this build; left out" >&2
fi

bin_of() {
  case $1 in
    tableau_simplex) echo "$build/tableau/tableau_simplex/tableau_simplex" ;;
    revised_simplex) echo "$build/revised/revised_simplex" ;;
    penalty_simplex) echo "$build/penalty/penalty_simplex" ;;
    dual_simplex) echo "$build/dual/dual_simplex" ;;
  esac
}

probs=$tmp/problems
"$build/bench/bench_gen" "$probs"

# to_us T: EPOCHREALTIME (seconds with six decimals) in microseconds.
to_us() { local t=${1//[.,]/}; echo $((10#$t)); }

# time_runs CMD...: runs CMD $runs times in the current folder and prints
# "median mean failed": milliseconds, and the number of runs that did not
# end with status 0.
time_runs() {
  local i t0 t1 failed=0 list=()
  for ((i = 0; i < runs; i++)); do
    t0=$EPOCHREALTIME
    "$@" </dev/null >/dev/null 2>&1 || failed=$((failed + 1))
    t1=$EPOCHREALTIME
    list+=($(($(to_us "$t1") - $(to_us "$t0"))))
  done
  printf '%s\n' "${list[@]}" | sort -n | awk -v failed="$failed" '
    { v[NR] = $1; s += $1 }
    END {
      med = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.3f %.3f %d\n", med / 1000, s / NR / 1000, failed
    }'
}

# z_of FILE: the z of a results file (" z min = " or the named value
# "  z  max  ").
z_of() { grep -a -m1 -E '^ +z +(min|max) *=' "$1" | sed 's/.*= *//' | awk '{ print $1 }'; }

same_z() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    d = a - b; if (d < 0) d = -d
    s = b < 0 ? -b : b; if (s < 1) s = 1
    exit !(a != "" && d <= 1e-5 * s)
  }'
}

printf 'Whole runs: median and mean of %d runs in ms; ratio = median / median of glpsol\n' "$runs"
# What starting any program costs here, for reading the figures below.
cd "$tmp"
read -r tmed tmean tfail < <(time_runs "$(type -P true)")
printf 'Starting a program that does nothing (true): median %s, mean %s\n\n' "$tmed" "$tmean"
printf '%-10s %3s %3s %4s  %-16s %9s %9s %7s  %s\n' problem n m cols program median mean ratio z
status=0
while read -r name n m pcols dcols; do
  # glpsol: its optimum and its time.
  gdir=$tmp/run-$name-glpsol
  mkdir -p "$gdir"
  cp "$probs/$name.lp" "$gdir/"
  cd "$gdir"
  glpsol --lp "$name.lp" -o sol.txt >/dev/null 2>&1 || true
  gz=$(awk '/^Objective:/ { print $4; exit }' sol.txt)
  read -r gmed gmean gfail < <(time_runs glpsol --lp "$name.lp" -o sol.txt)
  cols=$pcols
  [ "$cols" = 0 ] && cols=$dcols
  note=""
  if [ -z "$gz" ] || [ "$gfail" -ne 0 ]; then
    note="  GLPSOL FAILED"
    status=1
  fi
  printf '%-10s %3d %3d %4d  %-16s %9s %9s %7s  %s%s\n' "$name" "$n" "$m" "$cols" glpsol "$gmed" "$gmean" 1.00 "$gz" "$note"

  list=()
  [ "$pcols" != 0 ] && list+=("${programs[@]}")
  [ "$dcols" != 0 ] && list+=(dual_simplex)
  for prog in "${list[@]}"; do
    dir=$tmp/run-$name-$prog
    mkdir -p "$dir"
    cd "$dir"
    exe=$(bin_of "$prog")
    case $prog in
      penalty_simplex) cp "$probs/$name.pen.dat" data.dat; args=(data.dat res.res); res=res.res ;;
      dual_simplex) cp "$probs/$name.lab.dat" data.dat; args=(data.dat N N S S S); res=data.res ;;
      *) cp "$probs/$name.dat" data.dat; args=(data.dat res.res); res=res.res ;;
    esac
    rc=0
    "$exe" "${args[@]}" </dev/null >screen.txt 2>&1 || rc=$?
    z=$(z_of "$res" 2>/dev/null || true)
    note=""
    if [ "$rc" -ne 0 ]; then
      note="  EXIT STATUS $rc (see the screen below)"
      status=1
    elif ! same_z "$z" "$gz"; then
      note="  DIFFERS FROM GLPSOL"
      status=1
    fi
    read -r med mean fail < <(time_runs "$exe" "${args[@]}")
    if [ "$fail" -ne 0 ] && [ -z "$note" ]; then
      note="  $fail TIMED RUNS FAILED"
      status=1
    fi
    ratio=$(awk -v a="$med" -v b="$gmed" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }')
    printf '%-10s %3s %3s %4s  %-16s %9s %9s %7s  %s%s\n' "" "" "" "" "$prog" "$med" "$mean" "$ratio" "$z" "$note"
    if [ "$rc" -ne 0 ]; then tail -5 screen.txt | sed 's/^/      | /'; fi
  done
done <"$probs/index.txt"
cd "$root"
exit $status
