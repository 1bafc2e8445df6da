/*
 * Turns a missing service into an exception, so callers always get a reference.
 */
#include "race/host/RaceHost.h"

#include <stdexcept>

#include "engine/scene/World.h"

RaceHost& RaceHost::Current() {
    if (RaceHost* host = World::FindService<RaceHost>()) return *host;
    throw std::logic_error("No RaceHost is installed.");
}
