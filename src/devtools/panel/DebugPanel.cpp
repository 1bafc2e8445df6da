/*
 * Keeps one shared panel, lets other components register named sections with it, and draws them in
 * an overlay that slides open and shut. Static calls reach the panel through a handle in the
 * SharedState service, which OnCreate or Get fills and OnDestroy clears. SetVisible only chooses
 * the direction of the slide; OnGui draws the sections and buttons in scaled units and then moves
 * the slide on by the time passed.
 */
#include "devtools/panel/DebugPanel.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "devtools/gui/Gui.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(DebugPanel);

namespace {

constexpr std::size_t k_styleCount = 5;

struct SharedState {
    Handle<DebugPanel> g_instance;
    Multicast<bool> visibilityChanged;
};

SharedState& Shared() {
    return World::Service<SharedState>();
}

// An error in one section is shown in its place, and the sections after it are still drawn. Only
// exceptions derived from std::exception are held here.
void RunSection(const DebugPanel::RenderDebugGUI& a_callback) {
    try {
        a_callback();
    } catch (const std::exception& exception) {
        Gui::Label("Error in the code! See console!");
        Gui::Label(exception.what());
        Log::Exception(exception);
    }
}

}  // namespace

void DebugPanel::Describe(Fields<DebugPanel>& a_fields) {
    a_fields.Base<Component>().FIELD(m_shouldDebugButtonBeVisible).FIELD(m_buttonSize).FIELD(m_xPosition);
    a_fields.FIELD(m_debugSkin).FIELD(m_transitionSpeed).FIELD(m_scaleDebugPanel).FIELD(m_screenWidth);
    a_fields.FIELD(m_onlyScaleForBiggerScreens).FIELD(m_sortOrder).FIELD(m_canvasInputBlocker);
    // OnGui divides by the width, and OnStart reads styles 0 to 4 without a check, so both are
    // settled when the data is read. A panel without a skin is accepted.
    a_fields.AfterRead([](DebugPanel& a_panel) {
        a_panel.m_screenWidth = std::clamp(a_panel.m_screenWidth, k_narrowest, k_widest);
        if (a_panel.m_debugSkin && a_panel.m_debugSkin->m_customStyles.size() < k_styleCount) {
            throw DataError("the skin needs five custom styles");
        }
    });
}

bool DebugPanel::Exists() {
    return static_cast<bool>(Shared().g_instance);
}

// Each step runs only while the handle is empty, and what it finds is kept for later calls. As
// this may create a panel, code that must not do so asks Exists first, as IsOpen does.
DebugPanel* DebugPanel::Get() {
    Handle<DebugPanel>& instance = Shared().g_instance;
    if (!instance) instance = Scenes::Current().FindComponent<DebugPanel>();
    if (!instance) {
        const auto resource = Assets::LoadResource<Template>("DebugPanel");
        if (resource) instance = resource->Instantiate().GetComponent<DebugPanel>();
    }
    return instance.Get();
}

DebugPanel& DebugPanel::Require() {
    // The detour through a Handle turns a null result into NullReferenceError.
    return *Handle<DebugPanel>(Get());
}

bool DebugPanel::IsOpen() {
    return Exists() && Get()->m_isVisible;
}

Multicast<bool>& DebugPanel::OnDebugVisiblityChanged() {
    return Shared().visibilityChanged;
}

void DebugPanel::SetVisible(bool a_visible) {
    DebugPanel* panel = Get();
    // Asking for the present state raises no event, so listeners hear of changes only. The event
    // comes last, when IsOpen already gives the new answer.
    if (!panel || panel->m_isVisible == a_visible) return;
    panel->m_isVisible = a_visible;
    panel->ShowInputBlocker(a_visible);
    OnDebugVisiblityChanged()(a_visible);
}

void DebugPanel::RegisterSection(std::string a_name, int a_priority, RenderDebugGUI a_callback,
                                 bool a_createInstanceIfMissing) {
    if (!Exists() && a_createInstanceIfMissing) {
        if (const DebugPanel* made = Get()) made->Object().SetName(made->Name() + " [Auto Created]");
    }
    // Without a panel the section is dropped, not kept for later, so the panel has to exist before
    // its sections start.
    if (!Exists()) return;
    Get()->m_debugSections.push_back({a_priority, std::move(a_name), std::move(a_callback)});
    Get()->SortSections();
}

void DebugPanel::UnregisterSection(std::string_view a_name) {
    if (!Exists()) return;
    auto& sections = Get()->m_debugSections;
    // Names need not be unique: one call removes one section, the first of that name in the list.
    const auto section = std::ranges::find(sections, a_name, &DebugSection::sName);
    if (section != sections.end()) sections.erase(section);
}

void DebugPanel::SortSections() {
    if (m_sortOrder == SortOrder::InitOrder) return;
    // Both sorts are stable, so equal priorities stay in order of title: B at 10, C at 0 and A at
    // 10 end as C, A, B. With InitOrder the list keeps the order of registration.
    std::ranges::stable_sort(m_debugSections, {}, &DebugSection::sName);
    if (m_sortOrder == SortOrder::Priority) std::ranges::stable_sort(m_debugSections, {}, &DebugSection::priority);
}

bool DebugPanel::DebugIntControls(const std::string& a_label, int& a_value, int a_min, int a_max, int a_increment) {
    // Wider than int, so that a step near the limits of int cannot overflow before the clamp.
    std::int64_t value = a_value;
    Gui::Row(a_label, [&] {
        if (Gui::Button("  -  ")) value -= a_increment;
        Gui::Label(ToText(value));
        if (Gui::Button("  +  ")) value += a_increment;
    });
    // A value of 8 stepped up by 5 with a maximum of 10 becomes 10. A value that starts outside
    // the range is pulled in, and counts as changed, without a press. Should the limits cross, the
    // minimum wins.
    const auto clamped = static_cast<int>(std::max<std::int64_t>(a_min, std::min<std::int64_t>(value, a_max)));
    return std::exchange(a_value, clamped) != clamped;
}

void DebugPanel::OnCreate() {
    // A second panel never takes the handle, and OnGui returns early for it. If Get has already
    // found this very panel, it passes the test.
    if (Exists() && Get() != this) {
        Log::Error("DebugPanel. Found another instance. '{0}'. Only allowed one.", Name());
        return;
    }
    Shared().g_instance = this;
    SetEnabled(false);
    ShowInputBlocker(false);
}

void DebugPanel::OnStart() {
    // Left at 0, it would make the first step of the slide span all the time run so far.
    m_oldDspTime = Time::Unscaled();
    if (!m_debugSkin) return;
    const auto& styles = m_debugSkin->m_customStyles;
    m_topOpenButtonStyle = styles[0];
    m_openButtonStyle = styles[1];
    m_closeButtonStyle = styles[2];
    m_backgroundStyle = styles[3];
    m_titleStyle = styles[4];
}

void DebugPanel::OnDestroy() {
    // Tested, because the end of a second panel must not clear the handle to the first.
    if (Shared().g_instance.Get() == this) Shared().g_instance = nullptr;
}

void DebugPanel::OnGui() {
    if (Shared().g_instance.Get() != this) return;

    const Vec2 window(Host::Current().WindowSize());
    // With a reference width of 1024, a window 2048 wide gives 2, and the layout again sees 1024
    // units. A window 512 wide gives 0.5, which applies only if small screens are scaled too. A
    // width of 0 leaves the scale at 1, so nothing is divided by zero.
    const float ratio = window.x / static_cast<float>(m_screenWidth);
    const bool scaled = m_scaleDebugPanel && ratio > (m_onlyScaleForBiggerScreens ? 1.0f : 0.0f);
    const float scale = scaled ? ratio : 1.0f;
    const GuiSkin plain;
    Gui::WithSkin(m_debugSkin ? *m_debugSkin : plain, scale, [&] {
        DisplayDebugPanel(window.x / scale, window.y / scale);
        DrawButtons(window.x / scale);
    });

    const double now = Time::Unscaled();
    // The times are subtracted as doubles, which keeps short steps exact late in a long run. At a
    // speed of 3 the panel opens in a third of a second.
    const float step = m_transitionSpeed * static_cast<float>(now - std::exchange(m_oldDspTime, now));
    m_transitionScale = Clamp01(m_transitionScale + (m_isVisible ? step : -step));
}

void DebugPanel::DisplayDebugPanel(float a_screenWidth, float a_screenHeight) {
    // Tests the slide and not m_isVisible, so that a closing panel is drawn until it is shut. The
    // clamp ends on exactly 0.
    if (m_transitionScale == 0.0f) return;
    const Rect area{0.0f, 0.0f, a_screenWidth, std::max(m_transitionScale * a_screenHeight, 1.0f)};
    Gui::Area(area, m_backgroundStyle, [this] {
        // Keeps the first section clear of the buttons along the edge: 62.5 units for a height of
        // 50.
        Gui::Space(1.25f * m_buttonSize.y);
        // A copy, because a section may add or remove sections.
        Gui::ScrollView(m_scrollPos, [this, sections = m_debugSections] {
            for (const DebugSection& section : sections) Gui::Scope(section.sName, [&] { DrawSection(section); });
        });
    });
}

void DebugPanel::DrawSection(const DebugSection& a_section) {
    if (!a_section.bOpened) {
        if (Gui::Button(a_section.sName, m_openButtonStyle)) SetOpened(a_section, true);
        return;
    }
    Gui::Group(m_closeButtonStyle, [&] {
        if (Gui::Button(a_section.sName, m_titleStyle)) SetOpened(a_section, false);
        RunSection(a_section.callback);
    });
}

// The section passed in belongs to the copy being drawn, so the real entry is looked up by name
// and callback. The change shows at the next draw, and nothing happens if the section has been
// removed meanwhile.
void DebugPanel::SetOpened(const DebugSection& a_section, bool a_opened) {
    for (DebugSection& section : m_debugSections) {
        if (section.sName == a_section.sName && section.callback == a_section.callback) section.bOpened = a_opened;
    }
}

void DebugPanel::DrawButtons(float a_width) {
    const auto at = [this](float a_x) { return Rect{a_x, 0.0f, m_buttonSize.x, m_buttonSize.y}; };
    // In a width of 1024, a share of 0.5 puts the left edge of a 200 wide button at 412.
    const Rect openButton = at(m_xPosition * a_width - m_buttonSize.x / 2);
    if (!m_isVisible) {
        const bool shown = m_shouldDebugButtonBeVisible;
        if (Gui::ButtonAt(openButton, shown ? "Open Debug" : "", shown ? &m_topOpenButtonStyle : nullptr)) Show();
        return;
    }
    if (Gui::ButtonAt(openButton, "Close Debug", &m_closeButtonStyle)) Close();
    if (Gui::ButtonAt(at(0.0f), "Chunkier", &m_closeButtonStyle)) {
        // A smaller reference width gives a larger scale: 1024 becomes 768, then 640, where the
        // limit holds. The width buttons have no visible effect while scaling is off.
        m_screenWidth = std::max(m_screenWidth * 3 / 4, k_narrowest);
    }
    if (Gui::ButtonAt(at(a_width - m_buttonSize.x), "Slimmer", &m_closeButtonStyle)) {
        m_screenWidth = std::min(m_screenWidth * 4 / 3, k_widest);
    }
}

void DebugPanel::ShowInputBlocker(bool a_show) const {
    if (m_canvasInputBlocker) m_canvasInputBlocker->SetActive(a_show);
}
