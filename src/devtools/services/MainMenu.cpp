/*
 * Builds a menu of pages from the components below it. OnEnable collects the pages, OnStart makes
 * a button for each, and a click hides them all before showing the chosen one. Separately, each
 * page adds itself to a world-wide list while it is enabled.
 */
#include "devtools/services/MainMenu.h"

#include "engine/canvas/text/Text.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

REGISTER_TYPE(TestAppScreen);
REGISTER_TYPE(MainMenuButton);

namespace {

struct EnabledPages {
    std::vector<Handle<TestAppScreen>> all;
};

}  // namespace

std::span<const Handle<TestAppScreen>> TestAppScreen::RegisteredScreens() {
    // The span views the service's own vector, which changes as pages are enabled or disabled, so
    // don't switch pages while walking it.
    return World::Service<EnabledPages>().all;
}

void TestAppScreen::OnEnable() {
    World::Service<EnabledPages>().all.emplace_back(this);
}

void TestAppScreen::OnDisable() {
    std::erase(World::Service<EnabledPages>().all, Handle<TestAppScreen>(this));
}

void MainMenuButton::Describe(Fields<MainMenuButton>& a_fields) {
    a_fields.Base<Component>().FIELD(m_label);
}

void MainMenuButton::SetLabel(const std::string& a_label) const {
    m_label->SetText(a_label);
}

namespace KelvoPlatform::Testing {

REGISTER_TYPE(MainMenu);

void MainMenu::Describe(Fields<MainMenu>& a_fields) {
    a_fields.Base<Component>().FIELD(m_buttonTemplate).FIELD(m_listContent);
}

void MainMenu::OnEnable() {
    const auto pages = GetComponentsInChildren<TestAppScreen>(true);
    // assign replaces the old contents, so enabling the menu again adds no duplicates.
    m_menuItems.assign(pages.begin(), pages.end());
}

void MainMenu::OnStart() {
    for (const Handle<TestAppScreen>& page : m_menuItems) {
        SceneObject& object = m_buttonTemplate->Instantiate(m_listContent.Get());
        // Switched on explicitly, so the template itself can stay inactive.
        object.SetActive(true);
        const Handle<MainMenuButton> button = object.GetComponent<MainMenuButton>();
        button->SetLabel(page->Name());
        // The capture copies the page's handle. The loop's reference points into m_menuItems,
        // which OnDisable clears, and would dangle by the time of a later click.
        button->OnClicked.Add(this, [this, page](MainMenuButton&) {
            HidePages();
            page->Object().SetActive(true);
        });
    }
}

void MainMenu::OnMenuButtonClicked(MainMenuButton& a_button) {
    HidePages();
    m_activeMenu = a_button;
    a_button.Object().SetActive(true);
}

void MainMenu::HidePages() const {
    for (const Handle<TestAppScreen>& page : m_menuItems) {
        // A page may have been destroyed since the list was made; its handle then tests false.
        if (page) page->Object().SetActive(false);
    }
}

}  // namespace KelvoPlatform::Testing
