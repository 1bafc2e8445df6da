#pragma once

#include <optional>
#include <string_view>

#include "engine/render/shading/Shader.h"

/// A shader and its settings, which start as the shader's defaults. Copy one with std::make_shared<Material>(other).
///
/// In data, at an address or in place: {"shader": "Car Paint", "keywords": ["METALLIC_PAINT"], "_Color": "#FF8800"}.
/// "base": ADDRESS starts from another material instead of a shader, and "queue" overrides the shader's.
class Material final : public PropertyBlock {
public:
    /// Draws nothing.
    Material() = default;
    explicit Material(Asset<Shader> a_shader);

    /// Throws DataError when there is no such shader.
    static Asset<Material> Create(std::string_view a_shaderName);

    const Asset<Shader>& GetShader() const { return m_shader; }
    int Queue() const;
    void SetQueue(int a_queue) { m_queue = a_queue; }

private:
    Asset<Shader> m_shader;
    std::optional<int> m_queue;
};

template <>
struct Codec<Material> {
    static void Read(const DataReader& a_reader, Material& a_material);
};
