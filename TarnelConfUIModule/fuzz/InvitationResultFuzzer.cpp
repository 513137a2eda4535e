// The invitation result, as the conference module reports it. Any text gives
// invitees or nothing, never a crash; every invitee kept succeeded or failed, and a
// success carries no reason.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dialogs/VPAppXMLInvitationInfoReader.h"

namespace {

void checkInvitees(const std::vector<VPAppXML::InviteeResult>& invitees)
{
    for (const auto& invitee : invitees) {
        if ((invitee.success != 0 && invitee.success != 1) || (invitee.success == 1 && invitee.reason != 0))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto invitees = VPAppXML::CVPXML_InvittionInfo_Reader::ReadInvitees(text);
    if (invitees) {
        if (invitees->contacts.empty() && invitees->emails.empty())
            std::abort();
        checkInvitees(invitees->contacts);
        checkInvitees(invitees->emails);
    }
    return 0;
}
