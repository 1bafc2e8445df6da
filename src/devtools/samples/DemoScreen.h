#pragma once

#include "devtools/samples/DemoScrollRect.h"
#include "ui/screens/KelvoScreenBase.h"

/// A screen that fills its list with ten made-up games.
class DemoScreen final : public KelvoScreenBase {
public:
    static void Describe(Fields<DemoScreen>& a_fields);
    static DemoRows GenerateGameInformation();

    void RefreshContent(const Boxed& a_payload) override;

private:
    Handle<DemoScrollRect> demoScrollRect;
};
