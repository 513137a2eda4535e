/*
 * Answers the buddy interface with values kept per method instead of computing them. Nearly every
 * getter hands its own interface method to read as a template argument, so the method itself
 * selects the value. GetE2EAbility takes an argument and therefore does its recording and lookup
 * in separate steps.
 */
#include "sim/SimBuddy.h"

namespace sim {

using ISimBuddy = IVelaBuddy;

// The object string labels this buddy's calls, which lets a shared log tell several buddies apart.
SimBuddy::SimBuddy(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
{
}

// The result is a reference, so what read returns here has to outlive the call; a temporary would
// leave the caller with a dangling string.
const SimBuddy::QorString& SimBuddy::GetJID() { return read<&ISimBuddy::GetJID>(); }

const SimBuddy::QorString& SimBuddy::GetPhoneNumber() { return read<&ISimBuddy::GetPhoneNumber>(); }

const SimBuddy::QorString& SimBuddy::GetSipPhoneNumber() { return read<&ISimBuddy::GetSipPhoneNumber>(); }

SimBuddy::QorString SimBuddy::GetScreenName() { return read<&ISimBuddy::GetScreenName>(); }

const SimBuddy::QorString& SimBuddy::GetFirstName() { return read<&ISimBuddy::GetFirstName>(); }

const SimBuddy::QorString& SimBuddy::GetLastName() { return read<&ISimBuddy::GetLastName>(); }

const SimBuddy::QorString& SimBuddy::GetEmail() { return read<&ISimBuddy::GetEmail>(); }

bool SimBuddy::IsPictureDownloaded() { return read<&ISimBuddy::IsPictureDownloaded>(); }

const SimBuddy::QorString& SimBuddy::GetLocalPicturePath() { return read<&ISimBuddy::GetLocalPicturePath>(); }

bool SimBuddy::IsPresenceSynced() { return read<&ISimBuddy::IsPresenceSynced>(); }

int32_t SimBuddy::GetPresence() { return read<&ISimBuddy::GetPresence>(); }

int32_t SimBuddy::GetPresenceStatus() { return read<&ISimBuddy::GetPresenceStatus>(); }

// The type is int32_t and not bool as in IsDesktopOnline, so values other than 0 and 1 can reach
// the caller.
int32_t SimBuddy::IsMobileOnline() { return read<&ISimBuddy::IsMobileOnline>(); }

bool SimBuddy::IsDesktopOnline() { return read<&ISimBuddy::IsDesktopOnline>(); }

bool SimBuddy::IsPending() { return read<&ISimBuddy::IsPending>(); }

bool SimBuddy::IsAvailable() { return read<&ISimBuddy::IsAvailable>(); }

bool SimBuddy::IsNonFriend() { return read<&ISimBuddy::IsNonFriend>(); }

uint32_t SimBuddy::GetE2EAbility(int32_t kind)
{
    // The kind goes into the record but not into the lookup, so kinds 1 and 2 get the same answer
    // unless it is changed between the calls.
    m_recorder.log<&ISimBuddy::GetE2EAbility>(kind);
    return m_answers.get(&ISimBuddy::GetE2EAbility);
}

bool SimBuddy::IsSupportE2E() { return read<&ISimBuddy::IsSupportE2E>(); }

bool SimBuddy::IsVelaRoom() { return read<&ISimBuddy::IsVelaRoom>(); }

bool SimBuddy::IsRobot() { return read<&ISimBuddy::IsRobot>(); }

SimBuddy::QorString SimBuddy::GetRobotCmdPrefix() { return read<&ISimBuddy::GetRobotCmdPrefix>(); }

SimBuddy::QorString SimBuddy::GetVanityUrl() { return read<&ISimBuddy::GetVanityUrl>(); }

SimBuddy::QorString SimBuddy::GetCountryCode() { return read<&ISimBuddy::GetCountryCode>(); }

SimBuddy::QorString SimBuddy::GetNoCountryCodePhoneNumber() { return read<&ISimBuddy::GetNoCountryCodePhoneNumber>(); }

SimBuddy::QorString SimBuddy::GetStatusString() { return read<&ISimBuddy::GetStatusString>(); }

} // namespace sim
