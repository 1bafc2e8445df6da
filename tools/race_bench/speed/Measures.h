#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "presentation/rendering/DeviceQuality.h"

// The benchmarks of race_bench beside frames. Each prints what it measured against its target, and gives whether the
// target was met.

/// race_bench launch: the seconds from starting the game to its home screen, on the real clock, that its boot's own
/// waits do not account for, on a second launch with the terms already accepted.
bool MeasureLaunch(std::ostream& a_out);
/// race_bench memory: the process's peak resident memory over many practice races, and whether it grows; off screen,
/// or in a real window, whose driver keeps more.
struct MemoryRun {
    int races = 45;
    bool window = false;
    DeviceQuality::Quality tier = DeviceQuality::Quality::High;
};
bool MeasureMemory(std::ostream& a_out, const MemoryRun& a_run);
/// race_bench kinds: the kinds of draw that races on each track (or on those named) draw beyond what the boot and the
/// menus drew, on one tier, as JSON for the boot of a device on that tier to make ready: a careful lap, then one flat
/// out against its ghost. Reports how many kinds there are, and how many of them the races still built at their first
/// draw: the first races none, once the list that the boot made ready covers them.
struct KindsRun {
    DeviceQuality::Quality tier = DeviceQuality::Quality::High;
    std::vector<std::string> tracks;  ///< by id; all when empty
};
bool ListDrawKinds(std::ostream& a_out, std::ostream& a_report, const KindsRun& a_run);
/// race_bench idle: how much of a core the game's own loop takes while it shows still screens (the terms, the home
/// screen, a race paused from its menu), and while it is minimised.
bool MeasureIdle(std::ostream& a_out);
