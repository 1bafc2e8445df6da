#pragma once

#include "engine/core/Multicast.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

/// Freezes a driver's figure in its pose as a plain mesh, and lets all drivers be shown or hidden at once.
class DriverController final : public Component {
public:
    static void Describe(Fields<DriverController>& a_fields);

    /// The whole object.
    void Enable(bool a_enable);
    /// The frozen figure, if there is one.
    void EnableRenderer(bool a_enable);
    static void EnableAll(bool a_enable) { OnEnableAll()(a_enable); }
    static Multicast<bool>& OnEnableAll();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Bake();

    bool m_staticPose = true;

    Handle<SkinnedMeshRenderer> m_skinnedMeshRenderer;
    Handle<MeshRenderer> m_meshRenderer;
};
