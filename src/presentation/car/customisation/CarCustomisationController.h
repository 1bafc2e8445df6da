/*
 * Holds the variant lists, the current choices and the highlight state of a show car. The lists
 * and stock parts are the input, and Init derives the renderer tables, wheel slots and material
 * lists from them. A choice then passes through SetCustomisation to Apply and on to the update
 * method for the part it concerns. Flash and sparkles each keep a start time and flags beside the
 * current category.
 */
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/core/math/Curve.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "presentation/car/customisation/CustomisationVariants.h"
#include "presentation/car/effects/CarShadow.h"

/// Makes a show car of a model: each category shows the stock part or one of its variants, and lights up as it changes.
/// Nothing is saved. The scene "Workshop" has one.
class CarCustomisationController final : public Component {
public:
    // The values are used as indices into m_customisationIDs, and Init casts 0 to 13 back to
    // categories, so they have to stay contiguous from zero.
    NESTED_ENUM(CustomisationCategory, Body, Bumpers, Windows, Interior, PaintworkColour, PaintworkDecal, RoofColour,
                RoofDecal, Wheels, Tyres, Suspension, BonnetColour, Headlights, Spoilers);
    NESTED_ENUM(CustomisationActionType, Screwdriver, Spanner, SprayPaint, Decal);
    NESTED_ENUM(PaintType, Gloss, Metallic, MetallicFlip, CarbonFibre);

    // Has to match the number of categories: it sizes the id array and ends the reset loop in
    // Init.
    static constexpr int k_categoryCount = 14;
    // Negative, so it can never be the index of a variant.
    static constexpr int k_stock = -1;

    static void Describe(Fields<CarCustomisationController>& a_fields);

    // With true, every category is set to stock. With false, the parts are gathered but no choice
    // is applied.
    void Init(bool a_resetAllVariants);
    void SetCustomisation(CustomisationCategory a_category, int a_customisationID, bool a_showFlashParticles);
    void PlaySparklesEffect(CustomisationCategory a_category);
    void UpdateFlash(float a_value, bool a_setAll);
    void UpdateSparkles(float a_value, bool a_setAll);

    std::vector<const ICustomisationVariantData*> GetCustomisationVariantDataForCategory(
        CustomisationCategory a_category) const;
    Transform* GetInteractionAnchorForCustomisationCategory(CustomisationCategory a_category) const;
    static CustomisationActionType GetActionTypeFromCategory(CustomisationCategory a_category);
    static PaintType GetPaintType(const Material& a_material);
    // The target is changed in place, so pass a material that may be altered, not a shared source.
    static void CopyCarPaintMaterialColour(const Material& a_source, Material& a_target, bool a_copyPaintType);

    // Carries out a pending m_setCustomisation request. OnUpdate calls it too, so it has to be
    // cheap when there is none.
    void OnFieldsChanged() override;

private:
    using Category = CustomisationCategory;
    using ObjectVariants = std::vector<CustomisationVariantData_Object>;
    using MaterialVariants = std::vector<CustomisationVariantData_Material>;
    using Renderers = std::vector<Handle<MeshRenderer>>;
    using Materials = std::vector<Asset<Material>>;

    // The time elapsed since this value is infinite, and so longer than any finite duration.
    static constexpr double k_never = -std::numeric_limits<double>::infinity();

    /// What a highlight of one category reaches.
    struct Highlighted {
        Materials materials;
        ParticleSystem* flash = nullptr;
        ParticleSystem* sparkles = nullptr;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void FindRenderers();
    void FindWheelParts();
    void GetWheels(const SceneObject* a_variant);
    void GetWheelColliders(const SceneObject* a_variant);
    // Leaves the body kinematic.
    void ReturnToStart();

    void Apply(Category a_category, int a_id);
    void UpdatePaintworkMaterial();
    void UpdateRoofMaterial();
    void UpdateBonnetMaterial();
    void UpdateSpoilerMaterial();
    void UpdateTyreMaterial(int a_id);
    void UpdateWheels(int a_id);
    void UpdateSuspension(int a_id);
    void UpdateVisualWheels();

    void SelectCategory(Category a_category);
    void AnimateHighlights();
    Highlighted HighlightOf(Category a_category) const;
    Materials EverythingHighlighted() const;

    // The stock parts, shown or worn when the id is negative. The bonnet has no material here
    // because it falls back on the paintwork's.
    Handle<SceneObject> m_bodyBefore;
    Asset<Material> m_paintworkMaterialBefore, m_roofMaterialBefore, m_tyreMaterialBefore;
    Handle<SceneObject> m_suspensionBefore;
    // Wheel and wheel collider variants are paired by index: one id selects from both lists, so
    // they have to be kept in the same order.
    ObjectVariants m_bodyVariants, m_bumperVariants, m_headlightVariants, m_windowVariants, m_interiorVariants,
        m_wheelVariants, m_wheelColliderVariants, m_spoilerVariants;
    MaterialVariants m_paintworkMaterialColourVariants, m_paintworkMaterialDecalVariants, m_roofMaterialColourVariants,
        m_roofMaterialDecalVariants, m_bonnetMaterialColourVariants, m_tyreMaterialVariants;
    std::vector<CustomisationVariantData_Float> m_suspensionDistanceVariants;
    Handle<Transform> m_bodyInteractionAnchor, m_bumpersInteractionAnchor, m_windowsInteractionAnchor,
        m_interiorInteractionAnchor, m_paintworkColourInteractionAnchor, m_paintworkDecalInteractionAnchor,
        m_roofColourInteractionAnchor, m_roofDecalInteractionAnchor, m_wheelsInteractionAnchor,
        m_tyresInteractionAnchor, m_suspensionInteractionAnchor, m_bonnetInteractionAnchor,
        m_headlightsInteractionAnchor, m_spoilersInteractionAnchor;

    Color m_flashColour = k_white;
    float m_flashDuration = 0.5f;
    Curve m_flashCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Handle<ParticleSystem> m_flashEffectBody, m_flashEffectBumpers, m_flashEffectWindows, m_flashEffectInterior,
        m_flashEffectRoof, m_flashEffectWheels, m_flashEffectTyres, m_flashEffectPaintwork, m_flashEffectBonnet,
        m_flashEffectHeadlights, m_flashEffectSpoilers;
    Color m_sparklesFlashColour{0.5f, 0.5f, 0.5f, 1.0f};
    float m_sparklesFlashDuration = 1.0f;
    Curve m_sparklesFlashCurve = Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Handle<ParticleSystem> m_sparklesEffectBody, m_sparklesEffectBumpers, m_sparklesEffectWindows,
        m_sparklesEffectInterior, m_sparklesEffectRoof, m_sparklesEffectWheels, m_sparklesEffectTyres,
        m_sparklesEffectPaintwork, m_sparklesEffectBonnet, m_sparklesEffectHeadlights, m_sparklesEffectSpoilers;

    // Controls for data and animations. The two flags are requests, and are cleared when carried out.
    Category m_customisationCategory = Category::Body;
    int m_customisationID = k_stock;
    bool m_setCustomisation = false;
    bool m_playSparkles = false;

    // Null until Init looks it up, and still null if the object has no body, so test it before
    // use.
    Handle<PhysicsBody> m_rigidbody;
    // These belong to one wheel variant at a time. The same index in m_wheelColliders is the
    // collider that drives the wheel.
    std::array<Handle<Transform>, 4> m_wheels;  ///< front left, front right, rear left, rear right
    std::array<Handle<WheelCollider>, 4> m_wheelColliders;
    // The first three are indexed by body variant and may hold nulls. The tyres have an entry for
    // each wheel found across all wheel variants, and the spoilers one for each variant that has
    // an object.
    Renderers m_paintworkRenderers, m_roofRenderers, m_bonnetRenderers, m_tyreRenderers, m_spoilerRenderers;
    std::vector<Handle<CarShadow>> m_shadows;
    Vec3 m_startPosition;
    Quat m_startRotation;

    // The copies made by the latest respray. Each respray replaces them, so a handle kept from
    // before refers to a material that those renderers no longer wear.
    Asset<Material> m_paintworkMaterial, m_roofMaterial, m_bonnetMaterial, m_tyreMaterial;
    // Colour and decal are remembered separately so that changing one keeps the other. The bonnet
    // has only a colour, and shares the paintwork's decal.
    Asset<Material> m_paintworkMaterialColourSource, m_paintworkMaterialDecalSource, m_roofMaterialColourSource,
        m_roofMaterialDecalSource, m_bonnetMaterialColourSource;
    // Gathered by Init alone, so a change to the variant lists shows here only after another Init.
    Materials m_bodyMaterials, m_bumperMaterials, m_windowMaterials, m_interiorMaterials, m_wheelMaterials,
        m_headlightMaterials, m_spoilerMaterials;

    Category m_currentCategory = Category::Body;
    // In scaled time, as SetCustomisation records it.
    double m_flashTime = k_never;
    double m_sparklesTime = k_never;
    bool m_flash = false;
    bool m_flashParticles = false;
    bool m_sparkles = false;
    bool m_sparklesParticles = false;
    // Zero would mean the first variant, not stock, until Init fills in the ids.
    std::array<int, k_categoryCount> m_customisationIDs{};
    // Lets SetCustomisation and OnStart share one setup, whichever comes first.
    bool m_hasInitialised = false;
};
