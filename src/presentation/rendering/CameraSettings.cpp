/*
 * Draws the main camera's scene into a texture and shows it with a second camera, driven by two
 * render events. Before the main camera culls, UpdateOnPreCull renders depth, redirects the camera
 * and may split particles off; UpdateOnPostRender undoes those changes. The post-effects camera
 * has a higher order, so its own events come later in the frame, when DrawToScreen queues the quad
 * that shows the texture. m_postEffectsEnabled and m_offScreenParticlesEnabled carry the outcome
 * from the first camera to the second. Helper cameras, materials and the quad are made on first
 * need.
 */
#include "presentation/rendering/CameraSettings.h"

#include <utility>

#include "engine/host/Host.h"
#include "engine/render/QualityLevels.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Template.h"
#include "presentation/rendering/DeviceQuality.h"

namespace {

constexpr const char* k_depthRendered = "DEPTH_RENDERED";
constexpr const char* k_mainRenderTexture = "MAIN_RENDER_TEXTURE";

/// It draws only when told to.
Camera& CreateCamera(std::string a_name) {
    auto& camera = SceneObject::Create(std::move(a_name)).AddComponent<Camera>();
    camera.SetEnabled(false);
    return camera;
}

void DestroyObject(Handle<Camera>& a_camera) {
    if (a_camera) a_camera->Object().Destroy();
    a_camera = nullptr;
}

/// Looks for it until it is found.
bool IsUsable(Asset<Shader>& a_shader, std::string_view a_name) {
    // A shader that was found but is unsupported is kept, so DrawToScreen can tell the two
    // failures apart by whether the handle is set.
    if (!a_shader) a_shader = Shader::Find(a_name);
    return a_shader && a_shader->IsSupported();
}

/// The pool leaves a texture alone until the frame ends, so it can go back before it is drawn into.
Asset<RenderTexture> TextureForThisFrame(const RenderTexture::Options& a_options) {
    RenderTexturePool& pool = RenderSystem::Current().TemporaryTextures();
    const Asset<RenderTexture> texture = pool.Take(a_options);
    pool.Release(texture);
    return texture;
}

// At 1920x1080 and half scale this is 960x540. At 1280x720 the height of 360 is raised to 540 and
// the width follows from the raised height, again 960, so the proportions hold.
IVec2 MainRenderSize() {
    const int height = CameraSettings::GetMainRenderHeight(CameraSettings::GetMainRenderResolutionScale());
    return {std::max(CameraSettings::GetWidthFromHeight(height), 1), height};
}

void MatchView(Camera& a_pass, const Camera& a_main, LayerMask a_layers, float a_orderOffset) {
    // The copy has to come first: the clear mode, culling mask and order set below differ from the
    // main camera's and would be overwritten by it.
    a_pass.CopyFrom(a_main);
    a_pass.SetProjection(a_main.Projection());
    a_pass.SetClear(Camera::Clear::Color);
    a_pass.SetCullingMask(a_layers);
    a_pass.SetOrder(a_main.Order() + a_orderOffset);
}

}  // namespace

REGISTER_TYPE(CameraSettings);

void CameraSettings::Describe(Fields<CameraSettings>& a_fields) {
    a_fields.Base<Component>().FIELD(m_enableDepth).FIELD(m_depthLayerMask).FIELD(m_enablePostEffects);
    a_fields.FIELD(m_enableOffScreenParticles).FIELD(m_particlesLayerMask);
}

void CameraSettings::SetPostEffectsActive(bool a_active) {
    if (m_postEffectsScript) m_postEffectsScript->SetActive(a_active);
}

void CameraSettings::EmitMudSplatter(ScreenSplat a_splat, float a_duration) {
    if (m_postEffectsScript) m_postEffectsScript->EmitMudSplatter(a_splat, a_duration);
}

void CameraSettings::OnRestart() {
    if (m_postEffectsScript) m_postEffectsScript->OnRestart();
}

float CameraSettings::GetMainRenderResolutionScale() {
    return DeviceQuality::ResolutionScaleToFloat(DeviceQuality::MainRenderTextureResolutionScale());
}

float CameraSettings::GetParticleResolutionScale() {
    return DeviceQuality::ResolutionScaleToFloat(DeviceQuality::ParticleRenderTextureResolutionScale());
}

// Rounds down, then applies the minimum, so on a screen less than 540 high the result exceeds the
// screen itself.
int CameraSettings::GetMainRenderHeight(float a_scale) {
    return std::max(FloorToInt(static_cast<float>(DeviceQuality::FullScreenHeight()) * a_scale), k_mainRenderHeightMin);
}

int CameraSettings::GetWidthFromHeight(int a_height) {
    // Multiplied before it is divided, as the integer ratio alone would lose its fraction: 1920 *
    // 810 / 1080 is 1440, while 1920 / 1080 is 1.
    return DeviceQuality::FullScreenWidth() * a_height / DeviceQuality::FullScreenHeight();
}

void CameraSettings::DrawOffScreenParticles() {
    // Reading the flag also clears it, so the texture is used once, here or in DrawToScreen,
    // whichever comes first. A set flag implies that the material exists, because
    // RenderOffScreenParticles creates it before reporting success.
    if (!std::exchange(m_offScreenParticlesEnabled, false)) return;
    const auto corner = [](Vec2 a_uv) { return Vertex{.position = {a_uv, 0.0f}, .color = Color{1, 0, 0}, .uv = a_uv}; };
    Mesh quad;
    quad.Edit().AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    RenderSystem::Current().DrawOnScreen({.mesh = &quad, .material = m_offScreenParticleMaterial.get(), .pass = 1});
}

void CameraSettings::UpdateOnPreCull(Camera& a_camera) {
    const CameraID id = GetCameraID(a_camera);
    // The flag holds only if the main camera's texture was set up beforehand; without it there is
    // nothing to show.
    if (id == CameraID::PostEffects && m_postEffectsEnabled) DrawToScreen(a_camera);
    if (id != CameraID::Main) return;

    // Taken again every frame rather than once at start-up: a window can be resized, and a scene drawn at the size it
    // had then would be stretched or squeezed onto the new one.
    DeviceQuality::CaptureScreenSize();
    // Saved before RenderOffScreenParticles takes the particle layers out of the mask.
    m_originalCullingMask = a_camera.CullingMask();
    const bool depthRendered = m_enableDepth && RenderDepth(a_camera);
    if (!m_enablePostEffects) return;
    SetUpPostEffects(a_camera);
    // Particles depend on both earlier steps, and on the main texture because they are blended in
    // when DrawToScreen shows it. If a condition fails, they stay in the main camera's mask and
    // are drawn with the scene.
    if (m_postEffectsEnabled && depthRendered && m_enableOffScreenParticles) {
        m_offScreenParticlesEnabled = RenderOffScreenParticles(a_camera);
    }
}

void CameraSettings::UpdateOnPostRender(Camera& a_camera) {
    const CameraID id = GetCameraID(a_camera);
    if (id == CameraID::Main) {
        PropertyBlock& globals = RenderSystem::Current().Globals();
        // Without this the next frame would save the trimmed mask as the original, and the
        // particle layers would stay missing even after the separate pass stopped.
        a_camera.SetCullingMask(m_originalCullingMask);
        globals.SetKeyword(k_depthRendered, false);
        a_camera.SetTarget(nullptr);
        globals.SetKeyword(k_mainRenderTexture, false);
    } else if (id == CameraID::PostEffects) {
        // DrawToScreen adds a command each time it gets that far, so they would pile up from frame
        // to frame.
        a_camera.RemoveAllCommandBuffers();
        m_postEffectsEnabled = false;
    }
}

void CameraSettings::OnEnable() {
    if (std::exchange(World::Service<Hooks>().m_registered, true)) return;
    RenderSystem::Current().PreCull().Add(this, &CameraSettings::UpdateOnPreCull);
    RenderSystem::Current().PostRender().Add(this, &CameraSettings::UpdateOnPostRender);
}

void CameraSettings::OnUpdate() {
    // Also finishes a failure in DrawToScreen, which turns the switch off from inside the
    // post-effects camera's own callback and leaves the instance for this call to destroy.
    if (!m_enablePostEffects) DisablePostEffects(false, true);
}

void CameraSettings::OnDisable() {
    RenderSystem::Current().PreCull().RemoveAll(this);
    RenderSystem::Current().PostRender().RemoveAll(this);
    World::Service<Hooks>().m_registered = false;
    DisableDepth();
    DisableOffScreenParticles();
    DisablePostEffects(false, true);
}

CameraSettings::CameraID CameraSettings::GetCameraID(const Camera& a_camera) const {
    // An orthographic camera, even the main one, stays out of this path until a post-effects
    // camera exists.
    if (a_camera.IsOrthographic() && !m_postEffectsCam) return CameraID::Other;
    if (&a_camera == Camera::Main()) return CameraID::Main;
    return m_postEffectsCam == &a_camera ? CameraID::PostEffects : CameraID::Other;
}

// Renders at once, inside the main camera's pre-cull, so the depth is there before the scene is
// drawn. When the shader is not usable the keyword is left alone, and UpdateOnPreCull skips the
// separate particle pass too.
bool CameraSettings::RenderDepth(const Camera& a_camera) {
    if (!IsUsable(m_depthShader, "Hidden/DepthTextureReplacement")) return false;
    if (!m_depthCam) m_depthCam = CreateCamera("DepthCamera");
    MatchView(*m_depthCam, a_camera, m_depthLayerMask, -2.0f);
    m_depthCam->SetMakesDepthTexture(true);
    m_depthCam->SetTarget(TextureForThisFrame({.size = MainRenderSize()}));
    m_depthCam->RenderWithShader(m_depthShader, "RenderType");
    RenderSystem::Current().Globals().SetKeyword(k_depthRendered, true);
    return true;
}

// Both failures switch m_enablePostEffects off, so the load and its warning are not repeated every
// frame. A template without a camera has already been instantiated when that shows, so that branch
// destroys the instance as well.
bool CameraSettings::CreatePostEffects(const Camera& a_camera) {
    const auto original = Assets::LoadResource<Template>("PostEffectsCamera");
    if (!original) {
        Log::Warning("CameraSettings: the post-effects camera template was not found.");
        DisablePostEffects(true, false);
        return false;
    }
    const Transform& eye = a_camera.GetTransform();
    m_postEffectsInstance = original->Root().Instantiate(eye.Position(), eye.Rotation(), &a_camera.Object());
    m_postEffectsScript = m_postEffectsInstance->GetComponent<PostEffectsCameraController>();
    m_postEffectsCam = m_postEffectsInstance->GetComponent<Camera>();
    if (!m_postEffectsCam) {
        Log::Warning("CameraSettings: the post-effects camera template has no camera.");
        DisablePostEffects(true, true);
        return false;
    }
    m_postEffectsCam->SetOrder(a_camera.Order() + 1.0f);
    return true;
}

void CameraSettings::SetUpPostEffects(Camera& a_camera) {
    // The instance is made once and then kept. On failure the camera's target is untouched and
    // m_postEffectsEnabled stays off.
    if (!m_postEffectsInstance && !CreatePostEffects(a_camera)) return;
    const IVec2 size = MainRenderSize();
    Asset<RenderTexture> target = TextureForThisFrame(
        {.size = size, .depthBits = 24, .mipMaps = true, .samples = QualityLevels::Current().Samples()});
    // Shown pixel for pixel, a scene drawn at the window's size needs no filtering, which without a GPU is a good part
    // of the cost of showing it.
    const bool fullSize = size == Host::Current().WindowSize();
    target->SetSampling({.filter = fullSize ? Sampling::Filter::Nearest : Sampling::Filter::Linear});
    a_camera.SetTarget(std::move(target));
    PropertyBlock& globals = RenderSystem::Current().Globals();
    // The local handle was moved from just above, so the texture is read back from the camera.
    globals.SetTexture("_MainRenderTexture", a_camera.Target());
    globals.SetKeyword(k_mainRenderTexture, true);
    m_postEffectsEnabled = true;
}

bool CameraSettings::RenderOffScreenParticles(Camera& a_camera) {
    const float scale = GetParticleResolutionScale();
    // A separate pass gains only at a lower resolution than the scene's. By the tiers in
    // DeviceQuality, Low has 0.25 against 0.5 and goes on, while VeryHigh has 1 against 1 and
    // stops here.
    if (scale >= GetMainRenderResolutionScale()) return false;
    if (!IsUsable(m_offScreenParticleShader, "Hidden/OffScreenParticlesBlend")) return false;
    if (!m_offScreenParticleMaterial)
        m_offScreenParticleMaterial = std::make_shared<Material>(m_offScreenParticleShader);
    if (!m_particlesCam) m_particlesCam = CreateCamera("OffScreenParticlesCamera");

    // Comes after the last early return, so that a refusal above leaves the particles visible in
    // the main camera.
    a_camera.SetCullingMask(a_camera.CullingMask() & ~m_particlesLayerMask);
    // The minimum height of the main texture does not apply here: 1280x720 at quarter scale gives
    // 320x180.
    const IVec2 size = Vec2(DeviceQuality::FullScreenWidth(), DeviceQuality::FullScreenHeight()) * scale;
    MatchView(*m_particlesCam, a_camera, m_particlesLayerMask, -1.0f);
    m_particlesCam->SetBackgroundColor(k_clear);
    m_particlesCam->SetTarget(TextureForThisFrame({.size = glm::max(size, 1), .depthBits = 16}));
    m_particlesCam->Render();
    RenderSystem::Current().Globals().SetTexture("_OffScreenParticlesTexture", m_particlesCam->Target());
    return true;
}

void CameraSettings::DrawToScreen(Camera& a_camera) {
    if (!IsUsable(m_mainRenderTextureShader, "Hidden/MainRenderTextureToScreen")) {
        Log::Warning(m_mainRenderTextureShader ? "MainRenderTextureToScreen shader is not supported."
                                               : "MainRenderTextureToScreen shader does not exist.");
        return DisablePostEffects(true, false);
    }
    if (!m_mainRenderTextureMaterial)
        m_mainRenderTextureMaterial = std::make_shared<Material>(m_mainRenderTextureShader);
    if (!m_fullScreenQuad) CreateQuad();
    CommandBuffer command;
    // The last argument is 1 only when this frame has a particle texture to blend in.
    command.DrawMesh(m_fullScreenQuad, a_camera.GetTransform().WorldToLocal(), m_mainRenderTextureMaterial, 0,
                     std::exchange(m_offScreenParticlesEnabled, false) ? 1 : 0);
    a_camera.AddCommandBuffer(CameraEvent::BeforeOpaque, std::move(command));
}

void CameraSettings::CreateQuad() {
    // Corners are numbered in the order of the loop below, so the triangles 0-1-2 and 1-3-2 share
    // the edge from 1 to 2 and wind the same way. There, uv * 2 - 1 spreads 0..1 over -1..1:
    // corner 1, at uv (1, 0), lands at (1, -1).
    Geometry quad{.indices = {0, 1, 2, 1, 3, 2}};
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        quad.vertices.push_back({.position = {uv * 2.0f - 1.0f, 0.0f}, .uv = uv});
    }
    m_fullScreenQuad = std::make_shared<Mesh>(std::move(quad));
}

void CameraSettings::DisableDepth() {
    DestroyObject(m_depthCam);
}

void CameraSettings::DisableOffScreenParticles() {
    DestroyObject(m_particlesCam);
    m_offScreenParticlesEnabled = false;
}

// The flags tell a lasting stop from a passing one: a_disableEditorFlag also clears the switch
// that UpdateOnPreCull reads, so nothing is rebuilt until it is set again. DrawToScreen makes a
// new quad when it next needs one, while the shader and material are kept.
void CameraSettings::DisablePostEffects(bool a_disableEditorFlag, bool a_deleteInstance) {
    if (a_deleteInstance && m_postEffectsInstance) std::exchange(m_postEffectsInstance, nullptr)->Destroy();
    m_fullScreenQuad = nullptr;
    m_postEffectsEnabled = false;
    if (a_disableEditorFlag) m_enablePostEffects = false;
}
