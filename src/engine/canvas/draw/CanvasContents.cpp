/*
 * Flattens the object tree under a root canvas into layers of items in drawing order. The walk
 * goes parent first, handing alpha, clip and mask depth down by value, so siblings do not affect
 * each other. It also notes the version of each transform that matters, from which
 * HasAnythingMoved later tells whether the result is stale.
 */
#include "engine/canvas/draw/CanvasContents.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Masks.h"

namespace {

class Gatherer {
public:
    explicit Gatherer(CanvasContents& a_contents) : m_contents(a_contents) {}

    void Run(Canvas& a_root) {
        m_contents.versions.clear();
        Visit(a_root.Object(), {}, 0);
        // Drops layers left from an earlier run that had more of them.
        m_contents.layers.resize(m_layerCount);
    }

private:
    // The layer is passed as an index because starting another can reallocate the vector.
    void Visit(const SceneObject& a_object, CanvasItem a_item, std::size_t a_layer) {
        if (auto* canvas = a_object.GetComponent<Canvas>()) {
            // A disabled canvas hides everything below it.
            if (!canvas->IsEnabled()) return;
            // The root always starts a layer; a nested canvas does so only if it overrides
            // sorting. It then escapes the clips and masks above it, but keeps the inherited
            // alpha.
            if (m_layerCount == 0 || canvas->OverridesSorting()) {
                a_layer = StartLayer(*canvas);
                a_item.clip = canvas->PixelRect();
                a_item.maskDepth = 0;
            }
        }
        if (const auto* group = a_object.GetRunningComponent<CanvasGroup>()) {
            const bool alone = group->IgnoresParentGroups();
            // Alphas multiply: 0.5 within 0.5 gives 0.25, or 0.5 if the group ignores its parents.
            a_item.alpha = group->Alpha() * (alone ? 1.0f : a_item.alpha);
            a_item.blocksRaycasts = group->BlocksRaycasts() && (alone || a_item.blocksRaycasts);
        }
        a_item.graphic = a_object.GetRunningComponent<Graphic>();
        const auto* stencil = a_item.graphic ? a_object.GetRunningComponent<StencilMask>() : nullptr;
        const bool clips = stencil || a_object.GetRunningComponent<RectMask>();
        if (a_item.graphic || clips) Watch(a_object.GetTransform());
        if (a_item.graphic) Add(a_layer, a_item, CanvasItem::Role::Draw, !stencil || stencil->ShowsGraphic());

        // The mask's own items keep the outer clip and depth; only the children get the narrowed
        // ones.
        CanvasItem below = a_item;
        if (clips) below.clip = below.clip.Intersection(a_object.GetComponent<UIRect>()->ScreenBounds());
        if (stencil) {
            Add(a_layer, a_item, CanvasItem::Role::BeginMask, true);
            ++below.maskDepth;
        }
        for (const auto& child : a_object.Children()) {
            if (child->IsActiveSelf()) Visit(*child, below, a_layer);
        }
        // Closes the mask after all its descendants, at the same depth as its BeginMask, so that
        // the two pair up when nested.
        if (stencil) Add(a_layer, a_item, CanvasItem::Role::EndMask, true);
    }

    /// Layers are reused, and their meshes' memory with them.
    std::size_t StartLayer(Canvas& a_canvas) {
        // Grows only when the layers of earlier runs are used up.
        if (m_layerCount == m_contents.layers.size()) m_contents.layers.emplace_back();
        CanvasLayer& layer = m_contents.layers[m_layerCount];
        layer.canvas = a_canvas;
        layer.items.clear();
        layer.isBatched = false;
        return m_layerCount++;
    }

    void Add(std::size_t a_layer, CanvasItem a_item, CanvasItem::Role a_role, bool a_visible) {
        a_item.role = a_role;
        // A hidden item stays in the list, though batching skips it for its zero alpha.
        if (!a_visible) a_item.alpha = 0.0f;
        m_contents.layers[a_layer].items.push_back(a_item);
    }

    void Watch(Transform& a_transform) { m_contents.versions.emplace_back(a_transform, a_transform.Version()); }

    CanvasContents& m_contents;
    std::size_t m_layerCount = 0;
};

}  // namespace

void CanvasContents::Gather(Canvas& a_root) {
    Gatherer(*this).Run(a_root);
}

bool CanvasContents::HasAnythingMoved() const {
    // A transform that is gone counts as moved, as its item must go too.
    return std::ranges::any_of(
        versions, [](const auto& a_seen) { return !a_seen.first || a_seen.first->Version() != a_seen.second; });
}
