#pragma once

#include <string>

namespace net {

enum class TransferErrorCode {
    None,
    InvalidRequest,
    CannotConnect,
    TimedOut,
    TooManyRedirects,
    // The server answered with a status outside 200-299 (the status is kept).
    HttpStatus,
    // The proxy asked for credentials and none were given, or they were refused.
    ProxyAuthenticationRequired,
    // The connection ended before the announced length arrived.
    Truncated,
    SecureConnectionFailed,
    BodyTooLarge,
    FileError,
    NetworkFailure,
};

struct TransferError {
    TransferErrorCode code { TransferErrorCode::None };
    long statusCode { 0 };
    std::string message;

    explicit operator bool() const { return code != TransferErrorCode::None; }
};

const char* transferErrorName(TransferErrorCode code);

} // namespace net
