#include "foundation/core/KelvoCore.h"

#include <mutex>
#include <utility>

#include "foundation/core/KelvoSystem.h"

REGISTER_TYPE(KelvoCore);

namespace {

// The world and its handles belong to the main thread, so other threads find the core here.
std::mutex g_queueMutex;
KelvoCore* g_queueOwner = nullptr;

void LogStorage(std::string_view a_format, std::uint64_t a_bytes) {
    KelvoCore::Log(Format(a_format, static_cast<float>(a_bytes) * 0x1p-30f, a_bytes));
}

}  // namespace

void KelvoCore::LogChannel::Describe(Fields<LogChannel>& a_fields) {
    a_fields.FIELD(m_sName).FIELD(m_bActive);
}

void KelvoCore::DeviceList::Describe(Fields<DeviceList>& a_fields) {
    a_fields.FIELD(m_devices);
}

void KelvoCore::GPUList::Describe(Fields<GPUList>& a_fields) {
    a_fields.FIELD(m_gpus);
}

void KelvoCore::LanguageGrouping::Describe(Fields<LanguageGrouping>& a_fields) {
    a_fields.FIELD(m_sName).FIELD(m_sLanguages);
}

void KelvoCore::Describe(Fields<KelvoCore>& a_fields) {
    a_fields.Base<Component>().FIELD(m_logChannels).FIELD(m_nAndroidAlertDialogTheme).FIELD(m_bAndroidTVModeInEditor);
    a_fields.FIELD(m_deviceQualityCategories).FIELD(m_gpuQualityCategories).FIELD(m_languageGroupings);
}

void KelvoCore::OnCreate() {
    for (std::size_t i = 0; i < m_logChannels.size(); ++i) m_dictLogChannels.try_emplace(m_logChannels[i].m_sName, i);
    {
        const std::scoped_lock lock(g_queueMutex);
        g_queueOwner = this;
    }
    StartRoutine(MainThreadExecutor());
    if (IsDeviceAndroidTV()) Log("Android TV device detected.", {k_sSystemChannel});
    LoadDeviceIdentifier();
    LogSystemSpecs();
    LogStorage("AVAILABLE STORAGE: {0:0.00}GB ({1:0,0} bytes)", GetFreeStorageBytes());
    LogStorage("TOTAL STORAGE: {0:0.00}GB ({1:0,0} bytes)", GetTotalStorageBytes());
}

void KelvoCore::OnDestroy() {
    const std::scoped_lock lock(g_queueMutex);
    if (g_queueOwner == this) g_queueOwner = nullptr;
}

void KelvoCore::ExecuteOnMainThread(std::function<void()> a_action) {
    if (KelvoSystem::IsMainThread()) Get();
    {
        const std::scoped_lock lock(g_queueMutex);
        if (g_queueOwner) {
            g_queueOwner->m_executeOnMainThread.push_back(std::move(a_action));
            g_queueOwner->m_hasQueuedActions = true;
            return;
        }
    }
    Log::Warning("KelvoCore: dropped an action for the main thread, as the core is not running.");
}

Routine KelvoCore::MainThreadExecutor() {
    while (true) {
        co_await EndOfFrame();
        if (!m_hasQueuedActions.exchange(false)) continue;
        std::unique_lock lock(g_queueMutex);
        const auto actions = std::exchange(m_executeOnMainThread, {});
        lock.unlock();
        for (const auto& action : actions) Log::Guard(action);
    }
}
