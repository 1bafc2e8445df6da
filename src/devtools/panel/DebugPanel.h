#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devtools/gui/GuiComponent.h"
#include "devtools/gui/GuiSkin.h"
#include "engine/core/math/Math.h"

/// A drop-down overlay of collapsible sections, which other components register. It disables itself when it is created;
/// the developer's program enables it.
class DebugPanel final : public GuiComponent {
public:
    NESTED_ENUM(SortOrder, Priority, InitOrder, Title);
    using RenderDebugGUI = Callback<>;

    struct DebugSection {
        int priority = 0;
        std::string sName;
        RenderDebugGUI callback;
        bool bOpened = false;
    };

    /// The limits of the reference width, between which both width buttons stay within reach.
    static constexpr int k_narrowest = 640;
    static constexpr int k_widest = 4096;

    static void Describe(Fields<DebugPanel>& a_fields);

    static bool Exists();
    /// The known panel, else one in the scenes, else a copy of the resource "DebugPanel", else null.
    static DebugPanel* Get();
    static bool IsOpen();
    static void Show() { SetVisible(true); }
    static void Close() { SetVisible(false); }
    static Multicast<bool>& OnDebugVisiblityChanged();

    static void RegisterSection(std::string a_name, int a_priority, RenderDebugGUI a_callback,
                                bool a_createInstanceIfMissing);
    static void UnregisterSection(std::string_view a_name);

    // These throw NullReferenceError when Get finds no panel.
    static const GuiStyle& TopOpenButtonStyle() { return Require().m_topOpenButtonStyle; }
    static const GuiStyle& OpenButtonStyle() { return Require().m_openButtonStyle; }
    static const GuiStyle& CloseButtonStyle() { return Require().m_closeButtonStyle; }
    static const GuiStyle& BackgroundStyle() { return Require().m_backgroundStyle; }
    static const GuiStyle& TitleStyle() { return Require().m_titleStyle; }

    /// A row that steps the value down and up. True when it has changed.
    static bool DebugIntControls(const std::string& a_label, int& a_value, int a_min, int a_max, int a_increment);

    void DisplayDebugPanel(float a_screenWidth, float a_screenHeight);

    /// Created ahead of the sections that register with it.
    int ExecutionOrder() const override { return -10; }

private:
    static DebugPanel& Require();
    static void SetVisible(bool a_visible);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnGui() override;

    void SortSections();
    void DrawSection(const DebugSection& a_section);
    void DrawButtons(float a_width);
    void SetOpened(const DebugSection& a_section, bool a_opened);
    void ShowInputBlocker(bool a_show) const;

    bool m_shouldDebugButtonBeVisible = true;  ///< hidden, it can still be pressed
    Vec2 m_buttonSize{200.0f, 50.0f};
    float m_xPosition = 0.5f;  ///< of the open button's centre, as a share of the width
    Asset<GuiSkin> m_debugSkin;
    float m_transitionSpeed = 3.0f;  ///< heights a second
    bool m_scaleDebugPanel = false;
    int m_screenWidth = 1024;  ///< the width at which nothing is scaled
    bool m_onlyScaleForBiggerScreens = true;
    SortOrder m_sortOrder = SortOrder::Priority;
    Handle<SceneObject> m_canvasInputBlocker;  ///< may be absent

    std::vector<DebugSection> m_debugSections;
    bool m_isVisible = false;
    Vec2 m_scrollPos;
    float m_transitionScale = 0.0f;  ///< how far it is open
    double m_oldDspTime = 0.0;       ///< unscaled, so that it also slides while the game is paused
    GuiStyle m_topOpenButtonStyle;
    GuiStyle m_openButtonStyle;
    GuiStyle m_closeButtonStyle;
    GuiStyle m_backgroundStyle;
    GuiStyle m_titleStyle;
};
