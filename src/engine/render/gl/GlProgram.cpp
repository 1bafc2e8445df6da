/*
 * Builds one pass of a shader, with a chosen set of keywords, into a GL program and sends values
 * to its uniforms. The constructor compiles both stages from the same source, links them and, if
 * that succeeds, lists the active uniforms; otherwise it logs the complaints and the list stays
 * empty. Packed brings a property of any type into a matrix, from which Send takes as many
 * components as the uniform's type needs. Send writes to the program in use, so this one must be
 * current.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

namespace {

using LogText = std::array<char, 2048>;

// Bit i of the keywords stands for the i-th of the shader's: 5, binary 101, defines the first and
// the third.
std::string Preamble(const Shader& a_shader, int a_pass, std::uint32_t a_keywords) {
    std::string text =
        Format("precision highp float;\nprecision highp int;\nprecision highp sampler2D;\n#define PASS {0}\n", a_pass);
    for (const PropertyId keyword : a_shader.Keywords()) {
        if ((a_keywords & 1) != 0) text += Format("#define {0}\n", keyword.Name());
        a_keywords >>= 1;
    }
    return text;
}

/// Gives the compiler's complaints.
std::string AttachStage(GLuint a_program, GLenum a_stage, const std::string& a_source) {
    // The version directive has to come before everything else, so it is a part of its own ahead
    // of the preamble.
    const char* parts[] = {"#version 300 es\n", a_stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                           a_source.c_str()};
    const GLuint stage = glCreateShader(a_stage);
    glShaderSource(stage, std::size(parts), parts, nullptr);
    glCompileShader(stage);
    LogText log{};
    glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
    glAttachShader(a_program, stage);
    // While attached, the stage is only marked for deletion; detaching it is what frees it.
    glDeleteShader(stage);
    return log.data();
}

/// A linked program no longer needs its stages. Left attached, they keep their source and what the compiler made of it
/// for as long as the program lives: with no shader cache, as on a first start, about 4 MiB over a race's programs.
void DetachStages(GLuint a_program) {
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(a_program, static_cast<GLsizei>(stages.size()), &count, stages.data());
    for (GLsizei i = 0; i < count; ++i) glDetachShader(a_program, stages[static_cast<std::size_t>(i)]);
}

bool TakeSuffix(std::string_view& a_name, std::string_view a_suffix) {
    if (!a_name.ends_with(a_suffix)) return false;
    a_name.remove_suffix(a_suffix.size());
    return true;
}

}  // namespace

// A null value, or one of another type, gives all zeros. The number 2.5 gives a first column of
// (2.5, 0, 0, 0).
Mat4 GlProgram::Uniform::Packed(const PropertyBlock::Value* a_value) {
    Mat4 value(0.0f);
    if (const auto* number = std::get_if<float>(a_value)) value[0].x = *number;
    if (const auto* vector = std::get_if<Vec4>(a_value)) value[0] = *vector;
    if (const auto* matrix = std::get_if<Mat4>(a_value)) value = *matrix;
    return value;
}

void GlProgram::Uniform::Send(const Mat4& a_value) {
    // GL keeps uniform values with the program, so one equal to the last sent needs no call.
    if (std::exchange(sent, a_value) == a_value) return;
    const float* floats = &a_value[0].x;
    switch (type) {
        case GL_INT:
        case GL_BOOL: return glUniform1i(location, RoundToInt(*floats));
        case GL_FLOAT: return glUniform1fv(location, 1, floats);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, floats);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, floats);
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, floats);
        case GL_FLOAT_MAT4: return glUniformMatrix4fv(location, 1, GL_FALSE, floats);
        // Samplers end here: FindUniforms has already given them their units.
        default: return;
    }
}

GlProgram::GlProgram(const Shader& a_shader, int a_pass, std::uint32_t a_keywords) : m_name(glCreateProgram()) {
    const std::string source = Preamble(a_shader, a_pass, a_keywords) + a_shader.Source();
    const std::string complaints =
        AttachStage(m_name, GL_VERTEX_SHADER, source) + AttachStage(m_name, GL_FRAGMENT_SHADER, source);
    glLinkProgram(m_name);
    DetachStages(m_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    m_linked = linked == GL_TRUE;
    if (m_linked) {
        FindUniforms();
        return;
    }
    LogText log{};
    glGetProgramInfoLog(m_name, log.size(), nullptr, log.data());
    Log::Error("Shader \"{0}\", pass {1}: {2}{3}", a_shader.Name(), a_pass, complaints, log.data());
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_name);
}

void GlProgram::FindUniforms() {
    // glUniform1i below acts on the program in use, which this one remains afterwards.
    glUseProgram(m_name);
    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    int units = 0;
    for (GLint i = 0; i < count; ++i) {
        Uniform& uniform = m_uniforms.emplace_back();
        std::array<char, 128> text{};
        GLint length = 0;
        glGetActiveUniform(m_name, i, text.size(), nullptr, &length, &uniform.type, text.data());
        uniform.location = glGetUniformLocation(m_name, text.data());
        std::string_view name = text.data();
        // The location was looked up by the full name. What is left after the suffix is the
        // texture's own, so "X_TexelSize" is filed under "X".
        if (TakeSuffix(name, "_TexelSize")) uniform.use = Uniform::Use::TexelSize;
        if (TakeSuffix(name, "_Mips")) uniform.use = Uniform::Use::MipMaps;
        uniform.id = name;
        if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_CUBE) {
            // Units count samplers only, in the order the driver lists them: two samplers get 0
            // and 1.
            uniform.unit = units++;
            glUniform1i(uniform.location, uniform.unit);
        }
    }
}
