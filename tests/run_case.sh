#!/usr/bin/env bash
# Runs one whole-program case and compares what it wrote with what is expected.
#
#   run_case.sh CASE_DIR BIN_DIR
#
# A case folder holds:
#   program       the program's name (one line), e.g. tableau_simplex
#   args          command-line arguments, one per line (optional)
#   input         what is typed on standard input (optional; none when absent)
#   files/        files copied into the empty working folder first (optional)
#   env           extra environment lines NAME=VALUE (optional); PL_CHARSET is
#                 utf-8 unless env sets it
#   screen        expected standard output, byte for byte (optional)
#   expect/       expected files of the working folder after the run, byte for
#                 byte, subfolders included (optional)
#   status        expected exit status (optional; 0 when absent)
#   absent        names of files that must not be in the working folder after
#                 the run, one per line (optional)
#   locked        names of files of the working folder that another process
#                 holds locked while the program runs, one per line (optional)
#   closed        standard descriptors (0, 1 or 2) that are closed when the
#                 program starts, one per line (optional; the screen is not
#                 compared when 1 is closed)
set -u
case_dir=$(cd "$1" && pwd)
bin_dir=$(cd "$2" && pwd)
prog=$(head -n 1 "$case_dir/program")
exe=$(find "$bin_dir" -type f -name "$prog" -perm -u+x | head -n 1)
if [ -z "$exe" ]; then
  echo "no executable $prog under $bin_dir"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -d "$case_dir/files" ]; then cp -R "$case_dir/files/." "$work/"; fi

args=()
if [ -f "$case_dir/args" ]; then
  while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done < "$case_dir/args"
fi
envs=(PL_CHARSET=utf-8)
if [ -f "$case_dir/env" ]; then
  while IFS= read -r line || [ -n "$line" ]; do [ -n "$line" ] && envs+=("$line"); done < "$case_dir/env"
fi
input=/dev/null
[ -f "$case_dir/input" ] && input="$case_dir/input"

redir=()
closed_out=0
if [ -f "$case_dir/closed" ]; then
  while IFS= read -r fd || [ -n "$fd" ]; do
    case "$fd" in
      0) redir+=("0<&-") ;;
      1) redir+=("1>&-"); closed_out=1 ;;
      2) redir+=("2>&-") ;;
    esac
  done < "$case_dir/closed"
fi
run() {
  local extra=""
  for r in "${redir[@]}"; do extra="$extra $r"; done
  # The closings come last, after the usual redirections.
  eval '(cd "$work" && env "${envs[@]}" timeout 60 "$exe" "${args[@]}" < "$input" > "$work/.screen" 2> "$work/.stderr"'"$extra"')'
}
if [ -f "$case_dir/locked" ]; then
  # Each file is held locked by this script for the length of the run, as
  # another run writing it would hold it.
  held=()
  while IFS= read -r name || [ -n "$name" ]; do
    [ -n "$name" ] || continue
    exec {fd}>>"$work/$name"
    flock -x "$fd"
    held+=("$fd")
  done < "$case_dir/locked"
  run
  status=$?
  for fd in "${held[@]}"; do exec {fd}>&-; done
else
  run
  status=$?
fi

fail=0
want_status=0
[ -f "$case_dir/status" ] && want_status=$(head -n 1 "$case_dir/status")
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, expected $want_status"
  fail=1
fi
if [ $closed_out -eq 0 ] && [ -f "$case_dir/screen" ] && ! cmp -s "$case_dir/screen" "$work/.screen"; then
  echo "--- screen differs (expected / actual):"
  diff -a "$case_dir/screen" "$work/.screen" | head -n 60
  fail=1
fi
if [ -d "$case_dir/expect" ]; then
  while IFS= read -r name; do
    f="$case_dir/expect/$name"
    if [ ! -f "$work/$name" ]; then
      echo "--- $name was not written"
      fail=1
    elif ! cmp -s "$f" "$work/$name"; then
      echo "--- $name differs (expected / actual):"
      diff -a "$f" "$work/$name" | head -n 60
      fail=1
    fi
  done < <(cd "$case_dir/expect" && find . -type f | sed 's|^\./||' | sort)
fi
if [ -f "$case_dir/absent" ]; then
  while IFS= read -r name || [ -n "$name" ]; do
    if [ -n "$name" ] && [ -e "$work/$name" ]; then
      echo "--- $name was written, it must not be"
      fail=1
    fi
  done < "$case_dir/absent"
fi
if [ $fail -ne 0 ] && [ -s "$work/.stderr" ]; then
  echo "--- standard error:"
  head -n 20 "$work/.stderr"
fi
exit $fail
