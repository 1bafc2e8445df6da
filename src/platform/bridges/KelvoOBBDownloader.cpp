/*
 * Starts the game from the loader scene as soon as its component is created. StartGame adjusts the
 * heap setting on devices with little memory, then loads the named scene and raises the shared
 * start event.
 */
#include "platform/bridges/KelvoOBBDownloader.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "engine/host/Device.h"
#include "engine/scene/References.h"
#include "engine/scene/Scenes.h"
#include "foundation/core/KelvoCore.h"

REGISTER_TYPE(KelvoOBBDownloader);

namespace {

// The limit is inclusive, and the size compared with it is rounded down: 640.9 megabytes counts as
// 640 and still gets the divisor.
constexpr std::uint64_t k_smallMemoryMegabytes = 640;
constexpr int k_smallMemoryHeapDivisor = 16;

}  // namespace

void KelvoOBBDownloader::Describe(Fields<KelvoOBBDownloader>& a_fields) {
    a_fields.Base<Component>().FIELD(m_startSceneName).FIELD(m_DownloadLogging).FIELD(m_ExtractLogging);
    a_fields.FIELD(ProgressBar).FIELD(PercentageCompleteText).FIELD(ProgressFractionText).FIELD(DownloadSpeedText);
    a_fields.FIELD(TimeRemainingText);
}

void KelvoOBBDownloader::StartGame() const {
    Log::Info("StartGame");
    const std::uint64_t megabytes = KelvoCore::GetTotalMemAvailable() / KelvoCore::k_uMegabyte;
    KelvoCore::Log(Format("Bootloader: sys memory size={0}", megabytes));
    // Set before the scene is loaded, so that the load already runs with it.
    if (megabytes <= k_smallMemoryMegabytes) KelvoCore::SetHeapFreeSpaceDivisor(k_smallMemoryHeapDivisor);
    // With no scene named, the heap setting has been made but nothing is loaded and StartGameEvent
    // is not raised.
    if (m_startSceneName.empty()) return;
    Scenes::Current().Load(m_startSceneName, Scenes::Mode::Single);
    Events().StartGameEvent();
}
