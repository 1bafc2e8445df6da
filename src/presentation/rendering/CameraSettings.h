#pragma once

#include "engine/render/Camera.h"
#include "presentation/rendering/PostEffectsCameraController.h"

/// The render path, on the main camera: a depth pre-pass, the scene in a texture at the device's scale, particles in a
/// smaller one, and a second camera that puts them on the screen under its own effects.
class CameraSettings final : public Component {
public:
    static constexpr int k_mainRenderHeightMin = 540;

    static void Describe(Fields<CameraSettings>& a_fields);

    bool PostEffectsActive() const { return m_postEffectsScript && m_postEffectsScript->Active(); }
    void SetPostEffectsActive(bool a_active);
    void EmitMudSplatter(ScreenSplat a_splat, float a_duration);
    void OnRestart();

    static float GetMainRenderResolutionScale();
    static float GetParticleResolutionScale();
    static int GetMainRenderHeight(float a_scale);
    static int GetWidthFromHeight(int a_height);
    static bool IsSceneCamera(const Camera& /*a_camera*/) { return false; }

    /// Lays this frame's particle texture over whatever was last drawn to. The frame itself has no need of it.
    void DrawOffScreenParticles();
    void UpdateOnPreCull(Camera& a_camera);
    void UpdateOnPostRender(Camera& a_camera);

private:
    enum class CameraID { Other, Main, PostEffects };

    /// Only the first enabled instance hooks the cameras.
    struct Hooks {
        bool m_registered = false;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    CameraID GetCameraID(const Camera& a_camera) const;
    bool RenderDepth(const Camera& a_camera);
    bool CreatePostEffects(const Camera& a_camera);
    void SetUpPostEffects(Camera& a_camera);
    bool RenderOffScreenParticles(Camera& a_camera);
    void DrawToScreen(Camera& a_camera);
    void CreateQuad();
    void DisableDepth();
    void DisableOffScreenParticles();
    void DisablePostEffects(bool a_disableEditorFlag, bool a_deleteInstance);

    bool m_enableDepth = true;
    LayerMask m_depthLayerMask;
    bool m_enablePostEffects = false;
    bool m_enableOffScreenParticles = false;
    LayerMask m_particlesLayerMask;

    Handle<Camera> m_depthCam;
    Asset<Shader> m_depthShader;
    Handle<Camera> m_postEffectsCam;
    Handle<SceneObject> m_postEffectsInstance;
    Handle<PostEffectsCameraController> m_postEffectsScript;
    bool m_postEffectsEnabled = false;  ///< the main render texture is set up this frame
    Asset<Shader> m_mainRenderTextureShader;
    Asset<Material> m_mainRenderTextureMaterial;
    Asset<Mesh> m_fullScreenQuad;
    Handle<Camera> m_particlesCam;
    Asset<Shader> m_offScreenParticleShader;
    Asset<Material> m_offScreenParticleMaterial;
    bool m_offScreenParticlesEnabled = false;  ///< the particle texture was rendered this frame
    LayerMask m_originalCullingMask;
};
