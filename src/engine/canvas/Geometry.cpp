/*
 * Reads edges from a bare number or an array, and writes them as four numbers.
 */
#include "engine/canvas/Geometry.h"

void Codec<Edges>::Read(const DataReader& a_reader, Edges& a_value) {
    const auto numbers =
        a_reader.Value().AsArray() ? a_reader.Read<std::vector<float>>() : std::vector{a_reader.Float()};
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) a_reader.Fail("expected one, two or four numbers");
    // The remainder repeats short lists: [8, 4] gives left 8, top 4, right 8 and bottom 4.
    a_value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

Json Codec<Edges>::Write(const Edges& a_value) {
    return ToJson(Vec4(a_value.left, a_value.top, a_value.right, a_value.bottom));
}
