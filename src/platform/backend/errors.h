#pragma once
/// The backend's error codes, shared by the server and the client. Callers compare them by number and show
/// them by name.
#include <string>
#include <string_view>

namespace platform::backend {

enum class ErrorCode : int {
    Success = 0,
    ServiceUnavailable = 1123, // no answer: the server is down or the connection broke
    InternalError = 1110,
    InvalidRequest = 1000,   // not a request the backend knows, or its body is not a JSON object
    InvalidParams = 1001,    // a field is missing, of the wrong kind or out of bounds
    NotAuthenticated = 1074, // no ticket, or one that is unknown or expired
    AccountNotFound = 1001 + 100,
    InvalidCredentials = 1142,
    InvalidSignInCode = 1143, // unknown, expired or already redeemed
    NameNotAvailable = 1058,
    UsernameNotAvailable = 1009,
    EmailAddressNotAvailable = 1006,
    LinkedAccountAlreadyClaimed = 1012,
    AccountNotLinked = 1014,
    RequestTooLarge = 1068,
    NotAllowed = 1089,
    ProviderUnavailable = 1133, // a sign-in provider that this backend does not offer
    SilentAuthenticationFailed = 1039,
};

/// The code's name ("NameNotAvailable"); a code without a name gives its number.
[[nodiscard]] std::string ErrorName(int code);

struct Error {
    int code = static_cast<int>(ErrorCode::InternalError);
    std::string message;

    Error() = default;
    Error(ErrorCode c, std::string text) : code(static_cast<int>(c)), message(std::move(text)) {}
    Error(int c, std::string text) : code(c), message(std::move(text)) {}

    [[nodiscard]] std::string Name() const { return ErrorName(code); }
    /// One line for the log: the name, the number and the message. Holds nothing the request carried.
    [[nodiscard]] std::string Report() const;
    [[nodiscard]] bool Is(ErrorCode c) const { return code == static_cast<int>(c); }
};

} // namespace platform::backend
