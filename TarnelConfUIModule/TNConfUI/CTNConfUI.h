#pragma once

#include <cstdint>

#include "business/IQorConfUIAPI.h"

// The in-meeting sink: the object the conference module calls with every
// meeting event, found by the host as "velaus.class.IQorConfUIAPI", and the
// holder of the conference interface that the rest of the module reaches
// through g_pConfUI. It is the third part of the module client and lives as
// long as it.
//
// Each slot turns its call into a notification on the conference event bus
// or a call on a manager of the module. Two rules silence it: once the
// meeting is being left (the leaving flag) the guarded slots return at once,
// and while the local user is in the waiting room or on hold only the events
// of the meeting's life get through.
class CTNConfUI : public IQorConfUIAPI {
public:
    CTNConfUI() = default;
    ~CTNConfUI() override;
    CTNConfUI(const CTNConfUI&) = delete;
    CTNConfUI& operator=(const CTNConfUI&) = delete;

    // Null until "com.Vela.app.mainboard.notifyAfterInit" binds it; the
    // conference module keeps it.
    IQorConfMgrAPI* GetConfMgrAPI() const { return m_pConfMgrAPI; }
    void SetConfMgrAPI(IQorConfMgrAPI* api) { m_pConfMgrAPI = api; }
    // 1 once the meeting is being left; never cleared.
    uint32_t GetLeavingFlag() const { return m_leavingFlag; }
    void SetLeavingFlag(uint32_t flag) { m_leavingFlag = flag; }

    // 1 unless the local user is in the waiting room or on hold.
    int OnDeviceStatusChanged(uint32_t status, uint32_t param, uint32_t handle) override; // 0
    int OnUserEvent(uint32_t event, uint32_t value) override;                             // 6
    int OnRosterEvent(uint32_t event, const QorRosterChange_s* const* list, uint32_t count) override; // 7
    int OnConfStatusEvent(uint32_t event, uint32_t value) override;                       // 8
    int OnMeetingStartupEvent(uint32_t event, uint32_t value) override;                   // 9
    int OnCameraControlEvent(uint32_t event, const CameraControlRecord_s* records, uint32_t count) override; // 10
    int OnInvitationSent(const QorString& text) override;                                 // 15
    void OnConfResultCode(const QorString& codeText) override;                            // 16
    int ShowMeetingUI(bool show) override;                                                // 19
    int OnChatMessage(const QorString& text) override;                                    // 27
    void OnChatFileSent(const QorString& messageId, uint32_t result) override;            // 28
    void OnChatFileProgress(const QorString& messageId, uint32_t ratio, uint32_t completeSize,
                            uint32_t bitPerSecond) override;                              // 29
    void OnChatFileStateChanged(const QorString& text) override;                          // 30
    int OnClosedCaptionMessage(const QorString& messageId, const QorString& caption) override; // 31
    int OnClosedCaptionRealtime(const QorString& caption) override;                       // 32
    void OnSharedWindowStateChanged(uint32_t event, uint32_t value) override;             // 36
    void OnAnnotationStateChanged(uint32_t event) override;                               // 37
    void OnAnnotationObjectChanged(uint32_t event, void* pointer) override;               // 38
    int OnConfirmMeetingInfo(bool result, bool hasPassword, bool hasScreenName) override; // 39
    int OnConfirmPasswordValidateResult(bool result, bool needWait) override;             // 40
    int OnConfirmMeetingStatus(bool canJoinNow, bool hasScreenName) override;             // 41
    void OnPTUserLogin(int32_t code) override;                                            // 42
    int GetUserPicture(uint32_t userId, uint8_t* buffer, uint32_t* size) override;        // 43
    void OnWebinarNeedRegister(uint32_t value) override;                                  // 46
    void OnCastrelCheckUpdate(uint32_t ignored, const QorString& latestVersion, const QorString& downloadURL,
                              const QorString& packageSha256) override; // 49
    void OnPTSIPStatusChanged(uint32_t status) override;                                  // 51
    void OnSupportCenterRemoteControlRequest(uint32_t userId, uint32_t type) override;    // 53
    void OnSupportCenterRemoteControlResponse(uint32_t userId, uint32_t type, bool approved) override; // 54
    void OnMyVideoDeviceRunStarted(uintptr_t handle, uint32_t value) override;            // 57
    void OnVirtualBackgroundImageDownloaded(const QorString& imagePath) override;         // 58
    int OnLowSpeakerVolumeDetected() override;                                            // 63
    void OnCloudStorageInfo(int32_t result, const CloudStorageInfo_s* record) override;   // 65
    void OnCloudRecordStorageChecked(int32_t result, bool flag) override;                 // 66
    void OnAudioButtonUpdate(uint32_t value) override;                                    // 67
    int AskToLeave(uint32_t value) override;                                              // 68, Pso 1
    void OnPTLoginSuccess(const QorString& velaId, const QorString& userName, const QorString& snsId,
                          int32_t snsType) override;                                      // 69

private:
    bool isLeaving() const { return m_leavingFlag != 0; }
    // The local user is in the waiting room or on hold.
    static bool isInSilentMode();
    // The conference status says the id is the local user's; NO without it.
    bool isMyself(uint32_t userId) const;
    void applyUserEvent(uint32_t event, uint32_t value);
    void applyConfStatusEvent(uint32_t event, uint32_t value);
    void onRosterChange(const QorRosterChange_s* list, uint32_t count);
    void onAudioStatus(const QorRosterChange_s* list, uint32_t count);
    void onLeave(uint32_t leaveCode);

    IQorConfMgrAPI* m_pConfMgrAPI { nullptr };
    uint32_t m_leavingFlag { 0 };
};

// The sink of the module client that InitModule made; null before and after,
// and after a reset of the process state between tests.
extern CTNConfUI* g_pConfUI;

// g_pConfUI; logs "Assert failed: g_pConfUI. " first when it is null.
CTNConfUI* get_conf_ui_sink();
