#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "business/Forward.h"
#include "business/PhoneCountryRecord.h"
#include "business/QorConfRecords.h"
#include "qorlib/QorString.h"

// The conference interface of the business layer, found as
// "velaus.class.IQorConfMgrAPI" of "com.velaus.module.ConfApp" by both
// modules: it takes user and conference commands and hands out the
// sub-interfaces of the running meeting (null when there is none). Callers ask
// for a sub-interface anew on every use. Implemented by the business layer;
// never deleted through this interface.
class IQorConfMgrAPI {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int Reserved_2() { return 0; }                          // 2
    virtual int Reserved_3() { return 0; }                          // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual int Reserved_5() { return 0; }                          // 5
    virtual int Reserved_6() { return 0; }                          // 6
    virtual int Reserved_7() { return 0; }                          // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual int Reserved_9() { return 0; }                          // 9
    virtual int HandleUserCmd(int32_t cmd, uint32_t userId) = 0;           // 10
    virtual int HandleConfCmd(int32_t cmd) = 0;                            // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual int Reserved_13() { return 0; }                         // 13
    // The device-status sink of the pre-meeting module; null removes it.
    virtual int RegisterDeviceUISink(IQorDeviceUIAPI* sink) = 0;           // 14
    // Writes the active speaker's screen name to `name`.
    virtual int GetActiveSpeakerName(QorString& name) = 0;          // 15
    virtual int Reserved_16() { return 0; }                         // 16
    // Not 0 when the meeting was joined to start sharing at once.
    virtual int32_t IsAutoStartShare() = 0;                         // 17
    // Not 0 when the video UI shows before the meeting is ready.
    virtual int32_t ShouldShowVideoUIBeforeReady() = 0;             // 18
    virtual int Reserved_19() { return 0; }                         // 19
    // Only the host may share.
    virtual bool IsShareLocked() = 0;                               // 20
    virtual int Reserved_21() { return 0; }                         // 21
    virtual int Reserved_22() { return 0; }                         // 22
    virtual int Reserved_23() { return 0; }                         // 23
    virtual int Reserved_24() { return 0; }                         // 24
    virtual int Reserved_25() { return 0; }                         // 25
    virtual int Reserved_26() { return 0; }                         // 26
    virtual int Reserved_27() { return 0; }                         // 27
    // The local user takes part view-only (a webinar attendee).
    virtual bool IsViewOnly() = 0;                                  // 28
    // This client is a view-only client of the media router.
    virtual bool IsViewOnlyClientOnMMR() = 0;                       // 29
    virtual int Reserved_30() { return 0; }                         // 30
    // Writes a line to the meeting's monitor log.
    virtual void WriteMonitorLog(const QorString& text, const QorString& content) = 0; // 31
    virtual int Reserved_32() { return 0; }                         // 32
    virtual int Reserved_33() { return 0; }                         // 33
    virtual int Reserved_34() { return 0; }                         // 34
    virtual int Reserved_35() { return 0; }                         // 35
    virtual int Reserved_36() { return 0; }                         // 36
    virtual int Reserved_37() { return 0; }                         // 37
    virtual int Reserved_38() { return 0; }                         // 38
    virtual int Reserved_39() { return 0; }                         // 39
    virtual int Reserved_40() { return 0; }                         // 40
    virtual int Reserved_41() { return 0; }                         // 41
    virtual int Reserved_42() { return 0; }                         // 42
    virtual int Reserved_43() { return 0; }                         // 43
    // Tells the conference that the upcoming-meeting reminder setting changed.
    virtual int UpdateMeetingReminder(int32_t reason) = 0;          // 44
    // Whether the meeting shows the user's connected time.
    virtual bool IsShowConnectedTime() = 0;                         // 45
    // Shows (true) or hides the user's connected time in meetings.
    virtual int SetShowConnectedTime(bool show) = 0;                // 46
    // Marks the connect-computer-audio tip as shown (1).
    virtual int SetConnectVOIPTipDone(int32_t done) = 0;            // 47
    virtual bool IsConnectVOIPTipDone() = 0;                        // 48
    // Marks the audio device choice as made (1).
    virtual int SetSelectAudioDeviceDone(int32_t done) = 0;         // 49
    virtual bool IsSelectAudioDeviceDone() = 0;                     // 50
    virtual int Reserved_51() { return 0; }                         // 51
    virtual int Reserved_52() { return 0; }                         // 52
    virtual int Reserved_53() { return 0; }                         // 53
    virtual int Reserved_54() { return 0; }                         // 54
    virtual int Reserved_55() { return 0; }                         // 55
    virtual int Reserved_56() { return 0; }                         // 56
    // The text is a valid meeting number.
    virtual bool IsLegalConfNumber(const QorString& number) = 0;    // 57
    virtual IQorUser* GetUserById(uint32_t userId) = 0;                    // 58
    // Non-zero when the host does not let participants unmute themselves.
    virtual int32_t IsUnmuteSelfDisallowed() = 0;                   // 59
    virtual int Reserved_60() { return 0; }                         // 60
    // Non-zero when the local user may unmute themselves (zero when the host
    // muted them and does not let them).
    virtual int32_t CanUnmuteSelf() = 0;                            // 61
    // A chime plays when someone joins or leaves.
    virtual bool IsPlayChimeOn() = 0;                               // 62
    virtual int SetPlayChime(bool on) = 0;                          // 63
    // The closed-caption button may be shown.
    virtual bool CanShowCCButton() = 0;                             // 64
    // The user assigned to type the captions; null when none.
    virtual IQorUser* GetClosedCaptionEditor() = 0;                 // 65
    virtual int Reserved_66() { return 0; }                         // 66
    virtual IQorConfStatus* GetConfStatusObj() = 0;                        // 67
    virtual IQorAudioAPI* GetAudioObj() = 0;                               // 68
    virtual IQorVideoAPI* GetVideoObj() = 0;                               // 69
    virtual IQorShareAPI* GetShareObj() = 0;                               // 70
    // The annotation interface of a share view (the module's handle of it);
    // null gives the one of the local user's own share or whiteboard.
    virtual IQorAnnotationAPI* GetAnnotationObj(void* shareView) = 0;       // 71
    virtual IQorRecordAPI* GetRecordObj() = 0;                             // 72
    virtual IVelaQAComponent* GetQAComponent() = 0;                        // 73
    virtual IVelaRaiseHandInWebinar* GetRaiseHandInWebinar() = 0;          // 74
    virtual IVelaChatInWebinar* GetChatInWebinar() = 0;                    // 75
    virtual IQorChatComponent* GetChatComponent() = 0;                     // 76
    virtual IQorAttentionTrackMgrAPI* GetAttentionTrackMgr() = 0;          // 77
    virtual IQorFeedbackMgrAPI* GetFeedbackMgr() = 0;                      // 78
    virtual IQorPollAPI* GetPollObj() = 0;                                 // 79
    virtual IQorBOMgrAPI* GetBOMgr() = 0;                                  // 80
    // The number of participants; callers pass (0, 0) for all of them.
    virtual int32_t GetUserCount(int32_t arg1, int32_t arg2) = 0;   // 81
    virtual int Reserved_82() { return 0; }                         // 82
    // The participants outside the waiting room; callers pass 0.
    virtual int32_t GetUserCountWithoutWaiting(int32_t arg) = 0;    // 83
    virtual int32_t GetPanelistUserCount() = 0;                     // 84
    virtual int Reserved_85() { return 0; }                         // 85
    virtual int32_t GetViewOnlyUserCount() = 0;                     // 86
    virtual int Reserved_87() { return 0; }                         // 87
    // View-only attendees joined by telephone.
    virtual int32_t GetViewOnlyTelephoneUserCount() = 0;            // 88
    // Participants joined by telephone only.
    virtual int32_t GetPureCallInUserCount() = 0;                   // 89
    virtual IQorUserList* GetUserList() = 0;                               // 90
    // The users that remote control can be given to.
    virtual IQorUserList* GetRemoteControlUserList() = 0;                  // 91
    virtual IQorConfContext* GetConfContext() = 0;                         // 92
    virtual int Reserved_93() { return 0; }                         // 93
    virtual int Reserved_94() { return 0; }                         // 94
    virtual bool IsCurrentCorpUser() = 0;                           // 95
    virtual int Reserved_96() { return 0; }                         // 96
    virtual int Reserved_97() { return 0; }                         // 97
    virtual int Reserved_98() { return 0; }                         // 98
    virtual int Reserved_99() { return 0; }                         // 99
    virtual int Reserved_100() { return 0; }                        // 100
    virtual int Reserved_101() { return 0; }                        // 101
    virtual int Reserved_102() { return 0; }                        // 102
    virtual int Reserved_103() { return 0; }                        // 103
    virtual int Reserved_104() { return 0; }                        // 104
    virtual int Reserved_105() { return 0; }                        // 105
    virtual int Reserved_106() { return 0; }                        // 106
    virtual int Reserved_107() { return 0; }                        // 107
    virtual int Reserved_108() { return 0; }                        // 108
    // Reports a meeting result code, as decimal text, to the conference module.
    virtual int ReportConfResultCode(const QorString& codeText, int32_t arg1, int32_t arg2) = 0; // 109
    virtual int Reserved_110() { return 0; }                        // 110
    // The error code of the last network failure of the meeting.
    virtual int32_t GetLastNetworkErrorCode() = 0;                  // 111
    // Sends the end-of-meeting feedback.
    virtual int SendEndMeetingFeedback() = 0;                       // 112
    virtual int Reserved_113() { return 0; }                        // 113
    // 1 while no participant sends video.
    virtual int32_t IsNoOneSendingVideo() = 0;                      // 114
    virtual int32_t IsNoVideoMeeting() = 0;                         // 115
    // The account is the meeting's original or an alternative host.
    virtual bool IsUserOriginalOrAltHostByJID(const QorString& jid) = 0; // 116
    virtual int Reserved_117() { return 0; }                        // 117
    virtual int Reserved_118() { return 0; }                        // 118
    virtual int Reserved_119() { return 0; }                        // 119
    // The meetings joined before as (meeting ID as stored, topic) pairs, in the
    // business layer's order; false when they cannot be read.
    virtual bool GetJoinMeetingHistory(std::vector<std::pair<QorString, QorString>>& history) = 0; // 120
    // Forgets the meetings joined before; non-zero on success.
    virtual int ClearJoinMeetingHistory() = 0;                     // 121
    // The user's default for joining without connecting audio.
    virtual bool IsNotJoinAudioByDefault() = 0;                    // 122
    // The user's default for joining with video off; callers pass 1.
    virtual bool IsTurnOffVideoByDefault(int32_t type) = 0;        // 123
    // Joins the meeting with that ID or personal link name; callers pass type 1.
    virtual int JoinMeetingByID(int32_t type, const QorString& meetingID, bool notJoinAudio, bool turnOffVideo) = 0; // 124
    // The name the user takes in the meeting; callers pass type 1.
    virtual int SetScreenName(int32_t type, const QorString& screenName) = 0; // 125
    // Keeps the name for the user's future meetings.
    virtual int RememberScreenName(const QorString& screenName) = 0; // 126
    // Answers the meeting's prompt for its password and the user's name.
    virtual int ReplyMeetingInfo(const QorString& password, const QorString& screenName, bool flag) = 0; // 127
    virtual int Reserved_128() { return 0; }                        // 128
    virtual int Reserved_129() { return 0; }                        // 129
    virtual int Reserved_130() { return 0; }                        // 130
    virtual int Reserved_131() { return 0; }                        // 131
    virtual int Reserved_132() { return 0; }                        // 132
    virtual int Reserved_133() { return 0; }                        // 133
    virtual int Reserved_134() { return 0; }                        // 134
    virtual bool CanSaveChat() = 0;                                 // 135
    virtual int Reserved_136() { return 0; }                        // 136
    virtual int Reserved_137() { return 0; }                        // 137
    // The answer to a registration the meeting requires; `cancel` declines it.
    virtual int ReplyWebinarRegistration(const QorString& name, const QorString& email, bool cancel) = 0; // 138
    // Asks the user to sign in while the meeting waits for its host.
    virtual int RequestSignIn(const QorString& text) = 0;            // 139
    // The meeting's waiting room; null when it has none.
    virtual const QorWaitingRoomInfo_s* GetWaitingRoomInfo() = 0;    // 140
    // Whether the participants list sits in a window of its own.
    virtual bool IsPopupParticipantWindowEnabled() = 0;              // 141
    virtual int SetPopupParticipantWindowEnable(bool enable) = 0;    // 142
    // Whether the chat sits in a window of its own.
    virtual bool IsPopupChatWindowEnabled() = 0;                     // 143
    virtual int SetPopupChatWindowEnable(bool enable) = 0;           // 144
    // Projector mode: non-zero while on.
    virtual int32_t GetProjectorMode() = 0;                          // 145
    virtual int SetProjectorMode(int32_t on) = 0;                    // 146
    // Whether the local user may start video now.
    virtual bool CanStartMyVideo() = 0;                              // 147
    // Whether the own video is previewed while the meeting waits.
    virtual bool IsPreviewVideoWhileWaiting() = 0;                   // 148
    // The consent the meeting asks for before joining; null when none is asked.
    virtual IQorPrivacyConsent* GetPrivacyConsent() = 0;             // 149
    // The user's call-me history, in display order; false when there is none to read.
    virtual bool GetCallMeHistory(std::vector<PhoneCountryRecord>& history) = 0; // 150
    // Removes a webinar attendee by messaging id; YES when removed.
    virtual bool RemoveWebinarAttendee(const QorString& jid) = 0;    // 151
    // Keeps one call-me history entry (its id, name, code and number).
    virtual bool AddCallMeHistory(const PhoneCountryRecord& record) = 0; // 152
    virtual bool ClearCallMeHistory() = 0;                          // 153
    virtual int Reserved_154() { return 0; }                        // 154
    virtual int Reserved_155() { return 0; }                        // 155
    virtual int Reserved_156() { return 0; }                        // 156
    virtual int Reserved_157() { return 0; }                        // 157
    virtual int Reserved_158() { return 0; }                        // 158
    virtual int Reserved_159() { return 0; }                        // 159
    virtual int Reserved_160() { return 0; }                        // 160
    virtual int Reserved_161() { return 0; }                        // 161
    virtual int Reserved_162() { return 0; }                        // 162
    virtual int Reserved_163() { return 0; }                        // 163
    virtual int Reserved_164() { return 0; }                        // 164
    virtual int Reserved_165() { return 0; }                        // 165
    virtual int Reserved_166() { return 0; }                        // 166
    virtual int Reserved_167() { return 0; }                        // 167
    virtual int Reserved_168() { return 0; }                        // 168
    virtual int Reserved_169() { return 0; }                        // 169
    // Records a user action for the business layer's logs.
    virtual int LogClientAction(const QorString& object, const QorString& action, const QorString& param) = 0; // 170
    virtual int Reserved_171() { return 0; }                        // 171
    virtual int Reserved_172() { return 0; }                        // 172
    // Pairs a room system with the running meeting.
    virtual bool SendPairingCode(const QorString& code) = 0;        // 173
    virtual int Reserved_174() { return 0; }                        // 174
    virtual int Reserved_175() { return 0; }                        // 175
    virtual int Reserved_176() { return 0; }                        // 176
    virtual int Reserved_177() { return 0; }                        // 177
    virtual int Reserved_178() { return 0; }                        // 178
    virtual int Reserved_179() { return 0; }                        // 179
    virtual int Reserved_180() { return 0; }                        // 180
    // The pre-meeting sign-in as the conference module knows it: a signed-in
    // user has a name, and a login type other than 99.
    virtual int GetPTLoginInfo(QorString& userName, QorString& text2, QorString& text3, int32_t& loginType) = 0; // 181
    // Opens the invitation window at a window level.
    virtual int ShowInviteWindow(int32_t windowLevel, int32_t reserved) = 0; // 182
    virtual int Reserved_183() { return 0; }                        // 183
    // A text command for the conference module (the pre-meeting side asks
    // it to restart the meeting this way).
    virtual int SendConfCommandText(const QorString& text) = 0;     // 184
    // Remote support: the answer to a participant's request (request type
    // 1 desktop control, 2 application control, 3 restart), then, for an
    // approved restart, the restart itself.
    virtual int ResponseRemoteSupport(uint32_t userId, int32_t type, bool approved) = 0; // 185
    virtual int RestartForRemoteSupport() = 0;                      // 186
    // Asks whether the account has cloud storage left for a recording; the
    // answer comes back as the sink's OnCloudRecordStorageChecked.
    virtual int CheckCloudStorage() = 0;                            // 187
    // The meeting's closed captions: the lines kept so far (the latest
    // included), one of them by index (false when it cannot be read; the
    // second text is the business layer's own), a finished line and the
    // typist's unfinished text sent to everyone, and the history saved to
    // the recording folder (1 when saved).
    virtual int32_t GetCCHistoryCount() = 0;                        // 188
    virtual bool GetCCHistoryItem(int32_t index, QorString& text, QorString& extra) = 0; // 189
    virtual bool SendCCMessage(const QorString& text) = 0;          // 190
    virtual int SendCCRealtimeText(const QorString& text) = 0;      // 191
    virtual int32_t SaveCCHistory() = 0;                            // 192
    // Asks a participant for remote support (request type 1 desktop control,
    // 2 application control, 3 restart, 4 stop the share); true when sent.
    virtual bool RequestRemoteSupport(uint32_t userId, int32_t type) = 0; // 193
    // Whether the signed-in account is a paid one (the main window's title).
    virtual bool IsCurrentPaidUser() = 0;                           // 194
    // Asks for the newest mirroring receiver (`reserved` 0); true when the
    // request went out. The answer comes back as the sink's OnCastrelCheckUpdate.
    virtual bool CheckCastrelUpdate(int32_t reserved) = 0;          // 195
    // The proxy credentials known for an address; true when both were filled.
    virtual bool GetProxyCredentialForURL(const QorString& url, QorString& userName, QorString& password) = 0; // 196
    // Claiming the host role: with the meeting's host key (true when the key
    // was taken for checking; the result comes back through the sink), or by
    // signing in.
    virtual bool ClaimHostWithKey(const QorString& key) = 0;        // 197
    virtual int ClaimHostByLogin() = 0;                             // 198
    // Gives a participant a new screen name.
    virtual bool RenameUser(const QorString& name, uint32_t userId) = 0; // 199
    // Whether new attendees go to the waiting room as they join, and its switch.
    virtual bool IsWaitingRoomOnEntry() = 0;                        // 200
    virtual int SetWaitingRoomOnEntry(bool on) = 0;                 // 201
    // Moves a webinar user between attendees and panelists, by messaging id;
    // true when the request was sent.
    virtual bool PromoteAttendeeToPanelist(const QorString& jid) = 0; // 202
    virtual bool DemotePanelistToAttendee(const QorString& jid) = 0; // 203
    // The meeting's chat. Sends a text to a user id, or to 0 (everyone) or
    // 1 (all panelists); true when the message went out.
    virtual bool SendChat(uint32_t receiverId, const QorString& text, bool toAllPanelists, bool notShowUI,
                          uint32_t attendeeId) = 0;                  // 204
    // A webinar's messages between panelists and attendees, by messaging id.
    virtual bool SendWebinarChatToAllPanelists(const QorString& text) = 0; // 205
    virtual bool SendWebinarChatToIndividual(const QorString& text, const QorString& receiverJID,
                                             bool ccToAllPanelists) = 0; // 206
    // The messages kept so far, read by index (false past the end).
    virtual int32_t GetChatMessageCount() = 0;                       // 207
    virtual bool GetChatMessageIDByIndex(uint32_t index, QorString& messageId, bool& isNotification) = 0; // 208
    // Null for an unknown id.
    virtual IQorChatMessageItem* GetChatMessageItemByID(const QorString& messageId) = 0; // 209
    // 0 for an unknown id; the time in seconds since 1 January 1970.
    virtual int32_t GetChatMessageInfoByID(const QorString& messageId, uint32_t& senderId, uint32_t& receiverId,
                                           QorString& content, int64_t& time) = 0; // 210
    virtual void UpdateChattedAttendees() = 0;                       // 211
    virtual bool IsAllowAttendeeChat() = 0;                          // 212
    // File transfer; results come back later through the in-meeting sink.
    virtual uint32_t SendChatFile(const QorString& path, uint32_t receiverId) = 0; // 213
    virtual uint32_t DownloadChatFile(const QorString& messageId, const QorString& path) = 0; // 214
    virtual bool PauseChatFileTransfer(const QorString& messageId) = 0; // 215
    virtual bool ResumeChatFileTransfer(const QorString& messageId) = 0; // 216
    virtual bool CancelChatFileTransfer(const QorString& messageId) = 0; // 217
    // Saves the chat to the recording folder, with the labels given last.
    virtual int SaveChat() = 0;                                      // 218
    virtual int SetChatLabels(const QorString& privately, const QorString& from, const QorString& to,
                              const QorString& allPanelists, const QorString& commaAllPanelists) = 0; // 219
    // A conference command by its code (70 edit the polls, 108 and 109
    // allow and disallow panelists to vote ...); true when sent.
    virtual bool SendConfCommand(int32_t cmd) = 0;                  // 220
    // Webinar panelists may vote in polls.
    virtual bool IsPanelistVoteAllowed() = 0;                       // 221
    // The account has cloud recording (not 0: yes).
    virtual int32_t IsCloudRecordEnabled() = 0;                     // 222
    // Asks for the account's cloud recording storage: total and used bytes
    // and whether it may exceed them; the answer comes back later.
    virtual int RequestUserCMRStorageInfo() = 0;                    // 223
    // The webinar's Q&A options: attendees may ask anonymously, view every
    // question (else only the answered ones), upvote and answer (comment).
    // Conference commands 110/111, 112/113, 114/115 and 116/117 turn them on
    // and off.
    virtual bool IsAllowAskQuestionAnonymously() = 0;               // 224
    virtual bool IsAllowAttendeeViewAllQuestion() = 0;              // 225
    virtual bool IsAllowAttendeeUpvoteQuestion() = 0;               // 226
    virtual bool IsAllowAttendeeAnswerQuestion() = 0;               // 227
    // The meeting user of a messaging id; null when there is none.
    virtual IQorUser* GetUserByJID(const QorString& jid) = 0;       // 228

protected:
    IQorConfMgrAPI() = default;
    IQorConfMgrAPI(const IQorConfMgrAPI&) = default;
    IQorConfMgrAPI& operator=(const IQorConfMgrAPI&) = default;
    ~IQorConfMgrAPI() = default;
};
