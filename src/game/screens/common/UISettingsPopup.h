#pragma once

#include <string>

#include "ui/screens/KelvoScreenBase.h"

class KelvoSlider;

/// The three volumes, which are saved on closing, and the legal links.
class UISettingsPopup : public KelvoScreenBase {
public:
    static void Describe(Fields<UISettingsPopup>& a_fields);

    void Open() override;
    void Close() override;

    /// Each takes a slider's value, 0 to 100.
    static void OnMasterVolumeSliderChange(float a_value);
    static void OnMusicVolumeSliderChange(float a_value);
    static void OnSFXVolumeSliderChange(float a_value);

    void OnPrivacyPolicyClicked() { TryOpenLink(m_privacyPolicyLink); }
    void OnTermsOfServiceClicked() { TryOpenLink(m_termsOfServiceLink); }
    static void TryOpenLink(const std::string& a_link);

private:
    std::string m_privacyPolicyLink;
    std::string m_termsOfServiceLink;
    Handle<KelvoSlider> m_masterVolumeSlider;
    Handle<KelvoSlider> m_musicVolumeSlider;
    Handle<KelvoSlider> m_sfxVolumeSlider;
};
