#pragma once

#include <vector>

#include "engine/canvas/draw/CanvasContents.h"
#include "engine/scene/World.h"

/// Keeps every canvas laid out, and knows the order in which they are drawn.
class CanvasSystem final : public System {
public:
    CanvasSystem();

    static CanvasSystem& Current() { return World::Service<CanvasSystem>(); }

    void Add(Canvas& a_canvas) { m_canvases.emplace_back(a_canvas); }
    /// Catches up with whatever has changed.
    void Update();
    /// Up to date, back to front. They are good until the next change to a canvas is caught up with.
    std::vector<CanvasLayer*> Layers();
    /// Whether nothing of the root canvas shows in the window: something drawn over it there hides all of it.
    bool IsCovered(const Canvas& a_root);
    /// How often a canvas has had to gather its graphics anew.
    int RebuildCount() const { return m_rebuildCount; }

    void OnPhase(FramePhase a_phase) override;

private:
    void Update(Canvas& a_root);

    std::vector<Handle<Canvas>> m_canvases;  ///< oldest first
    int m_rebuildCount = 0;
};

/// The camera that draws the canvas, or null for an overlay.
Camera* DrawingCamera(const Canvas& a_canvas);
