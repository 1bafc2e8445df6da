#pragma once

#include <string>

#include "engine/core/data/Enum.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Routine.h"

/// Decides once, at start-up, how much the device can draw.
class DeviceQuality {
public:
    /// Also the index of the engine's quality level.
    NESTED_ENUM(Quality, Low, Medium, High, VeryHigh);
    NESTED_ENUM(ResolutionScale, Full = 1, ThreeQuarters, Half, Quarter);

    /// Notes the screen's size, then chooses the tier, applies it and has the renderer make ready the kinds of draw
    /// that races on it draw beyond the menus (see RenderPreparation).
    static void Create();
    static void ApplyQuality();
    /// Puts the device on another tier, as a tester compares them, and has the kinds of draw of a new tier's races made
    /// ready too.
    static void SetQuality(Quality a_quality);
    /// What races on the tier draw beyond the menus; race_bench kinds lists it.
    static std::string RaceDrawKinds(Quality a_quality);
    static void ApplyVSyncSettings();

    static Quality GetQuality() { return Get().m_quality; }
    static int DevicePowerIndex() { return Get().m_device_power_index; }
    static bool CarImageCaptureDownsamplingActive() { return GetQuality() >= Quality::High; }
    /// In megabytes.
    static int GetSystemMemorySize();

    static ResolutionScale ParticleRenderTextureResolutionScale() {
        return Get().m_particle_render_texture_resolution_scale;
    }
    static ResolutionScale MainRenderTextureResolutionScale() { return Get().m_main_render_texture_resolution_scale; }
    static ResolutionScale ScreenResolutionScale() { return Get().m_screen_resolution_scale; }
    static void SetParticleRenderTextureResolutionScale(ResolutionScale a_scale);
    static void SetMainRenderTextureResolutionScale(ResolutionScale a_scale);
    static void SetScreenResolutionScale(ResolutionScale a_scale);
    static float ResolutionScaleToFloat(ResolutionScale a_scale);
    static Routine WaitForScreenResolutionChange();

    /// As last noted; before Create, the screen's present size.
    static int FullScreenWidth() { return FullScreenSize().x; }
    static int FullScreenHeight() { return FullScreenSize().y; }
    static int ActiveScreenWidth() { return ActiveScreenSize().x; }
    static int ActiveScreenHeight() { return ActiveScreenSize().y; }
    /// Notes the screen's size afresh: a window can be resized.
    static void CaptureScreenSize();

private:
    static DeviceQuality& Get();
    static void MakeRaceDrawKindsReady();
    static IVec2 FullScreenSize();
    static IVec2 ActiveScreenSize();

    Quality m_quality = Quality::Low;
    ResolutionScale m_particle_render_texture_resolution_scale = ResolutionScale::Full;
    ResolutionScale m_main_render_texture_resolution_scale = ResolutionScale::Full;
    ResolutionScale m_screen_resolution_scale = ResolutionScale::Full;
    int m_full_screen_width = 0;
    int m_full_screen_height = 0;
    int m_device_power_index = 0;
    Quality m_original_device_quality = Quality::Low;
};
