/*
 * Builds a shader's source and settings from one GLSL file and what it includes. Load calls
 * Expand, which appends the texts to one string and reads each JSON header into the same Shader on
 * the way. The hook in Describe turns the keywords just read into ids.
 */
#include "engine/render/shading/Shader.h"

#include <set>
#include <sstream>
#include <utility>

#include "engine/render/RenderSystem.h"

namespace {

constexpr std::string_view k_folder = "shaders/";
constexpr std::string_view k_include = "#include \"";
constexpr std::size_t k_maxKeywords = 32;

/// Each file goes in once. The #line marks make a compiler message read "FILE:LINE", counting files as they are met.
void Expand(const std::string& a_file, std::set<std::string>& a_included, Shader& a_shader, std::string& a_source) {
    const std::string text = Assets::ReadFile(a_file);
    const std::size_t file = a_included.size();
    a_source += Format("#line 1 {0}\n", file);
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!line.starts_with(k_include)) {
            a_source += line + '\n';
            continue;
        }
        const std::string name = line.substr(k_include.size(), line.rfind('"') - k_include.size());
        // The name goes in before the recursion, so files that include each other come to an end.
        // It also numbers the file: the root is not in the set and takes 0, the first include 1.
        if (a_included.insert(name).second) {
            Expand(Format("{0}include/{1}", k_folder, name), a_included, a_shader, a_source);
        }
        a_source += Format("#line {0} {1}\n", number, file);
    }
    // Includes were expanded above, so their headers are read before this file's. Skipping two
    // characters leaves the brace for the JSON.
    if (const auto start = text.find("/*{"); start != std::string::npos) {
        const Json header = Json::Parse(text.substr(start + 2, text.find("*/", start) - start - 2), a_file);
        DataReader(header, a_file).ReadInto(a_shader);
    }
}

}  // namespace

void ShaderPass::Describe(Fields<ShaderPass>& a_fields) {
    a_fields.FIELD(blend).FIELD(cull).FIELD(depthTest).FIELD(depthWrite).FIELD(colorWrite).FIELD(depthOffset);
}

void Shader::Describe(Fields<Shader>& a_fields) {
    a_fields.FIELD(m_queue).FIELD(m_tags).FIELD(m_properties).FIELD(m_keywords).FIELD(m_passes);
    a_fields.AfterRead([](Shader& a_shader) {
        // Taking the list empties it, so the ids gather over several headers without adding the
        // same list twice. Repeated keywords count too: 32 ids pass, 33 throw.
        for (const std::string& keyword : std::exchange(a_shader.m_keywords, {}))
            a_shader.m_keywordIds.emplace_back(keyword);
        if (a_shader.m_keywordIds.size() > k_maxKeywords) throw DataError("too many keywords");
    });
}

Asset<Shader> Shader::Load(const std::string& a_address) {
    auto shader = std::make_shared<Shader>();
    shader->m_name = a_address.substr(a_address.starts_with(k_folder) ? k_folder.size() : 0);
    std::set<std::string> included;
    Expand(a_address + ".glsl", included, *shader, shader->m_source);
    return shader;
}

Asset<Shader> Shader::Find(std::string_view a_name) {
    const std::string address = Format("{0}{1}", k_folder, a_name);
    return Assets::FindFile(address + ".glsl") ? Assets::Load<Shader>(address) : nullptr;
}

Asset<Shader> Shader::Require(std::string_view a_name) {
    return Assets::Require<Shader>(Format("{0}{1}", k_folder, a_name));
}

bool Shader::IsSupported() const {
    return RenderSystem::Current().Backend().Supports(*this);
}

std::string_view Shader::Tag(std::string_view a_name) const {
    const auto tag = m_tags.find(a_name);
    // The view points into the map, so it must not outlive the shader.
    return tag != m_tags.end() ? tag->second : std::string_view();
}
