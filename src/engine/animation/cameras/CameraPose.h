#pragma once

#include "engine/core/math/Math.h"

/// What a camera sees.
struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;     ///< vertical, degrees
    float subjectDistance = 0.0f;  ///< metres ahead to what the shot is of

    Vec3 Subject() const { return position + rotation * k_forward * subjectDistance; }

    /// Swings round the subject, so that it stays in the picture and the horizon stays level all the way.
    static CameraPose Blend(const CameraPose& a_from, const CameraPose& a_to, float a_fraction);
};
