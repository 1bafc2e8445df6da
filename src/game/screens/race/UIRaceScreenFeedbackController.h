#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/canvas/graphics/UISprite.h"
#include "engine/scene/Component.h"
#include "presentation/sound/AudioNames.h"

class UIRaceScreenFeedbackItem;

/// Pops short messages up on the race screen. A new one never waits: it takes the next slot while the last shrinks.
class UIRaceScreenFeedbackController : public Component {
public:
    using SFXName = AudioNames::SFXName;
    NESTED_ENUM(FeedbackType, Warning, Bad, Info, Positive);

    static void Describe(Fields<UIRaceScreenFeedbackController>& a_fields);

    /// With None, the type's own sound plays.
    void Show(std::string a_text, FeedbackType a_feedbackType, SFXName a_overrideSFX = SFXName::None);
    const Asset<UISprite>& GetIconSprite(FeedbackType a_feedbackType) const;
    static SFXName GetSoundClipName(FeedbackType a_feedbackType);

private:
    void OnStart() override;

    float m_timeToReveal = 0.3f;  ///< seconds
    float m_timeToHide = 0.3f;
    float m_defaultDisplayDuration = 5.0f;
    Asset<UISprite> m_badIconSprite;
    Asset<UISprite> m_warningIconSprite;
    Asset<UISprite> m_infoIconSprite;
    Asset<UISprite> m_positiveIconSprite;
    std::vector<Handle<UIRaceScreenFeedbackItem>> m_feedbackItems;

    std::size_t m_activeFeedbackIndex = 0;  ///< the slot used last
};
