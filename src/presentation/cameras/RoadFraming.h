#pragma once

#include <array>
#include <span>

#include "engine/core/math/Math.h"

/// Works out which part of the road ahead the framing camera should centre on.
namespace RoadFraming {

inline constexpr int k_framingCameraSampleCount = 80;
inline constexpr float k_framingCameraSampleSpacing = 0.5f;  ///< metres
inline constexpr float k_offscreenCull = 0.2f;               ///< share of the screen beyond each edge

/// The car, the marks ahead of it, and the end of the stretch.
template <class T>
using Samples = std::array<T, k_framingCameraSampleCount + 2>;

/// The marks are fixed on the track, so that they do not swim as the car moves. On a track that does not loop they stop
/// at its end, just short of its length, which the track would take round to its start.
Samples<float> SampleDistances(float a_carDistance, float a_trackLength, bool a_looped);

/// From the car, which is the first sample, to the centre of a box that grows along the road until it has the given
/// size or the road leaves the screen. All are in shares of the screen.
Vec2 OffsetToCentre(std::span<const Vec2> a_samples, Vec2 a_maxBoxSize);

}  // namespace RoadFraming
