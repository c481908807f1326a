#!/usr/bin/env bash
# Started where there is no screen (no X display, no Wayland), the program says so in one Dutch
# line and ends with exit code 1, instead of the toolkit's English lines and an abort.
#
# usage: geenbeeld.sh <tuinzin executable> <assets folder>
set -uo pipefail
programma=$1
werk=$(mktemp -d /tmp/tuinzin-geenbeeld-XXXXXX)
export XDG_CONFIG_HOME="$werk/config"  # the account's settings stay in the test's folder
trap 'rm -rf "$werk"' EXIT
cd "$werk"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u TUINZIN_LOG "$programma" >"$werk/uit.txt" 2>"$werk/fout.txt"
code=$?
[ "$code" -eq 1 ] || { echo "FAIL: exit code $code, expected 1" >&2; cat "$werk/fout.txt" >&2; exit 1; }
[ ! -s "$werk/uit.txt" ] || { echo "FAIL: something on standard output" >&2; exit 1; }
regels=$(wc -l <"$werk/fout.txt")
[ "$regels" -eq 1 ] || { echo "FAIL: $regels lines on the terminal:" >&2; cat "$werk/fout.txt" >&2; exit 1; }
grep -q '^Tuinzin kan niet starten: er is geen beeldscherm' "$werk/fout.txt" || { cat "$werk/fout.txt" >&2; exit 1; }
echo "PASS"
