#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/Rect.h"
#include "ui/helpers/UITag.h"

/// Keeps a lesson card off what it is about: the player's car on screen and the tagged parts of other screens. It keeps
/// its place while that stays clear. Otherwise it takes the first of its spots that is clear, and only when none is
/// does it try them all again a little smaller, down to its smallest scale; failing that, the place that covers least.
class UIFtueCardPlacement final : public UIComponent, public ITagSearcher {
public:
    /// A point of the parent's rectangle, in shares of it, which is also the point of the card that is held there, and
    /// a shift from it in canvas units.
    struct Spot {
        static void Describe(Fields<Spot>& a_fields);

        Vec2 anchor{0.5f};
        Vec2 offset;
    };

    struct Placement {
        int spot = 0;
        float scale = 1.0f;
        float coveredArea = 0.0f;  ///< square pixels of what it should not cover, and of what lies outside the parent

        bool operator==(const Placement& a_other) const { return spot == a_other.spot && scale == a_other.scale; }
    };

    static void Describe(Fields<UIFtueCardPlacement>& a_fields);

    /// All in window pixels; the card's size is at a scale of 1.
    static Placement Choose(const std::vector<Spot>& a_spots, std::optional<Placement> a_current, const Rect& a_parent,
                            Vec2 a_cardSize, float a_pixelsPerUnit, const std::vector<Rect>& a_keepClearOf,
                            float a_smallestScale);
    /// In window pixels, as the main camera sees it; none outside a race.
    static std::optional<Rect> PlayerCarOnScreen();

    void OnFoundTarget(UIRect& a_target, const std::string& a_tag) override;

private:
    void OnEnable() override;
    void OnCanvasChanged() override;
    void OnLateUpdate() override;

    /// Shown again, it looks afresh.
    void Forget();

    void FindTaggedRects();
    std::vector<Rect> RectsToKeepClearOf();
    /// The scale that the card's entrance animation gave it this frame, if it has one.
    float EntranceScale() const;
    void MoveTo(const Placement& a_placement, float a_entranceScale);

    std::vector<Spot> m_spots;               ///< in order of preference
    std::vector<std::string> m_keepClearOf;  ///< custom tags
    float m_smallestScale = 0.75f;

    std::vector<Handle<UIRect>> m_taggedRects;
    std::optional<Placement> m_placement;
    float m_shownScale = 0.0f;  ///< as last set on the transform
};
