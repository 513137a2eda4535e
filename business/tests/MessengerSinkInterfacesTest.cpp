// Slots of the messaging sink's five callback interfaces: the messenger's
// 124 events in order with the destructor after them, and the four smaller
// interfaces of its services.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/GroupMemberReader.h"
#include "business/IVelaMessengerUI.h"
#include "business/MessengerServiceSinks.h"
#include "business/UnsupportMessageHelper.h"
#include "qorlib/test/SlotIndex.h"

using business::test::expectSlots;
using ns_vela_messager::IVelaMessengerUI;

// The list covers slots 0 to 123 without a gap, unused ones included, because an unlisted position
// could hide two changes that cancel out. The destructor has no entry of its own: C++ does not
// allow taking a destructor's address, so no member pointer can be made for it. Its place is
// worked out in TheDestructorTakesTheTwoSlotsAfterTheEvents. Events declared after the destructor
// instead of before it would start at 2, and the entries here would fail.
TEST(MessengerSinkInterfacesTest, MessengerEventsTakeTheirOrderAndTheDestructorComesLast)
{
    // An UnusedN entry carries a number counted from 1 while slots count from 0, so it sits at N -
    // 1: Unused6 is at 5 and Unused124 at 123. These methods are placeholders in the table.
    // Deleting Unused6 would pull OnBuddyInfoUpdated from 6 to 5 and move all later events down by
    // one as well, so a placeholder has to stay even if nobody calls it. Giving one a real name
    // keeps the numbering, as long as it stays one virtual method.
    expectSlots({
        BUSINESS_SLOT(IVelaMessengerUI, OnDataReady, 0),
        BUSINESS_SLOT(IVelaMessengerUI, OnConnectingBegin, 1),
        BUSINESS_SLOT(IVelaMessengerUI, OnConnectReturn, 2),
        BUSINESS_SLOT(IVelaMessengerUI, OnMyPresenceChanged, 3),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyListUpdated, 4),
        BUSINESS_SLOT(IVelaMessengerUI, Unused6, 5),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyInfoUpdated, 6),
        BUSINESS_SLOT(IVelaMessengerUI, Unused8, 7),
        BUSINESS_SLOT(IVelaMessengerUI, OnLargeBuddiesOnline, 8),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyGroupsRemoved, 9),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyPresenceUpdated, 10),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyGroupAdded, 11),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyGroupInfoUpdated, 12),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyGroupMembersAdded, 13),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyGroupMembersRemoved, 14),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyGroupsReloaded, 15),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyGroupsListed, 16),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddiesPresenceUpdated, 17),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddiesPresenceUpdatedInList, 18),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddiesPresenceUpdatedAll, 19),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddiesPresenceRefreshed, 20),
        BUSINESS_SLOT(IVelaMessengerUI, OnSubscribedPresenceExpired, 21),
        BUSINESS_SLOT(IVelaMessengerUI, OnBuddyAddedToGroup, 22),
        BUSINESS_SLOT(IVelaMessengerUI, OnContactRemoved, 23),
        BUSINESS_SLOT(IVelaMessengerUI, OnSearchBuddyReturn, 24),
        BUSINESS_SLOT(IVelaMessengerUI, OnSearchBuddyByKeyReturn, 25),
        BUSINESS_SLOT(IVelaMessengerUI, Unused27, 26),
        BUSINESS_SLOT(IVelaMessengerUI, Unused28, 27),
        BUSINESS_SLOT(IVelaMessengerUI, Unused29, 28),
        BUSINESS_SLOT(IVelaMessengerUI, OnSubscribeRequest, 29),
        BUSINESS_SLOT(IVelaMessengerUI, OnSubscriptionAccepted, 30),
        BUSINESS_SLOT(IVelaMessengerUI, OnSubscriptionDenied, 31),
        BUSINESS_SLOT(IVelaMessengerUI, Unused33, 32),
        BUSINESS_SLOT(IVelaMessengerUI, OnSubscribeRequestUpdated, 33),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupCreated, 34),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupRenamed, 35),
        BUSINESS_SLOT(IVelaMessengerUI, Unused37, 36),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupDeleted, 37),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupMembersAdded, 38),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupMemberRemoved, 39),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupMembersRemoved, 40),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupDeletedByAdmin, 41),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupRemoved, 42),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupAdminChanged, 43),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupInfoChanged, 44),
        BUSINESS_SLOT(IVelaMessengerUI, Unused46, 45),
        BUSINESS_SLOT(IVelaMessengerUI, OnChatSessionListUpdated, 46),
        BUSINESS_SLOT(IVelaMessengerUI, OnChatSessionListChanged, 47),
        BUSINESS_SLOT(IVelaMessengerUI, OnGroupSessionChanged, 48),
        BUSINESS_SLOT(IVelaMessengerUI, OnUnreadCountsChanged, 49),
        BUSINESS_SLOT(IVelaMessengerUI, OnSessionNoticed, 50),
        BUSINESS_SLOT(IVelaMessengerUI, Unused52, 51),
        BUSINESS_SLOT(IVelaMessengerUI, OnLastMessagesChanged, 52),
        BUSINESS_SLOT(IVelaMessengerUI, OnMyJIDUpdated, 53),
        BUSINESS_SLOT(IVelaMessengerUI, OnMessageSent, 54),
        BUSINESS_SLOT(IVelaMessengerUI, Confirm_FileDownloaded, 55),
        BUSINESS_SLOT(IVelaMessengerUI, Confirm_PreviewPicFileDownloaded, 56),
        BUSINESS_SLOT(IVelaMessengerUI, OnFilesDownloaded, 57),
        BUSINESS_SLOT(IVelaMessengerUI, OnMessageReceived, 58),
        BUSINESS_SLOT(IVelaMessengerUI, OnInputStateChanged, 59),
        BUSINESS_SLOT(IVelaMessengerUI, Unused61, 60),
        BUSINESS_SLOT(IVelaMessengerUI, OnCallAction, 61),
        BUSINESS_SLOT(IVelaMessengerUI, Confirm_HistoryReqComplete, 62),
        BUSINESS_SLOT(IVelaMessengerUI, OnCallReceived, 63),
        BUSINESS_SLOT(IVelaMessengerUI, Unused65, 64),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileMessageSent, 65),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileDownloadProgress, 66),
        BUSINESS_SLOT(IVelaMessengerUI, Unused68, 67),
        BUSINESS_SLOT(IVelaMessengerUI, OnWebFileDownloadProgress, 68),
        BUSINESS_SLOT(IVelaMessengerUI, Unused70, 69),
        BUSINESS_SLOT(IVelaMessengerUI, OnUploadProgress, 70),
        BUSINESS_SLOT(IVelaMessengerUI, OnDownloadTimeout, 71),
        BUSINESS_SLOT(IVelaMessengerUI, OnUploadTimeout, 72),
        BUSINESS_SLOT(IVelaMessengerUI, OnDownloadByFileIDTimeout, 73),
        BUSINESS_SLOT(IVelaMessengerUI, Unused75, 74),
        BUSINESS_SLOT(IVelaMessengerUI, Unused76, 75),
        BUSINESS_SLOT(IVelaMessengerUI, OnAddonImageDownloaded, 76),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileDeleted, 77),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileShared, 78),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileMessageShared, 79),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileUnshared, 80),
        BUSINESS_SLOT(IVelaMessengerUI, OnUploadDone, 81),
        BUSINESS_SLOT(IVelaMessengerUI, OnWebFileDownloaded, 82),
        BUSINESS_SLOT(IVelaMessengerUI, OnFilePreviewDownloaded, 83),
        BUSINESS_SLOT(IVelaMessengerUI, OnQueryMyFilesReturn, 84),
        BUSINESS_SLOT(IVelaMessengerUI, OnQuerySessionFilesReturn, 85),
        BUSINESS_SLOT(IVelaMessengerUI, OnQuerySharedWithMeReturn, 86),
        BUSINESS_SLOT(IVelaMessengerUI, Unused88, 87),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileRenamed, 88),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileStatusChanged, 89),
        BUSINESS_SLOT(IVelaMessengerUI, OnNewFileSharedWithMe, 90),
        BUSINESS_SLOT(IVelaMessengerUI, OnNewPersonalFile, 91),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileMessageDeleted, 92),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileActionByOther, 93),
        BUSINESS_SLOT(IVelaMessengerUI, OnCodeSnippetEditReturn, 94),
        BUSINESS_SLOT(IVelaMessengerUI, OnFileSearchReturn, 95),
        BUSINESS_SLOT(IVelaMessengerUI, OnMessageSearchReturn, 96),
        BUSINESS_SLOT(IVelaMessengerUI, Unused98, 97),
        BUSINESS_SLOT(IVelaMessengerUI, OnMessageContextReturn, 98),
        BUSINESS_SLOT(IVelaMessengerUI, Unused100, 99),
        BUSINESS_SLOT(IVelaMessengerUI, OnHistorySynced, 100),
        BUSINESS_SLOT(IVelaMessengerUI, Unused102, 101),
        BUSINESS_SLOT(IVelaMessengerUI, Unused103, 102),
        BUSINESS_SLOT(IVelaMessengerUI, Unused104, 103),
        BUSINESS_SLOT(IVelaMessengerUI, OnE2ESessionStateUpdate, 104),
        BUSINESS_SLOT(IVelaMessengerUI, E2E_MessageStateUpdate, 105),
        BUSINESS_SLOT(IVelaMessengerUI, Unused107, 106),
        BUSINESS_SLOT(IVelaMessengerUI, OnE2EKeyBindingFailed, 107),
        BUSINESS_SLOT(IVelaMessengerUI, OnVCardReady, 108),
        BUSINESS_SLOT(IVelaMessengerUI, OnMessageRecalled, 109),
        BUSINESS_SLOT(IVelaMessengerUI, OnMessageEdited, 110),
        BUSINESS_SLOT(IVelaMessengerUI, Unused112, 111),
        BUSINESS_SLOT(IVelaMessengerUI, Unused113, 112),
        BUSINESS_SLOT(IVelaMessengerUI, OnBlockListChanged, 113),
        BUSINESS_SLOT(IVelaMessengerUI, OnBlockListUpdated, 114),
        BUSINESS_SLOT(IVelaMessengerUI, OnProfileDownloaded, 115),
        BUSINESS_SLOT(IVelaMessengerUI, OnGiphyInfoReturn, 116),
        BUSINESS_SLOT(IVelaMessengerUI, OnGiphyTrendingReturn, 117),
        BUSINESS_SLOT(IVelaMessengerUI, OnGiphyDownloaded, 118),
        BUSINESS_SLOT(IVelaMessengerUI, Unused120, 119),
        BUSINESS_SLOT(IVelaMessengerUI, OnOutdatedHistoryRemoved, 120),
        BUSINESS_SLOT(IVelaMessengerUI, Unused122, 121),
        BUSINESS_SLOT(IVelaMessengerUI, Unused123, 122),
        BUSINESS_SLOT(IVelaMessengerUI, Unused124, 123),
    });
}

namespace {

// The destructor's two slots follow the last event: a derived class's first
// own virtual lands after them.
class AfterMessengerEvents : public IVelaMessengerUI {
public:
    // This method overrides nothing, so it gets a new slot behind those inherited from
    // IVelaMessengerUI; an override would reuse the slot of the base method and say nothing about
    // the end of the table. The returned 0 plays no part in the check. The name must not match an
    // event with the same signature, or the method would become such an override.
    virtual int firstOwnVirtual() { return 0; }
};

} // namespace

// This test and the event list complete each other. The slot of a derived method only shows how
// many slots the base takes in total, so a destructor declared first would give the same 126 here;
// it is the event list, starting at 0, that rules this out.
TEST(MessengerSinkInterfacesTest, TheDestructorTakesTheTwoSlotsAfterTheEvents)
{
    // The events take 0 to 123 and the destructor 124 and 125, which leaves 126 for the first new
    // virtual. Two destructor slots are what the Itanium C++ ABI gives a virtual destructor, one
    // for destroying the object and one for destroying and freeing it; under an ABI with a single
    // slot the number would be 125. An event added to the interface moves it to 127, so this
    // number changes together with the list above.
    EXPECT_EQ(Qor::test::slotIndex(&AfterMessengerEvents::firstOwnVirtual), 126u);
}

// The callback interfaces do not all start alike. IVelaPublicRoomSearchSink has its first event at
// 0, while the other three start at 2, the place a first event gets when a virtual destructor is
// declared ahead of it. The namespace is no guide: AsynReadGroupMemberUICallback shares
// ns_vela_messager with the room search sink and still starts at 2.
TEST(MessengerSinkInterfacesTest, ServiceCallbackSlots)
{
    // The last two entries belong to the services and not to their callbacks. They continue the
    // numbering in LinkCrawlerAndHelperSlots, where GroupMemberReader ends at 3 and
    // UnsupportMessageHelper at 0, so a method added to either service before its SetUISink
    // affects this list too.
    expectSlots({
        BUSINESS_SLOT(ns_vela_messager::IVelaPublicRoomSearchSink, OnSearchResult, 0),
        BUSINESS_SLOT(ns_vela_messager::IVelaPublicRoomSearchSink, OnJoinRoomResult, 1),
        BUSINESS_SLOT(ns_im_crawler::CrawlerUICallback, OnURLCrawled, 2),
        BUSINESS_SLOT(ns_im_crawler::CrawlerUICallback, OnPreviewImageDownloaded, 3),
        BUSINESS_SLOT(ns_im_crawler::CrawlerUICallback, OnFaviconDownloaded, 4),
        BUSINESS_SLOT(ns_vela_messager::AsynReadGroupMemberUICallback, OnGroupMembersRead, 2),
        BUSINESS_SLOT(ns_unsupport_message::UnsupportMessageUICallBack, OnUnsupportMessagesRefreshed, 2),
        BUSINESS_SLOT(GroupMemberReader, SetUISink, 4),
        BUSINESS_SLOT(UnsupportMessageHelper, SetUISink, 1),
    });
}
