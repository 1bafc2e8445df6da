/*
 * Holds the shared defaults of the interface, grouped in blocks that each describe their own
 * fields, and finds animation controllers by name. Beside these it keeps a set of on/off flags
 * that live in the settings store, not in the component. GetFlag and SetFlag are the way in to
 * them: both work on the one FoldOutFlags that World::Service provides, which reads the stored
 * values at the first GetFlag.
 */
#include "ui/helpers/KelvoUIDefaults.h"

#include <array>

#include "engine/animation/animator/AnimatorController.h"
#include "engine/canvas/graphics/UISprite.h"
#include "engine/canvas/text/Font.h"
#include "engine/host/SettingsStore.h"
#include "engine/render/shading/Material.h"
#include "engine/scene/World.h"
#include "foundation/utilities/StringExtensions.h"
#include "ui/helpers/KelvoUIUtils.h"
#include "ui/interaction/InvisibleHitZone.h"

namespace {

struct FoldOutFlags {
    struct Entry {
        std::string_view key;
        bool value = false;
    };

    // The flag's numeric value is the index, with no range check, so it must stay below the size
    // of entries.
    Entry& operator[](KelvoUIDefaults::Flag a_flag) { return entries[static_cast<std::size_t>(a_flag)]; }

    void CheckFlags() {
        if (std::exchange(areLoaded, true)) return;
        // The initial value serves as the fallback for a key that has not been stored. Stored
        // numbers above 0 mean true; 0 and below mean false.
        for (auto& [key, value] : entries) value = SettingsStore::Current().GetInt(key, value ? 1 : 0) > 0;
    }

    // The order has to match the values of KelvoUIDefaults::Flag. Moving a line here would tie a
    // flag to another flag's key and default.
    std::array<Entry, 7> entries{{{"UIDEF_CHARACTER", true},
                                  {"UIDEF_PARAGRAPH", true},
                                  {"UIDEF_AUDIO"},
                                  {"UIDEF_FEEDBACK"},
                                  {"UIDEF_ADVANCED"},
                                  {"UIDEF_EXTRAS"},
                                  {"UIDEF_SHOW_HITZONES"}}};
    bool areLoaded = false;
};

// Returns the first match, or null if there is none. The two names are treated differently: the
// stored one goes through a_normalise, the requested one only through ToLower. A button is
// therefore found only if the lowercased request equals the LooseName form of its stored name,
// while screens simply ignore case.
Asset<const AnimatorController> FindAnimation(const std::vector<KelvoUIDefaults::StandardAnimation>& a_animations,
                                              std::string_view a_name, std::string (*a_normalise)(std::string_view)) {
    for (const auto& [name, controller] : a_animations) {
        if (a_normalise(name) == StringExtensions::ToLower(a_name)) return controller;
    }
    return nullptr;
}

}  // namespace

REGISTER_TYPE(KelvoUIDefaults);

void KelvoUIDefaults::StandardAnimation::Describe(Fields<StandardAnimation>& a_fields) {
    a_fields.FIELD(m_animationName).FIELD(m_controller);
}

void KelvoUIDefaults::UIAnimationsBlock::Describe(Fields<UIAnimationsBlock>& a_fields) {
    a_fields.FIELD(m_buttons).FIELD(m_screens);
}

void KelvoUIDefaults::UIDefaultsBlock::Describe(Fields<UIDefaultsBlock>& a_fields) {
    a_fields.FIELD(m_onClickSound).FIELD(m_disabledSound).FIELD(m_overlays).FIELD(m_buttonDelay);
}

void KelvoUIDefaults::UICanvasBliock::Describe(Fields<UICanvasBliock>& a_fields) {
    a_fields.FIELD(m_splitCanvases).FIELD(m_scaleMode).FIELD(m_screenMatchMode).FIELD(m_referenceResolution);
    a_fields.FIELD(m_matchWidthOrHeight);
}

void KelvoUIDefaults::UISkinBlock::Describe(Fields<UISkinBlock>& a_fields) {
    a_fields.FIELD(m_font).FIELD(m_defaultSprite).FIELD(m_knobSprite).FIELD(m_squareSprite).FIELD(m_closeSprite);
    a_fields.FIELD(m_frameSprite).FIELD(m_downArrowSprite).FIELD(m_panelSprite).FIELD(m_dropShadowSprite);
    a_fields.FIELD(m_roundedSprite).FIELD(m_panelColor).FIELD(m_inputBlockerColor).FIELD(m_textColor);
}

void KelvoUIDefaults::UILocalisationBlock::Describe(Fields<UILocalisationBlock>& a_fields) {
    a_fields.FIELD(m_filterNames);
}

void KelvoUIDefaults::UIAdvancedBlock::Describe(Fields<UIAdvancedBlock>& a_fields) {
    a_fields.FIELD(m_layer).FIELD(m_textProDefault).FIELD(m_UIMaterial).FIELD(m_fontMaterial);
}

void KelvoUIDefaults::Describe(Fields<KelvoUIDefaults>& a_fields) {
    a_fields.Base<Component>().FIELD(m_animations).FIELD(m_defaults).FIELD(m_canvas).FIELD(m_tags).FIELD(m_skin);
    a_fields.FIELD(m_localisation).FIELD(m_advanced);
}

bool KelvoUIDefaults::GetFlag(Flag a_flag) {
    auto& flags = World::Service<FoldOutFlags>();
    flags.CheckFlags();
    // Hit zones have a second source: the flag reads as true while InvisibleHitZone is in debug
    // mode, even if the stored value is false.
    return flags[a_flag].value || (a_flag == Flag::ShowHitZones && InvisibleHitZone::Debug());
}

void KelvoUIDefaults::SetFlag(Flag a_flag, bool a_value) {
    auto& [key, value] = World::Service<FoldOutFlags>()[a_flag];
    if (std::exchange(value, a_value) != a_value) {
        SettingsStore::Current().SetInt(key, a_value ? 1 : 0);
        SettingsStore::Current().Save();
    }
    // Since GetFlag also looks at the debug mode, switching the flag off has to end that mode too,
    // or the flag would go on reading as true. Switching it on leaves the mode alone.
    if (a_flag == Flag::ShowHitZones && !a_value && InvisibleHitZone::Debug()) InvisibleHitZone::SetDebug(false);
}

Asset<const AnimatorController> KelvoUIDefaults::FindButtonAnimByName(std::string_view a_animName) const {
    return FindAnimation(m_animations.m_buttons, a_animName, KelvoUIUtils::LooseName);
}

Asset<const AnimatorController> KelvoUIDefaults::FindScreenAnimByName(std::string_view a_animName) const {
    return FindAnimation(m_animations.m_screens, a_animName, StringExtensions::ToLower);
}
