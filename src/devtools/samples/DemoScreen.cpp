/*
 * Fills the demo screen's scroll list with ten invented games, built anew at each refresh.
 */
#include "devtools/samples/DemoScreen.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/References.h"

REGISTER_TYPE(DemoScreen);

void DemoScreen::Describe(Fields<DemoScreen>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(demoScrollRect);
}

DemoRows DemoScreen::GenerateGameInformation() {
    constexpr std::pair<const char*, const char*> k_games[] = {
        {"Pipit Parking", "Pipit"},       {"Dune Courier", "Roadrunner"},     {"Kestrel Night Stage", "Kestrel"},
        {"Buzzard Boulevard", "Buzzard"}, {"Peregrine Dive", "Peregrine"},    {"Puffin Haulage", "Puffin"},
        {"School Run", "Pipit"},          {"Sandstorm Picnic", "Roadrunner"}, {"Gravel Tales", "Kestrel"},
        {"Quarter Mile", "Buzzard"}};

    // Shared ownership lets the rows outlive this call for as long as the list holds them.
    auto rows = std::make_shared<std::vector<KelvoGameInfo>>();
    for (const auto& [title, car] : k_games) {
        // The size is read before the row is added, so it serves as the row's index: the first
        // game's two links end in 0, the last one's in 9. Games may share a car, and then share
        // its picture path.
        rows->push_back({title, Format("cars/{0}", car), Format("https://example.com/ios/{0}", rows->size()),
                         Format("https://example.com/android/{0}", rows->size())});
    }
    return rows;
}

void DemoScreen::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    // The scroll list comes from the screen's data through Describe, and must be set before the
    // first refresh.
    demoScrollRect->Init(GenerateGameInformation());
}
