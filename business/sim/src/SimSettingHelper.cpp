/*
 * Simulates the settings interface on top of m_answers, which holds one value per getter. A setter
 * logs its call and stores the value under the matching getter, so the next read returns it;
 * settings without a setter here keep what m_answers gives for them.
 */
#include "sim/SimSettingHelper.h"

namespace sim {

using ISimSettingHelper = ITNPTSettingHelper;

SimSettingHelper::SimSettingHelper(CallLog& log)
    : m_recorder(log)
{
}

void SimSettingHelper::SetGeneralSettings(uint32_t bits)
{
    m_recorder.log<&ISimSettingHelper::SetGeneralSettings>(bits);
    // The bits are stored whole, without masking, and replace the earlier value rather than
    // merging with it.
    m_answers.set(&ISimSettingHelper::GetGeneralSettings, bits);
}

uint32_t SimSettingHelper::GetGeneralSettings() { return read<&ISimSettingHelper::GetGeneralSettings>(); }

bool SimSettingHelper::GetStartWhenLaunchWindows() { return read<&ISimSettingHelper::GetStartWhenLaunchWindows>(); }

bool SimSettingHelper::GetShowOnlineUser() { return read<&ISimSettingHelper::GetShowOnlineUser>(); }

bool SimSettingHelper::GetShowProfilePicture() { return read<&ISimSettingHelper::GetShowProfilePicture>(); }

bool SimSettingHelper::IsGoogleLoginDisabled() { return read<&ISimSettingHelper::IsGoogleLoginDisabled>(); }

bool SimSettingHelper::IsFacebookLoginDisabled() { return read<&ISimSettingHelper::IsFacebookLoginDisabled>(); }

bool SimSettingHelper::IsSSOLoginDisable() { return read<&ISimSettingHelper::IsSSOLoginDisable>(); }

int32_t SimSettingHelper::GetMessengerGoIdleInMinutes() { return read<&ISimSettingHelper::GetMessengerGoIdleInMinutes>(); }

void SimSettingHelper::SetMessengerGoIdleInMinutes(int32_t minutes)
{
    m_recorder.log<&ISimSettingHelper::SetMessengerGoIdleInMinutes>(minutes);
    m_answers.set(&ISimSettingHelper::GetMessengerGoIdleInMinutes, minutes);
}

// The result is a reference, so read() must refer to a stored string here; a temporary would
// dangle.
const SimSettingHelper::QorString& SimSettingHelper::GetRestrictedLoginDomains() { return read<&ISimSettingHelper::GetRestrictedLoginDomains>(); }

} // namespace sim
