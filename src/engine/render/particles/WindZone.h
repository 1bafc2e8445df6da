#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Blows along its object's +z, everywhere, on particle systems that respond to wind.
class WindZone final : public Component {
public:
    static void Describe(Fields<WindZone>& a_fields);

    /// Of all enabled zones together, in metres per second squared.
    static Vec3 TotalForce();

private:
    struct Enabled {
        std::vector<const WindZone*> zones;
    };

    void OnEnable() override;
    void OnDisable() override;

    float m_strength = 1.0f;
};
