#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// The cipher of the item files: AES-128 in ECB mode with PKCS #7 padding, as Base64 text.
namespace KelvoItemSystem::Encryption {

/// Reached through World::Service.
struct Settings {
    /// 16 characters. Left empty, a key is made once per install and kept in k_keyFileName.
    std::string key;
};

inline constexpr std::string_view k_keyFileName = "item_key";

/// There is no key to work with, which says nothing about the file at hand.
class KeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Both throw KeyError; DecryptData throws DataError for damaged text or text of another key.
std::string EncryptData(std::string_view a_text);
std::string DecryptData(std::string_view a_base64);

}  // namespace KelvoItemSystem::Encryption
