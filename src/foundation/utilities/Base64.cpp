/*
 * Converts bytes to Base64 text and back with OpenSSL's block calls, which Run adapts to strings
 * and string views.
 */
#include "foundation/utilities/Base64.h"

#include <openssl/evp.h>

#include "engine/core/data/Json.h"

namespace {

template <class Coder>
int Run(Coder a_coder, std::string_view a_from, std::string& a_to) {
    return a_coder(reinterpret_cast<unsigned char*>(a_to.data()), reinterpret_cast<const unsigned char*>(a_from.data()),
                   static_cast<int>(a_from.size()));
}

}  // namespace

std::string Base64::Encode(std::string_view a_bytes) {
    // EVP_EncodeBlock also writes a terminating NUL, hence the extra character: 4 bytes need 8 +
    // 1, and resize then drops it.
    std::string text(((a_bytes.size() + 2) / 3 * 4) + 1, '\0');
    text.resize(Run(EVP_EncodeBlock, a_bytes, text));
    return text;
}

std::string Base64::Decode(std::string_view a_text) {
    std::string bytes(a_text.size(), '\0');
    const int size = Run(EVP_DecodeBlock, a_text, bytes);
    // The decoder counts the padding as data.
    const int padding = int{a_text.ends_with('=')} + int{a_text.ends_with("==")};
    // EVP_DecodeBlock returns -1 on malformed input, which is below any padding count, so this
    // test catches it too.
    if (size < padding) throw DataError("the text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}
