/*
 * Cuts sign-in results out of text by searching for fixed markers, without parsing the HTML or the
 * address as a whole. The functions keep no state and look only at the text, so the caller has to
 * settle beforehand which site it came from.
 */
#include "signin/web/WebSignInResults.h"

#include <vector>

#include "base/Strings.h"

namespace web_sign_in {

namespace {

constexpr std::string_view kCodeMarker = "<title>Success code=";
constexpr std::string_view kTitleEnd = "</title>";
constexpr std::string_view kTokenMarker = "#access_token=";
constexpr std::string_view kExpiresMarker = "&expires_in=";
constexpr std::string_view kErrorKey = "error=";
constexpr std::string_view kErrorMessageKey = "errorMessage=";

} // namespace

// The end is looked for after the marker: a "</title>" before it would
// otherwise give a negative length.
std::optional<std::string> googleCodeInPage(std::string_view html)
{
    const size_t marker = html.find(kCodeMarker);
    if (marker == std::string_view::npos)
        return std::nullopt;
    // The marker is 20 characters long: in a page that opens with it and goes on "ab12</title>",
    // start is 20, end is 24 and the code is "ab12".
    const size_t start = marker + kCodeMarker.size();
    const size_t end = html.find(kTitleEnd, start);
    if (end == std::string_view::npos)
        return std::nullopt;
    return std::string(html.substr(start, end - start));
}

std::optional<std::string> facebookTokenInAddress(std::string_view url)
{
    const size_t marker = url.find(kTokenMarker);
    if (marker == std::string_view::npos)
        return std::nullopt;
    const size_t start = marker + kTokenMarker.size();
    size_t end = url.find(kExpiresMarker, start);
    if (end == std::string_view::npos)
        end = url.find('&', start);
    return std::string(url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

bool ssoFailureInAddress(const std::string& url, std::string* errorID, std::string* errMsg)
{
    if (url.empty() || !errorID || !errMsg)
        return false;
    // Exactly one "?" is accepted: none gives one piece and two give three, and both answer false
    // with the outputs untouched.
    const std::vector<std::string> halves = base::componentsSeparatedByString(url, "?");
    if (halves.size() != 2 || halves[1].empty())
        return false;
    for (const std::string& piece : base::componentsSeparatedByString(halves[1], "&")) {
        if (piece.empty())
            continue;
        if (piece.find(kErrorKey) != std::string::npos) {
            *errorID = base::stringByReplacingOccurrencesOfString(piece, kErrorKey, "");
        } else if (piece.find(kErrorMessageKey) != std::string::npos) {
            const std::string encoded = base::stringByReplacingOccurrencesOfString(piece, kErrorMessageKey, "");
            // Text that can't be decoded sets an empty message, while an empty value leaves the
            // old one.
            if (!encoded.empty())
                *errMsg = base::stringByRemovingPercentEncoding(encoded).value_or(std::string());
        }
    }
    // True says only that there was a query, even if neither key was in it.
    return true;
}

} // namespace web_sign_in
