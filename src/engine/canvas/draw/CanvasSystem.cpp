/*
 * Keeps root canvases laid out and gathered, and offers their layers in drawing order. Update runs
 * in the layout phase and again whenever layers are asked for, so late changes are still drawn.
 * Each root is laid out before it is gathered, and only if something changed.
 */
#include "engine/canvas/draw/CanvasSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/canvas/draw/CanvasBatcher.h"
#include "engine/canvas/draw/CanvasRenderer.h"
#include "engine/canvas/events/UIEvents.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Camera.h"

CanvasSystem::CanvasSystem() {
    // Makes sure that events and drawing exist as soon as there is a canvas system.
    UIEvents::Current();
    World::Service<CanvasRenderer>();
}

void CanvasSystem::Update() {
    std::erase(m_canvases, nullptr);
    // By index: a hook may make another canvas.
    for (std::size_t i = 0; i < m_canvases.size(); ++i) {
        Canvas& canvas = *m_canvases[i];
        if (canvas.IsActiveAndEnabled() && canvas.IsRoot()) Update(canvas);
    }
}

// The pointers lead into the canvases' own vectors, so they hold only until a canvas is gathered
// again.
std::vector<CanvasLayer*> CanvasSystem::Layers() {
    Update();
    std::vector<CanvasLayer*> layers;
    for (const auto& canvas : m_canvases) {
        if (!canvas->IsShown() || !canvas->IsRoot()) continue;
        for (CanvasLayer& layer : canvas->m_contents->layers) layers.push_back(&layer);
    }
    // Orders by camera first, then by sorting order. Canvases without a camera get the largest key
    // and come last, on top; equal keys keep their gathered order.
    std::ranges::stable_sort(layers, {}, [](const CanvasLayer* a_layer) {
        const Camera* camera = DrawingCamera(*a_layer->canvas);
        return std::pair(camera ? camera->Order() : std::numeric_limits<float>::max(), a_layer->canvas->SortingOrder());
    });
    return layers;
}

bool CanvasSystem::IsCovered(const Canvas& a_root) {
    const auto drawnInTheWindow = [](const CanvasLayer* a_layer) {
        const Camera* camera = DrawingCamera(*a_layer->canvas);
        return !camera || !camera->Target();
    };
    // Must come before the span is taken, because updating can reallocate the root's layers.
    const std::vector<CanvasLayer*> layers = Layers();
    const std::span<CanvasLayer> own(a_root.m_contents->layers);
    const auto isOwn = [&own](const CanvasLayer* a_layer) {
        return std::ranges::any_of(own, [a_layer](const CanvasLayer& a_ownLayer) { return &a_ownLayer == a_layer; });
    };
    // Back to front, so what is drawn after the root's last layer is drawn over all of them.
    const auto last = std::ranges::find_if(layers.rbegin(), layers.rend(), isOwn);
    // A root that shows no layers, or draws any of them into a camera's target, does not count as
    // covered.
    if (last == layers.rend() ||
        !std::ranges::all_of(own, [&](CanvasLayer& a_layer) { return drawnInTheWindow(&a_layer); }))
        return false;
    const Rect area = a_root.PixelRect();
    // One later layer has to cover the area alone; two that each hide half do not count.
    return std::any_of(layers.rbegin(), last, [&](CanvasLayer* a_layer) {
        if (!drawnInTheWindow(a_layer)) return false;
        // Whether a layer covers its canvas is known only once it is batched.
        if (!a_layer->isBatched) BatchLayer(*a_layer);
        return a_layer->coversCanvas && a_layer->canvas->PixelRect().Intersection(area) == area;
    });
}

void CanvasSystem::OnPhase(FramePhase a_phase) {
    if (a_phase == FramePhase::Layout) Update();
}

void CanvasSystem::Update(Canvas& a_root) {
    a_root.FitToWindow();
    if (a_root.m_layoutDirty) {
        LayOutNow(a_root.Object());
        // Cleared after the layout, so that marks set by the layout itself do not cause another
        // one. New positions then require a new gathering.
        a_root.m_layoutDirty = false;
        a_root.m_drawingDirty = true;
    }
    // The exchange clears the flag as it is read; transforms are compared only if it was not set.
    if (std::exchange(a_root.m_drawingDirty, false) || a_root.m_contents->HasAnythingMoved()) {
        a_root.m_contents->Gather(a_root);
        ++m_rebuildCount;
    }
}

Camera* DrawingCamera(const Canvas& a_canvas) {
    return a_canvas.GetMode() == Canvas::Mode::Camera ? a_canvas.GetCamera() : nullptr;
}
