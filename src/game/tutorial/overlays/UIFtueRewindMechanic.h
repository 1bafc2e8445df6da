#pragma once

#include "game/tutorial/overlays/UIFtueRaceOverlay.h"
#include "race/session/RaceState.h"

class RaceCar;

/// The rewind lesson. It lies in wait, unseen, for a spin-out; has the player rewind it; and then explains the cost.
/// A race that is finished without one leaves the lesson for another time.
class UIFtueRewindMechanic : public UIFtueRaceOverlay {
public:
    static void Describe(Fields<UIFtueRewindMechanic>& a_fields);

    void Open() override;
    void Close() override;
    void OnRewindButtonPressed();
    void OnTapToContinue();

private:
    void StopListening();
    void OnSpunOut();
    void OfferRewind();
    void OnRaceStateChange(RaceState a_state);
    void OnPlayerFinishedRace();

    Handle<SceneObject> m_rewindMechanicInfo;  ///< holds both steps
    Handle<SceneObject> m_step1Info;
    Handle<SceneObject> m_step2Info;

    Handle<RaceCar> m_playerCar;
    bool m_hasSpunOut = false;
    bool m_ftueComplete = false;
};
