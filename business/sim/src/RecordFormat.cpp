/*
 * Turns the records passed through simulated calls into one-line text in braces, with one
 * formatRecord overload per record type. The overloads hand their fields to sim::formatArguments
 * or sim::formatArgument and join separately built pieces with ", ". Secrets are replaced by one
 * shared mask, kMasked, either as a whole field or, in maskJsonMembers, inside JSON text. The
 * output is for reading and comparing, so field order and separators are part of what a reader of
 * the log relies on.
 */
#include "sim/RecordFormat.h"

#include "sim/CallFormat.h"

#include <algorithm>

std::string formatRecord(const BossInfo& host)
{
    return "{" + sim::formatArguments(host.hostID, host.email, host.firstName, host.lastName, host.extra,
                                      host.personalMeetingNumber) + "}";
}

std::string formatRecord(const tagQorBOInfo& room)
{
    return "{" + sim::formatArguments(room.name, room.members) + "}";
}

std::string formatRecord(const TrackingField_s& field)
{
    return "{" + sim::formatArguments(field.id, field.trackingField, field.trackingValue, field.mtValue, field.required)
           + "}";
}

std::string formatRecord(const DialinCountry_s& countries)
{
    return "{" + sim::formatArguments(countries.hash, countries.includedTollfree) + ", "
           + sim::formatArgument(countries.selectedCountries) + ", " + sim::formatArgument(countries.allCountries) + "}";
}

std::string formatRecord(const PhoneCountryRecord& country)
{
    return "{" + sim::formatArguments(country.countryId, country.countryName, country.dialCode, country.number, country.extra,
                                      country.type) + "}";
}

std::string formatRecord(const roomdevice_s& device)
{
    return "{" + sim::formatArguments(device.name, device.ip, device.e164num, device.type, device.encrypt) + "}";
}

// Passwords stay out of the log.
std::string formatRecord(const InvitationItem& invitation)
{
    return "{" + sim::formatArguments(invitation.senderJID, invitation.receiverJID, invitation.meetingID,
                                      invitation.meetingOption, invitation.meetingNumber, invitation.callFlags,
                                      invitation.senderUserName) + "}";
}

std::string formatRecord(const ChatPreviewData_s& preview)
{
    return "{" + sim::formatArguments(preview.data, preview.length, preview.kind) + "}";
}

std::string formatRecord(const ChatEditRequest_s& request)
{
    return "{" + sim::formatArguments(request.guid, request.body, request.emojiInfo) + ", " + sim::formatArgument(request.atList)
           + ", " + sim::formatArguments(request.atAll, request.sessionID) + "}";
}

std::string formatRecord(const ChatUploadProgress_s& progress)
{
    return "{" + sim::formatArguments(progress.state, progress.percentage, progress.bitsPerSecond,
                                      progress.transferredSize, progress.errorID) + "}";
}

namespace {

// The quotes are part of the mask, so a masked field looks like a string argument and a masked
// JSON member remains a valid JSON string.
const std::string kMasked = "\"***\"";

template <class T>
std::string formatSipValue(const WebSipValue_s<T>& value)
{
    // An optional setting that was never given reads as unset without quotes, which keeps it apart
    // from one that was given an empty value.
    return value.isSet ? sim::formatArgument(value.value) : "unset";
}

} // namespace

// Both positions are masked without looking at the token, so the line is the same for each token
// and says nothing about which parts were filled.
std::string formatRecord(const GoogleToken_s&) { return "{" + kMasked + ", " + kMasked + "}"; }

std::string formatRecord(const LarkspanLogin_s& login)
{
    // The mask stands between the email and the remember flag, holding a place for the field that
    // is left out.
    return "{" + sim::formatArguments(login.kind, login.phoneNumber, login.extension, login.country, login.email) + ", "
           + kMasked + ", " + sim::formatArgument(login.remember) + "}";
}

std::string formatRecord(const SwitchMeeting_s& meeting)
{
    return "{" + sim::formatArguments(meeting.meetingNumber, meeting.userName) + ", " + kMasked + "}";
}

std::string formatRecord(const JoinMeetingRequest_s& request)
{
    return "{" + sim::formatArguments(request.userName, request.meetingNumber, request.directShare) + "}";
}

std::string formatRecord(const WebSipStatus_s& status)
{
    // The password takes its own path instead of formatSipValue: the line tells whether one was
    // set, as the mask or as unset, but not its value.
    return "{" + formatSipValue(status.userName) + ", " + formatSipValue(status.domain) + ", "
           + (status.password.isSet ? kMasked : "unset") + ", " + formatSipValue(status.authName) + ", "
           + formatSipValue(status.registrarAddress) + ", " + formatSipValue(status.proxy) + ", "
           + formatSipValue(status.status) + ", " + formatSipValue(status.respCode) + ", "
           + formatSipValue(status.respDescription) + ", " + formatSipValue(status.protocol) + ", "
           + formatSipValue(status.registrationExpiry) + "}";
}

std::string formatRecord(const vCallHistory_s& call)
{
    return "{" + sim::formatArguments(call.callType, call.direction, call.callID, call.callNumber, call.callerUri, call.callerJid,
                                      call.callerName, call.calleeUri, call.calleeJid, call.calleeName, call.startTime,
                                      call.callState, call.callDuration)
           + "}";
}

std::string formatRecord(const VelaCertEvent_s& event)
{
    // The certificate's fields come first and the event's own request id and URL last, all in one
    // flat list without inner braces.
    const VelaCertItem_s& cert = event.cert_item_;
    return "{" + sim::formatArguments(cert.serial_number_, cert.finger_print_, cert.ca_finger_print_, cert.dns_name_,
                                      cert.issuer_, cert.host_name_, event.pending_requestid_, event.request_url_)
           + "}";
}

std::string formatRecord(const DirectShareRequest_s& request)
{
    return "{" + sim::formatArguments(request.type, request.key, request.meetingNumber) + "}";
}

// Gives the number of fields and none of their contents: three entries give `{3 fields}`.
std::string formatRecord(const FeedbackFields& fields) { return "{" + std::to_string(fields.size()) + " fields}"; }

// Each member's string value (escapes included) is replaced; the rest of the
// text stays as it is.
std::string maskJsonMembers(std::string_view json, std::initializer_list<std::string_view> members)
{
    // Works on a copy, one member name at a time. With the member "pwd", the text {"pwd":
    // "a\"b","n":1} becomes {"pwd": "***","n":1}.
    std::string text(json);
    for (std::string_view member : members) {
        // The opening quote belongs to the search key, so "pwd" doesn't match inside a longer name
        // such as "oldpwd".
        std::string key(1, '"');
        key.append(member).append("\":");
        // A replacement changes only text after the key, so `at` stays valid whatever the length
        // of the mask, and searching from at + 1 can't find the same key again.
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            size_t start = at + key.size();
            while (start < text.size() && text[start] == ' ')
                ++start;
            // Numbers, booleans, null, objects and arrays are left as they are; only a value that
            // opens with a quote is replaced.
            if (start >= text.size() || text[start] != '"')
                continue;
            size_t end = start + 1;
            // A backslash skips the character after it too, so an escaped quote doesn't end the
            // value early.
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            // The range covers both quotes. In text cut off inside the value `end` can reach or
            // pass the end, and the limit then masks all that is left.
            text.replace(start, std::min(end + 1, text.size()) - start, kMasked);
        }
    }
    return text;
}
