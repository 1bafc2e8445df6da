#!/usr/bin/env bash
# Checks that the developer tools stay out of the player's program: developer.sh PLAYERS_PROGRAM DEVELOPERS_PROGRAM
set -euo pipefail
player=$1
developer=$2

fail() {
    echo "FAILED: $1"
    exit 1
}

# The panel, the testers, the frame-rate counter and the GUI that draws them.
tools='DebugPanel|TrackTester|TrackSimulationTester|KelvoFPSCounter|ImGui'
if grep -qE "$tools" <<<"$(llvm-nm-19 -C "$player")"; then fail "the player's program holds developer tools"; fi
grep -qE "$tools" <<<"$(llvm-nm-19 -C "$developer")" || fail "the developer's program holds no developer tools"

# An unknown scene lists the ones there are, before any window opens.
if listing=$(env -u DISPLAY "$developer" Nowhere 2>&1); then fail "an unknown scene was accepted"; fi
for scene in "Track Tester" "Track Simulation Tester" "UI Samples" "Services Test App"; do
    grep -qF "\"$scene\"" <<<"$listing" || fail "the list of scenes lacks $scene"
done
