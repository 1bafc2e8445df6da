#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/http/Http.h"

namespace Http {

/// One exchange. The transfer thread owns all but the two flags until it sets `done`.
struct Transfer {
    Message message;
    Reply reply;
    std::string error;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
};

/// Runs any number of transfers side by side on one thread. Destroying it abandons them.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();
    TransferThread(const TransferThread&) = delete;
    TransferThread& operator=(const TransferThread&) = delete;

    void Start(std::shared_ptr<Transfer> a_transfer);
    void Cancel(Transfer& a_transfer);

private:
    void Run();

    std::shared_ptr<void> m_multi;  ///< libcurl's set of transfers
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Transfer>> m_incoming;  ///< under the mutex
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

}  // namespace Http
