#include "engine/render/gl/GlBackend.h"

#include <algorithm>
#include <map>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/textures/Cubemap.h"

namespace {

void Switch(GLenum a_capability, bool a_on) {
    a_on ? glEnable(a_capability) : glDisable(a_capability);
}

std::string DriverText(GLenum a_name) {
    const GLubyte* text = glGetString(a_name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

GraphicsInfo AskDriver() {
    GraphicsInfo info{DriverText(GL_RENDERER), DriverText(GL_VENDOR), DriverText(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.maxTextureSize);
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (info.name.find(name) != std::string::npos) info.isSoftware = true;
    }
    return info;
}

Bitmap WhitePixel() {
    Bitmap pixel({1, 1});
    pixel.Set(0, 0, k_white);
    return pixel;
}

/// Alpha always adds up as coverage, so that a texture of blended things can be laid over another picture.
void ApplyBlend(ShaderPass::Blend a_blend) {
    using enum ShaderPass::Blend;
    Switch(GL_BLEND, a_blend != Opaque);
    switch (a_blend) {
        case Opaque: return;
        case Alpha: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

void ApplyStencil(const std::optional<Stencil>& a_stencil) {
    Switch(GL_STENCIL_TEST, a_stencil.has_value());
    if (!a_stencil) return;
    constexpr GLenum k_changes[] = {GL_KEEP, GL_INCR, GL_DECR};
    glStencilFunc(GL_EQUAL, a_stencil->level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, k_changes[static_cast<int>(a_stencil->change)]);
}

/// Where a draw's values and keywords come from, the first having the say.
struct Inputs {
    const DrawItem& item;
    const PropertyBlock& globals;

    const PropertyBlock::Value* Find(PropertyId a_id) const {
        const PropertyBlock::Value* value = item.overrides ? item.overrides->Find(a_id) : nullptr;
        if (!value) value = item.material->Find(a_id);
        return value ? value : globals.Find(a_id);
    }
    const Texture* FindTexture(PropertyId a_id) const {
        static const PropertyId s_main = "_MainTex";
        if (item.texture && a_id == s_main) return item.texture;
        const auto* texture = std::get_if<Asset<Texture>>(Find(a_id));
        return texture ? texture->get() : nullptr;
    }
    std::uint32_t KeywordBits(const Shader& a_shader) const {
        std::uint32_t bits = 0;
        for (int bit = 0; const PropertyId keyword : a_shader.Keywords()) {
            const bool enabled = item.material->IsKeywordEnabled(keyword) || globals.IsKeywordEnabled(keyword) ||
                                 (item.overrides && item.overrides->IsKeywordEnabled(keyword));
            bits |= std::uint32_t{enabled} << bit++;
        }
        return bits;
    }
};

class GlBackend final : public RenderBackend {
public:
    GlBackend() { glPixelStorei(GL_UNPACK_ALIGNMENT, 1); }

    GraphicsInfo Info() const override { return m_info; }
    bool Supports(const Shader& a_shader) override { return ProgramFor(a_shader, 0, 0).IsLinked(); }

    void BeginPass(const RenderPass& a_pass) override {
        if (a_pass.target) {
            const GLuint depth = a_pass.depth ? m_textures.Of(*a_pass.depth).Name(*a_pass.depth) : 0;
            m_textures.Of(*a_pass.target).BindAsTarget(*a_pass.target, depth);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        glViewport(0, 0, a_pass.size.x, a_pass.size.y);
        m_state.reset();
        ApplyState({});
        ApplyScissor(std::nullopt);
        if (const auto& color = a_pass.clearColor) glClearColor(color->r, color->g, color->b, color->a);
        // Stencil shares its pixels with depth, and wiping both is the quicker.
        glClear((a_pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) |
                (a_pass.clearDepth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    }

    void Draw(const DrawItem& a_item, const Shader& a_shader, const PropertyBlock& a_globals) override {
        if (a_item.pass < 0 || a_item.pass >= std::ssize(a_shader.Passes())) return;
        const Inputs inputs{a_item, a_globals};
        GlProgram& program = ProgramFor(a_shader, a_item.pass, inputs.KeywordBits(a_shader));
        if (!program.IsLinked()) return;
        glUseProgram(program.Name());
        for (GlProgram::Uniform& uniform : program.Uniforms()) Supply(uniform, inputs);
        ApplyState(a_shader.Passes()[a_item.pass]);
        ApplyScissor(a_item.scissor);
        ApplyStencil(a_item.stencil);
        glFrontFace(glm::determinant(glm::mat3(a_item.localToWorld)) < 0.0f ? GL_CCW : GL_CW);
        m_meshes.Of(*a_item.mesh).Draw(*a_item.mesh, a_item.submesh);
    }

    void EndFrame() override {
        m_meshes.DropOrphans();
        m_textures.DropOrphans();
        m_programs.DropOrphans();
    }

    Bitmap ReadPixels(const RenderTexture* a_source, IVec2 a_size) override {
        if (a_source) {
            m_textures.Of(*a_source).BindAsSource(*a_source);
        } else {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        }
        Bitmap rows(a_size);
        glReadPixels(0, 0, a_size.x, a_size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.Bytes().data());
        return rows.Flipped();
    }

private:
    /// By pass and keywords.
    using Variants = std::map<std::pair<int, std::uint32_t>, GlProgram>;

    GlProgram& ProgramFor(const Shader& a_shader, int a_pass, std::uint32_t a_keywords) {
        return m_programs.Of(a_shader).try_emplace({a_pass, a_keywords}, a_shader, a_pass, a_keywords).first->second;
    }

    void Supply(GlProgram::Uniform& a_uniform, const Inputs& a_inputs) {
        static const PropertyId s_localToWorld = "_LocalToWorld";
        if (a_uniform.unit >= 0) return BindTexture(a_uniform, a_inputs.FindTexture(a_uniform.id));
        if (a_uniform.use == GlProgram::Uniform::Use::TexelSize) {
            const Texture* texture = a_inputs.FindTexture(a_uniform.id);
            const Vec2 size = texture ? texture->Size() : IVec2(1);
            const PropertyBlock::Value value = Vec4(1.0f / size, size);
            return a_uniform.Set(&value);
        }
        if (a_uniform.id != s_localToWorld) return a_uniform.Set(a_inputs.Find(a_uniform.id));
        const PropertyBlock::Value value = a_inputs.item.localToWorld;
        a_uniform.Set(&value);
    }

    void BindTexture(const GlProgram::Uniform& a_sampler, const Texture* a_texture) {
        if (!a_texture) a_texture = a_sampler.type == GL_SAMPLER_CUBE ? &m_whiteCube : &m_white;
        Sampling sampling = a_texture->GetSampling();
        if (a_sampler.use == GlProgram::Uniform::Use::MipMaps) sampling.mipMaps = true;
        glActiveTexture(GL_TEXTURE0 + a_sampler.unit);
        m_textures.Of(*a_texture).Bind(*a_texture, sampling.mipMaps);
        glBindSampler(a_sampler.unit, SamplerFor(sampling));
    }

    GLuint SamplerFor(const Sampling& a_sampling) {
        const auto [entry, isNew] = m_samplers.try_emplace(a_sampling, GlName::Kind::Sampler);
        const GLuint sampler = entry->second.Get();
        if (!isNew) return sampler;
        const GLint filter = a_sampling.filter == Sampling::Filter::Linear ? GL_LINEAR : GL_NEAREST;
        // Blending two levels doubles the cost of a look-up without a GPU.
        const GLint mipFilter = m_info.isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
        const GLint wrap = a_sampling.wrap == Sampling::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, a_sampling.mipMaps ? mipFilter : filter);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
        return sampler;
    }

    void ApplyState(const ShaderPass& a_pass) {
        if (std::exchange(m_state, a_pass) == a_pass) return;
        ApplyBlend(a_pass.blend);
        Switch(GL_CULL_FACE, a_pass.cull != ShaderPass::Cull::None);
        glCullFace(a_pass.cull == ShaderPass::Cull::Front ? GL_FRONT : GL_BACK);
        const bool tests = a_pass.depthTest != ShaderPass::DepthTest::Always;
        Switch(GL_DEPTH_TEST, tests || a_pass.depthWrite);
        glDepthFunc(tests ? GL_LEQUAL : GL_ALWAYS);
        glDepthMask(a_pass.depthWrite);
        glColorMask(a_pass.colorWrite, a_pass.colorWrite, a_pass.colorWrite, a_pass.colorWrite);
        Switch(GL_POLYGON_OFFSET_FILL, a_pass.depthOffset != 0.0f);
        glPolygonOffset(a_pass.depthOffset, a_pass.depthOffset);
    }

    static void ApplyScissor(const std::optional<Rect>& a_rect) {
        Switch(GL_SCISSOR_TEST, a_rect.has_value());
        if (!a_rect) return;
        constexpr float k_far = 1 << 15;
        const IVec2 min = glm::round(glm::clamp(a_rect->Min(), -k_far, k_far));
        const IVec2 size = glm::max(IVec2(glm::round(glm::clamp(a_rect->Max(), -k_far, k_far))) - min, 0);
        glScissor(min.x, min.y, size.x, size.y);
    }

    GraphicsInfo m_info = AskDriver();
    Texture m_white{WhitePixel(), {.filter = Sampling::Filter::Nearest}};
    Cubemap m_whiteCube{std::vector(Cubemap::k_faceCount, WhitePixel())};
    GlCache<GlMesh> m_meshes;
    GlCache<GlTexture> m_textures;
    GlCache<Variants> m_programs;
    std::map<Sampling, GlName> m_samplers;
    std::optional<ShaderPass> m_state;
};

}  // namespace

std::unique_ptr<RenderBackend> MakeGlBackend() {
    return std::make_unique<GlBackend>();
}
