#!/usr/bin/env bash
# Takes the screenshots the software-centre description lists (zin.png, goed.png, fout.png,
# leestekens.png, top10.png) from the program in the package, unpacked into a temporary root and run
# under Xvfb at 1280x960 (at 1024x768 the box after a mistake covers half of the sentence above it).
# The site named in TUINZIN_WEBSITE publishes them under schermafdrukken/.
#
# usage: packaging/schermafdrukken/maak.sh <tuinzin .deb> [output folder, default: this folder]
set -euo pipefail
deb=$1
hier=$(cd "$(dirname "$0")" && pwd)
uit=${2:-$hier}
source "$hier/../../tests/e2e/x11.sh"

werk=$(mktemp -d /tmp/tuinzin-afdruk-XXXXXX)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; stop_x; rm -rf "$werk"' EXIT
dpkg-deb -x "$deb" "$werk/wortel"
export HOME="$werk/thuis" XDG_DATA_HOME="$werk/thuis/.local/share" XDG_CONFIG_HOME="$werk/thuis/.config"
export XDG_CONFIG_DIRS="$werk/etc-xdg" XDG_RUNTIME_DIR="$werk/run"
mkdir -p "$HOME" "$XDG_DATA_HOME/Tuinzin" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# One sentence everywhere, so the answers can be typed; a top 10 a class might have, with one place
# left (every check saves the score, so Bram's two checks take one row), and the progress Bram made in
# earlier weeks (some rules sure, some nearly, some still hard, the rest not practised yet).
zin='Oma vroeg: "Wie wil er limonade?"'
fout='Oma vroeg "Wie wil er limonade?"'   # the colon left out
for n in 1 2 3 4 5; do
    for _ in $(seq 400); do printf '%s|directe-rede; vraagteken\r\n' "$zin"; done \
        > "$werk/wortel/usr/share/tuinzin/Data/zinnen$n.txt"
done
printf '"Noor",41,3\r\n"Daan",37,2\r\n"Sanne",35,4\r\n"Mila",29,2\r\n"Sem",26,3\r\n"Lotte",22,1\r\n"Finn",18,2\r\n"Julia",12,1\r\n"Emma",9,1\r\n"",0,0\r\n' \
    > "$XDG_DATA_HOME/Tuinzin/scores1.dat"
dag=$(($(date +%s) - 86400))
printf '%s\r\n' 'TUINZIN VOORTGANG 1' 'kind "Bram"' \
    "regel hoofdletter-begin 38 35 $dag 11111111011111111111" \
    "regel hoofdletter-naam 9 7 $((dag - 86400)) 110111101" \
    "regel punt 30 28 $dag 11111111111111111101" \
    "regel vraagteken 8 7 $dag 11111011" \
    "regel uitroepteken 5 5 $((dag - 86400)) 11111" \
    "regel komma-opsomming 7 5 $((dag - 2 * 86400)) 1101101" \
    "regel komma-aanspreken 6 2 $dag 010010" \
    "regel komma-tussenwerpsel 4 2 $((dag - 2 * 86400)) 1011" \
    "regel komma-bijzin 5 1 $dag 00101" \
    "regel komma-voegwoord 3 3 $((dag - 86400)) 111" \
    "regel dubbele-punt 4 1 $((dag - 86400)) 0100" \
    "regel directe-rede 6 3 $dag 101100" \
    > "$XDG_DATA_HOME/Tuinzin/voortgang.dat"

start_x 1280x960
cd "$HOME"
SDL_AUDIODRIVER=dummy "$werk/wortel/usr/bin/tuinzin" >/dev/null 2>&1 &
pid=$!
vraag=$(wacht_op_venster '^JE NAAM IS \.\.\.$' 20)
tik "$vraag" "Bram"
toets "$vraag" Return
wacht_tot_weg '^JE NAAM IS'
klik_twips 4440 120 1575 735     # Starten
sleep 1
schermafdruk "$uit/zin.png"
klik_twips 1440 1200 1575 735    # Klaar !
sleep 0.3
xdotool type --delay 40 "$zin"
xdotool key Return
box=$(wacht_op_venster '^PRIMA !$')
sleep 0.5
schermafdruk "$uit/goed.png"
toets "$box" Return
wacht_tot_weg '^PRIMA !$'
sleep 0.3
klik_twips 1440 1200 1575 735    # Klaar ! (the next sentence)
sleep 0.3
xdotool type --delay 40 "$fout"
xdotool key Return
box=$(wacht_op_venster '^OEPS ! FOUT !$')
sleep 0.5
schermafdruk "$uit/fout.png"
toets "$box" Return
wacht_tot_weg '^OEPS ! FOUT !$'
sleep 0.3
klik_twips 11280 60 480 480      # MIJN LEESTEKENS
mijn=$(wacht_op_venster '^  TUINZIN  -  MIJN LEESTEKENS\.$')
sleep 0.5
import -window "$mijn" "$uit/leestekens.png"   # the window alone: it has no frame to set it off
toets "$mijn" Return
wacht_tot_weg '^  TUINZIN  -  MIJN LEESTEKENS\.$'
sleep 0.3
klik_twips 3960 7560 630 630     # AFSLUITEN
box=$(wacht_op_venster '^EINDE van TUINZIN\.$')
toets "$box" Return
top=$(wacht_op_venster '^  TUINZIN  -  DE TOP 10\.$')
sleep 0.5
import -window "$top" "$uit/top10.png"   # the window alone: the rest of the screen is empty by then
toets "$top" Return
wait "$pid" || true
pid=
echo "written: $uit/zin.png $uit/goed.png $uit/fout.png $uit/leestekens.png $uit/top10.png"
