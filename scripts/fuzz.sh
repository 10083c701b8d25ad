#!/usr/bin/env bash
# Bounded fuzzing of the suite with libFuzzer: builds the fuzz targets with
# clang in build-fuzz/ and runs each one for a limited time on a copy of its
# seed corpus (fuzz/corpus/<target>/), so that the repository stays as it is.
# Fails on the first crash, sanitizer report, hang or failed check.
#
# Usage: scripts/fuzz.sh [seconds per target]   (default 30)
# Findings are kept in build-fuzz/findings/<target>/ (crash-*, timeout-*).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
need=()
command -v clang >/dev/null 2>&1 || need+=(clang)
command -v clang++ >/dev/null 2>&1 || need+=(clang)
dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || need+=(libclang-rt-14-dev)
if [ ${#need[@]} -gt 0 ]; then
  echo "Instalando: ${need[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${need[@]}"
fi

subdirs="lpfront;tableau;revised;penalty;dual;fuzz"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DLPS_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DLPS_SUBDIRS="$subdirs" >/dev/null

targets=(datafile labelled leenum limits freeread solvers)
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
for t in "${targets[@]}"; do
  corpus="$work/$t"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$t"/* "$corpus"/
  findings="build-fuzz/findings/$t"
  mkdir -p "$findings"
  echo "=== fuzz_$t (${seconds} s)"
  if ./build-fuzz/fuzz/fuzz_"$t" -seed=20261222 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=4096 -print_final_stats=0 -artifact_prefix="$findings/" "$corpus" \
      >"$work/$t.log" 2>&1; then
    tail -n 2 "$work/$t.log"
  else
    tail -n 60 "$work/$t.log"
    echo "fuzz_$t FAILED: see $findings/"
    failed+=("$t")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "fuzzing: ${#targets[@]} targets, no faults"
