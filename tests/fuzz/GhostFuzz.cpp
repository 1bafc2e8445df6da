// A best-lap file.
#include "engine/core/data/Json.h"
#include "fuzz/FuzzGame.h"
#include "race/ghost/GhostReplayData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    try {
        const GhostReplayData ghost = GhostReplayData::FromJson(Json::Parse(FuzzGame::Text(a_data, a_size)), "fuzz");
        Vec3 position;
        Vec3 rotation;
        float drift = 0.0f;
        GhostReplayData replay = ghost;
        // Plays the ghost to its end in quarter-second steps. The loop has no limit of its own, so
        // a replay that never finishes shows up as a hang.
        while (!replay.UpdateReplayState(0.25f, position, rotation, drift)) {
        }
    } catch (const DataError&) {
    }
    return 0;
}
