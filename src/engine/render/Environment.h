#pragma once

#include "engine/render/shading/Material.h"
#include "engine/scene/Component.h"

struct Fog {
    NESTED_ENUM(Mode, Linear, Exponential, ExponentialSquared);

    static void Describe(Fields<Fog>& a_fields);

    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f};
    Mode mode = Mode::ExponentialSquared;
    float density = 0.01f;  ///< per metre, for the exponential modes
    float start = 0.0f;     ///< metres, for Linear
    float end = 300.0f;

    bool operator==(const Fog&) const = default;
};

/// The air and light of the whole world.
struct RenderSettings {
    static void Describe(Fields<RenderSettings>& a_fields);

    Color ambientSky{0.52f, 0.56f, 0.66f};     ///< lights what faces up
    Color ambientGround{0.40f, 0.37f, 0.35f};  ///< lights what faces down
    Fog fog;
    Asset<Material> sky;
    Asset<Texture> lightMap;        ///< baked shade seen from above (u along x, v along z); white is full sun
    Rect lightMapArea{0, 0, 1, 1};  ///< the x and z that it covers
};

/// Makes its settings the world's while it is enabled.
class Environment final : public Component {
public:
    static void Describe(Fields<Environment>& a_fields);

private:
    /// Ahead of whatever adjusts the settings.
    int ExecutionOrder() const override { return -100; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    RenderSettings m_settings;
};
