/*
 * Runs one dependency check on a worker and answers listeners before or after it ends. Ask either
 * replies on the spot or queues the listener, and the first call starts Run. Run stores the result
 * and takes the queue under the mutex that Ask holds while it looks, so a listener is answered by
 * one side and not by both. The worker's future becomes ready only after Run has called the queued
 * listeners.
 */
#include "analytics/crash/ServicesDependencyCheck.h"

#include <atomic>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "analytics/sdk/AnalyticsSdks.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

class Check {
public:
    using Listener = std::function<void(bool)>;

    void Ask(Listener a_listener) {
        // The test and the push below share one lock. If it were released between them, Run could
        // empty the queue in the gap and the new listener would never be called.
        std::unique_lock lock(m_mutex);
        if (m_dependenciesCheckComplete) {
            // Released before the callback, so a listener may call Ask again without locking the
            // same mutex twice.
            lock.unlock();
            DebugLog("Dependency check complete. Calling callback immediately.");
            return Tell(a_listener);
        }
        m_onCompleteCallbacks.push_back(std::move(a_listener));
        lock.unlock();
        // A valid future means the check was started before. The mutex does not cover m_worker,
        // which is why Ask and Wait belong on one thread.
        if (m_worker.valid()) return DebugLog("Dependency check started. Storing callback to call when complete.");

        DebugLog("Starting dependency check.");
        m_worker = std::async(std::launch::async, &Check::Run, this, World::FindService<CrashReporterSdk>());
    }

    bool Wait(std::chrono::milliseconds a_timeout) const {
        // Before the first Ask the future is invalid and must not be waited on, so the answer is
        // false at once.
        return m_worker.valid() && m_worker.wait_for(a_timeout) == std::future_status::ready;
    }

    // Atomic because the worker reads it in DebugLog while another thread may set it.
    std::atomic<bool> m_enableDebugLogs = false;

private:
    void Run(CrashReporterSdk* a_reporter) {
        // If the check throws, the assignment never happens and this failure value stands. Having
        // no reporter at all counts as available.
        DependencyStatus status = DependencyStatus::CheckFailed;
        Log::Guard([&] { status = a_reporter ? a_reporter->CheckAndFixDependencies() : DependencyStatus::Available; });

        std::unique_lock lock(m_mutex);
        m_dependencyStatus = status;
        m_dependenciesCheckComplete = true;
        // Moves the queue out so that the listeners can be called without the lock.
        const auto listeners = std::exchange(m_onCompleteCallbacks, {});
        lock.unlock();

        // The core's log channels belong to the main thread; the engine's log does not.
        if (status != DependencyStatus::Available) {
            Log::Error("ServicesDependencyCheck: Could not resolve all crash reporter dependencies: {0}", status);
        }
        DebugLog(Format("Dependency check finished with result {0}. Number of callbacks to invoke: {1}", status,
                        listeners.size()));
        for (const Listener& listener : listeners) Log::Guard([&] { Tell(listener); });
    }

    void Tell(const Listener& a_listener) const {
        // An empty function is allowed, for a caller that only wants the check started.
        if (a_listener) a_listener(m_dependencyStatus == DependencyStatus::Available);
    }

    void DebugLog(std::string_view a_text) const {
        if (m_enableDebugLogs) Log::Info("ServicesDependencyCheck {0}", a_text);
    }

    std::mutex m_mutex;
    bool m_dependenciesCheckComplete = false;
    DependencyStatus m_dependencyStatus = DependencyStatus::Available;  ///< constant once the check is complete
    std::vector<Listener> m_onCompleteCallbacks;
    std::future<void> m_worker;  ///< last, so that it is joined before the rest goes
};

}  // namespace

void ServicesDependencyCheck::StartDependencyCheck(std::function<void(bool)> a_onComplete) {
    World::Service<Check>().Ask(std::move(a_onComplete));
}

bool ServicesDependencyCheck::WaitForCompletion(std::chrono::milliseconds a_timeout) {
    return World::Service<Check>().Wait(a_timeout);
}

void ServicesDependencyCheck::EnableDebugLogs(bool a_enable) {
    World::Service<Check>().m_enableDebugLogs = a_enable;
}
