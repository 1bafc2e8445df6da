/*
 * Declares a card that its screen can reuse: on each refresh the screen sets the lock, calls Init
 * and listens for the play button. The card keeps the event's address for the later press, so that
 * event must stay in place as long as the card can be pressed.
 */
#pragma once

#include <vector>

#include "engine/canvas/graphics/UISprite.h"
#include "engine/core/Multicast.h"
#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

class KelvoButton;
class KelvoImage;
class KelvoTextPro;
class RaceEventData;

/// One event's card, or without an event a promise of more.
class UIEventScrollerItem : public Component {
public:
    static void Describe(Fields<UIEventScrollerItem>& a_fields);

    /// The lock that the next Init starts from.
    void SetLocked(bool a_locked) { m_eventLocked = a_locked; }
    // Reflects a win in the previous event once Init has run; between SetLocked and Init it is
    // just the starting value.
    bool IsLocked() const { return m_eventLocked; }
    /// Winning the previous event unlocks the card.
    void Init(const RaceEventData* a_raceEventData, int a_previousEventBestFinish);
    void UpdateUIBasedOnLockedState();
    void OnPlayButtonPressed();

    // Raised for a card that has an event, just before the event starts. A press on a card without
    // one does not raise it.
    Multicast<> PlayButtonPressed;

private:
    void ShowEvent(const RaceEventData& a_event);

    bool m_eventLocked = true;
    Handle<KelvoTextPro> m_eventName;
    Handle<KelvoTextPro> m_numberOfStages;
    Handle<KelvoTextPro> m_bestStage;
    Handle<KelvoTextPro> m_bestStageNumber;
    Handle<KelvoTextPro> m_bestFinishingPosition;
    Handle<KelvoImage> m_background;
    Handle<KelvoImage> m_textBackground;
    Handle<KelvoImage> m_completedEventTick;
    Handle<KelvoImage> m_trackImage;  ///< shows the event's last track
    std::vector<Handle<KelvoImage>> m_triangleImages;
    Asset<UISprite> m_backgroundSprite;
    Asset<UISprite> m_backgroundLockedSprite;
    Asset<UISprite> m_textBGSprite;
    Asset<UISprite> m_textBGLockedSprite;
    Color m_defaultArrowColour;
    Color m_lockedArrowColour;
    Handle<SceneObject> m_lockedInfoContainer;
    Handle<KelvoButton> m_playButton;

    const RaceEventData* m_raceEventData = nullptr;
};
