// The analytics payload configuration.
#include "analytics/payloads/Payloads.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    FuzzGame::Start();
    Payloads payloads;
    // The source is set before the configuration is read and cached; asking for "Sale" last puts
    // what was parsed to use.
    payloads.SetDataSource("Fuzz", "Transform");
    payloads.SetupPayloadConfig(FuzzGame::Text(a_data, a_size));
    payloads.PreCache();
    TextParameters parameters;
    payloads.AddPayloadParameters("Sale", parameters);
    return 0;
}
