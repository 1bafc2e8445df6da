#pragma once

#include <vector>

#include "engine/canvas/UIComponent.h"
#include "engine/core/math/Math.h"

class Graphic;

/// Holds a placement for each shape of the window, and applies the one that fits.
class UIMultiRect : public UIComponent {
public:
    /// The last two are the squarer shapes of tablets.
    NESTED_ENUM(ScreenLayoutType, None, Portrait, Landscape, Portrait_iPad, Landscape_iPad);

    struct RectTransformOverride {
        static void Describe(Fields<RectTransformOverride>& a_fields);

        void Apply(UIRect* a_target) const;
        void Clone(const UIRect* a_source);
        void Refresh(int a_index) { m_index = a_index; }

        ScreenLayoutType m_layoutType = ScreenLayoutType::None;
        int m_index = -1;
        Vec3 m_anchoredPosition3D;
        Vec2 m_sizeDelta{100.0f};
        Vec2 m_anchorMin;
        Vec2 m_anchorMax;
        Vec2 m_pivot;
        Vec3 m_localRotation;  ///< Euler degrees
        Vec3 m_localScale{1.0f};
        bool m_selected = false;
    };

    static void Describe(Fields<UIMultiRect>& a_fields);

    /// A tablet shape without an override takes the phone's.
    void CheckAndUpdate(ScreenLayoutType a_layoutType);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnCanvasChanged() override;

private:
    RectTransformOverride* FindOverride(ScreenLayoutType a_layoutType);

    bool m_autoUpdate = true;  ///< mark the override that is in use
    std::vector<RectTransformOverride> m_overrides;

    Handle<Graphic> m_graphic;
    ScreenLayoutType m_currentLayout = ScreenLayoutType::None;
};
