#!/usr/bin/env bash
# Kills the game at random moments while it saves, and starts it again on the same data folder each time:
#   killed_while_saving.sh PLAYTEST KILLS [SEED]
# Each restart must find every save whole, the old state or the new: the game boots to the home screen, warns of
# nothing, sets nothing aside as NAME.bad, and no save that was there before has gone. The race screen's best time is
# the one its track's ghost was kept with, and no ghost is replaced by a slower lap. The device id is stored with a line
# break, as `echo ID > deviceid.dat` leaves it, and before some restarts a folder stands in each save's temporary's
# place, as a hand or another program might leave it: neither may cost a save.
set -euo pipefail
(($# >= 2)) || { echo "usage: killed_while_saving.sh PLAYTEST KILLS [SEED]" >&2; exit 2; }
playtest=$1 kills=$2
RANDOM=${3:-$$}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
data=$work/data
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0  # a killed game leaks everything

fail() {
    echo "FAILED after kill $kill: $1"
    [[ ! -f $work/restart.log ]] || tail -30 "$work/restart.log"
    exit 1
}

# Boots to the home screen, and reads the ghost as a practice starts.
{ sed -n '/^until HomeScreen/,/^tap RACE/p' "$here/saving.play"; echo "wait 3"; echo texts; } >"$work/restart.play"

# The saves the player would miss; the event save goes by itself when an event ends.
saves() { find "$data" -type f \( -name '*.dat' -o -name '*.json' -o -name '*.ghost' \) ! -name raceEventSaveData.dat | sort; }

restart_finds_all_whole() {
    local before=$1
    "$playtest" --no-render --log --data "$data" "$work/restart.play" >"$work/restart.log" 2>&1 ||
        fail "the game did not start again"
    ! grep -E '^\[(Warning|Error|Exception)\]' "$work/restart.log" || fail "the restart found something amiss"
    ! find "$data" -name '*.bad' | grep . || fail "a save was set aside"
    local lost
    lost=$(comm -23 "$before" <(saves))
    [[ -z $lost ]] || fail "saves went missing: $lost"
    for file in $(find "$data" -name '*.json' -o -name '*.ghost'); do
        python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$file" || fail "$file is not whole"
    done
    "$here/best_lap.py" "$work/restart.log" "$data" "$work/laps" || fail "the best time and its ghost disagree"
    find "$data" -name '*.tmp' -type d -exec rm -rf {} +
}

kill=0
mkdir "$data"
"$playtest" --no-render --data "$data" "$here/../playthroughs/first-run.play" >/dev/null 2>&1 ||
    fail "the first run failed"
echo "$(cat "$data/deviceid.dat")" >"$data/deviceid.dat"
changed=0 midway=0
for ((kill = 1; kill <= kills; ++kill)); do
    saves >"$work/before"
    sum_before=$(saves | xargs md5sum)
    sed "s/SEED/$kill/" "$here/saving.play" >"$work/this.play"
    "$playtest" --no-render --data "$data" "$work/this.play" >/dev/null 2>&1 &
    game=$!
    # Most saving happens in the first seconds; the longer waits catch the monkey's.
    sleep "$(printf '%d.%03d' $((RANDOM % 4)) $((RANDOM % 1000)))"
    kill -KILL "$game" 2>/dev/null || fail "the game ended before it was killed"
    wait "$game" 2>/dev/null || true
    game=
    [[ $sum_before == "$(saves | xargs md5sum)" ]] || changed=$((changed + 1))
    [[ -z $(find "$data" -name '*.tmp' -newer "$work/before") ]] || midway=$((midway + 1))
    if ((kill % 2)); then
        for file in $(saves) "$data/settings.json" "$data/user.dat"; do
            [[ -e $file.tmp ]] || mkdir -p "$file.tmp/left"
        done
    fi
    restart_finds_all_whole "$work/before"
    ((kill % 20)) || echo "$kill kills so far"
done
echo "$kills kills, $changed of them after a save had landed and $midway in the middle of a write:" \
    "every restart found the saves whole"
