#pragma once

#include <cstdint>

#include "business/INotifcationHandler.h"
#include "business/IQorDeviceUIAPI.h"
#include "business/ITNPTAppSink.h"
#include "business/IVelaUserServiceSink.h"
#include "qorlib/CTimerProc.h"
#include "qorlib/IQorMessageQueueService.h"

class CNotifyIconMgr;
class IVelaCalendarSink;

// The pre-meeting sink: the object the business layer calls back with every
// pre-meeting event, and the holder of the business interfaces that the rest
// of the module reaches through g_pPTUI. It is the third part of the module
// client and lives as long as it.
//
// Slots not handled here answer their interface's "nothing happened".
class CTNPTUI : public ITNPTAppSink,
               public Qor::CTimerProc,
               public IQorDeviceUIAPI,
               public INotifcationHandler,
               public IVelaUserServiceSink {
public:
    CTNPTUI();
    ~CTNPTUI() override;
    CTNPTUI(const CTNPTUI&) = delete;
    CTNPTUI& operator=(const CTNPTUI&) = delete;

    // The five wrapped event groups: each turns its event into a
    // notification on the pre-meeting bus while its group's wrapper exists.
    void OnPTAppEvent(uint32_t event, uint32_t value) override;                      // 9
    void OnIMEvent(uint32_t event, uint32_t ignored, uintptr_t itemOrValue) override; // 10
    void OnFavoriteEvent(int32_t kind, uint32_t result) override;                   // 11
    // Forwards every event to the calendar sink afterwards, when one is set.
    void OnScheduleEvent(uint32_t event, uint32_t result, void* record) override; // 13
    void OnDomainUserSearchResult(uint32_t, uint32_t result, uint32_t, const DomainUserList* entries) override; // 15
    void OnFavoriteAvatarReady(const QorString& userID) override;                                     // 16
    void OnReleaseNote(const QorString& version, const QorString& note) override;                     // 21
    // 1 once posted; 0 without the auxiliary wrapper. May come on any thread.
    int OnProxyAuthenticationRequest(const QorString& host, uint32_t port, const QorString& description) override; // 22

    // Requests relayed from the meeting side and from web starts.
    void OnIPCEvent(uint32_t event, uint32_t value, void* item) override; // 12

    // Slots that act on windows, managers and helpers directly. Without the
    // sink wrapper they do nothing (answering 0, or 1 for the device slots).
    void OnTranscodeRecordings(const QorString& paths, int64_t fileID) override; // 17
    void OnPairingResult(int64_t meetingID, uint32_t result) override;         // 18
    // Opens the path with its default program; needs no wrapper.
    void OnOpenPath(const QorString& path) override;                                     // 19
    void OnSSOVanityURL(uint32_t, uint32_t result, const QorString& url) override;      // 29
    int OnCertificateEvent(VelaCertEvent_s* item) override;                             // 32
    void OnDirectShareStatus(uint32_t status) override;                                 // 33
    void OnGoogleSignInResult(const QorString& result, uint32_t errorCode, const QorString& errorText) override; // 35
    void OnGoogleRefreshTokenResult(const QorString& result, const QorString& refreshToken, int32_t errorCode,
                                    const QorString& errorText) override; // 36
    void OnFacebookSignInResult(const QorString& result, uint32_t expiresIn, int32_t errorCode,
                                const QorString& errorText) override;    // 37
    void OnIPAddressChanged(const QorString& oldIP, const QorString& newIP) override; // 39
    void OnRestrictedDomain(int32_t kind, int32_t code) override;                     // 40
    int OnSIPSDKCheckUpdate(const QorString& version, const QorString& downloadURL, const QorString& releaseNote,
                            const QorString& requestId, int32_t result) override; // 41
    int OnCheckUpdateResult(const QorString& version, const QorString& downloadURL, const QorString& releaseNote,
                            const QorString& requestId, uint32_t result) override; // 43
    int IsInSIPCall() override;                                                    // 45
    void OnPrivacyNotice(const QorString& first, const QorString& second) override; // 48
    void OnSignOutRequest() override;                                              // 49
    void OnInvalidVersion(const QorString& version) override;                      // 51
    // The partner softphone's events (also the second table's slots 4 to 6).
    void OnCorvaneMeetingStatus(int32_t status, const int64_t* meetingNumber) override; // 53
    void OnCorvaneUserState(const CorvaneUserState_s* state) override;                  // 54
    void OnCorvaneCommandResult(const CorvaneCommandResult_s* result) override;         // 55
    // Also the device-UI table's slots 0 and 1.
    int OnDeviceStatusChanged(uint32_t status, uint32_t param, uint32_t handle) override; // 56
    int OnDeviceLevelChanged(uint32_t level, uint32_t, int32_t isMicrophone) override;    // 57
    // Also the user-service table's slot 0.
    void OnSSOSitesFetched(uint32_t value) override; // 73

    // Each hands one integer to the handlers listed under its id.
    void NotifyHandlers_Id1(int32_t value) override;  // 59
    void NotifyHandlers_Id6(int32_t value) override;  // 60
    void NotifyHandlers_Id9(int32_t value) override;  // 61
    void NotifyHandlers_Id14(int32_t value) override; // 62
    void NotifyHandlers_Id7(int32_t value) override;  // 70
    void NotifyHandlers_Id11(int32_t value) override; // 71
    void NotifyHandlers_Id12(int32_t value) override; // 72
    // Sink slot 74 and the handler part's hook alike: lists the handler part
    // in the registry.
    void RegisterNotificationHandler() override;
    // The sink's own handler callback ignores every event.
    void OnNotification(uint32_t id, void* data, void* reserved) override;
    // Nothing starts the sink's timer.
    void OnTimer() override { }

    // Looks "velaus.class.ITNPTAppAPI" up and registers the sink and its
    // user-service part with it.
    void BindPTAppAPI();
    // Looks "velaus.class.IQorConfMgrAPI" up through the kept service and
    // registers the device-UI part with it.
    void BindConfMgrAPI();
    // Takes the device-UI part off the conference interface and forgets the
    // interface, which the host is about to destroy. Nothing without a kept
    // service or interface.
    void UnbindConfMgrAPI();

    ITNPTAppAPI* GetPTAppAPI() const { return m_pPTAppAPI; }
    IQorConfMgrAPI* GetConfMgrAPI() const { return m_pConfMgrAPI; }
    IVelaCalendarSink* GetCalendarSink() const { return m_pCalendarSink; }
    void SetCalendarSink(IVelaCalendarSink* sink) { m_pCalendarSink = sink; }
    CNotifyIconMgr* GetNotifyIconMgr() const { return m_pNotifyIconMgr; }
    // Takes the icon animator over.
    void SetNotifyIconMgr(CNotifyIconMgr* manager);
    // The message-queue service the business interfaces were found on.
    void SetMQService(Qor::IQorMessageQueueService* service) { m_pMQService = service; }

private:
    void DispatchToHandlers(uint32_t id, int32_t value);
    // Takes the sink's parts off the business interfaces that still exist.
    void UnregisterSinks();
    void PostScheduleResult(const char* name, uint32_t result, const ScheduleResult_s* record, bool originalNumber);

    ITNPTAppAPI* m_pPTAppAPI { nullptr };
    IQorConfMgrAPI* m_pConfMgrAPI { nullptr };
    CNotifyIconMgr* m_pNotifyIconMgr { nullptr };
    IVelaCalendarSink* m_pCalendarSink { nullptr };
    Qor::IQorMessageQueueService* m_pMQService { nullptr };
};

// The sink of the module client that InitModule made; null before and after,
// and after a reset of the process state between tests.
extern CTNPTUI* g_pPTUI;

// g_pPTUI; logs "Assert failed: g_pPTUI. " under the source "TNPTUI" first
// when it is null.
CTNPTUI* get_ptui();
