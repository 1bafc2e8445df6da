#pragma once

#include <string>

#include "ui/lists/KelvoScrollRect.h"
#include "ui/screens/KelvoScreenBase.h"

class Text;

/// Shows a title and a body beside a rectangle of the window, and closes itself a while after the pointer is let go.
/// Its payload is the BoxedArray {Rect in pixels, title, body, flip, extra seconds}.
///
/// Flipping mirrors the pointer, and mirrors the frame back, so the frame belongs below the pointer in the template.
class UITooltipOverlay : public KelvoScreenBase {
public:
    static void Describe(Fields<UITooltipOverlay>& a_fields);

    /// Turns the breaks that the label would make at that width into line feeds, unless the text has one already.
    static std::string ApplyWrapping(const std::string& a_text, float a_maxWidth, const Text& a_textComponent);

    void RefreshContent(const Boxed& a_payload) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// The component of a vector that leads from the rectangle to the tooltip.
    int Outward() const { return m_type == KelvoScrollRect::ScrollerType::Horizontal ? 0 : 1; }
    void SetData();
    void Show(Text* a_label, const std::string& a_text) const;
    Vec2 TipPoint() const;
    void PlaceFrame() const;
    /// How far the frame has to move to keep a margin from the window's sides; all in pixels.
    Vec2 Overhang(float a_margin) const;
    void AutoFlip();
    Routine CheckLayoutAtEndOfFrame();
    void CheckLayout();

    KelvoScrollRect::ScrollerType m_type = KelvoScrollRect::ScrollerType::Vertical;  ///< on the right, or below
    Handle<Text> m_title;
    Handle<Text> m_body;
    Handle<UIRect> m_tipAnchor;
    Handle<UIRect> m_frame;
    float m_duration = 0.5f;    ///< seconds after the release; 0 leaves it open
    float m_padding = 10.0f;    ///< kept from the window's sides
    float m_maxWidth = 300.0f;  ///< 0 for any

    double m_startTime = 0.0;  ///< real clock
    bool m_countdown = false;
    RoutineHandle m_layoutCheck;
    Vec2 m_framePos;  ///< as authored, as is the pivot
    Vec2 m_framePivot{0.5f, 1.0f};
    bool m_autoFlipped = false;
    Rect m_rtPosInput;
    std::string m_titleInput;
    std::string m_bodyInput;
    bool m_flipInput = false;
    float m_delayInput = 0.0f;
};
