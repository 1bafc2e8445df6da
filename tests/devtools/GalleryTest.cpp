#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/draw/CanvasSystem.h"
#include "engine/render/RenderSystem.h"

class Gallery : public CanvasTest {
protected:
    Gallery() : CanvasTest({.size = {1280, 720}, .graphics = true}) {}
};

TEST_F(Gallery, PageFullOfControlsTakesFewDrawCallsAndIsNotRebuiltAtRest) {
    RenderSystem& renderer = RenderSystem::Current();
    renderer.SetDrawsFrames(false);
    Scenes::Current().Load("Gallery");
    RunFor(2);
    const int rebuilds = CanvasSystem::Current().RebuildCount();
    renderer.SetDrawsFrames(true);
    Step(2);
    EXPECT_GT(renderer.GetStatistics().drawCalls, 0);
    EXPECT_LE(renderer.GetStatistics().drawCalls, 20);
    EXPECT_EQ(CanvasSystem::Current().RebuildCount(), rebuilds);
}
