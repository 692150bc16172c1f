#!/usr/bin/env bash
# In a real window on a virtual display, with no sound device: the game says once that it will be silent and plays on.
# Closing the window while it saves at a door quits in order; the save is finished and whole, and the journey goes on
# from the room just entered. Twice, through the doors on both sides. Skipped (77) without Xvfb or xdotool.
set -euo pipefail
game=$1
play=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }
root=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
trap 'kill $server ${pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

fail() { grep -v '^\[error\] Anchor' "$work/log" | tail -20; echo "$1"; exit 1; }

# Plays a script on the data folder with the driver; the developers' hall is where a new game begins.
drive() {
    printf 'flags --extra-content %s\nwithin 10 scene Intro\n%s\n' "$root/tests/play/content" "$1" >"$work/drive.play"
    env -u DISPLAY "$play" "$work/drive.play" --data-dir "$work/data" >"$work/drive.log" 2>&1 || {
        grep -v '^\[error\] Anchor' "$work/drive.log" | tail -20; echo "$2"; exit 1; }
}
continue_in() {
    drive "expect saves
load MainMenu
within 10 scene MainMenu
wait 1.5
press enter
wait 1
press enter
wait 1
press enter
within 20 room $1" "the journey does not go on in $1 after the window was closed"
}

saves() { grep -c '^\[info\] Saving' "$work/log" || true; }
wait_for_save() {  # after so many
    for _ in $(seq 600); do (($(saves) > $1)) && return; sleep 0.1; done
    fail "no save began"
}

# Continues the journey in a real window, walks through the door on one side and closes the window as the game
# saves there.
close_during_a_save() {  # direction key
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ALSOFT_DRIVERS=none SDL_AUDIODRIVER=none \
        "$game" --data-dir "$work/data" --size 1280x720 --content "$root/content" \
        --content "$root/tests/play/content" >"$work/log" 2>&1 &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Morvaine$' | head -1)
    [[ -n $window ]] || fail "no window"
    for _ in $(seq 300); do grep -q 'There is no sound device' "$work/log" && break; sleep 0.1; done
    [[ $(grep -c 'There is no sound device' "$work/log") == 1 ]] || fail "the missing sound device went unsaid"
    # Keys from the X server itself: a held key sent to the window alone is let go when the game checks the keyboard.
    # Enter through the title, Play and the slot, at whatever pace the menus come up; a press too early is lost.
    xdotool windowfocus --sync "$window"
    for _ in $(seq 40); do
        (($(saves) > 0)) && break
        xdotool key Return
        sleep 1.5
    done
    wait_for_save 0
    sleep 1
    xdotool keydown "$1"
    wait_for_save 1
    python3 "$root/tests/window/close_window.py" "$window"
    xdotool keyup "$1"
    local status=0
    wait $pid || status=$?
    pid=
    ((status == 0)) || fail "closing the window during a save ended the game with $status"
    ! grep -E '^\[error\]' "$work/log" | grep -v Anchor || fail "errors were logged"
}

# A journey that goes on at the hall's west door.
drive "include $root/tests/play/parts/new_game.txt
include $root/tests/play/parts/door_there_and_back.txt" "no new game"
close_during_a_save Left
continue_in Room_DevWest
close_during_a_save Right
continue_in Room_DevHall
echo "silent without a sound device; the window closed twice during a save, and each save was whole and went on"
