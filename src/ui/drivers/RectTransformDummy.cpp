/*
 * Mirrors its own rectangle, transform and colour onto a target elsewhere in the scene. SetTarget
 * adopts the target's colour and syncs once; after that OnLateUpdate compares rectangle versions
 * and repeats the full copy only after a change. Enabling, disabling and destroying this carry
 * over to the target's object.
 */
#include "ui/drivers/RectTransformDummy.h"

#include "engine/canvas/UIRect.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(RectTransformDummy);

void RectTransformDummy::Describe(Fields<RectTransformDummy>& a_fields) {
    a_fields.Base<UIComponent>().FIELD(m_target).FIELD(m_color).FIELD(m_syncColorOnFrame);
}

void RectTransformDummy::SetTarget(UIRect* a_target) {
    m_target = a_target;
    m_graphic = a_target ? a_target->GetComponent<Graphic>() : nullptr;
    // The target's colour replaces m_color before Sync, which would otherwise paint the target
    // with an old value.
    if (m_graphic) m_color = m_graphic->GetColor();
    Sync();
}

void RectTransformDummy::Sync() {
    if (!m_target) return;
    // The anchors come first, since changing them moves the target.
    m_target->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    m_target->SetSizeDelta(GetRect().Size());
    m_target->SetPivot(GetRect().Pivot());

    Transform& target = m_target->GetTransform();
    target.SetPosition(GetTransform().Position());
    target.SetRotation(GetTransform().Rotation());
    const SceneObject* parent = m_target->Object().Parent();
    const Vec3 parentScale = parent ? parent->GetTransform().WorldScale() : Vec3(1.0f);
    // The target has another parent, so the world scale is divided by that parent's: 2 under a
    // parent of 4 becomes 0.5. If the parent's scale is 0 on any axis, the local scale is left
    // alone to avoid dividing by zero.
    if (!glm::any(glm::equal(parentScale, Vec3()))) target.SetLocalScale(GetTransform().WorldScale() / parentScale);

    if (m_graphic) m_graphic->SetColor(m_color);
    m_syncedVersion = GetRect().Version();
}

void RectTransformDummy::OnLateUpdate() {
    if (GetRect().Version() != m_syncedVersion) return Sync();
    if (m_syncColorOnFrame && m_graphic) m_graphic->SetColor(m_color);
}

void RectTransformDummy::OnEnable() {
    UIComponent::OnEnable();
    if (m_target) m_target->Object().SetActive(true);
}

void RectTransformDummy::OnDisable() {
    UIComponent::OnDisable();
    if (m_target) m_target->Object().SetActive(false);
}

void RectTransformDummy::OnDestroy() {
    if (m_target) m_target->Object().Destroy();
}
