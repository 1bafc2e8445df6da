/*
 * Holds the gallery scene to a budget of draw calls, and checks that a page at rest is not
 * rebuilt. Tap switches pages, and DrawCalls renders a single frame to count in.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/draw/CanvasSystem.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/RenderSystem.h"

class Gallery : public CanvasTest {
protected:
    Gallery() : CanvasTest({.size = {1280, 720}, .graphics = true}) {}

    /// Presses the label that reads so.
    void Tap(std::string_view a_text) {
        for (const Text* label : Scenes::Current().Active().Root().GetComponentsInChildren<Text>()) {
            if (label->GetText() == a_text) return Click(label->GetRect().ScreenBounds().Center());
        }
        ADD_FAILURE() << "no label reads " << a_text;
    }
    // Drawing is on for just this frame, so the long runs between pages render nothing and the
    // statistics belong to one frame.
    int DrawCalls() {
        RenderSystem& renderer = RenderSystem::Current();
        renderer.SetDrawsFrames(true);
        Step();
        renderer.SetDrawsFrames(false);
        return renderer.GetStatistics().drawCalls;
    }
};

TEST_F(Gallery, PageFullOfControlsTakesFewDrawCallsAndIsNotRebuiltAtRest) {
    RenderSystem::Current().SetDrawsFrames(false);
    Scenes::Current().Load("Gallery");
    RunFor(2);
    const int rebuilds = CanvasSystem::Current().RebuildCount();
    EXPECT_GT(DrawCalls(), 0);
    EXPECT_LE(DrawCalls(), 20);
    EXPECT_EQ(CanvasSystem::Current().RebuildCount(), rebuilds);

    for (const std::string_view page : {"Lists", "Displays", "Popup"}) {
        // The popup is opened from the Controls page, so that one has to be shown first.
        if (page == "Popup") Tap("Controls");
        RunFor(1);
        Tap(page);
        RunFor(1);
        EXPECT_LE(DrawCalls(), 20) << page;
    }
}
