#!/usr/bin/env bash
# The launch: a second run on a data folder is refused while the first plays on; a folder that is none, a seed that is
# no 64-bit number, a content folder without the game and (on a virtual display, where there is Xvfb) a size larger
# than the screen are refused with their reasons before any window opens; and a pipe where a save, the options or the
# preferences belong neither hangs the launch nor stops a new journey.
set -euo pipefail
game=$1
play=$2
scripts=$(cd "$(dirname "$0")/../play" && pwd)
work=$(mktemp -d)
trap 'kill ${first:-} 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

# Two runs on one folder: the second says why it will not start.
printf 'within 10 scene Intro\nwait 100000\n' >"$work/long.play"
"$play" "$work/long.play" --data-dir "$work/shared" >"$work/first.log" 2>&1 &
first=$!
for _ in $(seq 300); do [[ -f $work/shared/morvaine.lock ]] && break; sleep 0.1; done
printf 'within 10 scene Intro\n' >"$work/short.play"
if "$play" "$work/short.play" --data-dir "$work/shared" >"$work/second.log" 2>&1; then
    fail "a second run played on a data folder that another was using"
fi
grep -q 'already running on the data folder' "$work/second.log" || { cat "$work/second.log"; fail "the second run did not say why"; }
kill -0 $first 2>/dev/null || { tail "$work/first.log"; fail "the first run did not go on"; }
kill -KILL $first
wait $first 2>/dev/null || true
first=
"$play" "$work/short.play" --data-dir "$work/shared" >"$work/after.log" 2>&1 || {
    tail "$work/after.log"; fail "a killed run kept its folder from the next"; }

# Folders that are none, refused before a window (there is no display here to open one on).
: >"$work/a file"
for folder in "" "$work/a file" /dev/null; do
    if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$folder" >"$work/refused.log" 2>&1; then
        fail "the game started on the data folder \"$folder\""
    fi
    grep -qE 'No data folder is named|cannot be used' "$work/refused.log" || {
        cat "$work/refused.log"; fail "the data folder \"$folder\" was refused without a word on why"; }
done

# Flags that cannot be played with.
refused() {  # what it should say, then the flags
    local said=$1
    shift
    if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/flags" "$@" >"$work/refused.log" 2>&1; then
        fail "the game started with $*"
    fi
    grep -q -- "$said" "$work/refused.log" || { cat "$work/refused.log"; fail "$* was refused without a word on why"; }
}
refused "expected a whole number" --seed -1
refused "expected a whole number" --seed 18446744073709551616
mkdir -p "$work/empty"
refused "holds no game content" --content "$work/empty"
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    server=$!
    for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
    if DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=none ALSOFT_DRIVERS=none timeout 60 "$game" \
        --data-dir "$work/flags" --size 1280x720 >"$work/size.log" 2>&1; then
        kill $server; fail "a window larger than the screen opened"
    fi
    kill $server
    grep -q "larger than this screen, which is 800x600" "$work/size.log" || { cat "$work/size.log"; fail "--size beyond the screen went unsaid"; }
fi

# Pipes where files belong, which a reader that waits would wait on for ever.
mkdir -p "$work/pipes"
for name in SaveSlot1.morvaine Global.morvaine preferences.json; do mkfifo "$work/pipes/$name"; done
cat >"$work/pipes.play" <<SCRIPT
flags --extra-content $scripts/content
include $scripts/parts/new_game.txt
include $scripts/parts/door_there_and_back.txt
expect saves
SCRIPT
timeout 300 "$play" "$work/pipes.play" --data-dir "$work/pipes" >"$work/pipes.log" 2>&1 || {
    tail -20 "$work/pipes.log"; fail "pipes in the data folder stopped the game"; }
[[ -p $work/pipes/Global.morvaine.corrupt && -f $work/pipes/Global.morvaine ]] || fail "the options' pipe was not moved aside"
echo "one run at a time on a data folder, flags that cannot be played with refused, and pipes in it cost nothing"
