/*
 * Represents one Q&A attendee: the getters log the call and return a stored field without changing
 * it. SimQAComponent creates and owns these objects, and their calls go to the log it passes in.
 */
#include "sim/SimQABuddy.h"

#include <string>

namespace sim {

// The user ID goes into the log label, so entries from different attendees can be told apart: user
// 7 logs as "attendee 7".
SimQABuddy::SimQABuddy(CallLog& log, uint32_t userId, QorString jid, QorString screenName)
    : m_recorder(log, "attendee " + std::to_string(userId))
    , m_userId(userId)
    , m_jid(std::move(jid))
    , m_screenName(std::move(screenName))
{
}

// Returns a reference to the member, not a copy, so it is valid only until the attendee is removed
// or replaced in SimQAComponent.
const SimQABuddy::QorString& SimQABuddy::GetJID()
{
    m_recorder.log<&IVelaQABuddy::GetJID>();
    return m_jid;
}

const SimQABuddy::QorString& SimQABuddy::GetScreenName()
{
    m_recorder.log<&IVelaQABuddy::GetScreenName>();
    return m_screenName;
}

uint32_t SimQABuddy::GetUserId()
{
    m_recorder.log<&IVelaQABuddy::GetUserId>();
    return m_userId;
}

bool SimQABuddy::IsHandRaised()
{
    m_recorder.log<&IVelaQABuddy::IsHandRaised>();
    return m_handRaised;
}

bool SimQABuddy::HasLeft()
{
    m_recorder.log<&IVelaQABuddy::HasLeft>();
    return m_hasLeft;
}

const SimQABuddy::QorString& SimQABuddy::GetDetail()
{
    m_recorder.log<&IVelaQABuddy::GetDetail>();
    return m_detail;
}

bool SimQABuddy::CanTempTalk()
{
    m_recorder.log<&IVelaQABuddy::CanTempTalk>();
    return m_canTempTalk;
}

bool SimQABuddy::IsTempTalking()
{
    m_recorder.log<&IVelaQABuddy::IsTempTalking>();
    return m_tempTalking;
}

bool SimQABuddy::IsAudioOn()
{
    m_recorder.log<&IVelaQABuddy::IsAudioOn>();
    return m_audioOn;
}

bool SimQABuddy::IsAttentive()
{
    m_recorder.log<&IVelaQABuddy::IsAttentive>();
    return m_attentive;
}

int32_t SimQABuddy::IsExcludedFromChat()
{
    m_recorder.log<&IVelaQABuddy::IsExcludedFromChat>();
    // Handed on as a number, unlike the yes-or-no getters around it, so a value other than 0 or 1
    // reaches the caller unchanged.
    return m_excludedFromChat;
}

} // namespace sim
