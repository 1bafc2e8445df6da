#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Files.h"

/// One headless game for the whole run of a fuzz target, with a data folder of its own. Targets hand each input to
/// the real reader: what it rejects is logged and set aside; anything that escapes, crashes or leaks is a finding.
namespace FuzzGame {

/// Starts the game on first use, and gives its data folder.
const Path& Start();
/// The input as text.
inline std::string_view Text(const std::uint8_t* a_data, std::size_t a_size) {
    return {reinterpret_cast<const char*>(a_data), a_size};
}
/// Replaces the file with the input, and removes what an earlier input left set aside.
void Place(const Path& a_path, std::string_view a_bytes);

}  // namespace FuzzGame
