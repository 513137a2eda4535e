#include "sim/SimVideo.h"

namespace sim {

SimVideo::SimVideo(CallLog& log)
    : m_recorder(log)
{
}

// Pins --------------------------------------------------------------------------

bool SimVideo::IsUserLocked(uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::IsUserLocked>(userId);
    return userId != 0 && m_pinnedMain == userId;
}

bool SimVideo::IsUserLockedFor2ndScreen(uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::IsUserLockedFor2ndScreen>(userId);
    return userId != 0 && m_pinnedSecond == userId;
}

bool SimVideo::HasLockedUser()
{
    m_recorder.log<&IQorVideoControlAPI::HasLockedUser>();
    return m_pinnedMain != 0;
}

// A pin replaces the window's pin; (0, any id) unpins the window.
int SimVideo::LockUser(int32_t lock, uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::LockUser>(lock, userId);
    m_pinnedMain = lock ? userId : 0;
    return 0;
}

int SimVideo::LockUserFor2ndScreen(int32_t lock, uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::LockUserFor2ndScreen>(lock, userId);
    m_pinnedSecond = lock ? userId : 0;
    return 0;
}

uint32_t SimVideo::GetSelectedUser(int32_t& selectedUser)
{
    m_recorder.log<&IQorVideoControlAPI::GetSelectedUser>();
    selectedUser = 1;
    if (m_pinnedMain != 0)
        selectedUser = static_cast<int32_t>(m_pinnedMain);
    return m_pinnedMain;
}

// Spotlight -----------------------------------------------------------------------

bool SimVideo::IsLeadMode()
{
    m_recorder.log<&IQorVideoControlAPI::IsLeadMode>();
    return m_leadMode;
}

bool SimVideo::IsSpotlightVideo(uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::IsSpotlightVideo>(userId);
    return m_spotlighted.contains(userId);
}

int SimVideo::SpotlightVideo(int32_t spotlight, uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::SpotlightVideo>(spotlight, userId);
    if (spotlight)
        m_spotlighted.insert(userId);
    else
        m_spotlighted.erase(userId);
    return 0;
}

// Cameras -------------------------------------------------------------------------

int32_t SimVideo::GetCameraList(std::vector<QorDeviceInfo_s>& cameras)
{
    m_recorder.log<&IQorVideoControlAPI::GetCameraList>();
    cameras = m_cameras;
    return static_cast<int32_t>(cameras.size());
}

int32_t SimVideo::GetCameraControlState(uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::GetCameraControlState>(userId);
    const auto found = m_cameraControl.find(userId);
    return found == m_cameraControl.end() ? 0 : found->second;
}

// Preferences ---------------------------------------------------------------------

bool SimVideo::IsHideNoVideoUsers()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsHideNoVideoUsers>();
    return m_hideNoVideoUsers;
}

bool SimVideo::IsHideSelfView()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsHideSelfView>();
    return m_hideSelfView;
}

bool SimVideo::IsMyVideoSpotlighted()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsMyVideoSpotlighted>();
    return m_myVideoSpotlighted;
}

int SimVideo::SetHideSelfView(bool hide)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetHideSelfView>(hide);
    m_hideSelfView = hide;
    return 0;
}

bool SimVideo::IsShowVideoAsGallery()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsShowVideoAsGallery>();
    return m_gallery;
}

int SimVideo::SetShowVideoAsGallery(bool gallery)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetShowVideoAsGallery>(gallery);
    m_gallery = gallery;
    return 0;
}

bool SimVideo::IsTurnOffVideoWhenJoin()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsTurnOffVideoWhenJoin>();
    return m_turnOffVideoWhenJoin;
}

int SimVideo::SetTurnOffVideoWhenJoin(bool turnOff)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetTurnOffVideoWhenJoin>(turnOff);
    m_turnOffVideoWhenJoin = turnOff;
    return 0;
}

int SimVideo::CheckVideoPerformance(int32_t* level, int32_t* dualMonitor, int32_t* virtualBackground)
{
    // The outputs are logged as the addresses they were given as: a test can
    // see which of them the caller left out (null).
    m_recorder.log<&IQorVideoControlAPI::CheckVideoPerformance>(level, dualMonitor, virtualBackground);
    if (!m_performance)
        return 0;
    if (level)
        *level = m_performance->level;
    if (dualMonitor)
        *dualMonitor = m_performance->dualMonitor;
    if (virtualBackground)
        *virtualBackground = m_performance->virtualBackground;
    return 1;
}

bool SimVideo::CanShow49WallView(bool dualMonitorOnMultipleScreens)
{
    m_recorder.log<&IQorVideoControlAPI::CanShow49WallView>(dualMonitorOnMultipleScreens);
    return m_canShow49WallView;
}

int SimVideo::EnableDualMonitor(int32_t enable)
{
    return logAndAnswer<&IQorVideoAPI::EnableDualMonitor>(m_recorder, m_answers, enable);
}

} // namespace sim
