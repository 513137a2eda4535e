#pragma once

// Every interface and record of the business layer, for headers that only pass
// pointers and references.
//
// Conventions of these headers: operations are virtual functions in the order
// of their slots (slot numbers in trailing comments). A slot no caller uses yet
// is a reserved virtual answering 0 (or the constant its slot is known to
// answer); reserved slots of a table that shares an object with other tables
// carry the table's prefix, so that an override of one can never land on
// another. Interfaces the business layer implements declare their named slots
// pure and are never deleted through the interface; sink interfaces give every
// slot a body answering "nothing happened".

// Pre-meeting application interface and its six tables.
class ITNPTAppAPI;
class ITNPTAppPrimaryAPI;
class ITNPTAppUICommandLogAPI;
class ITNPTAppMeetingAPI;
class ITNPTAppUnusedAPI;
class ITNPTAppAccountAPI;
class ITNPTAppScheduleAPI;

// Helpers handed out by the pre-meeting application interface.
class ITNPTMeetingHelper;
class ITTNPTBuddyHelper;
class ITNPTSettingHelper;
class IVelaMessenger;
class CallHistoryMgr;
class FileContentMgr;
class IVelaWebService;
class LinkCrawler;
class GroupMemberReader;
class MessageEventHelper;
class MessageTemplateHelper;
class IPrivateStickerMgr;
class NotificationSettingMgr;
class UnsupportMessageHelper;
class IFBAuthHelper;
class ITTNPTUserProfile;
class ITTNIMHelper;
class IVelaUserService;
class ITNMeetingItem;
class ITNMeetingHistoryItem;
class ITTNIMSession;
class ITTNIMMessage;
class ITNIMSubscription;
class ITTNBuddyItem;
class IVelaChatSession;
class IVelaMessage;
class IVelaBuddy;
class IVelaBuddyGroup;
class IVelaGroup;
class IVelaSubscribeRequest;
class IVelaBuddySearchData;
class IVelaPendingRequests;
class IVelaPublicRoomSearch;
struct PublicRoomInfo_s;
class ITNPTRealNameAuthHelper;
class ITNPTBreakoutHelper;
class ILarkspanCountryEntry;
class IAlternativeHostSupport;

// Pre-meeting sinks.
class IPTAppSink_VelaPresence;
class ITNPTAppSinkExt;
class ITNPTAppSink;
class IQorDeviceUIAPI;
class INotifcationHandler;
class IVelaUserServiceSink;
namespace ns_vela_messager {
class IVelaMessengerUI;
}

// Conference interface and its sub-interfaces.
class IQorConfMgrAPI;
class IQorUser;
class IQorUserList;
class IQorPrivacyConsent;
class IQorConfStatus;
class IQorConfContext;
class IQorAudioAPI;
class IQorVideoAPI;
class IQorVideoControlAPI;
class IQorVideoPreferenceAPI;
class IQorShareAPI;
class IQorShareSource;
class IQorShareEventSink;
struct ShareRemoteControlStatus_s;
class IQorAnnotationAPI;
class IQorRecordAPI;
class IVelaQAComponent;
class IVelaQABuddy;
class IVelaRaiseHandInWebinar;
class IVelaChatInWebinar;
class IQorChatComponent;
class IQorChatMessageItem;
class IQorAttentionTrackEventSink;
class IQorAttentionTrackMgrAPI;
class IQorFeedbackMgrAPI;
class IQorPollAPI;
class IVelaPollingDoc;
class IVelaPollingQuestion;
class IVelaPollingAnswer;
class IVelaPollUI;
class IQorBOMgrAPI;
class IQorBOObject;
class IQorBOUser;
class IQorBOEventSink;
struct tagQorBOInfo;
struct tagQorBOUserActionInfo;
struct tagQorBOUserUpdateInfo;

// In-meeting sink.
class IQorConfUIAPIPso;
class IQorConfUIAPI;

// Records passed across the interfaces.
struct BossInfo;
struct TrackingField_s;
struct DialinCountry_s;
struct roomdevice_s;
struct InvitationItem;
struct ChatPreviewData_s;
struct ChatEditRequest_s;
struct ChatUploadProgress_s;
struct GoogleToken_s;
struct LarkspanLogin_s;
struct QuilloState_s;
struct SwitchMeeting_s;
struct JoinMeetingRequest_s;
struct WebSipStatus_s;
struct WebSipConfig_s;
struct vCallHistory_s;
struct UpgradeInfo_s;
struct SSOProvider_s;
struct UpcomingMeetingReminder_s;
struct ScheduleResult_s;
struct DomainUserSearchEntry_s;
struct BuddyInviteRequest_s;
struct ConfEventRelay_s;
struct CorvaneUserState_s;
struct CorvaneCommandResult_s;
struct VelaCertItem_s;
struct VelaCertEvent_s;
struct QorRosterChange_s;
struct CameraControlRecord_s;
struct CloudStorageInfo_s;
struct QorAudioStatus_s;
struct QorVideoStatus_s;
struct QorDeviceInfo_s;
struct QorLiveStreamChannel_s;
