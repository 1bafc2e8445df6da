#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// A sun: parallel light along its object's +z. The one enabled last lights the scene.
class Light final : public Component {
public:
    static void Describe(Fields<Light>& a_fields);

    Color GetColor() const { return m_color; }
    float Intensity() const { return m_intensity; }
    LayerMask CullingMask() const { return m_cullingMask; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Color m_color;
    float m_intensity = 1.0f;
    LayerMask m_cullingMask = LayerMask::Everything();  ///< it lights cameras that see any of these layers
};
