#!/usr/bin/env bash
# A player's first two sessions in a real window, with real mouse and key events: accept the terms, race, resize,
# close; start again and find the progress kept. session.sh PROGRAM, on the X display it is given.
set -euo pipefail
program=$1
source "$(dirname "$0")/x11.sh"
prefs=$home/Kelvo/featherfoot/user.dat

start() {
    SDL_VIDEODRIVER=x11 "$program" >"$home/log" 2>&1 &
    game=$!
    await find_window
    await has_size 1280x720
    xdotool windowfocus --sync "$window"
}

close() {
    kill -TERM "$game"
    wait "$game" || fail "it exited with status $?"
    game=
}

saved() { grep -q "^$1=[0-9A-F]*,$2\$" "$prefs"; }

# Places on the 1280x720 window: the terms' ACCEPT, the home screen's RACE, the first event's PLAY, the stage's RACE.
start
press 860 484 797 471 is_orange 1180 250
press 1180 250 1033 222 is_orange 300 590
press 300 590 196 577 is_orange 1180 430
press 1180 430 955 395 gone 1180 430

# Hold the throttle through the intro and the countdown into the race (the first lesson lets it through), and change
# the window's size on the way.
xdotool keydown space
sleep 10
xdotool windowsize "$window" 1024 768
await has_size 1024x768
sleep 4
xdotool keyup space
close
saved UserTermsOfServiceConsent bTrue || fail "the terms were not kept as accepted"
saved FTUEFlow_Started_FirstRace bTrue || fail "the first race was not kept as started"
saved EventInProgress bTrue || fail "the event was not kept as begun"
cp "$prefs" "$home/first.dat"

# The second session goes straight to the home screen, and keeps what the first one saved.
start
await is_orange 1180 250
is_orange 860 484 && fail "the terms were asked for again"
close
for key in UserTermsOfServiceConsent FTUEFlow_Started_FirstRace Currency_Coins; do
    grep -q "^$key=" "$prefs" || fail "the second session lost $key"
done
grep "^UserTermsOfServiceConsent=" "$home/first.dat" | cmp -s - <(grep "^UserTermsOfServiceConsent=" "$prefs") ||
    fail "the second session changed the consent"
echo "two sessions played"
