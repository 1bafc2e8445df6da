#pragma once

#include <string>

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

class Texture;

/// A component to copy when starting a new one: a constant, nested types, fields, an instance and a hook.
class ScriptTemplate final : public Component {
public:
    NESTED_ENUM(EPlatformResolution, k_eIPad, k_eIPhone);

    struct RankDef {
        std::string m_sName;
        Asset<Texture> m_icon;
    };

    static constexpr int k_nReviewLaunchCount = 5;

    static void Describe(Fields<ScriptTemplate>& a_fields);

    /// Made on first use, and kept across scene loads.
    static ScriptTemplate& Get();

    static float DoMagic(int a_value) { return static_cast<float>(a_value); }
    float TileSizeX() const { return m_fTileSizeX; }

private:
    void OnCreate() override;

    float m_fTileSizeX = 100.0f;
    int m_nCurrentLevel = -1;
};
