#include "engine/render/gl/GlBackend.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <deque>
#include <map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Memory.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/textures/Cubemap.h"

namespace {

/// How much geometry may be let go of, once the driver has copies, before the memory is handed back: less than a
/// level's models.
constexpr std::size_t k_letGoToReturn = 4 << 20;

/// The software renderer shades a pass only once it has been handed over, and then on all its threads while the next
/// is sent. A texture's pass is handed over in parts of about this many triangles, so that its shading starts while
/// the rest is still being sent. Each part wakes all the driver's threads, which the sending thread pays for: at a
/// third of this, a race's frames took a tenth longer, and those of a start whose camera sees three times the race's
/// triangles longer still. The window's pass is left whole, since handing it over may also show it.
constexpr std::size_t k_trianglesToHandOver = 8000;
/// The parts handed over that may still be being shaded: one shaded while the next is sent. The driver holds each
/// part's work until it has been shaded, and on a busy machine, whose threads shade slowly, it would otherwise be
/// handed many more parts than it can shade, and hold them all at once.
constexpr std::size_t k_partsInFlight = 2;
/// Nanoseconds; longer than any part takes.
constexpr GLuint64 k_partTimeout = 1'000'000'000;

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

/// A sampler's texture, as a held draw binds it.
struct Binding {
    GlTexture* texture = nullptr;
    IVec2 size;
    GLuint sampler = 0;
    Sampling sampling;
};

/// A pass or a draw, with every value that it sends, so that it can be done later or not at all.
struct HeldPass {
    GlTexture* target = nullptr;  ///< null for the window
    RenderTexture::Options options;
    GLuint depth = 0;
    IVec2 size;
    std::optional<Color> clearColor;
    bool clearDepth = false;
};

struct HeldDraw {
    GlProgram* program = nullptr;
    std::size_t firstValue = 0;    ///< in the frame's values, one for each uniform that is not a sampler
    std::size_t firstBinding = 0;  ///< in the frame's bindings, one for each sampler
    ShaderPass state;
    std::optional<Rect> scissor;
    std::optional<Stencil> stencil;
    bool mirrored = false;
    GlMesh* mesh = nullptr;
    Submesh run;
};

/// What of a texture the driver builds a program's code for.
/// Without the sampler's name, which only a kind not seen before needs.
TextureKind KindOf(const GlTexture& a_texture, IVec2 a_size, const Sampling& a_sampling) {
    return {.cube = a_texture.IsCube(),
            .gray = a_texture.IsGray(),
            .wideByPowerOfTwo = std::has_single_bit(static_cast<unsigned>(a_size.x)),
            .highByPowerOfTwo = std::has_single_bit(static_cast<unsigned>(a_size.y)),
            .levels = a_texture.HasLevels(),
            .linear = a_sampling.filter == Sampling::Filter::Linear,
            .repeats = a_sampling.wrap == Sampling::Wrap::Repeat,
            .samplesLevels = a_sampling.mipMaps};
}

std::vector<std::string> KeywordNames(const Shader& a_shader, std::uint32_t a_bits) {
    std::vector<std::string> names;
    for (const PropertyId keyword : a_shader.Keywords()) {
        if ((a_bits & 1) != 0) names.push_back(keyword.Name());
        a_bits >>= 1;
    }
    return names;
}

void AddTo(Fingerprint& a_print, const ShaderPass& a_state) {
    a_print.Add(static_cast<int>(a_state.blend) << 8 | static_cast<int>(a_state.cull) << 4 |
                static_cast<int>(a_state.depthTest));
    a_print.Add(a_state.depthWrite << 1 | a_state.colorWrite);
    a_print.Add(a_state.depthOffset);
}

void AddTo(Fingerprint& a_print, const std::optional<Rect>& a_scissor, const std::optional<Stencil>& a_stencil) {
    a_print.Add(a_scissor.has_value());
    if (a_scissor) a_print.Add(Vec4(a_scissor->Min(), a_scissor->Max()));
    a_print.Add(a_stencil ? a_stencil->level << 2 | static_cast<int>(a_stencil->change) : -1);
}

class GlBackend final : public RenderBackend {
public:
    GlBackend() { glPixelStorei(GL_UNPACK_ALIGNMENT, 1); }
    ~GlBackend() override {
        for (const GLsync part : m_partsInFlight) glDeleteSync(part);
    }
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    GraphicsInfo Info() const override { return m_info; }
    bool Supports(const Shader& a_shader) override { return ProgramFor(a_shader, 0, 0).IsLinked(); }

    void HoldFrame() override {
        m_holding = true;
        m_drewHeld = false;
        m_print = {};
        ++m_frame;
    }
    Fingerprint HeldFingerprint() const override { return m_print; }
    bool HasDrawnHeld() const override { return m_drewHeld; }
    void ReleaseFrame(bool a_draw) override {
        if (a_draw) DoHeld();
        ForgetHeld();
        m_holding = false;
    }

    void BeginPass(const RenderPass& a_pass) override {
        HeldPass pass{.size = a_pass.size, .clearColor = a_pass.clearColor, .clearDepth = a_pass.clearDepth};
        if (a_pass.target) {
            pass.target = &Prepared(*a_pass.target);
            pass.options = a_pass.target->GetOptions();
            m_print.Add(a_pass.target->Life().slot, a_pass.target->Life().generation);
        }
        if (a_pass.depth) {
            pass.depth = Prepared(*a_pass.depth).Name();
            m_print.Add(a_pass.depth->Life().slot, a_pass.depth->Life().generation);
        }
        m_print.Add(a_pass.size.x, a_pass.size.y);
        m_print.Add(a_pass.clearColor
                        ? Vec4(a_pass.clearColor->r, a_pass.clearColor->g, a_pass.clearColor->b, a_pass.clearColor->a)
                        : Vec4(-1.0f));
        m_print.Add(a_pass.clearDepth);
        m_held.emplace_back(pass);
        m_passKind = {.window = !a_pass.target};
        if (a_pass.target) {
            const RenderTexture::Options& options = a_pass.target->GetOptions();
            m_passKind.depthBits = a_pass.depth ? 24 : options.depthBits;
            m_passKind.samples = a_pass.depth ? 1 : options.samples;
            m_passKind.levels = options.mipMaps;
            m_passKind.depthOnly = options.depthOnly;
        }
        DoUnlessHeld();
    }

    void Draw(const DrawItem& a_item, const Shader& a_shader, const PropertyBlock& a_globals) override {
        if (a_item.pass < 0 || a_item.pass >= std::ssize(a_shader.Passes())) return;
        const Inputs inputs{a_item, a_globals};
        const std::uint32_t keywords = inputs.KeywordBits(a_shader);
        GlProgram& program = ProgramFor(a_shader, a_item.pass, keywords);
        if (!program.IsLinked()) return;
        m_print.Add(a_shader.Life().slot, a_shader.Life().generation);
        m_print.Add(static_cast<std::uint32_t>(a_item.pass), keywords);
        PrepareResources(a_item, program, inputs);

        HeldDraw draw{.program = &program,
                      .firstValue = m_values.size(),
                      .firstBinding = m_bindings.size(),
                      .state = a_shader.Passes()[a_item.pass],
                      .scissor = a_item.scissor,
                      .stencil = a_item.stencil,
                      .mirrored = glm::determinant(glm::mat3(a_item.localToWorld)) < 0.0f,
                      .run = a_item.mesh->GetSubmesh(a_item.submesh)};
        for (const GlProgram::Uniform& uniform : program.Uniforms()) Gather(uniform, inputs);
        draw.mesh = &Prepared(*a_item.mesh);
        NoteKind(a_shader, a_item.pass, keywords, *draw.mesh, program, draw.firstBinding);
        AddTo(m_print, draw.state);
        AddTo(m_print, draw.scissor, draw.stencil);
        m_print.Add(draw.mirrored);
        m_print.Add(a_item.mesh->Life().slot, a_item.mesh->Life().generation);
        m_print.Add(a_item.mesh->Version(), draw.run.firstIndex);
        m_print.Add(draw.run.indexCount, 0);
        m_held.emplace_back(draw);
        DoUnlessHeld();
    }

    void DropOrphans() override {
        // A held draw points at its twins.
        if (m_holding) return;
        m_meshes.DropOrphans();
        m_textures.DropOrphans();
        m_programs.DropOrphans();
    }
    void LetGoOfUnused() override {
        if (m_holding) return;
        DropOrphans();
        const auto unused = [this](const auto& a_twin) { return a_twin.ReadsAgain() && a_twin.usedIn < m_level; };
        m_meshes.DropIf(unused);
        m_textures.DropIf(unused);
        ++m_level;
    }

    void Send(const Mesh& a_mesh) override {
        if (!m_holding) Prepared(a_mesh);
    }

    void SetPreparing(bool a_preparing) override { m_preparing = a_preparing; }
    std::span<const DrawKind> DrawnKinds() const override { return m_kinds; }
    std::size_t KindsBuiltInFrames() const override { return m_kindsBuiltInFrames; }

    Bitmap ReadPixels(const RenderTexture* a_source, IVec2 a_size) override {
        DrawHeldNow();
        if (a_source) {
            Prepared(*a_source).BindAsSource(a_source->Size());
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

    /// The driver's twin of a resource, brought up to date. A held draw that saw it as it was is done first.
    template <class Twin, class Resource>
    Twin& Prepared(GlCache<Twin>& a_cache, const Resource& a_resource) {
        Twin& twin = a_cache.Of(a_resource);
        if (m_holding && twin.heldIn == m_frame && twin.IsStale(a_resource)) DrawHeldNow();
        // Only geometry is counted: pictures go in one block each, which is handed back at once.
        if constexpr (std::same_as<Twin, GlMesh>) {
            m_letGo += twin.Prepare(a_resource);
            // A level's geometry goes in many small pieces once the driver has copies, smaller ones, in pieces of its
            // own. Handed back as they go, and not at the end of the frame, they do not add to the peak of a level's
            // first frame, which sends most of them.
            if (m_letGo >= k_letGoToReturn) {
                m_letGo = 0;
                Memory::ReturnFreed();
            }
        } else {
            twin.Prepare(a_resource);
        }
        if (m_holding) twin.heldIn = m_frame;
        twin.usedIn = m_level;
        return twin;
    }
    GlTexture& Prepared(const Texture& a_texture) { return Prepared(m_textures, a_texture); }
    GlMesh& Prepared(const Mesh& a_mesh) { return Prepared(m_meshes, a_mesh); }

    /// Outside a held frame a pass or draw is done at once, and not kept: kept, each would be done again with the next.
    void DoUnlessHeld() {
        if (m_holding) return;
        DoHeld();
        ForgetHeld();
    }

    /// Once part of a held frame is drawn, the rest is drawn as it comes.
    void DrawHeldNow() {
        if (!m_holding) return;
        DoHeld();
        ForgetHeld();
        m_holding = false;
        m_drewHeld = true;
    }

    /// Bringing a resource up to date may first draw what is held, which forgets what has been gathered; so it is done
    /// before this draw gathers anything.
    void PrepareResources(const DrawItem& a_item, GlProgram& a_program, const Inputs& a_inputs) {
        Prepared(*a_item.mesh);
        for (const GlProgram::Uniform& uniform : a_program.Uniforms()) {
            if (uniform.unit < 0) continue;
            if (const Texture* texture = a_inputs.FindTexture(uniform.id)) Prepared(*texture);
        }
    }

    /// Told apart first by a sum of what makes the kind, so that a draw of a kind already seen costs only that.
    void NoteKind(const Shader& a_shader, int a_pass, std::uint32_t a_keywords, const GlMesh& a_mesh,
                  GlProgram& a_program, std::size_t a_firstBinding) {
        Fingerprint print;
        print.Add(a_shader.Life().slot, a_shader.Life().generation);
        print.Add(static_cast<std::uint32_t>(a_pass), a_keywords);
        print.Add(a_mesh.IsTextured() << 1 | m_passKind.window);
        print.Add(m_passKind.depthBits << 16 | m_passKind.samples << 2 | m_passKind.levels << 1 | m_passKind.depthOnly);
        // The draw's bindings are the last gathered, one for each of the program's samplers in turn.
        const std::span<const Binding> bindings = std::span(m_bindings).subspan(a_firstBinding);
        for (const Binding& bound : bindings) {
            const TextureKind kind = KindOf(*bound.texture, bound.size, bound.sampling);
            print.Add(kind.cube << 8 | kind.gray << 7 | kind.wideByPowerOfTwo << 6 | kind.highByPowerOfTwo << 5 |
                      kind.levels << 4 | kind.linear << 3 | kind.repeats << 2 | int{kind.samplesLevels});
        }
        if (m_preparing) {
            m_kindsPrepared.insert(print.Value());
            return;
        }
        if (!m_kindsSeen.insert(print.Value()).second) return;
        if (!m_kindsPrepared.contains(print.Value())) ++m_kindsBuiltInFrames;
        DrawKind kind = m_passKind;
        kind.shader = a_shader.Name();
        kind.pass = a_pass;
        kind.keywords = KeywordNames(a_shader, a_keywords);
        kind.textured = a_mesh.IsTextured();
        auto bound = bindings.begin();
        for (const GlProgram::Uniform& uniform : a_program.Uniforms()) {
            if (uniform.unit < 0) continue;
            kind.textures.push_back(KindOf(*bound->texture, bound->size, bound->sampling));
            kind.textures.back().name = uniform.id.Name();
            ++bound;
        }
        m_kinds.push_back(std::move(kind));
    }

    void ForgetHeld() {
        m_held.clear();
        m_values.clear();
        m_bindings.clear();
    }

    void Gather(const GlProgram::Uniform& a_uniform, const Inputs& a_inputs) {
        static const PropertyId s_localToWorld = "_LocalToWorld";
        if (a_uniform.unit >= 0) return Gather(a_uniform, a_inputs.FindTexture(a_uniform.id));
        Mat4 value(0.0f);
        if (a_uniform.use == GlProgram::Uniform::Use::TexelSize) {
            const Texture* texture = a_inputs.FindTexture(a_uniform.id);
            const Vec2 size = texture ? texture->Size() : IVec2(1);
            value[0] = Vec4(1.0f / size, size);
        } else if (a_uniform.id == s_localToWorld) {
            value = a_inputs.item.localToWorld;
        } else {
            value = GlProgram::Uniform::Packed(a_inputs.Find(a_uniform.id));
        }
        m_print.Add(value);
        m_values.push_back(value);
    }

    void Gather(const GlProgram::Uniform& a_sampler, const Texture* a_texture) {
        if (!a_texture) a_texture = a_sampler.type == GL_SAMPLER_CUBE ? &m_whiteCube : &m_white;
        Sampling sampling = a_texture->GetSampling();
        if (a_sampler.use == GlProgram::Uniform::Use::MipMaps) sampling.mipMaps = true;
        m_print.Add(a_texture->Life().slot, a_texture->Life().generation);
        m_print.Add(a_texture->Version(), static_cast<std::uint32_t>(sampling.filter) << 2 |
                                              static_cast<std::uint32_t>(sampling.wrap) << 1 | sampling.mipMaps);
        m_bindings.push_back({&Prepared(*a_texture), a_texture->Size(), SamplerFor(sampling), sampling});
    }

    void DoHeld() {
        for (const auto& held : m_held) {
            if (const auto* pass = std::get_if<HeldPass>(&held)) {
                Do(*pass);
            } else {
                Do(std::get<HeldDraw>(held));
            }
        }
    }

    void Do(const HeldPass& a_pass) {
        if (a_pass.target) {
            a_pass.target->BindAsTarget(a_pass.options, a_pass.depth);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        glViewport(0, 0, a_pass.size.x, a_pass.size.y);
        m_handsOver = m_info.isSoftware && a_pass.target;
        m_trianglesHeld = 0;
        m_state.reset();
        ApplyState({});
        ApplyScissor(std::nullopt);
        if (const auto& color = a_pass.clearColor) glClearColor(color->r, color->g, color->b, color->a);
        // Stencil shares its pixels with depth, and wiping both is the quicker.
        glClear((a_pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) |
                (a_pass.clearDepth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    }

    void Do(const HeldDraw& a_draw) {
        glUseProgram(a_draw.program->Name());
        std::size_t value = a_draw.firstValue, binding = a_draw.firstBinding;
        for (GlProgram::Uniform& uniform : a_draw.program->Uniforms()) {
            if (uniform.unit < 0) {
                uniform.Send(m_values[value++]);
                continue;
            }
            const Binding& texture = m_bindings[binding++];
            glActiveTexture(GL_TEXTURE0 + uniform.unit);
            texture.texture->Bind(texture.size, texture.sampling.mipMaps);
            glBindSampler(uniform.unit, texture.sampler);
        }
        ApplyState(a_draw.state);
        ApplyScissor(a_draw.scissor);
        ApplyStencil(a_draw.stencil);
        glFrontFace(a_draw.mirrored ? GL_CCW : GL_CW);
        a_draw.mesh->Draw(a_draw.run);
        if (!m_handsOver) return;
        m_trianglesHeld += a_draw.run.indexCount / 3;
        if (m_trianglesHeld < k_trianglesToHandOver) return;
        HandOver();
        m_trianglesHeld = 0;
    }

    void HandOver() {
        if (m_partsInFlight.size() == k_partsInFlight) {
            glClientWaitSync(m_partsInFlight.front(), 0, k_partTimeout);
            glDeleteSync(m_partsInFlight.front());
            m_partsInFlight.pop_front();
        }
        m_partsInFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        glFlush();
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
    std::size_t m_letGo = 0;  ///< bytes of geometry, since memory was last handed back
    std::map<Sampling, GlName> m_samplers;
    std::optional<ShaderPass> m_state;
    DrawKind m_passKind;  ///< what the pass last begun draws into
    bool m_preparing = false;
    std::unordered_set<std::uint64_t> m_kindsPrepared;
    std::unordered_set<std::uint64_t> m_kindsSeen;  ///< by frames
    std::vector<DrawKind> m_kinds;
    std::size_t m_kindsBuiltInFrames = 0;
    bool m_handsOver = false;         ///< whether this pass goes to the driver in parts
    std::size_t m_trianglesHeld = 0;  ///< by the driver since it last had a part
    std::deque<GLsync> m_partsInFlight;

    // What the frame has asked for and not yet had. Outside a held frame each call is done at once.
    bool m_holding = false;
    bool m_drewHeld = false;
    std::uint64_t m_frame = 0;  ///< counts held frames
    std::uint64_t m_level = 0;  ///< counts the scenes that have gone
    Fingerprint m_print;
    std::vector<std::variant<HeldPass, HeldDraw>> m_held;
    std::vector<Mat4> m_values;
    std::vector<Binding> m_bindings;
};

}  // namespace

std::unique_ptr<RenderBackend> MakeGlBackend() {
    return std::make_unique<GlBackend>();
}
