/*
 * Fills one card slot for each car in the catalogue, giving every card its car anew on each
 * refresh, so the marker follows the latest choice.
 */
#include "game/screens/garage/UICarSelectScreen.h"

#include "engine/canvas/UIRect.h"
#include "engine/canvas/controls/ScrollView.h"
#include "game/Game.h"
#include "game/screens/UIUtils.h"
#include "game/screens/garage/UICarScrollerItem.h"

REGISTER_TYPE(UICarSelectScreen);

void UICarSelectScreen::Describe(Fields<UICarSelectScreen>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_scrollRect).FIELD(m_itemTemplate);
}

void UICarSelectScreen::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    m_scrollRect->SetEnabled(true);
    const auto cars = Game::Current().GetCarDataList().AllDatas();
    // Slots kept from an earlier refresh hold their handles, and added ones start empty for
    // FillSlot.
    m_scrollerItems.resize(cars.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        UIUtils::FillSlot(m_scrollerItems[i], *m_itemTemplate, m_scrollRect->Content()->Object()).Init(cars[i]);
    }
}
