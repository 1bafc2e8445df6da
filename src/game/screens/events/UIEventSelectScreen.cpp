/*
 * Lays out one card for each event, then the cards already placed in the template, which get no
 * event. Each refresh refills the cards in order, passing on the best finish in the event before,
 * and then sizes the scroll content to fit. A press on a card with an event raises the loading
 * screen, which the next refresh takes down.
 */
#include "game/screens/events/UIEventSelectScreen.h"

#include "engine/canvas/UIRect.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/UIUtils.h"
#include "game/screens/events/UIEventScrollerItem.h"

REGISTER_TYPE(UIEventSelectScreen);

void UIEventSelectScreen::Describe(Fields<UIEventSelectScreen>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_scrollRect).FIELD(m_itemTemplate).FIELD(m_loadingScreen);
}

void UIEventSelectScreen::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    m_loadingScreen->SetActive(false);
    m_scrollRect->SetEnabled(true);
    const auto events = Game::Current().GetRaceEventDataList().AllDatas();
    if (events.empty()) return;

    SceneObject& content = m_scrollRect->Content()->Object();
    if (m_scrollerItems.empty()) {
        m_scrollerItems.resize(events.size());
        // Done once, before the first card is made from the template. Later the content also holds
        // those cards, and a second search would list them twice.
        for (auto* placeholder : content.GetComponentsInChildren<UIEventScrollerItem>())
            m_scrollerItems.emplace_back(placeholder);
    }
    for (std::size_t i = 0; i < m_scrollerItems.size(); ++i) {
        UIEventScrollerItem& card = UIUtils::FillSlot(m_scrollerItems[i], *m_itemTemplate, content);
        // With 3 events and 2 placed cards, card 3 has no event but still opens when event 2 is
        // won, while card 4 gets 0 and stays locked.
        const bool followsEvent = i > 0 && i <= events.size();
        card.SetLocked(i > 0);
        card.Init(i < events.size() ? &events[i] : nullptr,
                  followsEvent ? RaceEventManager::GetBestFinishInEvent(events[i - 1]) : 0);
        card.Object().SetSiblingIndex(static_cast<int>(i));
        // Cards outlive a refresh, so without the removal each refresh would add one more call per
        // press.
        card.PlayButtonPressed.RemoveAll(this);
        card.PlayButtonPressed.Add(this, &UIEventSelectScreen::OnEventPlayButtonPressed);
    }
    FitContentToCards();
}

void UIEventSelectScreen::FitContentToCards() const {
    UIRect& content = *m_scrollRect->Content();
    const RowLayout& layout = *content.GetComponent<RowLayout>();
    const float cardWidth = m_itemTemplate->Root().GetComponent<UIRect>()->SizeDelta().x;
    const auto cards = static_cast<float>(content.Object().Children().size());
    // Four cards of 300 with spacing 20 and left padding 10 give 1200 + 60 + 20 = 1280. The right
    // padding is taken to equal the left.
    const float width = cardWidth * cards + layout.Spacing() * (cards - 1.0f) + 2.0f * layout.Padding().left;
    content.SetSize(Axis::Horizontal, width);
    // With a centred pivot, half the width puts the content's left edge on its anchor.
    content.SetAnchoredPosition({width / 2.0f, content.AnchoredPosition().y});
}

void UIEventSelectScreen::OnEventPlayButtonPressed() {
    m_loadingScreen->SetActive(true);
}
