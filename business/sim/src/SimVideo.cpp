#include "sim/SimVideo.h"

namespace sim {

SimVideo::SimVideo(CallLog& log)
    : m_recorder(log)
{
}

int SimVideo::VideoControlReserved_0()
{
    m_recorder.log<&IQorVideoControlAPI::VideoControlReserved_0>();
    return 0;
}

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

} // namespace sim
