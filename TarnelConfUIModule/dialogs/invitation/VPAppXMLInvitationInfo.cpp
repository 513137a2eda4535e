/*
 * Defines the constructors and destructors where tinyxml.h is included, since unique_ptr needs the
 * complete TiXmlDocument to delete it.
 */
#include "dialogs/invitation/VPAppXMLInvitationInfo.h"

#include <tinyxml.h>

namespace VPAppXML {

InvitationDocHolder::InvitationDocHolder() = default;
InvitationDocHolder::~InvitationDocHolder() = default;

CVPXML_InvittionInfo::CVPXML_InvittionInfo(std::unique_ptr<InvitationDocHolder> holder)
    : m_pDocHolder(std::move(holder))
{
}

CVPXML_InvittionInfo::~CVPXML_InvittionInfo() = default;

} // namespace VPAppXML
