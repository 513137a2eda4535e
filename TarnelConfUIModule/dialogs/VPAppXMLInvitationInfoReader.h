#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "XmlElementTags.h"
#include "dialogs/invitation/VPAppXMLInvitationInfo.h"

namespace VPAppXML {

// Reads the invitation result the conference module reports as XML: a root
// element (any name) whose first "FBIM" child lists the messaging contacts
// and whose first "Email" child lists the e-mail addresses invited, each as
// "Buddy" elements with the invitee as text and the optional integer
// attributes "success" (0: failed) and "reason" (the failure's code).
class CVPXML_InvittionInfo_Reader : public CVPXML_InvittionInfo {
public:
    struct Invitees {
        std::vector<InviteeResult> contacts;
        std::vector<InviteeResult> emails;
    };
    // Texts with more element tags than this, more attributes in one element
    // or more in all are refused before parsing (see Common's
    // XmlElementTags.h). A real result has one tag and two attributes per
    // invitee.
    static constexpr size_t kMaxElementTags = kMaxXmlElementTags;
    static constexpr size_t kMaxAttributesPerElement = kMaxXmlAttributesPerElement;
    static constexpr size_t kMaxAttributes = kMaxXmlAttributes;

    using CVPXML_InvittionInfo::CVPXML_InvittionInfo;

    // Reads one "Buddy" element into the out values (which the caller presets
    // to success 1, reason 0). NO for a null element, one without text, and a
    // failed one without a readable reason.
    static bool ReadInviteeElement(const TiXmlElement* element, Qor::CStringT<char>& name, int32_t& success,
                                   int32_t& reason);
    // The invitees of a result text in document order; nothing for a text
    // without a root element or without any invitee, whatever the text.
    static std::optional<Invitees> ReadInvitees(std::string_view text);

private:
    void readList(const char* listName, TiXmlElement*& cached, std::vector<InviteeResult>& into) const;
};

} // namespace VPAppXML
