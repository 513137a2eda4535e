#include "sim/SimMeetingItem.h"

namespace sim {

SimMeetingItem::SimMeetingItem(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
{
}

bool SimMeetingItem::IsTelephonyOff()
{
    m_recorder.log<&ITNMeetingItem::IsTelephonyOff>();
    return m_telephonyOff;
}

bool SimMeetingItem::IsH323Enabled()
{
    m_recorder.log<&ITNMeetingItem::IsH323Enabled>();
    return m_h323Enabled;
}

const std::vector<CallOutCountry_s>& SimMeetingItem::GetCallOutCountries()
{
    m_recorder.log<&ITNMeetingItem::GetCallOutCountries>();
    return m_callOutCountries;
}

const SimMeetingItem::QorString& SimMeetingItem::GetMeetingTopic()
{
    return logAndAnswer<&ITNMeetingItem::GetMeetingTopic>(m_recorder, m_answers);
}

const SimMeetingItem::QorString& SimMeetingItem::GetMeetingHostName()
{
    return logAndAnswer<&ITNMeetingItem::GetMeetingHostName>(m_recorder, m_answers);
}

const SimMeetingItem::QorString& SimMeetingItem::GetJoinMeetingURL()
{
    return logAndAnswer<&ITNMeetingItem::GetJoinMeetingURL>(m_recorder, m_answers);
}

const SimMeetingItem::QorString& SimMeetingItem::GetWebinarRegisterURL()
{
    return logAndAnswer<&ITNMeetingItem::GetWebinarRegisterURL>(m_recorder, m_answers);
}

SimMeetingItem::QorString SimMeetingItem::GetTspMergeCode()
{
    return logAndAnswer<&ITNMeetingItem::GetTspMergeCode>(m_recorder, m_answers);
}

} // namespace sim
