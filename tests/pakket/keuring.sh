#!/usr/bin/env bash
# The package through the checkers Debian and the software centres use: lintian, desktop-file-validate
# and appstreamcli. Errors fail the test; warnings and notes are printed for the log.
# appstreamcli does not go on the network: the screenshots and the homepage live on the project's
# site, which a test machine need not reach.
#
# usage: keuring.sh <.deb or folder holding it>
set -euo pipefail
deb=$1
[ -d "$deb" ] && deb=$(ls "$deb"/tuinzin_*.deb)

werk=$(mktemp -d /tmp/tuinzin-keuring-XXXXXX)
trap 'rm -rf "$werk"' EXIT
dpkg-deb -x "$deb" "$werk/wortel"
fouten=0

echo "== lintian"
code=0
uitslag=$(lintian --fail-on error --display-info "$deb" 2>&1) || code=$?
grep -v '^running with root privileges' <<<"$uitslag" || true
if [ "$code" -ne 0 ] || grep -q '^E:' <<<"$uitslag"; then
    echo "FAIL: lintian reports errors (exit code $code)" >&2
    fouten=$((fouten + 1))
fi

echo "== desktop-file-validate"
for desktop in "$werk"/wortel/usr/share/applications/*.desktop; do
    if ! desktop-file-validate "$desktop"; then
        echo "FAIL: desktop-file-validate rejects $(basename "$desktop")" >&2
        fouten=$((fouten + 1))
    fi
done

echo "== appstreamcli validate-tree"
uitslag=$(appstreamcli validate-tree --no-net --pedantic "$werk/wortel" 2>&1) || true
echo "$uitslag"
if grep -qE '^[[:space:]]*E:|failed: errors' <<<"$uitslag" || ! grep -q 'Validation' <<<"$uitslag"; then
    echo "FAIL: appstreamcli reports errors" >&2
    fouten=$((fouten + 1))
fi

[ "$fouten" -eq 0 ] || exit 1
echo "PASS"
