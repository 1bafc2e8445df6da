/*
 * Declares a table of boost names and sprites, together with the burst sprites and the colours for
 * amounts. The getters are const or static, so asking for something changes none of the lists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/graphics/UISprite.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Color.h"
#include "engine/scene/Assets.h"
#include "race/drivers/UpgradeType.h"

/// How boosts are named and pictured.
class UIData {
public:
    struct BoostUIData {
        static void Describe(Fields<BoostUIData>& a_fields);

        BoostType m_boostType{};
        Asset<UISprite> m_sprite;
        std::string m_name;
    };

    static void Describe(Fields<UIData>& a_fields);

    /// Both are empty for a type without a record.
    std::string GetBoostName(BoostType a_type) const;
    Asset<UISprite> GetBoostSprite(BoostType a_type) const;

    // Static because the wording depends on the type and the amount alone, not on a record.
    static std::string GetBoostAmountString(BoostType a_type, int a_amount);
    Color GetBoostAmountColour(BoostType a_type, int a_amount) const;
    Asset<UISprite> GetRandomBurstSprite() const;

private:
    // Null when no record has the type, which both record getters check for.
    const BoostUIData* Find(BoostType a_type) const;

    std::vector<BoostUIData> m_boostUIDatas;
    std::vector<Asset<UISprite>> m_burstSprites;
    std::vector<Color> m_boostAmountColours;  ///< low, medium, high
};
