#pragma once

#include "business/IQorVideoAPI.h"
#include "sim/Recorder.h"

namespace sim {

// Video in the running meeting: the control table and the preference table.
class SimVideo final : public IQorVideoAPI {
public:
    explicit SimVideo(CallLog& log);

    // The control table carries no operation yet; its first slot is logged so
    // that a call through it can be seen.
    int VideoControlReserved_0() override;

    bool IsHideNoVideoUsers() override;
    bool IsHideSelfView() override;
    bool IsMyVideoSpotlighted() override;

    void setHideNoVideoUsers(bool hide) { m_hideNoVideoUsers = hide; }
    void setHideSelfView(bool hide) { m_hideSelfView = hide; }
    void setMyVideoSpotlighted(bool spotlighted) { m_myVideoSpotlighted = spotlighted; }

private:
    Recorder m_recorder;
    bool m_hideNoVideoUsers { false };
    bool m_hideSelfView { false };
    bool m_myVideoSpotlighted { false };
};

} // namespace sim
