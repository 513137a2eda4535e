#pragma once

#include <cstdint>

#include "business/AccountRecords.h"
#include "business/BossInfo.h"
#include "business/CertificateRecords.h"
#include "business/Forward.h"
#include "business/TrackingField.h"
#include "qorlib/QorString.h"

// The primary table of the pre-meeting application interface: sign-in,
// versions, web addresses, call-out and the getters of the business helpers.
// Helper getters answer null when the helper is not available. Implemented by
// the business layer, which keeps the object; never deleted through it.
class ITNPTAppPrimaryAPI {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual bool PingWeb() = 0;                                     // 1
    // Hands the business layer a value by code: code 5 carries a 32-bit 1
    // when the meeting may take the audio session, 0 when it must release it.
    virtual int32_t DataOperation(int32_t code, const void* data, uint32_t length) = 0; // 2
    virtual CallHistoryMgr* GetCallHistoryMgr() = 0;                // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual int Reserved_5() { return 0; }                          // 5
    virtual int Reserved_6() { return 0; }                          // 6
    virtual int Reserved_7() { return 0; }                          // 7
    // The sink the business layer reports pre-meeting events to; null removes it.
    virtual int RegisterSink(ITNPTAppSink* sink) = 0;               // 8
    virtual ITNPTMeetingHelper* GetMeetingHelper() = 0;             // 9
    virtual ITTNPTBuddyHelper* GetBuddyHelper() = 0;                // 10
    virtual ITNPTSettingHelper* GetSettingHelper() = 0;             // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual IVelaWebService* GetWebService() = 0;                   // 13
    virtual int Reserved_14() { return 0; }                         // 14
    virtual int Reserved_15() { return 0; }                         // 15
    virtual int Reserved_16() { return 0; }                         // 16
    virtual bool HasVelaIM() = 0;                                   // 17
    virtual IVelaMessenger* GetMessenger() = 0;                     // 18
    virtual FileContentMgr* GetFileContentMgr() = 0;                // 19
    virtual int Reserved_20() { return 0; }                         // 20
    virtual int Reserved_21() { return 0; }                         // 21
    virtual int Reserved_22() { return 0; }                         // 22
    virtual int Reserved_23() { return 0; }                         // 23
    virtual int Reserved_24() { return 0; }                         // 24
    virtual LinkCrawler* GetLinkCrawler() = 0;                      // 25
    virtual GroupMemberReader* GetGroupMemberReader() = 0;          // 26
    virtual MessageEventHelper* GetMessageEventHelper() = 0;        // 27
    virtual UnsupportMessageHelper* GetUnsupportMessageHelper() = 0; // 28
    virtual int Reserved_29() { return 0; }                         // 29
    virtual IFBAuthHelper* GetFBAuthHelper() = 0;                   // 30
    virtual ITTNPTUserProfile* GetUserProfile() = 0;                // 31
    virtual int Reserved_32() { return 0; }                         // 32
    virtual int Reserved_33() { return 0; }                         // 33
    virtual ITTNIMHelper* GetIMHelper() = 0;                        // 34
    virtual int Reserved_35() { return 0; }                         // 35
    virtual int Reserved_36() { return 0; }                         // 36
    virtual int Reserved_37() { return 0; }                         // 37
    virtual int Reserved_38() { return 0; }                         // 38
    virtual int Reserved_39() { return 0; }                         // 39
    virtual int Reserved_40() { return 0; }                         // 40
    // The telephone details of the running meeting; false when there is none.
    virtual bool GetTeleConfInfo(QorString& callInNumber, QorString& h323Gateway, int32_t& phoneId,
                                 int64_t& accessCode, QorString& tollFreeNumber) = 0; // 41
    virtual int Reserved_42() { return 0; }                         // 42
    // The H.323 password of the running meeting; false when there is none.
    virtual bool GetH323Password(QorString& password) = 0;          // 43
    // Writes the call-out status through the pointer.
    virtual bool IsCallOutInProgress(int32_t* status) = 0;          // 44
    virtual bool InviteCallOutUser(const QorString& phoneNumber, const QorString& name, int32_t flags, int32_t extra) = 0; // 45
    virtual bool CancelCallOut() = 0;                               // 46
    // The meeting the user is in, or null.
    virtual ITNMeetingItem* GetCurrentMeetingItem() = 0;            // 47
    virtual ITNPTBreakoutHelper* GetBreakoutHelper() = 0;           // 48
    virtual ITNPTRealNameAuthHelper* GetRealNameAuthHelper() = 0;   // 49
    virtual int Reserved_50() { return 0; }                         // 50
    virtual int32_t LoginFacebookWithLocalToken(int32_t flags, int32_t extra) = 0; // 51
    virtual int32_t LoginFacebookWithUserIDAndToken(const QorString& userId, const QorString& token, int32_t expiresIn, int32_t extra) = 0; // 52
    virtual int Reserved_53() { return 0; }                         // 53
    virtual int Reserved_54() { return 0; }                         // 54
    virtual bool CanAccessVelaWebservice() = 0;                     // 55
    virtual bool Logout(int32_t option, int32_t reason) = 0;        // 56
    virtual int Reserved_57() { return 0; }                         // 57
    virtual int Reserved_58() { return 0; }                         // 58
    virtual bool NeedDoAutoLogin() = 0;                             // 59
    virtual int Reserved_60() { return 0; }                         // 60
    virtual bool IsLaunchedByWeb() = 0;                             // 61
    virtual int Reserved_62() { return 0; }                         // 62
    // The proxy credentials known for an address; non-zero when there are some.
    virtual int GetProxyCredential(const QorString& url, int32_t& port, QorString& host, int32_t& type,
                                   QorString& userName, QorString& password) = 0; // 63
    // 0 Facebook, 2 Google, 98 Larkspan, 100 own account, 101 single sign-on.
    virtual int32_t GetPTLoginType() = 0;                           // 64
    virtual int Reserved_65() { return 0; }                         // 65
    virtual int32_t RetryLogin() = 0;                               // 66
    virtual int Reserved_67() { return 0; }                         // 67
    virtual int32_t LoginGoogleWithLocalToken(int32_t flags, int32_t extra) = 0; // 68
    virtual int32_t LoginGoogleWithAuthCode(const QorString& code, int32_t encrypted) = 0; // 69
    virtual int32_t LoginGoogleWithToken(const GoogleToken_s& token, int32_t extra) = 0; // 70
    virtual int Reserved_71() { return 0; }                         // 71
    virtual int Reserved_72() { return 0; }                         // 72
    virtual int Reserved_73() { return 0; }                         // 73
    virtual bool IsPublicGmailUser() = 0;                           // 74
    virtual int32_t LoginVelaWithEmail(const QorString& email, const QorString& password, bool remember) = 0; // 75
    virtual int32_t LoginVelaWithLocalToken() = 0;                  // 76
    // The saved password, then the saved user name.
    virtual void GetSavedVelaUser(QorString& first, QorString& second) = 0; // 77
    virtual int Reserved_78() { return 0; }                         // 78
    virtual int32_t LoginWithSSOToken(const QorString& token) = 0;  // 79
    virtual int32_t LoginSSOWithLocalToken() = 0;                   // 80
    virtual QorString GetSSOURL() = 0;                              // 81
    virtual void SetSSOURL(const QorString& url) = 0;               // 82
    virtual bool IsAuthenticating() = 0;                            // 83
    virtual int Reserved_84() { return 0; }                         // 84
    virtual int Reserved_85() { return 0; }                         // 85
    virtual int Reserved_86() { return 0; }                         // 86
    virtual int Reserved_87() { return 0; }                         // 87
    // Fills `name` with the signed-in user's name.
    virtual bool GetMyName(QorString& name) = 0;                    // 88
    // Fetches the account information from the service again.
    virtual void RetrieveAccountInfo() = 0;                         // 89
    virtual int Reserved_90() { return 0; }                         // 90
    virtual int Reserved_91() { return 0; }                         // 91
    virtual int Reserved_92() { return 0; }                         // 92
    virtual int32_t ShowSettingDialog(int32_t page, int32_t flags, int32_t extra) = 0; // 93
    virtual int Reserved_94() { return 0; }                         // 94
    virtual int32_t NavWebWithDefaultBrowser(int32_t kind, const QorString& url) = 0; // 95
    // Kind 9: the single sign-on sign-out address.
    virtual QorString GetURLByType(int32_t kind) = 0;               // 96
    virtual QorString GetVelaDomain(int32_t kind) = 0;              // 97
    virtual void EnergizeIdleProcess() = 0;                         // 98
    virtual bool SendFeedback(const QorString& text, bool fromLeaveDialog, const FeedbackFields& fields) = 0; // 99
    virtual bool NavigateVendorURL(const QorString& url, int32_t action) = 0; // 100
    virtual bool GetEmailInvitationBody(const QorString& meetingId, QorString& body) = 0; // 101
    virtual bool GetEmailInvitationTitle(const QorString& meetingId, QorString& title) = 0; // 102
    virtual bool GetJoinURL(const QorString& meetingId, QorString& url) = 0; // 103
    virtual const QorString& GetVersionString() = 0;                // 104
    virtual const QorString& GetLatestVersionString() = 0;          // 105
    virtual const QorString& GetLatestVersionReleaseNote() = 0;     // 106
    virtual int Reserved_107() { return 0; }                        // 107
    virtual int Reserved_108() { return 0; }                        // 108
    virtual int Reserved_109() { return 0; }                        // 109
    virtual int Reserved_110() { return 0; }                        // 110
    virtual int Reserved_111() { return 0; }                        // 111
    virtual bool CheckForUpdates(int32_t& available, int32_t flags, int32_t extra) = 0; // 112
    virtual bool NeedDoWebStart() = 0;                              // 113
    virtual int32_t LaunchCallForWebStart() = 0;                    // 114
    virtual int Reserved_115() { return 0; }                        // 115
    virtual int Reserved_116() { return 0; }                        // 116
    virtual int Reserved_117() { return 0; }                        // 117
    virtual int Reserved_118() { return 0; }                        // 118
    virtual int Reserved_119() { return 0; }                        // 119
    virtual int Reserved_120() { return 0; }                        // 120
    virtual int Reserved_121() { return 0; }                        // 121
    virtual int Reserved_122() { return 0; }                        // 122
    virtual void UserInputUsernamePasswordForProxy(const QorString& host, int32_t port, const QorString& userName, const QorString& password, int32_t cancel) = 0; // 123
    virtual int Reserved_124() { return 0; }                        // 124
    virtual int Reserved_125() { return 0; }                        // 125
    virtual int Reserved_126() { return 0; }                        // 126
    virtual int Reserved_127() { return 0; }                        // 127
    virtual int Reserved_128() { return 0; }                        // 128
    virtual int Reserved_129() { return 0; }                        // 129
    virtual int Reserved_130() { return 0; }                        // 130
    virtual int Reserved_131() { return 0; }                        // 131
    // The hosts the signed-in user may schedule meetings for.
    virtual int32_t GetBossCount() = 0;                             // 132
    // Fills `info` with host `index`; false when there is none.
    virtual bool GetBossInfo(int32_t index, BossInfo& info) = 0;    // 133
    virtual int32_t GetTrackingFieldCount() = 0;                    // 134
    virtual bool GetTrackingFieldInfo(int32_t index, TrackingField_s& field) = 0; // 135
    virtual int Reserved_136() { return 0; }                        // 136
    virtual int Reserved_137() { return 0; }                        // 137
    virtual int Reserved_138() { return 0; }                        // 138
    virtual int Reserved_139() { return 0; }                        // 139
    // Policies of the account.
    virtual bool IsFeedbackOff() = 0;                               // 140
    virtual bool IsRecordOff() = 0;                                 // 141
    virtual bool IsSupportCMR() = 0;                                // 142
    virtual int Reserved_143() { return 0; }                        // 143
    virtual bool IsGoogleCalenderOFF() = 0;                         // 144
    virtual bool IsAutoResponseON() = 0;                            // 145
    virtual bool IsCNMeetingON() = 0;                               // 146
    virtual bool IsSignedInUserMeetingOn() = 0;                     // 147
    virtual bool IsSpecifiedDomainsMeetingOn() = 0;                 // 148
    // Whether the contacts list shows the account's directory groups one by
    // one (YES) or one list of the company's contacts (NO).
    virtual bool IsDirectoryModeON() = 0;                           // 149
    virtual int Reserved_150() { return 0; }                        // 150
    virtual int Reserved_151() { return 0; }                        // 151
    virtual void SetLanguageID(const QorString& languageId) = 0;    // 152
    virtual int Reserved_153() { return 0; }                        // 153
    virtual int Reserved_154() { return 0; }                        // 154
    virtual int Reserved_155() { return 0; }                        // 155
    virtual int Reserved_156() { return 0; }                        // 156
    virtual int Reserved_157() { return 0; }                        // 157
    virtual int Reserved_158() { return 0; }                        // 158
    // Hands a text to the meeting side under a code (6: the signed-in user's
    // profile as JSON).
    virtual bool SendCommandToConf(int32_t code, const QorString& data, const QorString& extra) = 0; // 159
    virtual int Reserved_160() { return 0; }                        // 160
    virtual int Reserved_161() { return 0; }                        // 161
    virtual bool QuerySSOVanityURL(const QorString& vanityUrl, const QorString& requestId) = 0; // 162
    virtual int Reserved_163() { return 0; }                        // 163
    virtual void AnswerCertEvent(const VelaCertEvent_s& event, bool trust, bool trustFromNowOn) = 0; // 164
    virtual int Reserved_165() { return 0; }                        // 165
    virtual int Reserved_166() { return 0; }                        // 166
    virtual bool NotifyWebSipStatus(const WebSipStatus_s& status) = 0; // 167
    virtual int Reserved_168() { return 0; }                        // 168
    virtual int Reserved_169() { return 0; }                        // 169
    virtual int Reserved_170() { return 0; }                        // 170
    virtual int Reserved_171() { return 0; }                        // 171
    virtual void RefreshCalendarConfig() = 0;                       // 172
    virtual int Reserved_173() { return 0; }                        // 173
    virtual int Reserved_174() { return 0; }                        // 174
    // The consent to the terms and privacy policy the service asks for
    // before signing in; the user's answer goes back through it.
    virtual IQorPrivacyConsent* GetPrivacyConsent() = 0;            // 175
    // The account's policy forbids sending and receiving files in chats.
    virtual bool IsFileTransferDisabled() = 0;                      // 176
    // The SHA-256 digest (64 hexadecimal digits) of the installer package of
    // the latest version, announced with that version; empty when unknown.
    virtual const QorString& GetLatestVersionPackageSha256() = 0;   // 177
    // The messenger's helper that hands out the templates of app messages.
    virtual MessageTemplateHelper* GetMessageTemplateHelper() = 0;  // 178
    // The messenger's private-sticker manager; null without one.
    virtual IPrivateStickerMgr* GetPrivateStickerMgr() = 0;         // 179
    // Renames the signed-in user (first and last name, UTF-8); true when the
    // service took the new name.
    virtual bool ChangeMyName(const QorString& firstName, const QorString& lastName) = 0; // 180
    // Makes the picture file at the path (a JPEG) the signed-in user's
    // profile picture; true when the upload started.
    virtual bool UploadMyProfilePicture(const QorString& path) = 0; // 181
    // The messenger's store of the chat notification settings; null without one.
    virtual NotificationSettingMgr* GetNotificationSettingMgr() = 0; // 182

protected:
    ITNPTAppPrimaryAPI() = default;
    ITNPTAppPrimaryAPI(const ITNPTAppPrimaryAPI&) = default;
    ITNPTAppPrimaryAPI& operator=(const ITNPTAppPrimaryAPI&) = default;
    ~ITNPTAppPrimaryAPI() = default;
};
