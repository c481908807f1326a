# Helpers for driving the real program in a private X server (sourced by the end-to-end scripts).
# Needs: Xvfb, xdotool, xdpyinfo.

# Starts Xvfb on a free display of the given size, exports DISPLAY and sets XVFB_PID. The server
# picks the display itself (-displayfd) and claims it by binding its socket, so two scripts that start
# at the same moment never race for one number; it writes the number once it accepts clients.
# -noreset: by default the server resets when its last client leaves (xdpyinfo below, any xdotool
# call), and a program that connects during that reset is refused ("could not connect to display").
start_x() {
    local size=${1:-1024x768} nummer n
    nummer=$(mktemp /tmp/tuinzin-x-XXXXXX)
    for _ in 1 2 3; do
        : >"$nummer"
        Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$nummer" >/dev/null 2>&1 &
        XVFB_PID=$!
        n=
        for _ in $(seq 100); do
            # The number ends with a newline; a server that died writes nothing.
            if [ "$(wc -l <"$nummer")" -ge 1 ]; then
                n=$(head -n 1 "$nummer")
                break
            fi
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        if [[ "$n" =~ ^[0-9]+$ ]] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
            rm -f "$nummer"
            export DISPLAY=":$n"
            return 0
        fi
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    done
    rm -f "$nummer"
    XVFB_PID=
    echo "no X display: Xvfb did not start" >&2
    return 1
}

# A school installation in a fresh folder: a program folder $prog with the program, its sound module,
# pictures, sounds and help (its own Data/ takes the top 10 and the progress), and a different working
# folder $cwd with the animated flower, the tunes and an empty Data/ for the test's sentences.
# usage: maak_installatie <tuinzin executable> <assets folder> <folder>
maak_installatie() {
    local programma=$1 assets=$2 map=$3
    prog="$map/programma"
    cwd="$map/start hier"
    mkdir -p "$prog/Data" "$cwd/Data" "$cwd/Beeld" "$cwd/Geluid"
    cp "$programma" "$prog/tuinzin"
    cp "$(dirname "$programma")"/libtuinzin_geluid.* "$prog/"   # the sound module lives beside the program
    cp -r "$assets/Beeld" "$assets/Geluid" "$prog/"
    cp "$assets/Data/Help.txt" "$prog/Data/"
    cp "$assets/Beeld/bloemen.gif" "$cwd/Beeld/"
    cp "$assets"/Geluid/*.mid "$cwd/Geluid/"
    # The account's settings (last name, the child's settings) stay in the test's folder: a scenario
    # never starts with what an earlier one chose, and never writes the real ~/.config.
    export XDG_CONFIG_HOME="$map/config"
    mkdir -p "$XDG_CONFIG_HOME"
}

stop_x() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
}

# Waits until a visible window whose title matches the regular expression exists; prints its id.
wacht_op_venster() {
    local titel=$1 tot=${2:-20} id
    for _ in $(seq $((tot * 10))); do
        id=$(xdotool search --onlyvisible --name "$titel" 2>/dev/null | tail -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "window '$titel' did not appear; visible windows:" >&2
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        echo "  $id '$(xdotool getwindowname "$id" 2>/dev/null)'" >&2
    done
    return 1
}

# Waits until no visible window matches the title any more.
wacht_tot_weg() {
    local titel=$1 tot=${2:-10}
    for _ in $(seq $((tot * 10))); do
        xdotool search --onlyvisible --name "$titel" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "window '$titel' did not go away" >&2
    return 1
}

# Gives a window the keyboard and presses keys or types text in it.
toets() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; shift; xdotool key --delay 40 "$@"; }
tik() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; xdotool type --delay 25 "$2"; }

# Clicks the centre of a control given in design twips (x y w h) on a maximised window that fills
# the screen: the 12000 x 8400 twips design area is scaled uniformly and centred.
klik_twips() {
    local scherm x y
    scherm=$(xdpyinfo | awk '/dimensions:/ {print $2}')
    read -r x y < <(awk -v s="$scherm" -v tx="$1" -v ty="$2" -v tw="$3" -v th="$4" 'BEGIN {
        split(s, d, "x"); sw = d[1]; sh = d[2];
        f = sw / 800; if (sh / 560 < f) f = sh / 560;
        aw = int(800 * f + 0.5); ah = int(560 * f + 0.5);
        ox = int((sw - aw) / 2); oy = int((sh - ah) / 2);
        printf "%d %d\n", ox + (tx + tw / 2) / 15 * f, oy + (ty + th / 2) / 15 * f }')
    # A move with --sync to where the pointer already is waits for a motion that never comes.
    if [ "$(xdotool getmouselocation | awk '{print $1, $2}')" = "x:$x y:$y" ]; then
        xdotool click 1
    else
        xdotool mousemove --sync "$x" "$y" click 1
    fi
}

# Saves a screenshot of the whole screen.
schermafdruk() { import -window root "$1" 2>/dev/null || xwd -root -silent | convert xwd:- "$1"; }
