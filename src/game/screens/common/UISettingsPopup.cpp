/*
 * Ties three sliders to the audio manager's volumes while the popup is open. Open connects the
 * callbacks and loads the current volumes, each slider change goes straight to the manager, and
 * Close updates the preferences and disconnects the callbacks. The sliders count to 100 where the
 * manager's volumes count to 1.
 */
#include "game/screens/common/UISettingsPopup.h"

#include <cmath>

#include "platform/consent/OpenLink.h"
#include "presentation/sound/AudioManager.h"
#include "ui/controls/KelvoSlider.h"

REGISTER_TYPE(UISettingsPopup);

namespace {

using AudioNames::MasterGroup;

constexpr float k_fullVolume = 100.0f;

// A slider at 50 sets the group to 0.5. Without an audio manager the value is dropped.
void SetVolume(MasterGroup a_group, float a_sliderValue) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetMasterGroupVolume(a_group, a_sliderValue / k_fullVolume);
}

void Connect(KelvoSlider& a_slider, MasterGroup a_group, void (*a_onChange)(float)) {
    // Removed first, so that a second Open without a Close between them does not subscribe the
    // same callback twice.
    a_slider.OnChangeAction.Remove(a_onChange);
    a_slider.OnChangeAction.Add(a_onChange);
    if (const AudioManager* audio = AudioManager::Instance()) {
        // Rounded to a whole number to match the precision of 0 set below: a volume of 0.333
        // becomes 33.
        a_slider.SetValue(std::nearbyint(audio->GetMasterGroupNormalisedVolume(a_group) * k_fullVolume));
    }
    a_slider.SetPrecision(0);
    a_slider.RefreshShownValue();
}

}  // namespace

void UISettingsPopup::Describe(Fields<UISettingsPopup>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_privacyPolicyLink).FIELD(m_termsOfServiceLink);
    a_fields.FIELD(m_masterVolumeSlider).FIELD(m_musicVolumeSlider).FIELD(m_sfxVolumeSlider);
    a_fields.METHOD(OnPrivacyPolicyClicked).METHOD(OnTermsOfServiceClicked);
}

void UISettingsPopup::Open() {
    KelvoScreenBase::Open();
    Connect(*m_masterVolumeSlider, MasterGroup::Master, &OnMasterVolumeSliderChange);
    Connect(*m_musicVolumeSlider, MasterGroup::Music, &OnMusicVolumeSliderChange);
    Connect(*m_sfxVolumeSlider, MasterGroup::SFX, &OnSFXVolumeSliderChange);
}

void UISettingsPopup::Close() {
    // Moving a slider has only changed the live volume; this is where the preferences catch up.
    if (const AudioManager* audio = AudioManager::Instance()) audio->UpdatePrefsWithMasterGroupVolumes();
    m_masterVolumeSlider->OnChangeAction.Remove(&OnMasterVolumeSliderChange);
    m_musicVolumeSlider->OnChangeAction.Remove(&OnMusicVolumeSliderChange);
    m_sfxVolumeSlider->OnChangeAction.Remove(&OnSFXVolumeSliderChange);
    KelvoScreenBase::Close();
}

void UISettingsPopup::OnMasterVolumeSliderChange(float a_value) {
    SetVolume(MasterGroup::Master, a_value);
}

void UISettingsPopup::OnMusicVolumeSliderChange(float a_value) {
    SetVolume(MasterGroup::Music, a_value);
}

void UISettingsPopup::OnSFXVolumeSliderChange(float a_value) {
    SetVolume(MasterGroup::SFX, a_value);
}

void UISettingsPopup::TryOpenLink(const std::string& a_link) {
    OpenLink(a_link);
}
