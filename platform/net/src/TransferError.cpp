/*
 * Turns a transfer error code into a short fixed text; the strings are literals, so they stay
 * valid and the caller never frees them.
 */
#include "net/TransferError.h"

namespace net {

const char* transferErrorName(TransferErrorCode code)
{
    // Without a default label the compiler can warn when a new code has no text here.
    switch (code) {
    case TransferErrorCode::None: return "none";
    case TransferErrorCode::InvalidRequest: return "invalid request";
    case TransferErrorCode::CannotConnect: return "cannot connect";
    case TransferErrorCode::TimedOut: return "timed out";
    case TransferErrorCode::TooManyRedirects: return "too many redirects";
    case TransferErrorCode::HttpStatus: return "HTTP status";
    case TransferErrorCode::ProxyAuthenticationRequired: return "proxy authentication required";
    case TransferErrorCode::Truncated: return "truncated";
    case TransferErrorCode::SecureConnectionFailed: return "secure connection failed";
    case TransferErrorCode::BodyTooLarge: return "body too large";
    case TransferErrorCode::FileError: return "file error";
    case TransferErrorCode::NetworkFailure: return "network failure";
    }
    // Reached only by a value that matches none of the cases.
    return "unknown";
}

} // namespace net
