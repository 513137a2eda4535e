// What the identity providers send back to the web sign-in windows: Google's
// approval page, Facebook's result address and the SSO failure address. Any
// text gives a value or none, never a crash; a code or token is always part
// of the text it was read from, and an SSO failure needs a query.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "signin/web/WebSignInResults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto code = web_sign_in::googleCodeInPage(text); code && text.find(*code) == std::string::npos)
        std::abort();
    if (auto token = web_sign_in::facebookTokenInAddress(text); token && text.find(*token) == std::string::npos)
        std::abort();
    std::string errorID;
    std::string message;
    if (web_sign_in::ssoFailureInAddress(text, &errorID, &message) && text.find('?') == std::string::npos)
        std::abort();
    return 0;
}
