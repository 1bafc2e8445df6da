/*
 * Enciphers text with AES-128 and wraps it in Base64, and undoes both. The key is fetched anew for
 * each call, from the settings or else from a key file in the data folder, which is made when
 * first needed. Text can be read back only with the key that wrote it, so losing that file makes
 * earlier data unreadable. Key trouble throws KeyError; a failed cipher run throws DataError.
 */
#include "items/storage/Encryption.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/data/Json.h"
#include "engine/host/Application.h"
#include "foundation/utilities/Base64.h"

namespace KelvoItemSystem::Encryption {
namespace {

constexpr std::size_t k_blockSize = 16;
constexpr std::size_t k_keyLength = 16;
/// A key of the wrong length is refused by its length, with a message that says so.
constexpr std::uintmax_t k_maxKeyFileBytes = 1 << 10;

enum class Direction { Decrypt, Encrypt };

unsigned char* Bytes(std::string& a_text) {
    return reinterpret_cast<unsigned char*>(a_text.data());
}
const unsigned char* Bytes(std::string_view a_text) {
    return reinterpret_cast<const unsigned char*>(a_text.data());
}

std::string InstallKey() {
    const Path file = Application::Current().GetHost().DataFolder() / k_keyFileName;
    if (Files::Exists(file)) {
        if (auto key = Files::Read(file, k_maxKeyFileBytes)) return *key;
        // Must not fall through to making a new key, which would replace the one that existing
        // data needs.
        throw KeyError(Format("cannot read {0}", file.string()));
    }
    // Base64 turns 3 bytes into 4 characters, so 16 / 4 * 3 = 12 random bytes give exactly 16
    // characters without padding.
    std::string random(k_keyLength / 4 * 3, '\0');
    if (RAND_bytes(Bytes(random), static_cast<int>(random.size())) != 1) throw KeyError("cannot make a cipher key");
    std::string key = Base64::Encode(random);
    if (const Files::Result written = Files::Write(file, key, Files::Access::OwnerOnly); !written) {
        throw KeyError(written.error);
    }
    return key;
}

std::string Key() {
    const std::string& configured = World::Service<Settings>().key;
    std::string key = configured.empty() ? InstallKey() : configured;
    // The cipher reads 16 bytes through a bare pointer whatever the string's length, so a shorter
    // key would be read past its end.
    if (key.size() != k_keyLength) throw KeyError(Format("the cipher key must have {0} characters", k_keyLength));
    return key;
}

std::string RunCipher(std::string_view a_key, std::string_view a_input, Direction a_direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when enciphering: 20 bytes become 32, and 16 also become 32. The
    // extra block leaves room for that.
    std::string output(a_input.size() + k_blockSize, '\0');
    int body = 0;
    int tail = 0;
    const int encrypt = a_direction == Direction::Encrypt ? 1 : 0;
    // The steps must run in this order, and the last writes after the first body bytes. When
    // deciphering, it also checks the padding, which is where a wrong key or cut text usually
    // shows.
    if (!cipher || EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, Bytes(a_key), nullptr, encrypt) != 1 ||
        EVP_CipherUpdate(cipher.get(), Bytes(output), &body, Bytes(a_input), static_cast<int>(a_input.size())) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), Bytes(output) + body, &tail) != 1) {
        throw DataError("the text is damaged, or was written with another key");
    }
    // Cuts the buffer to the bytes really written.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string EncryptData(std::string_view a_text) {
    return Base64::Encode(RunCipher(Key(), a_text, Direction::Encrypt));
}

std::string DecryptData(std::string_view a_base64) {
    // Fetched before decoding, so a key problem is reported ahead of damaged text.
    const std::string key = Key();
    return RunCipher(key, Base64::Decode(TrimSpaces(a_base64)), Direction::Decrypt);
}

}  // namespace KelvoItemSystem::Encryption
