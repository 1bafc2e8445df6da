#include "engine/render/pipeline/RenderPreparation.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Memory.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/pipeline/RenderBackend.h"
#include "engine/render/textures/Cubemap.h"

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The smallest side that is, or is not, a power of two, and that still has a second level: a driver builds other code
/// for a picture of one level than for one of several, so a single pixel would leave the real kind to be built at its
/// first draw.
int SideOf(bool a_powerOfTwo) {
    return a_powerOfTwo ? 2 : 3;
}

}  // namespace

RenderPreparation::RenderPreparation(RenderBackend& a_backend) : m_backend(a_backend) {}

RenderPreparation::~RenderPreparation() = default;

void RenderPreparation::Add(std::span<const DrawKind> a_kinds) {
    m_waiting.insert(m_waiting.end(), a_kinds.begin(), a_kinds.end());
}

void RenderPreparation::Replace(std::span<const DrawKind> a_kinds) {
    m_waiting.clear();
    Add(a_kinds);
}

void RenderPreparation::Work(double a_seconds, double a_secondsLeft) {
    const double start = SteadySeconds();
    const double end = start + a_seconds;
    if (std::isfinite(a_secondsLeft)) m_lenderEnd = start + a_secondsLeft;
    m_backend.SetPreparing(true);
    const ScopeExit counted([this] { m_backend.SetPreparing(false); });
    for (double now = start; !m_waiting.empty() && now < end; now = SteadySeconds()) {
        if (m_lenderEnd && now + m_longestSeconds > *m_lenderEnd) break;
        const DrawKind kind = std::move(m_waiting.front());
        m_waiting.pop_front();
        Prepare(kind);
        m_longestSeconds = std::max(m_longestSeconds, SteadySeconds() - now);
    }
    if (!m_waiting.empty() || (m_targets.empty() && m_standIns.empty())) return;
    m_targets.clear();
    m_standIns.clear();
    // What the driver took to build the programs is free again, and would otherwise stay with the process through the
    // races, beside what they load.
    Memory::ReturnFreed();
}

void RenderPreparation::LetGoOfShadersInUse() {
    std::erase_if(m_shaders, [](const auto& a_entry) { return a_entry.second.use_count() > 1; });
}

void RenderPreparation::Prepare(const DrawKind& a_kind) {
    auto shader = m_shaders.find(a_kind.shader);
    if (shader == m_shaders.end()) shader = m_shaders.emplace(a_kind.shader, Shader::Find(a_kind.shader)).first;
    if (!shader->second || a_kind.pass < 0 || a_kind.pass >= std::ssize(shader->second->Passes())) return;
    Material material(shader->second);
    for (const std::string& keyword : a_kind.keywords) material.SetKeyword(keyword, true);
    for (const TextureKind& texture : a_kind.textures) material.SetTexture(texture.name, StandIn(texture));
    const RenderTexture* target = TargetOf(a_kind);
    m_backend.BeginPass({.target = target, .size = IVec2(1)});
    m_backend.Draw({.mesh = a_kind.textured ? &m_textured : &m_bare, .material = &material, .pass = a_kind.pass},
                   *shader->second, m_noGlobals);
}

const RenderTexture* RenderPreparation::TargetOf(const DrawKind& a_kind) {
    if (a_kind.window) return nullptr;
    const RenderTexture::Options options{.depthBits = a_kind.depthBits,
                                         .mipMaps = a_kind.levels,
                                         .samples = a_kind.samples,
                                         .depthOnly = a_kind.depthOnly};
    const auto known =
        std::ranges::find(m_targets, options, [](const auto& a_target) { return a_target->GetOptions(); });
    if (known != m_targets.end()) return known->get();
    return m_targets.emplace_back(std::make_unique<RenderTexture>(options)).get();
}

Asset<Texture> RenderPreparation::StandIn(TextureKind a_kind) {
    a_kind.name.clear();
    Asset<Texture>& texture = m_standIns[a_kind];
    if (texture) return texture;
    // A picture's own sampling has its levels read; a shader may ask for levels of a picture without them.
    Sampling sampling{.filter = a_kind.linear ? Sampling::Filter::Linear : Sampling::Filter::Nearest,
                      .wrap = a_kind.repeats ? Sampling::Wrap::Repeat : Sampling::Wrap::Clamp,
                      .mipMaps = a_kind.levels};
    const IVec2 size{SideOf(a_kind.wideByPowerOfTwo), SideOf(a_kind.highByPowerOfTwo)};
    const Bitmap picture(size, a_kind.gray ? Bitmap::Channels::Gray : Bitmap::Channels::Rgba);
    if (a_kind.cube) {
        texture = std::make_shared<Cubemap>(std::vector(Cubemap::k_faceCount, picture));
        texture->SetSampling(sampling);
    } else if (a_kind.levels && !a_kind.samplesLevels) {
        // Only a render texture has levels that its sampler leaves alone.
        texture = std::make_shared<RenderTexture>(RenderTexture::Options{.size = size, .mipMaps = true});
        sampling.mipMaps = false;
        texture->SetSampling(sampling);
    } else {
        texture = std::make_shared<Texture>(picture, sampling);
    }
    return texture;
}
