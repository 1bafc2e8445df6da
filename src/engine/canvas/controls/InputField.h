#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Listeners.h"

/// One line of text that can be typed, selected, copied and pasted.
class InputField : public Control, public ClickHandler, public DragHandler, public SubmitHandler {
public:
    NESTED_ENUM(Content, Any, Integer, Decimal, Alphanumeric);

    static void Describe(Fields<InputField>& a_fields);

    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& a_text);
    Listeners<std::string>& OnValueChanged() { return m_onValueChanged; }

    bool IsEditing() const { return m_editing; }
    /// Takes the keyboard, with the whole text selected.
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerClick(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnSubmit() override { BeginEditing(); }
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasChanged() override;

private:
    void HandleKey(Key a_key);
    void HandleShortcut(Key a_key);
    void MoveCaret(std::size_t a_offset, bool a_extendSelection);
    void ReplaceSelection(std::string_view a_text);
    bool Accepts(char32_t a_code, std::string_view a_before, std::string_view a_after) const;
    std::size_t SelectionStart() const { return std::min(m_caret, m_anchor); }
    std::size_t SelectionEnd() const { return std::max(m_caret, m_anchor); }
    std::size_t OffsetAt(Vec2 a_screenPoint) const;
    float PositionOf(std::size_t a_offset) const;
    void ShowText();
    void ShowCaret();

    std::string m_text;
    Handle<Text> m_label;  ///< it fills its parent, which has a mask, and slides to keep the caret in view
    Handle<Graphic> m_placeholder;
    Content m_content = Content::Any;
    int m_characterLimit = 0;  ///< 0 for none
    Color m_selectionColor{0.3f, 0.6f, 1.0f, 0.45f};
    Listeners<std::string> m_onValueChanged;
    Listeners<std::string> m_onEndEdit;

    bool m_editing = false;
    std::string m_textBeforeEditing;
    std::size_t m_caret = 0;   ///< bytes into the text
    std::size_t m_anchor = 0;  ///< the selection's other end
    double m_blinkStart = 0.0;
    Handle<Graphic> m_caretGraphic;
};
