#pragma once

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/geometry/Mesh.h"
#include "engine/render/pipeline/DrawKind.h"
#include "engine/render/shading/Material.h"
#include "engine/render/textures/RenderTexture.h"

class RenderBackend;

/// Draws kinds of draw ahead of the frames that need them, so that the driver has built their programs by then (see
/// DrawKind). Each is drawn once, as a triangle of no area into a target of one pixel, with stand-in textures of the
/// same kinds. It keeps the shaders that it reads loaded until something else uses them: one read again would be a new
/// program, built again at its first draw. Once their own materials hold them, they go with those, taking what the
/// driver built for them, so that what every track's scenery needed is not kept for good.
class RenderPreparation {
public:
    /// Of a frame's period at 60 frames a second, what a screen that waits lends it: a frame that works this long
    /// still ends in time.
    static constexpr double k_secondsEachFrame = 0.006;

    explicit RenderPreparation(RenderBackend& a_backend);
    ~RenderPreparation();
    RenderPreparation(const RenderPreparation&) = delete;
    RenderPreparation& operator=(const RenderPreparation&) = delete;

    /// In turn after those already waiting. A kind whose shader there is none of is passed over.
    void Add(std::span<const DrawKind> a_kinds);
    /// In place of those still waiting.
    void Replace(std::span<const DrawKind> a_kinds);
    /// Goes through what waits, one kind at a time, until a_seconds have gone by on the steady clock. The kind under
    /// way is finished, since the driver cannot break off building a program. A lender that waits for a while gives
    /// the seconds left of its wait, and says when it goes on with EndWait(): until then no kind is begun that would
    /// outlast the wait, by the longest that one has taken, whoever lends the frame, so that the wait is not held up;
    /// nor in the frame that its end falls in, before its lender has gone on. Not within a held frame.
    void Work(double a_seconds, double a_secondsLeft = std::numeric_limits<double>::infinity());
    void EndWait() { m_lenderEnd.reset(); }
    bool IsDone() const { return m_waiting.empty(); }
    std::size_t Waiting() const { return m_waiting.size(); }
    /// Lets go of the shaders that something else now holds too: after each frame.
    void LetGoOfShadersInUse();

private:
    void Prepare(const DrawKind& a_kind);
    /// Null for the window.
    const RenderTexture* TargetOf(const DrawKind& a_kind);
    Asset<Texture> StandIn(TextureKind a_kind);

    RenderBackend& m_backend;
    Mesh m_bare{Geometry{.vertices = {{}}, .indices = {0, 0, 0}}};
    Mesh m_textured{Geometry{.vertices = {{.uv = {1.0f, 1.0f}}}, .indices = {0, 0, 0}}};
    PropertyBlock m_noGlobals;
    std::deque<DrawKind> m_waiting;
    /// On the steady clock: the end of the wait that lends its time, until its lender goes on.
    std::optional<double> m_lenderEnd;
    double m_longestSeconds = 0.0;
    std::map<std::string, Asset<Shader>, std::less<>> m_shaders;
    /// Let go of once nothing waits.
    std::vector<std::unique_ptr<RenderTexture>> m_targets;
    std::map<TextureKind, Asset<Texture>> m_standIns;
};
