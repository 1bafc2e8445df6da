/*
 * Turns a category and an id into shown objects, resprayed materials or physics settings on a show
 * car. Init gathers renderers, wheels and materials from the variant lists, and has to run before
 * a choice is applied, so SetCustomisation runs it when needed. Each choice is recorded by
 * category and then sent through Apply, whose cases may refresh neighbouring parts that share a
 * material. Paint is kept as separate colour and decal sources, from which a fresh material is
 * built at each change. Wheels and suspension work through four shared slots that are refilled
 * when the wheel variant changes.
 */
#include "presentation/car/customisation/CarCustomisationController.h"

#include <memory>
#include <ranges>
#include <utility>

#include "engine/scene/Time.h"

namespace {

using Controller = CarCustomisationController;

// The order is the slot order for wheels and colliders alike, and UpdateVisualWheels relies on the
// right-hand wheels having odd indices.
constexpr std::array<std::string_view, 4> k_wheelCodes{"FL", "FR", "RL", "RR"};

bool Named(const SceneObject& a_object, std::string_view a_part) {
    return a_object.Name().find(a_part) != std::string::npos;
}

// Null both for a negative id, k_stock included, and for one past the end. Callers that treat the
// two differently test the sign as well.
template <class Variant>
const Variant* VariantAt(const std::vector<Variant>& a_variants, int a_id) {
    return a_id >= 0 && std::cmp_less(a_id, a_variants.size()) ? &a_variants[a_id] : nullptr;
}

SceneObject* ObjectAt(const std::vector<CustomisationVariantData_Object>& a_variants, int a_id) {
    const auto* variant = VariantAt(a_variants, a_id);
    return variant ? variant->ObjectRef() : nullptr;
}

// An id that matches no entry, such as k_stock, hides the whole list.
void ShowVariants(const std::vector<CustomisationVariantData_Object>& a_variants, int a_id) {
    for (int i = 0; std::cmp_less(i, a_variants.size()); ++i) {
        if (SceneObject* object = ObjectAt(a_variants, i)) object->SetActive(i == a_id);
    }
}

/// False, and no change, for a variant past the list's end.
bool Choose(Asset<Material>& a_source, const Asset<Material>& a_stock,
            const std::vector<CustomisationVariantData_Material>& a_variants, int a_id) {
    const auto* variant = VariantAt(a_variants, a_id);
    // A negative id finds no variant either, but it asks for the stock material, so it is let
    // through.
    if (a_id >= 0 && !variant) return false;
    a_source = variant ? variant->MaterialRef() : a_stock;
    return true;
}

// A material that several renderers return is listed once for each of them.
std::vector<Asset<Material>> GetAllMaterials(const std::vector<CustomisationVariantData_Object>& a_variants) {
    std::vector<Asset<Material>> materials;
    for (const auto& variant : a_variants) {
        if (!variant.ObjectRef()) continue;
        for (MeshRenderer* renderer : variant.ObjectRef()->GetComponentsInChildren<MeshRenderer>(true)) {
            std::ranges::copy(renderer->OwnMaterials(), std::back_inserter(materials));
        }
    }
    return materials;
}

/// Gives the renderers one new copy of the decal's material, in the other's paint if there is one.
Asset<Material> Respray(std::span<const Handle<MeshRenderer>> a_renderers, const Asset<Material>& a_decal,
                        const Asset<Material>& a_paint) {
    // Without a decal material the renderers keep what they wear, though the caller still stores
    // the null.
    if (!a_decal) return nullptr;
    // The paint is written into a copy, because the decal material is shared and serves as the
    // source for later resprays.
    const auto material = std::make_shared<Material>(*a_decal);
    if (a_paint) Controller::CopyCarPaintMaterialColour(*a_paint, *material, true);
    for (const Handle<MeshRenderer>& renderer : a_renderers) {
        if (renderer) renderer->SetSharedMaterial(material);
    }
    return material;
}

// A slot that no child matches keeps its earlier handle, and a null variant leaves all four as
// they were. Children after the fourth are not looked at.
template <class T>
void FillWheelSlots(const SceneObject* a_variant, std::array<Handle<T>, 4>& a_slots) {
    if (!a_variant) return;
    for (const auto& child : a_variant->Children() | std::views::take(a_slots.size())) {
        for (std::size_t slot = 0; slot < a_slots.size(); ++slot) {
            if (Named(*child, k_wheelCodes[slot])) a_slots[slot] = child->template GetComponent<T>();
        }
    }
}

}  // namespace

void CarCustomisationController::Init(bool a_resetAllVariants) {
    // Set before anything else, because the SetCustomisation calls at the end would otherwise
    // start Init again without end.
    m_hasInitialised = true;
    m_rigidbody = GetComponent<PhysicsBody>();
    ReturnToStart();
    m_flashTime = m_sparklesTime = k_never;

    FindRenderers();
    FindWheelParts();
    m_bodyMaterials = GetAllMaterials(m_bodyVariants);
    m_bumperMaterials = GetAllMaterials(m_bumperVariants);
    m_windowMaterials = GetAllMaterials(m_windowVariants);
    m_interiorMaterials = GetAllMaterials(m_interiorVariants);
    m_wheelMaterials = GetAllMaterials(m_wheelVariants);
    m_headlightMaterials = GetAllMaterials(m_headlightVariants);
    m_spoilerMaterials = GetAllMaterials(m_spoilerVariants);
    // Every source is filled before the first respray, because a change to the colour or the decal
    // rebuilds the material from both. The bonnet starts from the paintwork's stock material.
    m_paintworkMaterialColourSource = m_paintworkMaterialDecalSource = m_paintworkMaterialBefore;
    m_bonnetMaterialColourSource = m_paintworkMaterialBefore;
    m_roofMaterialColourSource = m_roofMaterialDecalSource = m_roofMaterialBefore;
    const auto shadows = GetComponentsInChildren<CarShadow>(true);
    m_shadows.assign(shadows.begin(), shadows.end());

    // Without the reset, each category is recorded as showing variant 0, but nothing is switched
    // or painted to match.
    m_customisationIDs.fill(a_resetAllVariants ? k_stock : 0);
    if (!a_resetAllVariants) return;
    for (int i = 0; i < k_categoryCount; ++i) SetCustomisation(static_cast<Category>(i), k_stock, false);
}

void CarCustomisationController::SetCustomisation(Category a_category, int a_customisationID,
                                                  bool a_showFlashParticles) {
    // A call may come before OnStart. The full reset then runs first, so that this choice lands on
    // top of the stock car and is not undone by it.
    if (!m_hasInitialised) Init(true);
    // The id is stored even if no variant has it. OnLateUpdate and UpdateWheels read these ids
    // later, and check them against the lists before use.
    m_customisationIDs.at(static_cast<std::size_t>(a_category)) = a_customisationID;
    SelectCategory(a_category);
    if (a_showFlashParticles) {
        m_flashTime = Time::Scaled();
        m_flash = m_flashParticles = true;
    }
    Apply(a_category, a_customisationID);
}

// The metallic keyword is tested first and wins if carbon fibre is enabled too. With neither, the
// paint counts as gloss. The flip flag is stored as a float, hence the comparison with 0.5.
auto CarCustomisationController::GetPaintType(const Material& a_material) -> PaintType {
    if (a_material.IsKeywordEnabled("METALLIC_PAINT")) {
        return a_material.GetFloat("_IsFlipPaint") < 0.5f ? PaintType::Metallic : PaintType::MetallicFlip;
    }
    return a_material.IsKeywordEnabled("CARBON_FIBRE") ? PaintType::CarbonFibre : PaintType::Gloss;
}

void CarCustomisationController::CopyCarPaintMaterialColour(const Material& a_source, Material& a_target,
                                                            bool a_copyPaintType) {
    // Sets one of the three keywords and clears the others, so that a target that was metallic
    // does not stay so under gloss paint. Without this step the target keeps its own type and
    // takes only the colours and numbers below.
    if (a_copyPaintType) {
        const PaintType type = GetPaintType(a_source);
        a_target.SetKeyword("GLOSS_PAINT", type == PaintType::Gloss);
        a_target.SetKeyword("METALLIC_PAINT", type == PaintType::Metallic || type == PaintType::MetallicFlip);
        a_target.SetKeyword("CARBON_FIBRE", type == PaintType::CarbonFibre);
        a_target.SetFloat("_IsFlipPaint", type == PaintType::MetallicFlip ? 1.0f : 0.0f);
    }
    for (const char* name : {"_PaintDiffuseColorF0", "_PaintDiffuseColorF90", "_PaintSpecColorF0", "_PaintSpecColorF90",
                             "_ClearCoatSpecColor"}) {
        a_target.SetColor(name, a_source.GetColor(name));
    }
    for (const char* name :
         {"_PaintDiffuseFresnelPower", "_PaintSpecFresnelPower", "_PaintRoughness", "_ClearCoatRoughness"}) {
        a_target.SetFloat(name, a_source.GetFloat(name));
    }
}

void CarCustomisationController::OnFieldsChanged() {
    // The order of the test matters: a request made before creation is not cleared, and waits for
    // a later call.
    if (IsCreated() && std::exchange(m_setCustomisation, false))
        SetCustomisation(m_customisationCategory, m_customisationID, true);
}

void CarCustomisationController::OnCreate() {
    // ReturnToStart puts the car back in this pose, so it is read before physics has had a chance
    // to move it.
    m_startPosition = GetTransform().Position();
    m_startRotation = GetTransform().Rotation();
}

void CarCustomisationController::OnStart() {
    if (!m_hasInitialised) Init(true);
}

void CarCustomisationController::OnUpdate() {
    // Picks up requests that were raised without a change notice, or too early to be carried out.
    OnFieldsChanged();
    if (std::exchange(m_playSparkles, false)) PlaySparklesEffect(m_currentCategory);
    AnimateHighlights();
}

void CarCustomisationController::OnLateUpdate() {
    // With stock wheels the slots may still hold the wheels of an earlier variant, so they are
    // left alone.
    if (VariantAt(m_wheelVariants, m_customisationIDs[static_cast<int>(Category::Wheels)])) UpdateVisualWheels();
}

void CarCustomisationController::FindRenderers() {
    // Each table has one entry for each body variant, so that an index means the same body in all
    // three. Parts that are not found stay null, which Respray skips.
    for (Renderers* table : {&m_paintworkRenderers, &m_roofRenderers, &m_bonnetRenderers})
        table->assign(m_bodyVariants.size(), nullptr);
    for (std::size_t i = 0; i < m_bodyVariants.size(); ++i) {
        if (!m_bodyVariants[i].ObjectRef()) continue;
        for (const auto& child : m_bodyVariants[i].ObjectRef()->Children()) {
            auto* renderer = child->GetComponent<MeshRenderer>();
            if (Named(*child, "Paintwork")) {
                m_paintworkRenderers[i] = renderer;
            } else if (Named(*child, "Roof")) {
                m_roofRenderers[i] = renderer;
            } else if (Named(*child, "Bonnet")) {
                m_bonnetRenderers[i] = renderer;
            }
        }
    }
    m_spoilerRenderers.clear();
    for (const auto& spoiler : m_spoilerVariants) {
        if (spoiler.ObjectRef()) m_spoilerRenderers.emplace_back(spoiler.ObjectRef()->GetComponent<MeshRenderer>());
    }
}

void CarCustomisationController::FindWheelParts() {
    m_tyreRenderers.clear();
    for (int id = 0; std::cmp_less(id, m_wheelVariants.size()); ++id) {
        const SceneObject* variant = ObjectAt(m_wheelVariants, id);
        if (!variant) continue;
        for (const auto& wheel : variant->Children() | std::views::take(m_wheels.size())) {
            // Adds an entry even for a wheel without a tyre part. Respray passes over the null.
            Handle<MeshRenderer>& tyre = m_tyreRenderers.emplace_back();
            for (const auto& part : wheel->Children()) {
                if (Named(*part, "Tyre") || Named(*part, "Tire")) tyre = part->GetComponent<MeshRenderer>();
            }
        }
        // The slots are borrowed here for each variant in turn, and end up holding the last one's
        // wheels. UpdateWheels fills them again for the variant that is chosen.
        GetWheels(variant);
        GetWheelColliders(ObjectAt(m_wheelColliderVariants, id));
        for (std::size_t slot = 0; slot < m_wheels.size(); ++slot) {
            if (!m_wheels[slot] || !m_wheelColliders[slot]) continue;
            Transform& collider = m_wheelColliders[slot]->GetTransform();
            const Vec3 hub = m_wheels[slot]->LocalPosition();
            // Lines the collider up with the hub but keeps its own height: a hub at (0.8, 0.3,
            // 1.4) and a collider at height 0.5 give (0.8, 0.5, 1.4). Both positions are local, so
            // the two parents need matching frames.
            collider.SetLocalPosition({hub.x, collider.LocalPosition().y, hub.z});
        }
    }
}

void CarCustomisationController::GetWheels(const SceneObject* a_variant) {
    FillWheelSlots(a_variant, m_wheels);
}

void CarCustomisationController::GetWheelColliders(const SceneObject* a_variant) {
    FillWheelSlots(a_variant, m_wheelColliders);
}

void CarCustomisationController::ReturnToStart() {
    // Stops physics from driving the body before it is put back. It stays kinematic afterwards,
    // until UpdateSuspension applies a variant.
    if (m_rigidbody) m_rigidbody->SetKinematic(true);
    GetTransform().SetPosition(m_startPosition);
    GetTransform().SetRotation(m_startRotation);
}

void CarCustomisationController::Apply(Category a_category, int a_id) {
    switch (a_category) {
        case Category::Body:
            // The stock body is an object outside the variant list, so it has to be switched
            // separately.
            if (m_bodyBefore) m_bodyBefore->SetActive(a_id == k_stock);
            return ShowVariants(m_bodyVariants, a_id);
        case Category::Bumpers: return ShowVariants(m_bumperVariants, a_id);
        case Category::Windows: return ShowVariants(m_windowVariants, a_id);
        case Category::Interior: return ShowVariants(m_interiorVariants, a_id);
        case Category::Headlights: return ShowVariants(m_headlightVariants, a_id);
        // The newly shown spoiler has a material of its own, which has to take up the current
        // paintwork colour.
        case Category::Spoilers: ShowVariants(m_spoilerVariants, a_id); return UpdateSpoilerMaterial();
        case Category::PaintworkColour:
            // If the id is past the end, Choose leaves the source alone, and the updates below
            // rebuild the same look as before.
            Choose(m_paintworkMaterialColourSource, m_paintworkMaterialBefore, m_paintworkMaterialColourVariants, a_id);
            UpdatePaintworkMaterial();
            return UpdateSpoilerMaterial();
        case Category::PaintworkDecal:
            Choose(m_paintworkMaterialDecalSource, m_paintworkMaterialBefore, m_paintworkMaterialDecalVariants, a_id);
            UpdatePaintworkMaterial();
            // The bonnet wears the paintwork's decal under its own colour, so a new decal has to
            // reach it too.
            return UpdateBonnetMaterial();
        case Category::RoofColour:
            Choose(m_roofMaterialColourSource, m_roofMaterialBefore, m_roofMaterialColourVariants, a_id);
            return UpdateRoofMaterial();
        case Category::RoofDecal:
            Choose(m_roofMaterialDecalSource, m_roofMaterialBefore, m_roofMaterialDecalVariants, a_id);
            return UpdateRoofMaterial();
        case Category::BonnetColour:
            // The stock choice goes back to the stock paintwork material, not to the paintwork
            // colour chosen at the time.
            Choose(m_bonnetMaterialColourSource, m_paintworkMaterialBefore, m_bonnetMaterialColourVariants, a_id);
            return UpdateBonnetMaterial();
        case Category::Wheels: return UpdateWheels(a_id);
        case Category::Tyres: return UpdateTyreMaterial(a_id);
        case Category::Suspension: return UpdateSuspension(a_id);
    }
}

void CarCustomisationController::UpdatePaintworkMaterial() {
    // Paints the renderers of all body variants, hidden ones included, which is why a change of
    // body needs no respray.
    m_paintworkMaterial =
        Respray(m_paintworkRenderers, m_paintworkMaterialDecalSource, m_paintworkMaterialColourSource);
}

void CarCustomisationController::UpdateRoofMaterial() {
    m_roofMaterial = Respray(m_roofRenderers, m_roofMaterialDecalSource, m_roofMaterialColourSource);
}

void CarCustomisationController::UpdateBonnetMaterial() {
    m_bonnetMaterial = Respray(m_bonnetRenderers, m_paintworkMaterialDecalSource, m_bonnetMaterialColourSource);
}

void CarCustomisationController::UpdateSpoilerMaterial() {
    if (!m_paintworkMaterialColourSource) return;
    for (const Handle<MeshRenderer>& spoiler : m_spoilerRenderers) {
        const Asset<Material> material = spoiler ? spoiler->OwnMaterial() : nullptr;
        // Recolours the spoiler's material in place and leaves its paint type as it is.
        if (material) CopyCarPaintMaterialColour(*m_paintworkMaterialColourSource, *material, false);
    }
}

void CarCustomisationController::UpdateTyreMaterial(int a_id) {
    Asset<Material> source;
    // The choice goes into a local, so an id past the end leaves the tyres and their stored
    // material untouched. No paint is passed, so the copy keeps its own colours.
    if (Choose(source, m_tyreMaterialBefore, m_tyreMaterialVariants, a_id))
        m_tyreMaterial = Respray(m_tyreRenderers, source, nullptr);
}

void CarCustomisationController::UpdateWheels(int a_id) {
    ShowVariants(m_wheelVariants, a_id);
    // The slots have to be filled before UpdateSuspension runs, because it writes the distance to
    // the colliders it finds in them.
    GetWheels(ObjectAt(m_wheelVariants, a_id));
    ShowVariants(m_wheelColliderVariants, a_id);
    GetWheelColliders(ObjectAt(m_wheelColliderVariants, a_id));

    const int suspension = m_customisationIDs[static_cast<int>(Category::Suspension)];
    // With stock suspension there is no distance to hand to the new colliders, and the body is
    // left as it is.
    if (!VariantAt(m_suspensionDistanceVariants, suspension)) return;
    // Stopping the body for a moment makes it settle afresh on the new wheels.
    if (m_rigidbody) m_rigidbody->SetKinematic(true);
    UpdateSuspension(suspension);
}

void CarCustomisationController::UpdateSuspension(int a_id) {
    const auto* variant = VariantAt(m_suspensionDistanceVariants, a_id);
    // An id past the end changes nothing, while a negative one goes on to restore the stock
    // suspension.
    if (a_id >= 0 && !variant) return;
    if (m_suspensionBefore) m_suspensionBefore->SetActive(!variant);
    for (const Handle<CarShadow>& shadow : m_shadows) {
        if (shadow) shadow->Object().SetActive(variant != nullptr);
    }
    // Stock suspension means a parked car: no shadows from this list, a kinematic body and the
    // starting pose.
    if (!variant) return ReturnToStart();
    for (const Handle<WheelCollider>& collider : m_wheelColliders) {
        if (collider) collider->SetSuspensionDistance(variant->FloatRef());
    }
    // Released last, once the colliders have their new distance, so that the car settles on it.
    if (m_rigidbody) m_rigidbody->SetKinematic(false);
}

void CarCustomisationController::UpdateVisualWheels() {
    for (std::size_t slot = 0; slot < m_wheels.size(); ++slot) {
        if (!m_wheels[slot] || !m_wheelColliders[slot]) continue;
        // Slots 1 and 3 are FR and RR. Their models get a further turn of 180, while the left ones
        // take the collider's rotation as it is.
        const bool isRight = slot % 2 == 1;
        m_wheels[slot]->SetPosition(m_wheelColliders[slot]->WheelPosition());
        m_wheels[slot]->SetRotation(m_wheelColliders[slot]->WheelRotation() * Yaw(isRight ? 180.0f : 0.0f));
    }
}
