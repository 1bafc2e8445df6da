/*
 * Edits one line of UTF-8 text with a caret and a selection, whose ends are byte offsets into
 * m_text. Once BeginEditing has succeeded, OnUpdateSelected passes input events to HandleKey or
 * ReplaceSelection. Typing, pasting, deleting and SetText all change the text through
 * ReplaceSelection, which filters it, shows it and reports a change. Keys, loss of selection,
 * disabling and a canvas change all finish through EndEditing.
 */
#include "engine/canvas/controls/InputField.h"

#include <cctype>
#include <utility>

#include "engine/canvas/events/UIEvents.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(InputField);

namespace {

constexpr float k_caretWidth = 2.0f;
constexpr double k_blinkSeconds = 1.0;

bool IsEitherHeld(Key a_left, Key a_right) {
    return Input::Current().IsHeld(a_left) || Input::Current().IsHeld(a_right);
}

}  // namespace

void InputField::Describe(Fields<InputField>& a_fields) {
    a_fields.Base<Control>().FIELD(m_text).FIELD(m_label).FIELD(m_placeholder).FIELD(m_content).FIELD(m_characterLimit);
    a_fields.FIELD(m_selectionColor).FIELD(m_onValueChanged).FIELD(m_onEndEdit);
}

void InputField::SetText(const std::string& a_text) {
    // Selects the whole old text, so that the new one replaces it through the same filter and
    // limit as typing: "12a" becomes "12" in an Integer field.
    m_anchor = 0;
    m_caret = m_text.size();
    ReplaceSelection(a_text);
}

void InputField::BeginEditing() {
    if (m_editing || !IsUsable() || !m_label) return;
    Select();
    m_editing = true;
    m_textBeforeEditing = m_text;
    m_anchor = 0;
    MoveCaret(m_text.size(), true);
}

void InputField::EndEditing() {
    // Several paths can end the same edit; clearing the flag first lets m_onEndEdit run once and
    // makes ShowCaret hide the caret.
    if (!std::exchange(m_editing, false)) return;
    ShowCaret();
    m_onEndEdit(m_text);
}

void InputField::OnPointerDown(const PointerEvent& a_event) {
    Control::OnPointerDown(a_event);
    if (m_editing) MoveCaret(OffsetAt(a_event.position), false);
}

void InputField::OnPointerClick(const PointerEvent& a_event) {
    // During an edit the press has already placed the caret, and moving it here would drop a
    // selection just made by dragging.
    if (m_editing) return;
    BeginEditing();
    if (m_editing) MoveCaret(OffsetAt(a_event.position), false);
}

void InputField::OnDrag(const PointerEvent& a_event) {
    if (m_editing) MoveCaret(OffsetAt(a_event.position), true);
}

void InputField::OnDeselect() {
    EndEditing();
    Control::OnDeselect();
}

void InputField::OnUpdateSelected() {
    if (!m_editing) return;
    UIEvents::Current().TakeKeys();
    for (const HostEvent& event : Input::Current().Events()) {
        if (const auto* text = std::get_if<TextInput>(&event)) ReplaceSelection(text->text);
        if (const auto* key = std::get_if<KeyInput>(&event); key && key->down) HandleKey(key->key);
        // A key such as Return may have ended the edit, and the events after it must not change
        // the text.
        if (!m_editing) return;
    }
    ShowCaret();
}

void InputField::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    EndEditing();
    Control::OnDisable();
}

void InputField::OnCanvasChanged() {
    EndEditing();
}

void InputField::HandleKey(Key a_key) {
    if (IsEitherHeld(Key::LeftControl, Key::RightControl)) return HandleShortcut(a_key);
    const bool shift = IsEitherHeld(Key::LeftShift, Key::RightShift);
    // With bytes 1 to 4 selected, the left arrow goes to 1 and the right arrow to 4 instead of
    // stepping from the caret.
    const bool collapses = m_caret != m_anchor && !shift;
    switch (a_key) {
        case Key::LeftArrow: return MoveCaret(collapses ? SelectionStart() : Utf8::Previous(m_text, m_caret), shift);
        case Key::RightArrow: return MoveCaret(collapses ? SelectionEnd() : Utf8::Next(m_text, m_caret), shift);
        case Key::Home: return MoveCaret(0, shift);
        case Key::End: return MoveCaret(m_text.size(), shift);
        case Key::Backspace:
            // Stretches an empty selection over the previous character, which ReplaceSelection
            // then removes.
            if (m_caret == m_anchor) m_caret = Utf8::Previous(m_text, m_caret);
            return ReplaceSelection("");
        case Key::Delete:
            if (m_caret == m_anchor) m_caret = Utf8::Next(m_text, m_caret);
            return ReplaceSelection("");
        // The old text is put back before the edit ends, so that m_onEndEdit receives it.
        case Key::Escape: SetText(m_textBeforeEditing); return EndEditing();
        case Key::Return: return EndEditing();
        default: return;
    }
}

void InputField::HandleShortcut(Key a_key) {
    if (a_key == Key::A) {
        m_anchor = 0;
        MoveCaret(m_text.size(), true);
    }
    if ((a_key == Key::C || a_key == Key::X) && m_caret != m_anchor) {
        Host::Current().SetClipboard(m_text.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
    }
    if (a_key == Key::X) ReplaceSelection("");
    if (a_key == Key::V) ReplaceSelection(Host::Current().Clipboard());
}

void InputField::MoveCaret(std::size_t a_offset, bool a_extendSelection) {
    m_caret = a_offset;
    if (!a_extendSelection) m_anchor = a_offset;
    // Restarts the blink, so that the caret is lit right after it moves.
    m_blinkStart = Time::Unscaled();
    ShowCaret();
}

void InputField::ReplaceSelection(std::string_view a_text) {
    std::string before = m_text.substr(0, SelectionStart());
    const std::string after = m_text.substr(SelectionEnd());
    // Each accepted character joins before and so counts when the next is judged. With a limit of
    // 5, pasting "xyz" into the middle of "abcd" gives "abxcd" with the caret at 3. m_text stays
    // unchanged until the loop is over, so a_text may point into it.
    while (!a_text.empty()) {
        const auto [code, length] = Utf8::DecodeFirst(a_text);
        if (Accepts(code, before, after)) before += a_text.substr(0, length);
        a_text.remove_prefix(length);
    }
    const std::string old = std::exchange(m_text, before + after);
    ShowText();
    MoveCaret(before.size(), false);
    if (m_text != old) m_onValueChanged(m_text);
}

bool InputField::Accepts(char32_t a_code, std::string_view a_before, std::string_view a_after) const {
    if (a_code < U' ' || a_code == U'\uFFFD') return false;
    if (m_characterLimit > 0 &&
        std::cmp_greater_equal(Utf8::CountCharacters(a_before) + Utf8::CountCharacters(a_after), m_characterLimit)) {
        return false;
    }
    if (m_content == Content::Any) return true;
    // The range is tested first, as std::isalnum is undefined for values that do not fit an
    // unsigned char.
    if (m_content == Content::Alphanumeric) return a_code < 128 && std::isalnum(static_cast<int>(a_code));
    // Nothing may go in front of a minus sign, which also keeps out a second one.
    if (a_after.starts_with('-')) return false;
    if (a_code == U'-') return a_before.empty();
    const bool hasPoint = a_before.find('.') != a_before.npos || a_after.find('.') != a_after.npos;
    if (a_code == U'.') return m_content == Content::Decimal && !hasPoint;
    return a_code >= U'0' && a_code <= U'9';
}

std::size_t InputField::OffsetAt(Vec2 a_screenPoint) const {
    const float x = m_label->GetRect().ScreenToLocal(a_screenPoint).value_or(Vec2()).x;
    for (const auto& character : m_label->GetLayout().characters) {
        // The middle of a character decides: for one at 10 with a width of 8, x = 13 lands before
        // it and x = 15 after it.
        if (x < character.cursor.x + character.width / 2) return std::min(character.offset, m_text.size());
    }
    return m_text.size();
}

float InputField::PositionOf(std::size_t a_offset) const {
    const TextLayout& layout = m_label->GetLayout();
    // Offset 0 yields the line's left edge. The layout must hold at least one line, even for an
    // empty text.
    float x = layout.lines.front().bounds.x;
    for (const auto& character : layout.characters) {
        if (character.offset < a_offset) x = character.cursor.x + character.width;
    }
    return x;
}

void InputField::ShowText() {
    if (m_placeholder) m_placeholder->SetEnabled(m_text.empty());
    if (!m_label) return;
    m_label->SetWrap(false);
    m_label->SetText(m_text);
}

void InputField::ShowCaret() {
    if (!m_label) return;
    UIRect& label = m_label->GetRect();
    if (!m_editing) {
        if (m_caretGraphic) m_caretGraphic->SetEnabled(false);
        return label.SetAnchoredPosition({0.0f, label.AnchoredPosition().y});
    }
    if (!m_caretGraphic) {
        m_caretGraphic = SceneObject::Create("Caret", &m_label->Object()).AddComponent<Image>();
        m_caretGraphic->SetRaycastTarget(false);
    }
    const bool selects = m_caret != m_anchor;
    const bool lit = std::fmod(Time::Unscaled() - m_blinkStart, k_blinkSeconds) < k_blinkSeconds / 2;
    m_caretGraphic->SetEnabled(selects || lit);
    m_caretGraphic->SetColor(selects ? m_selectionColor : m_label->GetColor());

    const Rect line = m_label->GetLayout().lines.front().bounds;
    const float start = PositionOf(SelectionStart());
    UIRect& caret = m_caretGraphic->GetRect();
    caret.SetSpan(Axis::Horizontal, start, selects ? PositionOf(SelectionEnd()) - start : k_caretWidth);
    caret.SetSpan(Axis::Vertical, line.y, line.height);

    // Slides the label only as far as the caret needs. With bounds from 0 to 100, a caret at 130
    // moves the label to -32, which shows the caret at 98; going back to 50 leaves it there, and
    // 20 moves it to -20.
    const float x = PositionOf(m_caret);
    const Vec2 slide = label.AnchoredPosition();
    label.SetAnchoredPosition(
        {Clamp(slide.x, label.Bounds().x - x, label.Bounds().Max().x - k_caretWidth - x), slide.y});
}
