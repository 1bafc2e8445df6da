#pragma once

#include <string>
#include <vector>

#include "ui/screens/KelvoScreenBase.h"

class AnimatedFillBar;
class AnimatedNumber;
class FillBar;
class KelvoAnimatedValueText;
class KelvoScrollRect;
class SpinnerElement;
class Text;
class UIProgressBar;

/// Shows every control of the UI framework, and says in a status line what each has done.
class GalleryScreen final : public KelvoScreenBase {
public:
    static void Describe(Fields<GalleryScreen>& a_fields);

    void Init() override;
    void Select(int a_index, SceneObject* a_source) override;
    void Deselect(int a_index, SceneObject* a_source) override;
    void RapidAction(RapidActionType a_action, const std::string& a_custom, SceneObject* a_source) override;

private:
    void Say(const std::string& a_status) const;
    /// Moves every display on by a fifth.
    void Advance();
    void ShowProgress(int a_from) const;

    Handle<Text> m_status;
    std::vector<Handle<KelvoScrollRect>> m_lists;
    Handle<SpinnerElement> m_spinner;
    Handle<AnimatedNumber> m_number;
    Handle<KelvoAnimatedValueText> m_counter;
    Handle<AnimatedFillBar> m_easedBar;
    Handle<FillBar> m_rangeBar;
    Handle<UIProgressBar> m_progressBar;

    int m_percent = 40;
    int m_ticks = 0;
};
