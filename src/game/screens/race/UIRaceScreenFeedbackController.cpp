/*
 * Shows race messages by passing each to one of a ring of item slots, together with an icon,
 * timings and a sound. m_activeFeedbackIndex names the slot used last; Show moves on from it only
 * if that slot is still visible, so the old message can shrink while the new one grows. The items
 * run their own animation after that.
 */
#include "game/screens/race/UIRaceScreenFeedbackController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/race/UIRaceScreenFeedbackItem.h"

REGISTER_TYPE(UIRaceScreenFeedbackController);

void UIRaceScreenFeedbackController::Describe(Fields<UIRaceScreenFeedbackController>& a_fields) {
    a_fields.Base<Component>().FIELD(m_timeToReveal).FIELD(m_timeToHide).FIELD(m_defaultDisplayDuration);
    a_fields.FIELD(m_badIconSprite).FIELD(m_warningIconSprite).FIELD(m_infoIconSprite).FIELD(m_positiveIconSprite);
    a_fields.FIELD(m_feedbackItems);
}

void UIRaceScreenFeedbackController::OnStart() {
    for (const Handle<UIRaceScreenFeedbackItem>& item : m_feedbackItems) item->Hide(true);
}

void UIRaceScreenFeedbackController::Show(std::string a_text, FeedbackType a_feedbackType, SFXName a_overrideSFX) {
    constexpr float k_volume = 0.4f;
    // An empty list makes at() throw, so the template must supply at least one slot; the modulo
    // below relies on that too.
    UIRaceScreenFeedbackItem& last = *m_feedbackItems.at(m_activeFeedbackIndex);
    if (last.Object().IsActiveSelf()) {
        last.Hide(false);
        // Wraps round: with three slots, 2 is followed by 0. A slot that has already gone idle is
        // simply used again.
        m_activeFeedbackIndex = (m_activeFeedbackIndex + 1) % m_feedbackItems.size();
    }
    m_feedbackItems[m_activeFeedbackIndex]->Show(std::move(a_text), GetIconSprite(a_feedbackType), m_timeToReveal,
                                                 m_timeToHide, m_defaultDisplayDuration);
    PlayUISound(a_overrideSFX == SFXName::None ? GetSoundClipName(a_feedbackType) : a_overrideSFX, k_volume);
}

const Asset<UISprite>& UIRaceScreenFeedbackController::GetIconSprite(FeedbackType a_feedbackType) const {
    switch (a_feedbackType) {
        case FeedbackType::Warning: return m_warningIconSprite;
        case FeedbackType::Bad: return m_badIconSprite;
        case FeedbackType::Positive: return m_positiveIconSprite;
        // Info ends up here, as it does in GetSoundClipName.
        default: return m_infoIconSprite;
    }
}

AudioNames::SFXName UIRaceScreenFeedbackController::GetSoundClipName(FeedbackType a_feedbackType) {
    switch (a_feedbackType) {
        case FeedbackType::Warning: return SFXName::Ding2;
        case FeedbackType::Bad: return SFXName::Ding6;
        case FeedbackType::Positive: return SFXName::Ding5;
        default: return SFXName::Ding1;
    }
}
