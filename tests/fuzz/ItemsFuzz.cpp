// The inventory file, after its decryption.
#include "fuzz/FuzzGame.h"
#include "items/ItemSystem.h"
#include "items/storage/SaveLoadManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    // Place starts the game too, but only after its path argument has been worked out, so the
    // start has to come first here.
    FuzzGame::Start();
    using namespace KelvoItemSystem;
    FuzzGame::Place(SaveLoadManager::FilePath("fuzz"), FuzzGame::Text(a_data, a_size));
    std::optional<UserItemsData> record;
    static_cast<void>(SaveLoadManager::LoadInto(record, "fuzz", false));
    return 0;
}
