// The chats tab of the main window's panel: the contact-request row, the
// unread total and the badge, and opening chats.
#include "IMContentTestSupport.h"

#include "base/UserDefaults.h"
#include "base/test/NotificationRecorder.h"
#include "business/CallHistoryMgr.h"
#include "business/IVelaMessenger.h"
#include "messaging/VMChatsItemInfo.h"
#include "phone/VMSIPCallHelper.h"

namespace imcontent::test {
namespace {

class IMContentChatsTest : public IMContentTest {
protected:
    // A chat whose last message came at that second.
    static FriendRef chatAt(const std::string& jid, double seconds)
    {
        auto row = person(jid, jid);
        row->setTime(base::Date(seconds));
        return row;
    }
    void request(const char* jid, int32_t status, int32_t type, int64_t seconds)
    {
        auto& made = messenger().addContactRequest(jid);
        made.setAnswer(&IVelaSubscribeRequest::GetStatus, status);
        made.setAnswer(&IVelaSubscribeRequest::GetType, type);
        made.setAnswer(&IVelaSubscribeRequest::GetTime, seconds);
    }
    // The JIDs of the chats rows, the request row as "###request###".
    std::vector<std::string> rowJIDs()
    {
        std::vector<std::string> jids;
        for (const auto& row : panel().chats().rows())
            jids.push_back(row->friendInfo()->JID().value_or(""));
        return jids;
    }
    void rebuild() { panel().updateHistoryChatList({ chatAt("b@x", 1000), chatAt("c@x", 500) }); }
};

struct IMContentRequestCase {
    int32_t status;
    int32_t type;
    int64_t time;
    std::vector<std::string> rows;
};

class IMContentRequestRowTest : public IMContentChatsTest, public ::testing::WithParamInterface<IMContentRequestCase> { };

TEST_P(IMContentRequestRowTest, OnlyWaitingReceivedAndAnsweredSentRequestsMakeTheRowPlacedByItsTime)
{
    contact("ann@x", "Ann");
    request("ann@x", GetParam().status, GetParam().type, GetParam().time);
    rebuild();
    EXPECT_EQ(rowJIDs(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, IMContentRequestRowTest,
    ::testing::Values(IMContentRequestCase { 0, 0, 2000, { "###request###", "b@x", "c@x" } },
                      IMContentRequestCase { 1, 1, 2000, { "###request###", "b@x", "c@x" } },
                      IMContentRequestCase { 2, 1, 100, { "b@x", "c@x", "###request###" } },
                      IMContentRequestCase { 1, 0, 2000, { "b@x", "c@x" } }));

TEST_F(IMContentChatsTest, TheRequestRowReadsTheRequesterAndStaysAwayOnceRemovedUntilANewRequest)
{
    contact("ann@x", "Ann");
    request("ann@x", 0, 0, 2000);
    rebuild();
    ASSERT_EQ(panel().chats().rows().size(), 3u);
    ASSERT_TRUE(panel().chats().rows()[0]->isRequest());
    EXPECT_EQ(panel().chats().rows()[0]->friendInfo()->customMessage(), "Ann requests to add you as a contact");
    EXPECT_EQ(panel().chats().rows()[0]->friendInfo()->friendName(), "System Notification");

    panel().removeChatSession("###request###");
    EXPECT_TRUE(base::UserDefaults::standardUserDefaults()->boolForKey("kVMPTRemoveSystemNotification"));
    EXPECT_EQ(calls().count(&IVelaMessenger::MarkAllRequestsRead), 1u);
    rebuild();
    EXPECT_EQ(rowJIDs(), (std::vector<std::string> { "b@x", "c@x" }));

    panel().notifySubscribeRequest("ann@x", "");
    EXPECT_FALSE(base::UserDefaults::standardUserDefaults()->boolForKey("kVMPTRemoveSystemNotification"));
    rebuild();
    EXPECT_EQ(rowJIDs().front(), "###request###");
}

TEST_F(IMContentChatsTest, TheUnreadTotalCountsRequestsAndTheBadgeReadsIt)
{
    messenger().setAnswer(&IVelaMessenger::GetUnreadMessageCount, 5u);
    messenger().setUnreadRequestCount(2);
    base::test::NotificationRecorder posted({ "kIMUnreadMessageNumberChanged" });
    panel().updateUnreadMessageUI();
    ASSERT_EQ(posted.count(), 1u);
    EXPECT_TRUE(posted.last()->object().isNull());
    EXPECT_EQ((*posted.last()->userInfo())["messageNumber"].intValue(), 7);
    EXPECT_EQ(log->lines.back(), "main badge 7");
}

// The phone feature on, so that missed incoming calls count.
class IMContentSIPHelper final : public VMSIPCallHelper {
public:
    bool isSIPFeatureEnabled() override { return true; }
};

class IMContentMissedCallsTest : public IMContentChatsTest {
protected:
    std::shared_ptr<VMSIPCallHelper> sipCallHelper() override { return std::make_shared<IMContentSIPHelper>(); }
};

TEST_F(IMContentMissedCallsTest, MissedIncomingCallsAddToTheBadgeOnly)
{
    for (const char* id : { "c1", "c2", "c3" }) {
        vCallHistory_s call;
        call.direction = 1;
        call.callState = 1;
        call.callID = QorString(id);
        ptApp().callHistoryMgr().AddCallHistory(call);
    }
    messenger().setAnswer(&IVelaMessenger::GetUnreadMessageCount, 5u);
    messenger().setUnreadRequestCount(2);
    base::test::NotificationRecorder posted({ "kIMUnreadMessageNumberChanged" });
    panel().updateUnreadMessageUI();
    EXPECT_EQ((*posted.last()->userInfo())["messageNumber"].intValue(), 7);
    EXPECT_EQ(log->lines.back(), "main badge 10");
}

TEST_F(IMContentChatsTest, APendingContactOpensOnlyFromTheChatsTabAndAMeetingRoomNever)
{
    auto pending = person("p@x", "Pat");
    pending->setIsPending(true);
    auto room = person("r@x", "Room");
    room->setIsVelaRoom(true);
    base::test::NotificationRecorder opened({ "FriendDoubleClick" });

    panel().showTabWithIndex(VMPTIMContentViewController::kContactsTab);
    panel().openChat(pending);
    panel().openChat(room);
    EXPECT_EQ(opened.count(), 0u);

    panel().showTabWithIndex(VMPTIMContentViewController::kChatsTab);
    panel().openChat(room);
    panel().openChat(pending);
    ASSERT_EQ(opened.count(), 1u);
    EXPECT_EQ((*opened.last()->userInfo())["JID"].stringValue(), "p@x");
}

TEST_F(IMContentChatsTest, ARowIsRemovedOnlyWhenTheMessengerDeletesTheSession)
{
    rebuild();
    messenger().setAnswer(&IVelaMessenger::DeleteSession, false);
    panel().removeChatSession("b@x");
    EXPECT_EQ(rowJIDs(), (std::vector<std::string> { "b@x", "c@x" })) << "the messenger kept the session";
    EXPECT_EQ(log->count("chat closeSessionWindow"), 0u);
    messenger().setAnswer(&IVelaMessenger::DeleteSession, true);
    panel().removeChatSession("b@x");
    EXPECT_EQ(rowJIDs(), (std::vector<std::string> { "c@x" }));
    EXPECT_EQ(log->count("chat closeSessionWindow b@x"), 1u);
}

} // namespace
} // namespace imcontent::test
