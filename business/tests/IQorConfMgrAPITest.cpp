/*
 * Checks that the conference interfaces keep the slot numbers and record offsets that both sides
 * of the conference module rely on. Four tests hand tables of interface, method and expected slot
 * to expectSlots, one measures the fields of the status records, and the last builds a stub video
 * object to see how its two base parts are laid out and called. The tests share no state and can
 * run in any order. Some methods stand in more than one table, so a deliberate renumbering has to
 * be made in each table that names the method.
 */
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorBOEventSink.h"
#include "business/IQorBOMgrAPI.h"
#include "business/IQorBOObject.h"
#include "business/IQorBOUser.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorPrivacyConsent.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/ITNMeetingItem.h"
#include "business/IQorUserList.h"
#include "business/IQorVideoAPI.h"
#include "business/IQorVideoBkgndImageMgr.h"
#include "business/IVelaQABuddy.h"
#include "business/IVelaQAComponent.h"
#include "business/IVelaRaiseHandInWebinar.h"

using business::test::expectSlots;

namespace {

// Slots count from zero in declaration order, so a method inserted into an interface shifts the
// ones declared after it. Reserved_0 and Reserved_9 pin the two ends of the leading placeholder
// run: with one placeholder fewer, HandleUserCmd would drop from 10 to 9 and the later operations
// would follow. Placeholders therefore have to stay declared even though nothing here calls them.
TEST(IQorConfMgrAPITest, CommandAndSubInterfaceSlots)
{
    // The number in an entry is what counts, not its place in the list: CanUnmuteSelf at 61 stands
    // after GetUserCount at 81. The sub-interface getters run unbroken from 67 to 81. Slots 204 to
    // 219 are pinned by the chat tests instead, and the entries at 203 and 220 fence that run from
    // both sides.
    expectSlots({
        BUSINESS_SLOT(IQorConfMgrAPI, Reserved_0, 0),
        BUSINESS_SLOT(IQorConfMgrAPI, Reserved_9, 9),
        BUSINESS_SLOT(IQorConfMgrAPI, HandleUserCmd, 10),
        BUSINESS_SLOT(IQorConfMgrAPI, HandleConfCmd, 11),
        BUSINESS_SLOT(IQorConfMgrAPI, RegisterDeviceUISink, 14),
        BUSINESS_SLOT(IQorConfMgrAPI, WriteMonitorLog, 31),
        BUSINESS_SLOT(IQorConfMgrAPI, UpdateMeetingReminder, 44),
        BUSINESS_SLOT(IQorConfMgrAPI, IsShowConnectedTime, 45),
        BUSINESS_SLOT(IQorConfMgrAPI, SetShowConnectedTime, 46),
        BUSINESS_SLOT(IQorConfMgrAPI, GetUserById, 58),
        BUSINESS_SLOT(IQorConfMgrAPI, GetConfStatusObj, 67),
        BUSINESS_SLOT(IQorConfMgrAPI, GetAudioObj, 68),
        BUSINESS_SLOT(IQorConfMgrAPI, GetVideoObj, 69),
        BUSINESS_SLOT(IQorConfMgrAPI, GetShareObj, 70),
        BUSINESS_SLOT(IQorConfMgrAPI, GetAnnotationObj, 71),
        BUSINESS_SLOT(IQorConfMgrAPI, GetRecordObj, 72),
        BUSINESS_SLOT(IQorConfMgrAPI, GetQAComponent, 73),
        BUSINESS_SLOT(IQorConfMgrAPI, GetRaiseHandInWebinar, 74),
        BUSINESS_SLOT(IQorConfMgrAPI, GetChatInWebinar, 75),
        BUSINESS_SLOT(IQorConfMgrAPI, GetChatComponent, 76),
        BUSINESS_SLOT(IQorConfMgrAPI, GetAttentionTrackMgr, 77),
        BUSINESS_SLOT(IQorConfMgrAPI, GetFeedbackMgr, 78),
        BUSINESS_SLOT(IQorConfMgrAPI, GetPollObj, 79),
        BUSINESS_SLOT(IQorConfMgrAPI, GetBOMgr, 80),
        BUSINESS_SLOT(IQorConfMgrAPI, GetUserCount, 81),
        BUSINESS_SLOT(IQorConfMgrAPI, CanUnmuteSelf, 61),
        BUSINESS_SLOT(IQorConfMgrAPI, GetUserList, 90),
        BUSINESS_SLOT(IQorConfMgrAPI, GetRemoteControlUserList, 91),
        BUSINESS_SLOT(IQorConfMgrAPI, GetConfContext, 92),
        BUSINESS_SLOT(IQorConfMgrAPI, IsCurrentCorpUser, 95),
        BUSINESS_SLOT(IQorConfMgrAPI, ReportConfResultCode, 109),
        BUSINESS_SLOT(IQorConfMgrAPI, GetLastNetworkErrorCode, 111),
        BUSINESS_SLOT(IQorConfMgrAPI, GetJoinMeetingHistory, 120),
        BUSINESS_SLOT(IQorConfMgrAPI, ClearJoinMeetingHistory, 121),
        BUSINESS_SLOT(IQorConfMgrAPI, IsNotJoinAudioByDefault, 122),
        BUSINESS_SLOT(IQorConfMgrAPI, IsTurnOffVideoByDefault, 123),
        BUSINESS_SLOT(IQorConfMgrAPI, JoinMeetingByID, 124),
        BUSINESS_SLOT(IQorConfMgrAPI, SetScreenName, 125),
        BUSINESS_SLOT(IQorConfMgrAPI, RememberScreenName, 126),
        BUSINESS_SLOT(IQorConfMgrAPI, ReplyMeetingInfo, 127),
        BUSINESS_SLOT(IQorConfMgrAPI, ShowInviteWindow, 182),
        BUSINESS_SLOT(IQorConfMgrAPI, SendConfCommandText, 184),
        BUSINESS_SLOT(IQorConfMgrAPI, ResponseRemoteSupport, 185),
        BUSINESS_SLOT(IQorConfMgrAPI, RestartForRemoteSupport, 186),
        BUSINESS_SLOT(IQorConfMgrAPI, RequestRemoteSupport, 193),
        BUSINESS_SLOT(IQorConfMgrAPI, IsCurrentPaidUser, 194),
        BUSINESS_SLOT(IQorConfMgrAPI, CheckCastrelUpdate, 195),
        BUSINESS_SLOT(IQorConfMgrAPI, GetProxyCredentialForURL, 196),
        BUSINESS_SLOT(IQorConfMgrAPI, ClaimHostWithKey, 197),
        BUSINESS_SLOT(IQorConfMgrAPI, ClaimHostByLogin, 198),
        BUSINESS_SLOT(IQorConfMgrAPI, RenameUser, 199),
        BUSINESS_SLOT(IQorConfMgrAPI, IsWaitingRoomOnEntry, 200),
        BUSINESS_SLOT(IQorConfMgrAPI, SetWaitingRoomOnEntry, 201),
        BUSINESS_SLOT(IQorConfMgrAPI, PromoteAttendeeToPanelist, 202),
        BUSINESS_SLOT(IQorConfMgrAPI, DemotePanelistToAttendee, 203),
        BUSINESS_SLOT(IQorConfMgrAPI, SendConfCommand, 220),
        BUSINESS_SLOT(IQorConfMgrAPI, IsPanelistVoteAllowed, 221),
        BUSINESS_SLOT(IQorConfMgrAPI, IsCloudRecordEnabled, 222),
        BUSINESS_SLOT(IQorConfMgrAPI, RequestUserCMRStorageInfo, 223),
        BUSINESS_SLOT(IQorConfMgrAPI, IsAllowAskQuestionAnonymously, 224),
        BUSINESS_SLOT(IQorConfMgrAPI, IsAllowAttendeeViewAllQuestion, 225),
        BUSINESS_SLOT(IQorConfMgrAPI, IsAllowAttendeeUpvoteQuestion, 226),
        BUSINESS_SLOT(IQorConfMgrAPI, IsAllowAttendeeAnswerQuestion, 227),
        BUSINESS_SLOT(IQorConfMgrAPI, GetUserByJID, 228),
        BUSINESS_SLOT(IQorConfContext, IsQAOff, 235),
        BUSINESS_SLOT(IQorConfContext, IsWebSupportAskQuestionAnonymously, 236),
        BUSINESS_SLOT(IQorConfContext, IsWebSupportAttendeeViewAllQuestion, 237),
        BUSINESS_SLOT(IQorConfContext, IsWebSupportAttendeeUpvoteQuestion, 238),
        BUSINESS_SLOT(IQorConfContext, IsWebSupportAttendeeAnswerQuestion, 239),
    });
}

// The meeting window's and the joining windows' operations of the conference
// interface and its sub-interfaces.
TEST(IQorConfMgrAPITest, MeetingAndJoiningSlots)
{
    // Apart from a few low slots, the video operations listed here form three runs: 60 to 74, 93
    // to 94 and 100 to 124, with PrepareRenderResize at 124 written apart from the rest of its
    // run. IQorPrivacyConsent is named from slot 2 on; Agree would still move if either of the two
    // slots before it went away. ShowInviteWindow is also in the table above with the same 182, so
    // the two entries change together.
    expectSlots({
        BUSINESS_SLOT(IQorConfMgrAPI, IsShareLocked, 20),
        BUSINESS_SLOT(IQorConfMgrAPI, ReplyWebinarRegistration, 138),
        BUSINESS_SLOT(IQorConfMgrAPI, RequestSignIn, 139),
        BUSINESS_SLOT(IQorConfMgrAPI, GetWaitingRoomInfo, 140),
        BUSINESS_SLOT(IQorConfMgrAPI, IsPopupParticipantWindowEnabled, 141),
        BUSINESS_SLOT(IQorConfMgrAPI, SetPopupParticipantWindowEnable, 142),
        BUSINESS_SLOT(IQorConfMgrAPI, IsPopupChatWindowEnabled, 143),
        BUSINESS_SLOT(IQorConfMgrAPI, SetPopupChatWindowEnable, 144),
        BUSINESS_SLOT(IQorConfMgrAPI, GetProjectorMode, 145),
        BUSINESS_SLOT(IQorConfMgrAPI, SetProjectorMode, 146),
        BUSINESS_SLOT(IQorConfMgrAPI, CanStartMyVideo, 147),
        BUSINESS_SLOT(IQorConfMgrAPI, IsPreviewVideoWhileWaiting, 148),
        BUSINESS_SLOT(IQorConfMgrAPI, GetPrivacyConsent, 149),
        BUSINESS_SLOT(IQorConfMgrAPI, RemoveWebinarAttendee, 151),
        BUSINESS_SLOT(IQorConfMgrAPI, ShowInviteWindow, 182),
        BUSINESS_SLOT(IQorVideoControlAPI, GetProcessorDescription, 7),
        BUSINESS_SLOT(IQorVideoControlAPI, GetStatisticInfo, 9),
        BUSINESS_SLOT(IQorVideoControlAPI, GetUserStreamInfo, 10),
        BUSINESS_SLOT(IQorVideoControlAPI, GetSystemInfo, 11),
        BUSINESS_SLOT(IQorVideoControlAPI, HasVideo, 100),
        BUSINESS_SLOT(IQorVideoControlAPI, IsSameVideoSource, 101),
        BUSINESS_SLOT(IQorVideoControlAPI, GetViewPortType, 102),
        BUSINESS_SLOT(IQorVideoControlAPI, ShowActiveUserVideo, 103),
        BUSINESS_SLOT(IQorVideoControlAPI, ShowTileUserVideo, 104),
        BUSINESS_SLOT(IQorVideoControlAPI, HideVideo, 105),
        BUSINESS_SLOT(IQorVideoControlAPI, StartPreview, 106),
        BUSINESS_SLOT(IQorVideoControlAPI, StopPreview, 107),
        BUSINESS_SLOT(IQorVideoControlAPI, AddPicture, 108),
        BUSINESS_SLOT(IQorVideoControlAPI, RemovePicture, 109),
        BUSINESS_SLOT(IQorVideoControlAPI, RedrawVideo, 110),
        BUSINESS_SLOT(IQorVideoControlAPI, NotifyRenderSizeChanged, 111),
        BUSINESS_SLOT(IQorVideoControlAPI, SetAspectMode, 112),
        BUSINESS_SLOT(IQorVideoControlAPI, DestroyRender, 113),
        BUSINESS_SLOT(IQorVideoControlAPI, StartMyVideo, 114),
        BUSINESS_SLOT(IQorVideoControlAPI, StopMyVideo, 115),
        BUSINESS_SLOT(IQorVideoControlAPI, GetCameraCount, 116),
        BUSINESS_SLOT(IQorVideoControlAPI, NotifyCameraListChanged, 117),
        BUSINESS_SLOT(IQorVideoControlAPI, GetActiveUserOfMainWindow, 118),
        BUSINESS_SLOT(IQorVideoControlAPI, GetActiveUserOf2ndScreen, 119),
        BUSINESS_SLOT(IQorVideoControlAPI, GetActiveVideoUser, 120),
        BUSINESS_SLOT(IQorVideoControlAPI, SendCameraControlCommand, 121),
        BUSINESS_SLOT(IQorVideoControlAPI, IsCameraInControl, 122),
        BUSINESS_SLOT(IQorVideoControlAPI, SelectCamera, 123),
        BUSINESS_SLOT(IQorVideoControlAPI, GetCurrentCameraID, 60),
        BUSINESS_SLOT(IQorVideoControlAPI, SelectCameraDevice, 61),
        BUSINESS_SLOT(IQorVideoControlAPI, RecheckDefaultCamera, 62),
        BUSINESS_SLOT(IQorVideoControlAPI, GetCaptureRatio, 63),
        BUSINESS_SLOT(IQorVideoControlAPI, SetMirrorMode, 64),
        BUSINESS_SLOT(IQorVideoControlAPI, GetVideoScale, 65),
        BUSINESS_SLOT(IQorVideoControlAPI, SetVideoScale, 66),
        BUSINESS_SLOT(IQorVideoControlAPI, GetVirtualBkgndSetting, 67),
        BUSINESS_SLOT(IQorVideoControlAPI, SetVirtualBkgndSetting, 68),
        BUSINESS_SLOT(IQorVideoControlAPI, IsVirtualBkgndOn, 69),
        BUSINESS_SLOT(IQorVideoControlAPI, EnableVirtualBkgnd, 70),
        BUSINESS_SLOT(IQorVideoControlAPI, ApplyVirtualBkgndWithDetectedColor, 71),
        BUSINESS_SLOT(IQorVideoControlAPI, ApplyVirtualBkgndWithPickedColor, 72),
        BUSINESS_SLOT(IQorVideoControlAPI, PickVirtualBkgndColor, 73),
        BUSINESS_SLOT(IQorVideoControlAPI, GetVideoVirtualBkMgr, 74),
        BUSINESS_SLOT(IQorVideoBkgndImageMgr, GetCount, 0),
        BUSINESS_SLOT(IQorVideoBkgndImageMgr, GetItemAt, 1),
        BUSINESS_SLOT(IQorVideoBkgndImageMgr, AddDownloadedImage, 2),
        BUSINESS_SLOT(IQorVideoBkgndImageMgr, AddUserImage, 3),
        BUSINESS_SLOT(IQorVideoBkgndImageMgr, RemoveImage, 4),
        BUSINESS_SLOT(IQorVideoBkgndImageItem, GetImagePath, 0),
        BUSINESS_SLOT(IQorVideoBkgndImageItem, GetPlacement, 1),
        BUSINESS_SLOT(IQorVideoControlAPI, StartRenderCamera, 93),
        BUSINESS_SLOT(IQorVideoControlAPI, StopRenderCamera, 94),
        BUSINESS_SLOT(IQorVideoControlAPI, PrepareRenderResize, 124),
        BUSINESS_SLOT(IQorConfStatus, IsMeetingLocked, 15),
        BUSINESS_SLOT(IQorConfStatus, IsStartVideoDisabledByHost, 61),
        BUSINESS_SLOT(IQorConfStatus, IsHostChangeTipSuppressed, 40),
        BUSINESS_SLOT(IQorConfStatus, GetAttendeeVideoLayout, 47),
        BUSINESS_SLOT(IQorConfStatus, GetFollowedVideoLayout, 63),
        BUSINESS_SLOT(IQorConfContext, GetAwaitedUserName, 212),
        BUSINESS_SLOT(IQorConfContext, IsParticipantFeedbackEnabled, 213),
        BUSINESS_SLOT(IQorConfContext, IsFeedbackOff, 92),
        BUSINESS_SLOT(IQorConfContext, IsAutoStartVideo, 215),
        BUSINESS_SLOT(IQorConfContext, IsShareOnlyMeeting, 36),
        BUSINESS_SLOT(IQorConfContext, IsCameraControlAllowed, 217),
        BUSINESS_SLOT(IQorConfContext, NeedVideoNoticeOnWaiting, 218),
        BUSINESS_SLOT(IQorUser, GetUserIdentifier, 80),
        BUSINESS_SLOT(IQorUser, IsKubiDevice, 81),
        BUSINESS_SLOT(IQorUser, IsCameraControlFlagSet, 82),
        BUSINESS_SLOT(IQorUser, IsSharingComputerAudio, 83),
        BUSINESS_SLOT(IQorUser, GetRaiseHandOrder, 84),
        BUSINESS_SLOT(IQorUser, IsModerator, 85),
        BUSINESS_SLOT(IQorUser, IsCoHostSupported, 86),
        BUSINESS_SLOT(IQorUser, IsCCSupported, 87),
        BUSINESS_SLOT(IQorUser, GetParticipantId, 88),
        BUSINESS_SLOT(IQorUser, IsAttentive, 89),
        BUSINESS_SLOT(IQorUser, GetFeedback, 90),
        BUSINESS_SLOT(IQorUser, IsBOCoHost, 91),
        BUSINESS_SLOT(IQorUser, IsFileTransferSupported, 92),
        BUSINESS_SLOT(IQorRecordAPI, SetActiveVideoUser, 30),
        BUSINESS_SLOT(IQorPrivacyConsent, Agree, 2),
        BUSINESS_SLOT(IQorPrivacyConsent, Disagree, 3),
        BUSINESS_SLOT(IQorPrivacyConsent, GetTermsOfServiceURL, 4),
        BUSINESS_SLOT(IQorPrivacyConsent, GetPrivacyPolicyURL, 5),
    });
}

// An entry has to be read together with its interface, because namesakes sit at different slots.
// GetUserCount is 4 on IQorBOObject, 0 on IQorUserList and 81 on IQorConfMgrAPI; GetStatisticInfo
// is 28 on IQorAudioAPI, 11 on IQorShareAPI and 9 on IQorVideoControlAPI. A number copied from a
// namesake makes the entry fail.
TEST(IQorConfMgrAPITest, SubInterfaceSlots)
{
    // OnIgnoredEventA and OnIgnoredEventB hold slots 6 and 12 of IQorBOEventSink, so they have to
    // stay declared even where a sink does nothing with them: without the first, OnBOStoppingTick
    // would slide from 7 to 6 and the later events with it. The preference slots are counted on
    // IQorVideoPreferenceAPI alone, so its slot 4, IsHideNoVideoUsers, is a different method from
    // slot 4 of IQorVideoControlAPI, LockUserFor2ndScreen.
    expectSlots({
        BUSINESS_SLOT(IQorConfStatus, IsMyself, 9),
        BUSINESS_SLOT(IQorConfStatus, GetNetworkInfo, 6),
        BUSINESS_SLOT(IQorConfStatus, IsDirectConnection, 7),
        BUSINESS_SLOT(IQorAudioAPI, GetStatisticInfo, 28),
        BUSINESS_SLOT(IQorShareAPI, GetStatisticInfo, 11),
        BUSINESS_SLOT(IQorShareAPI, GetUserStreamInfo, 12),
        BUSINESS_SLOT(IQorConfStatus, IsSameUser, 13),
        BUSINESS_SLOT(IQorConfStatus, IsPracticeSessionOn, 16),
        BUSINESS_SLOT(IQorConfStatus, HasHostInMeeting, 28),
        BUSINESS_SLOT(IQorConfStatus, HasLiveStreamOn, 48),
        BUSINESS_SLOT(IQorConfStatus, IsLiveStreamConnecting, 49),
        BUSINESS_SLOT(IQorConfStatus, GetLiveStreamChannels, 50),
        BUSINESS_SLOT(IQorConfStatus, GetElapsedSeconds, 51),
        BUSINESS_SLOT(IQorConfContext, GetLaunchReason, 11),
        BUSINESS_SLOT(IQorConfContext, IsOriginalHost, 13),
        BUSINESS_SLOT(IQorConfContext, GetMyDisplayName, 18),
        BUSINESS_SLOT(IQorConfContext, GetPresetJoinText, 19),
        BUSINESS_SLOT(IQorConfContext, GetMeetingItem, 24),
        BUSINESS_SLOT(IQorConfContext, IsFeedbackOff, 92),
        BUSINESS_SLOT(IQorConfContext, IsWebinar, 41),
        BUSINESS_SLOT(IQorConfContext, IsMMRSupportViewOnlyClient, 83),
        BUSINESS_SLOT(IQorConfContext, NeedAudioWizardOnJoin, 45),
        BUSINESS_SLOT(IQorConfContext, IsInviteUserByDefaultEmailOnly, 109),
        BUSINESS_SLOT(IQorConfContext, IsMeetingUIHiddenOnStart, 121),
        BUSINESS_SLOT(IQorConfContext, IsDirectShareMeeting, 130),
        BUSINESS_SLOT(IQorConfContext, IsAutoShareDefaultMonitor, 131),
        BUSINESS_SLOT(IQorConfContext, IsSecondHost, 202),
        BUSINESS_SLOT(IQorConfContext, IsInviteInformationOn, 203),
        BUSINESS_SLOT(IQorConfContext, IsInviteTipSuppressed, 204),
        BUSINESS_SLOT(IQorConfContext, IsE2EEncrypted, 205),
        BUSINESS_SLOT(IQorConfContext, IsBroadcastFeatureOn, 206),
        BUSINESS_SLOT(IQorConfContext, IsVirtualBackgroundOffered, 207),
        BUSINESS_SLOT(IQorConfContext, NeedCloudRecordWarning, 208),
        BUSINESS_SLOT(IQorUser, GetUserId, 14),
        BUSINESS_SLOT(IQorUser, GetAudioStatus, 16),
        BUSINESS_SLOT(IQorUser, GetVideoStatus, 17),
        BUSINESS_SLOT(IQorUser, GetShareStatus, 18),
        BUSINESS_SLOT(IQorUser, GetScreenName, 20),
        BUSINESS_SLOT(IQorUser, GetBigPicturePath, 24),
        BUSINESS_SLOT(IQorUser, GetPicturePath, 25),
        BUSINESS_SLOT(IQorUser, IsPictureDownloaded, 26),
        BUSINESS_SLOT(IQorUser, IsPureCallInUser, 29),
        BUSINESS_SLOT(IQorUser, IsHiddenUser, 28),
        BUSINESS_SLOT(IQorUser, IsH323User, 30),
        BUSINESS_SLOT(IQorUser, IsViewOnlyAttendee, 32),
        BUSINESS_SLOT(IQorUser, IsTempTalkAllowed, 33),
        BUSINESS_SLOT(IQorUser, IsHost, 38),
        BUSINESS_SLOT(IQorUser, IsCoHost, 39),
        BUSINESS_SLOT(IQorUser, GetSilentModeState, 44),
        BUSINESS_SLOT(IQorUser, IsHandRaised, 56),
        BUSINESS_SLOT(IQorUser, IsInBreakoutRoom, 71),
        BUSINESS_SLOT(IQorUser, IsCCEditor, 72),
        BUSINESS_SLOT(IQorUserList, GetMySelf, 5),
        BUSINESS_SLOT(IQorRecordAPI, IsTranscodeOk, 22),
        BUSINESS_SLOT(IQorShareAPI, GetShareStatus, 5),
        BUSINESS_SLOT(IQorShareAPI, GetShareSourceByUserId, 22),
        BUSINESS_SLOT(IQorBOMgrAPI, SetEventSink, 2),
        BUSINESS_SLOT(IQorBOMgrAPI, GetBOCount, 3),
        BUSINESS_SLOT(IQorBOMgrAPI, GetBOByIndex, 4),
        BUSINESS_SLOT(IQorBOMgrAPI, GetMyBOByType, 5),
        BUSINESS_SLOT(IQorBOMgrAPI, GetMyBO, 6),
        BUSINESS_SLOT(IQorBOMgrAPI, IsInBOMeeting, 8),
        BUSINESS_SLOT(IQorBOMgrAPI, GetBOStatus, 9),
        BUSINESS_SLOT(IQorBOMgrAPI, IsBOHost, 10),
        BUSINESS_SLOT(IQorBOMgrAPI, CanCoHostManageBO, 11),
        BUSINESS_SLOT(IQorBOMgrAPI, GetMasterConfUserList, 12),
        BUSINESS_SLOT(IQorBOMgrAPI, IsBOControllerInThisBO, 13),
        BUSINESS_SLOT(IQorBOMgrAPI, IsBOModerator, 14),
        BUSINESS_SLOT(IQorBOMgrAPI, CreateBO, 15),
        BUSINESS_SLOT(IQorBOMgrAPI, UpdateBO, 16),
        BUSINESS_SLOT(IQorBOMgrAPI, DeleteBO, 17),
        BUSINESS_SLOT(IQorBOMgrAPI, StartBO, 18),
        BUSINESS_SLOT(IQorBOMgrAPI, StopBO, 19),
        BUSINESS_SLOT(IQorBOMgrAPI, ResetBO, 20),
        BUSINESS_SLOT(IQorBOMgrAPI, HandleHelpRequest, 21),
        BUSINESS_SLOT(IQorBOMgrAPI, GetNextBOIndex, 22),
        BUSINESS_SLOT(IQorBOMgrAPI, DeleteAllBO, 23),
        BUSINESS_SLOT(IQorBOMgrAPI, AssignUsersToBO, 24),
        BUSINESS_SLOT(IQorBOMgrAPI, SwitchUserToBO, 25),
        BUSINESS_SLOT(IQorBOMgrAPI, BroadcastMessage, 26),
        BUSINESS_SLOT(IQorBOMgrAPI, JoinBO, 27),
        BUSINESS_SLOT(IQorBOMgrAPI, LeaveBO, 28),
        BUSINESS_SLOT(IQorBOMgrAPI, RequestForHelp, 29),
        BUSINESS_SLOT(IQorBOMgrAPI, SwitchToBO, 30),
        BUSINESS_SLOT(IQorBOObject, GetBID, 2),
        BUSINESS_SLOT(IQorBOObject, GetBOName, 3),
        BUSINESS_SLOT(IQorBOObject, GetUserCount, 4),
        BUSINESS_SLOT(IQorBOObject, GetUserAt, 5),
        BUSINESS_SLOT(IQorBOObject, GetUserByGUID, 6),
        BUSINESS_SLOT(IQorBOUser, GetUserGUID, 2),
        BUSINESS_SLOT(IQorBOUser, GetStatus, 3),
        BUSINESS_SLOT(IQorBOUser, GetUserType, 4),
        BUSINESS_SLOT(IQorBOEventSink, OnBOUserListUpdated, 0),
        BUSINESS_SLOT(IQorBOEventSink, OnMasterConfUserListUpdated, 1),
        BUSINESS_SLOT(IQorBOEventSink, OnMasterConfHostChanged, 2),
        BUSINESS_SLOT(IQorBOEventSink, OnBOControlStatusChanged, 3),
        BUSINESS_SLOT(IQorBOEventSink, OnBOControllerJoinedThisBO, 4),
        BUSINESS_SLOT(IQorBOEventSink, OnBOControllerLeftThisBO, 5),
        BUSINESS_SLOT(IQorBOEventSink, OnIgnoredEventA, 6),
        BUSINESS_SLOT(IQorBOEventSink, OnBOStoppingTick, 7),
        BUSINESS_SLOT(IQorBOEventSink, OnHelpRequestReceived, 8),
        BUSINESS_SLOT(IQorBOEventSink, OnBOStartRequestReceived, 9),
        BUSINESS_SLOT(IQorBOEventSink, OnBOStopRequestReceived, 10),
        BUSINESS_SLOT(IQorBOEventSink, OnHelpRequestHandleResultReceived, 11),
        BUSINESS_SLOT(IQorBOEventSink, OnIgnoredEventB, 12),
        BUSINESS_SLOT(IQorBOEventSink, OnNewBroadcastMessageReceived, 13),
        BUSINESS_SLOT(IQorBOEventSink, OnBOSwitchRequestReceived, 14),
        BUSINESS_SLOT(IQorUser, GetClientCapabilities, 73),
        BUSINESS_SLOT(IQorUser, GetUserGUID, 74),
        BUSINESS_SLOT(IQorUser, GetUpdateFlags, 75),
        BUSINESS_SLOT(IQorUserList, GetUserByID, 7),
        BUSINESS_SLOT(IQorUserList, GetBOControllerUser, 8),
        BUSINESS_SLOT(IQorUserList, GetUserByGUID, 9),
        BUSINESS_SLOT(IQorConfStatus, IsMasterHost, 70),
        BUSINESS_SLOT(IQorConfStatus, IsQuietPeriod, 71),
        BUSINESS_SLOT(IQorConfContext, IsBOEnabled, 229),
        BUSINESS_SLOT(IQorConfContext, GetMeetingName, 230),
        BUSINESS_SLOT(IQorConfContext, GetMeetingBID, 231),
        BUSINESS_SLOT(IQorVideoControlAPI, IsUserLocked, 0),
        BUSINESS_SLOT(IQorVideoControlAPI, IsUserLockedFor2ndScreen, 1),
        BUSINESS_SLOT(IQorVideoControlAPI, HasLockedUser, 2),
        BUSINESS_SLOT(IQorVideoControlAPI, LockUser, 3),
        BUSINESS_SLOT(IQorVideoControlAPI, LockUserFor2ndScreen, 4),
        BUSINESS_SLOT(IQorVideoControlAPI, GetSelectedUser, 5),
        BUSINESS_SLOT(IQorVideoControlAPI, IsLeadMode, 16),
        BUSINESS_SLOT(IQorVideoControlAPI, IsSpotlightVideo, 17),
        BUSINESS_SLOT(IQorVideoControlAPI, SpotlightVideo, 18),
        BUSINESS_SLOT(IQorVideoControlAPI, CheckVideoPerformance, 22),
        BUSINESS_SLOT(IQorVideoControlAPI, CanShow49WallView, 26),
        BUSINESS_SLOT(IQorVideoControlAPI, GetCameraList, 91),
        BUSINESS_SLOT(IQorVideoControlAPI, GetCameraControlState, 92),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, IsHideNoVideoUsers, 4),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, SetHideNoVideoUsers, 5),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, IsHideSelfView, 6),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, IsTurnOffVideoWhenJoin, 8),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, SetTurnOffVideoWhenJoin, 9),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, IsMyVideoSpotlighted, 12),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, SetHideSelfView, 13),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, IsShowVideoAsGallery, 14),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, SetShowVideoAsGallery, 15),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, GetHDVideo, 16),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, SetHDVideo, 17),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, SetMyVideoSpotlighted, 18),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, IsCaptureOriginalRatio, 19),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, SetCaptureOriginalRatio, 20),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, IsFaceBeautyOn, 21),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, SetFaceBeauty, 22),
        BUSINESS_SLOT(IQorAudioAPI, GetAudioType, 2),
        BUSINESS_SLOT(IQorAudioAPI, SetAECOption, 16),
        BUSINESS_SLOT(IQorAudioAPI, StopSound, 39),
        BUSINESS_SLOT(IQorAudioAPI, PlaySound, 40),
        BUSINESS_SLOT(IQorAudioAPI, GetMicList, 42),
        BUSINESS_SLOT(IQorAudioAPI, GetSpeakerList, 43),
        BUSINESS_SLOT(IQorAudioAPI, ReleaseSelectedAudioDevice, 66),
        BUSINESS_SLOT(IQorAudioAPI, MuteMyAudio, 70),
        BUSINESS_SLOT(IQorAudioAPI, GetSelectedMicName, 83),
        BUSINESS_SLOT(IQorAudioAPI, GetSelectedSpeakerName, 84),
        BUSINESS_SLOT(IQorAudioAPI, GetMicLevel, 85),
        BUSINESS_SLOT(IQorAudioAPI, IsMicFollowSystem, 86),
        BUSINESS_SLOT(IQorAudioAPI, IsSpeakerFollowSystem, 87),
        BUSINESS_SLOT(IQorAudioAPI, IsOriginalSoundOn, 88),
        BUSINESS_SLOT(IQorAudioAPI, SetOriginalSoundOn, 89),
        BUSINESS_SLOT(IQorAudioAPI, GetOriginalSoundMicId, 90),
        BUSINESS_SLOT(IQorAudioAPI, SetOriginalSoundMicId, 91),
        BUSINESS_SLOT(IQorAudioAPI, IsMuteAllOn, 92),
        BUSINESS_SLOT(IQorAudioAPI, SetMicVolume, 93),
        BUSINESS_SLOT(IQorAudioAPI, SetSpeakerVolume, 94),
        BUSINESS_SLOT(IQorAudioAPI, SetMicAGCOption, 95),
        BUSINESS_SLOT(IQorAudioAPI, IsNotShowAudioDialogFor3rdAudio, 96),
        BUSINESS_SLOT(IQorAudioAPI, SetNotShowAudioDialogFor3rdAudio, 97),
        BUSINESS_SLOT(IQorAudioAPI, GetStereoOption, 98),
        BUSINESS_SLOT(IQorAudioAPI, SetStereoOption, 99),
        BUSINESS_SLOT(IQorAudioAPI, SetStereoOptionOnLogout, 100),
        BUSINESS_SLOT(IQorAudioAPI, SetPushToTalk, 101),
        BUSINESS_SLOT(IQorAudioAPI, GetOriginalSoundOption, 102),
        BUSINESS_SLOT(IQorAudioAPI, SetOriginalSoundOption, 103),
        BUSINESS_SLOT(IVelaRaiseHandInWebinar, GetRaisedHandCount, 3),
        BUSINESS_SLOT(IVelaRaiseHandInWebinar, IsMyHandRaised, 4),
        BUSINESS_SLOT(IVelaRaiseHandInWebinar, RaiseMyHand, 5),
        BUSINESS_SLOT(IVelaRaiseHandInWebinar, LowerHand, 6),
        BUSINESS_SLOT(IVelaRaiseHandInWebinar, LowerAllHands, 7),
        BUSINESS_SLOT(IVelaQAComponent, GetJIDByUserId, 33),
        BUSINESS_SLOT(IVelaQAComponent, GetAttendeeByJID, 35),
        BUSINESS_SLOT(IVelaQABuddy, GetJID, 0),
        BUSINESS_SLOT(IVelaQABuddy, GetScreenName, 2),
        BUSINESS_SLOT(IVelaQABuddy, GetUserId, 3),
    });
}

// The operations the in-meeting query helpers read.
TEST(IQorConfMgrAPITest, QueryHelperSlots)
{
    // Some entries repeat earlier tables and must agree with them: IsFeedbackOff at 92 is in
    // three, IsShareLocked at 20 and IsMeetingLocked at 15 are in two. Unnamed slots are still
    // held in place by their neighbours. GetPanelistUserCount at 84 and GetViewOnlyUserCount at 86
    // leave 85 unnamed, yet removing what stands there would pull the second one down to 85 and
    // fail its entry.
    expectSlots({
        BUSINESS_SLOT(IQorConfMgrAPI, GetActiveSpeakerName, 15),
        BUSINESS_SLOT(IQorConfMgrAPI, IsAutoStartShare, 17),
        BUSINESS_SLOT(IQorConfMgrAPI, ShouldShowVideoUIBeforeReady, 18),
        BUSINESS_SLOT(IQorConfMgrAPI, IsShareLocked, 20),
        BUSINESS_SLOT(IQorConfMgrAPI, IsViewOnly, 28),
        BUSINESS_SLOT(IQorConfMgrAPI, IsViewOnlyClientOnMMR, 29),
        BUSINESS_SLOT(IQorConfMgrAPI, SetConnectVOIPTipDone, 47),
        BUSINESS_SLOT(IQorConfMgrAPI, IsConnectVOIPTipDone, 48),
        BUSINESS_SLOT(IQorConfMgrAPI, SetSelectAudioDeviceDone, 49),
        BUSINESS_SLOT(IQorConfMgrAPI, IsSelectAudioDeviceDone, 50),
        BUSINESS_SLOT(IQorConfMgrAPI, IsLegalConfNumber, 57),
        BUSINESS_SLOT(IQorConfMgrAPI, CanShowCCButton, 64),
        BUSINESS_SLOT(IQorConfMgrAPI, GetClosedCaptionEditor, 65),
        BUSINESS_SLOT(IQorConfMgrAPI, GetUserCountWithoutWaiting, 83),
        BUSINESS_SLOT(IQorConfMgrAPI, GetPanelistUserCount, 84),
        BUSINESS_SLOT(IQorConfMgrAPI, GetViewOnlyUserCount, 86),
        BUSINESS_SLOT(IQorConfMgrAPI, GetViewOnlyTelephoneUserCount, 88),
        BUSINESS_SLOT(IQorConfMgrAPI, GetPureCallInUserCount, 89),
        BUSINESS_SLOT(IQorConfMgrAPI, IsNoOneSendingVideo, 114),
        BUSINESS_SLOT(IQorConfMgrAPI, IsNoVideoMeeting, 115),
        BUSINESS_SLOT(IQorConfMgrAPI, IsUserOriginalOrAltHostByJID, 116),
        BUSINESS_SLOT(IQorConfMgrAPI, CanSaveChat, 135),
        BUSINESS_SLOT(IQorConfMgrAPI, LogClientAction, 170),
        BUSINESS_SLOT(IQorConfMgrAPI, GetPTLoginInfo, 181),
        BUSINESS_SLOT(IQorConfMgrAPI, SendEndMeetingFeedback, 112),
        BUSINESS_SLOT(IQorConfContext, IsLeaveReasonMasked, 63),
        BUSINESS_SLOT(IQorConfContext, NeedJoinConsent, 201),
        BUSINESS_SLOT(IQorConfContext, GetPhoneCallInNumber, 3),
        BUSINESS_SLOT(IQorConfContext, GetTollFreeNumber, 4),
        BUSINESS_SLOT(IQorConfContext, GetMaxParticipantCount, 5),
        BUSINESS_SLOT(IQorConfContext, IsAltHost, 14),
        BUSINESS_SLOT(IQorConfContext, GetMyDisplayName, 18),
        BUSINESS_SLOT(IQorConfContext, GetMeetingNumber, 21),
        BUSINESS_SLOT(IQorConfContext, GetMeetingPassword, 26),
        BUSINESS_SLOT(IQorConfContext, IsShareOnlyMeeting, 36),
        BUSINESS_SLOT(IQorConfContext, IsNotSupportTelephony, 40),
        BUSINESS_SLOT(IQorConfContext, IsRecording, 55),
        BUSINESS_SLOT(IQorConfContext, IsChatOff, 57),
        BUSINESS_SLOT(IQorConfContext, IsGuestIndicatorOff, 60),
        BUSINESS_SLOT(IQorConfContext, IsRecordDisabled, 69),
        BUSINESS_SLOT(IQorConfContext, IsPrivateChatOff, 75),
        BUSINESS_SLOT(IQorConfContext, IsMeetingSupportSilentMode, 80),
        BUSINESS_SLOT(IQorConfContext, IsSupportWaitingOnEntry, 84),
        BUSINESS_SLOT(IQorConfContext, IsAudioSessionOff, 85),
        BUSINESS_SLOT(IQorConfContext, IsDisableAudioForInSipCall, 86),
        BUSINESS_SLOT(IQorConfContext, IsTurnoffComputerAudioInSipCall, 87),
        BUSINESS_SLOT(IQorConfContext, IsInSilentMode, 88),
        BUSINESS_SLOT(IQorConfContext, IsFeedbackOff, 92),
        BUSINESS_SLOT(IQorConfContext, IsPaidMeeting, 93),
        BUSINESS_SLOT(IQorConfContext, IsGuestFeatureOn, 97),
        BUSINESS_SLOT(IQorConfContext, IsFileTransferEnabled, 106),
        BUSINESS_SLOT(IQorConfContext, IsSupportConfidentialWaterMarker, 113),
        BUSINESS_SLOT(IQorConfContext, GetConfidentialWaterMarker, 114),
        BUSINESS_SLOT(IQorConfContext, IsTspEnabled, 132),
        BUSINESS_SLOT(IQorConfContext, IsAccessibilityNotAllowAutoHidden, 136),
        BUSINESS_SLOT(IQorConfContext, GetBOAssignedStatus, 170),
        BUSINESS_SLOT(IQorConfContext, IsShareVelaWindowsAllowed, 178),
        BUSINESS_SLOT(IQorConfContext, IsCanSaveClosedCaption, 197),
        BUSINESS_SLOT(IQorConfContext, IsSaveChatOff, 240),
        BUSINESS_SLOT(IQorConfContext, IsNotShowAudioDialogOptionOn, 241),
        BUSINESS_SLOT(IQorConfContext, IsStereoAllowed, 242),
        BUSINESS_SLOT(IQorConfContext, IsOriginalSoundAllowed, 243),
        BUSINESS_SLOT(IQorConfStatus, IsMyselfHost, 2),
        BUSINESS_SLOT(IQorConfStatus, IsMasterConfHost, 5),
        BUSINESS_SLOT(IQorConfStatus, IsMeetingLocked, 15),
        BUSINESS_SLOT(IQorConfStatus, IsAllowAttendeeRaiseHand, 25),
        BUSINESS_SLOT(IQorConfStatus, NeedShowAttendeeNumber, 26),
        BUSINESS_SLOT(IQorConfStatus, GetMeetingDuration, 29),
        BUSINESS_SLOT(IQorConfStatus, GetAttendeeVideoLayout, 47),
        BUSINESS_SLOT(ITNMeetingItem, GetMeetingTopic, 19),
        BUSINESS_SLOT(ITNMeetingItem, GetMeetingHostName, 25),
        BUSINESS_SLOT(ITNMeetingItem, GetJoinMeetingUrl, 27),
        BUSINESS_SLOT(ITNMeetingItem, GetWebinarRegisterURL, 129),
        BUSINESS_SLOT(ITNMeetingItem, GetTspMergeCode, 172),
        BUSINESS_SLOT(ITNMeetingItem, IsHostInAnotherMeeting, 199),
        BUSINESS_SLOT(ITNMeetingItem, GetWaitingState, 200),
        BUSINESS_SLOT(ITNMeetingItem, IsWebinarVideoFlagOn, 201),
        BUSINESS_SLOT(IQorUserList, GetUserCount, 0),
        BUSINESS_SLOT(IQorUserList, GetUserAt, 1),
        BUSINESS_SLOT(IQorUserList, GetLeftUserById, 4),
        BUSINESS_SLOT(IQorUserList, GetPeerUser, 6),
        BUSINESS_SLOT(IQorUser, GetCapabilities, 12),
        BUSINESS_SLOT(IQorUser, IsGuest, 37),
        BUSINESS_SLOT(IQorUser, IsHostOrCoHost, 40),
        BUSINESS_SLOT(IQorUser, GetAttendeeId, 55),
        BUSINESS_SLOT(IQorUser, CanVideoBeStoppedByHost, 58),
        BUSINESS_SLOT(IQorUser, CanVideoBeStartedByHost, 59),
        BUSINESS_SLOT(IQorUser, IsSupportAutoShare, 61),
        BUSINESS_SLOT(IQorUser, IsSupportAutoReboot, 62),
        BUSINESS_SLOT(IQorShareAPI, GetSharingUserId, 15),
        BUSINESS_SLOT(IQorShareAPI, GetPureComputerAudioSharingUserId, 117),
        BUSINESS_SLOT(IQorVideoControlAPI, EnableDualMonitor, 90),
        BUSINESS_SLOT(IVelaQAComponent, GetMyJID, 1),
        BUSINESS_SLOT(IVelaQAComponent, GetAttendeeCount, 37),
        BUSINESS_SLOT(IVelaQAComponent, GetAttendeeAt, 38),
        BUSINESS_SLOT(IVelaQAComponent, GetFilterBuddyList, 43),
        BUSINESS_SLOT(IVelaQABuddy, IsHandRaised, 5),
        BUSINESS_SLOT(IVelaQABuddy, HasLeft, 6),
        BUSINESS_SLOT(IVelaQABuddy, GetDetail, 7),
        BUSINESS_SLOT(IVelaQABuddy, CanTempTalk, 8),
        BUSINESS_SLOT(IVelaQABuddy, IsTempTalking, 9),
        BUSINESS_SLOT(IVelaQABuddy, IsAudioOn, 10),
        BUSINESS_SLOT(IVelaQABuddy, IsAttentive, 11),
    });
}

// The status records are read at the offsets the conference module writes:
// the muted flag at byte 8, talking at 12; video on at 4, the resolution at 16, the quality
// at 40 and the camera-control capability at 56.
TEST(IQorConfMgrAPITest, StatusRecordsKeepTheirLayout)
{
    // Neither record is given values, because the checks ask where the fields lie and not what
    // they hold. A field's value should not be read from these two objects.
    QorAudioStatus_s audio;
    QorVideoStatus_s video;
    // The reserved fields are part of the layout and are listed for that reason. Taken with the
    // exact offsets below, audioType and reserved must fit into bytes 0 to 7, and isMuted together
    // with reserved2 into bytes 8 to 11.
    business::test::expectFieldsInOrder({
        BUSINESS_FIELD(audio, audioType),
        BUSINESS_FIELD(audio, reserved),
        BUSINESS_FIELD(audio, isMuted),
        BUSINESS_FIELD(audio, reserved2),
        BUSINESS_FIELD(audio, isTalking),
    });
    // The reserved blocks carry the distance between the fields in use: reserved1 lies between
    // isSending at 4 and resolution at 16, reserved2 between 16 and 40, reserved3 between 40 and
    // 56. The two flags after cameraCapability are held to their order alone, and their byte
    // positions are left open.
    business::test::expectFieldsInOrder({
        BUSINESS_FIELD(video, hasSource),
        BUSINESS_FIELD(video, isSending),
        BUSINESS_FIELD(video, reserved1),
        BUSINESS_FIELD(video, resolution),
        BUSINESS_FIELD(video, reserved2),
        BUSINESS_FIELD(video, quality),
        BUSINESS_FIELD(video, reserved3),
        BUSINESS_FIELD(video, cameraCapability),
        BUSINESS_FIELD(video, m_bBWUpLinkerisOK),
        BUSINESS_FIELD(video, m_bBWDownLinkerisOK),
    });
    // Order alone still holds when a field grows or shrinks, so the exact positions are taken as
    // well. Each FieldCase carries the byte offset of its field within the record, and that is the
    // part compared below.
    const business::test::FieldCase muted = BUSINESS_FIELD(audio, isMuted);
    const business::test::FieldCase resolution = BUSINESS_FIELD(video, resolution);
    const business::test::FieldCase quality = BUSINESS_FIELD(video, quality);
    const business::test::FieldCase talking = BUSINESS_FIELD(audio, isTalking);
    EXPECT_EQ(muted.offset, 8u);
    // Needed beside the check of isMuted: if isMuted grew to four bytes with reserved2 still
    // behind it, isMuted would stay at 8 while isTalking moved past 12.
    EXPECT_EQ(talking.offset, 12u);
    // Twelve bytes separate isSending from resolution. With reserved1 four bytes shorter,
    // resolution could sit at 12, which keeps the order intact but makes a reader at byte 16 pick
    // up something else.
    EXPECT_EQ(resolution.offset, 16u);
    // The 24 bytes from resolution to quality cover resolution itself and reserved2, so if
    // resolution is widened, reserved2 has to shrink by the same amount.
    EXPECT_EQ(quality.offset, 40u);
    const business::test::FieldCase on = BUSINESS_FIELD(video, isSending);
    const business::test::FieldCase capability = BUSINESS_FIELD(video, cameraCapability);
    // This puts hasSource into the four bytes in front of isSending. A wider hasSource would push
    // isSending up, and with it the fields behind it unless a reserved block makes up for it.
    EXPECT_EQ(on.offset, 4u);
    // This is the furthest position pinned exactly, so a size change earlier in the record that no
    // reserved block evens out shows here at the latest.
    EXPECT_EQ(capability.offset, 56u);
}

// A stub that makes IQorVideoAPI concrete, so that there is a real object whose base parts can be
// measured. The slots come from the base declarations and not from the overrides, so the order of
// methods here is free: GetStatisticInfo stands near the end though its slot is 9. A pure virtual
// method added to a base needs a stub here too, or the object in the test below no longer
// compiles. The class holds no data, so its answers do not depend on earlier calls.
class TestVideoAPI : public IQorVideoAPI {
public:
    // The answer depends on the argument, so a true result also shows that the id arrived: 7 gives
    // true, 8 gives false. The last assertion of the test below passes 7.
    bool IsUserLocked(uint32_t userId) override { return userId == 7; }
    // Answers false even for 7, which sets it apart from IsUserLocked in the slot just before it,
    // 1 against 0.
    bool IsUserLockedFor2ndScreen(uint32_t) override { return false; }
    // Agrees with IsUserLocked, for which user 7 is locked.
    bool HasLockedUser() override { return true; }
    // The request is not recorded, so IsUserLocked goes on answering true for 7 and false for
    // other ids, whichever user is passed here. The signed parameter comes first and the unsigned
    // one second; override rejects the stub if the types are exchanged.
    int LockUser(int32_t, uint32_t) override { return 0; }
    int LockUserFor2ndScreen(int32_t, uint32_t) override { return 0; }
    // Gives the same user 7 that IsUserLocked reports as locked. The reference parameter is not
    // written, so a caller that reads its variable afterwards must have set it before the call.
    uint32_t GetSelectedUser(int32_t&) override { return 7; }
    // This stub and the next two are in none of the slot tables. Their override keyword still ties
    // them to a base declaration, so a rename or a changed signature in the interface stops the
    // build here.
    uint32_t GetSelectedUserFor2ndScreen(int32_t&) override { return 0; }
    uint32_t GetActiveUserId() override { return 0; }
    uint32_t GetActiveVideoID(int32_t) override { return 0; }
    bool IsLeadMode() override { return false; }
    bool IsSpotlightVideo(uint32_t) override { return false; }
    // Changes neither IsSpotlightVideo, which stays false, nor IsMyVideoSpotlighted on the
    // preference part, which stays true. In this stub the two are independent fixed answers and
    // not two views of one spotlight.
    int SpotlightVideo(int32_t, uint32_t) override { return 0; }
    // Writes through none of the three pointers, so the stub itself would take null, and a
    // caller's variables keep the values they had.
    int CheckVideoPerformance(int32_t*, int32_t*, int32_t*) override { return 0; }
    bool CanShow49WallView(bool) override { return false; }
    // The vector is neither filled nor cleared: two entries put in by the caller are still two
    // entries afterwards, although the result is 0.
    int32_t GetCameraList(std::vector<QorDeviceInfo_s>&) override { return 0; }
    int32_t GetCameraControlState(uint32_t) override { return 0; }
    int EnableDualMonitor(int32_t) override { return 0; }
    // The result is an int32_t where the name might suggest a bool. An override has to repeat the
    // return type of the base, so changing it to bool here alone would not compile.
    int32_t HasVideo(uint32_t) override { return 0; }
    bool IsSameVideoSource(uint32_t, uint32_t) override { return false; }
    // The second parameter is passed by reference and stays unwritten, so the returned 0 is the
    // only thing this call gives back.
    int32_t GetViewPortType(uint32_t, int32_t&) override { return 0; }
    // This and ShowTileUserVideo take the same parameter types in the same order and return the
    // same type. If the two changed places in the interface, the compiler would accept it; the
    // slot table, with 103 and 104, would not.
    int ShowActiveUserVideo(void*, uint32_t, int32_t, int32_t) override { return 0; }
    int ShowTileUserVideo(void*, uint32_t, int32_t, int32_t) override { return 0; }
    int HideVideo(void*, bool) override { return 0; }
    // The start operations of this stub answer false and acquire nothing, so there is no call that
    // must be paired with StopPreview, StopMyVideo or StopRenderCamera.
    bool StartPreview(void*, const QorString&, int32_t, int32_t) override { return false; }
    int StopPreview(void*, int32_t) override { return 0; }
    // The data behind the const pointer is neither read nor kept, so the caller may release it as
    // soon as the call returns.
    bool AddPicture(void*, int32_t, const void*, int32_t, int32_t) override { return false; }
    int RemovePicture(void*, int32_t, int32_t) override { return 0; }
    int RedrawVideo(void*) override { return 0; }
    // The four int32_t parameters share one type, so override would not notice two of them
    // changing meaning with each other. A change of their order has to be carried through the
    // callers by hand.
    int NotifyRenderSizeChanged(void*, int32_t, int32_t, int32_t, int32_t) override { return 0; }
    int SetAspectMode(void*, int32_t) override { return 0; }
    // Nothing behind the pointer is touched or freed, so whoever owns that object still owns it
    // after the call.
    int DestroyRender(void*) override { return 0; }
    bool StartMyVideo(int32_t) override { return false; }
    int StopMyVideo(int32_t) override { return 0; }
    // Fits GetCameraList above, which adds no device and also returns 0. A test that needs a
    // camera has to change both.
    int32_t GetCameraCount() override { return 0; }
    int NotifyCameraListChanged() override { return 0; }
    // The main window, the second screen and GetActiveVideoUser below all report 0, while
    // GetSelectedUser reports 7: the selected user is not an active one in this stub.
    uint32_t GetActiveUserOfMainWindow() override { return 0; }
    uint32_t GetActiveUserOf2ndScreen() override { return 0; }
    uint32_t GetActiveVideoUser(int32_t) override { return 0; }
    int SendCameraControlCommand(int32_t, uint32_t, int32_t) override { return 0; }
    bool IsCameraInControl(uint32_t) override { return false; }
    int SelectCamera(int32_t, const QorString&) override { return 0; }
    // The output string keeps what the caller put into it, also after SelectCamera or
    // SelectCameraDevice, since neither of them stores the camera it is given.
    int GetCurrentCameraID(QorString&) override { return 0; }
    // The three strings come in by const reference and are not kept, so temporaries that end with
    // the call are fine as arguments.
    int SelectCameraDevice(const QorString&, int32_t, const QorString&, const QorString&, int32_t) override { return 0; }
    int RecheckDefaultCamera() override { return 0; }
    // The float is not written. A caller that ignores this and reads a variable it never set would
    // read an indeterminate value.
    int GetCaptureRatio(void*, float*) override { return 0; }
    int SetMirrorMode(void*, int32_t) override { return 0; }
    int GetVideoScale(int32_t*) override { return 0; }
    // The value is dropped, and GetVideoScale does not write one either. After SetVideoScale(2), a
    // variable holding 5 that is passed to GetVideoScale still holds 5.
    int SetVideoScale(int32_t) override { return 0; }
    // Null is returned even after SetVirtualBkgndSetting has been called with a setting, so code
    // run against this stub has to test the pointer before reading through it.
    const QorVirtualBkgndSetting* GetVirtualBkgndSetting() override { return nullptr; }
    int SetVirtualBkgndSetting(const QorVirtualBkgndSetting*) override { return 0; }
    bool IsVirtualBkgndOn(void*) override { return false; }
    // Answers false whether the flag asks for on or off, which fits IsVirtualBkgndOn: it stays
    // false after either request.
    bool EnableVirtualBkgnd(void*, bool) override { return false; }
    bool ApplyVirtualBkgndWithDetectedColor(void*, const QorRGBABitmap*) override { return false; }
    bool ApplyVirtualBkgndWithPickedColor(void*, const QorRGBABitmap*) override { return false; }
    // Unlike the two apply calls above, this one also takes a pointer to a key that is not const.
    // The stub leaves that key as it was, which goes with the false it returns.
    bool PickVirtualBkgndColor(void*, const QorRGBABitmap*, QorVirtualBkgndKey*, float, float) override { return false; }
    // With no manager handed out, the operations of IQorVideoBkgndImageMgr and
    // IQorVideoBkgndImageItem cannot be reached from this object. Their slots are covered by the
    // table in the meeting and joining test.
    IQorVideoBkgndImageMgr* GetVideoVirtualBkMgr() override { return nullptr; }
    bool StartRenderCamera(void*, const QorString&, int32_t) override { return false; }
    int StopRenderCamera(void*) override { return 0; }
    // Written next to StopRenderCamera, yet thirty slots away from it, 124 against 94. Proximity
    // in this class says nothing about the position in the interface.
    int PrepareRenderResize(void*, int32_t) override { return 0; }
    // From here to SetFaceBeauty the overrides belong to the second base part. The true is needed
    // by the test below: slot 4 of the first part is LockUserFor2ndScreen, which returns 0, so the
    // two parts answer differently at the same slot number.
    bool IsHideNoVideoUsers() override { return true; }
    // Stores nothing, so IsHideNoVideoUsers stays true even after a call with false, and the
    // assertions below do not depend on who called a setter before.
    int SetHideNoVideoUsers(bool) override { return 0; }
    // Has to stay false. It sits at slot 6 between two preference queries that answer true at 4
    // and 12, and the test expects this contrast.
    bool IsHideSelfView() override { return false; }
    bool IsTurnOffVideoWhenJoin() override { return false; }
    int SetTurnOffVideoWhenJoin(bool) override { return 0; }
    // The second of the two preference queries that answer true. The test below asserts it, so it
    // cannot be switched to false on its own.
    bool IsMyVideoSpotlighted() override { return true; }
    // Getter and setter of a pair need not be neighbours: IsHideSelfView is slot 6 and this is
    // slot 13, just as IsMyVideoSpotlighted is 12 and SetMyVideoSpotlighted is 18. Moving them
    // together in the interface to tidy it would break the slot table.
    int SetHideSelfView(bool) override { return 0; }
    bool IsShowVideoAsGallery() override { return false; }
    int SetShowVideoAsGallery(bool) override { return 0; }
    // Read as an int32_t but set as a bool. Both types are dictated by the base, so the pair
    // cannot be made uniform here alone.
    int32_t GetHDVideo() override { return 0; }
    int SetHDVideo(bool) override { return 0; }
    int SetMyVideoSpotlighted(bool) override { return 0; }
    bool IsCaptureOriginalRatio() override { return false; }
    int SetCaptureOriginalRatio(bool) override { return 0; }
    bool IsFaceBeautyOn() override { return false; }
    int SetFaceBeauty(bool) override { return 0; }
    // From here on the overrides belong to the first base part again, at low slots: 9, 10 and 11
    // for the three queries and 7 for the processor description. The buffer behind the untyped
    // pointer is left unfilled.
    int32_t GetStatisticInfo(void*, uint32_t) override { return 0; }
    // Returns nothing and writes to neither pointer, so a caller cannot tell from this call that
    // no data came back. It has to preset its buffers if it reads them later.
    void GetUserStreamInfo(uint32_t, void*, void*) override { }
    void GetSystemInfo(void*) override { }
    // The string is returned by value, so the caller gets its own object and has nothing to
    // release by hand. The braces build it with its default constructor.
    Qor::CStringT<char> GetProcessorDescription() override { return {}; }
};

// The video preferences are called on the video object's second part.
TEST(IQorConfMgrAPITest, VideoPreferencesAreTheSecondPartOfTheVideoObject)
{
    // The object lives on the stack until the end of the test and so outlasts both interface
    // pointers taken from it. Nothing here is to be deleted through them.
    TestVideoAPI object;
    // From here on the object is used through its interface, so the calls below are dispatched
    // through the virtual tables and the base conversions start from the type that users of the
    // video object hold.
    IQorVideoAPI* video = &object;
    // The compiler adds the offset of the second base here, so the two pointers name one object
    // but hold different addresses. With eight-byte pointers, an object at 0x1000 gives 0x1008. A
    // reinterpret_cast in this place would keep 0x1000, and preference calls would then go through
    // the table of the control part.
    IQorVideoPreferenceAPI* preferences = video;
    // The control part has to start at the object's own address. The static_cast applies any base
    // offset first, and the outer cast only turns the result into a comparable address. EXPECT_EQ
    // on two char pointers compares the pointers, not text behind them. With the two bases of
    // IQorVideoAPI swapped, the left side would no longer equal the right.
    EXPECT_EQ(reinterpret_cast<const char*>(static_cast<IQorVideoControlAPI*>(video)),
              reinterpret_cast<const char*>(video));
    // The distance is one pointer because the first part consists of its table pointer alone: 8
    // bytes in a 64-bit build, 4 in a 32-bit one. A data member added to IQorVideoControlAPI would
    // push the second part further away and fail this line, so that interface has to stay free of
    // data.
    EXPECT_EQ(reinterpret_cast<const char*>(preferences), reinterpret_cast<const char*>(video) + sizeof(void*));
    // The addresses alone do not show that calls arrive, so three queries are made through the
    // second part. Their expected answers alternate, true at slot 4, false at 6, true at 12, so a
    // stub that answered the same to everything would not pass.
    EXPECT_TRUE(preferences->IsHideNoVideoUsers());
    EXPECT_FALSE(preferences->IsHideSelfView());
    EXPECT_TRUE(preferences->IsMyVideoSpotlighted());
    // A call through the first part closes the test, at slot 0 of the control interface. It shows
    // that both parts of the one object can be used side by side, and it needs the 7 that the stub
    // compares with; another id would give false.
    EXPECT_TRUE(video->IsUserLocked(7));
}

} // namespace
