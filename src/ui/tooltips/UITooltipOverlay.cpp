/*
 * Places a tooltip against an edge of the source rectangle, moves it to fit the window and closes
 * it after a delay. RefreshContent unpacks the payload and calls SetData, which sets the texts,
 * the tip and the frame. The fit is tested at once and again when the new texts have been laid
 * out. Running out on the opening side flips the tooltip, at most once per payload, while running
 * out sideways slides the frame.
 */
#include "ui/tooltips/UITooltipOverlay.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/text/Text.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(UITooltipOverlay);

void UITooltipOverlay::Describe(Fields<UITooltipOverlay>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_type).FIELD(m_title).FIELD(m_body).FIELD(m_tipAnchor).FIELD(m_frame);
    a_fields.FIELD(m_duration).FIELD(m_padding).FIELD(m_maxWidth);
}

void UITooltipOverlay::OnCreate() {
    if (m_frame) {
        m_framePos = m_frame->AnchoredPosition();
        m_framePivot = m_frame->Pivot();
    }
    KelvoScreenBase::OnCreate();
}

void UITooltipOverlay::RefreshContent(const Boxed& a_payload) {
    if (const auto* data = a_payload.Find<BoxedArray>(); data && data->size() > 4) {
        m_rtPosInput = (*data)[0].Get<Rect>();
        m_titleInput = (*data)[1].ToString();
        m_bodyInput = (*data)[2].ToString();
        m_flipInput = (*data)[3].Get<bool>();
        m_delayInput = (*data)[4].Get<float>();
        m_autoFlipped = false;
        SetData();
    }
    KelvoScreenBase::RefreshContent(a_payload);
}

void UITooltipOverlay::OnUpdate() {
    if (!IsOpen() || m_duration <= 0.0f) return;
    // Once the pointer has been seen up, |= keeps the countdown on, so a later press does not stop
    // it. Until then the start time moves along with the clock.
    m_countdown |= !Input::Current().IsHeld(Key::Mouse0);
    if (!m_countdown) m_startTime = Time::Real();
    if (Time::Real() > m_startTime + m_duration + m_delayInput) Close();
}

void UITooltipOverlay::SetData() {
    Show(m_title.Get(), m_titleInput);
    Show(m_body.Get(), m_bodyInput);
    if (m_tipAnchor) m_tipAnchor->GetTransform().SetPosition({TipPoint(), 0.0f});
    if (m_tipAnchor && m_frame) {
        PlaceFrame();
        if (!m_autoFlipped && Overhang(m_padding)[Outward()] != 0.0f) return AutoFlip();
        m_layoutCheck.Stop();
        m_layoutCheck = StartRoutine(CheckLayoutAtEndOfFrame());
    }
    m_countdown = false;
    m_startTime = Time::Real();
}

void UITooltipOverlay::Show(Text* a_label, const std::string& a_text) const {
    if (!a_label) return;
    a_label->SetEnabled(!a_text.empty());
    a_label->SetText(ApplyWrapping(a_text, m_maxWidth, *a_label));
}

Vec2 UITooltipOverlay::TipPoint() const {
    const bool isHorizontal = Outward() == 0;
    Vec2 point = m_rtPosInput.Center();
    // With x from 100 to 200, a horizontal tooltip points at 200 and a flipped one at 100.
    // Vertically y grows upwards, so the unflipped one takes the minimum, the lower edge.
    point[Outward()] = (isHorizontal == m_flipInput ? m_rtPosInput.Min() : m_rtPosInput.Max())[Outward()];
    return point;
}

void UITooltipOverlay::PlaceFrame() const {
    const int axis = Outward();
    Vec3 mirror(1.0f);
    Vec2 position = m_frame->AnchoredPosition();
    Vec2 pivot = m_framePivot;
    position[axis] = m_framePos[axis];
    if (m_flipInput) {
        mirror[axis] = -1.0f;
        // The frame's own mirroring turns it about its pivot, so the pivot has to change sides
        // too: 1 becomes 0. Otherwise the frame would open back over the rectangle.
        pivot[axis] = 1.0f - pivot[axis];
    }
    m_tipAnchor->GetTransform().SetLocalScale(mirror);
    m_frame->GetTransform().SetLocalScale(mirror);
    m_frame->SetAnchoredPosition(position);
    m_frame->SetPivot(pivot);
}

Vec2 UITooltipOverlay::Overhang(float a_margin) const {
    const Rect frame = m_frame->ScreenBounds();
    // The low side wins if both run out. With a margin of 10, a frame that starts at 4 gives 6;
    // one that ends at 795 in a window of 800 gives -5.
    const Vec2 below = a_margin - frame.Min();
    const Vec2 beyond = Vec2(Host::Current().WindowSize()) - a_margin - frame.Max();
    return glm::mix(glm::min(beyond, 0.0f), below, glm::greaterThan(below, Vec2()));
}

void UITooltipOverlay::AutoFlip() {
    // Set before SetData, which would otherwise flip back and forth when neither side has room.
    m_autoFlipped = true;
    m_flipInput = !m_flipInput;
    SetData();
}

Routine UITooltipOverlay::CheckLayoutAtEndOfFrame() {
    // By then the frame has taken the size of the new texts.
    co_await EndOfFrame();
    CheckLayout();
}

void UITooltipOverlay::CheckLayout() {
    if (!m_frame) return;
    const Canvas* canvas = Canvases().empty() ? nullptr : Canvases().front().Get();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    m_frame->SetAnchoredPosition(m_framePos);
    Vec2 slide = Overhang(m_padding * scale) / scale;
    // The outward part is taken out of the slide, because a flip answers it; only the other axis
    // slides.
    const bool fits = std::exchange(slide[Outward()], 0.0f) == 0.0f;
    m_frame->SetAnchoredPosition(m_framePos + slide);
    if (!fits && !m_autoFlipped) AutoFlip();
}

std::string UITooltipOverlay::ApplyWrapping(const std::string& a_text, float a_maxWidth, const Text& a_textComponent) {
    if (a_maxWidth <= 0.0f || a_text.find('\n') != std::string::npos) return a_text;
    TextSettings settings = a_textComponent.Settings();
    settings.bounds.width = a_maxWidth;
    settings.wrap = true;
    settings.truncate = false;
    std::string wrapped;
    std::size_t start = 0;
    for (const TextLayout::Line& line : LayOutText(a_text, settings).lines) {
        // The first line starts at 0 and needs no break. For "one two three" with a line at offset
        // 8, "one two " loses its space and gains a line feed before "three".
        if (line.offset == start) continue;
        wrapped += a_text.substr(start, line.offset - start);
        if (wrapped.ends_with(' ')) wrapped.pop_back();
        wrapped += '\n';
        start = line.offset;
    }
    return wrapped + a_text.substr(start);
}
