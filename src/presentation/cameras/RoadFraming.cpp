/*
 * Picks distances along the road, and finds how far the centre of a box around the resulting
 * screen points lies from the car. The box grows point by point on both axes, and stops at the
 * first point off the screen or once both axes are full.
 */
#include "presentation/cameras/RoadFraming.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace RoadFraming {

namespace {

constexpr float k_lowLimit = -k_offscreenCull;
constexpr float k_highLimit = 1.0f + k_offscreenCull;

/// The box along one axis.
struct Extent {
    // With both bounds at 0.5 and a size of 0.1, a value of 0.8 moves high to 0.6 and sets full.
    void Include(float a_value, float a_maxSize) {
        if (full) return;
        low = std::min(low, std::max(a_value, high - a_maxSize));
        high = std::max(high, std::min(a_value, low + a_maxSize));
        full = a_value < low || a_value > high;
    }
    float Centre() const { return (low + high) / 2.0f; }

    float low;
    float high;
    bool full = false;
};

bool IsOffScreen(Vec2 a_point) {
    return std::min(a_point.x, a_point.y) < k_lowLimit || std::max(a_point.x, a_point.y) > k_highLimit;
}

// An axis already inside its limit gives a negative share and so has no say. From y 1.5 with the
// previous y at 1.0, the share is 0.6 and the result 1.2.
Vec2 PulledBack(Vec2 a_point, Vec2 a_previous) {
    const Vec2 back = a_previous - a_point;
    float share = 0.0f;
    for (const int axis : {0, 1}) {
        if (back[axis] == 0.0f) continue;
        share = std::max(share, ((back[axis] > 0.0f ? k_lowLimit : k_highLimit) - a_point[axis]) / back[axis]);
    }
    // No further than the previous sample, which is itself off the screen when the car is.
    return Lerp(a_point, a_previous, share);
}

}  // namespace

Samples<float> SampleDistances(float a_carDistance, float a_trackLength, bool a_looped) {
    // A car at 12.3 has its last mark at 12.0, so the samples run 12.3, 12.5, 13.0 and on to 52.0,
    // then 52.3.
    const float lastMark = a_carDistance - std::fmod(a_carDistance, k_framingCameraSampleSpacing);
    Samples<float> distances{a_carDistance};
    for (int i = 1; i <= k_framingCameraSampleCount; ++i) {
        distances[i] = lastMark + static_cast<float>(i) * k_framingCameraSampleSpacing;
    }
    distances.back() = a_carDistance + k_framingCameraSampleCount * k_framingCameraSampleSpacing;
    if (!a_looped) {
        const float end = std::nextafter(a_trackLength, 0.0f);
        for (float& distance : distances) distance = std::min(distance, end);
    }
    return distances;
}

Vec2 OffsetToCentre(std::span<const Vec2> a_samples, Vec2 a_maxBoxSize) {
    const Vec2 car = a_samples.front();
    Extent x{car.x, car.x};
    Extent y{car.y, car.y};
    for (std::size_t i = 1; i < a_samples.size(); ++i) {
        const bool clipped = IsOffScreen(a_samples[i]);
        const Vec2 sample = clipped ? PulledBack(a_samples[i], a_samples[i - 1]) : a_samples[i];
        x.Include(sample.x, a_maxBoxSize.x);
        y.Include(sample.y, a_maxBoxSize.y);
        if (clipped || (x.full && y.full)) break;
    }
    return Vec2(x.Centre(), y.Centre()) - car;
}

}  // namespace RoadFraming
