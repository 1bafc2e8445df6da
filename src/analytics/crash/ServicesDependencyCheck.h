#pragma once

#include <chrono>
#include <functional>

/// Runs the crash reporter's check of its dependencies once, on a worker thread, and tells everyone who asks.
/// Call these on the main thread.
namespace ServicesDependencyCheck {

/// The callback learns whether the dependencies are available. It runs on the worker, or at once if the check has
/// ended.
void StartDependencyCheck(std::function<void(bool)> a_onComplete);
/// Lends the worker up to that much real time. True once it has ended and called everyone back.
bool WaitForCompletion(std::chrono::milliseconds a_timeout);
void EnableDebugLogs(bool a_enable);

}  // namespace ServicesDependencyCheck
