/*
 * Turns error codes into names and log lines; a code that no case matches is shown as its number.
 */
#include "platform/backend/errors.h"

#include <fmt/format.h>

namespace platform::backend {

std::string ErrorName(int code) {
    // ErrorCode has int as its fixed underlying type, so the cast is defined for any number an
    // answer may carry. There is no default label: a number without a case leaves the switch and
    // reaches the return below it.
    switch (static_cast<ErrorCode>(code)) {
    case ErrorCode::Success:
        return "Success";
    case ErrorCode::ServiceUnavailable:
        return "ServiceUnavailable";
    case ErrorCode::InternalError:
        return "InternalError";
    case ErrorCode::InvalidRequest:
        return "InvalidRequest";
    case ErrorCode::InvalidParams:
        return "InvalidParams";
    case ErrorCode::NotAuthenticated:
        return "NotAuthenticated";
    case ErrorCode::AccountNotFound:
        return "AccountNotFound";
    case ErrorCode::InvalidCredentials:
        return "InvalidCredentials";
    case ErrorCode::InvalidSignInCode:
        return "InvalidSignInCode";
    case ErrorCode::NameNotAvailable:
        return "NameNotAvailable";
    case ErrorCode::UsernameNotAvailable:
        return "UsernameNotAvailable";
    case ErrorCode::EmailAddressNotAvailable:
        return "EmailAddressNotAvailable";
    case ErrorCode::LinkedAccountAlreadyClaimed:
        return "LinkedAccountAlreadyClaimed";
    case ErrorCode::AccountNotLinked:
        return "AccountNotLinked";
    case ErrorCode::RequestTooLarge:
        return "RequestTooLarge";
    case ErrorCode::NotAllowed:
        return "NotAllowed";
    case ErrorCode::ProviderUnavailable:
        return "ProviderUnavailable";
    case ErrorCode::SilentAuthenticationFailed:
        return "SilentAuthenticationFailed";
    }
    return std::to_string(code);
}

// A named code gives "NameNotAvailable (1058): Name not available"; an unnamed 1234 shows its
// number twice, as "1234 (1234): " and the message.
std::string Error::Report() const { return fmt::format("{} ({}): {}", Name(), code, message); }

} // namespace platform::backend
