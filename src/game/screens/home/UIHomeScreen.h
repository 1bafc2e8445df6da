/*
 * Declares the menu's overrides of its base screen's steps, a handler for the race button, one for
 * a popup that has come in, and handles to the parts it shows. The two Kelvo types are only named,
 * as nothing here uses their members.
 */
#pragma once

#include "ui/screens/KelvoScreenBase.h"

class KelvoImage;
class KelvoTextPro;

/// The main menu.
class UIHomeScreen : public KelvoScreenBase {
public:
    static void Describe(Fields<UIHomeScreen>& a_fields);

    void Init() override;
    void Open() override;
    void RefreshContent(const Boxed& a_payload) override;
    void OnWillTransitionIn() override;

    void OnRaceButtonPressed();
    void SetupDifficultyMarkers();
    void OnPopupHasTransitionedIn(EnumValue a_code, const Boxed& a_sender);

private:
    void OnUpdate() override;

    Handle<KelvoImage> m_playerCarImage;
    Handle<SceneObject> m_loadingScreen;
    Handle<SceneObject> m_hardDifficultyModeMarker;
    Handle<SceneObject> m_debugModeButtons;
    Handle<KelvoTextPro> m_buildVersionText;
};
