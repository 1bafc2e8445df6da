#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

/// Follows an object at a fixed offset, easing towards it each frame.
class CameraFollow final : public Component {
public:
    static void Describe(Fields<CameraFollow>& a_fields);

    /// New settings show at once.
    void OnFieldsChanged() override { Track(1.0f, 1.0f); }

private:
    void OnUpdate() override;

    void Track(float a_positionShare, float a_rotationShare);

    Handle<Transform> m_objectToFollow;
    Vec3 m_positionOffset;               ///< metres
    bool m_matchTargetRotation = false;  ///< the offset turns with the object
    bool m_lookAtTarget = false;
    Handle<Transform> m_lookAtTargetOverride;
    Vec3 m_lookAtTargetOffset;
    float m_trackingSpeed = 1.0f;  ///< share of the gap closed per second
    float m_rotationTrackingSpeed = 1.0f;
};
