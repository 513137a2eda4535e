/*
 * Copies a history record's four texts and its type into a new adapter, turning empty texts into
 * nil, so that the adapter no longer depends on the record once it is made.
 */
#include "mainwindow/VMHistoryParticipantAdapter.h"

#include "business/MeetingHistoryParticipant.h"
#include "core/AdapterText.h"

std::shared_ptr<VMHistoryParticipantAdapter> VMHistoryParticipantAdapter::initWithParticipant(
    const MeetingHistoryParticipant_s& participant)
{
    std::shared_ptr<VMHistoryParticipantAdapter> adapter(new VMHistoryParticipantAdapter());
    adapter->m_displayName = stringOrNilFromQorText(participant.displayName);
    adapter->m_avatarPath = stringOrNilFromQorText(participant.avatarPath);
    adapter->m_snsID = stringOrNilFromQorText(participant.snsID);
    adapter->m_deviceID = stringOrNilFromQorText(participant.deviceID);
    adapter->m_snsType = participant.snsType;
    return adapter;
}
