#!/usr/bin/env bash
# The real program is heard: SDL's disk driver writes everything the program plays to a file, which
# is measured stretch by stretch: the start-up tune, the music switch, the chime of a right answer,
# the "oops" of a wrong one, silence with the sound switched off, and a chosen tune.
#
# usage: geluid.sh <tuinzin executable> <assets folder>
set -euo pipefail
programma=$1
assets=$2
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/x11.sh"

werk=$(mktemp -d /tmp/tuinzin-geluid-XXXXXX)
export XDG_CONFIG_HOME="$werk/config"  # the account's settings stay in the test's folder
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; stop_x; rm -rf "$werk"' EXIT
mkdir -p "$werk/Data" "$werk/Beeld"
cp "$programma" "$werk/tuinzin"
cp "$(dirname "$programma")"/libtuinzin_geluid.* "$werk/"   # the sound module lives beside the program
cp -r "$assets/Geluid" "$werk/"
cp "$assets/Beeld/bloemen.gif" "$werk/Beeld/"
for n in 1 2 3 4 5; do
    for _ in $(seq 400); do printf 'Kom je spelen?\r\n'; done > "$werk/Data/zinnen$n.txt"
done
audio="$werk/audio.raw"

start_x 1024x768
cd "$werk"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" ./tuinzin >"$werk/uitvoer.txt" 2>&1 &
pid=$!

positie() { stat -c %s "$audio" 2>/dev/null || echo 0; }
sterkte() { python3 "$hier/geluidsterkte.py" "$audio" "$1" "$2"; }
fouten=0
verwacht() {  # verwacht <what> <luid|stil> <from> <to>
    local s
    s=$(sterkte "$3" "$4")
    if { [ "$2" = luid ] && [ "$s" -gt 100 ]; } || { [ "$2" = stil ] && [ "$s" -lt 5 ]; }; then
        echo "ok   $1: $2 (rms $s over $(( ($4 - $3) / 176 )) ms)"
    else
        echo "FAIL $1: expected $2, rms $s over $(( ($4 - $3) / 176 )) ms" >&2
        fouten=$((fouten + 1))
    fi
}
stuk() { local a; a=$(positie); sleep "$1"; echo "$a $(positie)"; }  # a stretch of $1 seconds
# Waits, at most $2 seconds, until the device plays half a second that is $1 (luid or stil): a tune
# starts after its render, and stops within a buffer; the measurement after it says what is heard.
wacht_op_klank() {
    local a b s
    for _ in $(seq $(($2 * 2))); do
        read -r a b < <(stuk 0.5)
        s=$(sterkte "$a" "$b")
        if { [ "$1" = luid ] && [ "$s" -gt 100 ]; } || { [ "$1" = stil ] && [ "$s" -lt 5 ]; }; then return 0; fi
    done
}

vraag=$(wacht_op_venster '^JE NAAM IS \.\.\.$' 20)
read -r a b < <(stuk 1.5)
verwacht "start-up tune behind the name prompt" luid "$a" "$b"
tik "$vraag" "Fien"
toets "$vraag" Return
wacht_tot_weg '^JE NAAM IS'

klik_twips 1080 7560 630 630      # MUZIEK : aan / uit
wacht_op_klank stil 5
read -r a b < <(stuk 1)
verwacht "music switched off" stil "$a" "$b"

antwoord() {  # antwoord <text> <box title>
    klik_twips 1440 1200 1575 735   # Klaar !
    sleep 0.3
    xdotool type --delay 20 "$1"
    local a
    a=$(positie)
    xdotool key Return
    local box
    box=$(wacht_op_venster "$2")
    echo "$a $(positie) $box"
}
klik_twips 4440 120 1575 735       # Starten
sleep 0.3
read -r a b box < <(antwoord 'Kom je spelen?' '^PRIMA !$')
verwacht "chime of a right answer" luid "$a" "$b"
toets "$box" Return
sleep 0.5
read -r a b box < <(antwoord 'kom je spelen' '^OEPS ! FOUT !$')
verwacht "oops of a wrong answer" luid "$a" "$b"
toets "$box" Return
sleep 0.5

klik_twips 3240 7560 630 630       # INSTELLINGEN
sleep 0.3
klik_twips 1920 6360 1575 255      # chkGeluid off (the panel stays open, no reset)
klik_twips 4440 120 1575 735       # the panel covers nothing of the exercise on the right
sleep 0.5
read -r a b box < <(antwoord 'Kom je spelen?' '^PRIMA !$')
verwacht "no chime with the sound off" stil "$a" "$b"
toets "$box" Return
sleep 0.3

klik_twips 1800 7560 630 630       # ACHTERGRONDMUZIEK : maak je keuze
sleep 0.3
klik_twips 360 5640 1815 345       # "piano-muziek"
klik_twips 960 6840 855 375        # O.K.
wacht_op_klank luid 15
read -r a b < <(stuk 1.5)
verwacht "the chosen tune" luid "$a" "$b"
klik_twips 1080 7560 630 630       # MUZIEK : aan / uit
wacht_op_klank stil 5
read -r a b < <(stuk 1)
verwacht "music switched off again" stil "$a" "$b"

klik_twips 3960 7560 630 630       # AFSLUITEN
box=$(wacht_op_venster '^EINDE van TUINZIN\.$')
toets "$box" Escape                # "Nee"
wacht_op_venster '^  TUINZIN\.$' >/dev/null
for _ in $(seq 120); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code" >&2; fouten=$((fouten + 1)); }
[ "$fouten" -eq 0 ] && echo PASS
exit "$fouten"
