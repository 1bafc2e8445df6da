#include "ui/cameras/UIScreenShotBlur.h"

#include <algorithm>

#include "engine/core/ScopeExit.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/shading/Material.h"
#include "engine/render/textures/RenderTexture.h"
#include "ui/cameras/ScreenCameras.h"

REGISTER_TYPE(UIScreenShotBlur);

void UIScreenShotBlur::Describe(Fields<UIScreenShotBlur>& a_fields) {
    a_fields.Base<Component>().FIELD(m_blurMaterial).FIELD(m_blurDarken).FIELD(m_blurStartRadius);
    a_fields.FIELD(m_renderTextureSize).METHOD(StartCapture);
}

void UIScreenShotBlur::OnCreate() {
    const IVec2 window = Host::Current().WindowSize();
    const int height = window.x > 0 ? RoundToInt(static_cast<double>(m_renderTextureSize) * window.y / window.x) : 0;
    if (height <= 0) return Log::Error("UIScreenShotBlur unable to create the blur render texture!");
    m_renderTexture =
        std::make_shared<RenderTexture>(RenderTexture::Options{.size = {m_renderTextureSize, height}, .depthBits = 24});
}

void UIScreenShotBlur::StartCapture() {
    m_captureRoutine.Stop();
    if (m_renderTexture && m_blurMaterial) m_captureRoutine = StartRoutine(Capture());
}

Routine UIScreenShotBlur::Capture() {
    co_await NextFrame();
    const Handle<Camera> camera = ScreenCameras::Exists() ? ScreenCameras::Get()->MainCamera() : nullptr;
    if (camera && !camera->IsEnabled()) {
        camera->SetEnabled(true);
        // Also when the capture is abandoned meanwhile.
        const ScopeExit switchOff([camera] {
            if (camera) camera->SetEnabled(false);
        });
        co_await NextFrame();
        co_await EndOfFrame();
    } else {
        co_await EndOfFrame();
    }
    Blur();
}

void UIScreenShotBlur::Blur() const {
    RenderSystem& renderer = RenderSystem::Current();
    RenderTexturePool& pool = renderer.TemporaryTextures();
    const RenderTexture::Options quarter{.size = glm::max(m_renderTexture->Size() / 4, IVec2(1))};
    const Asset<RenderTexture> picture = pool.Take(quarter);
    const Asset<RenderTexture> halfBlurred = pool.Take(quarter);

    // The window holds the view only now, at the end of a frame.
    const Texture view(renderer.ReadPixels(), {.mipMaps = true});
    m_blurMaterial->SetFloat("_Darken", m_blurDarken);
    renderer.Blit(&view, picture.get(), m_blurMaterial.get(), 0);
    for (const float spread : {1.0f, 2.0f, 4.0f}) {
        m_blurMaterial->SetFloat("_Radius", m_blurStartRadius * spread);
        renderer.Blit(picture.get(), halfBlurred.get(), m_blurMaterial.get(), 1);
        renderer.Blit(halfBlurred.get(), picture.get(), m_blurMaterial.get(), 2);
    }
    renderer.Blit(picture.get(), m_renderTexture.get());
    pool.Release(picture);
    pool.Release(halfBlurred);
}
