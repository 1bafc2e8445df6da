#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, padded, on one line.
namespace Base64 {

std::string Encode(std::string_view a_bytes);
/// Throws DataError.
std::string Decode(std::string_view a_text);

}  // namespace Base64
