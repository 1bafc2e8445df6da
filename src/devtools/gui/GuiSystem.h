#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/math/Rect.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

struct ImGuiContext;

/// Runs Dear ImGui: hands it each frame's input, and gives its triangles to the renderer, over everything else.
class GuiSystem final : public System, public RenderSource, public Trackable {
public:
    /// A control or label that can be seen.
    struct Item {
        std::string label;
        Rect bounds;  ///< in pixels from the window's lower left corner, as pointer events are
    };

    GuiSystem();
    static GuiSystem& Current() { return World::Service<GuiSystem>(); }

    /// Of the last frame, in drawing order, so that a test can read and press them.
    const std::vector<Item>& Items() const { return m_items; }
    void AddItem(Item a_item) { m_items.push_back(std::move(a_item)); }

    void OnPhase(FramePhase a_phase) override;
    void SubmitOverlay(DrawList& a_list) override;

    /// Raised once a frame, after the late update. The functions of Gui work only inside it.
    Multicast<> OnGui;

private:
    void BakeFont();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> m_context;
    Asset<Texture> m_font;
    Asset<Material> m_material;
    Mesh m_mesh;
    std::vector<Item> m_items;
};
