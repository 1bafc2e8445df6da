#include <algorithm>
#include <ostream>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Assets.h"
#include "race_bench/speed/Measures.h"
#include "race_bench/speed/RaceSession.h"

namespace {

/// Of the frames of a race, this share is drawn: enough to see every effect that lasts a few frames.
constexpr int k_drawStride = 2;

}  // namespace

bool ListDrawKinds(std::ostream& a_out, const std::vector<std::string>& a_only) {
    std::vector<DrawKind> kinds;
    const auto tracks = Assets::Require<RaceTrackList>("catalogues/Tracks");
    for (const auto& setup : tracks->RaceTrackSetups()) {
        if (!a_only.empty() && std::ranges::find(a_only, setup.TrackID()) == a_only.end()) continue;
        RaceSession session({.size = RaceSession::k_size, .graphics = true});
        RenderSystem& renderer = RenderSystem::Current();
        // What the boot and the menus have drawn is made by the time a race is chosen.
        const std::size_t before = renderer.Backend().DrawnKinds().size();
        session.Load(setup.RaceTrackRef());
        int frame = 0;
        renderer.SetDrawsFrames(true);
        session.Drive(RaceSession::Foot::Flat, {}, [&] { renderer.SetDrawsFrames(++frame % k_drawStride == 0); });
        renderer.SetDrawsFrames(false);
        for (const DrawKind& kind : renderer.Backend().DrawnKinds().subspan(before)) {
            if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
        }
    }
    a_out << ToJson(kinds).Dump(2) << '\n';
    return true;
}
