#pragma once

#include "ui/screens/KelvoScreenBase.h"

/// Explains the boosts; all that it says is in its template.
class UIBoostsInfoPopup : public KelvoScreenBase {
public:
    void Open() override;
};
