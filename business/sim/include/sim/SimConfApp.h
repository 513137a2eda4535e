#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "business/IQorAnnotationAPI.h"
#include "business/IQorAttentionTrackMgrAPI.h"
#include "business/IQorChatComponent.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfUIAPI.h"
#include "business/IQorFeedbackMgrAPI.h"
#include "business/IQorPollAPI.h"
#include "business/IQorPrivacyConsent.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorUserList.h"
#include "business/IVelaChatInWebinar.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"
#include "sim/SimAnnotation.h"
#include "sim/SimAttentionTrackMgr.h"
#include "sim/SimPoll.h"
#include "sim/SimFeedbackMgr.h"
#include "sim/SimAudio.h"
#include "sim/SimBOMgr.h"
#include "sim/SimChatInWebinar.h"
#include "sim/SimChatStore.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "sim/SimPrivacyConsent.h"
#include "sim/SimQAComponent.h"
#include "sim/SimRaiseHandInWebinar.h"
#include "sim/SimRecord.h"
#include "sim/SimShare.h"
#include "sim/SimStub.h"
#include "sim/SimUser.h"
#include "sim/SimUserList.h"
#include "sim/SimVideo.h"

namespace sim {

// The sub-interfaces the conference interface hands out. Each can be made
// absent, so that its getter answers null.
enum class ConfPart {
    ConfStatus,
    Audio,
    Video,
    Share,
    Annotation,
    Record,
    QAComponent,
    RaiseHandInWebinar,
    ChatInWebinar,
    ChatComponent,
    AttentionTrackMgr,
    FeedbackMgr,
    Poll,
    BOMgr,
    UserList,
    RemoteControlUserList,
    ConfContext,
    PrivacyConsent,
};

// The simulated conference interface ("velaus.class.IQorConfMgrAPI"): every
// call written to the log. A meeting is
// running unless a test says otherwise; without one, every sub-interface and
// user getter answers null. It keeps the device-status sink the pre-meeting
// module registers (RegisterDeviceUISink) and the in-meeting sink the host hands it.
class SimConfApp final : public IQorConfMgrAPI {
public:
    explicit SimConfApp(CallLog& log);
    ~SimConfApp();
    SimConfApp(const SimConfApp&) = delete;
    SimConfApp& operator=(const SimConfApp&) = delete;

    int HandleUserCmd(int32_t cmd, uint32_t userId) override;
    int HandleConfCmd(int32_t cmd) override;
    int RegisterDeviceUISink(IQorDeviceUIAPI* sink) override;
    int UpdateMeetingReminder(int32_t reason) override;
    bool IsShowConnectedTime() override;
    int SetShowConnectedTime(bool show) override;
    // The number of participants the meeting holds (0 without a meeting),
    // whatever the arguments.
    int32_t GetUserCount(int32_t arg1, int32_t arg2) override;
    IQorUser* GetUserById(uint32_t userId) override;
    IQorConfStatus* GetConfStatusObj() override;
    IQorAudioAPI* GetAudioObj() override;
    IQorVideoAPI* GetVideoObj() override;
    IQorShareAPI* GetShareObj() override;
    IQorAnnotationAPI* GetAnnotationObj(void* shareView) override;
    IQorRecordAPI* GetRecordObj() override;
    IVelaQAComponent* GetQAComponent() override;
    IVelaRaiseHandInWebinar* GetRaiseHandInWebinar() override;
    IVelaChatInWebinar* GetChatInWebinar() override;
    IQorChatComponent* GetChatComponent() override;
    IQorAttentionTrackMgrAPI* GetAttentionTrackMgr() override;
    IQorFeedbackMgrAPI* GetFeedbackMgr() override;
    IQorPollAPI* GetPollObj() override;
    IQorBOMgrAPI* GetBOMgr() override;
    IQorUserList* GetUserList() override;
    IQorUserList* GetRemoteControlUserList() override;
    IQorConfContext* GetConfContext() override;
    int ReportConfResultCode(const QorString& codeText, int32_t arg1, int32_t arg2) override;
    int ShowInviteWindow(int32_t windowLevel, int32_t reserved) override;
    int SendConfCommandText(const QorString& text) override;
    int ResponseRemoteSupport(uint32_t userId, int32_t type, bool approved) override;
    int RestartForRemoteSupport() override;
    int CheckCloudStorage() override;
    bool RequestRemoteSupport(uint32_t userId, int32_t type) override;
    void WriteMonitorLog(const QorString& text, const QorString& content) override;
    bool IsCurrentCorpUser() override;
    bool IsCurrentPaidUser() override;
    // Refused unless a test answers true; the check's result is raised by the test.
    bool ClaimHostWithKey(const QorString& key) override;
    int ClaimHostByLogin() override;
    bool RenameUser(const QorString& name, uint32_t userId) override;
    bool IsWaitingRoomOnEntry() override;
    int SetWaitingRoomOnEntry(bool on) override;
    // Refused unless a test answers true.
    bool PromoteAttendeeToPanelist(const QorString& jid) override;
    bool DemotePanelistToAttendee(const QorString& jid) override;
    // The chat, answered from chat() (see there).
    bool SendChat(uint32_t receiverId, const QorString& text, bool toAllPanelists, bool notShowUI,
                  uint32_t attendeeId) override;
    bool SendWebinarChatToAllPanelists(const QorString& text) override;
    bool SendWebinarChatToIndividual(const QorString& text, const QorString& receiverJID, bool ccToAllPanelists) override;
    int32_t GetChatMessageCount() override;
    bool GetChatMessageIDByIndex(uint32_t index, QorString& messageId, bool& isNotification) override;
    IQorChatMessageItem* GetChatMessageItemByID(const QorString& messageId) override;
    int32_t GetChatMessageInfoByID(const QorString& messageId, uint32_t& senderId, uint32_t& receiverId,
                                   QorString& content, int64_t& time) override;
    void UpdateChattedAttendees() override;
    bool IsAllowAttendeeChat() override;
    uint32_t SendChatFile(const QorString& path, uint32_t receiverId) override;
    uint32_t DownloadChatFile(const QorString& messageId, const QorString& path) override;
    bool PauseChatFileTransfer(const QorString& messageId) override;
    bool ResumeChatFileTransfer(const QorString& messageId) override;
    bool CancelChatFileTransfer(const QorString& messageId) override;
    int SaveChat() override;
    int SetChatLabels(const QorString& privately, const QorString& from, const QorString& to,
                      const QorString& allPanelists, const QorString& commaAllPanelists) override;
    bool SendConfCommand(int32_t cmd) override;
    bool IsPanelistVoteAllowed() override;
    int32_t IsCloudRecordEnabled() override;
    int RequestUserCMRStorageInfo() override;
    // The Q&A options of qaOptions(), which commands 110 to 117 change.
    bool IsAllowAskQuestionAnonymously() override;
    bool IsAllowAttendeeViewAllQuestion() override;
    bool IsAllowAttendeeUpvoteQuestion() override;
    bool IsAllowAttendeeAnswerQuestion() override;
    // The running meeting's user whose messaging id that is (the lowest user
    // id when several are); null for an empty id.
    IQorUser* GetUserByJID(const QorString& jid) override;
    int32_t GetLastNetworkErrorCode() override;
    int32_t IsAutoStartShare() override;
    // Non-zero unless a test or scenario answers otherwise.
    int32_t CanUnmuteSelf() override;
    int32_t IsUnmuteSelfDisallowed() override;
    bool IsPlayChimeOn() override;
    int SetPlayChime(bool on) override;
    int32_t ShouldShowVideoUIBeforeReady() override;
    bool IsShareLocked() override;
    bool IsViewOnly() override;
    bool IsViewOnlyClientOnMMR() override;
    bool IsConnectVOIPTipDone() override;
    bool IsSelectAudioDeviceDone() override;
    bool IsLegalConfNumber(const QorString& number) override;
    bool CanShowCCButton() override;
    int32_t GetPanelistUserCount() override;
    int32_t GetViewOnlyUserCount() override;
    int32_t GetViewOnlyTelephoneUserCount() override;
    int32_t IsNoOneSendingVideo() override;
    int32_t IsNoVideoMeeting() override;
    bool IsUserOriginalOrAltHostByJID(const QorString& jid) override;
    bool CanSaveChat() override;
    int LogClientAction(const QorString& object, const QorString& action, const QorString& param) override;
    // Writes the name setActiveSpeakerName gave.
    int GetActiveSpeakerName(QorString& name) override;
    // Both marks are read back by their queries.
    int SetConnectVOIPTipDone(int32_t done) override;
    int SetSelectAudioDeviceDone(int32_t done) override;
    // The first participant who types the captions.
    IQorUser* GetClosedCaptionEditor() override;
    // The participants whose silent-mode state is 0, whatever the argument.
    int32_t GetUserCountWithoutWaiting(int32_t arg) override;
    int32_t GetPureCallInUserCount() override;
    // Writes the sign-in setPTLoginInfo gave.
    int GetPTLoginInfo(QorString& userName, QorString& text2, QorString& text3, int32_t& loginType) override;
    int SendEndMeetingFeedback() override;
    // The mirroring receiver: a request is refused (false) until an answer
    // is set; an accepted one sends that answer to the in-meeting sink on the
    // main run loop's next pass, as the business layer answers later.
    bool CheckCastrelUpdate(int32_t reserved) override;
    // Fills both texts with what setProxyCredential gave; false without.
    bool GetProxyCredentialForURL(const QorString& url, QorString& userName, QorString& password) override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }
    bool GetJoinMeetingHistory(std::vector<std::pair<QorString, QorString>>& history) override;
    int ClearJoinMeetingHistory() override;
    bool IsNotJoinAudioByDefault() override;
    bool IsTurnOffVideoByDefault(int32_t type) override;
    int JoinMeetingByID(int32_t type, const QorString& meetingID, bool notJoinAudio, bool turnOffVideo) override;
    int SetScreenName(int32_t type, const QorString& screenName) override;
    int RememberScreenName(const QorString& screenName) override;
    int ReplyMeetingInfo(const QorString& password, const QorString& screenName, bool flag) override;
    bool SendPairingCode(const QorString& code) override;
    // What SendPairingCode answers (NO until set).
    void setPairingAccepted(bool accepted) { m_pairingAccepted = accepted; }
    int ReplyWebinarRegistration(const QorString& name, const QorString& email, bool cancel) override;
    int RequestSignIn(const QorString& text) override;
    const QorWaitingRoomInfo_s* GetWaitingRoomInfo() override;
    bool IsPopupParticipantWindowEnabled() override;
    int SetPopupParticipantWindowEnable(bool enable) override;
    bool IsPopupChatWindowEnabled() override;
    int SetPopupChatWindowEnable(bool enable) override;
    int32_t GetProjectorMode() override;
    int SetProjectorMode(int32_t on) override;
    bool CanStartMyVideo() override;
    bool IsPreviewVideoWhileWaiting() override;
    IQorPrivacyConsent* GetPrivacyConsent() override;
    // Removes the attendee from the Q&A component's attendees; NO for an
    // unknown JID.
    bool RemoveWebinarAttendee(const QorString& jid) override;
    // Closed captions: the history holds the lines addCaptionLine gave (an
    // unreadable entry where nullopt was given); a sent line and a save
    // answer what the test set (NO and 0 unless set); live text answers 0.
    int32_t GetCCHistoryCount() override;
    bool GetCCHistoryItem(int32_t index, QorString& text, QorString& extra) override;
    bool SendCCMessage(const QorString& text) override;
    int SendCCRealtimeText(const QorString& text) override;
    int32_t SaveCCHistory() override;
    void addCaptionLine(std::optional<std::string> text) { m_captionHistory.push_back(std::move(text)); }
    // The call-me history: the newest entry first; an entry of the same
    // country and number as an earlier one replaces it. Reading fails while
    // setCallMeHistoryFails(true).
    bool GetCallMeHistory(std::vector<PhoneCountryRecord>& history) override;
    bool AddCallMeHistory(const PhoneCountryRecord& record) override;
    bool ClearCallMeHistory() override;
    void setCallMeHistory(std::vector<PhoneCountryRecord> history) { m_callMeHistory = std::move(history); }
    const std::vector<PhoneCountryRecord>& callMeHistory() const { return m_callMeHistory; }
    void setCallMeHistoryFails(bool fails) { m_callMeHistoryFails = fails; }

    // The device-status sink the pre-meeting module registered (null when none).
    IQorDeviceUIAPI* deviceUISink() const { return m_deviceUISink; }
    // The in-meeting module's sink, found by the host through the module's
    // client and handed here; null removes it.
    void setConfUISink(IQorConfUIAPI* sink) { m_confUISink = sink; }
    IQorConfUIAPI* confUISink() const { return m_confUISink; }

    // State a test or the host sets.
    void setMeetingRunning(bool running) { m_meetingRunning = running; }
    bool isMeetingRunning() const { return m_meetingRunning; }
    void setPartAvailable(ConfPart part, bool available);
    bool isPartAvailable(ConfPart part) const { return m_meetingRunning && !m_absentParts.contains(part); }
    void setShowConnectedTime(bool show) { m_showConnectedTime = show; }
    // How many times the invitation window was asked for.
    int inviteWindowShows() const { return m_inviteWindowShows; }
    // What the user and conference commands answer (0 unless set).
    void setCommandResult(int result) { m_commandResult = result; }
    // Called with each conference command once it is logged, as the service
    // acts on it (an empty function: none).
    void setConfCommandListener(std::function<void(int32_t cmd)> listener) { m_confCommandListener = std::move(listener); }
    // A participant GetUserById answers; adding an id again answers
    // the existing one. The participant lists hold the users in the order
    // they were added; the remote-control list those with capability bit 0.
    SimUser& addUser(uint32_t userId);
    // The user leaves: the participant lists answer it by id as a left user.
    void removeUser(uint32_t userId);
    SimUser* user(uint32_t userId);
    // The local user the participant lists answer (added when missing); none until set.
    SimUser& setMyUserId(uint32_t userId);
    void setCurrentCorpUser(bool corp) { m_currentCorpUser = corp; }
    void setCurrentPaidUser(bool paid) { m_currentPaidUser = paid; }
    void setLastNetworkErrorCode(int32_t code) { m_lastNetworkErrorCode = code; }
    void setActiveSpeakerName(QorString name) { m_activeSpeakerName = std::move(name); }
    struct PTLoginInfo {
        QorString userName;
        QorString text2;
        QorString text3;
        int32_t loginType { 0 };
    };
    void setPTLoginInfo(PTLoginInfo info) { m_ptLoginInfo = std::move(info); }
    // The meetings joined before, as (ID, topic) pairs handed out as they
    // stand: neither capped nor de-duplicated. Reading fails when set so;
    // clearing empties the list unless it is set to fail.
    using JoinHistory = std::vector<std::pair<std::string, std::string>>;
    void setJoinHistory(JoinHistory history) { m_joinHistory = std::move(history); }
    const JoinHistory& joinHistory() const { return m_joinHistory; }
    void setJoinHistoryFails(bool fails) { m_joinHistoryFails = fails; }
    void setClearJoinHistoryFails(bool fails) { m_clearJoinHistoryFails = fails; }
    // The user's joining defaults.
    void setNotJoinAudioByDefault(bool notJoin) { m_notJoinAudioByDefault = notJoin; }
    void setTurnOffVideoByDefault(bool turnOff) { m_turnOffVideoByDefault = turnOff; }
    // The screen name last set and last remembered (empty when none).
    const std::string& screenName() const { return m_screenName; }
    const std::string& rememberedScreenName() const { return m_rememberedScreenName; }

    // The meeting's options, as a test sets them and as the module's calls
    // left them.
    // The waiting room GetWaitingRoomInfo answers; none unless set.
    void setWaitingRoom(std::optional<QorWaitingRoomInfo_s> room) { m_waitingRoom = std::move(room); }
    struct Options {
        bool popupParticipantWindow { false };
        bool popupChatWindow { false };
        int32_t projectorMode { 0 };
        bool canStartMyVideo { true };
        bool previewWhileWaiting { false };
    };
    Options& options() { return m_options; }
    SimPrivacyConsent& privacyConsent() { return m_privacyConsent; }

    SimConfStatus& confStatus() { return m_confStatus; }
    SimConfContext& confContext() { return m_confContext; }
    SimVideo& video() { return m_video; }
    SimAudio& audio() { return m_audio; }
    SimRaiseHandInWebinar& raiseHandInWebinar() { return m_raiseHandInWebinar; }
    SimQAComponent& qaComponent() { return m_qaComponent; }
    SimShare& share() { return m_share; }
    SimBOMgr& boMgr() { return m_boMgr; }
    SimRecord& record() { return m_record; }
    // The annotation object of a share view (made when missing); null is
    // the local user's own share.
    SimAnnotation& annotation(const void* shareView);
    SimAttentionTrackMgr& attentionTrackMgr() { return m_attentionTrackMgr; }
    SimFeedbackMgr& feedbackMgr() { return m_feedbackMgr; }
    // The meeting's chat: its messages and files, and the webinar's chatted
    // attendees. Texts and files sent are added as the local user's
    // (setMyUserId); commands 106 and 107 allow and disallow attendee chat.
    SimChatStore& chat() { return m_chat; }
    SimChatInWebinar& chatInWebinar() { return m_chatInWebinar; }
    SimPoll& poll() { return m_poll; }
    // Panelists may vote in polls (conference commands 108 and 109 change it).
    void setPanelistVoteAllowed(bool allowed) { m_panelistVoteAllowed = allowed; }
    // The webinar's Q&A options, all off at first; conference commands
    // 110/111 (anonymous questions), 112/113 (view every question), 114/115
    // (upvote) and 116/117 (answer) turn one on and off.
    struct QAOptions {
        bool askAnonymously { false };
        bool attendeeViewAll { false };
        bool attendeeUpvote { false };
        bool attendeeAnswer { false };
    };
    QAOptions& qaOptions() { return m_qaOptions; }

    // The update answer about the mirroring receiver; nullopt: requests are refused.
    struct CastrelUpdate {
        std::string latestVersion;
        std::string downloadURL;
        std::string packageSha256;
    };
    void setCastrelUpdate(std::optional<CastrelUpdate> update) { m_castrelUpdate = std::move(update); }
    struct ProxyCredential {
        std::string userName;
        std::string password;
    };
    void setProxyCredential(std::optional<ProxyCredential> credential) { m_proxyCredential = std::move(credential); }

    // ---- The meeting's services, as the service answers them ----
    // What the service reports comes to the in-meeting sink this long after
    // the request, on the main run loop (never within the module's call).
    static constexpr double kReportDelay = 0.25;
    static constexpr uint32_t kRecordStatusEvent = 75;
    static constexpr uint32_t kCaptionTypistEvent = 25;
    static constexpr int32_t kAssignTypistCmd = 33;
    static constexpr int32_t kWithdrawTypistCmd = 34;
    // Local recordings of the meeting into the record path (see
    // SimRecord::serveLocalRecordings); each status change comes back as
    // conference status event 75.
    void serveLocalRecordings(SimLocalRecording::Meeting meeting, std::unique_ptr<SimTemporaryFolder> recordPath);
    // The caption stream. The host assigns a participant as the typist
    // (user command 33) or withdraws them (34): only the host may, the
    // meeting has one typist at a time, and each participant whose role
    // changed hears user event 25 with their id. A line the typist sends
    // joins the caption history and comes back to the meeting as a caption
    // message ("cc-<n>", the line); an empty line or one from anybody but the
    // typist is refused.
    void serveCaptions() { m_servesCaptions = true; }

private:
    void applyQAOptionCommand(int32_t cmd);
    void reportLater(std::function<void(IQorConfUIAPI&)> report);
    int changeTypist(int32_t cmd, uint32_t userId);
    bool sendCaptionLine(const QorString& text);

    IQorUser* mySelf();
    IQorUser* leftUser(uint32_t userId);
    const std::vector<SimUser*>& remoteControlUsers();
    template <class T>
    T* offered(ConfPart part, T* object) const { return isPartAvailable(part) ? object : nullptr; }

    Recorder m_recorder;
    Answers m_answers;
    IQorDeviceUIAPI* m_deviceUISink { nullptr };
    IQorConfUIAPI* m_confUISink { nullptr };

    SimConfStatus m_confStatus;
    SimConfContext m_confContext;
    SimVideo m_video;
    SimShare m_share;
    SimBOMgr m_boMgr;
    SimAudio m_audio;
    std::map<const void*, std::unique_ptr<SimAnnotation>> m_annotations;
    SimRecord m_record;
    SimPrivacyConsent m_privacyConsent;
    SimQAComponent m_qaComponent;
    SimRaiseHandInWebinar m_raiseHandInWebinar;
    SimChatInWebinar m_chatInWebinar;
    SimChatStore m_chat;
    SimStub<IQorChatComponent> m_chatComponent;
    SimAttentionTrackMgr m_attentionTrackMgr;
    SimFeedbackMgr m_feedbackMgr;
    SimPoll m_poll;
    // Looked up by id on nearly every call about a user: hashed, so a meeting
    // of thousands costs no deeper search. The roster keeps the order.
    std::unordered_map<uint32_t, std::unique_ptr<SimUser>> m_users;
    std::vector<SimUser*> m_roster;
    std::vector<SimUser*> m_remoteControlRoster;
    std::map<uint32_t, std::unique_ptr<SimUser>> m_leftUsers;
    std::optional<uint32_t> m_myUserId;
    SimUserList m_userList;
    SimUserList m_remoteControlUserList;

    bool m_meetingRunning { true };
    std::set<ConfPart> m_absentParts;
    int m_commandResult { 0 };
    std::function<void(int32_t)> m_confCommandListener;
    bool m_showConnectedTime { false };
    int m_inviteWindowShows { 0 };
    bool m_currentCorpUser { false };
    bool m_currentPaidUser { false };
    bool m_panelistVoteAllowed { false };
    QAOptions m_qaOptions;
    int32_t m_lastNetworkErrorCode { 0 };
    QorString m_activeSpeakerName;
    PTLoginInfo m_ptLoginInfo;
    JoinHistory m_joinHistory;
    bool m_joinHistoryFails { false };
    std::vector<PhoneCountryRecord> m_callMeHistory;
    bool m_callMeHistoryFails { false };
    bool m_clearJoinHistoryFails { false };
    bool m_notJoinAudioByDefault { false };
    bool m_turnOffVideoByDefault { false };
    std::string m_screenName;
    std::string m_rememberedScreenName;
    bool m_pairingAccepted { false };
    std::optional<QorWaitingRoomInfo_s> m_waitingRoom;
    Options m_options;
    std::vector<std::optional<std::string>> m_captionHistory;
    std::optional<CastrelUpdate> m_castrelUpdate;
    std::optional<ProxyCredential> m_proxyCredential;
    bool m_servesCaptions { false };
    // Expires with this object, so an answer still queued then goes nowhere.
    std::shared_ptr<bool> m_liveness { std::make_shared<bool>(true) };
    uint32_t myUserIdOrZero() const { return m_myUserId.value_or(0); }
};

} // namespace sim
