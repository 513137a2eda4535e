// Slots of the messenger and of the contact items, requests and records the
// contact windows read.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/ITNIMSubscription.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/IVelaBuddySearchData.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "business/IVelaPendingRequests.h"
#include "business/IVelaSubscribeRequest.h"
#include "business/PublicRoomRecords.h"

using business::test::expectFieldsInOrder;
using business::test::expectSlots;

// The sink operation first, then every operation in order, without a gap.
TEST(MessengerInterfacesTest, MessengerSlots)
{
    // The 155 entries cover 0 to 154. Callers name operations, so swapping two declarations such
    // as PauseTransfer at 112 and ResumeTransfer at 113 still compiles, yet a module built with
    // the old order would then run the other operation; the fixed numbers catch that. An operation
    // inserted after GetMyself at 14 would shift the 140 entries from GetAddBuddyEmail on, while
    // one added after DestroyMessageStyleList takes 155 and leaves every entry as it is. When the
    // interface changes, both sides of the call must be built from the same order, and renumbering
    // this table alone does not do that.
    expectSlots({
        BUSINESS_SLOT(IVelaMessenger, SetUISink, 0),
        BUSINESS_SLOT(IVelaMessenger, HasIdleInMinutes, 1),
        BUSINESS_SLOT(IVelaMessenger, IsConnectionGood, 2),
        BUSINESS_SLOT(IVelaMessenger, IsStreamConflict, 3),
        BUSINESS_SLOT(IVelaMessenger, IsForceSignout, 4),
        BUSINESS_SLOT(IVelaMessenger, GetSessionDataFolder, 5),
        BUSINESS_SLOT(IVelaMessenger, SetMyPresence, 6),
        BUSINESS_SLOT(IVelaMessenger, GetMyPresence, 7),
        BUSINESS_SLOT(IVelaMessenger, GetMyPresenceStatus, 8),
        BUSINESS_SLOT(IVelaMessenger, GetBuddiesPresence, 9),
        BUSINESS_SLOT(IVelaMessenger, SubBuddyTempPresence, 10),
        BUSINESS_SLOT(IVelaMessenger, GetContactsPresence_V2, 11),
        BUSINESS_SLOT(IVelaMessenger, SubscribeContactsPresence_V2, 12),
        BUSINESS_SLOT(IVelaMessenger, UnsubscribeContactsPresence, 13),
        BUSINESS_SLOT(IVelaMessenger, GetMyself, 14),
        BUSINESS_SLOT(IVelaMessenger, GetAddBuddyEmail, 15),
        BUSINESS_SLOT(IVelaMessenger, GetBuddyCount, 16),
        BUSINESS_SLOT(IVelaMessenger, GetBuddyAt, 17),
        BUSINESS_SLOT(IVelaMessenger, GetBuddyByJID, 18),
        BUSINESS_SLOT(IVelaMessenger, GetBuddyByPhoneNumber, 19),
        BUSINESS_SLOT(IVelaMessenger, GetBuddyBySipPhone, 20),
        BUSINESS_SLOT(IVelaMessenger, GetJidsByEmail, 21),
        BUSINESS_SLOT(IVelaMessenger, IsMyFriend, 22),
        BUSINESS_SLOT(IVelaMessenger, AddBuddy, 23),
        BUSINESS_SLOT(IVelaMessenger, AddBuddyByEmail, 24),
        BUSINESS_SLOT(IVelaMessenger, AddSameOrgBuddy, 25),
        BUSINESS_SLOT(IVelaMessenger, RemoveBuddyFromGroup, 26),
        BUSINESS_SLOT(IVelaMessenger, SearchBuddy, 27),
        BUSINESS_SLOT(IVelaMessenger, SearchBuddyByKey, 28),
        BUSINESS_SLOT(IVelaMessenger, GetBuddySearchData, 29),
        BUSINESS_SLOT(IVelaMessenger, GetPendingRequests, 30),
        BUSINESS_SLOT(IVelaMessenger, GetPublicRoomSearch, 31),
        BUSINESS_SLOT(IVelaMessenger, AckBuddySubscribe, 32),
        BUSINESS_SLOT(IVelaMessenger, RemoveBuddy, 33),
        BUSINESS_SLOT(IVelaMessenger, CanRemoveBuddy, 34),
        BUSINESS_SLOT(IVelaMessenger, IsFavoriteBuddy, 35),
        BUSINESS_SLOT(IVelaMessenger, IsContactInMyGroups, 36),
        BUSINESS_SLOT(IVelaMessenger, IsMyBuddy, 37),
        BUSINESS_SLOT(IVelaMessenger, IsCompanyContact, 38),
        BUSINESS_SLOT(IVelaMessenger, IsPhoneContact, 39),
        BUSINESS_SLOT(IVelaMessenger, IsAutoAcceptBuddy, 40),
        BUSINESS_SLOT(IVelaMessenger, IsVelaRoomContact, 41),
        BUSINESS_SLOT(IVelaMessenger, RefreshBuddyVCard, 42),
        BUSINESS_SLOT(IVelaMessenger, SearchBuddiesByKey, 43),
        BUSINESS_SLOT(IVelaMessenger, GetCompanyBuddies, 44),
        BUSINESS_SLOT(IVelaMessenger, SortIDs, 45),
        BUSINESS_SLOT(IVelaMessenger, SortSessionIDs, 46),
        BUSINESS_SLOT(IVelaMessenger, OrderLastOpenedSessions, 47),
        BUSINESS_SLOT(IVelaMessenger, SortGroupIDs, 48),
        BUSINESS_SLOT(IVelaMessenger, GetBuddyGroupCount, 49),
        BUSINESS_SLOT(IVelaMessenger, GetBuddyGroupAt, 50),
        BUSINESS_SLOT(IVelaMessenger, GetBuddyGroupByID, 51),
        BUSINESS_SLOT(IVelaMessenger, GetFavoriteBuddyGroup, 52),
        BUSINESS_SLOT(IVelaMessenger, GetBuddyGroupByType, 53),
        BUSINESS_SLOT(IVelaMessenger, GetRoomBuddyGroups, 54),
        BUSINESS_SLOT(IVelaMessenger, IsLargeGroup, 55),
        BUSINESS_SLOT(IVelaMessenger, GetGroupCount, 56),
        BUSINESS_SLOT(IVelaMessenger, GetGroupAt, 57),
        BUSINESS_SLOT(IVelaMessenger, GetGroupByID, 58),
        BUSINESS_SLOT(IVelaMessenger, CreateGroup, 59),
        BUSINESS_SLOT(IVelaMessenger, IsGroupNameTaken, 60),
        BUSINESS_SLOT(IVelaMessenger, CreateGroupChat, 61),
        BUSINESS_SLOT(IVelaMessenger, RenameGroup, 62),
        BUSINESS_SLOT(IVelaMessenger, DeleteGroup, 63),
        BUSINESS_SLOT(IVelaMessenger, AddBuddiesToGroup, 64),
        BUSINESS_SLOT(IVelaMessenger, RemoveBuddyFromGroupChat, 65),
        BUSINESS_SLOT(IVelaMessenger, DisbandGroup, 66),
        BUSINESS_SLOT(IVelaMessenger, AssignGroupAdmins, 67),
        BUSINESS_SLOT(IVelaMessenger, AssignGroupAdminsV2, 68),
        BUSINESS_SLOT(IVelaMessenger, EditGroup, 69),
        BUSINESS_SLOT(IVelaMessenger, RefreshGroupInfo, 70),
        BUSINESS_SLOT(IVelaMessenger, GetSessionCount, 71),
        BUSINESS_SLOT(IVelaMessenger, GetSessionAt, 72),
        BUSINESS_SLOT(IVelaMessenger, GetSessionByID, 73),
        BUSINESS_SLOT(IVelaMessenger, FindSessionByID, 74),
        BUSINESS_SLOT(IVelaMessenger, GetUnreadMessageCount, 75),
        BUSINESS_SLOT(IVelaMessenger, GetMarkedUnreadMessageCount, 76),
        BUSINESS_SLOT(IVelaMessenger, DeleteSession, 77),
        BUSINESS_SLOT(IVelaMessenger, SearchSessionsLastMessageCtx, 78),
        BUSINESS_SLOT(IVelaMessenger, SyncSessionHistory, 79),
        BUSINESS_SLOT(IVelaMessenger, SearchMessageContext, 80),
        BUSINESS_SLOT(IVelaMessenger, JumpToMessage, 81),
        BUSINESS_SLOT(IVelaMessenger, MatchGroupsByKey, 82),
        BUSINESS_SLOT(IVelaMessenger, IsBuddyGroupExpanded, 83),
        BUSINESS_SLOT(IVelaMessenger, IsGroupChatExpanded, 84),
        BUSINESS_SLOT(IVelaMessenger, GetExpandedBuddyGroups, 85),
        BUSINESS_SLOT(IVelaMessenger, GetExpandedGroupChats, 86),
        BUSINESS_SLOT(IVelaMessenger, ExpandBuddyGroup, 87),
        BUSINESS_SLOT(IVelaMessenger, ExpandGroupChat, 88),
        BUSINESS_SLOT(IVelaMessenger, IsGroupMemberListHidden, 89),
        BUSINESS_SLOT(IVelaMessenger, HideGroupMemberList, 90),
        BUSINESS_SLOT(IVelaMessenger, IsSessionBlocked, 91),
        BUSINESS_SLOT(IVelaMessenger, BlockSession, 92),
        BUSINESS_SLOT(IVelaMessenger, SetMessageNotificationMode, 93),
        BUSINESS_SLOT(IVelaMessenger, GetMessageNotificationMode, 94),
        BUSINESS_SLOT(IVelaMessenger, IsGroupSavedToContacts, 95),
        BUSINESS_SLOT(IVelaMessenger, SaveGroupToContacts, 96),
        BUSINESS_SLOT(IVelaMessenger, GetLastOpenedSessions, 97),
        BUSINESS_SLOT(IVelaMessenger, ClearLastOpenedSessions, 98),
        BUSINESS_SLOT(IVelaMessenger, SetLastOpenedSession, 99),
        BUSINESS_SLOT(IVelaMessenger, GetBlockedContacts, 100),
        BUSINESS_SLOT(IVelaMessenger, IsUserBlocked, 101),
        BUSINESS_SLOT(IVelaMessenger, BlockContacts, 102),
        BUSINESS_SLOT(IVelaMessenger, UnblockContacts, 103),
        BUSINESS_SLOT(IVelaMessenger, SetSignature, 104),
        BUSINESS_SLOT(IVelaMessenger, GetUserProfile, 105),
        BUSINESS_SLOT(IVelaMessenger, TakeBackMessageExtension, 106),
        BUSINESS_SLOT(IVelaMessenger, InsertSystemMessage, 107),
        BUSINESS_SLOT(IVelaMessenger, OnMeetingLeft, 108),
        BUSINESS_SLOT(IVelaMessenger, OnCallMissed, 109),
        BUSINESS_SLOT(IVelaMessenger, ClearAllMessages, 110),
        BUSINESS_SLOT(IVelaMessenger, DownloadMessageFile, 111),
        BUSINESS_SLOT(IVelaMessenger, PauseTransfer, 112),
        BUSINESS_SLOT(IVelaMessenger, ResumeTransfer, 113),
        BUSINESS_SLOT(IVelaMessenger, CancelTransfer, 114),
        BUSINESS_SLOT(IVelaMessenger, DownloadFileByURL, 115),
        BUSINESS_SLOT(IVelaMessenger, DownloadFileForCodeSnippetEdit, 116),
        BUSINESS_SLOT(IVelaMessenger, GetUnreadRequestCount, 117),
        BUSINESS_SLOT(IVelaMessenger, GetPendingRequestCount, 118),
        BUSINESS_SLOT(IVelaMessenger, GetContactRequestCount, 119),
        BUSINESS_SLOT(IVelaMessenger, GetContactRequestAt, 120),
        BUSINESS_SLOT(IVelaMessenger, DeleteContactRequest, 121),
        BUSINESS_SLOT(IVelaMessenger, MarkAllRequestsRead, 122),
        BUSINESS_SLOT(IVelaMessenger, GetChatOption, 123),
        BUSINESS_SLOT(IVelaMessenger, GetEmojiData, 124),
        BUSINESS_SLOT(IVelaMessenger, GetLocalStorageRetention, 125),
        BUSINESS_SLOT(IVelaMessenger, GetIMSettingsEditableOption, 126),
        BUSINESS_SLOT(IVelaMessenger, GetCodeSnippetOption, 127),
        BUSINESS_SLOT(IVelaMessenger, GetScreenCaptureOption, 128),
        BUSINESS_SLOT(IVelaMessenger, GetGiphyOption, 129),
        BUSINESS_SLOT(IVelaMessenger, GetMyE2EOption, 130),
        BUSINESS_SLOT(IVelaMessenger, GetMyE2EState, 131),
        BUSINESS_SLOT(IVelaMessenger, GetE2EAutoSignoutMinutes, 132),
        BUSINESS_SLOT(IVelaMessenger, GetSessionState, 133),
        BUSINESS_SLOT(IVelaMessenger, CheckFTE, 134),
        BUSINESS_SLOT(IVelaMessenger, TryDecodeMessage, 135),
        BUSINESS_SLOT(IVelaMessenger, SendMessage, 136),
        BUSINESS_SLOT(IVelaMessenger, SyncAllContactRequestsAsRead, 137),
        BUSINESS_SLOT(IVelaMessenger, SearchMessages, 138),
        BUSINESS_SLOT(IVelaMessenger, SearchGiphy, 139),
        BUSINESS_SLOT(IVelaMessenger, GetTrendingGiphy, 140),
        BUSINESS_SLOT(IVelaMessenger, CancelGiphyDownload, 141),
        BUSINESS_SLOT(IVelaMessenger, DownloadGiphy, 142),
        BUSINESS_SLOT(IVelaMessenger, GetGiphyInfo, 143),
        BUSINESS_SLOT(IVelaMessenger, SendGiphyMessage, 144),
        BUSINESS_SLOT(IVelaMessenger, IsGiphyFileExist, 145),
        BUSINESS_SLOT(IVelaMessenger, GetCachedTrendingGiphyIDs, 146),
        BUSINESS_SLOT(IVelaMessenger, GetRobotCommands, 147),
        BUSINESS_SLOT(IVelaMessenger, EditCodeSnippetMessage, 148),
        BUSINESS_SLOT(IVelaMessenger, GoOffline, 149),
        BUSINESS_SLOT(IVelaMessenger, ResumeFromOffline, 150),
        BUSINESS_SLOT(IVelaMessenger, CreateMessageStyleList, 151),
        BUSINESS_SLOT(IVelaMessenger, AppendMessageStyleItem, 152),
        BUSINESS_SLOT(IVelaMessenger, GetMessageStyleItems, 153),
        BUSINESS_SLOT(IVelaMessenger, DestroyMessageStyleList, 154),
    });
}

TEST(MessengerInterfacesTest, GroupSlots)
{
    // Sixteen entries fill 0 to 15. An index belongs to the class and not to the operation's name:
    // GetBuddyCount and GetBuddyAt are 4 and 5 here but 16 and 17 in the messenger, so numbers
    // cannot be copied from one table to the other. The similar queries from AmIInGroup at 7 to
    // IsNewMUC at 14 need care when the interface is edited, since a call that lands on a
    // neighbour may return a plausible answer instead of failing visibly.
    expectSlots({
        BUSINESS_SLOT(IVelaGroup, GetGroupID, 0),
        BUSINESS_SLOT(IVelaGroup, GetGroupName, 1),
        BUSINESS_SLOT(IVelaGroup, GetOwnerJID, 2),
        BUSINESS_SLOT(IVelaGroup, GetAdmins, 3),
        BUSINESS_SLOT(IVelaGroup, GetBuddyCount, 4),
        BUSINESS_SLOT(IVelaGroup, GetBuddyAt, 5),
        BUSINESS_SLOT(IVelaGroup, GetBuddyJIDs, 6),
        BUSINESS_SLOT(IVelaGroup, AmIInGroup, 7),
        BUSINESS_SLOT(IVelaGroup, IsForceE2E, 8),
        BUSINESS_SLOT(IVelaGroup, IsSearchable, 9),
        BUSINESS_SLOT(IVelaGroup, IsRestrictSameOrg, 10),
        BUSINESS_SLOT(IVelaGroup, IsPublicRoom, 11),
        BUSINESS_SLOT(IVelaGroup, IsPrivateRoom, 12),
        BUSINESS_SLOT(IVelaGroup, IsRoom, 13),
        BUSINESS_SLOT(IVelaGroup, IsNewMUC, 14),
        BUSINESS_SLOT(IVelaGroup, GetOptionFlags, 15),
    });
}

TEST(MessengerInterfacesTest, RequestAndSubscriptionSlots)
{
    // Four interfaces share one table, and the count restarts at 0 for each of them. GetBuddyAt is
    // 1 in both the search data and the pending requests, although the operation before it is
    // GetBuddyCount in one and GetCount in the other; matching positions do not make the two
    // interfaces interchangeable. MarkAsRead and MarkAsUnread stand side by side at 7 and 8, so if
    // their declarations were swapped, a caller built with the former order would reach the
    // opposite operation without any error at the call.
    expectSlots({
        BUSINESS_SLOT(IVelaSubscribeRequest, GetIndex, 0),
        BUSINESS_SLOT(IVelaSubscribeRequest, GetRequestID, 1),
        BUSINESS_SLOT(IVelaSubscribeRequest, GetMessage, 2),
        BUSINESS_SLOT(IVelaSubscribeRequest, GetTime, 3),
        BUSINESS_SLOT(IVelaSubscribeRequest, GetStatus, 4),
        BUSINESS_SLOT(IVelaSubscribeRequest, GetType, 5),
        BUSINESS_SLOT(IVelaSubscribeRequest, IsRead, 6),
        BUSINESS_SLOT(IVelaSubscribeRequest, MarkAsRead, 7),
        BUSINESS_SLOT(IVelaSubscribeRequest, MarkAsUnread, 8),
        BUSINESS_SLOT(ITNIMSubscription, GetJID, 0),
        BUSINESS_SLOT(ITNIMSubscription, GetBuddyScreenName, 1),
        BUSINESS_SLOT(ITNIMSubscription, GetSubscriptionType, 2),
        BUSINESS_SLOT(IVelaBuddySearchData, GetBuddyCount, 0),
        BUSINESS_SLOT(IVelaBuddySearchData, GetBuddyAt, 1),
        BUSINESS_SLOT(IVelaPendingRequests, GetCount, 0),
        BUSINESS_SLOT(IVelaPendingRequests, GetBuddyAt, 1),
    });
}

// The messenger's services: the messenger, the file manager, then the link
// crawler and the three helpers after it.
TEST(MessengerInterfacesTest, ServiceGetterSlots)
{
    // The entries cover 18, 19 and 25 to 28, and the places from 20 to 24 are not compared here.
    // Renaming or replacing an operation in that stretch goes unnoticed by this test, but adding
    // or removing one does not: with one fewer, GetLinkCrawler would fall from 25 to 24 and the
    // three helpers after it would move as well, while GetMessenger and GetFileContentMgr would
    // keep their places. A change ahead of 18 moves all six, and an operation added after 28 moves
    // none.
    expectSlots({
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetMessenger, 18),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetFileContentMgr, 19),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetLinkCrawler, 25),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetGroupMemberReader, 26),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetMessageEventHelper, 27),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetUnsupportMessageHelper, 28),
    });
}

TEST(MessengerInterfacesTest, PublicRoomRecordLayout)
{
    // As a const object without an initialiser, room compiles only if the record gives its members
    // defaults or has a written constructor. Dropping the default from a plain member such as a
    // number would therefore stop the build here, before the test could run. The values themselves
    // are not compared in this test.
    const PublicRoomInfo_s room;
    // The list has to follow the declaration order of all nine fields. The three reserved fields
    // belong in it although they carry no descriptive name: they lie between flag and memberCount,
    // so removing one would bring memberCount and ownerName closer to the start of the record, and
    // code built with the former layout would read them from the wrong offsets. A new field needs
    // an entry at the place where it is declared.
    expectFieldsInOrder({ BUSINESS_FIELD(room, roomName), BUSINESS_FIELD(room, roomJID), BUSINESS_FIELD(room, description),
                          BUSINESS_FIELD(room, flag), BUSINESS_FIELD(room, reserved1), BUSINESS_FIELD(room, reserved2),
                          BUSINESS_FIELD(room, reserved3), BUSINESS_FIELD(room, memberCount),
                          BUSINESS_FIELD(room, ownerName) });
    // Order alone says nothing about width, so the size is checked separately. The width follows
    // from the declared type: long has 4 bytes on 64-bit Windows and 8 on 64-bit Linux, so a flag
    // declared as long would pass on one and fail on the other. sizeof looks only at the type and
    // never reads the field, so the value of flag plays no part. The u suffix keeps both sides of
    // the comparison unsigned, as sizeof yields a size_t.
    EXPECT_EQ(sizeof(room.flag), 8u);
    // A narrower count could go unnoticed by offsets: if ownerName is aligned to 8 bytes, a 4-byte
    // memberCount would be followed by 4 bytes of padding and ownerName would stay where it was. A
    // reader expecting 8 bytes would then take the padding as part of the number.
    EXPECT_EQ(sizeof(room.memberCount), 8u);
}
