// The flash and the sparkles on a part that has just changed.
#include <utility>

#include "engine/scene/Time.h"
#include "presentation/car/customisation/CarCustomisationController.h"

namespace {

using Materials = std::vector<Asset<Material>>;

// Scales the colour by the value, so 0 puts the glow out whatever the colour is. Empty assets are
// skipped, so callers may pass material slots that were never filled.
void SetMaterialsFlash(const Materials& a_materials, Color a_colour, float a_value) {
    for (const Asset<Material>& material : a_materials) {
        if (material) material->SetColor("_EmissiveColorGlobal", a_colour * a_value);
    }
}

// Runs on every update of a highlight but plays only on the first one after the flag was set. The
// exchange comes first in the condition so that the flag is cleared even when there is no effect;
// a missing effect uses up the request.
void PlayOnce(ParticleSystem* a_effect, bool& a_due) {
    if (std::exchange(a_due, false) && a_effect) a_effect->Play();
}

// Appends the lists in order and keeps duplicates, which cost only a second identical write.
Materials Joined(std::initializer_list<Materials> a_lists) {
    Materials all;
    for (const Materials& list : a_lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace

// Starts the highlight afresh, even if one is already running. The category is changed first,
// while m_sparkles still tells whether the old part is lit. m_sparkles then stays true until the
// fade has ended, whereas m_sparklesParticles is cleared at the first update.
void CarCustomisationController::PlaySparklesEffect(Category a_category) {
    SelectCategory(a_category);
    m_sparklesTime = Time::Scaled();
    m_sparkles = m_sparklesParticles = true;
}

// With a_setAll the value goes to the joined materials and the particles stay untouched, still due
// if they were. Otherwise only the current category is lit.
void CarCustomisationController::UpdateFlash(float a_value, bool a_setAll) {
    if (a_setAll) return SetMaterialsFlash(EverythingHighlighted(), m_flashColour, a_value);
    const Highlighted part = HighlightOf(m_currentCategory);
    SetMaterialsFlash(part.materials, m_flashColour, a_value);
    PlayOnce(part.flash, m_flashParticles);
}

void CarCustomisationController::UpdateSparkles(float a_value, bool a_setAll) {
    if (a_setAll) return SetMaterialsFlash(EverythingHighlighted(), m_sparklesFlashColour, a_value);
    const Highlighted part = HighlightOf(m_currentCategory);
    SetMaterialsFlash(part.materials, m_sparklesFlashColour, a_value);
    PlayOnce(part.sparkles, m_sparklesParticles);
}

/// A highlight under way moves on to the new category, so the old one has to be put out.
void CarCustomisationController::SelectCategory(Category a_category) {
    // The particles already in the air are left to finish; only the glow is taken back.
    if (m_flash || m_sparkles) SetMaterialsFlash(HighlightOf(m_currentCategory).materials, k_white, 0.0f);
    m_currentCategory = a_category;
}

// Feeds each curve with the elapsed share of its duration: 0.2 s into 0.5 s reads the curve at
// 0.4. Once the time is up, the exchange lets a single write of 0 through, and the materials are
// then left alone. That last call also plays particles that are still due, so a frame longer than
// the whole duration does not swallow them.
void CarCustomisationController::AnimateHighlights() {
    const auto animate = [this](auto a_update, double a_start, float a_duration, const Curve& a_curve, bool& a_lit) {
        // The subtraction is done in double and only the small difference is narrowed; at 10,000 s
        // a float moves in steps of about 1 ms.
        const auto elapsed = static_cast<float>(Time::Scaled() - a_start);
        if (elapsed < a_duration) {
            (this->*a_update)(a_curve.Evaluate(elapsed / a_duration), false);
        } else if (std::exchange(a_lit, false)) {
            (this->*a_update)(0.0f, false);
        }
    };
    using Self = CarCustomisationController;
    // Both highlights write the same material property, so while both run the sparkles, coming
    // second, decide the colour.
    animate(&Self::UpdateFlash, m_flashTime, m_flashDuration, m_flashCurve, m_flash);
    animate(&Self::UpdateSparkles, m_sparklesTime, m_sparklesFlashDuration, m_sparklesFlashCurve, m_sparkles);
}

// Gathers the materials and the two effects of a category afresh on each call, so a material
// exchanged in the meantime is picked up by the next update.
auto CarCustomisationController::HighlightOf(Category a_category) const -> Highlighted {
    const auto part = [](Materials a_materials, const auto& a_flash, const auto& a_sparkles) {
        return Highlighted{std::move(a_materials), a_flash.Get(), a_sparkles.Get()};
    };
    switch (a_category) {
        case Category::Body:
            return part(
                Joined({m_bodyMaterials, m_spoilerMaterials, {m_paintworkMaterial, m_roofMaterial, m_bonnetMaterial}}),
                m_flashEffectBody, m_sparklesEffectBody);
        case Category::Bumpers: return part(m_bumperMaterials, m_flashEffectBumpers, m_sparklesEffectBumpers);
        case Category::Windows: return part(m_windowMaterials, m_flashEffectWindows, m_sparklesEffectWindows);
        case Category::Interior: return part(m_interiorMaterials, m_flashEffectInterior, m_sparklesEffectInterior);
        case Category::PaintworkColour:
            return part({m_paintworkMaterial}, m_flashEffectPaintwork, m_sparklesEffectPaintwork);
        case Category::PaintworkDecal:
            // A decal lights the bonnet along with the paintwork, while a paintwork colour lights
            // the paintwork alone.
            return part({m_paintworkMaterial, m_bonnetMaterial}, m_flashEffectPaintwork, m_sparklesEffectPaintwork);
        case Category::RoofColour:
        case Category::RoofDecal: return part({m_roofMaterial}, m_flashEffectRoof, m_sparklesEffectRoof);
        case Category::Wheels:
            return part(Joined({m_wheelMaterials, {m_tyreMaterial}}), m_flashEffectWheels, m_sparklesEffectWheels);
        case Category::Tyres: return part({m_tyreMaterial}, m_flashEffectTyres, m_sparklesEffectTyres);
        case Category::BonnetColour: return part({m_bonnetMaterial}, m_flashEffectBonnet, m_sparklesEffectBonnet);
        case Category::Headlights:
            return part(m_headlightMaterials, m_flashEffectHeadlights, m_sparklesEffectHeadlights);
        case Category::Spoilers: return part(m_spoilerMaterials, m_flashEffectSpoilers, m_sparklesEffectSpoilers);
        // Suspension has nothing to light: the result has no materials and null effects, which the
        // helpers above accept.
        case Category::Suspension: break;
    }
    return {};
}

auto CarCustomisationController::EverythingHighlighted() const -> Materials {
    return Joined({m_bodyMaterials,
                   m_bumperMaterials,
                   m_windowMaterials,
                   m_interiorMaterials,
                   m_wheelMaterials,
                   m_spoilerMaterials,
                   {m_paintworkMaterial, m_roofMaterial, m_tyreMaterial}});
}
