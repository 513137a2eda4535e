#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"

// What the invite window hands its mail and copy work to: copying the join
// URL and opening a "mailto:" request in the user's default mail
// application, with the texts of meeting numbers it needs. Two of its
// operations carry names for web scripting, though no page is given it.
class VPHangoutScriptObject : public base::Object {
public:
    static constexpr const char* kMailRequestFormat = "mailto:?subject=%@&body=%@";

    static std::shared_ptr<VPHangoutScriptObject> create();
    ~VPHangoutScriptObject() override;

    // With a non-empty URL the general pasteboard holds the URL as plain
    // text afterwards; the number is not used.
    void copyMeetingNumber(uint64_t meetingNumber, const std::optional<std::string>& meetingUrl);
    // A mail with the business layer's subject (or the fixed one) and the
    // body; nothing opens without a body. Number and URL are not used.
    void sendEmail(uint64_t meetingNumber, const std::optional<std::string>& meetingUrl,
                   const std::optional<std::string>& meetingBody);
    // A mail with the fixed subject and the invitation URL of the number.
    void sendEmail(uint64_t meetingNumber, const std::optional<std::string>& meetingUrl);

    // The number's full 64-bit value in decimal, then grouped as below: a
    // ten-digit number must not be cut to another, real-looking meeting.
    static std::string formatMeetingNumberFromNumber(int64_t number);
    // Nine characters as "123-456-789"; anything else "888-888-888".
    static std::string formatMeetingNumberFromString(const std::optional<std::string>& text);
    static std::string generateCopyStringWithDomain(const std::string& domain, const std::string& formatedMeetingNumber);
    // Builds the "mailto:" request; nil when subject or body is nil.
    static std::optional<std::string> mailRequest(const std::optional<std::string>& subject,
                                                  const std::optional<std::string>& body);

    // Web scripting: "copyMeetingNumber" and "sendEmail" are the only names
    // a page may call; everything else is excluded.
    static std::string webScriptNameForSelector(std::string_view selector);
    static bool isSelectorExcludedFromWebScript(std::string_view selector);

    // Holds nothing to release.
    void cleanUp() { }

protected:
    VPHangoutScriptObject() = default;

private:
    static void openMailRequest(const std::optional<std::string>& request);
};
