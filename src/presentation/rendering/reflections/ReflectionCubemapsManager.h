#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "presentation/rendering/reflections/ReflectionCubemap.h"

/// Finds the one or two cubemaps that something at a position should reflect.
class ReflectionCubemapsManager {
public:
    struct ActiveCubemaps {
        static constexpr int MaxCubemaps = 2;
        static constexpr std::array<std::string_view, 2> ReflectionCubemapKeywords{"REFLECTION_CUBEMAP_SINGLE",
                                                                                   "REFLECTION_CUBEMAP_BLEND"};

        void SetShaderKeywords(Material& a_material) const { SetShaderKeywords(a_material, Count == MaxCubemaps); }
        static void SetShaderKeywords(Material& a_material, bool a_blendEnabled);

        int Count = 0;
        std::array<float, MaxCubemaps> Weights{};
        std::array<Handle<ReflectionCubemap>, MaxCubemaps> Cubemaps;
    };

    /// Takes note of the active cubemaps of the loaded scenes.
    static void Load();
    static void Free();
    /// The next query overwrites the result.
    static const ActiveCubemaps& GetActiveReflections(Vec3 a_position);
    static void GetCubemaps(Vec3 a_position);

private:
    static ReflectionCubemapsManager& Get();
    void FindOverlapping(Vec3 a_position);

    std::vector<Handle<ReflectionCubemap>> m_allCubemaps;
    std::vector<ReflectionCubemap*> m_overlappingCubemaps;  ///< the strongest claim first; good only within a query
    ActiveCubemaps m_activeCubemaps;
};
