#!/usr/bin/env bash
# Saves on a disk that fills up and on one that cannot be written at all: the game goes on, tells the player and the
# log that the save failed, and the last good save stays whole. It needs to mount small file systems; skipped (77) where it cannot.
set -euo pipefail
# The walks through doors are laid out in the developers' hall; the extra content begins a new game there.
play=$1
scripts=$(cd "$(dirname "$0")/../play" && pwd)
work=$(mktemp -d)
mounts=()
trap 'for m in "${mounts[@]}"; do umount "$m" 2>/dev/null || true; done; rm -rf "$work"' EXIT
mount_disk() {  # folder, options
    mkdir -p "$1"
    mount -t tmpfs -o "$2" tmpfs "$1" 2>/dev/null || { echo "cannot mount a small disk here"; exit 77; }
    mounts+=("$1")
}

mount_disk "$work/full" size=256k
cat >"$work/full.play" <<SCRIPT
flags --extra-content $scripts/content
include $scripts/parts/new_game.txt
include $scripts/parts/door_there_and_back.txt
expect saves
disk full
include $scripts/parts/door_there_and_back.txt
within 1 text "The journey could not be saved"
include $scripts/parts/door_there_and_back.txt
expect saves
disk free
include $scripts/parts/door_there_and_back.txt
expect saves
SCRIPT
"$play" "$work/full.play" --data-dir "$work/full" >"$work/full.log" 2>&1 || { tail -20 "$work/full.log"; exit 1; }
grep -E '^\[error\].*(save|Save|write|space)' "$work/full.log" >/dev/null || {
    tail -20 "$work/full.log"; echo "a save failed on the full disk and nothing said so"; exit 1; }

mount_disk "$work/locked" size=256k,ro
cat >"$work/locked.play" <<SCRIPT
flags --extra-content $scripts/content
include $scripts/parts/new_game.txt
include $scripts/parts/door_there_and_back.txt
SCRIPT
"$play" "$work/locked.play" --data-dir "$work/locked" >"$work/locked.log" 2>&1 || { tail -20 "$work/locked.log"; exit 1; }
grep -E '^\[(error|warning)\]' "$work/locked.log" | grep -v Anchor >/dev/null || {
    tail -20 "$work/locked.log"; echo "nothing said that the data folder cannot be written"; exit 1; }
echo "a full disk and a read-only one cost no save and stop no play"
