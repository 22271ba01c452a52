/*
 * Makes random tokens, digests and password hashes with OpenSSL and returns them as lower-case
 * hexadecimal text. HashPassword draws a salt and stretches the password with it; CheckPassword
 * repeats the stretching with the stored salt and iteration count and compares the results. A
 * failing OpenSSL call throws std::runtime_error, so no caller receives a partial value.
 */
#include "platform/backend/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>
#include <vector>

namespace platform::backend {

namespace {

std::string ToHex(const unsigned char* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high half comes first: 0xa7 gives a7.
        out += kDigits[data[i] >> 4];
        out += kDigits[data[i] & 15];
    }
    return out;
}

// One bad digit empties the whole result; an odd last digit is ignored.
std::vector<unsigned char> FromHex(std::string_view hex) {
    std::vector<unsigned char> out;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return {};
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

std::string Stretch(std::string_view password, const std::vector<unsigned char>& salt, int iterations) {
    // 32 bytes, so the key text is 64 characters long.
    unsigned char key[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), sizeof key, key) != 1)
        throw std::runtime_error("password hashing failed");
    return ToHex(key, sizeof key);
}

} // namespace

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("the system's random generator failed");
    return ToHex(buffer.data(), buffer.size());
}

std::string Digest(std::string_view text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("digest failed");
    return ToHex(out, size);
}

PasswordHash HashPassword(std::string_view password, int iterations) {
    PasswordHash hash;
    hash.salt = RandomHex(16);
    hash.iterations = iterations;
    // The salt enters as its 16 decoded bytes, not as its 32 characters; CheckPassword has to
    // decode it the same way.
    hash.key = Stretch(password, FromHex(hash.salt), iterations);
    return hash;
}

bool CheckPassword(std::string_view password, const PasswordHash& stored) {
    // A default PasswordHash has 0 iterations and no key, and matches no password.
    if (stored.iterations <= 0 || stored.key.empty()) return false;
    const std::string key = Stretch(password, FromHex(stored.salt), stored.iterations);
    // CRYPTO_memcmp reads the same length from both texts, so the sizes are compared first.
    return key.size() == stored.key.size() && CRYPTO_memcmp(key.data(), stored.key.data(), key.size()) == 0;
}

} // namespace platform::backend
