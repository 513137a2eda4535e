// The adapters of the older pre-meeting instant messaging and of invitations.
#include <cstring>

#include <gtest/gtest.h>

#include "business/ITTNIMMessage.h"
#include "core/VPIMMessageAdapter.h"
#include "core/adapters/VPIMSessionAdapter.h"
#include "core/VPInvitationItemAdapter.h"
#include "sim/SimIMItems.h"
#include "sim/test/BusinessTest.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;

// Checks adapters that wrap invitation records, messages and sessions, using simulated business
// objects and the log of calls made on them. Invitations are copied into the adapter, whereas
// message setters pass straight through to the wrapped object. The tests also fix what a caller
// gets when there is nothing to wrap: empty optionals, zeros or false.
class IMItemAdaptersTest : public sim::test::BusinessTest { };

TEST_F(IMItemAdaptersTest, TheInvitationAdapterKeepsItsOwnCopy)
{
    auto* record = new InvitationItem();
    record->senderJID = "ann@x";
    record->meetingNumber = 987654321;
    record->senderUserName = "Ann";
    record->values = { 1, 2 };
    auto invitation = VPInvitationItemAdapter::initWithInvitationItem(record);

    // The record is changed and then deleted before anything is read, so the expectations hold
    // only if the adapter took a full copy, the vector of values included. The password was never
    // set and reads back as absent, not as an empty text.
    record->senderJID = "changed";
    delete record;

    EXPECT_EQ(invitation->senderJID(), "ann@x");
    EXPECT_EQ(invitation->senderUserName(), "Ann");
    EXPECT_EQ(invitation->meetingNumber(), 987654321);
    EXPECT_EQ(invitation->getInvitationItem()->values, (std::vector<int64_t> { 1, 2 }));
    EXPECT_EQ(invitation->password(), std::nullopt);
}

TEST_F(IMItemAdaptersTest, AnInvitationFromANullRecordIsEmpty)
{
    auto invitation = VPInvitationItemAdapter::initWithInvitationItem(nullptr);
    // A null record still gives the adapter an item of its own, so callers may use it without a
    // null check. Texts are absent and numbers are 0.
    ASSERT_NE(invitation->getInvitationItem(), nullptr);
    EXPECT_EQ(invitation->senderJID(), std::nullopt);
    EXPECT_EQ(invitation->meetingNumber(), 0);
    EXPECT_EQ(invitation->meetingOption(), 0);
}

TEST_F(IMItemAdaptersTest, AMissingMessageGivesAnAdapterThatAnswersNothing)
{
    sim::SimIMSession session(layer().calls(), "team");
    session.addMessage().setAnswer(&ITTNIMMessage::GetMessage, QorString("hi"));
    session.setUnreadCount(1);
    auto adapter = VPIMSessionAdapter::initWithIMSession(&session);

    EXPECT_EQ(adapter->getSessionName(), "team");
    EXPECT_EQ(adapter->getIMMessageAccount(), 1u);
    EXPECT_EQ(adapter->getUnreadMessageAccount(), 1u);
    EXPECT_EQ(adapter->getIMMessageByIndex(0)->getMessage(), "hi");

    // The session has one message, so index 5 is out of range. The result is a usable adapter
    // around a null message, and callers have to look at getIMMessage to notice it.
    auto missing = adapter->getIMMessageByIndex(5);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getIMMessage(), nullptr);
    EXPECT_EQ(missing->getMessage(), std::nullopt);
    EXPECT_EQ(missing->getFromScreenName(), std::nullopt);
    EXPECT_EQ(missing->getMessageTime(), std::nullopt);
    EXPECT_EQ(missing->getMessageType(), 0);
    EXPECT_FALSE(missing->isOfflineMessage());

    // A session adapter without a session behaves differently: it returns a null pointer instead
    // of an empty message adapter.
    EXPECT_EQ(VPIMSessionAdapter::initWithIMSession(nullptr)->getIMMessageByIndex(0), nullptr);
}

TEST_F(IMItemAdaptersTest, MessageTimesAreWholeSecondsTruncatedTowardZero)
{
    sim::SimIMMessage message(layer().calls(), "message");
    auto adapter = VPIMMessageAdapter::initWithIMMessage(&message);
    const struct {
        double seconds;
        // The case -0.7 separates truncation from rounding down, which would store -1. The
        // fraction is lost for good, so a time set as 0.7 reads back as 0.
        int64_t stored;
    } cases[] = { { 0.7, 0 }, { -0.7, 0 }, { 1'700'000'000.99, 1'700'000'000 } };
    for (const auto& c : cases) {
        adapter->setMessageTime(base::Date(c.seconds));
        EXPECT_EQ(calls().last(&ITTNIMMessage::SetMessageTime).arg<0>(), c.stored) << c.seconds;
        EXPECT_EQ(adapter->getMessageTime(), base::Date(static_cast<double>(c.stored)));
    }
    adapter->setFromScreenName("Bob");
    adapter->setMessageType(3);
    adapter->setUnread(true);
    EXPECT_EQ(adapter->getFromScreenName(), "Bob");
    EXPECT_EQ(adapter->getMessageType(), 3);
    EXPECT_TRUE(message.isUnread());
}

} // namespace
} // namespace ptui::test
