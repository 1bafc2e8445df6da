/*
 * Fits a root canvas to the window and lets nested ones defer to those above. Mode, camera and
 * scale settings are read from the root, while visibility and sorting order are settled one canvas
 * at a time on the way up. Creation, enabling and a new parent each fit the canvas again; enabling
 * and disabling also notify the UI components in its tree.
 */
#include "engine/canvas/Canvas.h"

#include <utility>

#include "engine/canvas/draw/CanvasSystem.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"

REGISTER_TYPE(Canvas);

void Canvas::Describe(Fields<Canvas>& a_fields) {
    a_fields.Base<Component>().FIELD(m_mode).FIELD(m_camera).FIELD(m_sortingOrder).FIELD(m_overrideSorting);
    a_fields.FIELD(m_scaleMode).FIELD(m_matchMode).FIELD(m_referenceResolution).FIELD(m_matchWidthOrHeight);
    // ScaleFactor divides by the reference resolution, so a zero or negative value on either axis
    // is refused on reading.
    a_fields.AfterRead([](const Canvas& a_canvas) {
        if (glm::any(glm::lessThanEqual(a_canvas.m_referenceResolution, Vec2(0.0f)))) {
            throw DataError("the reference resolution must be positive");
        }
    });
}

Canvas::Canvas() : m_contents(std::make_unique<CanvasContents>()) {}

Canvas::~Canvas() = default;

void Canvas::UpdateAll() {
    CanvasSystem::Current().Update();
}

Canvas& Canvas::Root() {
    Canvas* parent = ParentCanvas();
    return parent ? parent->Root() : *this;
}

const Canvas& Canvas::Root() const {
    Canvas* parent = ParentCanvas();
    return parent ? parent->Root() : *this;
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    // A nested canvas leaves the question of the camera to its root, once its own state has
    // passed.
    if (const Canvas* parent = ParentCanvas()) return parent->IsShown();
    return m_mode == Mode::Overlay || !m_camera || m_camera->IsActiveAndEnabled();
}

Canvas::Mode Canvas::GetMode() const {
    return Root().m_mode;
}

Camera* Canvas::GetCamera() const {
    return Root().m_camera.Get();
}

void Canvas::SetCamera(Camera* a_camera) {
    m_camera = a_camera;
}

// With a reference of 1136 x 640 and a window of 2272 x 960 the ratios are 2 and 1.5. Expand takes
// 1.5, for a canvas of about 1515 x 640 units; Shrink takes 2, for 1136 x 480.
float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (root.m_scaleMode == ScaleMode::ConstantPixelSize) return 1.0f;
    // Counting at least one pixel on each axis keeps the scale above zero when the window has no
    // size, since FitToWindow divides by it.
    const Vec2 ratio = glm::max(PixelRect().Size(), 1.0f) / root.m_referenceResolution;
    if (root.m_matchMode == MatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (root.m_matchMode == MatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // Blends the ratios geometrically: 2 and 1.5 with a match of 0.5 give 2 * sqrt(0.75), about
    // 1.73.
    return ratio.x * std::pow(ratio.y / ratio.x, Clamp01(root.m_matchWidthOrHeight));
}

Rect Canvas::PixelRect() const {
    return Rect::FromCorners({}, Host::Current().WindowSize());
}

int Canvas::SortingOrder() const {
    // The climb ends at the first canvas that overrides sorting, or at the root, whose own order
    // counts either way.
    const Canvas* parent = m_overrideSorting ? nullptr : ParentCanvas();
    return parent ? parent->SortingOrder() : m_sortingOrder;
}

void Canvas::SetOverrideSorting(bool a_override) {
    m_overrideSorting = a_override;
    SetDrawingDirty();
}

void Canvas::OnCreate() {
    UIComponent::OnCreate();
    CanvasSystem::Current().Add(*this);
    FitToWindow();
}

void Canvas::OnEnable() {
    UIComponent::OnEnable();
    FitToWindow();
    SendToTree(Object(), &UIComponent::OnCanvasChanged);
}

void Canvas::OnDisable() {
    UIComponent::OnDisable();
    SendToTree(Object(), &UIComponent::OnCanvasChanged);
}

void Canvas::OnParentChanged() {
    *m_contents = {};
    FitToWindow();
}

Canvas* Canvas::ParentCanvas() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

void Canvas::FitToWindow() {
    if (!IsRoot()) return;
    const float scale = ScaleFactor();
    const Rect window = PixelRect();
    UIRect& rect = GetRect();
    // With equal anchors the size delta is the size itself, in canvas units: 2272 pixels at a
    // scale of 2 make 1136.
    rect.SetAnchors({}, {});
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(window.Size() / scale);

    Transform& transform = GetTransform();
    const SceneObject* parent = Object().Parent();
    const Vec3 scaleAbove = parent ? parent->GetTransform().WorldScale() : Vec3(1.0f);
    // Divides out the scale of the objects above. A zero on one axis cannot be divided out, so the
    // old local scale then stays.
    if (scaleAbove.x * scaleAbove.y * scaleAbove.z != 0.0f) transform.SetLocalScale(scale / scaleAbove);
    transform.SetRotation({});
    // Comes after the rectangle's setters, which may write the transform's position themselves.
    transform.SetPosition({window.Center(), 0.0f});
}
