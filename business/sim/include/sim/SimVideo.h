#pragma once

#include "business/IQorVideoAPI.h"
#include "sim/Recorder.h"

namespace sim {

// Video in the running meeting: the control table (logged as "IQorVideoAPI")
// and the preference table (logged as "IQorVideoPreferenceAPI").
class SimVideo final : public IQorVideoAPI {
public:
    static constexpr const char* kControl = "IQorVideoAPI";
    static constexpr const char* kPreference = "IQorVideoPreferenceAPI";

    explicit SimVideo(CallLog& log);

    // The control table carries no operation yet; its first slot is logged so
    // that a call through it can be seen.
    int VideoControlReserved_0() override; // control 0

    bool IsHideNoVideoUsers() override;    // preference 4
    bool IsHideSelfView() override;        // preference 6
    bool IsMyVideoSpotlighted() override;  // preference 12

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
