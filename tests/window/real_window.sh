#!/usr/bin/env bash
# Opens the game in a real window on a virtual display and works it with real key presses; then ends it once with
# SIGTERM and once by closing the window, as a desktop would. Skipped (exit 77) where there is no Xvfb or xdotool.
set -euo pipefail
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }

work=$(mktemp -d)
trap 'kill $server $pid 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

here=$(dirname "$0")

# Starts the game and waits for its window.
open_game() {
    rm -rf "$work/data"
    # The desktop's own libraries (D-Bus, the X drivers, which are unloaded before the leak check) keep memory to
    # the end; leaks of ours are the other tests' to find.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" \
        --size 1024x576 >"$work/log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvaine$' | head -1)
    [[ -n $window ]] || { cat "$work/log"; echo "no window"; exit 1; }
}

# The game must have ended by itself with 0, logged no error and left its options on disk.
expect_quit_in_order() {
    local status=0
    wait $pid || status=$?
    [[ $status -eq 0 ]] || { cat "$work/log"; echo "$1 ended the game with $status"; exit 1; }
    ! grep -E '^\[error\]' "$work/log" || { echo "errors were logged"; exit 1; }
    [[ -s $work/data/Global.morvaine ]] || { ls -la "$work/data"; echo "$1 left no options file"; exit 1; }
}

open_game
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 1024x576' || { xdotool getwindowgeometry "$window"; exit 1; }
# A second of play with keys down and up: the game must still be there.
for key in Return Escape Left Right space; do xdotool key --window "$window" "$key"; sleep 0.1; done
sleep 1
kill -0 $pid || { cat "$work/log"; echo "the game died"; exit 1; }
# F1 takes a picture of the screen beside the data folder: a key's effect that can be seen from outside.
xdotool key --window "$window" F1
for _ in $(seq 50); do [[ -s $work/Screenshoots/Screenshoot_1.png ]] && break; sleep 0.1; done
[[ -s $work/Screenshoots/Screenshoot_1.png ]] || { cat "$work/log"; echo "F1 took no screenshot"; exit 1; }
kill -TERM $pid
expect_quit_in_order SIGTERM

open_game
sleep 1
python3 "$here/close_window.py" "$window"
expect_quit_in_order "Closing the window"
echo "the window opened, took keys, and closed in order on SIGTERM and on its close button"
