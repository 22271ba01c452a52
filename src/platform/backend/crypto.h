#pragma once
/// The few secrets the backend keeps: random tokens, one-way digests of them, and stretched password hashes.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::backend {

/// Text of `bytes` random bytes from the system's generator, as lower-case hexadecimal.
[[nodiscard]] std::string RandomHex(std::size_t bytes);
/// SHA-256 of the text, as lower-case hexadecimal. Tickets and sign-in codes are stored only as this.
[[nodiscard]] std::string Digest(std::string_view text);

/// A password as the store keeps it: its own random salt and the PBKDF2-HMAC-SHA256 key of the password.
struct PasswordHash {
    std::string salt; // hexadecimal
    std::string key;  // hexadecimal
    int iterations = 0;
};

/// Rounds of stretching for new passwords.
inline constexpr int kPasswordIterations = 120'000;

[[nodiscard]] PasswordHash HashPassword(std::string_view password, int iterations = kPasswordIterations);
/// Compares in constant time.
[[nodiscard]] bool CheckPassword(std::string_view password, const PasswordHash& stored);

} // namespace platform::backend
