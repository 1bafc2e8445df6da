/*
 * Feeds canvas layers to the render system, both per camera and as an overlay, and keeps the
 * materials it makes for them.
 */
#pragma once

#include <map>

#include "engine/canvas/draw/CanvasContents.h"
#include "engine/render/pipeline/DrawList.h"

/// Hands the canvases' batches to the render system.
class CanvasRenderer final : public Trackable, public RenderSource {
public:
    CanvasRenderer();

    void Submit(Camera& a_camera, DrawList& a_list) override;
    void SubmitOverlay(DrawList& a_list) override;

private:
    void SubmitLayer(CanvasLayer& a_layer, const Mat4& a_pixelsToWorld, DrawList& a_list);
    const Material& MaterialFor(const CanvasBatch& a_batch);

    // One for each paint, made on first use; batches with a material of their own bypass it.
    std::map<CanvasBatch::Paint, Asset<Material>> m_materials;
};
