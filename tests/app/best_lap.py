#!/usr/bin/env python3
"""Checks that the best time a race screen showed is the time its track's ghost was kept with:
    best_lap.py LOG DATA [LAPS]
LOG holds playtest's `texts` on the race screen, DATA is the data folder. LAPS, a JSON file of each ghost's time at the
last check, is checked and brought up to date: a kept ghost may only get faster."""
import glob
import json
import os
import sys


def race_time(seconds):
    # As the race screen writes it: to the millisecond first, then minutes, seconds and hundredths.
    ms = int((seconds + 0.0005) * 1000)
    return f"{ms // 60000:02}:{ms // 1000 % 60:02}:{ms % 1000 // 10:02}"


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


log, data = sys.argv[1:3]
lines = [line.strip() for line in open(log)]
starts = [i for i, line in enumerate(lines) if line == "open: RaceScreen"]
if not starts:
    fail("no race screen was shown")
screen = lines[starts[-1] + 1:]
track = screen[0].replace(" ", "")
shown = screen[screen.index("BEST") + 1] if "BEST" in screen else None

times = {}
for file in glob.glob(os.path.join(data, "*.ghost")):
    ghost = json.load(open(file))
    if "m_lapTime" not in ghost:
        fail(f"{file} holds no lap time")
    times[os.path.basename(file)] = ghost["m_lapTime"]
kept = times.get(f"BestRaceTrackTime_{track}_1Laps.ghost")
expected = None if kept is None else race_time(kept)
if shown != expected:
    fail(f"{track}: the race screen showed the best as {shown}, and its ghost was kept for {expected}")

if len(sys.argv) > 3:
    laps = sys.argv[3]
    before = json.load(open(laps)) if os.path.exists(laps) else {}
    for name, time in before.items():
        if name in times and times[name] > time:
            fail(f"{name} was replaced by a slower lap: {race_time(time)} before, {race_time(times[name])} now")
    json.dump(times, open(laps, "w"))
