#pragma once

#include <optional>
#include <vector>

#include "engine/render/geometry/Mesh.h"
#include "engine/render/shading/Material.h"

class Camera;

/// Draws only where the stencil buffer holds that level, and may move it by one there.
struct Stencil {
    enum class Change { Keep, Raise, Lower };

    int level = 0;
    Change change = Change::Keep;

    bool operator==(const Stencil&) const = default;
};

/// One submesh with one material. What it points at must last until the camera has finished.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    int pass = 0;
    Mat4 localToWorld;
    const Texture* texture = nullptr;          ///< in place of the material's "_MainTex"
    const PropertyBlock* overrides = nullptr;  ///< values and keywords ahead of the material's
    std::optional<Rect> scissor;               ///< in the target's pixels, from its lower left corner
    int sortingOrder = 0;
    float distance = 0.0f;  ///< from the camera
    std::optional<Stencil> stencil;
    bool joinable = true;  ///< may be merged with its like, which rewrites its positions and normals
};

/// Opaque items are drawn first. Transparent ones follow by sorting order, then queue, then from far to near, and
/// those that tie in the order they were added.
using DrawList = std::vector<DrawItem>;

/// Something to be drawn; see RenderSystem::Add. It must be a Trackable too.
class RenderSource {
public:
    virtual ~RenderSource() = default;

    /// Asked for each camera. The source checks the camera's culling mask and frustum itself.
    virtual void Submit(Camera& /*a_camera*/, DrawList& /*a_list*/) {}
    /// Asked once after the last camera. The "world" is the window in pixels from its lower left corner, at any z.
    virtual void SubmitOverlay(DrawList& /*a_list*/) {}
};
