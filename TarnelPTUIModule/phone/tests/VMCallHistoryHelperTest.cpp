// The call history as the running client keeps it: the module's own helper
// (made by the root's factory) over the simulated business layer's history.
#include <gtest/gtest.h>

#include "base/Date.h"
#include "base/NotificationCenter.h"
#include "base/Value.h"
#include "base/test/NotificationRecorder.h"
#include "business/CallHistoryMgr.h"
#include "business/IVelaBuddy.h"
#include "core/PTManagers.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMCallHistoryItem.h"
#include "phone/VMSIPCallItem.h"
#include "phone/VMSIPConfiguration.h"
#include "ptui/test/PreMeetingTest.h"
#include "ptui/test/SignedInPhone.h"
#include "sim/SimPTApp.h"

namespace ptui::test {
namespace {

using CallHistoryUnderTest = VMCallHistoryHelper;

// Each test starts signed in as me@x with a single buddy, bo@x, whose SIP number is kPeerNumber. A
// call with that number can be matched to a contact; a call with another number cannot, which is
// how the tests reach the branch for unknown peers.
class VMCallHistoryHelperTest : public PreMeetingTest {
protected:
    static constexpr const char* kPeerNumber = "5550177";
    static constexpr const char* kPeerURI = "sip:5550177@example.org";

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        auto& messenger = ptApp().messenger();
        messenger.setMyself(Qor::CStringT<char>("me@x")).setAnswer(&IVelaBuddy::GetScreenName, Qor::CStringT<char>("Me"));
        auto& bo = messenger.addBuddy(Qor::CStringT<char>("bo@x"));
        bo.setAnswer(&IVelaBuddy::GetScreenName, Qor::CStringT<char>("Bo Park"));
        bo.setAnswer(&IVelaBuddy::GetSipPhoneNumber, Qor::CStringT<char>(kPeerNumber));
        // The account's display name differs on purpose from the messenger's own name, "Me". Phone
        // calls must store the first and meeting calls the second, so a mix-up of the two sources
        // shows up in the stored record.
        auto account = VMSIPConfiguration::create();
        account->userName = "5550100";
        account->domain = "@example.org";
        account->userDisplayName = "Ann Lee";
        history().setSipConfig(account);
    }

    // ASSERT_TRUE cannot be used in a function that returns a value, so the check for the helper
    // is an EXPECT.
    static CallHistoryUnderTest& history()
    {
        auto helper = ptmanagers::callHistoryHelper();
        EXPECT_TRUE(helper) << "the running client makes its call history";
        return *helper;
    }
    // These are the raw records in the simulated business layer, so a test checks what was written
    // and not what the helper reads back. A reference to an element must not be used after a
    // further add, because the vector may move its elements.
    const std::vector<vCallHistory_s>& stored() { return ptApp().callHistoryMgr().calls(); }
    // The start time is the current clock and no acceptance time is set, so the call counts as
    // unanswered until a test sets acceptCallTime. The URI stays kPeerURI even when another number
    // is passed.
    static std::shared_ptr<VMSIPCallItem> phoneCall(bool incoming, const char* number = kPeerNumber)
    {
        auto call = VMSIPCallItem::sipCallItemWithIVelaSIPCall(20, std::string("c1"), std::string(kPeerURI), std::string(number),
                                                               std::string("Bo"), incoming);
        call->startTime = base::Date::now();
        return call;
    }
    // Start times are stored in whole milliseconds, so the seconds are scaled and cut here. Exact
    // comparison with a stored time holds only while the clock stands still between the add and
    // the check; tests move it with advance().
    static int64_t nowMs() { return static_cast<int64_t>(base::Date::now().timeIntervalSince1970() * 1000); }
};

TEST_F(VMCallHistoryHelperTest, APhoneCallIsStoredWithItsOutcomeAndTheOwnAccountOnTheUsersSide)
{
    struct Case {
        bool incoming;
        int32_t serviceStatus;
        bool calleeDeclined;
        int32_t callState;
    };
    // Status 50 gives state 2 in both directions, even with the declined flag set. Otherwise an
    // incoming call gives 1, declined or not. An outgoing call gives 3 when declined at status 10
    // or 20, and 0 when not declined at 20 or when declined at 6.
    const Case cases[] = {
        { true, 10, false, 1 },  { true, 20, true, 1 },  { false, 20, true, 3 }, { false, 10, true, 3 },
        { false, 20, false, 0 }, { false, 6, true, 0 },  { true, 50, false, 2 }, { false, 50, true, 2 },
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps the count at one notification per stored call; a
        // shared one would add up over the table.
        base::test::NotificationRecorder notices({ CallHistoryUnderTest::kAddCallHistoryNotification });
        // This has to be an ASSERT: after a failed add, back() would read the previous case's
        // record, or an empty vector in the first pass.
        ASSERT_TRUE(history().addSipCallHistory(phoneCall(c.incoming), c.serviceStatus, c.calleeDeclined));
        const vCallHistory_s& call = stored().back();
        EXPECT_EQ(call.callState, c.callState) << c.incoming << " " << c.serviceStatus << " " << c.calleeDeclined;
        EXPECT_EQ(call.callType, 3);
        EXPECT_EQ(call.direction, c.incoming ? 1 : 2);
        // The peer is the caller of an incoming call and the callee of an outgoing one. The checks
        // below pick their fields by direction, so one set of expectations covers both.
        const auto& peerUri = c.incoming ? call.callerUri : call.calleeUri;
        const auto& ownUri = c.incoming ? call.calleeUri : call.callerUri;
        EXPECT_EQ(peerUri.str(), kPeerURI);
        EXPECT_EQ(ownUri.str(), "5550100@example.org") << "the user name followed by the domain";
        EXPECT_EQ((c.incoming ? call.callerJid : call.calleeJid).str(), "bo@x");
        EXPECT_EQ((c.incoming ? call.callerName : call.calleeName).str(), "Bo Park");
        EXPECT_EQ((c.incoming ? call.calleeJid : call.callerJid).str(), "me@x");
        EXPECT_EQ((c.incoming ? call.calleeName : call.callerName).str(), "Ann Lee") << "the account's display name";
        ASSERT_EQ(notices.count(), 1u);
        // The notification's object carries the outcome itself, so a listener can tell a missed
        // call from others without reading the history.
        EXPECT_EQ(notices.last()->object().intValue(), c.callState);
    }
}

TEST_F(VMCallHistoryHelperTest, AConnectedCallCountsFromItsAcceptanceAndAStrangersNumberLeavesThePeerEmpty)
{
    // The number belongs to no buddy while the URI is still the buddy's. The empty callee expected
    // below therefore shows that the contact is looked up by number.
    auto call = phoneCall(false, "5550999");
    // The call rings for 20 s and is then connected for 90 s. The stored duration must be 90000
    // ms, not 110000, and the start time must be the moment of acceptance.
    advance(20);
    call->acceptCallTime = base::Date::now();
    const int64_t accepted = nowMs();
    advance(90);
    ASSERT_TRUE(history().addSipCallHistory(call, 50, false));
    // The local name hides the method from here on, so the method needs "this->". The later checks
    // call it again, since this reference belongs to the first call's record.
    const vCallHistory_s& stored = this->stored().back();
    EXPECT_EQ(stored.startTime, accepted);
    EXPECT_EQ(stored.callDuration, 90000);
    EXPECT_EQ(stored.callState, 2);
    EXPECT_EQ(stored.callNumber.str(), "5550999");
    EXPECT_EQ(stored.calleeJid.str(), "");
    EXPECT_EQ(stored.calleeName.str(), "");

    auto unanswered = phoneCall(true);
    const int64_t rang = nowMs();
    advance(30);
    ASSERT_TRUE(history().addSipCallHistory(unanswered, 20, false));
    EXPECT_EQ(this->stored().back().startTime, rang) << "an unanswered call counts from its start";
    EXPECT_EQ(this->stored().back().callDuration, 30000);
}

TEST_F(VMCallHistoryHelperTest, AFailedAddAnnouncesNothingAndAnEmptyHistoryListsNil)
{
    EXPECT_FALSE(history().getCallHistory().has_value()) << "nil, not an empty list";
    base::test::NotificationRecorder notices({ CallHistoryUnderTest::kAddCallHistoryNotification });
    // With the business layer refusing every add, the three ways of adding must all stay silent:
    // the notification may follow only a successful store.
    ptApp().callHistoryMgr().setRefusesAdds(true);
    EXPECT_FALSE(history().addSipCallHistory(phoneCall(true), 20, false));
    EXPECT_FALSE(history().addMissedCallIn("c9", kPeerURI, kPeerNumber, "Bo"));
    history().addMeetingCallHistory("bo@x", "123", true, 50, 0, "m1", std::nullopt);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(stored().empty());
}

TEST_F(VMCallHistoryHelperTest, CallsComeBackNewestFirstAndCanBeDeletedOrCleared)
{
    // The calls are added old, new, middle, so neither the order of insertion nor its reverse
    // gives the expected list; only sorting by time does.
    history().addMeetingCallHistory("bo@x", "111", true, 51, 0, "m-old", base::Date(1000));
    history().addMeetingCallHistory("bo@x", "333", true, 51, 0, "m-new", base::Date(3000));
    history().addMeetingCallHistory("bo@x", "222", true, 51, 0, "m-mid", base::Date(2000));
    auto listed = history().getCallHistory();
    ASSERT_TRUE(listed.has_value());
    std::vector<std::string> order;
    for (const auto& item : *listed)
        order.push_back(item->callId);
    EXPECT_EQ(order, (std::vector<std::string> { "m-new", "m-mid", "m-old" }));
    // The date was given as 3000 seconds since 1970 and the item holds milliseconds, hence
    // 3000000.
    EXPECT_EQ(listed->front()->callStartTime, 3000000);
    EXPECT_EQ(listed->front()->callerDisplayName, "Bo Park");

    EXPECT_EQ(history().getCallHistoryMeetingIDByID(std::string("m-mid")), std::optional<std::string>("222"));
    EXPECT_EQ(history().getCallHistoryMeetingIDByID(std::string("nope")), std::nullopt);
    // The lookups above may already have been recorded, so the count is taken here and compared
    // after the call with the empty id.
    const size_t asked = calls().count(&CallHistoryMgr::GetCallHistoryByID);
    EXPECT_EQ(history().getCallHistoryMeetingIDByID(std::string("")), std::nullopt);
    EXPECT_EQ(calls().count(&CallHistoryMgr::GetCallHistoryByID), asked) << "an empty id is not looked up";

    EXPECT_TRUE(history().deleteCallHistory(std::string("m-mid")));
    EXPECT_EQ(history().getCallHistory()->size(), 2u);
    EXPECT_TRUE(history().clearAllCallHistory());
    EXPECT_FALSE(history().getCallHistory().has_value());
}

TEST_F(VMCallHistoryHelperTest, MeetingCallsMapTheirMessageTypeToAnOutcomeByDirection)
{
    struct Case {
        uint32_t messageType;
        bool incoming;
        bool audioOnly;
        int32_t callState;
        int32_t callType;
    };
    // Type 51 gives state 2 for an incoming call. Type 50 gives 1 in both directions, type 52
    // gives 1 incoming but 0 outgoing, and the unlisted type 7 falls back to 0. The call type is 2
    // for audio only and 1 otherwise.
    const Case cases[] = {
        { 50, true, false, 1, 1 }, { 51, true, true, 2, 2 }, { 52, true, false, 1, 1 },
        { 52, false, false, 0, 1 }, { 50, false, true, 1, 2 }, { 7, true, false, 0, 1 },
    };
    for (const Case& c : cases) {
        history().addMeetingCallHistory("bo@x", "987654321", c.incoming, c.messageType, c.audioOnly ? 1 : 0, "msg", std::nullopt);
        const vCallHistory_s& call = stored().back();
        EXPECT_EQ(call.callState, c.callState) << c.messageType << " " << c.incoming;
        EXPECT_EQ(call.callType, c.callType);
        EXPECT_EQ(call.callerUri.str(), "");
        EXPECT_EQ(call.calleeUri.str(), "");
        EXPECT_EQ((c.incoming ? call.callerJid : call.calleeJid).str(), "bo@x");
        EXPECT_EQ((c.incoming ? call.calleeName : call.callerName).str(), "Me") << "the own contact's name";
        EXPECT_EQ(call.startTime, nowMs()) << "no date: now";
        EXPECT_EQ(call.callDuration, 0);
    }
}

TEST_F(VMCallHistoryHelperTest, StartingAMeetingWithAContactStoresAnOutgoingCallWithoutNumber)
{
    base::test::NotificationRecorder notices({ CallHistoryUnderTest::kAddCallHistoryNotification });
    auto contact = VPFriend::initWithBuddy(ptmanagers::messengerAdapter()->getBuddyByJID(std::string("bo@x")));
    ASSERT_TRUE(contact);
    // The helper is not called directly here: it listens for this notification and builds the
    // record from the user info. "OnlyAudio" set to true becomes call type 2.
    base::NotificationCenter::defaultCenter()->post(
        CallHistoryUnderTest::kUserStartedMeetingNotification, {},
        base::Dictionary { { "VpFriend", base::Value(std::static_pointer_cast<base::Object>(contact)) }, { "OnlyAudio", base::Value(true) } });
    ASSERT_EQ(stored().size(), 1u);
    const vCallHistory_s& call = stored().back();
    EXPECT_EQ(call.callType, 2);
    EXPECT_EQ(call.direction, 2);
    EXPECT_EQ(call.callNumber.str(), "");
    EXPECT_EQ(call.callID.str(), "");
    EXPECT_EQ(call.callState, 0);
    EXPECT_EQ(call.calleeJid.str(), "bo@x");
    EXPECT_EQ(call.callerJid.str(), "me@x");
    EXPECT_EQ(notices.count(), 1u);

    // The helper must cope with a notification that has no user info; the count stays at the one
    // call stored above.
    base::NotificationCenter::defaultCenter()->post(CallHistoryUnderTest::kUserStartedMeetingNotification);
    EXPECT_EQ(stored().size(), 1u) << "no user info, no call";
}

TEST_F(VMCallHistoryHelperTest, AMissedCallKeepsTheContactsNameAndCountsOnlyWithThePhoneFeatureOn)
{
    base::test::NotificationRecorder notices({ CallHistoryUnderTest::kAddCallHistoryNotification });
    // The name passed differs from the buddy's so that the check can tell which one was kept.
    ASSERT_TRUE(history().addMissedCallIn("c7", kPeerURI, kPeerNumber, "Someone Else"));
    const vCallHistory_s& call = stored().back();
    EXPECT_EQ(call.callerName.str(), "Bo Park") << "the contact's name, not the one passed";
    EXPECT_EQ(call.callerJid.str(), "bo@x");
    EXPECT_EQ(call.callState, 1);
    EXPECT_EQ(call.direction, 1);
    EXPECT_EQ(call.callDuration, 0);
    EXPECT_EQ(call.startTime, nowMs());
    EXPECT_EQ(notices.last()->object().intValue(), 1);

    // Only the count depends on the phone feature. The list below still holds the missed call
    // while the count reads 0.
    EXPECT_EQ(history().getMissedCallInCount(), 0) << "the phone feature is off";
    ASSERT_TRUE(history().getAllMissedCallIn().has_value());
    EXPECT_EQ(history().getAllMissedCallIn()->size(), 1u);

    // The missed call was stored before this sign-in, yet it counts as soon as the feature is on,
    // so the count is worked out when asked for.
    SignedInPhone phone(tempDir(), ptApp());
    phone.signIn();
    EXPECT_EQ(history().getMissedCallInCount(), 1);
    EXPECT_TRUE(history().clearMissedCallIn());
    EXPECT_EQ(history().getMissedCallInCount(), 0);
}

} // namespace
} // namespace ptui::test
