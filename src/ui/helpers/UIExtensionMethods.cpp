/*
 * Places rectangles relative to a parent or a sibling, and checks identifier text.
 */
#include "ui/helpers/UIExtensionMethods.h"

#include <algorithm>

#include "ui/drivers/UIMultiRect.h"

void UIExtensionMethods::SetParentAndStretch(const UIComponent& a_child, const UIComponent* a_parent, float a_padding) {
    if (a_parent) a_child.Object().SetParent(&a_parent->Object());
    UIRect& rect = a_child.GetRect();
    rect.SetAnchoredPosition({});
    rect.SetAnchors(Vec2(0.0f), Vec2(1.0f));
    // With the anchors on the parent's corners this is the size beyond the parent's, so a padding
    // of 5 gives 10.
    rect.SetSizeDelta(Vec2(2.0f * a_padding));
}

void UIExtensionMethods::CloneOther(UIRect& a_rect, const UIRect& a_other) {
    // The parent comes first, because the placement applied below is relative to it.
    a_rect.Object().SetParent(a_other.Object().Parent());
    UIMultiRect::RectTransformOverride placement;
    placement.Clone(&a_other);
    placement.Apply(&a_rect);
}

bool UIExtensionMethods::IsValidIndentifier(std::string_view a_text) {
    const auto isDigit = [](char a_c) { return a_c >= '0' && a_c <= '9'; };
    const auto isAllowed = [&](char a_c) {
        return isDigit(a_c) || (a_c >= 'a' && a_c <= 'z') || (a_c >= 'A' && a_c <= 'Z') || a_c == '_';
    };
    // The empty test must lead, as front() of an empty view is undefined. "_up1" passes, "1up"
    // does not.
    return !a_text.empty() && !isDigit(a_text.front()) && std::ranges::all_of(a_text, isAllowed);
}
