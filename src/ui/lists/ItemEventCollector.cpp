/*
 * Looks up another listener when created and forwards both toggle requests to it, dropping them if
 * none was found.
 */
#include "ui/lists/ItemEventCollector.h"

#include "ui/helpers/UIExtensionMethods.h"

REGISTER_TYPE(ItemEventCollector);

void ItemEventCollector::OnCreate() {
    m_item = UIExtensionMethods::GetAnotherComponent<IItemEventListener>(*this);
}

void ItemEventCollector::ToggleExpanded() {
    if (m_item) m_item->ToggleExpanded();
}

void ItemEventCollector::ToggleSelected() {
    if (m_item) m_item->ToggleSelected();
}
