#include "engine/core/Memory.h"

#include <malloc.h>

namespace {

/// More than a frame's churn, and well short of a level.
constexpr int k_keptFreeBytes = 32 << 20;

}  // namespace

void Memory::KeepFrameChurn() {
    mallopt(M_TRIM_THRESHOLD, k_keptFreeBytes);
}

void Memory::ReturnFreed() {
    malloc_trim(0);
}
