/*
 * Compares the digests, keyed digests, AES wrapper and text encodings with fixed expected values,
 * then checks round trips and refused input. Hex output is upper case throughout, so the
 * comparisons are exact string matches. An AESEncrypt object turns a password and a salt into a
 * key and an initialisation vector, and two objects built from equal inputs can read each other's
 * output. The salt comes from the shared CipherSettings when the caller gives none.
 */
#include "tamsel/core/holders.h"
#include "tamsel/util/crypto.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel;

Bytes Of(std::string_view s) { return {s.begin(), s.end()}; }

// Expected values are the standards' own vectors and what the openssl command prints for the same input.
TEST(Digests, MatchPublishedVectors) {
    EXPECT_EQ(SHA::A1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(SHA::A256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(SHA::A384("abc"), "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED8086072BA1E7CC2358BAE"
                                "CA134C825A7");
    // Compares the first 40 of the 128 hex digits.
    EXPECT_EQ(SHA::A512("abc").substr(0, 40), "DDAF35A193617ABACC417349AE20413112E6FA4E");
    const std::string_view fox = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(HMACSHA::A256(fox, "key"), "F7BC83F430538424B13298E6AA6FB143EF4D59A14946175997479DBC2D1A3CD8");
    EXPECT_EQ(HMACSHA::A1(fox, "key"), "DE7C9B85B8B78AA6BC8A7A36F70A90701C9DB4D9");
    EXPECT_EQ(HMACMD5::Create(fox, "key"), "80070713463E7749B90C2DC24911E275");
    // Empty input is refused here, as is an empty HMAC key, while MD5 below accepts an empty
    // string.
    EXPECT_THROW((void)SHA::A256(""), std::invalid_argument);
    EXPECT_THROW((void)HMACSHA::A512("x", ""), std::invalid_argument);
}

TEST(Digests, OurMd5PadsEveryBlockBoundaryRight) {
    // MD5 appends one marker byte and an 8-byte length. 55 bytes still fit one 64-byte block with
    // them (55 + 1 + 8 = 64), 56 spill into a second, and 64 fill a block before any padding.
    const std::pair<std::size_t, const char*> cases[] = {{0, "D41D8CD98F00B204E9800998ECF8427E"},
                                                         {55, "EF1772B6DFF9A122358552954AD0DF65"},
                                                         {56, "3B0C8AC703F828B04C6C197006D17218"},
                                                         {64, "014842D480B571495A4A0363793F7367"},
                                                         {1000, "CABE45DCC9AE5B66BA86600CCA6B8BA8"}};
    for (const auto& [length, digest] : cases)
        EXPECT_EQ(MD5::GetHashString(std::string(length, 'a')), digest) << length;
    EXPECT_EQ(MD5::GetHash("").size(), 16u);
}

TEST(Cipher, TheDefaultSaltComesFromSettingsAndMatchesTheCommandLineTool) {
    const AESEncrypt aes("hunter2", EBits::Bits128);
    EXPECT_EQ(BytesAndStringExtensions::ToHexString(aes.Salt()), "5B1E9C47A02D83F6E15A7C0B94D236");
    EXPECT_EQ(BytesAndStringExtensions::ToHexString(aes.AesKey().Key), "B0A69C83E48802BA2431B3B9862F4BF0");
    EXPECT_EQ(BytesAndStringExtensions::ToHexString(aes.AesKey().Iv), "4DDE9D53C548F77B067FCAE521D28C47");
    // The 12 bytes of text are padded to one 16-byte block, hence 32 hex digits.
    EXPECT_EQ(BytesAndStringExtensions::ToHexString(aes.Encrypt(Of("Pin & Polish"))),
              "EE9858072C80DEFE2B04107AB6104CDB");
    // An explicit salt replaces the one from the settings; the 256-bit key prints as 64 digits.
    const AESEncrypt wide("hunter2", EBits::Bits256, BytesAndStringExtensions::ToBytes("0102030405"));
    EXPECT_EQ(BytesAndStringExtensions::ToHexString(wide.AesKey().Key), "A7372CE46BFA6E126B617A"
                                                                        "3EF4B7BA3B356756004FA4404A9C77A0CDD924517E");
    // The settings object is shared, so it is dropped here to keep later tests from seeing this
    // one's state.
    ScriptableSettings<CipherSettings>::ResetForTests();
}

TEST(Cipher, RoundTripsAcrossChunksAndRefusesAWrongKey) {
    const AESEncrypt a("pw", EBits::Bits192, Of("salt-one")), same("pw", EBits::Bits192, Of("salt-one")),
        other("pw", EBits::Bits192, Of("salt-two"));
    EXPECT_EQ(a.AesKey().Key, same.AesKey().Key);
    EXPECT_NE(a.AesKey().Key, other.AesKey().Key);
    // The sizes lie on both sides of 1024 and well beyond it, so the data crosses chunk edges.
    for (std::size_t n : {1u, 1024u, 1025u, 5000u}) {
        Bytes data(n);
        for (std::size_t i = 0; i < n; ++i)
            data[i] = static_cast<std::uint8_t>(i * 7);
        const Bytes sealed = a.Encrypt(data);
        // Padding is added even when the length is a multiple of 16: 1024 bytes become 1040, and
        // so do 1025. That leaves no room for a stored initialisation vector, so the decrypting
        // side must derive the same one.
        EXPECT_EQ(sealed.size(), (n / 16 + 1) * 16);
        EXPECT_EQ(same.Decrypt(sealed), data) << n;
    }
    const Bytes sealed = a.Encrypt(Of("a secret that is long enough"));
    // The other object differs in its salt alone, and that is enough for decryption to throw.
    EXPECT_THROW((void)other.Decrypt(sealed), std::runtime_error);
    EXPECT_THROW((void)a.Encrypt(Bytes{}), std::invalid_argument);
}

TEST(Encodings, HexBase64AndRandomKeys) {
    // An odd number of digits is read as if a zero stood in front: abc becomes 0a bc.
    EXPECT_EQ(BytesAndStringExtensions::ToBytes("abc"), (Bytes{0x0a, 0xbc}));
    // Empty text gives one zero byte, not an empty array.
    EXPECT_EQ(BytesAndStringExtensions::ToBytes(""), Bytes{0});
    EXPECT_THROW((void)BytesAndStringExtensions::ToBytes("zz"), std::invalid_argument);
    EXPECT_EQ(Base64Extensions::Base64Encrypt("Pin & Polish"), "UGluICYgUG9saXNo");
    // Lengths 1, 2 and 3 cover Base64 endings with two, one and no padding characters.
    for (std::string_view text : {"a", "ab", "abc", "Pin & Polish"})
        EXPECT_EQ(Base64Extensions::Base64Decrypt(Base64Extensions::Base64Encrypt(text)), text);
    EXPECT_THROW((void)Base64Extensions::Base64Decrypt("@@@@"), std::invalid_argument);
    EXPECT_THROW((void)Base64Extensions::Base64Encrypt(""), std::invalid_argument);
    const std::string key = MachineKey::DecryptionKey(33);
    // An odd length is rounded down, since each random byte prints as two digits.
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(key.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_NE(key, MachineKey::DecryptionKey(33));
    EXPECT_THROW((void)MachineKey::DecryptionKey(15), std::out_of_range);
    EXPECT_THROW((void)MachineKey::ValidationKey(129), std::out_of_range);
}

} // namespace
