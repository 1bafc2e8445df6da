#include "devtools/gui/Gui.h"

#include <algorithm>
#include <cfloat>
#include <utility>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "devtools/gui/GuiSystem.h"
#include "engine/core/ScopeExit.h"

namespace {

constexpr float k_padding = 10.0f;
constexpr float k_rowLabelWidth = 240.0f;
constexpr float k_textFieldWidth = 200.0f;
constexpr Color k_accent{1.0f, 0.78f, 0.16f};
constexpr ImGuiWindowFlags k_bareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse;

struct LayoutState {
    float scale = 1.0f;
    bool inRow = false;
};

LayoutState& State() {
    return World::Service<LayoutState>();
}

ImVec2 ToPixels(Vec2 a_units) {
    return {a_units.x * State().scale, a_units.y * State().scale};
}
ImVec4 ToImGui(Color a_color) {
    return {a_color.r, a_color.g, a_color.b, a_color.a};
}
ImU32 Packed(Color a_color) {
    return ImGui::ColorConvertFloat4ToU32(ToImGui(a_color));
}
Color Lightened(Color a_color, float a_share) {
    return a_color + (k_white - a_color) * a_share;
}

void UseForControls(const GuiStyle& a_look) {
    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = a_look.m_cornerRadius * State().scale;
    auto& colors = style.Colors;
    colors[ImGuiCol_Text] = ToImGui(a_look.m_text);
    colors[ImGuiCol_Button] = colors[ImGuiCol_FrameBg] = ToImGui(a_look.m_background);
    colors[ImGuiCol_ButtonHovered] = colors[ImGuiCol_FrameBgHovered] = ToImGui(Lightened(a_look.m_background, 0.15f));
    colors[ImGuiCol_ButtonActive] = colors[ImGuiCol_FrameBgActive] = ToImGui(Lightened(a_look.m_background, 0.3f));
}

[[nodiscard]] auto KeepStyle() {
    return ScopeExit([kept = ImGui::GetStyle()] { ImGui::GetStyle() = kept; });
}

void FillBox(ImDrawList& a_list, ImVec2 a_min, ImVec2 a_max, const GuiStyle& a_style) {
    a_list.AddRectFilled(a_min, a_max, Packed(a_style.m_background), a_style.m_cornerRadius * State().scale);
}

void Record(const std::string& a_label, ImVec2 a_min, ImVec2 a_max) {
    const float height = ImGui::GetIO().DisplaySize.y;
    GuiSystem::Current().AddItem(
        {a_label, Rect::FromCorners({a_min.x, height - a_max.y}, {a_max.x, height - a_min.y})});
}

/// Follows every control.
void FinishItem(const std::string& a_label) {
    if (ImGui::IsItemVisible()) Record(a_label, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    if (State().inRow) ImGui::SameLine();
}

/// ImGui needs every control to have a name, and does not show what follows "##".
std::string Identified(const std::string& a_label) {
    return a_label + "##control";
}

void Window(const std::string& a_name, const Rect& a_place, ImGuiWindowFlags a_flags, const Gui::Contents& a_contents) {
    ImGui::SetNextWindowPos(ToPixels(a_place.Min()));
    ImGui::SetNextWindowSize(ToPixels(a_place.Size()));
    ImGui::Begin(a_name.c_str(), nullptr, k_bareWindow | a_flags);
    const ScopeExit end([] { ImGui::End(); });
    a_contents();
}

}  // namespace

void Gui::WithSkin(const GuiSkin& a_skin, float a_scale, const Contents& a_contents) {
    const auto keptStyle = KeepStyle();
    const ScopeExit restoreScale([kept = std::exchange(State().scale, a_scale)] { State().scale = kept; });
    ImGui::GetIO().FontGlobalScale = a_skin.m_fontSize * a_scale / ImGui::GetFont()->FontSize;

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {};
    style.WindowMinSize = {1.0f, 1.0f};
    style.WindowBorderSize = 0.0f;
    style.FramePadding = ToPixels({12.0f, 6.0f});
    style.ItemSpacing = ToPixels({8.0f, 6.0f});
    style.ScrollbarSize = 18.0f * a_scale;
    style.Colors[ImGuiCol_CheckMark] = ToImGui(k_accent);
    UseForControls(a_skin.m_control);
    a_contents();
}

bool Gui::ButtonAt(const Rect& a_place, const std::string& a_label, const GuiStyle* a_style) {
    const auto keptStyle = KeepStyle();
    if (a_style) UseForControls(*a_style);
    const std::string name = Identified(a_label);
    const ImVec2 size = ToPixels(a_place.Size());
    bool pressed = false;
    Window(name, a_place, ImGuiWindowFlags_None, [&] {
        pressed = a_style ? ImGui::Button(name.c_str(), size) : ImGui::InvisibleButton(name.c_str(), size);
        FinishItem(a_label);
    });
    return pressed;
}

void Gui::LabelAt(const Rect& a_place, const std::string& a_text, float a_fontSize, const GuiStyle& a_style) {
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const ImFont* font = ImGui::GetFont();
    const float fontSize = a_fontSize * State().scale;
    const ImVec2 extent = font->CalcTextSizeA(fontSize, FLT_MAX, 0.0f, a_text.c_str());
    const ImVec2 middle = ToPixels(a_place.Center());
    FillBox(list, ToPixels(a_place.Min()), ToPixels(a_place.Max()), a_style);
    list.AddText(font, fontSize, {middle.x - extent.x / 2, middle.y - extent.y / 2}, Packed(a_style.m_text),
                 a_text.c_str());
    Record(a_text, ToPixels(a_place.Min()), ToPixels(a_place.Max()));
}

void Gui::Area(const Rect& a_place, const GuiStyle& a_style, const Contents& a_contents) {
    Window("Area", a_place, ImGuiWindowFlags_NoBringToFrontOnFocus, [&] {
        FillBox(*ImGui::GetWindowDrawList(), ToPixels(a_place.Min()), ToPixels(a_place.Max()), a_style);
        a_contents();
    });
}

void Gui::ScrollView(Vec2& a_position, const Contents& a_contents) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ToPixels({k_padding, 0.0f}));
    ImGui::BeginChild("ScrollView", {}, false, ImGuiWindowFlags_AlwaysUseWindowPadding);
    ImGui::PopStyleVar();
    const ScopeExit end([] { ImGui::EndChild(); });
    // From then on ImGui moves it.
    if (ImGui::IsWindowAppearing()) {
        ImGui::SetScrollY(ToPixels(a_position).y);
    } else {
        a_position.y = ImGui::GetScrollY() / State().scale;
    }
    a_contents();
}

void Gui::Group(const GuiStyle& a_style, const Contents& a_contents) {
    // The box goes behind the contents, but its height is known only after them.
    ImDrawList& list = *ImGui::GetWindowDrawList();
    ImDrawListSplitter layers;
    layers.Split(&list, 2);
    layers.SetCurrentChannel(&list, 1);
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const float right = corner.x + ImGui::GetContentRegionAvail().x;
    const float padding = k_padding * State().scale;
    ImGui::SetCursorScreenPos({corner.x + padding, corner.y + padding});
    ImGui::BeginGroup();

    const ScopeExit end([&] {
        ImGui::EndGroup();
        Space(k_padding / 2);
        layers.SetCurrentChannel(&list, 0);
        FillBox(list, corner, {right, ImGui::GetItemRectMax().y}, a_style);
        layers.Merge(&list);
    });
    a_contents();
}

void Gui::Row(const std::string& a_label, const Contents& a_contents) {
    const float controlsStart = ImGui::GetCursorPosX() + k_rowLabelWidth * State().scale;
    State().inRow = true;
    const ScopeExit end([] {
        State().inRow = false;
        ImGui::NewLine();
    });
    if (!a_label.empty()) {
        Label(a_label);
        ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), controlsStart));
    }
    Scope(a_label, a_contents);
}

void Gui::Scope(const std::string& a_name, const Contents& a_contents) {
    ImGui::PushID(a_name.c_str());
    const ScopeExit end([] { ImGui::PopID(); });
    a_contents();
}

void Gui::Disabled(const Contents& a_contents) {
    ImGui::BeginDisabled();
    const ScopeExit end([] { ImGui::EndDisabled(); });
    a_contents();
}

void Gui::Space(float a_height) {
    ImGui::Dummy(ToPixels({0.0f, a_height}));
}

void Gui::Label(const std::string& a_text) {
    if (State().inRow) ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(a_text.c_str());
    FinishItem(a_text);
}

bool Gui::Button(const std::string& a_label) {
    const bool pressed = ImGui::Button(Identified(a_label).c_str());
    FinishItem(a_label);
    return pressed;
}

bool Gui::Button(const std::string& a_label, const GuiStyle& a_style) {
    const auto keptStyle = KeepStyle();
    UseForControls(a_style);
    return Button(a_label);
}

bool Gui::Toggle(const std::string& a_label, bool a_value) {
    ImGui::Checkbox(Identified(a_label).c_str(), &a_value);
    FinishItem(a_label);
    return a_value;
}

std::string Gui::TextField(std::string a_text) {
    ImGui::SetNextItemWidth(k_textFieldWidth * State().scale);
    ImGui::InputText("##text", &a_text, ImGuiInputTextFlags_AutoSelectAll);
    FinishItem(a_text);
    return a_text;
}

int Gui::SelectionGrid(int a_selected, std::span<const std::string> a_labels, int a_columns) {
    const bool inRow = std::exchange(State().inRow, false);
    ImGui::BeginGroup();
    for (int i = 0; i < std::ssize(a_labels); ++i) {
        if (i % std::max(a_columns, 1) != 0) ImGui::SameLine();
        ImGui::RadioButton(a_labels[i].c_str(), &a_selected, i);
        FinishItem(a_labels[i]);
    }
    ImGui::EndGroup();
    State().inRow = inRow;
    if (inRow) ImGui::SameLine();
    return a_selected;
}
