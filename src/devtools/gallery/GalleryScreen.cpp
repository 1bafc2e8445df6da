#include "devtools/gallery/GalleryScreen.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/KelvoSlider.h"
#include "ui/displays/AnimatedFillBar.h"
#include "ui/displays/AnimatedNumber.h"
#include "ui/displays/FillBar.h"
#include "ui/displays/KelvoAnimatedValueText.h"
#include "ui/displays/SpinnerElement.h"
#include "ui/displays/UIProgressBar.h"
#include "ui/lists/KelvoScrollRect.h"

REGISTER_TYPE(GalleryScreen);

void GalleryScreen::Describe(Fields<GalleryScreen>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_status).FIELD(m_lists).FIELD(m_spinner).FIELD(m_number).FIELD(m_counter);
    a_fields.FIELD(m_easedBar).FIELD(m_rangeBar).FIELD(m_progressBar).METHOD(Say).METHOD(Advance);
}

void GalleryScreen::Init() {
    KelvoScreenBase::Init();
    // The lists size their pools by their viewports.
    Canvas::UpdateAll();
    for (const auto& list : m_lists) list->SetItemCount(list->ItemCount());
    for (const KelvoSlider* slider : GetComponentsInChildren<KelvoSlider>()) slider->RefreshShownValue();
    m_spinner->StartSpinner();
    ShowProgress(0);
}

void GalleryScreen::Select(int a_index, SceneObject* /*a_source*/) {
    Say(Format("Selected {0}", a_index + 1));
}

void GalleryScreen::Deselect(int a_index, SceneObject* /*a_source*/) {
    Say(Format("Deselected {0}", a_index + 1));
}

void GalleryScreen::RapidAction(RapidActionType /*a_action*/, const std::string& /*a_custom*/,
                                SceneObject* /*a_source*/) {
    Say(Format("Tick {0}", ++m_ticks));
}

void GalleryScreen::Say(const std::string& a_status) const {
    m_status->SetText(a_status);
}

void GalleryScreen::Advance() {
    ShowProgress(std::exchange(m_percent, m_percent % 100 + 20));
}

void GalleryScreen::ShowProgress(int a_from) const {
    const auto percent = static_cast<float>(m_percent);
    m_number->SetLerpTarget(percent / 100);
    m_counter->SetTarget(a_from, m_percent);
    m_easedBar->SetProgressTarget(percent / 100);
    m_rangeBar->ShowDelta(0.0f, 100.0f, percent - 20.0f, percent);
    m_progressBar->SetProgress(percent, 100.0f);
}
