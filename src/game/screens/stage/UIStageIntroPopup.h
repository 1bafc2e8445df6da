#pragma once

#include "ui/screens/KelvoScreenBase.h"

class KelvoImage;
class KelvoTextPro;
class RaceEventData;
struct StageBoostData;

/// Presents the track that has just loaded, which is its payload, and starts the race. Before some of an event's stages
/// it offers boosts in place of the Race button.
class UIStageIntroPopup : public KelvoScreenBase {
public:
    static void Describe(Fields<UIStageIntroPopup>& a_fields);

    static void CloseAndRace();

    /// It stays closed without a track.
    void Open() override;
    void Close() override;
    void RefreshContent(const Boxed& a_payload) override;
    void OnWillTransitionIn() override;

    void OnRaceButtonPressed() { CloseAndRace(); }
    void OnHomeButtonPressed();
    static void OnForfeitEventPopupClosed(const BoxedArray& a_closeData);

    Callback<const BoxedArray&> ForfeitEventPopupClosed;

private:
    /// True when boosts are on offer.
    bool ShowStage(const RaceEventData& a_event, int a_stageNumber);
    void ShowOffer(const StageBoostData& a_offer) const;
    void ShowCurrentBoosts() const;

    Handle<KelvoTextPro> m_eventNameText;
    Handle<KelvoTextPro> m_stageNumber;
    Handle<KelvoTextPro> m_trackName;
    Handle<KelvoTextPro> m_surfaceType;
    Handle<KelvoImage> m_trackImage;
    Handle<SceneObject> m_raceContainer;
    Handle<SceneObject> m_boostsContainer;
    Handle<SceneObject> m_currentBoostsContainer;  ///< its counters stand for the boost types from 1 on, in order

    bool m_hasTrack = false;
};
