/*
 * Checks the choice of a place and scale for a tutorial card among fixed spots, given areas to
 * keep clear. The chooser is called directly with plain rectangles, so no engine or canvas is
 * needed.
 */
#include <gtest/gtest.h>

#include "game/tutorial/UIFtueCardPlacement.h"

namespace {

using Placement = UIFtueCardPlacement::Placement;

TEST(UIFtueCardPlacement, TakesTheFirstClearSpotThenSmallerOnesAndElseTheLeastCovered) {
    // A window of 1000 by 600 with a card of 300 by 200 that may sit middle left, middle right or top middle.
    const std::vector<UIFtueCardPlacement::Spot> spots{
        {.anchor = {0, 0.5f}, .offset = {10, 0}}, {.anchor = {1, 0.5f}, .offset = {-10, 0}}, {.anchor = {0.5f, 1}}};
    const Rect window{0, 0, 1000, 600};
    struct Case {
        const char* what;
        std::vector<Rect> keepClearOf;
        std::optional<Placement> held;
        int spot;
        float scale;
    };
    // Full size is tried at every spot before the card shrinks. With 275 free on the left, the
    // card needs 10 + 300 = 310 at full size, but 10 + 255 = 265 at 0.85. When everything is
    // covered, the first spot wins at the minimum scale of 0.75.
    const Case cases[] = {
        {"nothing in the way", {}, {}, 0, 1.0f},
        {"a car on the left", {{200, 250, 100, 100}}, {}, 1, 1.0f},
        {"the place it holds stays clear", {}, Placement{.spot = 2}, 2, 1.0f},
        {"the place it holds is covered", {{400, 450, 100, 100}}, Placement{.spot = 2}, 0, 1.0f},
        {"a car that leaves 275 on either side", {{275, 0, 450, 600}}, {}, 0, 0.85f},
        {"a car everywhere but at the top", {{0, 0, 1000, 350}}, {}, 2, 1.0f},
        {"a car all over", {{0, 0, 1000, 600}}, {}, 0, 0.75f},
    };
    for (const Case& test : cases) {
        const Placement placement =
            UIFtueCardPlacement::Choose(spots, test.held, window, {300, 200}, 1.0f, test.keepClearOf, 0.75f);
        EXPECT_EQ(placement.spot, test.spot) << test.what;
        EXPECT_FLOAT_EQ(placement.scale, test.scale) << test.what;
    }
}

TEST(UIFtueCardPlacement, APlaceThatStandsOutOfItsParentIsNotClear) {
    const std::vector<UIFtueCardPlacement::Spot> spots{
        {.anchor = {0, 0.5f}}, {.anchor = {1, 0.5f}, .offset = {50, 0}}, {.anchor = {0.5f, 1}}};
    // The left spot is covered and the right one ends at 1050 in a window of 1000, which leaves
    // the top. A minimum scale of 1 rules out shrinking.
    const Placement placement =
        UIFtueCardPlacement::Choose(spots, {}, {0, 0, 1000, 600}, {300, 200}, 1.0f, {{0, 0, 200, 600}}, 1.0f);
    EXPECT_EQ(placement.spot, 2);
    EXPECT_EQ(placement.coveredArea, 0.0f);
}

}  // namespace
