#include <algorithm>
#include <ostream>

#include "engine/core/Format.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Assets.h"
#include "race_bench/speed/Measures.h"
#include "race_bench/speed/RaceSession.h"

namespace {

/// Of the frames of a race, this share is drawn: enough to see every effect that lasts a few frames.
constexpr int k_drawStride = 2;

/// A careful first lap, which lifts for the corners and so lights the brakes; then one flat out against its ghost,
/// which spins out and slides into the props. The other way round, the second lap would stop at a lesson.
constexpr RaceSession::Foot k_laps[] = {RaceSession::Foot::Careful, RaceSession::Foot::Flat};

void Race(RaceSession& a_session, const TrackReference& a_track, RaceSession::Foot a_foot) {
    RenderSystem& renderer = RenderSystem::Current();
    a_session.Load(a_track);
    int frame = 0;
    renderer.SetDrawsFrames(true);
    a_session.Drive(a_foot, {}, [&] { renderer.SetDrawsFrames(++frame % k_drawStride == 0); });
    renderer.SetDrawsFrames(false);
}

}  // namespace

bool ListDrawKinds(std::ostream& a_out, std::ostream& a_report, const KindsRun& a_run) {
    std::vector<DrawKind> kinds;
    std::size_t builtFirst = 0, builtLater = 0;
    const auto tracks = Assets::Require<RaceTrackList>("catalogues/Tracks");
    for (const auto& setup : tracks->RaceTrackSetups()) {
        if (!a_run.tracks.empty() && std::ranges::find(a_run.tracks, setup.TrackID()) == a_run.tracks.end()) continue;
        RaceSession session({.size = RaceSession::k_size, .graphics = true}, a_run.tier);
        RenderSystem& renderer = RenderSystem::Current();
        // What the boot and the menus drew is made by the time a race is chosen, and so is what the boot makes ready
        // once the home screen has lent it the time.
        session.GetPlayer().WaitUntil([&] { return renderer.Preparation().IsDone(); }, "the kinds made ready");
        const std::size_t before = renderer.Backend().DrawnKinds().size();
        const std::size_t builtBefore = renderer.Backend().KindsBuiltInFrames();
        Race(session, setup.RaceTrackRef(), k_laps[0]);
        const std::size_t builtByFirst = renderer.Backend().KindsBuiltInFrames();
        Race(session, setup.RaceTrackRef(), k_laps[1]);
        builtFirst += builtByFirst - builtBefore;
        builtLater += renderer.Backend().KindsBuiltInFrames() - builtByFirst;
        for (const DrawKind& kind : renderer.Backend().DrawnKinds().subspan(before)) {
            if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
        }
    }
    a_out << ToJson(kinds).Dump(2) << '\n';
    // The track read in again for the second race reads its shaders again too, which the driver builds anew; from its
    // own cache on disk, unless that is off.
    a_report << Format(
        "{0} kinds of draw on the {1} tier; the first races built {2} of them at their first draw, the second races "
        "{3}\n",
        kinds.size(), a_run.tier, builtFirst, builtLater);
    return true;
}
