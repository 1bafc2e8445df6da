/*
 * Converts between JSON and the basic values of data files: Read fills a value through a
 * DataReader, and Write builds the Json for it. Colours and curve keys may be read from shorter
 * forms but are written with all four numbers, so a value can be written differently from how it
 * was read.
 */
#include "engine/core/data/Codec.h"

#include "engine/core/Format.h"

namespace {

/// Up to four numbers; those left out take the default.
Vec4 ReadUpToFour(const DataReader& a_reader, std::size_t a_minCount, float a_default) {
    Vec4 numbers(a_default);
    int index = 0;
    // Nothing here checks index, so the limit of four passed to Items is what has to keep it
    // inside the vector. The items 0.2, 0.4 and 0.6 with a default of 1 give 0.2, 0.4, 0.6, 1.
    for (const DataReader& item : a_reader.Items(a_minCount, 4)) numbers[index++] = item.Float();
    return numbers;
}

}  // namespace

void Codec<bool>::Read(const DataReader& a_reader, bool& a_value) {
    a_value = a_reader.Bool();
}
Json Codec<bool>::Write(const bool& a_value) {
    return a_value;
}

void Codec<float>::Read(const DataReader& a_reader, float& a_value) {
    a_value = a_reader.Float();
}
Json Codec<float>::Write(const float& a_value) {
    return a_value;
}

void Codec<double>::Read(const DataReader& a_reader, double& a_value) {
    a_value = a_reader.Number();
}
Json Codec<double>::Write(const double& a_value) {
    return a_value;
}

void Codec<std::string>::Read(const DataReader& a_reader, std::string& a_value) {
    a_value = a_reader.String();
}
Json Codec<std::string>::Write(const std::string& a_value) {
    return a_value;
}

void Codec<Json>::Read(const DataReader& a_reader, Json& a_value) {
    a_value = a_reader.Value();
}
Json Codec<Json>::Write(const Json& a_value) {
    return a_value;
}

void Codec<Quat>::Read(const DataReader& a_reader, Quat& a_value) {
    // JSON holds a rotation as three Euler angles, so the quaternion is built from them here and
    // taken apart again in Write.
    a_value = FromEuler(a_reader.Read<Vec3>());
}
Json Codec<Quat>::Write(const Quat& a_value) {
    return ToJson(ToEuler(a_value));
}

void Codec<Color>::Read(const DataReader& a_reader, Color& a_value) {
    if (const std::string* text = a_reader.Value().AsString()) {
        const auto color = Color::FromHex(*text);
        // Fail must not return, as the next line follows color without another check.
        if (!color) a_reader.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        a_value = *color;
    } else {
        // Alpha may be left out and is then 1.
        const Vec4 channels = ReadUpToFour(a_reader, 3, 1.0f);
        a_value = {channels.r, channels.g, channels.b, channels.a};
    }
}
Json Codec<Color>::Write(const Color& a_value) {
    return Json::Array{a_value.r, a_value.g, a_value.b, a_value.a};
}

void Codec<Rect>::Read(const DataReader& a_reader, Rect& a_value) {
    const auto numbers = a_reader.Read<Vec4>();
    // The order is the one Write uses: x, y, width, height.
    a_value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}
Json Codec<Rect>::Write(const Rect& a_value) {
    return Json::Array{a_value.x, a_value.y, a_value.width, a_value.height};
}

void Codec<Curve>::Read(const DataReader& a_reader, Curve& a_value) {
    // Drops the keys the curve already had, so that the result holds just those in the data.
    a_value = {};
    for (const DataReader& key : a_reader.Items()) {
        // Time and value are required and the tangents default to 0: [2, 5] gives a key at time 2
        // with value 5 and both tangents 0.
        const Vec4 numbers = ReadUpToFour(key, 2, 0.0f);
        a_value.AddKey({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
}
Json Codec<Curve>::Write(const Curve& a_value) {
    Json::Array keys;
    for (const Keyframe& key : a_value.Keys()) {
        keys.emplace_back(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    }
    return keys;
}

// Gives the number that the name stands for in the enumeration. No value is returned after Fail,
// so an unknown name relies on Fail not coming back.
int ReadEnumName(const DataReader& a_reader, const EnumInfo& a_type) {
    if (const auto value = a_type.ValueOf(a_reader.String())) return *value;
    a_reader.Fail(Format("\"{0}\" is not a {1}", a_reader.String(), a_type.Name()));
}
