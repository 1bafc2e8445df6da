#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/geometry/Mesh.h"

/// A graphic, with what the objects above it make of it.
struct CanvasItem {
    enum class Role { Draw, BeginMask, EndMask };

    Handle<Graphic> graphic;
    Role role = Role::Draw;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    Rect clip;          ///< window pixels
    int maskDepth = 0;  ///< the number of stencil masks above it
};

/// One draw call.
struct CanvasBatch {
    enum class Paint { Field, Picture, Flat, Opaque };

    Paint paint = Paint::Field;
    Asset<Texture> picture;
    Asset<Material> material;
    CanvasItem::Role role = CanvasItem::Role::Draw;
    int maskDepth = 0;

    bool operator==(const CanvasBatch&) const = default;
};

/// All that is drawn at one canvas's sorting order, back to front.
struct CanvasLayer {
    Handle<Canvas> canvas;
    std::vector<CanvasItem> items;
    std::vector<CanvasBatch> batches;  ///< one for each submesh
    Asset<Mesh> mesh = std::make_shared<Mesh>();
    bool isBatched = false;
    bool coversCanvas = false;  ///< its solid quads alone hide every pixel of the canvas; known once batched
};

/// What a root canvas shows, kept for as long as nothing changes.
struct CanvasContents {
    void Gather(Canvas& a_root);
    bool HasAnythingMoved() const;

    std::vector<CanvasLayer> layers;
    std::vector<std::pair<Handle<Transform>, std::uint32_t>> versions;
};
