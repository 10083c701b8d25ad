#!/usr/bin/env bash
# Builds the suite quietly (its lines are shown only when the build fails) and
# solves the bundled example with tableau_simplex, then shows the report.
set -euo pipefail
cd "$(dirname "$0")/.."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "Compilando la suite en build/ ..."
if ! bash scripts/setup.sh build >"$log" 2>&1; then
  cat "$log"
  echo "La compilación ha fallado."
  exit 1
fi
exe=build/tableau/tableau_simplex/tableau_simplex
if [ ! -x "$exe" ]; then
  echo "tableau_simplex is not built yet: the suite was built, nothing to run."
  exit 0
fi
work=$(mktemp -d)
trap 'rm -f "$log"; rm -rf "$work"' EXIT
cp examples/ejemplo.dat "$work/"
(cd "$work" && "$OLDPWD/$exe" ejemplo.dat ejemplo.res </dev/null)
echo
echo "===== ejemplo.res ====="
cat "$work/ejemplo.res"
