#include "ui/lists/KelvoScrollerItem.h"

#include "engine/canvas/UIRect.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "ui/drivers/KelvoAnimatedUI.h"
#include "ui/text/KelvoText.h"

REGISTER_TYPE(KelvoScrollerItem);

void KelvoScrollerItem::Describe(Fields<KelvoScrollerItem>& a_fields) {
    a_fields.Base<UIComponent>().FIELD(m_itemText).FIELD(m_itemTextFormat).FIELD(m_useProceduralExpansion);
    a_fields.FIELD(m_useAnimator).FIELD(m_expansionDeltaX).FIELD(m_expansionDeltaY).FIELD(m_expansionTime);
    a_fields.FIELD(m_expansionCurve).FIELD(m_useProceduralSelection).FIELD(m_selectionGlow).FIELD(m_allowDeselection);
}

void KelvoScrollerItem::OnCreate() {
    UIComponent::OnCreate();
    if (!m_isSetup) Setup();
    if (m_currentExpansion == 0.0f) m_sizeDelta = GetRect().SizeDelta();
    if (m_useProceduralSelection && m_selectionGlow) m_selectionGlow->SetEnabled(m_isSelected);
}

void KelvoScrollerItem::OnDestroy() {
    m_dimensionsCallback = m_expandCallback = nullptr;
    m_selectCallback = nullptr;
    UIComponent::OnDestroy();
}

void KelvoScrollerItem::OnRectResized() {
    if (!m_ignoreCallback) m_dimensionsCallback(*this);
}

void KelvoScrollerItem::Setup() {
    m_isSetup = true;
    m_animManager = GetComponent<KelvoAnimatedUI>();
    if (!m_selectionGlow) m_useProceduralSelection = false;
}

void KelvoScrollerItem::SetIndex(int a_index) {
    m_ignoreCallback = true;
    const ScopeExit finish([this, a_index] {
        m_ignoreCallback = false;
        m_index = a_index;
    });
    OnIndexChanged(a_index);
}

void KelvoScrollerItem::OnIndexChanged(int a_index) {
    if (!m_isSetup) Setup();
    if (m_itemText)
        m_itemText->SetText(m_itemTextFormat.empty() ? ToText(a_index) : Format(m_itemTextFormat, a_index + 1));
    if (m_currentExpansion == 0.0f) m_sizeDelta = GetRect().SizeDelta();
    if (m_isExpanded) {
        Expand(false);
        if (m_animManager) m_animManager->FastForward(k_defaultKey);
    } else if (m_currentExpansion > 0.0f && !m_expansionCoroutine.IsRunning()) {
        ShowExpansion(0.0f);  // it was deactivated while collapsing
    }
}

void KelvoScrollerItem::Expand(bool a_isExpanded) {
    if (std::exchange(m_isExpanded, a_isExpanded) == a_isExpanded) return;
    if (a_isExpanded) m_expandCallback(*this);
    if (m_useProceduralExpansion) {
        const float target = m_isExpanded ? 1.0f : 0.0f;
        m_expansionCoroutine.Stop();
        if (m_expansionTime > 0.0f && Object().IsActiveInHierarchy()) {
            m_expansionCoroutine = StartRoutine(ExpansionCoroutine(target));
        } else {
            ShowExpansion(target);
        }
    }
    if (m_useAnimator && m_animManager) m_animManager->SetTrigger(m_isExpanded ? k_expandKey : k_defaultKey);
}

Routine KelvoScrollerItem::ExpansionCoroutine(float a_targetExpansion) {
    constexpr int k_maxSteps = 10000;
    for (int step = 0; step < k_maxSteps && m_currentExpansion != a_targetExpansion; ++step) {
        ShowExpansion(MoveTowards(m_currentExpansion, a_targetExpansion, Time::UnscaledDelta() / m_expansionTime));
        co_await NextFrame();
    }
}

void KelvoScrollerItem::ShowExpansion(float a_expansion) {
    m_currentExpansion = a_expansion;
    const Vec2 expanded = m_sizeDelta + Vec2(m_expansionDeltaX, m_expansionDeltaY);
    GetRect().SetSizeDelta(Lerp(m_sizeDelta, expanded, CurveUtils::ApplyCurve(m_expansionCurve, a_expansion)));
}

void KelvoScrollerItem::Select(bool a_isSelected, bool a_fromScrollRect) {
    if (std::exchange(m_isSelected, a_isSelected) != a_isSelected) {
        if (!a_fromScrollRect) m_selectCallback(m_index);
        if (m_useProceduralSelection && m_selectionGlow) m_selectionGlow->SetEnabled(m_isSelected);
    }
    if (!m_useAnimator || !m_animManager) return;
    const std::string trigger = m_isSelected ? k_selectKey : k_defaultKey;
    a_fromScrollRect ? m_animManager->FastForward(trigger) : m_animManager->SetTrigger(trigger);
}

void KelvoScrollerItem::ToggleSelected() {
    if (!m_isSelected || m_allowDeselection) Select(!m_isSelected, false);
}
