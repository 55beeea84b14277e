#!/bin/sh
# SPDX-License-Identifier: MIT
# Replays nine fixed runs of the headless runner and compares each trace (by its sha256 sum) and
# summary line with what the game produced when they were recorded: any change in play, however
# small, shows here. Usage: fixed_runs.sh HEADLESS-PROGRAM [--write]
set -eu
program=$1
here=$(cd "$(dirname "$0")/fixed_runs" && pwd)
actual=$(mktemp)
trap 'rm -f "$actual" "$actual.trace" "$actual.err"' EXIT
grep -v '^#' "$here/runs.txt" | while read -r name options; do
    # shellcheck disable=SC2086
    (cd "$here" && "$program" $options --trace >"$actual.trace" 2>"$actual.err")
    sum=$(sha256sum "$actual.trace" | cut -d' ' -f1)
    summary=$(sed 's/, [0-9]* passes\/s$//' "$actual.err")
    echo "$name $sum $summary" >>"$actual"
done
if [ "${2:-}" = "--write" ]; then
    cp "$actual" "$here/expected.txt"
    exit 0
fi
if ! diff -u "$here/expected.txt" "$actual"; then
    echo "The play of the fixed runs has changed (lines marked + are today's)." >&2
    exit 1
fi
echo "All nine fixed runs play exactly as recorded."
