#!/usr/bin/env bash
# The program from the package, unpacked into a private root (no system install), started from a
# home folder by its menu entry's command, with HOME and the XDG folders in a temporary folder: it finds its
# pictures, sentences and sound module under the unpacked root, judges a right answer right, and
# keeps the top 10 in the user's data folder, never in the installed tree. A second run names a
# shared top-10 folder in the system-wide setting and finds the top 10 there.
#
# usage: uitgepakt.sh <.deb or folder holding it> [folder for screenshots]
set -euo pipefail
deb=$1
[ -d "$deb" ] && deb=$(ls "$deb"/tuinzin_*.deb)
afdrukken=${2:-}
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/../e2e/x11.sh"

werk=$(mktemp -d /tmp/tuinzin-pakket-XXXXXX)
# On a failure, what the program printed is shown before it goes.
trap 'code=$?; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; stop_x
      [ "$code" -ne 0 ] && for f in "$werk"/uitvoer-*.txt; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; } >&2; done
      chmod -R u+w "$werk"; rm -rf "$werk"' EXIT
wortel="$werk/wortel"
dpkg-deb -x "$deb" "$wortel"
gedeeld="$wortel/usr/share/tuinzin"

# Every sentence the same, so the test knows what to type (the installed files are the real ones).
for n in 1 2 3 4 5; do
    [ -f "$gedeeld/Data/zinnen$n.txt" ] || { echo "FAIL: no Data/zinnen$n.txt in the package" >&2; exit 1; }
    for _ in $(seq 400); do printf 'Kom je spelen?|vraagteken\r\n'; done > "$gedeeld/Data/zinnen$n.txt"
done
chmod -R a-w "$wortel"   # an installed tree is read-only to the player
voor=$(cd "$wortel" && find . | sort)

export HOME="$werk/thuis"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_CONFIG_DIRS="$werk/etc-xdg" XDG_DATA_DIRS="$wortel/usr/share:/usr/share"
export XDG_RUNTIME_DIR="$werk/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_DIRS"
chmod 700 "$XDG_RUNTIME_DIR"

# The menu entry's command, without its field codes; an absolute path points into the unpacked root.
read -r -a opdracht < <(sed -n 's/^Exec=//p' "$wortel"/usr/share/applications/*.desktop | sed 's/ *%[a-zA-Z]//g')
case "${opdracht[0]}" in /*) opdracht[0]="$wortel${opdracht[0]}" ;; esac

start_x 1024x768
fouten=0
fout() { echo "FAIL: $*" >&2; fouten=$((fouten + 1)); }

# One series: name, one right answer, AFSLUITEN, Ja, Sluiten in the top 10; the program ends itself.
speel() {
    local naam=$1 stap=$2
    cd "$HOME"
    # As the menu starts it: the Exec line of the menu entry, with the unpacked bin first on the PATH.
    SDL_AUDIODRIVER=dummy PATH="$wortel/usr/bin:$PATH" "${opdracht[@]}" >"$werk/uitvoer-$stap.txt" 2>&1 &
    pid=$!
    local vraag box top
    vraag=$(wacht_op_venster '^JE NAAM IS \.\.\.$' 20)
    [ -n "$afdrukken" ] && schermafdruk "$afdrukken/$stap-1-naam.png"
    tik "$vraag" "$naam"
    toets "$vraag" Return
    wacht_tot_weg '^JE NAAM IS'

    klik_twips 4440 120 1575 735     # Starten
    sleep 0.3
    [ -n "$afdrukken" ] && schermafdruk "$afdrukken/$stap-2-zin.png"
    klik_twips 1440 1200 1575 735    # Klaar !
    sleep 0.3
    xdotool type --delay 25 'Kom je spelen?'
    xdotool key Return
    box=$(wacht_op_venster '^PRIMA !$')
    [ -n "$afdrukken" ] && schermafdruk "$afdrukken/$stap-3-goed.png"
    # The chime of the right answer came through the module in the unpacked root.
    grep -q " $wortel/usr/lib/tuinzin/libtuinzin_geluid.so$" "/proc/$pid/maps" ||
        fout "the sound module was not loaded from $wortel/usr/lib/tuinzin"
    toets "$box" Return
    wacht_tot_weg '^PRIMA !$'

    sleep 0.3
    klik_twips 3960 7560 630 630     # AFSLUITEN
    box=$(wacht_op_venster '^EINDE van TUINZIN\.$')
    toets "$box" Return
    top=$(wacht_op_venster '^  TUINZIN  -  DE TOP 10\.$')
    [ -n "$afdrukken" ] && schermafdruk "$afdrukken/$stap-4-top10.png"
    toets "$top" Return
    local code=0
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
        fout "the program did not end after its closing window"
        return
    fi
    wait "$pid" || code=$?
    pid=
    [ "$code" -eq 0 ] || { fout "exit code $code"; cat "$werk/uitvoer-$stap.txt" >&2; }
}

# The first row of a top-10 file, and whether it is the expected one.
eerste_rij() { [ -f "$1" ] && head -n 1 "$1" | tr -d '\r' || true; }

speel Bram eigen
rij=$(eerste_rij "$XDG_DATA_HOME/Tuinzin/scores1.dat")
[ "$rij" = '"Bram",2,2' ] || fout "top 10 in the user's data folder begins with '$rij', expected \"Bram\",2,2"

# One top 10 for the whole computer: a folder every account may write in, named in the setting.
klas="$werk/klas"
mkdir -p "$klas" "$XDG_CONFIG_DIRS/Tuinzin"
printf '[top10]\ngedeeldeMap=%s\n' "$klas" > "$XDG_CONFIG_DIRS/Tuinzin/Tuinzin.conf"
speel Noor gedeeld
rij=$(eerste_rij "$klas/scores1.dat")
[ "$rij" = '"Noor",2,2' ] || fout "top 10 in the shared folder begins with '$rij', expected \"Noor\",2,2"
[ "$(eerste_rij "$XDG_DATA_HOME/Tuinzin/scores1.dat")" = '"Bram",2,2' ] ||
    fout "the user's own top 10 changed while a shared folder was named"

# Nothing was written in the installed tree or in the folder the program was started from.
na=$(cd "$wortel" && find . | sort)
[ "$voor" = "$na" ] || fout "the installed tree changed: $(diff <(echo "$voor") <(echo "$na") | tail -n +2 | head -5)"
[ -z "$(find "$HOME" -maxdepth 1 -name 'scores1.dat*')" ] || fout "a top 10 was written in the start folder"

[ "$fouten" -eq 0 ] || exit 1
echo "PASS"
