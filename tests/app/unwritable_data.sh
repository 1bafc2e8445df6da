#!/usr/bin/env bash
# Plays on a data folder that is read-only, on one whose disk is full, and on one with room for the small saves but not
# for a ghost: unwritable_data.sh PLAYTEST
# Play must go on, each file that cannot be saved must be logged once, and the saves that were there must stay whole;
# the best time must stay the one its ghost was kept with. The device id is stored with a line break, as
# `echo ID > deviceid.dat` leaves it, and folders stand in the saves' temporaries' places once there is room again:
# neither may cost a save.
# It mounts file systems in a mount namespace of its own, and is skipped (77) where that is not allowed.
set -euo pipefail
(($# == 1)) || { echo "usage: unwritable_data.sh PLAYTEST" >&2; exit 2; }
if [[ -z ${UNWRITABLE_DATA_MOUNTS:-} ]]; then
    unshare --mount --propagation private true 2>/dev/null || { echo "mounting is not allowed here"; exit 77; }
    UNWRITABLE_DATA_MOUNTS=1 exec unshare --mount --propagation private "$0" "$@"
fi
playtest=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'umount -q "$work/readonly" "$work/full" "$work/nearly" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    [[ ! -f $work/play.log ]] || tail -30 "$work/play.log"
    exit 1
}

mkdir "$work/saved"
"$playtest" --no-render --data "$work/saved" "$here/../playthroughs/first-run.play" >/dev/null 2>&1 ||
    fail "the first run failed"
echo "$(cat "$work/saved/deviceid.dat")" >"$work/saved/deviceid.dat"
sed "s/^monkey SEED 600/monkey 1 60/" "$here/saving.play" >"$work/saving.play"
# Boots, and starts a practice on the track that saving.play races, whose screen shows the best time.
{ sed -n '/^until HomeScreen/,/^tap RACE/p' "$here/saving.play"; echo "wait 3"; echo texts; } >"$work/race.play"
fingerprint() { (cd "$1" && find . -type f ! -path './reports/*' ! -name filler | sort | xargs md5sum); }

# REASON is the system's word for why DATA cannot be written.
play_on() {
    local data=$1 reason=$2
    local before
    before=$(fingerprint "$data")
    "$playtest" --no-render --log --play-on-errors --data "$data" "$work/saving.play" >"$work/play.log" 2>&1 ||
        fail "play stopped: $reason"
    grep -q "$reason" "$work/play.log" || fail "nothing logged that $reason"
    local repeated
    repeated=$(grep -o "could not write [^:]*" "$work/play.log" | sort | uniq -d)
    [[ -z $repeated ]] || fail "logged more than once: $repeated"
    [[ $before == "$(fingerprint "$data")" ]] || fail "a save changed: $reason"
    ! find "$data" -name '*.bad' -o -name '*.tmp' | grep . || fail "files were left: $reason"
}

mkdir "$work/readonly"
mount --bind "$work/saved" "$work/readonly"
mount -o remount,bind,ro "$work/readonly"
play_on "$work/readonly" "Read-only file system"

mkdir "$work/full"
mount -t tmpfs -o size=2M tmpfs "$work/full"
cp -a "$work/saved/." "$work/full"
cat /dev/zero >"$work/full/filler" 2>/dev/null || true
play_on "$work/full" "No space left on device"

# With room again, the same saves load as they were and are written once more, past the folders in their temporaries'
# places.
rm "$work/full/filler"
for file in "$work"/full/*.dat "$work"/full/*.json "$work"/full/*.ghost; do mkdir -p "$file.tmp/left"; done
"$playtest" --no-render --log --data "$work/full" "$work/saving.play" >"$work/play.log" 2>&1 ||
    fail "the game did not play on once there was room"
! grep -E '^\[(Warning|Error|Exception)\]' "$work/play.log" || fail "the saves were not whole once there was room"
! find "$work/full" -name '*.bad' | grep . || fail "a save was set aside once there was room"
[[ $(fingerprint "$work/saved") != "$(fingerprint "$work/full")" ]] || fail "nothing was saved once there was room"

# With room for the settings and the preferences but not for the new best lap's ghost, the best time stays the one
# the ghost that is kept was driven in.
mkdir "$work/nearly"
mount -t tmpfs -o size=2M tmpfs "$work/nearly"
cp -a "$work/saved/." "$work/nearly"
cat /dev/zero >"$work/nearly/filler" 2>/dev/null || true
truncate -s -64K "$work/nearly/filler"
"$playtest" --no-render --log --play-on-errors --data "$work/nearly" "$work/saving.play" >"$work/play.log" 2>&1 ||
    fail "play stopped with room for the small saves only"
grep -q "could not save the ghost" "$work/play.log" || fail "the ghost was saved on a nearly full disk"
cmp -s "$work/saved/user.dat" "$work/nearly/user.dat" && fail "the small saves found no room on the nearly full disk"
rm "$work/nearly/filler"
"$playtest" --no-render --log --data "$work/nearly" "$work/race.play" >"$work/play.log" 2>&1 ||
    fail "the game did not start again after the nearly full disk"
"$here/best_lap.py" "$work/play.log" "$work/nearly" || fail "the best time and its ghost disagree"
echo "a read-only folder and a full disk were each logged once a file, play went on, the saves stayed whole, and the" \
    "best time kept to its ghost"
