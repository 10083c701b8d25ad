#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the
# programs under names that hide no command of the system (the help viewer
# as lp_pager), the help text, the manual pages in both manual folders, and
# that the installed lp_pager finds its help text.
#   install_check.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail=0
if ! cmake --install "$build" --prefix "$prefix" >"$prefix/.log" 2>&1; then
  echo "cmake --install failed:"; cat "$prefix/.log"; exit 1
fi
for prog in tableau_simplex revised_simplex penalty_simplex dual_simplex lp_pager lp_convert; do
  [ -x "$prefix/bin/$prog" ] || { echo "missing $prefix/bin/$prog"; fail=1; }
  for dir in es/man1 man1; do
    [ -f "$prefix/share/man/$dir/$prog.1" ] || { echo "missing share/man/$dir/$prog.1"; fail=1; }
  done
done
for f in "$prefix"/bin/*; do
  name=$(basename "$f")
  for sysdir in /usr/bin /bin /usr/sbin /sbin; do
    if [ -e "$sysdir/$name" ]; then echo "bin/$name hides $sysdir/$name"; fail=1; fi
  done
done
[ -f "$prefix/share/lpsuite/pl.txt" ] || { echo "missing share/lpsuite/pl.txt"; fail=1; }
# The installed viewer finds its text from an empty folder (the first page,
# then the end of its input).
empty=$(mktemp -d)
out=$(cd "$empty" && "$prefix/bin/lp_pager" </dev/null 2>&1)
rm -rf "$empty"
if printf '%s' "$out" | grep -q "No se encuentra el archivo de ayuda"; then
  echo "the installed lp_pager does not find its help text"; fail=1
fi
# man finds the installed pages through the prefix.
if ! MANPATH="$prefix/share/man" MANWIDTH=80 man lp_convert 2>/dev/null </dev/null | grep -q "lp_convert"; then
  echo "man does not find lp_convert under $prefix/share/man"; fail=1
fi
exit $fail
