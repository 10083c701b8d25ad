#!/usr/bin/env bash
# Checks manual pages: groff formats each one without a single warning, and
# man -l shows it with its NOMBRE section.
#   check_pages.sh PAGE...
set -u
fail=0
for page in "$@"; do
  name=$(basename "$page")
  warnings=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "--- $name: groff warnings:"
    echo "$warnings"
    fail=1
  fi
  shown=$(MANWIDTH=80 man -l "$page" 2>&1 </dev/null | sed "s/.\x08//g")
  if ! printf '%s\n' "$shown" | grep -q '^NOMBRE'; then
    echo "--- $name: man -l shows no NOMBRE section:"
    printf '%s\n' "$shown" | head -n 20
    fail=1
  fi
  if ! printf '%s\n' "$shown" | grep -q "${name%.1} "; then
    echo "--- $name: man -l does not name the program"
    fail=1
  fi
done
exit $fail
