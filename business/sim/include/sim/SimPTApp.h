#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <set>
#include <vector>

#include "business/FileContentMgr.h"
#include "business/IFBAuthHelper.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTRealNameAuthHelper.h"
#include "business/ITNPTSettingHelper.h"
#include "business/ITTNIMHelper.h"
#include "business/ITTNPTBuddyHelper.h"
#include "business/IVelaMessenger.h"
#include "business/LinkCrawler.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"
#include "sim/SimBreakoutHelper.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimStub.h"
#include "sim/SimUserProfile.h"
#include "sim/SimUserService.h"

namespace sim {

// The helpers the pre-meeting application interface hands out. Each can be
// made absent, so that its getter answers null.
enum class PTAppHelper {
    MeetingHelper,
    BuddyHelper,
    SettingHelper,
    Messenger,
    FileContentMgr,
    LinkCrawler,
    FBAuthHelper,
    UserProfile,
    IMHelper,
    RealNameAuthHelper,
    BreakoutHelper,
    UserService,
};

// The simulated pre-meeting application ("velaus.class.ITNPTAppAPI"): all six
// tables, every call written to the log under its table's name and slot. It
// keeps the sinks the module registers and answers from state a test or the
// host sets.
class SimPTApp final : public ITNPTAppAPI {
public:
    explicit SimPTApp(CallLog& log);
    ~SimPTApp();
    SimPTApp(const SimPTApp&) = delete;
    SimPTApp& operator=(const SimPTApp&) = delete;

    // Primary table.
    int RegisterSink(ITNPTAppSink* sink) override;
    ITNPTMeetingHelper* GetMeetingHelper() override;
    ITTNPTBuddyHelper* GetBuddyHelper() override;
    ITNPTSettingHelper* GetSettingHelper() override;
    IVelaMessenger* GetMessenger() override;
    FileContentMgr* GetFileContentMgr() override;
    LinkCrawler* GetLinkCrawler() override;
    IFBAuthHelper* GetFBAuthHelper() override;
    ITTNPTUserProfile* GetUserProfile() override;
    ITTNIMHelper* GetIMHelper() override;
    ITNMeetingItem* GetCurrentMeetingItem() override;
    ITNPTRealNameAuthHelper* GetRealNameAuthHelper() override;
    bool CanAccessVelaWebservice() override;
    bool GetMyName(QorString& name) override;
    int32_t GetBossCount() override;
    bool GetBossInfo(int32_t index, BossInfo& info) override;
    bool SendCommandToConf(int32_t code, const QorString& data, const QorString& extra) override;
    bool GetTeleConfInfo(QorString& callInNumber, QorString& h323Gateway, int32_t& phoneId, int64_t& accessCode,
                         QorString& tollFreeNumber) override;
    bool GetH323Password(QorString& password) override;
    ITNPTBreakoutHelper* GetBreakoutHelper() override;
    int GetProxyCredential(const QorString& url, int32_t& port, QorString& host, int32_t& type, QorString& userName,
                           QorString& password) override;
    void RetrieveAccountInfo() override;
    bool IsFeedbackOff() override;
    bool IsRecordOff() override;
    bool IsSupportCMR() override;
    bool NavigateVendorURL(const QorString& url, int32_t action) override;
    bool GetEmailInvitationBody(const QorString& meetingId, QorString& body) override;
    bool GetEmailInvitationTitle(const QorString& meetingId, QorString& title) override;
    bool GetJoinURL(const QorString& meetingId, QorString& url) override;
    void RefreshCalendarConfig() override;

    // User-interface command log table.
    void IconTray(int32_t command, const QorString& param) override;
    void SettingDlg(int32_t command, const QorString& param) override;
    void StartGroupVideo(int32_t command, uint32_t buddyCount, uint32_t emailCount) override;
    void BuddyList(int32_t command, const QorString& param) override;
    void ChatWindow(int32_t command, const QorString& param) override;
    void MainWindow(int32_t command, const QorString& param) override;
    void BubbleWindow(int32_t command, const QorString& param) override;
    void LoginWindow(int32_t command, const QorString& param) override;
    void InviteBuddyWindow(int32_t command, const QorString& param) override;
    void CallingWindow(int32_t command, const QorString& param) override;

    // The meeting, unused and scheduling tables carry no operation yet; their
    // first slot is logged so that a call through each table can be seen.
    int MeetingReserved_0() override;
    int UnusedReserved_0() override;
    int ScheduleReserved_0() override;

    // Meeting table.
    bool GetActiveMeetingNumber(QorString& number) override;
    uint64_t GetActiveMeetingId() override;
    bool StartMeeting(int64_t number) override;
    void StartScheduleConfirm(int64_t number, bool join) override;

    // Scheduling table.
    int32_t IsScheduleMeetingSupported() override;

    // Account table.
    int RegisterUserServiceSink(IVelaUserServiceSink* sink) override;
    IVelaUserService* GetUserService() override;

    // The sinks the module registered (null when none).
    ITNPTAppSink* sink() const { return m_sink; }
    IVelaUserServiceSink* userServiceSink() const { return m_userServiceSink; }

    // State a test or the host sets.
    void setSignedInUser(const QorString& name, const QorString& email);
    void setSignedOut();
    bool isSignedIn() const { return m_signedIn; }
    const QorString& userName() const { return m_userName; }
    const QorString& userEmail() const { return m_userEmail; }
    void setCanAccessVelaWebservice(bool can) { m_canAccessWebservice = can; }
    void setBosses(std::vector<BossInfo> bosses) { m_bosses = std::move(bosses); }
    void setHelperAvailable(PTAppHelper helper, bool available);
    bool isHelperAvailable(PTAppHelper helper) const { return !m_absentHelpers.contains(helper); }
    // While in a meeting, GetCurrentMeetingItem answers the meeting's item.
    void setInMeeting(bool inMeeting) { m_inMeeting = inMeeting; }

    // The telephone details of the running meeting (none while unset).
    struct TeleConfInfo {
        QorString callInNumber;
        QorString h323Gateway;
        int32_t phoneId { 0 };
        int64_t accessCode { 0 };
        QorString tollFreeNumber;
    };
    void setTeleConfInfo(std::optional<TeleConfInfo> info) { m_teleConfInfo = std::move(info); }
    void setH323Password(std::optional<QorString> password) { m_h323Password = std::move(password); }
    // The proxy credentials answered for every address (none while unset).
    void setProxyCredential(std::optional<std::pair<QorString, QorString>> credential) { m_proxyCredential = std::move(credential); }
    void setPolicies(bool feedbackOff, bool recordOff, bool supportCMR);
    // The meeting the user is in: number 0 means none.
    void setActiveMeeting(uint64_t number) { m_activeMeetingNumber = number; }
    void setScheduleMeetingSupported(int32_t answer) { m_scheduleMeetingSupported = answer; }
    // The invitation texts of a meeting ID; an ID without them is answered NO.
    struct InvitationTexts {
        QorString body;
        QorString title;
        QorString joinURL;
    };
    void setInvitationTexts(const QorString& meetingId, InvitationTexts texts) { m_invitationTexts[meetingId] = std::move(texts); }
    // What the requests of the application answer (NO until set).
    template <class M, class V>
    void setAnswer(M operation, V&& value) { m_answers.set(operation, std::forward<V>(value)); }

    SimMeetingHelper& meetingHelper() { return *m_meetingHelper; }
    SimBreakoutHelper& breakoutHelper() { return m_breakoutHelper; }
    SimUserProfile& userProfile() { return *m_userProfile; }
    SimUserService& userService() { return *m_userService; }
    SimMeetingItem* currentMeetingItem() { return &m_currentMeetingItem; }

private:
    template <class T>
    T* offered(PTAppHelper helper, T* object) const { return isHelperAvailable(helper) ? object : nullptr; }

    bool invitationText(const QorString& meetingId, QorString InvitationTexts::*text, QorString& answer) const;

    Recorder m_recorder;
    Answers m_answers;
    std::map<QorString, InvitationTexts> m_invitationTexts;
    ITNPTAppSink* m_sink { nullptr };
    IVelaUserServiceSink* m_userServiceSink { nullptr };

    std::unique_ptr<SimUserProfile> m_userProfile;
    std::unique_ptr<SimMeetingHelper> m_meetingHelper;
    std::unique_ptr<SimUserService> m_userService;
    SimStub<ITTNPTBuddyHelper> m_buddyHelper;
    SimStub<ITNPTSettingHelper> m_settingHelper;
    SimStub<IVelaMessenger> m_messenger;
    SimStub<FileContentMgr> m_fileContentMgr;
    SimStub<LinkCrawler> m_linkCrawler;
    SimStub<IFBAuthHelper> m_fbAuthHelper;
    SimStub<ITTNIMHelper> m_imHelper;
    SimStub<ITNPTRealNameAuthHelper> m_realNameAuthHelper;
    SimMeetingItem m_currentMeetingItem;
    SimBreakoutHelper m_breakoutHelper;

    std::set<PTAppHelper> m_absentHelpers;
    bool m_signedIn { false };
    QorString m_userName;
    QorString m_userEmail;
    bool m_canAccessWebservice { true };
    std::vector<BossInfo> m_bosses;
    bool m_inMeeting { false };
    std::optional<TeleConfInfo> m_teleConfInfo;
    std::optional<QorString> m_h323Password;
    std::optional<std::pair<QorString, QorString>> m_proxyCredential;
    bool m_feedbackOff { false };
    bool m_recordOff { false };
    bool m_supportCMR { false };
    uint64_t m_activeMeetingNumber { 0 };
    int32_t m_scheduleMeetingSupported { 0 };
};

} // namespace sim
