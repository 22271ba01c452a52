#pragma once
/// Digests, keyed digests, a password-based cipher, random keys and text encodings. Texts are taken as their
/// UTF-8 bytes. Digests returned as text are upper-case hex, two digits a byte. A missing or empty argument is
/// std::invalid_argument naming it.
#include "engine/content/type.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel {

using Bytes = std::vector<std::uint8_t>;

/// The salt a cipher derives its key with when its maker gives none (a deployment value, in content).
struct CipherSettings {
    /// Hex text of the bytes.
    std::string defaultSalt;
    static void Describe(engine::Type<CipherSettings>& type);
    [[nodiscard]] static Bytes DefaultSalt();
};

/// The AES key size; each value is the key's length in bytes.
enum class EBits { Bits128 = 16, Bits192 = 24, Bits256 = 32 };

struct AESKey {
    Bytes Key;
    Bytes Iv;
};

/// AES in CBC mode with PKCS#7 padding, keyed from a password: PBKDF2 with HMAC-SHA1 over 50 rounds gives the
/// key and then the IV from one stream. Stored cipher texts depend on both; neither may change.
class AESEncrypt {
public:
    AESEncrypt(std::string password, EBits encryptionBits);
    AESEncrypt(std::string password, EBits encryptionBits, Bytes salt);

    [[nodiscard]] const std::string& Password() const { return password_; }
    [[nodiscard]] EBits EncryptionBits() const { return bits_; }
    [[nodiscard]] const AESKey& AesKey() const { return key_; }
    [[nodiscard]] const Bytes& Salt() const { return salt_; }

    /// The cipher bytes alone (no IV or salt in front). The key's length picks AES-128, -192 or -256.
    [[nodiscard]] static Bytes Encrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> iv);
    [[nodiscard]] Bytes Encrypt(std::span<const std::uint8_t> data) const;
    /// A wrong key or damaged data is std::runtime_error; nothing partial comes back.
    [[nodiscard]] static Bytes Decrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> iv);
    [[nodiscard]] Bytes Decrypt(std::span<const std::uint8_t> data) const;

private:
    std::string password_;
    EBits bits_;
    Bytes salt_;
    AESKey key_;
};

namespace SHA {
[[nodiscard]] std::string A1(std::string_view source);
[[nodiscard]] std::string A256(std::string_view source);
[[nodiscard]] std::string A384(std::string_view source);
[[nodiscard]] std::string A512(std::string_view source);
} // namespace SHA

namespace HMACSHA {
[[nodiscard]] std::string A1(std::string_view source, std::string_view key);
[[nodiscard]] std::string A256(std::string_view source, std::string_view key);
[[nodiscard]] std::string A384(std::string_view source, std::string_view key);
[[nodiscard]] std::string A512(std::string_view source, std::string_view key);
} // namespace HMACSHA

namespace HMACMD5 {
[[nodiscard]] std::string Create(std::string_view source, std::string_view key);
} // namespace HMACMD5

/// MD5 as its standard defines it, computed here.
class MD5 {
public:
    struct ABCDStruct {
        std::uint32_t a, b, c, d;
    };
    [[nodiscard]] static Bytes GetHash(std::span<const std::uint8_t> input);
    [[nodiscard]] static Bytes GetHash(std::string_view input);
    [[nodiscard]] static std::string GetHashString(std::span<const std::uint8_t> input);
    [[nodiscard]] static std::string GetHashString(std::string_view input);

    /// Compresses the 64 bytes from `index` into the state.
    static void GetHashBlock(std::span<const std::uint8_t> input, ABCDStruct& state, std::size_t index);
    /// Pads the rest and writes the 16 digest bytes.
    [[nodiscard]] static Bytes GetHashFinalBlock(std::span<const std::uint8_t> input, std::size_t index,
                                                 std::size_t length, ABCDStruct state, std::uint64_t totalLength);

private:
    static void Converter(std::span<const std::uint8_t> input, std::size_t index, std::uint32_t (&words)[16]);
    static std::uint32_t R1(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                            std::uint32_t t);
    static std::uint32_t R2(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                            std::uint32_t t);
    static std::uint32_t R3(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                            std::uint32_t t);
    static std::uint32_t R4(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                            std::uint32_t t);
    static std::uint32_t Lsr(std::uint32_t value, int shift);
};

namespace MachineKey {
/// length / 2 random bytes as hex, so an odd length gives one character less.
[[nodiscard]] std::string CreateMachineKey(int length);
/// 16 to 48 characters; other lengths are std::out_of_range.
[[nodiscard]] std::string DecryptionKey(int length);
/// 48 to 128 characters; other lengths are std::out_of_range.
[[nodiscard]] std::string ValidationKey(int length);
} // namespace MachineKey

namespace Base64Extensions {
/// Standard Base64 with padding.
[[nodiscard]] std::string Base64Encrypt(std::string_view input);
/// Malformed text is std::invalid_argument.
[[nodiscard]] std::string Base64Decrypt(std::string_view input);
} // namespace Base64Extensions

namespace BytesAndStringExtensions {
[[nodiscard]] std::string ToHexString(std::span<const std::uint8_t> bytes);
/// Either letter case; an odd length reads as if a "0" led; the empty text is one zero byte. A pair that is no
/// hex is std::invalid_argument.
[[nodiscard]] Bytes ToBytes(std::string_view hex);
} // namespace BytesAndStringExtensions

} // namespace Tamsel
