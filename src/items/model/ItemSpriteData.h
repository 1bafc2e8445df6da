#pragma once

#include <string>

#include "engine/core/data/Fields.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Assets.h"

namespace KelvoItemSystem {

/// The picture of an item or a currency. Only the direct reference is used in play; the rest is kept for authoring.
class ItemSpriteData {
public:
    enum AssetLoadStrategy { k_directReference, k_resourcePath, k_address };

    static void Describe(Fields<ItemSpriteData>& a_fields) {
        a_fields.FIELD(m_assetLoadStrategy).FIELD(m_uiSpriteResourcesPath).FIELD(m_uiSprite);
    }

    const Asset<::Sprite>& Sprite() const { return m_uiSprite; }

private:
    int m_assetLoadStrategy = k_directReference;
    std::string m_uiSpriteResourcesPath;
    Asset<::Sprite> m_uiSprite;
};

}  // namespace KelvoItemSystem
