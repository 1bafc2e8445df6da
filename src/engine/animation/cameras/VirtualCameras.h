#pragma once

#include <vector>

#include "engine/scene/World.h"

class CameraBrain;
class VirtualCamera;

/// Moves every virtual camera after the late update, framing for the picture of the first brain, and has the brains
/// show the one with the highest priority; of equals, the one enabled last.
class VirtualCameras final : public System {
public:
    static VirtualCameras& Current() { return World::Service<VirtualCameras>(); }

    void OnPhase(FramePhase a_phase) override;

private:
    friend class CameraBrain;
    friend class VirtualCamera;

    // The enabled ones, oldest first; each takes itself out.
    std::vector<VirtualCamera*> m_cameras;
    std::vector<CameraBrain*> m_brains;
};
