#pragma once

#include "engine/core/Files.h"

/// A file as a test finds it, bounded only so as to fit the call: no file of a test is large.
inline std::optional<std::string> ReadBack(const Path& a_path) {
    return Files::Read(a_path, std::uintmax_t{1} << 30);
}
