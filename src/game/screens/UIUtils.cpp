/*
 * Turns positions, times and ids into menu text, and finds the screen manager and the pictures of
 * cars and tracks.
 */
#include "game/screens/UIUtils.h"

#include <utility>

#include "engine/canvas/graphics/UISprite.h"
#include "engine/core/Format.h"
#include "engine/host/Application.h"
#include "game/Game.h"
#include "game/catalogues/CarDataList.h"
#include "race/track/RaceTrack.h"
#include "race/track/RaceTrackList.h"
#include "ui/screens/KelvoScreenManager.h"

namespace UIUtils {
namespace {

// Position 15 is the last with its own entry, so 16, 0 and -1 all give index 0. Both tables have
// the same length, so one check serves them.
std::size_t TableIndex(int a_position) {
    return a_position > 0 && std::cmp_less(a_position, PositionStrings.size()) ? a_position : 0;
}

}  // namespace

std::string PositionString(int a_position) {
    return std::string(PositionStrings[TableIndex(a_position)]);
}

std::string PositionSuffix(int a_position) {
    return std::string(PositionSuffixes[TableIndex(a_position)]);
}

std::string Seconds(float a_seconds) {
    return ToText(a_seconds, "0.00");
}

std::string VersionAndUserID(std::string_view a_userId) {
    return Format("v{0} [{1}]", Application::Version(), a_userId);
}

// Going through a Handle turns a missing manager into an error, where dereferencing a raw null
// pointer would be undefined.
KelvoScreenManager& Screens() {
    return *Handle<KelvoScreenManager>(KelvoScreenManager::Instance());
}

Asset<UISprite> CarPicture(const CarData* a_car) {
    return a_car ? Assets::LoadResource<UISprite>(a_car->ImagePath()) : nullptr;
}

// The id leads to a template, the template's root to a RaceTrack, and that to the sprite. A null
// at any of these steps ends in a null picture.
Asset<UISprite> TrackPicture(std::string_view a_trackID) {
    const auto address = Game::Current().GetRaceTrackList().GetTrackReference(a_trackID);
    const Asset<Template> trackTemplate = address ? Assets::Load<Template>(*address) : nullptr;
    const RaceTrack* track = trackTemplate ? trackTemplate->Root().GetComponent<RaceTrack>() : nullptr;
    return track ? Assets::Load<UISprite>(track->TrackSprite()) : nullptr;
}

}  // namespace UIUtils
