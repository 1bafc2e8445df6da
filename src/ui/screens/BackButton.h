#pragma once

#include "engine/scene/Component.h"

/// Reopens the previous screen, as a step forward.
class BackButton final : public Component {
public:
    static void Describe(Fields<BackButton>& a_fields);

    void OnPressed() const;
};
