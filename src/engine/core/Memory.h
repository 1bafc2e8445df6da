#pragma once

#include <cstddef>
#include <cstdint>

/// When freed memory goes back to the system.
///
/// A software renderer frees and takes again megabytes every frame, and handing those back each time triples frame
/// times, so some freed memory is kept at hand; what a level frees when it goes, and what loading the next one used
/// for a while, is handed back between the two.
namespace Memory {

/// At start-up.
void KeepFrameChurn();
/// Hands back the whole pages inside a block that is still allocated but will not be read again; they read as zeros
/// after. For a large file's bytes, once what was read from them has been built.
void ReturnUnread(void* a_block, std::size_t a_bytes);
/// Hands back every whole page that is free now. Takes up to a few milliseconds, so only between levels, and once a
/// level's models have gone to the renderer.
void ReturnFreed();
/// How many times ReturnFreed has run: what stands in for a count of collections.
std::int64_t ReturnedCount();

}  // namespace Memory
