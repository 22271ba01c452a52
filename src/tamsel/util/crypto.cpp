#include "tamsel/util/crypto.h"

#include "tamsel/core/holders.h"

#include <array>
#include <memory>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace Tamsel {

ENGINE_TYPE(CipherSettings)

void CipherSettings::Describe(engine::Type<CipherSettings>& type) {
    type.Field("defaultSalt", &CipherSettings::defaultSalt);
}

Bytes CipherSettings::DefaultSalt() {
    return BytesAndStringExtensions::ToBytes(ScriptableSettings<CipherSettings>::Instance().defaultSalt);
}

namespace {
constexpr int kKeyRounds = 50;
constexpr int kIvLength = 16;
constexpr std::size_t kDecryptChunk = 1024;

void Require(bool present, const char* name) {
    if (!present) throw std::invalid_argument(std::string(name) + ": must not be empty");
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

const EVP_CIPHER* CipherFor(std::size_t keyLength) {
    switch (keyLength) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw std::invalid_argument("key: must be 16, 24 or 32 bytes");
    }
}

struct CipherContext {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx{EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
};

Bytes Run(bool encrypt, std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
          std::span<const std::uint8_t> iv) {
    if (iv.size() != kIvLength) throw std::invalid_argument("iv: must be 16 bytes");
    CipherContext c;
    if (!c.ctx ||
        EVP_CipherInit_ex(c.ctx.get(), CipherFor(key.size()), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("the cipher could not start");
    Bytes out;
    std::array<std::uint8_t, kDecryptChunk + kIvLength> chunk{};
    for (std::size_t at = 0; at < data.size(); at += kDecryptChunk) {
        const std::size_t n = std::min(kDecryptChunk, data.size() - at);
        int written = 0;
        if (EVP_CipherUpdate(c.ctx.get(), chunk.data(), &written, data.data() + at, static_cast<int>(n)) != 1)
            throw std::runtime_error("the cipher failed");
        out.insert(out.end(), chunk.begin(), chunk.begin() + written);
    }
    int written = 0;
    if (EVP_CipherFinal_ex(c.ctx.get(), chunk.data(), &written) != 1)
        throw std::runtime_error("padding is invalid and cannot be removed");
    out.insert(out.end(), chunk.begin(), chunk.begin() + written);
    return out;
}

AESKey DeriveKey(const std::string& password, EBits bits, const Bytes& salt) {
    const auto keyLength = static_cast<std::size_t>(bits);
    Bytes stream(keyLength + kIvLength);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), kKeyRounds, EVP_sha1(), static_cast<int>(stream.size()),
                          stream.data()) != 1)
        throw std::runtime_error("the key could not be derived");
    return {Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(keyLength)),
            Bytes(stream.begin() + static_cast<std::ptrdiff_t>(keyLength), stream.end())};
}

std::string Digest(const EVP_MD* md, std::string_view source) {
    Require(!source.empty(), "source");
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> out{};
    unsigned length = 0;
    if (EVP_Digest(source.data(), source.size(), out.data(), &length, md, nullptr) != 1)
        throw std::runtime_error("the digest failed");
    return BytesAndStringExtensions::ToHexString({out.data(), length});
}

std::string Keyed(const EVP_MD* md, std::string_view source, std::string_view key) {
    Require(!source.empty(), "source");
    Require(!key.empty(), "key");
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> out{};
    unsigned length = 0;
    const auto k = AsBytes(key), s = AsBytes(source);
    if (!HMAC(md, k.data(), static_cast<int>(k.size()), s.data(), s.size(), out.data(), &length))
        throw std::runtime_error("the keyed digest failed");
    return BytesAndStringExtensions::ToHexString({out.data(), length});
}
} // namespace

AESEncrypt::AESEncrypt(std::string password, EBits encryptionBits)
    : AESEncrypt(std::move(password), encryptionBits, CipherSettings::DefaultSalt()) {}

AESEncrypt::AESEncrypt(std::string password, EBits encryptionBits, Bytes salt)
    : password_(std::move(password)), bits_(encryptionBits), salt_(std::move(salt)),
      key_(DeriveKey(password_, bits_, salt_)) {}

Bytes AESEncrypt::Encrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                          std::span<const std::uint8_t> iv) {
    Require(!data.empty(), "data");
    return Run(true, data, key, iv);
}
Bytes AESEncrypt::Encrypt(std::span<const std::uint8_t> data) const { return Encrypt(data, key_.Key, key_.Iv); }
Bytes AESEncrypt::Decrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                          std::span<const std::uint8_t> iv) {
    return Run(false, data, key, iv);
}
Bytes AESEncrypt::Decrypt(std::span<const std::uint8_t> data) const { return Decrypt(data, key_.Key, key_.Iv); }

std::string SHA::A1(std::string_view s) { return Digest(EVP_sha1(), s); }
std::string SHA::A256(std::string_view s) { return Digest(EVP_sha256(), s); }
std::string SHA::A384(std::string_view s) { return Digest(EVP_sha384(), s); }
std::string SHA::A512(std::string_view s) { return Digest(EVP_sha512(), s); }
std::string HMACSHA::A1(std::string_view s, std::string_view k) { return Keyed(EVP_sha1(), s, k); }
std::string HMACSHA::A256(std::string_view s, std::string_view k) { return Keyed(EVP_sha256(), s, k); }
std::string HMACSHA::A384(std::string_view s, std::string_view k) { return Keyed(EVP_sha384(), s, k); }
std::string HMACSHA::A512(std::string_view s, std::string_view k) { return Keyed(EVP_sha512(), s, k); }
std::string HMACMD5::Create(std::string_view s, std::string_view k) { return Keyed(EVP_md5(), s, k); }

// MD5 (RFC 1321).
namespace {
constexpr std::size_t kBlock = 64;
constexpr std::size_t kLastBlockRoom = 55;
constexpr MD5::ABCDStruct kInitial{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
} // namespace

std::uint32_t MD5::Lsr(std::uint32_t value, int shift) { return (value << shift) | (value >> (32 - shift)); }
std::uint32_t MD5::R1(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                      std::uint32_t t) {
    return b + Lsr(a + ((b & c) | (~b & d)) + x + t, s);
}
std::uint32_t MD5::R2(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                      std::uint32_t t) {
    return b + Lsr(a + ((b & d) | (c & ~d)) + x + t, s);
}
std::uint32_t MD5::R3(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                      std::uint32_t t) {
    return b + Lsr(a + (b ^ c ^ d) + x + t, s);
}
std::uint32_t MD5::R4(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                      std::uint32_t t) {
    return b + Lsr(a + (c ^ (b | ~d)) + x + t, s);
}

void MD5::Converter(std::span<const std::uint8_t> input, std::size_t index, std::uint32_t (&words)[16]) {
    for (std::size_t i = 0; i < 16; ++i) {
        const std::size_t at = index + i * 4;
        words[i] = static_cast<std::uint32_t>(input[at]) | static_cast<std::uint32_t>(input[at + 1]) << 8 |
                   static_cast<std::uint32_t>(input[at + 2]) << 16 | static_cast<std::uint32_t>(input[at + 3]) << 24;
    }
}

void MD5::GetHashBlock(std::span<const std::uint8_t> input, ABCDStruct& state, std::size_t index) {
    // Per-round shifts and the sine table of the standard.
    static constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    static constexpr std::uint32_t kSine[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    std::uint32_t x[16];
    Converter(input, index, x);
    std::uint32_t a = state.a, b = state.b, c = state.c, d = state.d;
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        std::uint32_t word = 0;
        switch (round) {
        case 0:
            word = x[i];
            break;
        case 1:
            word = x[(5 * i + 1) % 16];
            break;
        case 2:
            word = x[(3 * i + 5) % 16];
            break;
        default:
            word = x[(7 * i) % 16];
            break;
        }
        const int s = kShift[round][i % 4];
        std::uint32_t next = 0;
        switch (round) {
        case 0:
            next = R1(a, b, c, d, word, s, kSine[i]);
            break;
        case 1:
            next = R2(a, b, c, d, word, s, kSine[i]);
            break;
        case 2:
            next = R3(a, b, c, d, word, s, kSine[i]);
            break;
        default:
            next = R4(a, b, c, d, word, s, kSine[i]);
            break;
        }
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state.a += a;
    state.b += b;
    state.c += c;
    state.d += d;
}

Bytes MD5::GetHashFinalBlock(std::span<const std::uint8_t> input, std::size_t index, std::size_t length,
                             ABCDStruct state, std::uint64_t totalLength) {
    std::array<std::uint8_t, 2 * kBlock> tail{};
    std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(index), length, tail.begin());
    tail[length] = 0x80;
    const std::size_t blocks = length > kLastBlockRoom ? 2 : 1;
    const std::uint64_t bits = totalLength * 8;
    for (std::size_t i = 0; i < 8; ++i)
        tail[blocks * kBlock - 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t b = 0; b < blocks; ++b)
        GetHashBlock(tail, state, b * kBlock);
    Bytes out;
    for (std::uint32_t w : {state.a, state.b, state.c, state.d})
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    return out;
}

Bytes MD5::GetHash(std::span<const std::uint8_t> input) {
    ABCDStruct state = kInitial;
    std::size_t at = 0;
    for (; input.size() - at >= kBlock; at += kBlock)
        GetHashBlock(input, state, at);
    return GetHashFinalBlock(input, at, input.size() - at, state, input.size());
}
Bytes MD5::GetHash(std::string_view input) { return GetHash(AsBytes(input)); }
std::string MD5::GetHashString(std::span<const std::uint8_t> input) {
    return BytesAndStringExtensions::ToHexString(GetHash(input));
}
std::string MD5::GetHashString(std::string_view input) { return GetHashString(AsBytes(input)); }

std::string MachineKey::CreateMachineKey(int length) {
    Bytes bytes(static_cast<std::size_t>(std::max(length, 0) / 2));
    if (!bytes.empty() && RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("no random bytes");
    return BytesAndStringExtensions::ToHexString(bytes);
}
std::string MachineKey::DecryptionKey(int length) {
    if (length < 16 || length > 48) throw std::out_of_range("length: from 16 to 48");
    return CreateMachineKey(length);
}
std::string MachineKey::ValidationKey(int length) {
    if (length < 48 || length > 128) throw std::out_of_range("length: from 48 to 128");
    return CreateMachineKey(length);
}

std::string Base64Extensions::Base64Encrypt(std::string_view input) {
    Require(!input.empty(), "input");
    std::string out(4 * ((input.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Base64Extensions::Base64Decrypt(std::string_view input) {
    Require(!input.empty(), "input");
    if (input.size() % 4 != 0) throw std::invalid_argument("input: not Base64");
    std::string out(3 * (input.size() / 4), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (n < 0) throw std::invalid_argument("input: not Base64");
    // The decoder writes whole groups; the padding says how many bytes the last one really holds.
    std::size_t padding = 0;
    for (auto it = input.rbegin(); it != input.rend() && *it == '=' && padding < 2; ++it)
        ++padding;
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

std::string BytesAndStringExtensions::ToHexString(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

Bytes BytesAndStringExtensions::ToBytes(std::string_view hex) {
    if (hex.empty()) return Bytes{0};
    std::string text = hex.size() % 2 ? "0" + std::string(hex) : std::string(hex);
    auto digit = [&](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::invalid_argument("hex: '" + std::string(hex) + "' is not hexadecimal");
    };
    Bytes out;
    for (std::size_t i = 0; i < text.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(digit(text[i]) << 4 | digit(text[i + 1])));
    return out;
}

} // namespace Tamsel
