#!/usr/bin/env bash
# Opens the game in a real window on a virtual display, works it with real key presses and ends it with SIGTERM,
# as a desktop would. Skipped (exit 77) where there is no Xvfb or xdotool.
set -euo pipefail
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }

work=$(mktemp -d)
trap 'kill $server $pid 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

# The desktop's own libraries (D-Bus, the X drivers, which are unloaded before the leak check) keep memory to the
# end; leaks of ours are the other tests' to find.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --size 1024x576 >"$work/log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvaine$' | head -1)
[[ -n $window ]] || { cat "$work/log"; echo "no window"; exit 1; }
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 1024x576' || { xdotool getwindowgeometry "$window"; exit 1; }

# A second of play with keys down and up: the game must still be there.
for key in Return Escape Left Right space; do xdotool key --window "$window" "$key"; sleep 0.1; done
sleep 1
kill -0 $pid || { cat "$work/log"; echo "the game died"; exit 1; }

kill -TERM $pid
status=0; wait $pid || status=$?
[[ $status -eq 0 ]] || { cat "$work/log"; echo "SIGTERM ended the game with $status"; exit 1; }
! grep -E '^\[error\]' "$work/log" || { echo "errors were logged"; exit 1; }
echo "the window opened, took keys and closed in order"
