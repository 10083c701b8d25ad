#!/usr/bin/env bash
# Times whole runs of the solver programs beside glpsol on the benchmark
# problems (written by bench_gen), at report level 0 on every problem and at
# report level 3 on the 40-variable, 20-row problems (le40x20; dual40x20 for
# dual_simplex), and prints for each program the median of its run times and
# the median of its per-round ratios to glpsol.
#
# Usage: bench/compare.sh [ROUNDS]
#   ROUNDS  rounds of runs (default 20)
#   BUILD   environment: the build folder to use (default build/ of the
#           checkout; configured and built here when needed)
#
# The runs are interleaved: each round runs glpsol and then every program
# once on a problem, for every problem and level in turn (every other round
# in the reverse order), so that a slower or faster stretch of the machine
# touches all of them alike.  A program's ratio in a round is its time over
# glpsol's time in that same round; the table shows the median of those
# ratios.
#
# Each program runs in a folder of its own, on a copy of the data file named
# data.dat, with its screen discarded:
#   tableau_simplex, revised_simplex, penalty_simplex:  PROG data.dat res.res
#     (report level 0 as written by bench_gen; level 3: the IRP line set to 3)
#   dual_simplex (labelled layout), level 0:  dual_simplex data.dat N N S S N,
#     "N" typed for the last table; level 3: dual_simplex data.dat N S S S S,
#     "S" typed for the results of every iteration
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
rounds=${1:-20}
case $rounds in
  '' | *[!0-9]* | 0) echo "compare.sh: ROUNDS must be a positive whole number" >&2; exit 2 ;;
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

# with_level FILE LEVEL: a plain-layout file with its IRP line set to LEVEL
# (the last line; the one before it in a penalty_simplex file).
with_level() {
  awk -v lvl="$2" -v pen="$3" '{ line[NR] = $0 } END {
    at = pen ? NR - 1 : NR
    for (i = 1; i <= NR; i++) print (i == at ? "    " lvl : line[i])
  }' "$1"
}

# The runs: one line each in $tmp/jobs, "key dir stdin exe args...".  Key
# NAME/LEVEL/PROG; the glpsol line of a problem comes first, its programs
# after it.
jobs=$tmp/jobs
: >"$jobs"
status=0
declare -A gz_of
add_job() { # key dir input exe args...
  local key=$1 dir=$2 input=$3
  shift 3
  printf '%s %s %s %s\n' "$key" "$dir" "$input" "$*" >>"$jobs"
}
while read -r name n m pcols dcols; do
  levels=(0)
  case $name in le40x20 | dual40x20) levels=(0 3) ;; esac
  gdir=$tmp/run-$name-glpsol
  mkdir -p "$gdir"
  cp "$probs/$name.lp" "$gdir/"
  (cd "$gdir" && glpsol --lp "$name.lp" -o sol.txt >/dev/null 2>&1) || true
  gz_of[$name]=$(awk '/^Objective:/ { print $4; exit }' "$gdir/sol.txt")
  for level in "${levels[@]}"; do
    list=()
    [ "$pcols" != 0 ] && list+=("${programs[@]}")
    [ "$dcols" != 0 ] && list+=(dual_simplex)
    add_job "$name/$level/glpsol" "$gdir" /dev/null "$(type -P glpsol) --lp $name.lp -o sol.txt"
    for prog in "${list[@]}"; do
      dir=$tmp/run-$name-$level-$prog
      mkdir -p "$dir"
      exe=$(bin_of "$prog")
      input=/dev/null
      case $prog in
        penalty_simplex) with_level "$probs/$name.pen.dat" "$level" 1 >"$dir/data.dat"; args="data.dat res.res" ;;
        dual_simplex)
          cp "$probs/$name.lab.dat" "$dir/data.dat"
          if [ "$level" = 3 ]; then
            args="data.dat N S S S S"; printf 'S\n' >"$dir/in.txt"
          else
            args="data.dat N N S S N"; printf 'N\n' >"$dir/in.txt"
          fi
          input=$dir/in.txt ;;
        *) with_level "$probs/$name.dat" "$level" 0 >"$dir/data.dat"; args="data.dat res.res" ;;
      esac
      add_job "$name/$level/$prog" "$dir" "$input" "$exe $args"
    done
  done
done <"$probs/index.txt"

# A first run of each: exit status and z.
declare -A note_of
while read -r key dir input cmd; do
  IFS=/ read -r name level prog <<<"$key"
  cd "$dir"
  rc=0
  $cmd <"$input" >screen.txt 2>&1 || rc=$?
  note=""
  if [ "$prog" = glpsol ]; then
    if [ -z "${gz_of[$name]}" ] || [ "$rc" -ne 0 ]; then note="  GLPSOL FAILED"; fi
  else
    res=res.res
    [ "$prog" = dual_simplex ] && res=data.res
    z=$(z_of "$res" 2>/dev/null || true)
    if [ "$rc" -ne 0 ]; then
      note="  EXIT STATUS $rc: $(tail -1 screen.txt)"
    elif ! same_z "$z" "${gz_of[$name]}"; then
      note="  DIFFERS FROM GLPSOL ($z)"
    fi
  fi
  [ -n "$note" ] && status=1
  note_of[$key]=$note
done <"$jobs"

# The rounds.  times/KEY: one line per round, microseconds.
mkdir -p "$tmp/times"
mapfile -t lines <"$jobs"
count=${#lines[@]}
declare -A failed_of
for ((r = 0; r < rounds; r++)); do
  for ((k = 0; k < count; k++)); do
    idx=$k
    # Every other round the other way round; a problem's glpsol line still
    # comes before or after all of its programs, as the order requires.
    ((r % 2)) && idx=$((count - 1 - k))
    read -r key dir input cmd <<<"${lines[$idx]}"
    cd "$dir"
    t0=$EPOCHREALTIME
    $cmd <"$input" >/dev/null 2>&1 || failed_of[$key]=$((${failed_of[$key]:-0} + 1))
    t1=$EPOCHREALTIME
    echo "$(($(to_us "$t1") - $(to_us "$t0")))" >>"$tmp/times/${key//\//_}"
  done
done
cd "$root"

# median FILE: the median of a column of numbers.
median() {
  sort -g "$1" | awk '{ v[NR] = $1 } END { printf "%.6g\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf 'Whole runs, %d interleaved rounds: median time in ms; ratio = median of the per-round ratios to glpsol\n' "$rounds"
# What starting any program costs here, for reading the figures below.
cd "$tmp"
: >"$tmp/true.times"
for ((r = 0; r < rounds; r++)); do
  t0=$EPOCHREALTIME
  "$(type -P true)" </dev/null >/dev/null 2>&1
  t1=$EPOCHREALTIME
  echo "$(($(to_us "$t1") - $(to_us "$t0")))" >>"$tmp/true.times"
done
cd "$root"
printf 'Starting a program that does nothing (true): median %.3f\n\n' \
  "$(awk -v t="$(median "$tmp/true.times")" 'BEGIN { print t / 1000 }')"
printf '%-10s %5s %3s %3s %4s  %-16s %9s %7s  %s\n' problem level n m cols program median ratio z
while read -r name n m pcols dcols; do
  cols=$pcols
  [ "$cols" = 0 ] && cols=$dcols
  for level in 0 3; do
    [ -f "$tmp/times/${name}_${level}_glpsol" ] || continue
    g=$tmp/times/${name}_${level}_glpsol
    gmed=$(median "$g")
    printf '%-10s %5s %3d %3d %4d  %-16s %9.3f %7s  %s%s\n' "$name" "$level" "$n" "$m" "$cols" glpsol \
      "$(awk -v t="$gmed" 'BEGIN { print t / 1000 }')" 1.00 "${gz_of[$name]}" "${note_of[$name/$level/glpsol]}"
    for f in "$tmp/times/${name}_${level}_"*; do
      prog=${f##*/${name}_${level}_}
      [ "$prog" = glpsol ] && continue
      key=$name/$level/$prog
      med=$(median "$f")
      ratio=$(paste "$f" "$g" | awk '{ print ($2 > 0) ? $1 / $2 : 0 }' >"$tmp/ratio" && median "$tmp/ratio")
      note=${note_of[$key]}
      if [ -n "${failed_of[$key]:-}" ] && [ -z "$note" ]; then
        note="  ${failed_of[$key]} TIMED RUNS FAILED"
        status=1
      fi
      printf '%-10s %5s %3s %3s %4s  %-16s %9.3f %7.2f%s\n' "" "" "" "" "" "$prog" \
        "$(awk -v t="$med" 'BEGIN { print t / 1000 }')" "$ratio" "$note"
    done
  done
done <"$probs/index.txt"
exit $status
