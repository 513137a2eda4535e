/*
 * Copies a public room record into a new model object. Name, JID and owner are converted to
 * optional text, while flag and member count are taken as numbers.
 */
#include "messaging/VMPublicRoomInfo.h"

#include "business/PublicRoomRecords.h"
#include "core/AdapterText.h"

std::shared_ptr<VMPublicRoomInfo> VMPublicRoomInfo::initWithVelaRoom(const PublicRoomInfo_s& room)
{
    std::shared_ptr<VMPublicRoomInfo> info(new VMPublicRoomInfo());
    info->m_groupName = stringOrNilFromQorText(room.roomName);
    info->m_jid = stringOrNilFromQorText(room.roomJID);
    info->m_ownerName = stringOrNilFromQorText(room.ownerName);
    info->m_flag = static_cast<uint64_t>(room.flag);
    info->m_memberCount = room.memberCount;
    return info;
}
