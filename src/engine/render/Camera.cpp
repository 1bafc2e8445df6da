/*
 * Turns a camera's placement and lens into matrices, and converts points between world, viewport
 * and screen with them. Enabling a camera enters it in the render system's list, from which each
 * frame's cameras are picked; the explicit draws pass the camera straight to that system instead.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(Camera);

void Camera::Describe(Fields<Camera>& a_fields) {
    a_fields.Base<Component>().FIELD(m_fieldOfView).FIELD(m_orthographic).FIELD(m_orthographicSize);
    a_fields.FIELD(m_nearClip).FIELD(m_farClip).FIELD(m_clear).FIELD(m_backgroundColor).FIELD(m_cullingMask);
    a_fields.FIELD(m_eventMask).FIELD(m_order).FIELD(m_main).FIELD(m_makesDepthTexture);
}

Camera* Camera::Main() {
    const auto cameras = RenderSystem::Current().Cameras();
    const auto main = std::ranges::find_if(cameras, &Camera::IsMain);
    return main != cameras.end() ? *main : nullptr;
}

void Camera::SetClipRange(float a_near, float a_far) {
    m_nearClip = a_near;
    m_farClip = a_far;
}

void Camera::CopyFrom(const Camera& a_other) {
    for (const FieldInfo& field : Type().AllFields()) {
        // Fields described by Component stay this camera's own, as does being main. The target and
        // projection are not described fields, so they are copied by hand below.
        if (field.name == "m_main" || TypeOf<Component>().FindField(field.name)) continue;
        field.valueType->copy(field.locate(const_cast<Camera*>(&a_other)), field.locate(this), {});
    }
    m_target = a_other.m_target;
    m_projection = a_other.m_projection;
    GetTransform().SetPosition(a_other.GetTransform().Position());
    GetTransform().SetRotation(a_other.GetTransform().Rotation());
}

IVec2 Camera::PixelSize() const {
    return m_target ? m_target->Size() : Host::Current().WindowSize();
}

float Camera::Aspect() const {
    // Held as floats, so that 1920 by 1080 gives 1.78 and not the 1 of an integer division.
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::WorldToView() const {
    const Transform& transform = GetTransform();
    // The translation applies first, then the inverse rotation; the conjugate is that inverse only
    // for a unit quaternion.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Mat4 Camera::Projection() const {
    if (m_projection) return *m_projection;
    if (!m_orthographic) return glm::perspective(m_fieldOfView * k_degToRad, Aspect(), m_nearClip, m_farClip);
    // A size of 5 at an aspect of 2 shows x from -10 to 10 and y from -5 to 5.
    const Vec2 reach = Vec2(Aspect(), 1.0f) * m_orthographicSize;
    return glm::ortho(-reach.x, reach.x, -reach.y, reach.y, m_nearClip, m_farClip);
}

Vec3 Camera::WorldToViewport(Vec3 a_point) const {
    const Vec4 view = WorldToView() * Vec4(a_point, 1.0f);
    const Vec4 clip = Projection() * view;
    // In perspective, w is zero in the camera's own plane; such a point is put at the viewport's
    // centre instead of being divided by zero.
    const Vec2 centered = clip.w != 0.0f ? Vec2(clip) / clip.w : Vec2();
    return {centered * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorld(Vec3 a_point) const {
    const Mat4 projection = Projection();
    // The point on the axis at the same depth gives the w to undo the division with, and the shift
    // of an off-centre projection. With 90 degrees, aspect 1 and z 10, w is 10, so viewport x 1
    // becomes view x 10.
    const Vec4 onAxis = projection * Vec4(0.0f, 0.0f, a_point.z, 1.0f);
    const Vec2 clip = (Vec2(a_point) * 2.0f - 1.0f) * onAxis.w;
    const Vec3 view((clip - Vec2(onAxis)) / Vec2(projection[0][0], projection[1][1]), a_point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(view);
}

Vec3 Camera::WorldToScreen(Vec3 a_point) const {
    return WorldToViewport(a_point) * Vec3(PixelSize(), 1.0f);
}

Vec3 Camera::ScreenToWorld(Vec3 a_point) const {
    return ViewportToWorld(a_point / Vec3(PixelSize(), 1.0f));
}

void Camera::AddCommandBuffer(CameraEvent a_event, CommandBuffer a_buffer) {
    m_commandBuffers.emplace_back(a_event, std::move(a_buffer));
}

void Camera::Render() {
    RenderSystem::Current().Render(*this, {});
}

void Camera::RenderWithShader(Asset<Shader> a_shader, std::string_view a_tag) {
    RenderSystem::Current().Render(*this, {a_shader.get(), a_tag});
}

void Camera::OnEnable() {
    RenderSystem::Current().m_cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds bare pointers, so a camera must leave it before it is destroyed.
    std::erase(RenderSystem::Current().m_cameras, this);
}
