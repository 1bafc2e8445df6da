#include "devtools/gui/GuiSystem.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>
#include <variant>

#include <imgui.h>

#include "engine/core/ScopeExit.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/shading/Material.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/Time.h"

namespace {

constexpr const char* k_fontFile = "fonts/Body.ttf";
constexpr float k_bakedFontSize = 40.0f;  ///< pixels; other sizes are scaled from it
constexpr float k_shortestFrame = 1e-4f;  ///< seconds; ImGui refuses a frame that took no time

constexpr std::pair<ImGuiKey, Key> k_editingKeys[] = {{ImGuiKey_Tab, Key::Tab},
                                                      {ImGuiKey_LeftArrow, Key::LeftArrow},
                                                      {ImGuiKey_RightArrow, Key::RightArrow},
                                                      {ImGuiKey_Home, Key::Home},
                                                      {ImGuiKey_End, Key::End},
                                                      {ImGuiKey_Backspace, Key::Backspace},
                                                      {ImGuiKey_Delete, Key::Delete},
                                                      {ImGuiKey_Enter, Key::Return},
                                                      {ImGuiKey_Escape, Key::Escape},
                                                      {ImGuiKey_A, Key::A},
                                                      {ImGuiKey_C, Key::C},
                                                      {ImGuiKey_V, Key::V},
                                                      {ImGuiKey_X, Key::X},
                                                      {ImGuiKey_Z, Key::Z}};

void FeedInput(ImGuiIO& a_io) {
    const Input& input = Input::Current();
    // A tap that began and ended within the frame must still be seen.
    const auto isDown = [&input](Key a_key) { return input.IsHeld(a_key) || input.WasPressed(a_key); };

    const Vec2 window(Host::Current().WindowSize());
    a_io.DisplaySize = {window.x, window.y};
    a_io.DeltaTime = std::max(Time::UnscaledDelta(), k_shortestFrame);
    a_io.MousePos = {input.PointerPosition().x, window.y - input.PointerPosition().y};
    a_io.MouseDown[ImGuiMouseButton_Left] = isDown(Key::Mouse0);
    a_io.MouseWheel = input.WheelMovement().y;
    a_io.KeyCtrl = isDown(Key::LeftControl) || isDown(Key::RightControl);
    a_io.KeyShift = isDown(Key::LeftShift) || isDown(Key::RightShift);
    for (const auto& [theirs, ours] : k_editingKeys) a_io.KeysDown[a_io.KeyMap[theirs]] = isDown(ours);
    for (const HostEvent& event : input.Events()) {
        if (const auto* typed = std::get_if<TextInput>(&event)) a_io.AddInputCharactersUTF8(typed->text.c_str());
    }
}

Vertex ToVertex(const ImDrawVert& a_vertex, float a_windowHeight) {
    return {.position = {a_vertex.pos.x, a_windowHeight - a_vertex.pos.y, 0.0f},
            .color = std::bit_cast<Color32>(a_vertex.col),
            .uv = {a_vertex.uv.x, 1.0f - a_vertex.uv.y}};
}

}  // namespace

GuiSystem::GuiSystem()
    : m_context(ImGui::CreateContext(), ImGui::DestroyContext), m_material(Material::Create("Sprite")) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    for (const auto& [theirs, ours] : k_editingKeys) io.KeyMap[theirs] = static_cast<int>(ours);
    BakeFont();
    RenderSystem::Current().Add(*this);
}

void GuiSystem::BakeFont() {
    std::string file = Assets::ReadFile(k_fontFile);
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Smaller mip levels would blur the baked lines, and mix neighbouring glyphs.
    atlas.Flags |= ImFontAtlasFlags_NoBakedLines;
    atlas.TexGlyphPadding = 4;
    atlas.AddFontFromMemoryTTF(file.data(), static_cast<int>(file.size()), k_bakedFontSize, &config);

    unsigned char* pixels = nullptr;
    IVec2 size;
    atlas.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Bitmap bitmap(size);
    std::copy_n(pixels, bitmap.Bytes().size(), bitmap.Bytes().begin());
    m_font = std::make_shared<Texture>(std::move(bitmap), Sampling{.mipMaps = true});
}

void GuiSystem::OnPhase(FramePhase a_phase) {
    // Ahead of the layout, so that what a button does to a canvas shows in the same frame.
    if (a_phase != FramePhase::Cameras) return;
    m_items.clear();
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    const ScopeExit finish([] { ImGui::Render(); });
    OnGui();
}

void GuiSystem::SubmitOverlay(DrawList& a_list) {
    const ImDrawData* frame = ImGui::GetDrawData();
    if (!frame || frame->TotalIdxCount == 0) return;

    const float height = frame->DisplaySize.y;
    Geometry& geometry = m_mesh.Edit();
    geometry.Clear();
    for (const ImDrawList* window : std::span(frame->CmdLists, frame->CmdListsCount)) {
        const auto firstVertex = static_cast<std::uint32_t>(geometry.vertices.size());
        const auto firstIndex = static_cast<std::uint32_t>(geometry.indices.size());
        for (const ImDrawVert& vertex : window->VtxBuffer) geometry.vertices.push_back(ToVertex(vertex, height));
        for (const ImDrawIdx index : window->IdxBuffer) geometry.indices.push_back(firstVertex + index);
        for (const ImDrawCmd& run : window->CmdBuffer) {
            if (run.ElemCount == 0) continue;
            const ImVec4 clip = run.ClipRect;
            a_list.push_back({.mesh = &m_mesh,
                              .submesh = static_cast<int>(geometry.submeshes.size()),
                              .material = m_material.get(),
                              .texture = m_font.get(),
                              .scissor = Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y}),
                              .sortingOrder = std::numeric_limits<int>::max(),
                              .joinable = false});
            geometry.submeshes.push_back({firstIndex + run.IdxOffset, run.ElemCount});
        }
    }
}
