#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shading/PropertyBlock.h"

/// Lower queues are drawn first: those before Transparent from near to far, the rest from far to near.
namespace RenderQueue {

inline constexpr int k_opaque = 2000;
inline constexpr int k_decal = 2400;
inline constexpr int k_transparent = 3000;

}  // namespace RenderQueue

/// How one pass of a shader meets what is already drawn.
struct ShaderPass {
    NESTED_ENUM(Blend, Opaque, Alpha, Premultiplied, Additive, Multiply);
    NESTED_ENUM(Cull, Back, Front, None);
    NESTED_ENUM(DepthTest, LessOrEqual, Always);

    static void Describe(Fields<ShaderPass>& a_fields);

    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    DepthTest depthTest = DepthTest::LessOrEqual;
    bool depthWrite = true;
    bool colorWrite = true;
    float depthOffset = 0.0f;  ///< negative pulls towards the camera, for what lies on a surface

    bool operator==(const ShaderPass&) const = default;
};

/// shaders/NAME.glsl: a comment /*{ ... }*/ with the fields below, then GLSL ES 3.00 for both stages.
///
/// The source is compiled with VERTEX or FRAGMENT defined, PASS set to the pass's number, and those of its keywords
/// that the material or the globals enable. #include "File.glsl" reads from shaders/include; Common.glsl declares
/// what the engine supplies. A uniform takes its value from the draw, else the material, else the globals. For a
/// texture X, `vec4 X_TexelSize` is (1 / width, 1 / height, width, height), and the sampler `X_Mips` is X with its mip
/// maps brought up to date.
class Shader : public Trackable {
public:
    static void Describe(Fields<Shader>& a_fields);
    static Asset<Shader> Load(const std::string& a_address);
    /// By name: "Car Paint", "Hidden/Blit". Null when there is none.
    static Asset<Shader> Find(std::string_view a_name);
    /// Throws DataError instead.
    static Asset<Shader> Require(std::string_view a_name);

    const std::string& Name() const { return m_name; }
    /// Whether the graphics driver compiles it.
    bool IsSupported() const;
    int Queue() const { return m_queue; }
    /// Empty when it has no such tag.
    std::string_view Tag(std::string_view a_name) const;
    const PropertyBlock& Defaults() const { return m_properties; }
    std::span<const PropertyId> Keywords() const { return m_keywordIds; }
    std::span<const ShaderPass> Passes() const { return m_passes; }
    const std::string& Source() const { return m_source; }

private:
    int m_queue = RenderQueue::k_opaque;
    std::map<std::string, std::string, std::less<>> m_tags;
    PropertyBlock m_properties;
    std::vector<std::string> m_keywords;  ///< only while being read; an included file may add keywords and properties
    std::vector<ShaderPass> m_passes{1};

    std::string m_name;
    std::string m_source;
    std::vector<PropertyId> m_keywordIds;
};
