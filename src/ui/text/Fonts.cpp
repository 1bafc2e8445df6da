/*
 * Finds the fonts resource on first use and keeps it in a World service, so that later calls share
 * one instance.
 */
#include "ui/text/Fonts.h"

#include "engine/canvas/text/Font.h"
#include "engine/scene/World.h"

namespace {

struct LoadedFonts {
    Asset<Fonts> instance;
};

}  // namespace

void Fonts::Describe(Fields<Fonts>& a_fields) {
    a_fields.FIELD(DefaultFont).FIELD(DefaultFontSize).FIELD(OtherFonts);
}

const Fonts& Fonts::GetInstance() {
    Asset<Fonts>& instance = World::Service<LoadedFonts>().instance;
    if (!instance) instance = Assets::LoadResource<Fonts>(ResourceName);
    // The blank one is kept as well, so the warning is not repeated at each call.
    if (!instance) {
        Log::Warning("Failed to load resource \"{0}\"", ResourceName);
        instance = std::make_shared<Fonts>();
    }
    return *instance;
}
