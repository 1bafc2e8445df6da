/*
 * Sets how much freed memory the C allocator keeps, and gives pages back on request through
 * madvise and malloc_trim.
 */
#include "engine/core/Memory.h"

#include <atomic>
#include <cstdint>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// More than a frame's churn, and well short of a level.
constexpr int k_keptFreeBytes = 32 << 20;

std::atomic<std::int64_t> g_returns = 0;

}  // namespace

void Memory::KeepFrameChurn() {
    mallopt(M_TRIM_THRESHOLD, k_keptFreeBytes);
}

void Memory::ReturnUnread(void* a_block, std::size_t a_bytes) {
    static const auto s_page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(a_block);
    // The start rounds up and the end rounds down, so that neighbours on shared pages keep their
    // data: with 4096-byte pages, 10000 bytes at address 5000 give back only 8192 to 12288.
    const std::uintptr_t first = (start + s_page - 1) / s_page * s_page;
    const std::uintptr_t end = (start + a_bytes) / s_page * s_page;
    // A block without a whole page can have its end below first, and the unsigned difference would
    // then be huge.
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

void Memory::ReturnFreed() {
    malloc_trim(0);
    ++g_returns;
}

std::int64_t Memory::ReturnedCount() {
    return g_returns;
}
