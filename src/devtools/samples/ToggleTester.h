#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

class KelvoImage;
class UISprite;

/// Shows one of two sprites, for a toggle to call.
class ToggleTester final : public Component {
public:
    static void Describe(Fields<ToggleTester>& a_fields);

    void Set(bool a_value) const;

private:
    Handle<KelvoImage> m_image;
    Asset<UISprite> m_falseSprite;
    Asset<UISprite> m_trueSprite;
};
