// The game's two binary saves: the first byte chooses which file the rest becomes.
#include "fuzz/FuzzGame.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsSaveData.h"
#include "game/career/RaceEventManager.h"
#include "game/career/RaceEventSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    if (a_size == 0) return 0;
    const std::string_view bytes = FuzzGame::Text(a_data + 1, a_size - 1);
    // An even first byte picks the race event save and an odd one the analytics save: 4 goes to
    // the first, 7 to the second.
    if (a_data[0] % 2 == 0) {
        // Joining an absolute path would replace the data folder instead of extending it, so the
        // root is taken off first.
        FuzzGame::Place(FuzzGame::Start() / Path(RaceEventManager::k_saveDataFilePath).relative_path(), bytes);
        static_cast<void>(RaceEventSaveData::Load(RaceEventManager::k_saveDataFilePath));
    } else {
        FuzzGame::Place(FuzzGame::Start() / Path(Analytics::SaveDataFilePath).relative_path(), bytes);
        static_cast<void>(AnalyticsSaveData::Load(Analytics::SaveDataFilePath));
    }
    return 0;
}
