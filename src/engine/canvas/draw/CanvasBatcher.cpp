#include "engine/canvas/draw/CanvasBatcher.h"

#include <algorithm>
#include <span>
#include <vector>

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

Rect BoundsOf(const UIQuad& a_quad) {
    Vec2 min = a_quad.corners[0].position, max = min;
    for (const UIVertex& corner : a_quad.corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    return Rect::FromCorners(min, max);
}

/// The pixels that a rectangle fills, as whole pixels: those whose centres lie at or past its near edges and before its
/// far ones. Two quads that meet on one edge may place it a rounding step apart; no pixel shows between them.
Rect FilledPixels(const Rect& a_rect) {
    return Rect::FromCorners(glm::ceil(a_rect.Min() - 0.5f), glm::ceil(a_rect.Max() - 0.5f));
}

/// Whether the rectangles together leave no point of the area uncovered. Their edges cut the area into cells, and each
/// cell lies either wholly inside a rectangle or wholly outside all of them.
bool Cover(std::span<const Rect> a_rects, const Rect& a_area) {
    if (a_area.IsEmpty()) return false;
    std::vector<float> xs{a_area.x, a_area.Max().x}, ys{a_area.y, a_area.Max().y};
    for (const Rect& rect : a_rects) {
        const Rect inside = rect.Intersection(a_area);
        xs.insert(xs.end(), {inside.x, inside.Max().x});
        ys.insert(ys.end(), {inside.y, inside.Max().y});
    }
    for (std::vector<float>* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const Vec2 middle{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
            if (!a_area.Contains(middle)) continue;
            if (std::ranges::none_of(a_rects, [&](const Rect& a_rect) { return a_rect.Contains(middle); }))
                return false;
        }
    }
    return true;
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

    /// Whether the solid, square-set quads among what was added hide the whole of that area.
    bool Covers(const Rect& a_area) const { return Cover(m_solid, a_area); }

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
            if (IsSolid(quad, batch)) m_solid.push_back(FilledPixels(BoundsOf(quad)));
        }
    }

private:
    /// One colour, or a blend of colours, with no picture, edge or material of its own.
    static bool IsPlain(const UIQuad& a_quad, const CanvasBatch& a_batch) {
        return !a_batch.picture && a_quad.edge.range <= 0.0f && !a_batch.material && a_batch.role == Role::Draw;
    }
    static bool IsOpaque(const UIQuad& a_quad) {
        return std::ranges::all_of(a_quad.corners, [](const UIVertex& a_at) { return a_at.color.a >= 1; });
    }

    /// Whether it hides what is behind it wherever its square-set bounds reach.
    static bool IsSolid(const UIQuad& a_quad, const CanvasBatch& a_batch) {
        const Rect bounds = BoundsOf(a_quad);
        return IsPlain(a_quad, a_batch) && a_batch.maskDepth == 0 && IsOpaque(a_quad) &&
               AreaOf(a_quad) >= bounds.width * bounds.height * 0.999f;
    }

    Paint PaintFor(const UIQuad& a_quad, const CanvasBatch& a_batch) const {
        if (a_batch.picture) return Paint::Picture;
        if (!IsPlain(a_quad, a_batch) || AreaOf(a_quad) < m_largeArea) return Paint::Field;
        return IsOpaque(a_quad) ? Paint::Opaque : Paint::Flat;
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
    std::vector<Rect> m_solid;
};

}  // namespace

void BatchLayer(CanvasLayer& a_layer) {
    LayerBatcher batcher(a_layer);
    for (const CanvasItem& item : a_layer.items) batcher.Add(item);
    a_layer.coversCanvas = batcher.Covers(a_layer.canvas->PixelRect());
    a_layer.isBatched = true;
}
