#!/usr/bin/env bash
# Lets the monkey play many seeds, each in a game of its own from the first race on, some at a time:
#   monkeys.sh PLAYTEST FIRST_SEED COUNT SECONDS [AT_ONCE]
# A seed fails on a sanitizer report, a logged error or a screen that nothing closes; the failing seeds are listed.
set -euo pipefail
(($# >= 4)) || { echo "usage: monkeys.sh PLAYTEST FIRST_SEED COUNT SECONDS [AT_ONCE]" >&2; exit 2; }
playtest=$1 first=$2 count=$3 seconds=$4 at_once=${5:-4}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The way to the first race is the monkey playthrough's, up to its first monkey.
sed '/^monkey /,$d' "$here/../playthroughs/monkey.play" >"$work/prelude.play"

play_seed() {
    local seed=$1
    { cat "$work/prelude.play"; echo "monkey $seed $seconds"; } >"$work/$seed.play"
    if "$playtest" --no-render "$work/$seed.play" >"$work/$seed.log" 2>&1; then
        echo "seed $seed: passed"
    else
        echo "seed $seed: FAILED"
        sed 's/^/    /' "$work/$seed.log" | tail -40
        touch "$work/$seed.failed"
    fi
}

for ((seed = first; seed < first + count; ++seed)); do
    while (($(jobs -rp | wc -l) >= at_once)); do wait -n || true; done
    play_seed "$seed" &
done
wait

failed=$(find "$work" -name '*.failed' | wc -l)
echo "$((count - failed)) passed, $failed failed"
((failed == 0))
