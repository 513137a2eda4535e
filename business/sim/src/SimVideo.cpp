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

} // namespace sim
