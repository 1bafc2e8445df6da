#!/usr/bin/env bash
# Runs the player's program in a real window, on the X display it is given: window.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/x11.sh"
# SDL draws its message box from a child process, in a window that xdotool's search does not see.
find_box() { window=$(xwininfo -root -tree | awk '/ "Featherfoot": / {print $1}') && [[ -n $window ]]; }

if env -u DISPLAY XDG_RUNTIME_DIR="$home" "$program" >"$home/log" 2>&1; then fail "it ran without a display"; fi
grep -q "No display is available" "$home/log" || fail "it did not say that a display is missing"

# A display with no graphics driver behind it: the game says so, in a box that waits for the player.
LIBGL_DRIVERS_PATH=/nonexistent SDL_VIDEODRIVER=x11 "$program" >"$home/log" 2>&1 &
game=$!
await find_box
grep -q "OpenGL ES 3.0" "$home/log" || fail "it did not say that OpenGL ES 3.0 is missing"
xdotool key --window "$window" Escape
if wait "$game"; then fail "it ran without a graphics driver"; fi
game=

SDL_VIDEODRIVER=x11 "$program" >"$home/log" 2>&1 &
game=$!
await test -e "$home/Kelvo/featherfoot/deviceid.dat"
await find_window
has_size 1280x720 || fail "the window does not open at 1280x720"
xdotool windowsize "$window" 800 600
await has_size 800x600

# With no window manager there is no close button; SDL makes the same request of this signal.
kill -TERM "$game"
wait "$game" || fail "it exited with status $?"
game=
[[ -s $home/Kelvo/featherfoot/user.dat ]] || fail "quitting saved no preferences"
