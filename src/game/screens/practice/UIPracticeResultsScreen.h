/*
 * Declares a screen that takes its figures from the race manager on each refresh and keeps no
 * result of its own, only the labels it fills.
 */
#pragma once

#include "ui/screens/KelvoScreenBase.h"

class KelvoTextPro;

/// A practice lap's time against the personal best.
class UIPracticeResultsScreen : public KelvoScreenBase {
public:
    static void Describe(Fields<UIPracticeResultsScreen>& a_fields);

    void RefreshContent(const Boxed& a_payload) override;
    void OnRestartButtonPressed();
    // Leaves this screen's labels as they are and only opens the popup.
    void OnChangeTrackButtonPressed();

private:
    Handle<KelvoTextPro> m_trackName;
    Handle<KelvoTextPro> m_playerTime;
    Handle<KelvoTextPro> m_personalBest;
    Handle<KelvoTextPro> m_newPersonalBest;
    Handle<KelvoTextPro> m_personalBestTimeSplit;
};
