/*
 * Shows the coin total once at the start, then subscribes to currency changes so that each one
 * repeats the same Refresh.
 */
#include "game/screens/home/UITopBar.h"

#include "engine/core/Format.h"
#include "game/Game.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UITopBar);

void UITopBar::Describe(Fields<UITopBar>& a_fields) {
    a_fields.Base<Component>().FIELD(m_coinsText);
}

void UITopBar::OnStart() {
    // The event reports only later changes, so the first total has to be fetched here.
    Refresh();
    Game::Current().GetCurrencyManager().OnCurrencyChanged.Add(this, &UITopBar::OnCurrencyChanged);
}

void UITopBar::Refresh() {
    m_coinsText->SetText(ToText(Game::Current().GetCurrencyManager().Coins(), "N0"));
}
