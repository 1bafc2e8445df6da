/*
 * Shares one read-only row vector between the list and its pooled items. Rows and items may come
 * in either order: Init passes the rows to items already held, and OnItemInstantiated passes them
 * to an item made later. From then on, each index change makes the item pick its row and hand it
 * to its element.
 */
#include "devtools/samples/DemoScrollRect.h"

#include <utility>

#include "engine/canvas/graphics/UISprite.h"
#include "engine/scene/Assets.h"
#include "engine/scene/References.h"
#include "ui/helpers/Markers.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(DemoScrollRectElement);
REGISTER_TYPE(DemoScrollRectItem);
REGISTER_TYPE(DemoScrollRect);

void DemoScrollRectElement::Describe(Fields<DemoScrollRectElement>& a_fields) {
    a_fields.Base<Component>().FIELD(mDemoText).FIELD(mDemoImage);
}

void DemoScrollRectElement::RefreshData(const KelvoGameInfo& a_info) const {
    if (a_info.name.empty()) return;
    mDemoText->SetText(a_info.name);
    if (a_info.iconAssetLocation.empty()) return;
    mDemoImage->SetSprite(Assets::LoadResource<UISprite>(a_info.iconAssetLocation));
}

void DemoScrollRectItem::Describe(Fields<DemoScrollRectItem>& a_fields) {
    a_fields.Base<KelvoScrollerItem>().FIELD(m_demoElement);
}

void DemoScrollRectItem::OnIndexChanged(int a_index) {
    KelvoScrollerItem::OnIndexChanged(a_index);
    RefreshData(a_index);
}

void DemoScrollRectItem::RefreshData(int a_index) const {
    // std::ssize is signed, so a negative index compares as it should: with ten rows, 0 to 9 pass,
    // while -1 and 10 show nothing new.
    const bool hasRow = m_data && a_index >= 0 && a_index < std::ssize(*m_data);
    if (m_demoElement && hasRow) m_demoElement->RefreshData((*m_data)[a_index]);
}

void DemoScrollRect::Init(DemoRows a_data) {
    m_demoData = std::move(a_data);
    Init();
}

void DemoScrollRect::Init() {
    if (m_demoData) {
        // The items get the new rows before the count is set, so an index change that follows from
        // the count already reads them.
        for (const auto& item : m_scrollItems) item->Init(m_demoData);
        SetItemCount(static_cast<int>(m_demoData->size()));
    }
    RefreshContent();
}

void DemoScrollRect::OnItemInstantiated(KelvoScrollerItem& a_item) {
    KelvoScrollRect::OnItemInstantiated(a_item);
    if (auto* item = dynamic_cast<DemoScrollRectItem*>(&a_item)) {
        m_scrollItems.emplace_back(item);
        // The rows may still be null here; the item then ignores its indexes until Init supplies
        // them.
        item->Init(m_demoData);
    }
}

void DemoScrollRect::OnItemDestroyed(KelvoScrollerItem& a_item) {
    std::erase_if(m_scrollItems, [&a_item](const auto& a_held) { return a_held.Get() == &a_item; });
}
