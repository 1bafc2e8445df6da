/*
 * Answers global FindUITag events with its own rectangle when the name asked for matches. Being
 * findable means holding a subscription: Setup takes or drops it, and start, canvas changes and
 * destruction drive that. The answer goes directly to the searcher carried in the event.
 */
#include "ui/helpers/UITag.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIRect.h"
#include "ui/helpers/KelvoUIUtils.h"
#include "ui/names/KelvoUIEventCode.h"

REGISTER_TYPE(UITag);

void UITag::Describe(Fields<UITag>& a_fields) {
    a_fields.Base<UIComponent>().FIELD(m_tagName).FIELD(m_customTag);
}

void UITag::OnStart() {
    Setup();
    UIComponent::OnStart();
}

void UITag::OnDestroy() {
    Unsubscribe();
    UIComponent::OnDestroy();
}

void UITag::OnCanvasChanged() {
    if (!m_canvas || m_canvas->IsEnabled() == m_state) return;
    m_state = m_canvas->IsEnabled();
    m_state ? Setup() : Unsubscribe();
}

void UITag::SetCustomTag(const std::string& a_customTag) {
    // Empty text leaves the present tag as it was.
    if (a_customTag.empty()) return;
    m_tagName = UITagNames::Custom;
    m_customTag = a_customTag;
}

void UITag::Setup() {
    if (!IsValid()) return Unsubscribe();
    if (!m_canvas) m_canvas = GetCanvas();
    // A subscription already held is kept, so repeated calls do not make the tag answer twice.
    if (!m_subscription) Subscribe();
}

void UITag::Subscribe() {
    if (Tag() == UITagNames::None || OwnName().empty()) return;
    m_subscription = ::Subscribe(EventRouter::Global(), {this, &UITag::OnFindUITag}, {KelvoUIEventCode::FindUITag});
}

void UITag::OnFindUITag(EnumValue /*a_event*/, const Boxed& a_parameter) {
    const auto* request = a_parameter.Find<BoxedArray>();
    if (!request || request->size() < 2 || request->front().IsEmpty()) return;
    const auto tag = (*request)[0].Get<std::string>();
    const auto searcher = (*request)[1].Get<Handle<ITagSearcher>>();
    if (tag.empty() || !searcher) return;
    // "button 1" finds Button1, and the searcher gets the text it asked with, not this tag's
    // spelling.
    if (KelvoUIUtils::LooseName(OwnName()) == KelvoUIUtils::LooseName(tag)) searcher->OnFoundTarget(GetRect(), tag);
}
