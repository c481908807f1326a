#!/usr/bin/env bash
# Builds the Debian package of a build tree into a folder of its own (as `make package` does).
# usage: maak.sh <cpack> <build folder> <folder for the .deb>
set -euo pipefail
cpack=$1
bouw=$2
uit=$3
rm -rf "$uit"
mkdir -p "$uit"
"$cpack" --config "$bouw/CPackConfig.cmake" -B "$uit"
rm -rf "$uit/_CPack_Packages"
debs=("$uit"/tuinzin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one tuinzin_*.deb in $uit" >&2; exit 1; }
echo "made ${debs[0]}"
