# Shared by the scripts that play the player's program in a real window. Sourcing it gives the game a fresh home
# folder ($home, removed at the end, with the game in $game killed if it still runs).

home=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
# The X and GL libraries keep memory until the process ends.
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0

fail() {
    echo "FAILED: $1"
    cat "$home/log"
    exit 1
}

# Runs the check until it holds; fails if the game ends or 120 s pass first.
await() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for: $*"
        ((SECONDS < deadline)) || fail "timed out waiting for: $*"
        sleep 0.1
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Featherfoot$' | head -n 1); [[ -n $window ]]; }
has_size() { [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $1" ]]; }

# The colour at X Y of the window, as "R G B", from a dump of it in X's own image format.
pixel() {
    local dump=$home/window.xwd header offset
    xwd -silent -id "$window" >"$dump" 2>/dev/null || return 1
    read -ra header <<<"$(od -An -tu4 --endian=big -N80 "$dump" | tr -s ' \n' ' ')"
    # header_size, the colour map (ncolors of 12 bytes), then rows of bytes_per_line with bits_per_pixel each
    offset=$((header[0] + header[19] * 12 + $2 * header[12] + $1 * header[11] / 8))
    read -ra bytes <<<"$(od -An -tu1 -j "$offset" -N4 "$dump")"
    if ((header[7] == 0)); then echo "${bytes[2]} ${bytes[1]} ${bytes[0]}"; else echo "${bytes[1]} ${bytes[2]} ${bytes[3]}"; fi
}

# Whether X Y shows the orange of the game's main buttons.
is_orange() {
    local rgb
    read -ra rgb <<<"$(pixel "$1" "$2")"
    ((${#rgb[@]} == 3)) || return 1
    ((rgb[0] > 220 && rgb[1] > 90 && rgb[1] < 160 && rgb[2] < 80))
}

# A real click at X Y of the window.
click() {
    local origin
    origin=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
    read -r left top <<<"$origin"
    xdotool mousemove --sync $((left + $1)) $((top + $2)) mousedown 1
    sleep 0.1
    xdotool mouseup 1
}

# Presses the button whose orange shows at X Y with a real click at CX CY, until the rest of the arguments, a check,
# holds. A screen that is still coming in lets a press pass, so while the button is still there two seconds after a
# click, it is clicked again.
press() {
    local x=$1 y=$2 cx=$3 cy=$4 deadline=$((SECONDS + 120)) clicked=$SECONDS
    shift 4
    await is_orange "$x" "$y"
    click "$cx" "$cy"
    until "$@"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for: $*"
        ((SECONDS < deadline)) || fail "timed out waiting for: $*"
        if ((SECONDS - clicked >= 2)) && is_orange "$x" "$y"; then
            click "$cx" "$cy"
            clicked=$SECONDS
        fi
        sleep 0.1
    done
}
gone() { ! is_orange "$@"; }
