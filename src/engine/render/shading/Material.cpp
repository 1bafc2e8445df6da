/*
 * Creates materials from a shader's defaults and reads them from data. Reading first makes a
 * complete start, either a copy of the base or a fresh material for the shader, and then applies
 * the other members over it, so "shader" or "base" need not come first.
 */
#include "engine/render/shading/Material.h"

#include <algorithm>
#include <utility>

namespace {

Material ReadStart(const DataReader& a_reader) {
    if (const auto base = a_reader.Find("base")) {
        // Called for its check alone: a base is given by address, not in place.
        base->String();
        return *base->Read<Asset<Material>>();
    }
    const DataReader shader = a_reader.Member("shader");
    const std::string& name = shader.String();
    try {
        return Material(Shader::Require(name));
    } catch (const DataError& error) {
        shader.Fail(error.what());
    }
}

void ReadKeywords(const DataReader& a_list, Material& a_material) {
    const auto offered = a_material.GetShader()->Keywords();
    // A list replaces the keywords that the defaults or the base switched on, so an empty list
    // turns off every one that the shader offers.
    for (const PropertyId keyword : offered) a_material.SetKeyword(keyword, false);
    for (const DataReader& item : a_list.Items()) {
        const PropertyId keyword = item.String();
        if (std::ranges::find(offered, keyword) == offered.end()) item.Fail("the shader has no such keyword");
        a_material.SetKeyword(keyword, true);
    }
}

}  // namespace

// The PropertyBlock base is initialized before m_shader, so a_shader has not been moved from when
// its defaults are copied.
Material::Material(Asset<Shader> a_shader)
    : PropertyBlock(a_shader ? a_shader->Defaults() : PropertyBlock()), m_shader(std::move(a_shader)) {}

Asset<Material> Material::Create(std::string_view a_shaderName) {
    return std::make_shared<Material>(Shader::Require(a_shaderName));
}

int Material::Queue() const {
    // The material's own queue wins, then the shader's; k_opaque serves only when there is
    // neither.
    return m_queue.value_or(m_shader ? m_shader->Queue() : RenderQueue::k_opaque);
}

void Codec<Material>::Read(const DataReader& a_reader, Material& a_material) {
    a_material = ReadStart(a_reader);
    for (const DataReader& member : a_reader.Members()) {
        const std::string& key = member.Key();
        if (key == "keywords") {
            ReadKeywords(member, a_material);
        } else if (key == "queue") {
            a_material.SetQueue(member.Read<int>());
        } else if (a_material.HasProperty(key)) {
            a_material.ReadProperty(member);
        } else if (key != "shader" && key != "base") {
            member.Fail("the shader has no such property");
        }
    }
}
