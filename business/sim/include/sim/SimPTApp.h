#pragma once

#include <memory>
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
#include "sim/Recorder.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimStub.h"
#include "sim/SimUserProfile.h"
#include "sim/SimUserService.h"

namespace sim {

// The helpers the pre-meeting application interface hands out. Each can be
// made absent, so that its getter answers null.
enum class PTAppHelper {
    MeetingHelper,      // slot 9
    BuddyHelper,        // 10
    SettingHelper,      // 11
    Messenger,          // 18
    FileContentMgr,     // 19
    LinkCrawler,        // 25
    FBAuthHelper,       // 30
    UserProfile,        // 31
    IMHelper,           // 34
    RealNameAuthHelper, // 49
    UserService,        // account table 5
};

// The simulated pre-meeting application ("velaus.class.ITNPTAppAPI"): all six
// tables, every call written to the log under its table's name and slot (the
// primary table's as "ITNPTAppAPI"). It keeps the sinks the module registers
// and answers from state a test or the host sets.
class SimPTApp final : public ITNPTAppAPI {
public:
    static constexpr const char* kPrimary = "ITNPTAppAPI";
    static constexpr const char* kUICommandLog = "ITNPTAppUICommandLogAPI";
    static constexpr const char* kMeeting = "ITNPTAppMeetingAPI";
    static constexpr const char* kUnused = "ITNPTAppUnusedAPI";
    static constexpr const char* kAccount = "ITNPTAppAccountAPI";
    static constexpr const char* kSchedule = "ITNPTAppScheduleAPI";

    explicit SimPTApp(CallLog& log);
    ~SimPTApp();
    SimPTApp(const SimPTApp&) = delete;
    SimPTApp& operator=(const SimPTApp&) = delete;

    // Primary table.
    int RegisterSink(ITNPTAppSink* sink) override;                 // 8
    ITNPTMeetingHelper* GetMeetingHelper() override;               // 9
    ITTNPTBuddyHelper* GetBuddyHelper() override;                  // 10
    ITNPTSettingHelper* GetSettingHelper() override;               // 11
    IVelaMessenger* GetMessenger() override;                       // 18
    FileContentMgr* GetFileContentMgr() override;                  // 19
    LinkCrawler* GetLinkCrawler() override;                        // 25
    IFBAuthHelper* GetFBAuthHelper() override;                     // 30
    ITTNPTUserProfile* GetUserProfile() override;                  // 31
    ITTNIMHelper* GetIMHelper() override;                          // 34
    ITNMeetingItem* GetCurrentMeetingItem() override;              // 47
    ITNPTRealNameAuthHelper* GetRealNameAuthHelper() override;     // 49
    bool CanAccessVelaWebservice() override;                       // 55
    bool GetMyName(QorString& name) override;                      // 88
    int32_t GetBossCount() override;                               // 132
    bool GetBossInfo(int32_t index, BossInfo& info) override;      // 133
    bool SendCommandToConf(int32_t code, const QorString& data, const QorString& extra) override; // 159

    // User-interface command log table.
    void IconTray(int32_t command, const QorString& param) override;                       // 0
    void SettingDlg(int32_t command, const QorString& param) override;                     // 2
    void StartGroupVideo(int32_t command, uint32_t buddyCount, uint32_t emailCount) override; // 3
    void BuddyList(int32_t command, const QorString& param) override;                      // 4
    void ChatWindow(int32_t command, const QorString& param) override;                     // 5
    void MainWindow(int32_t command, const QorString& param) override;                     // 6
    void BubbleWindow(int32_t command, const QorString& param) override;                   // 7
    void LoginWindow(int32_t command, const QorString& param) override;                    // 8
    void InviteBuddyWindow(int32_t command, const QorString& param) override;              // 9
    void CallingWindow(int32_t command, const QorString& param) override;                  // 10

    // The meeting, unused and scheduling tables carry no operation yet; their
    // first slot is logged so that a call through each table can be seen.
    int MeetingReserved_0() override;  // 0
    int UnusedReserved_0() override;   // 0
    int ScheduleReserved_0() override; // 0

    // Account table.
    int RegisterUserServiceSink(IVelaUserServiceSink* sink) override; // 4
    IVelaUserService* GetUserService() override;                      // 5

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

    SimMeetingHelper& meetingHelper() { return *m_meetingHelper; }
    SimUserProfile& userProfile() { return *m_userProfile; }
    SimUserService& userService() { return *m_userService; }
    ITNMeetingItem* currentMeetingItem() { return &m_currentMeetingItem; }

private:
    template <class T>
    T* offered(PTAppHelper helper, T* object) const { return isHelperAvailable(helper) ? object : nullptr; }
    void logUICommand(int slot, const char* operation, int32_t command, const QorString& param);

    Recorder m_recorder;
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
    SimStub<ITNMeetingItem> m_currentMeetingItem;

    std::set<PTAppHelper> m_absentHelpers;
    bool m_signedIn { false };
    QorString m_userName;
    QorString m_userEmail;
    bool m_canAccessWebservice { true };
    std::vector<BossInfo> m_bosses;
    bool m_inMeeting { false };
};

} // namespace sim
