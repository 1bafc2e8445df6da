// The customisation's settings, and the questions that a menu asks of them.
#include "engine/core/Log.h"
#include "presentation/car/customisation/CarCustomisationController.h"

// This stands in the .cpp, so the registration is compiled once however many files include the
// controller's header.
REGISTER_TYPE(CarCustomisationController);

// Names the controller's settings to a_fields, with the Component base first. State that changes
// while a highlight runs, such as m_currentCategory, m_flashTime and m_sparkles, is not named
// here. A new category needs its variant list and its anchor named here as well as a case in each
// of the two lookups below.
void CarCustomisationController::Describe(Fields<CarCustomisationController>& a_fields) {
    a_fields.Base<Component>().FIELD(m_bodyBefore).FIELD(m_suspensionBefore);
    a_fields.FIELD(m_paintworkMaterialBefore).FIELD(m_roofMaterialBefore).FIELD(m_tyreMaterialBefore);
    a_fields.FIELD(m_bodyVariants).FIELD(m_bumperVariants).FIELD(m_headlightVariants);
    a_fields.FIELD(m_windowVariants).FIELD(m_interiorVariants).FIELD(m_wheelVariants);
    // The wheel colliders have a list but no category of their own, so the lookup by category
    // below does not hand them out; Category::Wheels yields m_wheelVariants alone.
    a_fields.FIELD(m_wheelColliderVariants).FIELD(m_spoilerVariants).FIELD(m_paintworkMaterialColourVariants);
    a_fields.FIELD(m_paintworkMaterialDecalVariants)
        .FIELD(m_roofMaterialColourVariants)
        .FIELD(m_roofMaterialDecalVariants);
    a_fields.FIELD(m_bonnetMaterialColourVariants).FIELD(m_tyreMaterialVariants).FIELD(m_suspensionDistanceVariants);
    a_fields.FIELD(m_bodyInteractionAnchor).FIELD(m_bumpersInteractionAnchor).FIELD(m_windowsInteractionAnchor);
    a_fields.FIELD(m_interiorInteractionAnchor)
        .FIELD(m_paintworkColourInteractionAnchor)
        .FIELD(m_paintworkDecalInteractionAnchor);
    a_fields.FIELD(m_roofColourInteractionAnchor).FIELD(m_roofDecalInteractionAnchor).FIELD(m_wheelsInteractionAnchor);
    a_fields.FIELD(m_tyresInteractionAnchor).FIELD(m_suspensionInteractionAnchor).FIELD(m_bonnetInteractionAnchor);
    a_fields.FIELD(m_headlightsInteractionAnchor).FIELD(m_spoilersInteractionAnchor);
    a_fields.FIELD(m_flashColour).FIELD(m_flashDuration).FIELD(m_flashCurve);
    a_fields.FIELD(m_flashEffectBody).FIELD(m_flashEffectBumpers).FIELD(m_flashEffectWindows);
    a_fields.FIELD(m_flashEffectInterior).FIELD(m_flashEffectRoof).FIELD(m_flashEffectWheels);
    a_fields.FIELD(m_flashEffectTyres).FIELD(m_flashEffectPaintwork).FIELD(m_flashEffectBonnet);
    a_fields.FIELD(m_flashEffectHeadlights).FIELD(m_flashEffectSpoilers);
    a_fields.FIELD(m_sparklesFlashColour).FIELD(m_sparklesFlashDuration).FIELD(m_sparklesFlashCurve);
    a_fields.FIELD(m_sparklesEffectBody).FIELD(m_sparklesEffectBumpers).FIELD(m_sparklesEffectWindows);
    a_fields.FIELD(m_sparklesEffectInterior).FIELD(m_sparklesEffectRoof).FIELD(m_sparklesEffectWheels);
    a_fields.FIELD(m_sparklesEffectTyres).FIELD(m_sparklesEffectPaintwork).FIELD(m_sparklesEffectBonnet);
    a_fields.FIELD(m_sparklesEffectHeadlights).FIELD(m_sparklesEffectSpoilers);
    a_fields.FIELD(m_customisationCategory).FIELD(m_customisationID).FIELD(m_setCustomisation).FIELD(m_playSparkles);
}

// Builds a new list on each call, in the order of the stored one, so a position in the result is
// also the variant's position in the controller's list. CustomisationShowcase relies on the size:
// it takes a number modulo the count as the variant to fit. The pointers lead into the
// controller's own lists and must not be kept beyond the controller's life or a change to those
// lists.
std::vector<const ICustomisationVariantData*> CarCustomisationController::GetCustomisationVariantDataForCategory(
    Category a_category) const {
    // The lists hold different variant classes, so the lambda is generic and each address converts
    // to a pointer to the common interface.
    const auto listed = [](const auto& a_variants) {
        std::vector<const ICustomisationVariantData*> list;
        list.reserve(a_variants.size());
        // The loop variable has to be a reference: with a copy, every pointer would lead to a
        // local that dies at the end of its turn.
        for (const auto& variant : a_variants) list.push_back(&variant);
        return list;
    };
    // There is no default, so compilers that check switches over enums can point out a category
    // that was added without a case.
    switch (a_category) {
        case Category::Body: return listed(m_bodyVariants);
        case Category::Bumpers: return listed(m_bumperVariants);
        case Category::Windows: return listed(m_windowVariants);
        case Category::Interior: return listed(m_interiorVariants);
        case Category::PaintworkColour: return listed(m_paintworkMaterialColourVariants);
        case Category::PaintworkDecal: return listed(m_paintworkMaterialDecalVariants);
        case Category::RoofColour: return listed(m_roofMaterialColourVariants);
        case Category::RoofDecal: return listed(m_roofMaterialDecalVariants);
        case Category::Wheels: return listed(m_wheelVariants);
        case Category::Tyres: return listed(m_tyreMaterialVariants);
        case Category::Suspension: return listed(m_suspensionDistanceVariants);
        case Category::BonnetColour: return listed(m_bonnetMaterialColourVariants);
        case Category::Headlights: return listed(m_headlightVariants);
        case Category::Spoilers: return listed(m_spoilerVariants);
    }
    // A value without a case gives an empty list, the same answer as a category with no variants,
    // so callers need only one check.
    return {};
}

// Picks the transform that belongs to a category. The result can be null, so a caller has to test
// it before use. The warning is logged only for a value that has no case; an anchor that was left
// unset in its own case passes without one.
Transform* CarCustomisationController::GetInteractionAnchorForCustomisationCategory(Category a_category) const {
    switch (a_category) {
        case Category::Body: return m_bodyInteractionAnchor.Get();
        case Category::Bumpers: return m_bumpersInteractionAnchor.Get();
        case Category::Windows: return m_windowsInteractionAnchor.Get();
        case Category::Interior: return m_interiorInteractionAnchor.Get();
        case Category::PaintworkColour: return m_paintworkColourInteractionAnchor.Get();
        case Category::PaintworkDecal: return m_paintworkDecalInteractionAnchor.Get();
        case Category::RoofColour: return m_roofColourInteractionAnchor.Get();
        case Category::RoofDecal: return m_roofDecalInteractionAnchor.Get();
        case Category::Wheels: return m_wheelsInteractionAnchor.Get();
        case Category::Tyres: return m_tyresInteractionAnchor.Get();
        case Category::Suspension: return m_suspensionInteractionAnchor.Get();
        case Category::BonnetColour: return m_bonnetInteractionAnchor.Get();
        case Category::Headlights: return m_headlightsInteractionAnchor.Get();
        case Category::Spoilers: return m_spoilersInteractionAnchor.Get();
    }
    // The cast makes the message show the category's number, since the enum is scoped and does not
    // convert by itself.
    Log::Warning("No Interaction Anchor for: {0}", static_cast<int>(a_category));
    return nullptr;
}

// Sorts the categories by the kind of work they stand for and depends on nothing but the argument.
// Colours and decals part here although they may touch the same material: PaintworkColour gives
// SprayPaint, PaintworkDecal gives Decal.
auto CarCustomisationController::GetActionTypeFromCategory(Category a_category) -> CustomisationActionType {
    switch (a_category) {
        case Category::Windows:
        case Category::Headlights: return CustomisationActionType::Screwdriver;
        case Category::PaintworkColour:
        case Category::RoofColour:
        case Category::BonnetColour: return CustomisationActionType::SprayPaint;
        case Category::PaintworkDecal:
        case Category::RoofDecal: return CustomisationActionType::Decal;
        // Covers Body, Bumpers, Interior, Wheels, Tyres, Suspension and Spoilers. A category added
        // later also lands here without any warning, unlike in the two lookups above.
        default: return CustomisationActionType::Spanner;
    }
}
