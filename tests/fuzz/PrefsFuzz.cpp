// A preference file as it is found in the data folder.
#include "foundation/prefs/Prefs.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    FuzzGame::Start();
    FuzzGame::Place(Prefs::BuildPath("fuzz"), FuzzGame::Text(a_data, a_size));
    const Prefs prefs("fuzz", false);
    for (const auto& [key, value] : prefs) static_cast<void>(prefs.HasKey(key));
    static_cast<void>(prefs.ToString());
    return 0;
}
