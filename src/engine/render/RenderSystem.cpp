#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ScopeExit.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/geometry/Primitives.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace {

/// For a screen whose x and y run from 0 to a_size.
Mat4 FlatProjection(Vec2 a_size) {
    Mat4 projection = glm::ortho(0.0f, a_size.x, 0.0f, a_size.y);
    projection[2][2] = 0.0f;
    return projection;
}

/// The weights of the shaders' one fog formula: linear slope and offset, exponential and squared density.
Vec4 FogParameters(const Fog& a_fog) {
    if (!a_fog.enabled) return {};
    if (a_fog.mode == Fog::Mode::Exponential) return {0.0f, 0.0f, a_fog.density, 0.0f};
    if (a_fog.mode == Fog::Mode::ExponentialSquared) return {0.0f, 0.0f, 0.0f, a_fog.density};
    const float slope = 1.0f / std::max(a_fog.end - a_fog.start, 0.001f);
    return {slope, -a_fog.start * slope, 0.0f, 0.0f};
}

IVec2 SizeOf(const RenderTexture* a_target) {
    return a_target ? a_target->Size() : Host::Current().WindowSize();
}

/// The sky shader shades a ray below the horizon between its horizon and ground colours, so where the two are the same
/// the sky is that one colour wherever a view looks down.
std::optional<Color> SkyBelowTheHorizon(const Material& a_sky) {
    static const PropertyId s_horizon = "_HorizonColor", s_ground = "_GroundColor";
    if (!a_sky.HasProperty(s_horizon) || !a_sky.HasProperty(s_ground)) return std::nullopt;
    const Color ground = a_sky.GetColor(s_ground);
    if (a_sky.GetColor(s_horizon) != ground) return std::nullopt;
    return ground;
}

/// Whether every ray through the view points down. The rays through the corners span all the others, and a ray runs
/// from the near plane to the far one whatever the projection.
bool LooksBelowTheHorizon(const Camera& a_camera) {
    const Mat4 clipToWorld = glm::inverse(a_camera.Projection() * a_camera.WorldToView());
    const auto world = [&](Vec2 a_corner, float a_depth) {
        const Vec4 point = clipToWorld * Vec4(a_corner, a_depth, 1.0f);
        return Vec3(point) / point.w;
    };
    return std::ranges::all_of(std::array{Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)},
                               [&](Vec2 a_corner) { return world(a_corner, 1.0f).y < world(a_corner, -1.0f).y; });
}

}  // namespace

RenderSystem::RenderSystem()
    : m_hasGraphics(Host::Current().HasGraphics()), m_quad(std::make_shared<Mesh>(Primitives::Quad())) {
    m_backend = m_hasGraphics ? MakeGlBackend() : std::make_unique<RenderBackend>();
    m_preparation = std::make_unique<RenderPreparation>(*m_backend);
    // A track's scenery is unloaded at the start of the frame in which the next one is read in; without this, the
    // driver would hold the old one's meshes until that frame's end, beside the new one. What the tracks before it
    // alone drew would stay for good.
    Scenes::Current().OnSceneUnloaded.Add(this, [this](const std::string&) { m_backend->LetGoOfUnused(); });
    Scenes::Current().OnSceneLoaded.Add(this, [this](Scene& a_scene) { m_loaded.emplace_back(a_scene); });
}

void RenderSystem::SendLoadedMeshes() {
    for (const Handle<Scene>& scene : std::exchange(m_loaded, {})) {
        if (!scene || scene->Root().IsBeingDestroyed()) continue;
        for (const MeshRenderer* renderer : scene->Root().GetComponentsInChildren<MeshRenderer>()) {
            const bool staying = renderer->IsActiveAndEnabled() && !renderer->Object().IsBeingDestroyed();
            if (staying && renderer->GetMesh()) m_backend->Send(*renderer->GetMesh());
        }
    }
}

void RenderSystem::Add(RenderSource& a_source) {
    m_sources.emplace_back(a_source);
}

void RenderSystem::Remove(RenderSource& a_source) {
    // Emptied, not erased: a source may leave while the list is being walked.
    const auto source = std::ranges::find(m_sources, &a_source, &Handle<RenderSource>::Get);
    if (source != m_sources.end()) *source = nullptr;
}

void RenderSystem::Blit(const Texture* a_source, const RenderTexture* a_target, const Material* a_material,
                        int a_pass) {
    // Drawing between frames changes what the next frame shows without changing what it draws.
    if (!m_inFrame) m_redrawDue = true;
    if (!a_material && !m_copyMaterial) m_copyMaterial = Material::Create("Hidden/Copy");
    BeginPass({.target = a_target, .size = SizeOf(a_target)});
    SetView({}, FlatProjection(Vec2(1.0f)));
    Cover(a_material ? *a_material : *m_copyMaterial, a_pass, a_source);
}

void RenderSystem::Prepare(double a_seconds, double a_secondsLeft) {
    if (!m_inFrame && m_hasGraphics) m_preparation->Work(a_seconds, a_secondsLeft);
}

void RenderSystem::DrawOnScreen(const DrawItem& a_item) {
    if (!m_inFrame) m_redrawDue = true;
    SetView({}, FlatProjection(Vec2(1.0f)));
    Draw(a_item);
}

Bitmap RenderSystem::ReadPixels(const RenderTexture* a_source) {
    Bitmap pixels = m_backend->ReadPixels(a_source, SizeOf(a_source));
    if (!a_source) {
        const auto bytes = pixels.Bytes();
        for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    }
    return pixels;
}

void RenderSystem::OnPhase(FramePhase a_phase) {
    if (a_phase != FramePhase::Render) return;
    m_skipping = !m_drawsFrames || !m_hasGraphics;
    m_inFrame = true;
    m_windowWiped = false;
    m_statistics = {};
    const ScopeExit finish([this] {
        FinishFrame();
        m_skipping = m_inFrame = false;
        m_pool.EndFrame();
        m_batcher.EndFrame();
        m_backend->DropOrphans();
        m_preparation->LetGoOfShadersInUse();
        SendLoadedMeshes();
    });
    std::erase_if(m_sources, [](const Handle<RenderSource>& a_source) { return !a_source; });
    if (!m_skipping) m_backend->HoldFrame();
    DrawFrame();
}

void RenderSystem::FinishFrame() {
    if (m_skipping) {
        // The window no longer shows what the game holds.
        m_redrawDue = true;
        return;
    }
    const Fingerprint frame = m_backend->HeldFingerprint();
    m_statistics.drawn = std::exchange(m_redrawDue, false) || frame != m_shown || m_backend->HasDrawnHeld();
    m_backend->ReleaseFrame(m_statistics.drawn);
    m_shown = frame;
}

void RenderSystem::DrawFrame() {
    std::vector<Handle<Camera>> drawn;
    // Chosen one at a time, because a camera's events may bring a later camera into being.
    for (;;) {
        Camera* next = nullptr;
        for (Camera* camera : m_cameras) {
            const bool due = std::ranges::find(drawn, camera, &Handle<Camera>::Get) == drawn.end();
            if (due && (!next || camera->Order() < next->Order())) next = camera;
        }
        if (!next) break;
        drawn.emplace_back(next);
        Log::Guard([&] { Render(*next, {}); });
    }
    if (!m_skipping) DrawOverlay();
}

void RenderSystem::Render(Camera& a_camera, Replacement a_replacement) {
    m_preCull(a_camera);
    const ScopeExit after([&] { Log::Guard([&] { m_postRender(a_camera); }); });
    if (!m_skipping) DrawView(a_camera, a_replacement);
}

void RenderSystem::DrawView(Camera& a_camera, Replacement a_replacement) {
    a_camera.m_frustum = Frustum(a_camera.Projection() * a_camera.WorldToView());
    m_items.clear();
    // By index: a source may add another.
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        if (RenderSource* source = m_sources[i].Get()) source->Submit(a_camera, m_items);
    }
    if (a_replacement.shader) {
        std::erase_if(m_items, [&](const DrawItem& a_item) {
            const Shader* own = a_item.material ? a_item.material->GetShader().get() : nullptr;
            return !own || own->Tag(a_replacement.tag) != a_replacement.shader->Tag(a_replacement.tag);
        });
    }
    const std::size_t opaqueCount = Batcher::Sort(m_items);

    const Background background = BackgroundOf(a_camera);
    BeginView(a_camera, background.clearColor);
    RunCommands(a_camera, CameraEvent::BeforeOpaque);
    // The sky goes after what is solid, which hides most of it, but before decals, which leave no depth.
    const auto solidEnd =
        std::ranges::find_if(m_items.begin(), m_items.begin() + opaqueCount,
                             [](const DrawItem& a_item) { return a_item.material->Queue() >= RenderQueue::k_decal; });
    DrawAll({m_items.begin(), solidEnd}, a_replacement.shader);
    if (background.drawSky) Cover(*m_settings.sky, 0, nullptr);
    DrawAll({solidEnd, m_items.end()}, a_replacement.shader);
    RunCommands(a_camera, CameraEvent::AfterEverything);
}

void RenderSystem::DrawOverlay() {
    m_items.clear();
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        if (RenderSource* source = m_sources[i].Get()) source->SubmitOverlay(m_items);
    }
    Batcher::Sort(m_items);
    const IVec2 size = SizeOf(nullptr);
    BeginPass({.size = size});
    SetView({}, FlatProjection(size));
    DrawAll(m_items, nullptr);
}

RenderSystem::Background RenderSystem::BackgroundOf(const Camera& a_camera) const {
    const Camera::Clear clear = a_camera.GetClear();
    if (clear == Camera::Clear::Depth || clear == Camera::Clear::Nothing) return {};
    if (clear == Camera::Clear::Color || !m_settings.sky) return {.clearColor = a_camera.BackgroundColor()};
    // Drawn after what is solid, the sky costs a test of every pixel even where it shows on none; a view that sees
    // only sky of one colour is wiped with it instead. Otherwise the sky covers every pixel that nothing solid covers,
    // so wiping the colour first would be wasted.
    if (const auto below = SkyBelowTheHorizon(*m_settings.sky); below && LooksBelowTheHorizon(a_camera)) {
        return {.clearColor = below};
    }
    return {.drawSky = true};
}

void RenderSystem::BeginView(const Camera& a_camera, std::optional<Color> a_clearColor) {
    static const PropertyId s_depthTexture = "_CameraDepthTexture";
    RenderPass pass{.target = a_camera.Target().get(),
                    .size = a_camera.PixelSize(),
                    .clearColor = a_clearColor,
                    .clearDepth = a_camera.GetClear() != Camera::Clear::Nothing};
    if (a_camera.MakesDepthTexture() && pass.target) {
        const auto depth = m_pool.Take({.size = pass.size, .depthBits = 24, .depthOnly = true});
        m_pool.Release(depth);
        m_globals.SetTexture(s_depthTexture, depth);
        pass.depth = depth.get();
    }
    BeginPass(pass);
    SetView(a_camera.WorldToView(), a_camera.Projection());
    SetLighting(a_camera);
}

void RenderSystem::BeginPass(RenderPass a_pass) {
    static const PropertyId s_targetSize = "_TargetSize";
    // The window holds rubbish at the start of a frame.
    if (!a_pass.target && !std::exchange(m_windowWiped, true)) {
        a_pass.clearColor = a_pass.clearColor.value_or(k_black);
        a_pass.clearDepth = true;
    }
    m_globals.SetVector(s_targetSize, Vec4(a_pass.size, 1.0f / Vec2(a_pass.size)));
    m_backend->BeginPass(a_pass);
}

void RenderSystem::SetView(const Mat4& a_worldToView, const Mat4& a_projection) {
    static const PropertyId s_viewToWorld = "_ViewToWorld", s_projection = "_Projection",
                            s_worldToClip = "_WorldToClip", s_time = "_Time";
    m_globals.SetMatrix(s_viewToWorld, glm::inverse(a_worldToView));
    m_globals.SetMatrix(s_projection, a_projection);
    m_globals.SetMatrix(s_worldToClip, a_projection * a_worldToView);
    m_globals.SetFloat(s_time, static_cast<float>(Time::Scaled()));
}

void RenderSystem::SetLighting(const Camera& a_camera) {
    const auto sun = std::find_if(m_lights.rbegin(), m_lights.rend(), [&a_camera](const Light* a_light) {
        return (a_light->CullingMask() & a_camera.CullingMask()) != LayerMask();
    });
    const bool sunny = sun != m_lights.rend();
    m_globals.SetVector("_SunDirection", Vec4(sunny ? -(*sun)->GetTransform().Forward() : k_up, 0.0f));
    m_globals.SetColor("_SunColor", sunny ? (*sun)->GetColor() * (*sun)->Intensity() : k_black);
    m_globals.SetColor("_AmbientSky", m_settings.ambientSky);
    m_globals.SetColor("_AmbientGround", m_settings.ambientGround);
    m_globals.SetColor("_FogColor", m_settings.fog.color);
    m_globals.SetVector("_FogParameters", FogParameters(m_settings.fog));
    m_globals.SetTexture("_LightMap", m_settings.lightMap);
    m_globals.SetVector("_LightMapArea", Vec4(m_settings.lightMapArea.Min(), 1.0f / m_settings.lightMapArea.Size()));
}

void RenderSystem::RunCommands(const Camera& a_camera, CameraEvent a_event) {
    for (const auto& [event, buffer] : a_camera.CommandBuffers()) {
        if (event != a_event) continue;
        for (const CommandBuffer::Command& command : buffer.Commands()) {
            Draw({command.mesh.get(), command.submesh, command.material.get(), command.pass, command.matrix});
        }
    }
}

void RenderSystem::DrawAll(std::span<const DrawItem> a_items, const Shader* a_replacement) {
    while (!a_items.empty()) Draw(m_batcher.TakeBatch(a_items), a_replacement);
}

void RenderSystem::Draw(const DrawItem& a_item, const Shader* a_replacement) {
    if (m_skipping || !a_item.mesh || !a_item.material || !a_item.material->GetShader()) return;
    ++m_statistics.drawCalls;
    m_statistics.triangles += static_cast<int>(a_item.mesh->GetSubmesh(a_item.submesh).indexCount / 3);
    m_backend->Draw(a_item, a_replacement ? *a_replacement : *a_item.material->GetShader(), m_globals);
}

void RenderSystem::Cover(const Material& a_material, int a_pass, const Texture* a_texture) {
    Draw({m_quad.get(), 0, &a_material, a_pass, glm::translate(Mat4(), Vec3(0.5f, 0.5f, 0.0f)), a_texture});
}
