/*
 * Turns batched canvas layers into draw list entries. Layers with a camera are submitted for that
 * camera, laid over its view by a matrix; the rest go into the overlay. Both paths meet in
 * SubmitLayer, which batches a layer if needed and picks the pass, stencil and material for each
 * batch.
 */
#include "engine/canvas/draw/CanvasRenderer.h"

#include "engine/canvas/draw/CanvasBatcher.h"
#include "engine/canvas/draw/CanvasSystem.h"
#include "engine/canvas/graphics/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace {

using Paint = CanvasBatch::Paint;
using Role = CanvasItem::Role;

/// The passes of Canvas.glsl.
enum Pass { k_blended, k_opaque, k_mask };

int PassFor(const CanvasBatch& a_batch) {
    // Tested first: mask items go to the mask pass whatever their paint.
    if (a_batch.role != Role::Draw) return k_mask;
    return a_batch.paint == Paint::Opaque ? k_opaque : k_blended;
}

// A mask at depth 0 raises the stencil from 0, its children draw where it is 1, and the end of the
// mask lowers it from 1. Outside all masks no stencil is used.
std::optional<Stencil> StencilFor(const CanvasBatch& a_batch) {
    if (a_batch.role == Role::BeginMask) return Stencil{a_batch.maskDepth, Stencil::Change::Raise};
    if (a_batch.role == Role::EndMask) return Stencil{a_batch.maskDepth + 1, Stencil::Change::Lower};
    return a_batch.maskDepth > 0 ? std::optional(Stencil{a_batch.maskDepth}) : std::nullopt;
}

/// Lays the window's pixels over the camera's view, just behind its near plane.
Mat4 PixelsToWorld(const Camera& a_camera, Vec2 a_window) {
    // One hundredth of the way from the near plane to the far one, so the canvas is not cut off by
    // the near plane.
    const float depth = Lerp(a_camera.NearClip(), a_camera.FarClip(), 0.01f);
    const Vec3 origin = a_camera.ViewportToWorld({0.0f, 0.0f, depth});
    // Dividing by the window's size gives the world step of one pixel, so the matrix can take the
    // mesh's pixel positions directly.
    const Vec3 right = (a_camera.ViewportToWorld({1.0f, 0.0f, depth}) - origin) / a_window.x;
    const Vec3 up = (a_camera.ViewportToWorld({0.0f, 1.0f, depth}) - origin) / a_window.y;
    return {Vec4(right, 0.0f), Vec4(up, 0.0f), Vec4(a_camera.GetTransform().Forward(), 0.0f), Vec4(origin, 1.0f)};
}

}  // namespace

CanvasRenderer::CanvasRenderer() {
    RenderSystem::Current().Add(*this);
}

void CanvasRenderer::Submit(Camera& a_camera, DrawList& a_list) {
    for (CanvasLayer* layer : CanvasSystem::Current().Layers()) {
        // The list holds the layers of all cameras, while each call serves one.
        if (DrawingCamera(*layer->canvas) != &a_camera) continue;
        SubmitLayer(*layer, PixelsToWorld(a_camera, layer->canvas->PixelRect().Size()), a_list);
    }
}

void CanvasRenderer::SubmitOverlay(DrawList& a_list) {
    for (CanvasLayer* layer : CanvasSystem::Current().Layers()) {
        if (!DrawingCamera(*layer->canvas)) SubmitLayer(*layer, {}, a_list);
    }
}

void CanvasRenderer::SubmitLayer(CanvasLayer& a_layer, const Mat4& a_pixelsToWorld, DrawList& a_list) {
    // Batching waits until a layer is really drawn, and its result is kept until the layer is
    // gathered again.
    if (!a_layer.isBatched) BatchLayer(a_layer);
    // Batches and submeshes are added in step, so the batch's position is also its submesh index.
    for (int submesh = 0; const CanvasBatch& batch : a_layer.batches) {
        // The entry borrows mesh, material and texture by plain pointer, so the layer has to
        // outlive the use of the list.
        a_list.push_back({.mesh = a_layer.mesh.get(),
                          .submesh = submesh++,
                          .material = &MaterialFor(batch),
                          .pass = PassFor(batch),
                          .localToWorld = a_pixelsToWorld,
                          .texture = batch.picture.get(),
                          .sortingOrder = a_layer.canvas->SortingOrder(),
                          .stencil = StencilFor(batch),
                          .joinable = false});
    }
}

const Material& CanvasRenderer::MaterialFor(const CanvasBatch& a_batch) {
    if (a_batch.material) return *a_batch.material;
    // Creates an empty slot on first use, which is filled below. Map references stay valid as
    // other paints are added.
    Asset<Material>& material = m_materials[a_batch.paint];
    if (material) return *material;
    material = Material::Create("Canvas");
    material->SetKeyword("PICTURE", a_batch.paint == Paint::Picture);
    if (a_batch.paint == Paint::Field) {
        material->SetKeyword("FIELD", true);
        // Field batches have no picture of their own and sample the shared atlas instead; pictures
        // come with each draw entry.
        material->SetTexture("_MainTex", Texture::Read(Atlas::k_address, {}));
    }
    return *material;
}
