/*
 * Looks up a colour by time among sorted keys, and reads those keys from data.
 */
#include "engine/render/particles/Gradient.h"

#include <algorithm>

Color Gradient::Evaluate(float a_time) const {
    if (keys.empty()) return k_white;
    // This is the first key later than a_time, so next->time is above previous.time and the two
    // never coincide in InverseLerp, even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, a_time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, a_time));
}

void Codec<Gradient>::Read(const DataReader& a_reader, Gradient& a_gradient) {
    a_gradient.keys.clear();
    const Json::Array* list = a_reader.Value().AsArray();
    // Anything but a list that starts with a list is read as one colour, which a lone key gives at
    // every time.
    if (!list || list->empty() || !list->front().AsArray()) {
        a_gradient.keys.push_back({0.0f, a_reader.Read<Color>()});
        return;
    }
    for (const DataReader& key : a_reader.Items()) {
        const auto parts = key.Items(2, 2);
        a_gradient.keys.push_back({parts[0].Float(), parts[1].Read<Color>()});
    }
    // Evaluate's binary search needs this order; equal times pass.
    if (!std::ranges::is_sorted(a_gradient.keys, {}, &Gradient::Key::time)) a_reader.Fail("the keys are out of order");
}
