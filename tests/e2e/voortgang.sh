#!/usr/bin/env bash
# The progress per rule, in the real program in a real X server: a child plays a whole series of 10
# (the smallest the settings offer) with the comma forgotten once and the question mark once, sees
# "EINDE VAN DE OEFENING !" and the summary "Zo ging het", opens "Mijn leestekens" from its icon and
# the teacher's overview with Ctrl+Shift+L, and quits the usual way. The progress file beside the top
# 10 then holds the child and, per rule, the tries, the right ones and the last results in order.
#
# usage: voortgang.sh <tuinzin executable> <assets folder> [folder for screenshots] [screen size]
set -euo pipefail
programma=$1
assets=$2
afdrukken=${3:-}
scherm=${4:-1024x768}
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/x11.sh"

werk=$(mktemp -d /tmp/tuinzin-voortgang-XXXXXX)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; stop_x; rm -rf "$werk"' EXIT

maak_installatie "$programma" "$assets" "$werk"
# Every sentence the same, so the test knows what to type and which rules it practises.
zin='Sanne, kom je spelen?'
for n in 1 2 3 4 5; do
    for _ in $(seq 400); do printf '%s|komma-aanspreken; vraagteken\r\n' "$zin"; done > "$cwd/Data/zinnen$n.txt"
done
afdruk() { [ -z "$afdrukken" ] || { sleep 0.4; schermafdruk "$afdrukken/$1.png"; }; }

start_x "$scherm"
cd "$cwd"
van=$(date +%s)
SDL_AUDIODRIVER=dummy "$prog/tuinzin" >"$werk/uitvoer.txt" 2>&1 &
pid=$!

vraag=$(wacht_op_venster '^JE NAAM IS \.\.\.$' 20)
tik "$vraag" "Bram"
toets "$vraag" Return
wacht_tot_weg '^JE NAAM IS'
# The main window, for the keyboard later: its title scrolls, so it is found as the program's only
# visible window now.
mapfile -t vensters < <(xdotool search --onlyvisible --pid "$pid")
[ "${#vensters[@]}" -eq 1 ] || { echo "FAIL: ${#vensters[@]} visible windows, expected the main one" >&2; exit 1; }
hoofd=${vensters[0]}

# One series of 10: the answers in order; the box after each, closed with Enter.
antwoorden=(
    'Sanne kom je spelen?'   # the comma forgotten
    "$zin" "$zin"
    'Sanne, kom je spelen'   # the question mark forgotten
    "$zin" "$zin" "$zin" "$zin" "$zin" "$zin"
)
sleep 0.3
klik_twips 4440 120 1575 735         # Starten
for i in "${!antwoorden[@]}"; do
    antwoord=${antwoorden[$i]}
    sleep 0.3
    klik_twips 1440 1200 1575 735    # Klaar !
    sleep 0.3
    xdotool type --delay 20 "$antwoord"
    xdotool key Return                # Enter presses "Juist ?"
    if [ "$antwoord" = "$zin" ]; then titel='^PRIMA !$'; else titel='^OEPS ! FOUT !$'; fi
    box=$(wacht_op_venster "$titel") || { echo "FAIL: no box '$titel' after answer $((i + 1))" >&2; exit 1; }
    [ "$i" -eq 0 ] && afdruk 1-fout
    toets "$box" Return
    wacht_tot_weg "$titel"
done

# The end of the series, then the summary.
box=$(wacht_op_venster '^EINDE VAN DE OEFENING !$')
toets "$box" Return
wacht_tot_weg '^EINDE VAN DE OEFENING !$'
box=$(wacht_op_venster '^Zo ging het$')
afdruk 2-samenvatting
toets "$box" Return
wacht_tot_weg '^Zo ging het$'

# "Mijn leestekens" from its icon at the top right.
sleep 0.3
klik_twips 11280 60 480 480
venster=$(wacht_op_venster '^  TUINZIN  -  MIJN LEESTEKENS\.$')
afdruk 3-leestekens
toets "$venster" Return             # "Sluiten" has the focus
wacht_tot_weg 'MIJN LEESTEKENS'

# The teacher's overview: Ctrl+Shift+L in the main window.
sleep 0.3
toets "$hoofd" ctrl+shift+l
venster=$(wacht_op_venster '^  TUINZIN  -  OVERZICHT VAN DE LEESTEKENS\.$')
afdruk 4-overzicht
toets "$venster" Return             # "Sluiten" has the focus
wacht_tot_weg 'OVERZICHT VAN DE LEESTEKENS'

# AFSLUITEN, "Ja" (the default button), then "Sluiten" in the top 10; the program ends by itself.
sleep 0.3
klik_twips 3960 7560 630 630
box=$(wacht_op_venster '^EINDE van TUINZIN\.$')
toets "$box" Return
top=$(wacht_op_venster '^  TUINZIN  -  DE TOP 10\.$')
toets "$top" Return
code=0
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end after its closing window" >&2
    exit 1
fi
wait "$pid" || code=$?
pid=
tot=$(date +%s)
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code" >&2; cat "$werk/uitvoer.txt" >&2; exit 1; }

# The progress file: the header, the child, and per rule (in the order of the rules) the tries, the
# right ones, the time of the last try and the results oldest first.
bestand="$prog/Data/voortgang.dat"
[ -f "$bestand" ] || { echo "FAIL: no $bestand" >&2; ls -la "$prog/Data" >&2; exit 1; }
echo "--- voortgang.dat"
tr -d '\r' <"$bestand"
echo "---"
fouten=0
fout() { echo "FAIL: $*" >&2; fouten=$((fouten + 1)); }
[ "$(grep -c $'\r$' "$bestand")" -eq "$(wc -l <"$bestand")" ] || fout "not every line ends in CR LF"
mapfile -t regels < <(tr -d '\r' <"$bestand")
[ "${regels[0]:-}" = 'TUINZIN VOORTGANG 1' ] || fout "header is '${regels[0]:-}'"
[ "${regels[1]:-}" = 'kind "Bram"' ] || fout "second line is '${regels[1]:-}', expected the child"
[ "${#regels[@]}" -eq 5 ] || fout "${#regels[@]} lines, expected a header, the child and 3 rules"
verwacht_regel() {  # verwacht_regel <line number> <tag> <tries> <right> <results>
    local regel tag geoefend goed laatst recent
    read -r regel tag geoefend goed laatst recent <<<"${regels[$1]:-}"
    if [ "$regel" != regel ] || [ "$tag" != "$2" ]; then
        fout "line $1 is '${regels[$1]:-}', expected rule $2"
        return
    fi
    [ "$geoefend $goed $recent" = "$3 $4 $5" ] ||
        fout "$2: tries, right, results '$geoefend $goed $recent', expected '$3 $4 $5'"
    [ "$laatst" -ge "$van" ] && [ "$laatst" -le "$tot" ] ||
        fout "$2: last practised at $laatst, not during the test ($van..$tot)"
}
verwacht_regel 2 hoofdletter-begin 10 10 1111111111
verwacht_regel 3 vraagteken 10 9 1110111111
verwacht_regel 4 komma-aanspreken 10 9 0111111111
[ ! -e "$cwd/Data/voortgang.dat" ] || fout "the progress was written in the working folder"
[ -z "$(find "$prog/Data" -name 'voortgang.dat.bak*')" ] || fout "a backup of a damaged progress file was made"

[ "$fouten" -eq 0 ] || exit 1
echo "PASS"
