#pragma once

#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/render/Environment.h"
#include "engine/render/pipeline/Batcher.h"
#include "engine/render/pipeline/CommandBuffer.h"
#include "engine/render/pipeline/RenderBackend.h"
#include "engine/render/pipeline/RenderPreparation.h"
#include "engine/render/pipeline/RenderTexturePool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

class Camera;
class Light;

/// Draws the frame: each enabled camera in its order, then the overlay.
class RenderSystem final : public System, public Trackable {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        /// False when the frame would have drawn what the window already showed, and so sent nothing to the GPU.
        bool drawn = false;
    };

    /// On OpenGL ES when the host has graphics.
    RenderSystem();

    static RenderSystem& Current() { return World::Service<RenderSystem>(); }

    /// A source that is destroyed drops out by itself.
    void Add(RenderSource& a_source);
    void Remove(RenderSource& a_source);

    /// What every shader can read, and the keywords that hold for all materials.
    PropertyBlock& Globals() { return m_globals; }
    RenderSettings& Settings() { return m_settings; }
    RenderTexturePool& TemporaryTextures() { return m_pool; }
    RenderBackend& Backend() { return *m_backend; }
    /// What waits to be drawn ahead of the frames that need it.
    RenderPreparation& Preparation() { return *m_preparation; }
    /// Lends the preparation up to a_seconds, of a wait with a_secondsLeft to go (see RenderPreparation::Work);
    /// between frames only, and only with graphics.
    void Prepare(double a_seconds, double a_secondsLeft = std::numeric_limits<double>::infinity());
    /// The enabled ones, oldest first.
    std::span<Camera* const> Cameras() const { return m_cameras; }
    std::span<Light* const> Lights() const { return m_lights; }

    /// Raised for every camera, before it looks at anything and after it has drawn.
    Multicast<Camera&>& PreCull() { return m_preCull; }
    Multicast<Camera&>& PostRender() { return m_postRender; }

    /// Covers the target (null: the window) with the source as "_MainTex", through a material or as it is.
    void Blit(const Texture* a_source, const RenderTexture* a_target, const Material* a_material = nullptr,
              int a_pass = 0);
    /// Draws one item over whatever was last drawn to; its x and y run from 0 to 1 across that.
    void DrawOnScreen(const DrawItem& a_item);
    /// Null reads the window, opaque.
    Bitmap ReadPixels(const RenderTexture* a_source = nullptr);

    /// While off, frames raise the cameras' events but draw nothing: for play that nobody watches.
    void SetDrawsFrames(bool a_draws) { m_drawsFrames = a_draws; }
    /// The next frame is drawn even if it matches the last one: for a window whose picture was lost or spoiled.
    void RequestRedraw() { m_redrawDue = true; }
    /// Of the last frame.
    Statistics GetStatistics() const { return m_statistics; }

    void OnPhase(FramePhase a_phase) override;

private:
    friend class Camera;
    friend class Environment;
    friend class Light;

    struct Replacement {
        const Shader* shader = nullptr;
        std::string_view tag;
    };

    /// At the end of each frame, the meshes of the scenes read in since the one before go to the driver, those of
    /// MeshRenderers that are running, and not in the frames that first show each one: the camera of a race's start
    /// turns round the car, and would send a hundred pieces of scenery in one frame.
    void SendLoadedMeshes();
    void DrawFrame();
    void FinishFrame();
    void Render(Camera& a_camera, Replacement a_replacement);
    void DrawView(Camera& a_camera, Replacement a_replacement);
    void DrawOverlay();
    /// What a view is laid on: the sky, drawn after what is solid, or a colour that the pass starts with.
    struct Background {
        bool drawSky = false;
        std::optional<Color> clearColor;
    };
    Background BackgroundOf(const Camera& a_camera) const;
    void BeginView(const Camera& a_camera, std::optional<Color> a_clearColor);
    void BeginPass(RenderPass a_pass);
    void SetView(const Mat4& a_worldToView, const Mat4& a_projection);
    void SetLighting(const Camera& a_camera);
    void RunCommands(const Camera& a_camera, CameraEvent a_event);
    void DrawAll(std::span<const DrawItem> a_items, const Shader* a_replacement);
    void Draw(const DrawItem& a_item, const Shader* a_replacement = nullptr);
    void Cover(const Material& a_material, int a_pass, const Texture* a_texture);

    std::unique_ptr<RenderBackend> m_backend;
    std::unique_ptr<RenderPreparation> m_preparation;
    std::vector<Handle<Scene>> m_loaded;  ///< since the last frame, for SendLoadedMeshes
    bool m_hasGraphics;
    bool m_drawsFrames = true;
    bool m_skipping = false;     ///< within a frame that is not drawn
    bool m_inFrame = false;      ///< within the render phase
    bool m_windowWiped = false;  ///< in this frame
    bool m_redrawDue = true;
    Fingerprint m_shown;  ///< of the last frame that was drawn
    Statistics m_statistics;

    PropertyBlock m_globals;
    RenderSettings m_settings;
    Handle<Environment> m_environment;
    RenderTexturePool m_pool;
    Batcher m_batcher;
    DrawList m_items;
    Asset<Mesh> m_quad;
    Asset<Material> m_copyMaterial;

    std::vector<Handle<RenderSource>> m_sources;
    std::vector<Camera*> m_cameras;
    std::vector<Light*> m_lights;
    Multicast<Camera&> m_preCull;
    Multicast<Camera&> m_postRender;
};
