#pragma once

#include <optional>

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
    int CheckVideoPerformance(int32_t* level, int32_t* dualMonitor, int32_t* virtualBackground) override;
    bool CanShow49WallView(bool dualMonitorOnMultipleScreens) override;

    bool IsHideNoVideoUsers() override;
    bool IsHideSelfView() override;
    bool IsMyVideoSpotlighted() override;

    void setHideNoVideoUsers(bool hide) { m_hideNoVideoUsers = hide; }
    void setHideSelfView(bool hide) { m_hideSelfView = hide; }
    void setMyVideoSpotlighted(bool spotlighted) { m_myVideoSpotlighted = spotlighted; }
    // What the performance check reports: nothing, when the check does not run.
    struct Performance {
        int32_t level { 0 };
        int32_t dualMonitor { 0 };
        int32_t virtualBackground { 0 };
    };
    void setPerformance(std::optional<Performance> performance) { m_performance = performance; }
    void setCanShow49WallView(bool can) { m_canShow49WallView = can; }

private:
    Recorder m_recorder;
    bool m_hideNoVideoUsers { false };
    bool m_hideSelfView { false };
    bool m_myVideoSpotlighted { false };
    std::optional<Performance> m_performance;
    bool m_canShow49WallView { false };
};

} // namespace sim
