#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "devtools/gui/GuiSystem.h"
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Scenes.h"

/// Reads and presses what the immediate-mode GUI draws.
class DevToolsTest : public CanvasTest {
protected:
    DevToolsTest() : CanvasTest({.size = {1280, 720}}) {}

    static std::vector<std::string> GuiLabels() {
        std::vector<std::string> labels;
        for (const auto& item : GuiSystem::Current().Items()) labels.push_back(item.label);
        return labels;
    }

    /// Of the first with that label. Throws when there is none.
    static Rect GuiBounds(const std::string& a_label) {
        const auto& items = GuiSystem::Current().Items();
        const auto item = std::ranges::find(items, a_label, &GuiSystem::Item::label);
        if (item == items.end()) throw std::runtime_error("nothing reads " + a_label);
        return item->bounds;
    }

    void PressGui(const std::string& a_label) {
        Click(GuiBounds(a_label).Center());
        Step(2);
    }

    /// Clicks the first label of the canvas that reads that.
    void Tap(std::string_view a_label) {
        for (const Text* text : Scenes::Current().FindComponents<Text>()) {
            if (text->GetText() != a_label) continue;
            Click(text->GetRect().ScreenBounds().Center());
            return Step(2);
        }
        ADD_FAILURE() << "nothing reads " << a_label;
    }
};
