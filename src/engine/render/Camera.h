#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/pipeline/CommandBuffer.h"
#include "engine/render/pipeline/Frustum.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// Looks along its object's +z. Enabled cameras draw every frame in rising order, each over those before it.
class Camera final : public Component {
public:
    /// What is wiped first. Sky is Color with the sky material, if any, over it.
    NESTED_ENUM(Clear, Sky, Color, Depth, Nothing);

    static void Describe(Fields<Camera>& a_fields);
    /// The first enabled camera that is marked as main, or null.
    static Camera* Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float a_degrees) { m_fieldOfView = a_degrees; }
    bool IsOrthographic() const { return m_orthographic; }
    float NearClip() const { return m_nearClip; }
    float FarClip() const { return m_farClip; }
    void SetClipRange(float a_near, float a_far);

    Clear GetClear() const { return m_clear; }
    void SetClear(Clear a_clear) { m_clear = a_clear; }
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color a_color) { m_backgroundColor = a_color; }
    LayerMask CullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask a_mask) { m_cullingMask = a_mask; }
    /// The layers of the scene that pointers can reach through this camera.
    LayerMask EventMask() const { return m_eventMask; }
    void SetEventMask(LayerMask a_mask) { m_eventMask = a_mask; }
    float Order() const { return m_order; }
    void SetOrder(float a_order) { m_order = a_order; }
    bool IsMain() const { return m_main; }
    /// Null for the window.
    const Asset<RenderTexture>& Target() const { return m_target; }
    void SetTarget(Asset<RenderTexture> a_target) { m_target = std::move(a_target); }
    /// A camera with a target can leave its depth to later ones, as the global texture "_CameraDepthTexture".
    bool MakesDepthTexture() const { return m_makesDepthTexture; }
    void SetMakesDepthTexture(bool a_makes) { m_makesDepthTexture = a_makes; }
    /// Takes the other's placement and every setting but its being main.
    void CopyFrom(const Camera& a_other);

    /// Of the target.
    IVec2 PixelSize() const;
    float Aspect() const;
    /// Ignores the object's scale.
    Mat4 WorldToView() const;
    Mat4 Projection() const;
    /// In place of the one that follows from the lens; nothing returns to that.
    void SetProjection(std::optional<Mat4> a_projection) { m_projection = a_projection; }
    /// As it was when the camera last began to draw.
    const Frustum& GetFrustum() const { return m_frustum; }

    /// The viewport runs from (0, 0) at the lower left to (1, 1), the screen likewise in pixels; z is the distance in
    /// front of the camera.
    Vec3 WorldToViewport(Vec3 a_point) const;
    Vec3 ViewportToWorld(Vec3 a_point) const;
    Vec3 WorldToScreen(Vec3 a_point) const;
    Vec3 ScreenToWorld(Vec3 a_point) const;

    void AddCommandBuffer(CameraEvent a_event, CommandBuffer a_buffer);
    void RemoveAllCommandBuffers() { m_commandBuffers.clear(); }
    std::span<const std::pair<CameraEvent, CommandBuffer>> CommandBuffers() const { return m_commandBuffers; }

    /// Draws now, enabled or not.
    void Render();
    /// Draws with this shader in place of each material's own, and only what has the same value for the tag as it has.
    void RenderWithShader(Asset<Shader> a_shader, std::string_view a_tag);

private:
    friend class RenderSystem;

    void OnEnable() override;
    void OnDisable() override;

    float m_fieldOfView = 60.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;  ///< half the height of an orthographic view
    float m_nearClip = 0.3f;
    float m_farClip = 1000.0f;
    Clear m_clear = Clear::Sky;
    Color m_backgroundColor = k_black;
    LayerMask m_cullingMask = LayerMask::Everything();
    LayerMask m_eventMask = LayerMask::Everything();
    float m_order = 0.0f;
    bool m_main = false;
    bool m_makesDepthTexture = false;

    Asset<RenderTexture> m_target;
    std::optional<Mat4> m_projection;
    Frustum m_frustum;
    std::vector<std::pair<CameraEvent, CommandBuffer>> m_commandBuffers;
};
