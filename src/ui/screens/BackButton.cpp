#include "ui/screens/BackButton.h"

#include "ui/screens/KelvoScreenManager.h"

REGISTER_TYPE(BackButton);

void BackButton::Describe(Fields<BackButton>& a_fields) {
    a_fields.Base<Component>().METHOD(OnPressed);
}

void BackButton::OnPressed() const {
    KelvoScreenManager* manager = KelvoScreenManager::Instance();
    if (manager && manager->PreviousScreen()) manager->OpenScreen(manager->PreviousScreen()->ScreenName());
}
