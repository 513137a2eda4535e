#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "business/IQorVideoAPI.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"

namespace sim {

// Video in the running meeting: who is pinned in the main and the second
// window (one each; id 0 for none), who is spotlighted and whether lead
// mode is on, the cameras and their far-end control states, what the
// performance check reports and whether the 49-video gallery may show, and
// the user's video preferences.
class SimVideo final : public IQorVideoAPI {
public:
    explicit SimVideo(CallLog& log);

    bool IsUserLocked(uint32_t userId) override;
    bool IsUserLockedFor2ndScreen(uint32_t userId) override;
    bool HasLockedUser() override;
    int LockUser(int32_t lock, uint32_t userId) override;
    int LockUserFor2ndScreen(int32_t lock, uint32_t userId) override;
    // Sets `selectedUser` to 1 first, then to the pinned participant when
    // there is one; answers the pinned participant (0 for none).
    uint32_t GetSelectedUser(int32_t& selectedUser) override;
    bool IsLeadMode() override;
    bool IsSpotlightVideo(uint32_t userId) override;
    int SpotlightVideo(int32_t spotlight, uint32_t userId) override;
    int CheckVideoPerformance(int32_t* level, int32_t* dualMonitor, int32_t* virtualBackground) override;
    bool CanShow49WallView(bool dualMonitorOnMultipleScreens) override;
    int32_t GetCameraList(std::vector<QorDeviceInfo_s>& cameras) override;
    int32_t GetCameraControlState(uint32_t userId) override;

    bool IsHideNoVideoUsers() override;
    bool IsHideSelfView() override;
    bool IsMyVideoSpotlighted() override;
    int SetHideSelfView(bool hide) override;
    bool IsShowVideoAsGallery() override;
    int SetShowVideoAsGallery(bool gallery) override;
    int EnableDualMonitor(int32_t enable) override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }

    uint32_t pinnedUser() const { return m_pinnedMain; }
    uint32_t pinnedUserFor2ndScreen() const { return m_pinnedSecond; }
    const std::set<uint32_t>& spotlightedUsers() const { return m_spotlighted; }
    void setLeadMode(bool lead) { m_leadMode = lead; }
    void setCameras(std::vector<QorDeviceInfo_s> cameras) { m_cameras = std::move(cameras); }
    void setCameraControlState(uint32_t userId, int32_t state) { m_cameraControl[userId] = state; }
    void setHideNoVideoUsers(bool hide) { m_hideNoVideoUsers = hide; }
    void setHideSelfView(bool hide) { m_hideSelfView = hide; }
    void setMyVideoSpotlighted(bool spotlighted) { m_myVideoSpotlighted = spotlighted; }
    void setShowVideoAsGallery(bool gallery) { m_gallery = gallery; }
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
    Answers m_answers;
    uint32_t m_pinnedMain { 0 };
    uint32_t m_pinnedSecond { 0 };
    std::set<uint32_t> m_spotlighted;
    bool m_leadMode { false };
    std::vector<QorDeviceInfo_s> m_cameras;
    std::map<uint32_t, int32_t> m_cameraControl;
    bool m_hideNoVideoUsers { false };
    bool m_hideSelfView { false };
    bool m_myVideoSpotlighted { false };
    bool m_gallery { false };
    std::optional<Performance> m_performance;
    bool m_canShow49WallView { false };
};

} // namespace sim
