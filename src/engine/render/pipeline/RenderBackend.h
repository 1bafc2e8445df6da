#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/render/pipeline/DrawKind.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/Fingerprint.h"
#include "engine/render/textures/RenderTexture.h"

struct GraphicsInfo {
    std::string name = "None";
    std::string vendor;
    std::string version;
    int maxTextureSize = 0;
    bool isSoftware = false;
};

/// Where to draw, and what to wipe there first.
struct RenderPass {
    const RenderTexture* target = nullptr;  ///< null for the window
    const RenderTexture* depth = nullptr;   ///< a depth-only texture in place of the target's own depth buffer
    IVec2 size;
    std::optional<Color> clearColor;
    bool clearDepth = false;
};

/// What turns draw items into pixels. This base does nothing, and serves a game without graphics.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual GraphicsInfo Info() const { return {}; }
    virtual bool Supports(const Shader& /*a_shader*/) { return true; }

    /// From here until ReleaseFrame, passes and draws are held back and summed up in a fingerprint, so that a frame
    /// that would draw what is already on screen costs next to nothing. Reading pixels, or changing a mesh or texture
    /// that a held draw has used, draws what is held at once and the rest as it comes.
    virtual void HoldFrame() {}
    /// Equal for two held frames that would send the same work.
    virtual Fingerprint HeldFingerprint() const { return {}; }
    /// Whether some of the held frame has been drawn already.
    virtual bool HasDrawnHeld() const { return false; }
    /// Draws or drops what is held; from here on, each pass and draw is done at once.
    virtual void ReleaseFrame(bool /*a_draw*/) {}

    virtual void BeginPass(const RenderPass& /*a_pass*/) {}
    /// The shader may be another than the material's.
    virtual void Draw(const DrawItem& /*a_item*/, const Shader& /*a_shader*/, const PropertyBlock& /*a_globals*/) {}
    /// Frees what it holds for meshes, textures and shaders that are gone: at the end of each frame, and as soon as a
    /// scene has gone, so that the next one is not read in beside the copies of the last. Within a held frame it waits
    /// for the frame's end.
    virtual void DropOrphans() {}
    /// As a scene goes, with DropOrphans: frees the copies of meshes and textures that can be read again from their
    /// files and that nothing has drawn or sent since the scene before went, such as another track's road or a screen
    /// not shown since. One that is drawn again is sent again. Within a held frame it does nothing.
    virtual void LetGoOfUnused() {}
    virtual Bitmap ReadPixels(const RenderTexture* /*a_source*/, IVec2 a_size) { return Bitmap(a_size); }
    /// Gives the driver its copy of a mesh now, ahead of the frame that first draws it; as after a draw, a mesh that
    /// can read its file again then lets go of its own, unless it is small enough to be joined with others. Within a
    /// held frame it does nothing.
    virtual void Send(const Mesh& /*a_mesh*/) {}
    /// While on, draws make kinds ready ahead of the frames that need them (see RenderPreparation), and are not counted
    /// among the frames' own.
    virtual void SetPreparing(bool /*a_preparing*/) {}
    /// Every kind of draw that frames have drawn, in the order of their first draws.
    virtual std::span<const DrawKind> DrawnKinds() const { return {}; }
    /// How many of those had not been made ready ahead, so that the driver built them in the frame that first drew
    /// them.
    virtual std::size_t KindsBuiltInFrames() const { return 0; }
};
