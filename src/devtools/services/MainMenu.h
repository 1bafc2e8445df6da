#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/events/Handlers.h"
#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"

class Text;

/// Marks a page of the services test app.
class TestAppScreen final : public Component {
public:
    /// The enabled ones.
    static std::span<const Handle<TestAppScreen>> RegisteredScreens();

private:
    void OnEnable() override;
    void OnDisable() override;
};

class MainMenuButton final : public Component, public ClickHandler {
public:
    static void Describe(Fields<MainMenuButton>& a_fields);

    void SetLabel(const std::string& a_label) const;
    void OnPointerClick(const PointerEvent& /*a_event*/) override { OnClicked(*this); }

    Multicast<MainMenuButton&> OnClicked;

private:
    Handle<Text> m_label;
};

namespace KelvoPlatform::Testing {

/// Lists a button for each page below it, and shows one page at a time.
class MainMenu final : public Component {
public:
    static void Describe(Fields<MainMenu>& a_fields);

    void OnMenuButtonClicked(MainMenuButton& a_button);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { m_menuItems.clear(); }
    void HidePages() const;

    Handle<SceneObject> m_buttonTemplate;
    Handle<SceneObject> m_listContent;

    std::vector<Handle<TestAppScreen>> m_menuItems;
    Handle<MainMenuButton> m_activeMenu;
};

}  // namespace KelvoPlatform::Testing
