#!/usr/bin/env bash
# Builds the suite and solves the bundled example with tableau_simplex, then shows the report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
exe=build/tableau/tableau_simplex/tableau_simplex
if [ ! -x "$exe" ]; then
  echo "tableau_simplex is not built yet: the suite was built, nothing to run."
  exit 0
fi
work=$(mktemp -d)
cp examples/ejemplo.dat "$work/"
(cd "$work" && "$OLDPWD/$exe" ejemplo.dat ejemplo.res </dev/null)
echo
echo "===== ejemplo.res ====="
cat "$work/ejemplo.res"
rm -rf "$work"
