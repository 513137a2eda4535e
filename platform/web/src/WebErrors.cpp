/*
 * Builds the errors of the URL domain from a code and the address that failed. A failed transfer
 * is first mapped to such a code by errorForTransfer, which then goes through urlError like a
 * direct caller, so equal codes carry equal descriptions.
 */
#include "WebErrors.h"

namespace web {

namespace {

// A code without a case gets the general text, so a new code needs a line here to be described.
const char* descriptionOf(long code)
{
    switch (code) {
    case kURLErrorCancelled: return "cancelled";
    case kURLErrorBadURL: return "bad URL";
    case kURLErrorTimedOut: return "The request timed out.";
    case kURLErrorUnsupportedURL: return "unsupported URL";
    case kURLErrorCannotConnectToHost: return "Could not connect to the server.";
    case kURLErrorNetworkConnectionLost: return "The network connection was lost.";
    case kURLErrorHTTPTooManyRedirects: return "too many HTTP redirects";
    case kURLErrorBadServerResponse: return "bad server response";
    case kURLErrorUserCancelledAuthentication: return "The user canceled authentication.";
    case kURLErrorDataLengthExceedsMaximum: return "resource exceeds maximum size";
    case kURLErrorSecureConnectionFailed: return "An SSL error has occurred and a secure connection to the server cannot be made.";
    default: return "An unknown error occurred.";
    }
}

// Several causes may share a code: a truncated body and a network failure both count as a lost
// connection. Causes not listed become the unknown error.
long codeForTransfer(net::TransferErrorCode code)
{
    using net::TransferErrorCode;
    switch (code) {
    case TransferErrorCode::InvalidRequest: return kURLErrorBadURL;
    case TransferErrorCode::CannotConnect: return kURLErrorCannotConnectToHost;
    case TransferErrorCode::TimedOut: return kURLErrorTimedOut;
    case TransferErrorCode::TooManyRedirects: return kURLErrorHTTPTooManyRedirects;
    case TransferErrorCode::HttpStatus: return kURLErrorBadServerResponse;
    case TransferErrorCode::Truncated:
    case TransferErrorCode::NetworkFailure: return kURLErrorNetworkConnectionLost;
    case TransferErrorCode::SecureConnectionFailed: return kURLErrorSecureConnectionFailed;
    case TransferErrorCode::BodyTooLarge: return kURLErrorDataLengthExceedsMaximum;
    default: return kURLErrorUnknown;
    }
}

} // namespace

// Cancellation, unsupported addresses and cancelled authentication have no transfer counterpart
// above, so those codes have to be passed in directly.
WebError urlError(long code, std::string failingURL)
{
    return WebError { code, kURLErrorDomain, descriptionOf(code), std::move(failingURL) };
}

WebError errorForTransfer(const net::TransferError& error, std::string failingURL)
{
    return urlError(codeForTransfer(error.code), std::move(failingURL));
}

} // namespace web
