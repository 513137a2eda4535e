#pragma once

#include <string>

namespace web {

inline constexpr const char* kURLErrorDomain = "NSURLErrorDomain";
inline constexpr const char* kWebKitErrorDomain = "WebKitErrorDomain";

// Codes of the URL error domain, with the platform's values.
inline constexpr long kURLErrorUnknown = -1;
inline constexpr long kURLErrorCancelled = -999;
inline constexpr long kURLErrorBadURL = -1000;
inline constexpr long kURLErrorTimedOut = -1001;
inline constexpr long kURLErrorUnsupportedURL = -1002;
inline constexpr long kURLErrorCannotConnectToHost = -1004;
inline constexpr long kURLErrorNetworkConnectionLost = -1005;
inline constexpr long kURLErrorHTTPTooManyRedirects = -1007;
inline constexpr long kURLErrorBadServerResponse = -1011;
inline constexpr long kURLErrorUserCancelledAuthentication = -1012;
inline constexpr long kURLErrorDataLengthExceedsMaximum = -1103;
inline constexpr long kURLErrorSecureConnectionFailed = -1200;
// Codes of the web view's own domain.
inline constexpr long kWebKitErrorFrameLoadInterruptedByPolicyChange = 102;

// Why a load failed: a code in its domain, a description for people, and
// the address that failed.
struct WebError {
    long code { 0 };
    std::string domain;
    std::string localizedDescription;
    std::string failingURL;
};

} // namespace web
