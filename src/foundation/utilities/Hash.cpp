/*
 * Hashes bytes with OpenSSL's MD5 and spells the digest out as text.
 */
#include "foundation/utilities/Hash.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/Format.h"
#include "foundation/utilities/StringExtensions.h"

std::string Hash::Md5Hex(std::string_view a_bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(a_bytes.data(), a_bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    std::string text;
    // X2 pads each byte to two digits, so 10 adds "0A", made lower-case below, and the length
    // stays 32.
    for (const unsigned char byte : digest) text += ToText(byte, "X2");
    return StringExtensions::ToLower(text);
}
