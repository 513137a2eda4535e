/*
 * Turns an invitation result text into two lists of invitees. ReadInvitees checks the text's
 * bounds, parses it into a document held by a reader local to the call, and has readList walk each
 * list; ReadInviteeElement decides for each entry whether it is kept.
 */
#include "dialogs/VPAppXMLInvitationInfoReader.h"

#include <string>

#include <tinyxml.h>

#include "XmlElementTags.h"

namespace {

constexpr int kInvitationSuccessUnset = 2;

} // namespace

namespace VPAppXML {

bool CVPXML_InvittionInfo_Reader::ReadInviteeElement(const TiXmlElement* element, Qor::CStringT<char>& name,
                                                     int32_t& success, int32_t& reason)
{
    const char* text = element ? element->GetText() : nullptr;
    if (!text)
        return false;
    name = Qor::CStringT<char>(text);
    int value = kInvitationSuccessUnset;
    // A missing or non-integer "success" counts as success, and so does any number but 0:
    // success="5" gives success 1, reason 0.
    if (element->QueryIntAttribute("success", &value) != TIXML_SUCCESS || value != 0) {
        success = 1;
        reason = 0;
        return true;
    }
    success = 0;
    int code = 0;
    // By now name and success are already overwritten, so a caller must not use the out values
    // after a false return.
    if (element->QueryIntAttribute("reason", &code) != TIXML_SUCCESS)
        return false;
    reason = code;
    return true;
}

std::optional<CVPXML_InvittionInfo_Reader::Invitees> CVPXML_InvittionInfo_Reader::ReadInvitees(std::string_view text)
{
    if (!isXmlWithinBounds(text))
        return std::nullopt;
    auto holder = std::make_unique<InvitationDocHolder>();
    holder->document = std::make_unique<TiXmlDocument>();
    const CVPXML_InvittionInfo_Reader record(std::move(holder));
    // The parser reads a C string: the text ends at its first NUL byte.
    const std::string terminated(text);
    record.holder()->document->Parse(terminated.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    // readList dereferences the root element without a test, so it must not be reached without
    // one.
    if (!record.holder()->document->FirstChildElement())
        return std::nullopt;
    Invitees invitees;
    record.readList("FBIM", record.holder()->fbimElement, invitees.contacts);
    record.readList("Email", record.holder()->emailElement, invitees.emails);
    if (invitees.contacts.empty() && invitees.emails.empty())
        return std::nullopt;
    return invitees;
}

void CVPXML_InvittionInfo_Reader::readList(const char* listName, TiXmlElement*& cached,
                                           std::vector<InviteeResult>& into) const
{
    // The list element found is remembered in the holder. A missing list adds no invitees and is
    // not an error.
    if (!cached)
        cached = holder()->document->FirstChildElement()->FirstChildElement(listName);
    if (!cached)
        return;
    for (const TiXmlElement* buddy = cached->FirstChildElement("Buddy"); buddy; buddy = buddy->NextSiblingElement("Buddy")) {
        // A fresh result for each entry, so nothing left by a refused one reaches the next.
        InviteeResult result;
        if (ReadInviteeElement(buddy, result.name, result.success, result.reason))
            into.push_back(std::move(result));
    }
}

} // namespace VPAppXML
