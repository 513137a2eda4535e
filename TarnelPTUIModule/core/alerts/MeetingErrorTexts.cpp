/*
 * Turns a meeting error code into text in steps meant to be chained: meeting_error_text_key picks
 * the English key, the caller looks up its translation, and fill_number_placeholder puts in the
 * number that meeting_error_text_number chose. Code 1 is decided outside the table, because its
 * text depends on the network error number as well.
 */
#include "core/alerts/MeetingErrorTexts.h"

#include <map>

#include "base/Strings.h"

namespace {
constexpr const char* kConnectFailedText =
    "Can't connect to our service, please check your network connection and try again.";
constexpr const char* kConnectFailedWithCodeText =
    "Can't connect to our service, please check your network connection and try again. Error code %d";
constexpr const char* kFirewallText =
    "Failed to connect to Vela video conferencing server. If you are behind a firewall, please ask your IT "
    "administrator to allow \"*.vela.us\".  For more information, please visit: "
    "https://support.vela.us/hc/en-us/articles/201362683.";

const std::map<int, const char*>& sharedMeetingErrorTexts()
{
    // Built on the first call and then shared by later ones. Codes may share a text, as 3 and 11
    // do.
    static const std::map<int, const char*> texts {
        { 3, "Our service is currently busy. Please try again later." },
        { 11, "Our service is currently busy. Please try again later." },
        { 6, "This meeting has been ended by host" },
        { 8, "This meeting ID is not valid. Please check and try again." },
        { 9, "This meeting has reached a maximum of %d participants. Please try again later." },
        { 12, "This meeting has been locked by host" },
        { 13, "You have a meeting that is currently in-progress. Please end it to start a new meeting." },
        { 14, "The host has a meeting that is currently in-progress. Once that meeting ends, you can join this "
              "meeting." },
        { 19, "We're sorry; the registration for this webinar has reached its maximum." },
        { 20, "If you are the host, please sign in to start the webinar." },
        { 21, "If you were invited as a panelist, please join the webinar from the link in your email invitation." },
        { 22, "The host has declined your webinar registration" },
        { 27, "This personal link name is not valid. Please check and try again." },
        { 28, "The email address has been registered by another user. Please use a different email." },
        { 3027, "Someone has tried to use the host\u2019s email to register for the webinar" },
        { 104203, kFirewallText },
    };
    return texts;
}
} // namespace

std::optional<std::string> meeting_error_text_key(int code, int errNo)
{
    // With errNo 0 there is no number to show, so the text without a placeholder is used; errNo 12
    // gives the one that ends in "Error code %d".
    if (code == 1)
        return errNo == 0 ? kConnectFailedText : kConnectFailedWithCodeText;
    const auto& texts = sharedMeetingErrorTexts();
    const auto found = texts.find(code);
    if (found == texts.end())
        return std::nullopt;
    return found->second;
}

int meeting_error_text_number(int code, int maxCount, int errNo)
{
    // The number has to fit the text chosen for the same code: code 9 with maxCount 100 reads "a
    // maximum of 100 participants", and code 1 with errNo 12 ends in "Error code 12".
    if (code == 9)
        return maxCount;
    return code == 1 ? errNo : code;
}

std::string fill_number_placeholder(std::string_view text, int number)
{
    // A text without "%d" comes back unchanged, so callers can pass any text through here without
    // testing it first.
    return base::stringByReplacingOccurrencesOfString(text, "%d", std::to_string(number));
}
