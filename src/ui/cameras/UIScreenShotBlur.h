#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

class Material;
class RenderTexture;

/// Keeps a blurred, darkened copy of the view for use behind the UI.
class UIScreenShotBlur final : public Component {
public:
    static void Describe(Fields<UIScreenShotBlur>& a_fields);

    const Asset<RenderTexture>& GetRenderTexture() const { return m_renderTexture; }
    bool HasRenderTexture() const { return m_renderTexture != nullptr; }
    bool CapturingBlur() const { return m_captureRoutine.IsRunning(); }

    /// Takes two or three frames, and abandons a capture that is under way.
    void StartCapture();

private:
    void OnCreate() override;
    void OnDestroy() override { m_renderTexture.reset(); }

    Routine Capture();
    void Blur() const;

    Asset<Material> m_blurMaterial;  ///< pass 0 supplies the picture; 1 and 2 blur it across and up
    float m_blurDarken = 0.05f;
    float m_blurStartRadius = 0.0035f;  ///< a share of the picture
    int m_renderTextureSize = 512;      ///< the result's width in pixels

    Asset<RenderTexture> m_renderTexture;
    RoutineHandle m_captureRoutine;
};
