#include "engine/canvas/CanvasTest.h"
#include "game/tutorial/FTUEInputBlocker.h"
#include "ui/helpers/Markers.h"

namespace {

class FTUEInputBlockerTest : public CanvasTest {
protected:
    /// A spotlight looking for a tag written loosely, and the element that carries it.
    void ShowSpotlight(bool a_follows) {
        Show(std::string(R"({"name": "Target", "UIRect": {"x": 100, "y": 50, "width": 200, "height": 80},
                              "UITag": {"m_tagName": "Custom", "m_customTag": "rewindbutton"}},
                             {"name": "Spot", "template": "ui/tutorial/Spotlight",
                              "FTUEInputBlocker": {"m_customTag": "Rewind Button", "m_onFrameUpdate": )") +
             (a_follows ? "true" : "false") + "}}");
        RunFor(0.5);
    }

    /// The target's placement, grown by the default margin.
    Vec4 Covering() { return Placement("Target") + Vec4(-20, -20, 40, 40); }
};

TEST_F(FTUEInputBlockerTest, CoversItsTargetWithAMarginAndFadesItsShadesIn) {
    ShowSpotlight(false);
    EXPECT_EQ(Placement("Spot"), Covering());
    EXPECT_NEAR(Get<KelvoImage>("Above").GetColor().a, 0xA0 / 255.0f, 1e-3f);
}

TEST_F(FTUEInputBlockerTest, FollowsAMovingTargetOnlyWhenAskedTo) {
    for (const bool follows : {false, true}) {
        ShowSpotlight(follows);
        const Vec4 before = Placement("Spot");
        Get("Target").SetAnchoredPosition({300, 120});
        RunFor(0.2);
        EXPECT_EQ(Placement("Spot") == Covering(), follows);
        EXPECT_EQ(Placement("Spot") == before, !follows);
        Scenes::Current().FindObject("Target")->Destroy();
        Scenes::Current().FindObject("Spot")->Destroy();
        Step();
    }
}

TEST_F(FTUEInputBlockerTest, ATagThatNobodyCarriesIsAnError) {
    Show(R"({"name": "Spot", "template": "ui/tutorial/Spotlight", "FTUEInputBlocker": {"m_customTag": "Nowhere"}})");
    RunFor(0.5);
    EXPECT_TRUE(m_log.Take("Unable to find target with UITag: Nowhere, Custom"));
    EXPECT_EQ(Get<KelvoImage>("Above").GetColor().a, 0.0f);
}

}  // namespace
