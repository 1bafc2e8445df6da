/*
 * Declares the car list screen, which keeps its card handles between refreshes so that slot i
 * stands for car i of the catalogue each time.
 */
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "ui/screens/KelvoScreenBase.h"

class ScrollView;
class UICarScrollerItem;

/// Every car of the catalogue, to choose from.
class UICarSelectScreen : public KelvoScreenBase {
public:
    static void Describe(Fields<UICarSelectScreen>& a_fields);

    void RefreshContent(const Boxed& a_payload) override;

private:
    Handle<ScrollView> m_scrollRect;
    Asset<Template> m_itemTemplate;

    std::vector<Handle<UICarScrollerItem>> m_scrollerItems;
};
