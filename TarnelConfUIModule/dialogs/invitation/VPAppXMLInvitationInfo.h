#pragma once

#include <cstdint>
#include <memory>

#include "qorlib/QorString.h"

class TiXmlDocument;
class TiXmlElement;

namespace VPAppXML {

// One invitee of an invitation result: the contact name or e-mail address,
// whether the invitation reached it (1) or not (0), and the business layer's
// reason code for a failure (0 for a success).
struct InviteeResult {
    Qor::CStringT<char> name;
    int32_t success { 1 };
    int32_t reason { 0 };
};

// The parsed invitation document and its two lists, looked up once and kept
// while the document lives.
struct InvitationDocHolder {
    InvitationDocHolder();
    ~InvitationDocHolder();

    std::unique_ptr<TiXmlDocument> document;
    TiXmlElement* fbimElement { nullptr };
    TiXmlElement* emailElement { nullptr };
};

// The record of one invitation result: it owns the parsed document for the
// length of one read and frees it with itself.
class CVPXML_InvittionInfo {
public:
    explicit CVPXML_InvittionInfo(std::unique_ptr<InvitationDocHolder> holder);
    virtual ~CVPXML_InvittionInfo();
    CVPXML_InvittionInfo(const CVPXML_InvittionInfo&) = delete;
    CVPXML_InvittionInfo& operator=(const CVPXML_InvittionInfo&) = delete;

    // Null when the record is empty.
    InvitationDocHolder* holder() const { return m_pDocHolder.get(); }

private:
    std::unique_ptr<InvitationDocHolder> m_pDocHolder;
};

} // namespace VPAppXML
