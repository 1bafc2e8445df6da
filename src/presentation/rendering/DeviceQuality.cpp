/*
 * Picks a quality tier from the device's power index and turns it into render scales, an engine
 * quality level and a list of draws to prepare. Create runs the whole chain, and SetQuality
 * repeats the later part for a tier chosen by its caller. The static methods share one instance,
 * held as a World service, from which CameraSettings reads scales and screen size as it renders.
 */
#include "presentation/rendering/DeviceQuality.h"

#include "engine/core/Log.h"
#include "engine/host/Device.h"
#include "engine/host/Host.h"
#include "engine/render/QualityLevels.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "foundation/core/KelvoCore.h"

namespace {

using enum DeviceQuality::ResolutionScale;

struct TierScales {
    DeviceQuality::ResolutionScale particles;
    DeviceQuality::ResolutionScale main;
};

// Below VeryHigh the particle scale is smaller than the main one, which lets CameraSettings render
// particles separately; at VeryHigh both are full and particles stay in the scene.
TierScales ScalesOf(DeviceQuality::Quality a_quality) {
    switch (a_quality) {
        case DeviceQuality::Quality::Low: return {Quarter, Half};
        case DeviceQuality::Quality::Medium: return {Half, ThreeQuarters};
        case DeviceQuality::Quality::High: return {Half, Full};
        default: return {Full, Full};
    }
}

}  // namespace

void DeviceQuality::Create() {
    DeviceQuality& self = Get();
    CaptureScreenSize();
    self.m_device_power_index = KelvoCore::GetDevicePowerIndex();
    // An index out of range goes to the nearest tier: -1 becomes Low and 7 becomes VeryHigh, which
    // is 3.
    self.m_quality = static_cast<Quality>(Clamp(self.m_device_power_index, 0, static_cast<int>(Quality::VeryHigh)));
    self.m_original_device_quality = self.m_quality;
    Log::Info(
        "DeviceQuality:Create - reported device power index was {0}, device quality is {1}, fullscreen resolution "
        "{2}x{3}",
        self.m_device_power_index, self.m_quality, self.m_full_screen_width, self.m_full_screen_height);
    ApplyQuality();
    MakeRaceDrawKindsReady();
}

// Sets all three scales anew, so values given to their setters earlier are lost. The tier's number
// serves as the level index, so the order of Quality has to match the engine's levels.
void DeviceQuality::ApplyQuality() {
    const DeviceQuality& self = Get();
    const TierScales scales = ScalesOf(self.m_quality);
    SetParticleRenderTextureResolutionScale(scales.particles);
    SetMainRenderTextureResolutionScale(scales.main);
    SetScreenResolutionScale(Full);
    QualityLevels& levels = QualityLevels::Current();
    levels.SetIndex(static_cast<int>(self.m_quality));
    ApplyVSyncSettings();
    Log::Info(
        "DeviceQuality:ApplyQuality - quality now {0}, original quality {1}, device power index {2}, using "
        "QualitySetting {3}, main render texture resolution scale {4}, particle render texture resolution scale "
        "{5}, screen resolution scale {6}, active screen resolution {7}x{8}",
        self.m_quality, self.m_original_device_quality, self.m_device_power_index, levels.Level().name, scales.main,
        scales.particles, ScreenResolutionScale(), ActiveScreenWidth(), ActiveScreenHeight());
}

void DeviceQuality::SetQuality(Quality a_quality) {
    // Compared before the new tier is stored, or the two would always be equal. An unchanged tier
    // is still applied again.
    const bool changed = a_quality != GetQuality();
    Get().m_quality = a_quality;
    ApplyQuality();
    if (changed) MakeRaceDrawKindsReady();
}

std::string DeviceQuality::RaceDrawKinds(Quality a_quality) {
    return "render/RaceDrawKinds/" + EnumName(a_quality);
}

void DeviceQuality::MakeRaceDrawKindsReady() {
    // Each tier draws into targets of its own samples, and one device only ever draws on one: what another tier
    // still had waiting would never be drawn.
    RenderSystem::Current().Preparation().Replace(*Assets::Require<std::vector<DrawKind>>(RaceDrawKinds(GetQuality())));
}

void DeviceQuality::ApplyVSyncSettings() {
    QualityLevels::Current().SetVerticalSyncCount(2);
}

int DeviceQuality::GetSystemMemorySize() {
    // The shift turns bytes into megabytes: 1073741824 >> 20 is 1024. The version is cut to its
    // whole part, so 8.1 counts as 8.
    if (TruncateToInt(KelvoCore::OSVersion()) == 8) return static_cast<int>(KelvoCore::GetTotalMemAvailable() >> 20);
    return Device::Current().Facts().memoryMegabytes;
}

void DeviceQuality::SetParticleRenderTextureResolutionScale(ResolutionScale a_scale) {
    Get().m_particle_render_texture_resolution_scale = a_scale;
}

void DeviceQuality::SetMainRenderTextureResolutionScale(ResolutionScale a_scale) {
    Get().m_main_render_texture_resolution_scale = a_scale;
}

void DeviceQuality::SetScreenResolutionScale(ResolutionScale a_scale) {
    Get().m_screen_resolution_scale = a_scale;
}

// The enumerators are ordinals from 1 to 4, not ratios, and a higher one means a smaller scale:
// Half is 3 and gives 0.5. Sizes have to be compared through this function.
float DeviceQuality::ResolutionScaleToFloat(ResolutionScale a_scale) {
    switch (a_scale) {
        case ThreeQuarters: return 0.75f;
        case Half: return 0.5f;
        case Quarter: return 0.25f;
        default: return 1.0f;
    }
}

// Takes one frame at full scale and three otherwise. The scale is read after the first, so a
// change made later in the calling frame still counts.
Routine DeviceQuality::WaitForScreenResolutionChange() {
    co_await NextFrame();
    if (ScreenResolutionScale() == Full) co_return;
    co_await NextFrame();
    co_await NextFrame();
    Log::Info("DeviceQuality:WaitForScreenResolutionChange - waited for screen resolution change to scale {0}",
              ScreenResolutionScale());
}

void DeviceQuality::CaptureScreenSize() {
    const IVec2 size = Host::Current().WindowSize();
    Get().m_full_screen_width = size.x;
    Get().m_full_screen_height = size.y;
}

DeviceQuality& DeviceQuality::Get() {
    return World::Service<DeviceQuality>();
}

IVec2 DeviceQuality::FullScreenSize() {
    const IVec2 noted(Get().m_full_screen_width, Get().m_full_screen_height);
    // A zero in either direction, as before the first capture, means that no usable size was
    // noted.
    return noted.x > 0 && noted.y > 0 ? noted : Host::Current().WindowSize();
}

IVec2 DeviceQuality::ActiveScreenSize() {
    // Going back to whole pixels drops the fraction: 1366x768 at three quarters is 1024x576.
    return Vec2(FullScreenSize()) * ResolutionScaleToFloat(ScreenResolutionScale());
}
