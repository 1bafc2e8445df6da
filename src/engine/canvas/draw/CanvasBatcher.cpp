#include "engine/canvas/draw/CanvasBatcher.h"

#include <algorithm>

namespace {

using Paint = CanvasBatch::Paint;
using Role = CanvasItem::Role;

/// A solid quad that covers this share of the window is worth a draw call of its own, with a cheaper shader.
constexpr float k_largeShare = 0.06f;
constexpr float k_largePixels = 40000.0f;  ///< and never one smaller than this

float LargeArea(const Rect& a_window) {
    return std::max(a_window.width * a_window.height * k_largeShare, k_largePixels);
}

float AreaOf(const UIQuad& a_quad) {
    const Vec2 first = a_quad.corners[2].position - a_quad.corners[0].position;
    const Vec2 second = a_quad.corners[3].position - a_quad.corners[1].position;
    return std::abs(first.x * second.y - first.y * second.x) / 2;
}

/// The shader's coverage is field * x + y.
Vec2 CoverageRamp(const FieldEdge& a_edge, float a_pixelsPerUnit) {
    if (a_edge.range <= 0.0f) return {0.0f, 1.0f};
    // The shader eases the ramp's ends, so it must be a little wider than a pixel to smooth a whole one.
    const float width = std::max(a_edge.softness, 1.35f / a_pixelsPerUnit);
    const float slope = a_edge.range / width;
    const float bias = 0.5f - 0.5f * slope + a_edge.grow / width;
    // Beyond the field's reach nothing may show, however small the shape is drawn.
    return bias > 0.0f ? Vec2(1.0f, 0.0f) : Vec2(slope, bias);
}

class LayerBatcher {
public:
    explicit LayerBatcher(CanvasLayer& a_layer)
        : m_batches(a_layer.batches),
          m_geometry(a_layer.mesh->Edit()),
          m_largeArea(LargeArea(a_layer.canvas->PixelRect())) {
        m_batches.clear();
        m_geometry.Clear();
    }

    void Add(const CanvasItem& a_item) {
        Graphic& graphic = *a_item.graphic;
        const bool draws = a_item.role == Role::Draw;
        const Color tint = draws ? graphic.Tint() * k_white.WithAlpha(a_item.alpha) : k_white;
        const Mat4& toWorld = graphic.GetTransform().LocalToWorld();
        const float pixelsPerUnit = std::sqrt(std::abs(glm::determinant(glm::mat2(toWorld))));
        if (tint.a <= 0.0f || a_item.clip.IsEmpty() || !std::isnormal(pixelsPerUnit)) return;

        m_quads = graphic.GetMesh();
        for (UIQuad& quad : m_quads) {
            for (UIVertex& corner : quad.corners) {
                corner.position = toWorld * Vec4(corner.position, 0.0f, 1.0f);
                corner.color = draws ? corner.color * tint : k_white;
            }
        }
        ClipMesh(m_quads, a_item.clip);

        CanvasBatch batch{.picture = graphic.Picture(),
                          .material = draws ? graphic.GetMaterial() : nullptr,
                          .role = a_item.role,
                          .maskDepth = a_item.maskDepth};
        for (const UIQuad& quad : m_quads) {
            const bool clear =
                std::ranges::all_of(quad.corners, [](const UIVertex& a_at) { return a_at.color.a <= 0; });
            if (clear || AreaOf(quad) <= 0.0f) continue;
            batch.paint = PaintFor(quad, batch);
            AddQuad(quad, batch, CoverageRamp(quad.edge, pixelsPerUnit));
        }
    }

private:
    Paint PaintFor(const UIQuad& a_quad, const CanvasBatch& a_batch) const {
        if (a_batch.picture) return Paint::Picture;
        const bool plain = a_quad.edge.range <= 0.0f && !a_batch.material && a_batch.role == Role::Draw;
        if (!plain || AreaOf(a_quad) < m_largeArea) return Paint::Field;
        const bool opaque = std::ranges::all_of(a_quad.corners, [](const UIVertex& a_at) { return a_at.color.a >= 1; });
        return opaque ? Paint::Opaque : Paint::Flat;
    }

    void AddQuad(const UIQuad& a_quad, const CanvasBatch& a_batch, Vec2 a_ramp) {
        if (m_batches.empty() || m_batches.back() != a_batch) {
            m_batches.push_back(a_batch);
            m_geometry.submeshes.push_back({.firstIndex = static_cast<std::uint32_t>(m_geometry.indices.size())});
        }
        const auto vertex = [&](int a_index) {
            const UIVertex& corner = a_quad.corners[a_index];
            return Vertex{{corner.position, 0.0f}, {a_ramp, 0.0f}, corner.color, corner.uv, corner.uv1};
        };
        m_geometry.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
        Submesh& run = m_geometry.submeshes.back();
        run.indexCount = static_cast<std::uint32_t>(m_geometry.indices.size()) - run.firstIndex;
    }

    std::vector<CanvasBatch>& m_batches;
    Geometry& m_geometry;
    float m_largeArea;
    UIMesh m_quads;
};

}  // namespace

void BatchLayer(CanvasLayer& a_layer) {
    LayerBatcher batcher(a_layer);
    for (const CanvasItem& item : a_layer.items) batcher.Add(item);
    a_layer.isBatched = true;
}
