#!/usr/bin/env bash
# The real program on a small screen (800 x 600), set by the teacher to the longest sentences
# (level 5, locked, in the system-wide settings): a wrong answer to a long sentence opens a box
# that fits on the screen with its OK button, Enter closes it, and the name typed is offered again
# at the next start.
#
# usage: passend.sh <tuinzin executable> <assets folder> [folder for screenshots] [screen size]
set -euo pipefail
programma=$1
assets=$2
afdrukken=${3:-}
scherm=${4:-800x600}
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/x11.sh"

werk=$(mktemp -d /tmp/tuinzin-passend-XXXXXX)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; stop_x; rm -rf "$werk"' EXIT

maak_installatie "$programma" "$assets" "$werk"
zin='Bij het kampvuur zongen we liedjes, roosterden we spekjes en vertelde Bas, onze leider, een grappig verhaal over een verdwaalde koe.'
fout='bij het kampvuur zongen we liedjes roosterden we  spekjes, en vertelde Bas onze leider een grapig verhaal over een verdwaalde koe'
for n in 1 2 3 4 5; do
    for _ in $(seq 400); do printf '%s|komma-opsomming; komma-bijstelling; punt\r\n' "$zin"; done > "$cwd/Data/zinnen$n.txt"
done
export XDG_CONFIG_DIRS="$werk/etc-xdg"
mkdir -p "$XDG_CONFIG_DIRS/Tuinzin"
printf '[instellingen]\nlengte=5\nlengteVast=true\n' > "$XDG_CONFIG_DIRS/Tuinzin/Tuinzin.conf"

start_x "$scherm"
breedte=${scherm%x*}
hoogte=${scherm#*x}
cd "$cwd"

start_programma() {
    SDL_AUDIODRIVER=dummy "$prog/tuinzin" >>"$werk/uitvoer.txt" 2>&1 &
    pid=$!
    wacht_op_venster '^JE NAAM IS \.\.\.$' 15 >/dev/null
    vraag=$(wacht_op_venster '^JE NAAM IS \.\.\.$')
}

start_programma
tik "$vraag" "Bram"
toets "$vraag" Return
wacht_tot_weg '^JE NAAM IS'

# Enter is "Starten", then "Klaar !"; the sentence is typed wrong and Enter checks it.
sleep 0.5
xdotool key Return
sleep 0.5
[ -n "$afdrukken" ] && schermafdruk "$afdrukken/passend-1-zin.png"
xdotool key Return
sleep 0.3
xdotool type --delay 10 "$fout"
[ -n "$afdrukken" ] && schermafdruk "$afdrukken/passend-2-antwoord.png"
xdotool key Return
box=$(wacht_op_venster '^OEPS ! FOUT !$')
sleep 0.5
[ -n "$afdrukken" ] && schermafdruk "$afdrukken/passend-3-fout.png"
eval "$(xdotool getwindowgeometry --shell "$box")"
echo "the box: ${WIDTH}x${HEIGHT} at ${X},${Y} on ${breedte}x${hoogte}"
if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt "$breedte" ] || [ $((Y + HEIGHT)) -gt "$hoogte" ]; then
    echo "FAIL: the box for a wrong level-5 answer does not fit the screen" >&2
    exit 1
fi
toets "$box" Return
wacht_tot_weg '^OEPS ! FOUT !$'

# Level 5 is what the teacher set: the points of the right answer would be 5; here the settings
# panel shows the level locked.
sleep 0.3
klik_twips 3240 7560 630 630   # INSTELLINGEN
sleep 0.5
[ -n "$afdrukken" ] && schermafdruk "$afdrukken/passend-4-instellingen.png"
klik_twips 2760 6720 1095 495  # Sluiten of the settings
sleep 0.3

# Closing: no to the top 10; the program ends by itself.
klik_twips 3960 7560 630 630
box=$(wacht_op_venster '^EINDE van TUINZIN\.$')
toets "$box" Tab Return
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
wait "$pid" || true
pid=

# The next start offers the name typed last.
start_programma
[ -n "$afdrukken" ] && schermafdruk "$afdrukken/passend-5-naam.png"
if ! grep -q '^laatste=Bram' "$XDG_CONFIG_HOME/Tuinzin/Tuinzin.conf"; then
    echo "FAIL: the name was not kept for this account" >&2
    cat "$XDG_CONFIG_HOME/Tuinzin/Tuinzin.conf" >&2 || true
    exit 1
fi
toets "$vraag" Return
wacht_tot_weg '^JE NAAM IS'
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
echo "PASS"
