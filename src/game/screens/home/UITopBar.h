/*
 * Keeps one label equal to the coin total by reading that total anew whenever a currency changes.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/career/CurrencyManager.h"

class KelvoTextPro;

/// The coin counter.
class UITopBar : public Component {
public:
    static void Describe(Fields<UITopBar>& a_fields);

    void Refresh();
    // The arguments go unused: a change of any currency type just reads the coins again.
    void OnCurrencyChanged(CurrencyType, int, const std::string&, const std::string&) { Refresh(); }

private:
    void OnStart() override;

    Handle<KelvoTextPro> m_coinsText;
};
