/*
 * Puts a meeting's join URL on the pasteboard and opens invitation mails through "mailto:"
 * requests. Both mail operations build their request in mailRequest and pass it to
 * openMailRequest, where a missing request ends the matter quietly. The static text helpers keep
 * no state, and the meeting number formatters both end in the same nine-character rule.
 */
#include "mainwindow/invite/VPHangoutScriptObject.h"

#include "mainwindow/invite/HangoutServices.h"

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "ui/Pasteboard.h"
#include "ui/Workspace.h"

namespace {

// Also serves as the lookup key for its translation, so changing the wording here changes the key
// as well.
constexpr const char* kInvitationFixedSubject = "Please join Vela meeting in progress";
constexpr const char* kUnknownMeetingNumberText = "888-888-888";

} // namespace

std::shared_ptr<VPHangoutScriptObject> VPHangoutScriptObject::create()
{
    return std::shared_ptr<VPHangoutScriptObject>(new VPHangoutScriptObject());
}

VPHangoutScriptObject::~VPHangoutScriptObject() { cleanUp(); }

void VPHangoutScriptObject::copyMeetingNumber(uint64_t, const std::optional<std::string>& meetingUrl)
{
    // Tested before the pasteboard is touched: a missing URL must not wipe what the user copied
    // earlier.
    if (!meetingUrl || meetingUrl->empty())
        return;
    ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->setString(*meetingUrl);
}

void VPHangoutScriptObject::sendEmail(uint64_t, const std::optional<std::string>&,
                                      const std::optional<std::string>& meetingBody)
{
    VPMeetingHelperAdapter* meetings = hangout::meetingHelper();
    // Asks with the current meeting's ID, not with the number passed in.
    std::optional<std::string> subject = meetings ? meetings->getEmailInvitationTitleByMeetingID(hangout::currentMeetingID())
                                                  : std::nullopt;
    // An empty subject counts as missing, so the mail falls back to the fixed one. The body has no
    // such fallback: null stops the mail in mailRequest, while an empty text is let through.
    if (!subject || subject->empty())
        subject = hangout::localized(kInvitationFixedSubject);
    openMailRequest(mailRequest(subject, meetingBody));
}

void VPHangoutScriptObject::sendEmail(uint64_t meetingNumber, const std::optional<std::string>&)
{
    VPPTAppHelperAdapter* app = hangout::ptAppHelper();
    const auto invitationURL = app ? app->getMeetingInvitationURL(static_cast<int64_t>(meetingNumber)) : std::nullopt;
    // The line break is part of the lookup key, so the translated text has to bring its own.
    const std::string body = base::stringWithFormat(hangout::localized("Please join my meeting.\r\n%@"),
                                                     { invitationURL.value_or("") });
    openMailRequest(mailRequest(hangout::localized(kInvitationFixedSubject), body));
}

std::optional<std::string> VPHangoutScriptObject::mailRequest(const std::optional<std::string>& subject,
                                                              const std::optional<std::string>& body)
{
    if (!subject || !body)
        return std::nullopt;
    // Subject and body are encoded separately before they enter the format, so that the "?" and
    // "&" of the format itself remain separators.
    return base::stringWithFormat(kMailRequestFormat,
                                   { StringExtensions::stringByUrlEncoding(*subject),
                                     StringExtensions::stringByUrlEncoding(*body) });
}

void VPHangoutScriptObject::openMailRequest(const std::optional<std::string>& request)
{
    // This is where a null request from mailRequest is dropped, so callers need no test.
    if (request && !request->empty())
        ui::Workspace::sharedWorkspace()->openURL(*request);
}

std::string VPHangoutScriptObject::formatMeetingNumberFromNumber(int64_t number)
{
    return formatMeetingNumberFromString(std::to_string(number));
}

// Only the length is tested, not whether the characters are digits. "123456789" becomes
// "123-456-789"; "1234567890" has ten characters and gives the placeholder, as do null and an
// empty text.
std::string VPHangoutScriptObject::formatMeetingNumberFromString(const std::optional<std::string>& text)
{
    if (!text || text->size() != 9)
        return kUnknownMeetingNumberText;
    return text->substr(0, 3) + "-" + text->substr(3, 3) + "-" + text->substr(6, 3);
}

std::string VPHangoutScriptObject::generateCopyStringWithDomain(const std::string& domain,
                                                                const std::string& formatedMeetingNumber)
{
    return base::stringWithFormat(hangout::localized("1. Go to %@\r\n2. Enter ID: %@"),
                                   { domain, formatedMeetingNumber });
}

// An empty result means "not callable". Both sendEmail overloads answer to the one name.
std::string VPHangoutScriptObject::webScriptNameForSelector(std::string_view selector)
{
    if (selector == "copyMeetingNumber" || selector == "sendEmail")
        return std::string(selector);
    return {};
}

bool VPHangoutScriptObject::isSelectorExcludedFromWebScript(std::string_view selector)
{
    // Derived from the name lookup, so a name added there is allowed here without a second list.
    return webScriptNameForSelector(selector).empty();
}
