#!/bin/sh
# validate_expect.sh ZARNO ASSETS TEXT...: `ZARNO --validate --assets ASSETS` exits 1 and prints every
# TEXT (fixed strings, each on one line of the output).
zarno=$1
assets=$2
shift 2
out=$("$zarno" --validate --assets "$assets" 2>/dev/null)
rc=$?
printf '%s\n' "$out"
status=0
if [ "$rc" -ne 1 ]; then
  echo "exit code $rc, expected 1"
  status=1
fi
for text in "$@"; do
  if ! printf '%s\n' "$out" | grep -qF -- "$text"; then
    echo "missing: $text"
    status=1
  fi
done
exit $status
