#!/usr/bin/env bash
# The real program in a real X server, driven like a child drives it: intro, name, one right and one
# wrong answer, "AFSLUITEN", Yes, "Sluiten" in the top 10, and the program ends by itself about
# 3.5 seconds after the closing window opened, with exit code 0 and the expected top-10 rows.
#
# usage: oefenronde.sh <tuinzin executable> <assets folder> [folder for screenshots] [screen size]
set -euo pipefail
programma=$1
assets=$2
afdrukken=${3:-}
scherm=${4:-1024x768}
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/x11.sh"

werk=$(mktemp -d /tmp/tuinzin-e2e-XXXXXX)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; stop_x; rm -rf "$werk"' EXIT

maak_installatie "$programma" "$assets" "$werk"
# Every sentence the same, so the test knows what to type.
for n in 1 2 3 4 5; do
    for _ in $(seq 400); do printf 'Sanne, kom je spelen?|komma-aanspreken; vraagteken\r\n'; done > "$cwd/Data/zinnen$n.txt"
done

start_x "$scherm"
cd "$cwd"
SDL_AUDIODRIVER=dummy "$prog/tuinzin" >"$werk/uitvoer.txt" 2>&1 &
pid=$!

# The intro comes first, then the name prompt over the main window.
wacht_op_venster '^JE NAAM IS \.\.\.$' 15 >/dev/null
vraag=$(wacht_op_venster '^JE NAAM IS \.\.\.$')
[ -n "$afdrukken" ] && schermafdruk "$afdrukken/1-naam.png"
tik "$vraag" "Bram"
toets "$vraag" Return
wacht_tot_weg '^JE NAAM IS'

# One right answer (Enter presses "Juist ?") ...
klik_twips 4440 120 1575 735     # Starten
sleep 0.3
[ -n "$afdrukken" ] && schermafdruk "$afdrukken/2-zin.png"
klik_twips 1440 1200 1575 735    # Klaar !
sleep 0.3
xdotool type --delay 25 'Sanne, kom je spelen?'
xdotool key Return
box=$(wacht_op_venster '^PRIMA !$')
[ -n "$afdrukken" ] && schermafdruk "$afdrukken/3-goed.png"
toets "$box" Return
wacht_tot_weg '^PRIMA !$'

# ... and one wrong one: the comma forgotten. The box shows what differs.
sleep 0.3
klik_twips 1440 1200 1575 735    # Klaar !
sleep 0.3
xdotool type --delay 25 'Sanne kom je spelen?'
klik_twips 1440 3360 1575 735    # Juist ?
box=$(wacht_op_venster '^OEPS ! FOUT !$')
[ -n "$afdrukken" ] && { sleep 0.3; schermafdruk "$afdrukken/3-fout.png"; }
toets "$box" Return
wacht_tot_weg '^OEPS ! FOUT !$'

# AFSLUITEN, "Ja" (the default button), then "Sluiten" (Enter) in the top 10.
sleep 0.3
klik_twips 3960 7560 630 630
box=$(wacht_op_venster '^EINDE van TUINZIN\.$')
toets "$box" Return
top=$(wacht_op_venster '^  TUINZIN  -  DE TOP 10\.$')
[ -n "$afdrukken" ] && schermafdruk "$afdrukken/4-top10.png"
toets "$top" Return
wacht_op_venster '^  TUINZIN\.$' >/dev/null
begin=$(date +%s%N)
[ -n "$afdrukken" ] && { sleep 0.5; schermafdruk "$afdrukken/5-einde.png"; }

# The program ends by itself.
code=0
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end within 5 s of the closing window" >&2
    exit 1
fi
wait "$pid" || code=$?
duur=$(( ($(date +%s%N) - begin) / 1000000 ))
pid=
echo "closing window to end: ${duur} ms, exit code $code"
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code" >&2; cat "$werk/uitvoer.txt" >&2; exit 1; }
[ "$duur" -ge 3000 ] && [ "$duur" -le 5000 ] || { echo "FAIL: ended after $duur ms, not about 3.5 s" >&2; exit 1; }

# The top 10: one row for Bram's series, 2 points at level 2 (the wrong answer raised nothing).
verwacht=$(printf '"Bram",2,2\r\n' ; for _ in $(seq 9); do printf '"",0,0\r\n'; done)
if [ "$(cat "$prog/Data/scores1.dat")" != "$verwacht" ]; then
    echo "FAIL: unexpected top 10:" >&2
    od -c "$prog/Data/scores1.dat" | head -20 >&2
    exit 1
fi
[ ! -e "$cwd/Data/scores1.dat" ] || { echo "FAIL: the top 10 was written in the working folder" >&2; exit 1; }
echo "PASS"
