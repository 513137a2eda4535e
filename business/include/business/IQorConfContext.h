#pragma once

#include <cstdint>

#include "business/Forward.h"
#include "qorlib/QorString.h"

// The running meeting's context: how it was launched, its meeting item and
// the options it was started with. Implemented by the business layer; never
// deleted through this interface.
class IQorConfContext {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int Reserved_2() { return 0; }                          // 2
    virtual QorString GetPhoneCallInNumber() = 0;                   // 3
    virtual QorString GetTollFreeNumber() = 0;                      // 4
    virtual int32_t GetMaxParticipantCount() = 0;                   // 5
    // The meeting offers no computer (telephone) audio.
    virtual bool IsComputerAudioDisabled() = 0;                     // 6
    virtual bool IsTelephoneAudioDisabled() = 0;                    // 7
    // Original sound may be used in this meeting.
    virtual bool IsOriginalSoundEnabled() = 0;                      // 8
    virtual int Reserved_9() { return 0; }                          // 9
    virtual int Reserved_10() { return 0; }                         // 10
    // How the meeting was launched (4: by joining with a meeting ID), and
    // after a move between rooms why the user is where they are (10 moved
    // into a breakout room, 11 back in the main session).
    virtual int32_t GetLaunchReason() = 0;                        // 11
    virtual int Reserved_12() { return 0; }                         // 12
    // The local user is the meeting's original host.
    virtual bool IsOriginalHost() = 0;                              // 13
    // The local user is an alternative host of the meeting.
    virtual bool IsAltHost() = 0;                                   // 14
    virtual int Reserved_15() { return 0; }                         // 15
    virtual int Reserved_16() { return 0; }                         // 16
    virtual int Reserved_17() { return 0; }                         // 17
    virtual QorString GetMyDisplayName() = 0;                       // 18
    // The join text the meeting was launched with; when there is one, a
    // typed meeting ID is not joined again.
    virtual QorString GetPresetJoinText() = 0;                     // 19
    virtual int Reserved_20() { return 0; }                         // 20
    virtual QorString GetMeetingNumber() = 0;                       // 21
    virtual int Reserved_22() { return 0; }                         // 22
    virtual int Reserved_23() { return 0; }                         // 23
    virtual ITNMeetingItem* GetMeetingItem() = 0;                 // 24
    virtual int Reserved_25() { return 0; }                         // 25
    virtual QorString GetMeetingPassword() = 0;                     // 26
    virtual int Reserved_27() { return 0; }                         // 27
    virtual int Reserved_28() { return 0; }                         // 28
    virtual int Reserved_29() { return 0; }                         // 29
    virtual int Reserved_30() { return 0; }                         // 30
    virtual int Reserved_31() { return 0; }                         // 31
    virtual int Reserved_32() { return 0; }                         // 32
    virtual int Reserved_33() { return 0; }                         // 33
    virtual int Reserved_34() { return 0; }                         // 34
    virtual int Reserved_35() { return 0; }                         // 35
    virtual int32_t IsShareOnlyMeeting() = 0;                       // 36
    virtual int Reserved_37() { return 0; }                         // 37
    virtual int Reserved_38() { return 0; }                         // 38
    virtual int Reserved_39() { return 0; }                         // 39
    virtual bool IsNotSupportTelephony() = 0;                       // 40
    virtual bool IsWebinar() = 0;                                   // 41
    virtual int Reserved_42() { return 0; }                         // 42
    virtual int Reserved_43() { return 0; }                         // 43
    virtual int Reserved_44() { return 0; }                         // 44
    // The audio wizard runs in place of the audio choice when audio is ready.
    virtual bool NeedAudioWizardOnJoin() = 0;                     // 45
    virtual int Reserved_46() { return 0; }                         // 46
    virtual int Reserved_47() { return 0; }                         // 47
    virtual int Reserved_48() { return 0; }                         // 48
    virtual int Reserved_49() { return 0; }                         // 49
    virtual int Reserved_50() { return 0; }                         // 50
    virtual int Reserved_51() { return 0; }                         // 51
    virtual int Reserved_52() { return 0; }                         // 52
    virtual int Reserved_53() { return 0; }                         // 53
    virtual int Reserved_54() { return 0; }                         // 54
    virtual bool IsRecording() = 0;                                 // 55
    virtual int Reserved_56() { return 0; }                         // 56
    virtual bool IsChatOff() = 0;                                   // 57
    virtual int Reserved_58() { return 0; }                         // 58
    virtual int Reserved_59() { return 0; }                         // 59
    // Participants are not marked as guests even where the feature is on.
    virtual bool IsGuestIndicatorOff() = 0;                         // 60
    virtual int Reserved_61() { return 0; }                         // 61
    virtual int Reserved_62() { return 0; }                         // 62
    // While set, a leave by removal or by the end of the meeting reaches the
    // pre-meeting side only as who asked for it.
    virtual bool IsLeaveReasonMasked() = 0;                         // 63
    virtual int Reserved_64() { return 0; }                         // 64
    virtual int Reserved_65() { return 0; }                         // 65
    virtual int Reserved_66() { return 0; }                         // 66
    virtual int Reserved_67() { return 0; }                         // 67
    virtual int Reserved_68() { return 0; }                         // 68
    virtual bool IsRecordDisabled() = 0;                            // 69
    virtual int Reserved_70() { return 0; }                         // 70
    virtual int Reserved_71() { return 0; }                         // 71
    virtual int Reserved_72() { return 0; }                         // 72
    virtual int Reserved_73() { return 0; }                         // 73
    virtual int Reserved_74() { return 0; }                         // 74
    virtual bool IsPrivateChatOff() = 0;                            // 75
    // The meeting's telephone password, asked by a dial-in caller.
    virtual bool HasPSTNPassword() = 0;                             // 76
    virtual QorString GetPSTNPassword() = 0;                        // 77
    // The page with the meeting's international dial-in numbers.
    virtual QorString GetTeleconferenceURL() = 0;                   // 78
    virtual int Reserved_79() { return 0; }                         // 79
    virtual bool IsMeetingSupportSilentMode() = 0;                  // 80
    virtual int Reserved_81() { return 0; }                         // 81
    virtual int Reserved_82() { return 0; }                         // 82
    // The meeting's media router serves view-only clients.
    virtual bool IsMMRSupportViewOnlyClient() = 0;                  // 83
    // Attendees enter the waiting room on joining.
    virtual bool IsSupportWaitingOnEntry() = 0;                     // 84
    virtual bool IsAudioSessionOff() = 0;                           // 85
    // Meeting audio is off while a SIP call runs.
    virtual bool IsDisableAudioForInSipCall() = 0;                  // 86
    virtual bool IsTurnoffComputerAudioInSipCall() = 0;             // 87
    // The local user is in the waiting room or on hold.
    virtual bool IsInSilentMode() = 0;                              // 88
    virtual int Reserved_89() { return 0; }                         // 89
    virtual int Reserved_90() { return 0; }                         // 90
    virtual int Reserved_91() { return 0; }                         // 91
    virtual bool IsFeedbackOff() = 0;                               // 92
    virtual bool IsPaidMeeting() = 0;                               // 93
    virtual int Reserved_94() { return 0; }                         // 94
    virtual int Reserved_95() { return 0; }                         // 95
    virtual int Reserved_96() { return 0; }                         // 96
    virtual int32_t IsGuestFeatureOn() = 0;                         // 97
    virtual int Reserved_98() { return 0; }                         // 98
    virtual int Reserved_99() { return 0; }                         // 99
    virtual int Reserved_100() { return 0; }                        // 100
    virtual int Reserved_101() { return 0; }                        // 101
    virtual int Reserved_102() { return 0; }                        // 102
    virtual int Reserved_103() { return 0; }                        // 103
    virtual int Reserved_104() { return 0; }                        // 104
    virtual int Reserved_105() { return 0; }                        // 105
    virtual bool IsFileTransferEnabled() = 0;                       // 106
    virtual int Reserved_107() { return 0; }                        // 107
    virtual int Reserved_108() { return 0; }                        // 108
    // Invitations go by the default e-mail client only.
    virtual bool IsInviteUserByDefaultEmailOnly() = 0;              // 109
    virtual int Reserved_110() { return 0; }                        // 110
    virtual int Reserved_111() { return 0; }                        // 111
    virtual int Reserved_112() { return 0; }                        // 112
    virtual bool IsSupportConfidentialWaterMarker() = 0;            // 113
    virtual QorString GetConfidentialWaterMarker() = 0;             // 114
    virtual int Reserved_115() { return 0; }                        // 115
    virtual int Reserved_116() { return 0; }                        // 116
    virtual int Reserved_117() { return 0; }                        // 117
    virtual int Reserved_118() { return 0; }                        // 118
    virtual int Reserved_119() { return 0; }                        // 119
    virtual int Reserved_120() { return 0; }                        // 120
    // The meeting's user interface is not shown when the meeting starts.
    virtual bool IsMeetingUIHiddenOnStart() = 0;                  // 121
    virtual int Reserved_122() { return 0; }                        // 122
    virtual int Reserved_123() { return 0; }                        // 123
    virtual int Reserved_124() { return 0; }                        // 124
    virtual int Reserved_125() { return 0; }                        // 125
    virtual int Reserved_126() { return 0; }                        // 126
    virtual int Reserved_127() { return 0; }                        // 127
    virtual int Reserved_128() { return 0; }                        // 128
    virtual int Reserved_129() { return 0; }                        // 129
    // The meeting was started to share a screen directly.
    virtual bool IsDirectShareMeeting() = 0;                      // 130
    // The default monitor is shared without asking.
    virtual bool IsAutoShareDefaultMonitor() = 0;                 // 131
    // A telephony service provider serves the meeting's audio.
    virtual bool IsTspEnabled() = 0;                                // 132
    virtual int Reserved_133() { return 0; }                        // 133
    virtual int Reserved_134() { return 0; }                        // 134
    virtual int Reserved_135() { return 0; }                        // 135
    // The meeting's own default for keeping the meeting controls shown.
    virtual bool IsAccessibilityNotAllowAutoHidden() = 0;           // 136
    virtual int Reserved_137() { return 0; }                        // 137
    virtual int Reserved_138() { return 0; }                        // 138
    virtual int Reserved_139() { return 0; }                        // 139
    // Sharing: screen sharing is off for this meeting; a camera, computer sound
    // alone and a portion of the screen may be shared; several sharers at once
    // are off.
    virtual bool IsScreenShareDisabled() = 0;                       // 140
    virtual bool CanShareCamera() = 0;                              // 141
    virtual bool CanShareComputerAudioOnly() = 0;                   // 142
    virtual bool CanShareFrame() = 0;                               // 143
    virtual bool IsMultiShareDisabled() = 0;                        // 144
    virtual int Reserved_145() { return 0; }                        // 145
    virtual int Reserved_146() { return 0; }                        // 146
    virtual int Reserved_147() { return 0; }                        // 147
    virtual int Reserved_148() { return 0; }                        // 148
    virtual int Reserved_149() { return 0; }                        // 149
    virtual int Reserved_150() { return 0; }                        // 150
    virtual int Reserved_151() { return 0; }                        // 151
    virtual int Reserved_152() { return 0; }                        // 152
    virtual int Reserved_153() { return 0; }                        // 153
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
    virtual int32_t GetBOAssignedStatus() = 0;                      // 170
    virtual int Reserved_171() { return 0; }                        // 171
    virtual int Reserved_172() { return 0; }                        // 172
    virtual int Reserved_173() { return 0; }                        // 173
    virtual int Reserved_174() { return 0; }                        // 174
    virtual int Reserved_175() { return 0; }                        // 175
    virtual int Reserved_176() { return 0; }                        // 176
    virtual int Reserved_177() { return 0; }                        // 177
    // The client's own windows may be shared.
    virtual bool IsShareVelaWindowsAllowed() = 0;                   // 178
    virtual int Reserved_179() { return 0; }                        // 179
    virtual int Reserved_180() { return 0; }                        // 180
    virtual int Reserved_181() { return 0; }                        // 181
    virtual int Reserved_182() { return 0; }                        // 182
    virtual int Reserved_183() { return 0; }                        // 183
    virtual int Reserved_184() { return 0; }                        // 184
    virtual int Reserved_185() { return 0; }                        // 185
    virtual int Reserved_186() { return 0; }                        // 186
    virtual int Reserved_187() { return 0; }                        // 187
    virtual int Reserved_188() { return 0; }                        // 188
    virtual int Reserved_189() { return 0; }                        // 189
    virtual int Reserved_190() { return 0; }                        // 190
    virtual int Reserved_191() { return 0; }                        // 191
    virtual int Reserved_192() { return 0; }                        // 192
    virtual int Reserved_193() { return 0; }                        // 193
    virtual int Reserved_194() { return 0; }                        // 194
    virtual int Reserved_195() { return 0; }                        // 195
    virtual int Reserved_196() { return 0; }                        // 196
    virtual bool IsCanSaveClosedCaption() = 0;                      // 197
    virtual int Reserved_198() { return 0; }                        // 198
    virtual int Reserved_199() { return 0; }                        // 199
    virtual int Reserved_200() { return 0; }                        // 200
    // The participant must consent before joining.
    virtual bool NeedJoinConsent() = 0;                             // 201
    // The local user is the meeting's second host.
    virtual bool IsSecondHost() = 0;                                // 202
    // The meeting offers the invitation information (its invitation tips).
    virtual bool IsInviteInformationOn() = 0;                       // 203
    // The invitation tips are suppressed for this meeting.
    virtual bool IsInviteTipSuppressed() = 0;                       // 204
    virtual bool IsE2EEncrypted() = 0;                              // 205
    // A webinar's broadcast feature is on.
    virtual bool IsBroadcastFeatureOn() = 0;                        // 206
    virtual bool IsVirtualBackgroundOffered() = 0;                  // 207
    // Starting a cloud recording needs the user's confirmation first.
    virtual bool NeedCloudRecordWarning() = 0;                      // 208
    virtual int Reserved_209() { return 0; }                         // 209
    virtual int Reserved_210() { return 0; }                        // 210
    virtual int Reserved_211() { return 0; }                        // 211
    // The participant the meeting waits for, as the original host sees it.
    virtual const QorString& GetAwaitedUserName() = 0;               // 212
    // Participants may give nonverbal feedback.
    virtual bool IsParticipantFeedbackEnabled() = 0;                 // 213
    virtual int Reserved_214() { return 0; }                         // 214
    // The local video starts when the meeting starts.
    virtual bool IsAutoStartVideo() = 0;                             // 215
    virtual int Reserved_216() { return 0; }                         // 216
    // Participants may control each other's cameras.
    virtual bool IsCameraControlAllowed() = 0;                       // 217
    // The waiting window tells the user how video will start.
    virtual bool NeedVideoNoticeOnWaiting() = 0;                     // 218
    // The whiteboard is left out of what the user may choose to share.
    virtual bool IsWhiteboardShareDisabled() = 0;                    // 219
    // Local recording is off for this meeting.
    virtual bool IsLocalRecordDisabled() = 0;                        // 220
    // The cloud recording runs by policy: it may not be paused or stopped by hand.
    virtual bool IsCloudRecordHandsOff() = 0;                        // 221
    // The web page where the account's cloud recordings are managed; empty when none.
    virtual QorString GetRecordingManagementURL() = 0;               // 222
    // A cloud recording asks first whether the account has storage left.
    virtual bool NeedCloudStorageCheck() = 0;                        // 223
    // The folder (ending in "/") this meeting's local recording goes to.
    virtual void SetLocalRecordFolder(const QorString& folder) = 0;  // 224
    // The start page of a live-stream channel; answers whether it filled `url`.
    virtual bool GetLiveStreamStartURL(const QorString& channelKey, QorString& url) = 0; // 225
    // Where an outside captioning service posts the meeting's captions; empty when none.
    virtual const QorString& GetClosedCaptionGatewayURL() = 0;       // 226
    // Participants may ask each other for remote support.
    virtual bool IsRemoteSupportEnabled() = 0;                       // 227
    // The newest mirroring receiver's version ("5.0.2.1"); empty when unknown.
    virtual const QorString& GetLatestCastrelVersion() = 0;          // 228
    // Breakout rooms are enabled for the meeting.
    virtual bool IsBOEnabled() = 0;                                  // 229
    // The meeting's name (inside a breakout room: the room's name).
    virtual QorString GetMeetingName() = 0;                          // 230
    // The identifier of the meeting this client is in (inside a breakout
    // room: the room's identifier).
    virtual QorString GetMeetingBID() = 0;                           // 231
    // Not 0 when the meeting forbids drawing on shares.
    virtual int32_t IsAnnotationOff() = 0;                           // 232
    // The meeting's option word (bit 0x10000000: the account's cloud
    // recording storage may be shown).
    virtual uint32_t GetConfOptions() = 0;                           // 233
    // The signed-in account's role: 0 owner, 1 administrator, other values members.
    virtual int32_t GetAccountRole() = 0;                            // 234
    // The webinar's Q&A is switched off.
    virtual bool IsQAOff() = 0;                                      // 235
    // Whether the web service offers each Q&A option (anonymous questions,
    // attendees viewing every question, upvoting, answering).
    virtual bool IsWebSupportAskQuestionAnonymously() = 0;           // 236
    virtual bool IsWebSupportAttendeeViewAllQuestion() = 0;          // 237
    virtual bool IsWebSupportAttendeeUpvoteQuestion() = 0;           // 238
    virtual bool IsWebSupportAttendeeAnswerQuestion() = 0;           // 239
    // The meeting forbids saving its chat.
    virtual bool IsSaveChatOff() = 0;                                // 240
    // The account offers each audio option: no join-audio prompt with another
    // provider's audio, stereo, and the microphone's original sound.
    virtual bool IsNotShowAudioDialogOptionOn() = 0;                 // 241
    virtual bool IsStereoAllowed() = 0;                              // 242
    virtual bool IsOriginalSoundAllowed() = 0;                       // 243

protected:
    IQorConfContext() = default;
    IQorConfContext(const IQorConfContext&) = default;
    IQorConfContext& operator=(const IQorConfContext&) = default;
    ~IQorConfContext() = default;
};
