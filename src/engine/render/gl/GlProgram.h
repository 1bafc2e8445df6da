#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/GlObjects.h"
#include "engine/render/shading/Shader.h"

/// One pass of a shader, compiled with one set of keywords.
class GlProgram {
public:
    struct Uniform {
        enum class Use { Value, TexelSize, MipMaps };

        PropertyId id;
        Use use = Use::Value;
        unsigned type = 0;
        int location = 0;
        int unit = -1;    ///< of a sampler
        Mat4 sent{0.0f};  ///< what the driver holds; setting a uniform again is dear on a software renderer

        /// A value as it is sent: a number in the first element, a vector in the first column, or a matrix.
        static Mat4 Packed(const PropertyBlock::Value* a_value);
        /// The program must be in use.
        void Send(const Mat4& a_value);
    };

    /// Bit n of a_keywords stands for the shader's n-th keyword. A failure is logged.
    GlProgram(const Shader& a_shader, int a_pass, std::uint32_t a_keywords);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool IsLinked() const { return m_linked; }
    unsigned Name() const { return m_name; }
    std::span<Uniform> Uniforms() { return m_uniforms; }

private:
    void FindUniforms();

    unsigned m_name;
    bool m_linked = false;
    std::vector<Uniform> m_uniforms;
};
