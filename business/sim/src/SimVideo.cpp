#include "sim/SimVideo.h"

namespace sim {

SimVideo::SimVideo(CallLog& log)
    : m_recorder(log)
{
}

int SimVideo::VideoControlReserved_0()
{
    m_recorder.log(kControl, 0, "VideoControlReserved_0");
    return 0;
}

bool SimVideo::IsHideNoVideoUsers()
{
    m_recorder.log(kPreference, 4, "IsHideNoVideoUsers");
    return m_hideNoVideoUsers;
}

bool SimVideo::IsHideSelfView()
{
    m_recorder.log(kPreference, 6, "IsHideSelfView");
    return m_hideSelfView;
}

bool SimVideo::IsMyVideoSpotlighted()
{
    m_recorder.log(kPreference, 12, "IsMyVideoSpotlighted");
    return m_myVideoSpotlighted;
}

} // namespace sim
