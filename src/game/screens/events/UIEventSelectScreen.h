#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "ui/screens/KelvoScreenBase.h"

class ScrollView;
class UIEventScrollerItem;

/// The current difficulty's events as a row of cards, followed by any cards that the template has placed there.
class UIEventSelectScreen : public KelvoScreenBase {
public:
    static void Describe(Fields<UIEventSelectScreen>& a_fields);

    void RefreshContent(const Boxed& a_payload) override;
    void OnEventPlayButtonPressed();

private:
    void FitContentToCards() const;

    Handle<ScrollView> m_scrollRect;
    Asset<Template> m_itemTemplate;
    Handle<SceneObject> m_loadingScreen;

    std::vector<Handle<UIEventScrollerItem>> m_scrollerItems;
};
