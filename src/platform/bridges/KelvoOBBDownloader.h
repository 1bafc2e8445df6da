#pragma once

#include <string>
#include <string_view>

#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

class Slider;
class Text;

/// The first component of a loader scene: it starts the game's scene. This platform has no expansion files to fetch.
class KelvoOBBDownloader final : public Component {
public:
    static constexpr std::string_view k_sExtractListFile = "AndroidExtractList.txt";
    static constexpr float k_fExtractFrameTime = 0.25f;  ///< seconds

    struct SharedEvents {
        Multicast<> StartGameEvent;
        bool g_bIsSplitBinaryBuild = false;
    };

    static void Describe(Fields<KelvoOBBDownloader>& a_fields);
    static SharedEvents& Events() { return World::Service<SharedEvents>(); }

private:
    void OnCreate() override { StartGame(); }
    void StartGame() const;

    std::string m_startSceneName;
    bool m_DownloadLogging = false;
    bool m_ExtractLogging = false;
    Handle<Slider> ProgressBar;
    Handle<Text> PercentageCompleteText;
    Handle<Text> ProgressFractionText;
    Handle<Text> DownloadSpeedText;
    Handle<Text> TimeRemainingText;
};
