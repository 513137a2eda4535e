#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "business/IQorVideoAPI.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"
#include "sim/ScriptedRecord.h"
#include "sim/SimVideoBkgndImageMgr.h"

namespace sim {

// Video in the running meeting: who is pinned in the main and the second
// window (one each; id 0 for none), who is spotlighted and whether lead
// mode is on, the cameras and their far-end control states, what the
// performance check reports and whether the 49-video gallery may show, and
// the user's video preferences. The view handles it is given are the
// platform views (`ui::View`) a video is drawn into: it draws a received
// video or the camera's preview there as a frame of that user's own
// (`SimVideoFrame`), drawn again each time a call shows or redraws it.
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
    // Both answer what answers() holds and write 1 to `selectedUser`.
    uint32_t GetSelectedUserFor2ndScreen(int32_t& selectedUser) override;
    uint32_t GetActiveUserId() override;
    uint32_t GetActiveVideoID(int32_t kind) override;
    bool IsLeadMode() override;
    bool IsSpotlightVideo(uint32_t userId) override;
    int SpotlightVideo(int32_t spotlight, uint32_t userId) override;
    int CheckVideoPerformance(int32_t* level, int32_t* dualMonitor, int32_t* virtualBackground) override;
    bool CanShow49WallView(bool dualMonitorOnMultipleScreens) override;
    int32_t GetCameraList(std::vector<QorDeviceInfo_s>& cameras) override;
    int32_t GetCameraControlState(uint32_t userId) override;
    int32_t HasVideo(uint32_t userId) override;
    bool IsSameVideoSource(uint32_t userId, uint32_t otherId) override;
    int32_t GetViewPortType(uint32_t userId, int32_t& type) override;
    int ShowActiveUserVideo(void* view, uint32_t userId, int32_t height, int32_t width) override;
    int ShowTileUserVideo(void* view, uint32_t userId, int32_t height, int32_t floating) override;
    int HideVideo(void* view, bool clear) override;
    bool StartPreview(void* view, const QorString& deviceId, int32_t mirror, int32_t reserved) override;
    int StopPreview(void* view, int32_t reserved) override;
    bool AddPicture(void* view, int32_t slot, const void* record, int32_t length, int32_t show) override;
    int RemovePicture(void* view, int32_t slot, int32_t flag) override;
    int RedrawVideo(void* view) override;
    int NotifyRenderSizeChanged(void* view, int32_t kind, int32_t height, int32_t width, int32_t floating) override;
    int SetAspectMode(void* view, int32_t mode) override;
    int DestroyRender(void* view) override;
    bool StartMyVideo(int32_t reserved) override;
    int StopMyVideo(int32_t reserved) override;
    int32_t GetCameraCount() override;
    int NotifyCameraListChanged() override;
    uint32_t GetActiveUserOfMainWindow() override;
    uint32_t GetActiveUserOf2ndScreen() override;
    uint32_t GetActiveVideoUser(int32_t kind) override;
    int SendCameraControlCommand(int32_t command, uint32_t userId, int32_t reserved) override;
    bool IsCameraInControl(uint32_t userId) override;
    int SelectCamera(int32_t selection, const QorString& deviceName) override;
    // Renders a camera of the list (setCameras) into the view: NO for an
    // unknown device or a null view.
    bool StartRenderCamera(void* view, const QorString& deviceId, int32_t kind) override;
    int StopRenderCamera(void* view) override;
    int PrepareRenderResize(void* view, int32_t kind) override;

    bool IsHideNoVideoUsers() override;
    int SetHideNoVideoUsers(bool hide) override;
    bool IsHideSelfView() override;
    bool IsMyVideoSpotlighted() override;
    int SetHideSelfView(bool hide) override;
    bool IsShowVideoAsGallery() override;
    int SetShowVideoAsGallery(bool gallery) override;
    int EnableDualMonitor(int32_t enable) override;

    // The camera in use, the preview's options and the virtual background
    // (SimVideoSettings.cpp).
    int GetCurrentCameraID(QorString& deviceId) override;
    // Makes the camera of that id the one in use (the list's in-use flags follow).
    int SelectCameraDevice(const QorString& deviceId, int32_t flag, const QorString& deviceName,
                           const QorString& extra, int32_t notify) override;
    int RecheckDefaultCamera() override;
    // Writes the scripted ratio (setCaptureRatio); 0 without one or a view.
    int GetCaptureRatio(void* view, float* ratio) override;
    int SetMirrorMode(void* view, int32_t mode) override;
    int GetVideoScale(int32_t* scale) override;
    int SetVideoScale(int32_t scale) override;
    const QorVirtualBkgndSetting* GetVirtualBkgndSetting() override;
    int SetVirtualBkgndSetting(const QorVirtualBkgndSetting* setting) override;
    bool IsVirtualBkgndOn(void* view) override;
    bool EnableVirtualBkgnd(void* view, bool enable) override;
    // Both put a copy of the bitmap's size behind the view's video while the
    // view's processing is on; NO for a null view or bitmap, or while applying
    // fails (setVirtualBkgndFails).
    bool ApplyVirtualBkgndWithDetectedColor(void* view, const QorRGBABitmap* bitmap) override;
    bool ApplyVirtualBkgndWithPickedColor(void* view, const QorRGBABitmap* bitmap) override;
    // Writes the colour the camera shows (setPickableColor) and the picked flag
    // 1 while the view's processing is on and the point lies in the picture.
    bool PickVirtualBkgndColor(void* view, const QorRGBABitmap* bitmap, QorVirtualBkgndKey* key, float x,
                               float y) override;
    IQorVideoBkgndImageMgr* GetVideoVirtualBkMgr() override;
    int32_t GetHDVideo() override;
    int SetHDVideo(bool hd) override;
    int SetMyVideoSpotlighted(bool spotlighted) override;
    bool IsCaptureOriginalRatio() override;
    int SetCaptureOriginalRatio(bool original) override;
    bool IsFaceBeautyOn() override;
    int SetFaceBeauty(bool on) override;

    const std::string& currentCameraId() const { return m_currentCameraId; }
    void setCaptureRatio(std::optional<float> ratio) { m_captureRatio = ratio; }
    int32_t videoScale() const { return m_videoScale; }
    bool hdVideo() const { return m_hdVideo; }
    void setHDVideo(bool hd) { m_hdVideo = hd; }
    bool captureOriginalRatio() const { return m_captureOriginalRatio; }
    void setCaptureOriginalRatio(bool original) { m_captureOriginalRatio = original; }
    bool faceBeauty() const { return m_faceBeauty; }
    bool myVideoSpotlighted() const { return m_myVideoSpotlighted; }
    // The stored virtual-background setting.
    const QorVirtualBkgndSetting& virtualBkgndSetting() const { return m_virtualBkgndSetting; }
    void setVirtualBkgndSetting(QorVirtualBkgndSetting setting) { m_virtualBkgndSetting = std::move(setting); }
    void setPickableColor(uint32_t color) { m_pickableColor = color; }
    void setVirtualBkgndFails(bool fails) { m_virtualBkgndFails = fails; }
    // The image manager, or none (setHasImageMgr(false)).
    SimVideoBkgndImageMgr& imageMgr() { return m_imageMgr; }
    void setHasImageMgr(bool has) { m_hasImageMgr = has; }

    // What the plain queries answer.
    Answers& answers() { return m_answers; }

    // Statistics and the machine's figures: nothing is filled until a test
    // (or the demo) scripts them.
    int32_t GetStatisticInfo(void* record, uint32_t size) override;
    void GetUserStreamInfo(uint32_t userId, void* record, void* second) override;
    void GetSystemInfo(void* record) override;
    Qor::CStringT<char> GetProcessorDescription() override;
    void setStatisticRecord(std::vector<uint8_t> bytes, int32_t result = 1) { m_statistics = { std::move(bytes), result }; }
    void setUserStreamRecord(uint32_t userId, std::vector<uint8_t> bytes) { m_userStreams.set(userId, std::move(bytes)); }
    void setSystemInfoRecord(std::vector<uint8_t> bytes) { m_systemInfo = { std::move(bytes), 1 }; }
    void setProcessorDescription(std::string description) { m_processorDescription = std::move(description); }
    bool IsTurnOffVideoWhenJoin() override;
    int SetTurnOffVideoWhenJoin(bool turnOff) override;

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
    bool turnOffVideoWhenJoin() const { return m_turnOffVideoWhenJoin; }
    void setTurnOffVideoWhenJoin(bool turnOff) { m_turnOffVideoWhenJoin = turnOff; }
    // What the performance check reports: nothing, when the check does not run.
    struct Performance {
        int32_t level { 0 };
        int32_t dualMonitor { 0 };
        int32_t virtualBackground { 0 };
    };
    void setPerformance(std::optional<Performance> performance) { m_performance = performance; }
    void setCanShow49WallView(bool can) { m_canShow49WallView = can; }

    // Users whose video can be subscribed, and the kind of view each fills.
    void setHasVideo(uint32_t userId, bool has);
    void setViewPortType(uint32_t userId, int32_t type) { m_viewPortTypes[userId] = type; }
    // What a view shows, as the calls on it left it.
    struct ViewState {
        uint32_t userId { 0 };
        bool showing { false };
        bool previewing { false };
        int32_t height { 0 };
        int32_t width { 0 };
        int32_t aspectMode { 0 };
        int redraws { 0 };
        // The camera rendered there (StartRenderCamera); empty when none.
        std::string renderedCamera;
        // The 32-byte picture records by slot.
        std::map<int32_t, std::array<unsigned char, 32>> pictures;
        // The preview's mirror mode (-1: never set).
        int32_t mirrorMode { -1 };
        // Virtual background: processing on, and the size of the picture
        // put behind the person (0 x 0: none).
        bool virtualBackground { false };
        int32_t backgroundWidth { 0 };
        int32_t backgroundHeight { 0 };
        int backgroundApplies { 0 };
    };
    // Null for a view no call named, or one whose render was destroyed.
    const ViewState* viewState(const void* view) const;
    bool isMyVideoOn() const { return m_myVideoOn; }
    void setStartMyVideoFails(bool fails) { m_startMyVideoFails = fails; }
    struct ActiveUsers {
        uint32_t mainWindow { 0 };
        uint32_t secondScreen { 0 };
        uint32_t activeVideo { 0 };
    };
    ActiveUsers& activeUsers() { return m_activeUsers; }
    // The active speaker changed: the active video of each window without a
    // pinned user becomes theirs.
    void speakerChanged(uint32_t userId);
    void setCameraInControl(uint32_t userId, bool inControl);
    // Whose name a user's video shows the initials of (none: no initials).
    using NameOfUser = std::function<std::string(uint32_t userId)>;
    void setNameOfUser(NameOfUser nameOfUser) { m_nameOfUser = std::move(nameOfUser); }

private:
    Recorder m_recorder;
    Answers m_answers;
    ScriptedRecord m_statistics;
    ScriptedUserRecords m_userStreams;
    ScriptedRecord m_systemInfo;
    std::string m_processorDescription;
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
    bool m_turnOffVideoWhenJoin { false };
    std::optional<Performance> m_performance;
    bool m_canShow49WallView { false };
    ViewState& view(void* view) { return m_views[view]; }
    void repaint(void* view);
    uint32_t activeAfterPin(uint32_t pinned, uint32_t shown) const;
    std::set<uint32_t> m_withVideo;
    std::map<uint32_t, int32_t> m_viewPortTypes;
    std::map<const void*, ViewState> m_views;
    bool m_myVideoOn { false };
    bool m_startMyVideoFails { false };
    ActiveUsers m_activeUsers;
    std::set<uint32_t> m_camerasInControl;
    NameOfUser m_nameOfUser;
    bool applyBackground(void* view, const QorRGBABitmap* bitmap);
    std::string m_currentCameraId;
    std::optional<float> m_captureRatio;
    int32_t m_videoScale { 2 };
    bool m_hdVideo { false };
    bool m_captureOriginalRatio { false };
    bool m_faceBeauty { false };
    QorVirtualBkgndSetting m_virtualBkgndSetting;
    uint32_t m_pickableColor { 0xff00ff00u };
    bool m_virtualBkgndFails { false };
    SimVideoBkgndImageMgr m_imageMgr;
    bool m_hasImageMgr { true };
};

} // namespace sim
