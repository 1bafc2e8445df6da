/*
 * Pulls a rectangle's anchors in by the insets of the simulated device. The choice lives in one
 * World service shared by all areas; Simulate changes it and marks the areas it finds for layout,
 * and Fit then reads it back through Current.
 */
#include "engine/canvas/layout/SafeArea.h"

#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"

REGISTER_TYPE(SafeArea);

namespace {

struct SimulationChoice {
    SafeArea::Simulation simulation = SafeArea::Simulation::None;
};

/// In shares of the window, by Simulation.
constexpr Edges k_landscapeInsets[] = {
    {}, {0.054f, 0.0f, 0.054f, 0.056f}, {0.049f, 0.0f, 0.049f, 0.051f}, {.left = 0.058f}, {.right = 0.058f}};
// Both tables are indexed by the Simulation's value, so their rows must stay in the order of the
// enum.
constexpr Edges k_portraitInsets[] = {
    {}, {.top = 0.054f, .bottom = 0.042f}, {.top = 0.049f, .bottom = 0.038f}, {.top = 0.058f}, {.top = 0.058f}};

}  // namespace

void SafeArea::Describe(Fields<SafeArea>& a_fields) {
    a_fields.Base<Component>().FIELD(m_horizontal).FIELD(m_vertical);
}

SafeArea::Simulation SafeArea::Simulated() {
    return World::Service<SimulationChoice>().simulation;
}

void SafeArea::Simulate(Simulation a_simulation) {
    World::Service<SimulationChoice>().simulation = a_simulation;
    for (const SafeArea* area : Scenes::Current().FindComponents<SafeArea>()) area->SetLayoutDirty();
}

Rect SafeArea::Current() {
    const IVec2 window = Host::Current().WindowSize();
    // A square window counts as portrait.
    const auto& insets = window.x > window.y ? k_landscapeInsets : k_portraitInsets;
    // Shrinks the unit square: a left inset of 0.058 leaves x from 0.058 to 1.
    return insets[static_cast<int>(Simulated())].Shrink({0.0f, 0.0f, 1.0f, 1.0f});
}

// Sets the anchors of both axes whichever is asked for, so they are already final in the
// horizontal pass, and the vertical one repeats them.
void SafeArea::Fit(Axis /*a_axis*/) {
    // The flags become 0 or 1, so an axis that is switched off keeps the full anchors 0 and 1.
    const Vec2 conforms(m_horizontal, m_vertical);
    GetRect().SetAnchors(Current().Min() * conforms, glm::mix(Vec2(1.0f), Current().Max(), conforms));
}
