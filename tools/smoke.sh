#!/usr/bin/env bash
# Starts the built game as a player would, on an X server of its own (Xvfb):
# Return on the difficulty dialog, waits for the board, takes a screenshot of
# what the server shows, closes the window and checks that the program ends
# with status 0. The screenshots stay in build/smoke/ for a person to look at.
#
#   tools/smoke.sh           the check
#   tools/smoke.sh bench N   N timed starts: process start to the window
#                            mapped with its dialog, and the resident memory
#                            once a level-5 game is shown (medians)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bin=$root/build/bin
out=$root/build/smoke
mkdir -p "$out"

fail() {
    echo "smoke: $*" >&2
    exit 1
}

[ -x "$bin/brindova" ] || fail "no game at $bin/brindova; build it first"
for tool in Xvfb xdotool xwd convert python3; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/build.sh installs it)"
done

# An X server on a free display, and a settings store of our own.
display=99
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
scratch=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY"

now_ms() { date +%s%3N; }

shot() {
    xwd -root -silent | convert xwd:- "png:$1"
}

# Pixels of one colour in a picture, within a small tolerance.
count_colour() {
    convert "$1" -alpha off -fuzz 3% -fill black +opaque "$2" -fill white -opaque "$2" \
        -format "%[fx:round(mean*w*h)]" info:
}

visible_windows() {
    xdotool search --onlyvisible --pid "$game" 2>/dev/null || true
}

# Writes the store of the next run, one line an argument, below [General]
# unless a line opens a group of its own.
prepare_settings() {
    export XDG_CONFIG_HOME=$scratch/config
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME/Marrowby Technologies"
    {
        echo "[General]"
        if [ $# -gt 0 ]; then printf '%s\n' "$@"; fi
    } >"$XDG_CONFIG_HOME/Marrowby Technologies/brindova.conf"
}

# Starts the game from its folder, as the run command does, and waits until
# the main window and the dialog over it are mapped. Sets main, dialog and
# startup_ms.
start_game() {
    local started windows
    started=$(now_ms)
    (cd "$bin" && exec ./brindova) 2>"$scratch/stderr" &
    game=$!
    main="" dialog=""
    for _ in $(seq 1500); do
        windows=$(visible_windows)
        if [ "$(echo "$windows" | grep -c .)" -ge 2 ]; then
            startup_ms=$(($(now_ms) - started))
            break
        fi
        kill -0 "$game" 2>/dev/null || fail "the game ended at start-up: $(cat "$scratch/stderr")"
        sleep 0.02
    done
    [ -n "${startup_ms:-}" ] || fail "the window and its difficulty dialog did not appear"
    # The dialog is the smaller of the two.
    local id w h area largest=0 smallest=0
    for id in $windows; do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        area=$((WIDTH * HEIGHT))
        if [ -z "$main" ] || [ "$area" -gt "$largest" ]; then main=$id largest=$area; fi
    done
    for id in $windows; do
        [ "$id" = "$main" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$id")"
        area=$((WIDTH * HEIGHT))
        if [ -z "$dialog" ] || [ "$area" -lt "$smallest" ]; then dialog=$id smallest=$area; fi
    done
}

# Return on the dialog, then waits for the generated board and checks its
# colours in what the server shows. Leaves the picture in $1.
play_until_board() {
    local picture=$1
    xdotool mousemove --window "$dialog" 10 10 windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key --window "$dialog" Return
    # The heads-up display's green validity and solvability letters come
    # with the finished puzzle.
    local letters=0
    for _ in $(seq 240); do
        sleep 0.25
        kill -0 "$game" 2>/dev/null || fail "the game ended after the dialog: $(cat "$scratch/stderr")"
        shot "$picture"
        letters=$(count_colour "$picture" "rgb(0,202,73)")
        [ "$letters" -gt 50 ] && break
    done
    [ "$letters" -gt 50 ] || fail "no board appeared after the dialog (see $picture)"
    local background open givens
    background=$(count_colour "$picture" "rgb(170,218,238)")
    open=$(count_colour "$picture" "rgb(223,243,252)")
    givens=$(count_colour "$picture" "rgb(196,230,245)")
    [ "$background" -gt 2000 ] || fail "the board's background colour is missing (see $picture)"
    [ "$open" -gt 20000 ] || fail "the board's open cells are missing (see $picture)"
    [ "$givens" -gt 1000 ] || fail "the given cells' shading is missing (see $picture)"
}

# Closes the main window as a window manager would and checks the exit.
close_and_check() {
    python3 "$root/tools/xclose.py" "$main"
    local status=0
    for _ in $(seq 300); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$game" 2>/dev/null; then
        fail "the game did not end when its window was closed"
    fi
    wait "$game" || status=$?
    game=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$scratch/stderr")"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

case "${1:-check}" in
check)
    # Once as a first start, once in the right-to-left catalogue chosen in an
    # earlier run.
    for run in board:"" board-rtl:"[hud]|lang=Arabic.qm"; do
        name=${run%%:*}
        settings=${run#*:}
        IFS='|' read -r -a lines <<<"$settings"
        prepare_settings "${lines[@]}"
        start_game
        echo "smoke ($name): window and dialog mapped after ${startup_ms} ms"
        play_until_board "$out/$name.png"
        close_and_check
        echo "smoke ($name): board shown, window closed, exit status 0; screenshot in build/smoke/$name.png"
    done
    ;;
bench)
    runs=${2:-5}
    : >"$scratch/startup" && : >"$scratch/rss"
    for _ in $(seq "$runs"); do
        prepare_settings "difficulty=5"
        start_game
        echo "$startup_ms" >>"$scratch/startup"
        play_until_board "$scratch/bench.png"
        sleep 0.5
        awk '/VmRSS/ { print $2 / 1024 }' "/proc/$game/status" >>"$scratch/rss"
        close_and_check
    done
    echo "start-up to window and dialog mapped, ms: $(tr '\n' ' ' <"$scratch/startup")(median $(median <"$scratch/startup"))"
    echo "resident memory with a level-5 game shown, MB: $(tr '\n' ' ' <"$scratch/rss")(median $(median <"$scratch/rss"))"
    ;;
*)
    echo "usage: $0 [check | bench N]" >&2
    exit 2
    ;;
esac
