#!/usr/bin/env bash
# Plays on a data folder that is read-only, and on one whose disk is full: unwritable_data.sh PLAYTEST
# Play must go on, each file that cannot be saved must be logged once, and the saves that were there must stay whole.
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
trap 'umount -q "$work/readonly" "$work/full" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    [[ ! -f $work/play.log ]] || tail -30 "$work/play.log"
    exit 1
}

mkdir "$work/saved"
"$playtest" --no-render --data "$work/saved" "$here/../playthroughs/first-run.play" >/dev/null 2>&1 ||
    fail "the first run failed"
sed "s/^monkey SEED 600/monkey 1 60/" "$here/saving.play" >"$work/saving.play"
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

# With room again, the same saves load as they were and are written once more.
rm "$work/full/filler"
"$playtest" --no-render --log --data "$work/full" "$work/saving.play" >"$work/play.log" 2>&1 ||
    fail "the game did not play on once there was room"
! grep -E '^\[(Warning|Error|Exception)\]' "$work/play.log" || fail "the saves were not whole once there was room"
[[ $(fingerprint "$work/saved") != "$(fingerprint "$work/full")" ]] || fail "nothing was saved once there was room"
echo "a read-only folder and a full disk were each logged once a file, play went on, and the saves stayed whole"
