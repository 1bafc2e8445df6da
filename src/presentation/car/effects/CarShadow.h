#pragma once

#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Layers.h"

/// A soft quad laid on the ground under a car, which fades as the car leaves the ground.
class CarShadow final : public Component {
public:
    /// Where the ground is felt for: behind the quad's origin, or ahead of it.
    NESTED_ENUM(Orientation, Back, Forward);

    static constexpr float k_heightOffset = 0.01f;
    static constexpr float k_fadeSpeed = 5.0f;
    static constexpr float k_rayOffsetUp = 1.0f;

    static void Describe(Fields<CarShadow>& a_fields);

    void SetOrientation(Orientation a_orientation);
    void Reset() { SetOrientation(Orientation::Back); }
    void SetRayPosition(Orientation a_orientation);
    static float GetRayOrientationOffset(Orientation a_orientation);

    Handle<Transform> RigidBody;       ///< the body that it follows
    float MinOpacityDistance = 0.3f;   ///< gone from this height
    float MaxOpacityDistance = 0.15f;  ///< whole up to this one

private:
    /// After the car has been placed for the frame.
    int ExecutionOrder() const override { return 100; }
    void OnStart() override;
    void OnLateUpdate() override;
    float OpacityAtHeight() const;

    Vec3 StartPosition;
    Vec3 RayPosition;  ///< in the body's space
    float DistToFloor = 1.0f;
    Vec3 Normal = k_up;
    Vec3 HitPoint;
    LayerMask RaycastLayerMask = LayerMask::Only(0);  ///< "Default"
    Asset<Material> m_material;
    float m_opacityOriginal = 1.0f;
    float m_opacity = 1.0f;
    Orientation m_orientation = Orientation::Back;
};
