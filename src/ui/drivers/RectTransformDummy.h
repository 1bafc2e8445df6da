#pragma once

#include <cstdint>

#include "engine/canvas/UIComponent.h"
#include "engine/core/math/Color.h"

class Graphic;

/// Stands where an animation can reach it, and copies its placement and colour to a target elsewhere. The target is
/// active while this is enabled, and is destroyed with it.
class RectTransformDummy : public UIComponent {
public:
    static void Describe(Fields<RectTransformDummy>& a_fields);

    UIRect* Target() const { return m_target.Get(); }
    void SetTarget(UIRect* a_target);
    /// Whether the colour is copied even in frames in which this does not move.
    bool SyncColor() const { return m_syncColorOnFrame; }
    void SetSyncColor(bool a_sync) { m_syncColorOnFrame = a_sync; }
    void Sync();

protected:
    void OnStart() override { SetTarget(Target()); }
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Handle<UIRect> m_target;
    Color m_color;
    bool m_syncColorOnFrame = false;

    Handle<Graphic> m_graphic;
    std::uint32_t m_syncedVersion = 0;
};
