/*
 * Passes game time on to the current world's Clock, and real time and dates to the host's
 * WallClock. Both are reached through World::Current(), which throws when no world exists.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace {

Clock& GameClock() {
    return World::Current().GetClock();
}
const WallClock& Wall() {
    return World::Current().GetWallClock();
}

}  // namespace

double Time::Scaled() {
    return GameClock().Time();
}
float Time::Delta() {
    return GameClock().DeltaTime();
}
double Time::Fixed() {
    return GameClock().FixedTime();
}
double Time::Unscaled() {
    return GameClock().UnscaledTime();
}
float Time::UnscaledDelta() {
    return GameClock().UnscaledDeltaTime();
}
double Time::Real() {
    return Wall().RealSeconds();
}
std::int64_t Time::FrameCount() {
    return GameClock().FrameCount();
}

float Time::Scale() {
    return GameClock().TimeScale();
}
void Time::SetScale(float a_scale) {
    GameClock().SetTimeScale(a_scale);
}
void Time::SetMaximumDelta(float a_seconds) {
    GameClock().SetMaximumDeltaTime(a_seconds);
}

DateTime Time::UtcNow() {
    return Wall().UtcNow();
}
DateTime Time::Now() {
    return ToLocal(UtcNow());
}
TimeSpan Time::UtcOffset() {
    return Wall().UtcOffset(UtcNow());
}

DateTime Time::ToLocal(DateTime a_time) {
    // Without this, a time converted twice would be shifted twice.
    if (a_time.GetKind() == DateTime::Kind::Local) return a_time;
    // Uses the offset in force at the given time, not today's: with an offset of two hours, 12:00
    // becomes 14:00 marked Local.
    return DateTime((a_time + Wall().UtcOffset(a_time)).Ticks(), DateTime::Kind::Local);
}
