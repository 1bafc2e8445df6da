#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "foundation/utilities/CurveUtils.h"
#include "ui/helpers/UITag.h"

class KelvoImage;

/// The spotlight of a lesson: it finds a tagged element of another screen, fits its own rectangle over it, and fades in
/// the images that the template lays around that. Its parent must cover the window.
class FTUEInputBlocker : public UIComponent, public ITagSearcher {
public:
    static void Describe(Fields<FTUEInputBlocker>& a_fields);

    UITagNames Tag() const { return m_targetTagName.Value(); }
    CurveUtils::CurveType FadeCurve() const { return m_fadeCurveType; }
    void ChangeTarget(UITagNamesClass a_tag, std::string a_customTagName);
    /// Counts from the next move.
    void SetPadding(float a_paddingX, float a_paddingY) { m_padding = {a_paddingX, a_paddingY}; }

    void OnFoundTarget(UIRect& a_target, const std::string& a_tag) override;

private:
    enum class Fade { None, In, Out };

    void OnEnable() override;
    void OnUpdate() override;
    void OnCanvasChanged() override;

    void ScheduleSetup();
    Routine SetupWhenScreensHaveLoaded();
    void Setup();
    void FindTarget();
    /// True keeps the present target.
    bool ResolveTagConflict(const UIRect& a_target) const;
    void MoveTo(const UIRect& a_target);
    void StartFade(Fade a_fade);
    void UpdateFade();

    UITagNamesClass m_targetTagName;
    std::string m_customTag;
    bool m_onFrameUpdate = false;  ///< follow the target when it moves
    Color m_color{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 m_padding{20.0f, 20.0f};  ///< canvas units
    CurveUtils::CurveType m_fadeCurveType = CurveUtils::CurveType::kSineInOut;
    float m_fadeInDuration = 0.33f;  ///< unscaled seconds
    float m_fadeOutDuration = 0.25f;
    std::vector<Handle<KelvoImage>> m_images{5};

    bool m_state = false;  ///< set up, and its canvas enabled
    Fade m_fade = Fade::None;
    double m_fadeStart = 0.0;
    Handle<UIRect> m_target;
    std::uint32_t m_targetVersion = 0;
    Handle<Canvas> m_canvas;
    RoutineHandle m_setupRoutine;
};
