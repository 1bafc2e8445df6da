#pragma once

#include <optional>

#include "game/career/StagePayload.h"
#include "ui/screens/KelvoScreenBase.h"

class KelvoButton;
class KelvoTextPro;

/// A race against one opponent, won or lost. It records the stage once the other drivers have been simulated. The
/// career does not lead here: its stages end on the leaderboard.
class UIRaceResultsScreen : public KelvoScreenBase {
public:
    using PayloadData = StagePayload;

    static void Describe(Fields<UIRaceResultsScreen>& a_fields);

    void Init() override;
    /// It stays closed without a payload.
    void Open() override;
    void RefreshContent(const Boxed& a_payload) override;

    /// Acts once for each refresh.
    void OnSimComplete();

private:
    void ShowResult(const PayloadData& a_result) const;

    Handle<KelvoTextPro> m_trackName;
    Handle<KelvoTextPro> m_playerTime;
    Handle<KelvoTextPro> m_opponentTime;
    Handle<KelvoTextPro> m_opponentName;
    Handle<KelvoTextPro> m_newPersonalBest;
    Handle<KelvoTextPro> m_resultText;
    Handle<KelvoTextPro> m_timeSplit;
    Handle<KelvoTextPro> m_coinsText;
    Handle<KelvoButton> m_continueButton;

    std::optional<PayloadData> m_payloadData;
    bool m_receivedOnSimComplete = false;
};
