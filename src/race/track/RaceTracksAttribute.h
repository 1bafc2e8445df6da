#pragma once

#include <string>
#include <vector>

#include "foundation/inspector/InspectorAttributes.h"

/// Tells an editing tool that the field is a choice among these track names.
struct RaceTracksAttribute : PropertyAttribute {
    std::vector<std::string> TrackList;
};
