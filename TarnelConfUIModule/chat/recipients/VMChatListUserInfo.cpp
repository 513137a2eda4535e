/*
 * Turns a row's id, role and host flags into the text the list shows. Reserved ids are settled
 * first, then webinar attendees, and the remaining ids are looked up among the meeting's users.
 * Nothing is cached, so a later call can give another name for the same row.
 */
#include "chat/recipients/VMChatListUserInfo.h"

#include "VCommonUI/VPBundleHelper.h"
#include "business/IVelaChatInWebinar.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"

std::shared_ptr<VMChatListUserInfo> VMChatListUserInfo::create(int32_t userID, int32_t userChatRole)
{
    return std::shared_ptr<VMChatListUserInfo>(new VMChatListUserInfo(userID, userChatRole));
}

VMChatListUserInfo::Text VMChatListUserInfo::userName() const
{
    switch (m_userID) {
    case kSeparatorID:
        return std::string();
    case kEveryoneID:
        // Id 0 serves two rows and the role tells them apart: with role 5 or 6 it includes the
        // attendees, otherwise it is plain Everyone.
        if (m_userChatRole == kPanelistsAndAttendeesRole || m_userChatRole == kPanelistsAndAttendeesRole2)
            return VPBundleHelper::localizedString("All panelists and attendees");
        return VPBundleHelper::localizedString("Everyone");
    case kAllPanelistsID:
        return VPBundleHelper::localizedString("All panelists");
    default:
        break;
    }
    if (m_userChatRole == kWebinarAttendeeRole)
        return webinarAttendeeName();
    VMUserHelper* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(static_cast<uint32_t>(m_userID)) : nullptr;
    return user ? users->getUserNameByQorUser(user) : Text();
}

VMChatListUserInfo::Text VMChatListUserInfo::webinarAttendeeName() const
{
    IVelaChatInWebinar* webinarChat = VMConfHelper::getWebinarChatComponent();
    QorWebinarChatAttendee_s attendee;
    // An empty name counts as an unknown attendee, so callers get nil, not "".
    if (!webinarChat || !webinarChat->GetAttendeeByUserId(static_cast<uint32_t>(m_userID), attendee)
        || attendee.name.IsEmpty())
        return {};
    return attendee.name.str();
}

VMChatListUserInfo::Text VMChatListUserInfo::userRole() const
{
    if (m_userID == kEveryoneID || m_userID == kAllPanelistsID || m_userChatRole == kWebinarAttendeeRole)
        return {};
    // The first match wins: a panelist (role 3) who is also host reads " (host)".
    const char* role = m_isHost ? "host" : m_isCoHost ? "co-host" : m_userChatRole == kPanelistRole ? "panelist" : nullptr;
    if (!role)
        return {};
    return " (" + VPBundleHelper::localizedString(role) + ")";
}
