#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/textures/Texture.h"

/// The name of a shader property or keyword, as a number that is quick to compare. Main thread only.
class PropertyId {
public:
    PropertyId() = default;
    template <std::convertible_to<std::string_view> Text>
    PropertyId(const Text& a_name) : m_index(IndexOf(a_name)) {}

    const std::string& Name() const;
    auto operator<=>(const PropertyId&) const = default;

private:
    static int IndexOf(std::string_view a_name);

    int m_index = 0;
};

/// Named values and keywords for shaders. A value that is missing, or of another kind, reads as zero.
/// In data: {"_Opacity": 1, "_Color": "#FF8800", "_Scroll": [1, 0], "_MainTex": "textures/Dust", "_Other": null}.
class PropertyBlock {
public:
    using Value = std::variant<float, Vec4, Mat4, Asset<Texture>>;

    PropertyBlock() = default;
    PropertyBlock(const PropertyBlock&) = default;
    PropertyBlock& operator=(const PropertyBlock&) = default;
    virtual ~PropertyBlock() = default;

    void SetFloat(PropertyId a_id, float a_value) { Set(a_id, a_value); }
    void SetInt(PropertyId a_id, int a_value) { Set(a_id, static_cast<float>(a_value)); }
    void SetVector(PropertyId a_id, Vec4 a_value) { Set(a_id, a_value); }
    void SetColor(PropertyId a_id, Color a_value) { Set(a_id, Vec4(a_value.r, a_value.g, a_value.b, a_value.a)); }
    void SetMatrix(PropertyId a_id, const Mat4& a_value) { Set(a_id, a_value); }
    /// Shaders read a null texture as white.
    void SetTexture(PropertyId a_id, Asset<Texture> a_value) { Set(a_id, std::move(a_value)); }
    void Set(PropertyId a_id, Value a_value);

    float GetFloat(PropertyId a_id) const;
    int GetInt(PropertyId a_id) const { return RoundToInt(GetFloat(a_id)); }
    Vec4 GetVector(PropertyId a_id) const;
    Color GetColor(PropertyId a_id) const;
    Asset<Texture> GetTexture(PropertyId a_id) const;
    bool HasProperty(PropertyId a_id) const { return Find(a_id) != nullptr; }
    const Value* Find(PropertyId a_id) const;

    void SetKeyword(PropertyId a_keyword, bool a_enabled);
    bool IsKeywordEnabled(PropertyId a_keyword) const;

    /// Sets the property that a member of data names.
    void ReadProperty(const DataReader& a_member);

private:
    std::vector<std::pair<PropertyId, Value>> m_values;  ///< sorted
    std::vector<PropertyId> m_keywords;
};

template <>
struct Codec<PropertyBlock> {
    static void Read(const DataReader& a_reader, PropertyBlock& a_block);
};
