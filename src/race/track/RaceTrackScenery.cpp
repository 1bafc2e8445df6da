#include "engine/scene/Scenes.h"
#include "race/host/RaceHost.h"
#include "race/track/RaceTrack.h"

namespace {

/// Tracks are tried out there with their scenery left in place.
constexpr std::string_view k_testerScene = "Track Simulation Tester";

}  // namespace

Routine RaceTrack::LoadScenery() {
    co_await NextFrame();
    if (Object().IsBeingDestroyed()) co_return;
    m_scenery = Scenes::Current().Load(m_trackArtScene);
    if (m_scenery) Scenes::Current().SetActive(*m_scenery);
    // Missing scenery has been logged, and the road alone can still be raced.
    RaceHost::Current().OpenStageIntroPopup(*this);
}

void RaceTrack::OnDestroy() {
    if (!m_scenery || World::Current().IsQuitting() || Scenes::Current().Active().Name() == k_testerScene) return;
    Scenes::Current().UnloadAsync(m_trackArtScene);
}
