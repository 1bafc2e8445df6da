#pragma once

#include "engine/render/renderers/Renderer.h"

/// For the scene that shows reflection cubemaps: captures them all, then swings its object to and fro and keeps its
/// renderer's material reflecting those that it is in.
class ReflectionShowcase final : public Component {
public:
    static void Describe(Fields<ReflectionShowcase>& a_fields);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Handle<Renderer> m_renderer;
    Vec3 m_swing;           ///< metres to either side
    float m_period = 8.0f;  ///< seconds

    Vec3 m_middle;
};
