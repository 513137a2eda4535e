// The messenger facade: the user's identity, contacts, presence subscriptions
// and contact groups, on the module brought up over the simulated messenger.
#include <gtest/gtest.h>

#include "business/IVelaBuddyGroup.h"
#include "business/IVelaMessenger.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMBuddyGroupAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "MessengerTestSupport.h"
#include "messaging/VPFriend.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;
using VMMessengerAdapterTest = MessengerFacadeTest;

// The shared pointer is taken before the teardown, because the facade has to outlive its owner's
// hold on it to be asked afterwards. The first EXPECT makes the facade keep the JID, which is what
// uninitialize then has to drop.
TEST_F(VMMessengerAdapterTest, TheAdapterOwnerMakesTheFacadeAndCleansItUpAtTeardown)
{
    auto* owner = VPPTAppInterfaceAdapter::sharedInstance();
    ASSERT_NE(owner->getMessengerHelper(), nullptr);
    messenger().setMyself("me@x");
    EXPECT_EQ(facade().getMySelfJID(), "me@x");
    auto kept = owner->getMessengerHelper()->shared_from_this();
    owner->uninitialize();
    // The messenger forgets the JID too, so an empty answer means the facade dropped its copy; had
    // it kept one, "me@x" would still come back.
    messenger().clearMyself();
    EXPECT_EQ(static_cast<VMMessengerAdapter&>(*kept).getMySelfJID(), "") << "the own JID went with the teardown";
}

TEST_F(VMMessengerAdapterTest, TheOwnJIDIsAskedUntilKnownThenKeptUntilCleanup)
{
    EXPECT_EQ(facade().getMySelfJID(), "") << "before sign-in";
    EXPECT_EQ(facade().getMySelfJID(), "");
    EXPECT_EQ(calls().count(&Messenger::GetMyself), 2u) << "asked again on the next call";

    messenger().setMyself("me@x");
    EXPECT_EQ(facade().getMySelfJID(), "me@x");
    // With the messenger gone and the log emptied, the right answer can only come from the
    // facade's own copy. isMyJID goes by that copy too, and a log size of 0 rules out any business
    // call, not just GetMyself.
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    calls().clear();
    EXPECT_EQ(facade().getMySelfJID(), "me@x") << "kept without a messenger";
    EXPECT_TRUE(facade().isMyJID(std::string("me@x")));
    EXPECT_EQ(calls().size(), 0u);

    // The cleanup is what lets the next account in. Without it the facade would still answer
    // "me@x", as it did a moment ago, and would take the former user's JID for the current one.
    facade().cleanup();
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, true);
    messenger().setMyself("you@x");
    EXPECT_EQ(facade().getMySelfJID(), "you@x") << "the next account's";
    EXPECT_FALSE(facade().isMyJID(std::string("me@x")));
}

TEST_F(VMMessengerAdapterTest, IsMyJIDRefusesEmptyTexts)
{
    // The last row is the telling one: "" equals the empty own JID and is still refused, so a
    // plain comparison would not do. "ME@x" shows that letter case counts.
    const struct {
        std::optional<std::string> jid;
        const char* myself;
        bool mine;
    } cases[] = {
        { std::nullopt, "me@x", false },
        { "", "me@x", false },
        { "me@x", "me@x", true },
        { "ME@x", "me@x", false },
        { "", "", false },
    };
    for (const auto& c : cases) {
        // Each row starts without a kept JID; otherwise "me@x" from an earlier row would stay and
        // the last row's empty own JID would never be looked at.
        facade().cleanup();
        messenger().setMyself(c.myself);
        EXPECT_EQ(facade().isMyJID(c.jid), c.mine) << c.jid.value_or("nil") << " / " << c.myself;
    }
}

TEST_F(VMMessengerAdapterTest, AContactMissedNarrowlyIsAskedForWidely)
{
    auto& outside = messenger().addOutsideBuddy("far@x");
    outside.setAnswer(&IVelaBuddy::GetScreenName, QorString("Far"));

    auto buddy = facade().getBuddyByJID(std::string("far@x"));
    ASSERT_NE(buddy, nullptr);
    EXPECT_EQ(buddy->m_screenName, "Far");
    const auto lookups = calls().calls(&Messenger::GetBuddyByJID);
    ASSERT_EQ(lookups.size(), 2u);
    // Both flags go from 0 to 1 on the second try. The list was read right after the far@x call,
    // so its two entries belong to that JID alone.
    EXPECT_EQ(lookups[0].arguments, std::tuple(QorString("far@x"), 0, 0));
    EXPECT_EQ(lookups[1].arguments, std::tuple(QorString("far@x"), 1, 1));

    EXPECT_EQ(facade().getBuddyByJID(std::string("nobody@x")), nullptr);
    calls().clear();
    EXPECT_EQ(facade().getBuddyByJID(std::string("")), nullptr);
    EXPECT_EQ(facade().getBuddyByJID(std::nullopt), nullptr);
    EXPECT_EQ(calls().count(&Messenger::GetBuddyByJID), 0u) << "no lookup for an empty JID";
}

TEST_F(VMMessengerAdapterTest, TheOwnEntryShowsTheOwnPresenceOnTheDesktopWhileConnected)
{
    // The own entry says mobile, while the messenger reports presence 2 with status 5, so the
    // result shows which of the two a field came from.
    auto& own = contact("me@x", "Me", 0);
    own.setAnswer(&IVelaBuddy::IsMobileOnline, 1);
    messenger().setMyself("me@x");
    messenger().setMyPresence(2, 5);

    // Connected, the messenger's 2 and 5 are used and the desktop flag displaces the mobile one.
    // Disconnected, the entry's own mobile flag comes through and the presence reads 3 with status
    // 0.
    const struct {
        bool connected;
        int64_t presence;
        int32_t status;
        bool desktop;
        bool mobile;
    } cases[] = {
        { true, 2, 5, true, false },
        { false, 3, 0, false, true },
    };
    for (const auto& c : cases) {
        messenger().setConnected(c.connected);
        auto buddy = facade().getBuddyByJID(std::string("me@x"));
        ASSERT_NE(buddy, nullptr);
        EXPECT_EQ(buddy->imPresence, c.presence) << c.connected;
        EXPECT_EQ(buddy->imPresenceStatus, c.status) << c.connected;
        EXPECT_EQ(buddy->isDesktopOnline, c.desktop) << c.connected;
        EXPECT_EQ(buddy->isMobileOnline, c.mobile) << c.connected;
    }

    // The loop leaves the messenger disconnected, yet getMyself still gives presence 2 and the
    // desktop flag, where getBuddyByJID has just given 3 and mobile for the same person. What
    // holds for one path does not hold for the other.
    auto myself = facade().getMyself();
    ASSERT_NE(myself, nullptr);
    EXPECT_EQ(myself->imPresence, 2);
    EXPECT_TRUE(myself->isDesktopOnline);
    auto info = facade().getMyselfInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->presence(), 2);
    EXPECT_EQ(info->JID(), "me@x");
}

TEST_F(VMMessengerAdapterTest, WithoutAMessengerEveryAnswerIsItsFallbackAndNothingIsAsked)
{
    contact("a@x", "Ann", 3);
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    calls().clear();

    EXPECT_FALSE(facade().isConnectionGood());
    EXPECT_EQ(facade().getMyPresence(), 0);
    EXPECT_EQ(facade().getMyself(), nullptr);
    EXPECT_EQ(facade().getMyStatusInfo(), std::nullopt);
    EXPECT_EQ(facade().getBuddyCount(), 0u);
    EXPECT_EQ(facade().getBuddyByJID(std::string("a@x")), nullptr);
    EXPECT_TRUE(facade().getAllFriends().empty());
    EXPECT_EQ(facade().sortBudddies({ "a@x" }, false), std::nullopt);
    EXPECT_EQ(facade().getContactsPresence_V2({ "a@x" }), 1);
    EXPECT_EQ(facade().subscribeContactsPresence_v2({ "a@x" }, 2), 1);
    EXPECT_FALSE(facade().unsubscribeContactsPresence({ "a@x" }));
    EXPECT_EQ(facade().getBuddyGroupAt(0), nullptr);
    EXPECT_EQ(facade().getExpandedGroups(), std::nullopt);
    EXPECT_EQ(facade().findSessionByID(std::string("s1")), nullptr);
    EXPECT_FALSE(facade().isIMChatDisabled());
    // The preset text shows that the request ID is left alone when there is no messenger to ask.
    // When one is asked, it is overwritten even if the result is empty.
    std::optional<std::string> requestID = std::string("untouched");
    EXPECT_FALSE(facade().setUserSignature(std::string("hi"), &requestID));
    EXPECT_EQ(requestID, "untouched");
    for (const auto& entry : calls().entries())
        EXPECT_NE(entry.interfaceName, "IVelaMessenger") << entry.text();
}

TEST_F(VMMessengerAdapterTest, PresenceSubscriptionsAnswerAsTheMessengerSaysButForTheTemporaryOne)
{
    EXPECT_EQ(facade().getContactsPresence_V2({}), 1) << "an empty list";
    EXPECT_EQ(calls().count(&Messenger::GetContactsPresence_V2), 0u);
    EXPECT_FALSE(facade().unsubscribeContactsPresence({}));
    EXPECT_EQ(calls().count(&Messenger::UnsubscribeContactsPresence), 0u);

    EXPECT_FALSE(facade().subBuddyTempPresence({ "a@x", "b@x" })) << "NO though it subscribed";
    EXPECT_EQ(calls().last(&Messenger::SubBuddyTempPresence).arguments,
              std::tuple(std::vector<QorString> { "a@x", "b@x" }));

    // The three results are converted differently. The 7 is handed on as it is, unsubscribing maps
    // 0 to true, and getBuddiesPresence maps 3 to false. The last one also passes an empty list on
    // to the messenger, unlike the two calls at the top.
    messenger().setAnswer(&Messenger::GetContactsPresence_V2, 7u);
    EXPECT_EQ(facade().getContactsPresence_V2({ "a@x" }), 7);
    messenger().setAnswer(&Messenger::UnsubscribeContactsPresence, 0);
    EXPECT_TRUE(facade().unsubscribeContactsPresence({ "a@x" })) << "0 is success";
    messenger().setAnswer(&Messenger::GetBuddiesPresence, 3);
    EXPECT_FALSE(facade().getBuddiesPresence({}, true));
    EXPECT_EQ(calls().last(&Messenger::GetBuddiesPresence).arguments, std::tuple(std::vector<QorString> {}, true));
}

TEST_F(VMMessengerAdapterTest, AVCardIsRefreshedForPeopleButNeverForGroups)
{
    // The messenger is set to say yes, so a false answer can only mean that the facade did not
    // ask.
    messenger().setAnswer(&Messenger::RefreshBuddyVCard, true);
    const struct {
        std::optional<std::string> id;
        bool asked;
    } cases[] = {
        { std::nullopt, false },
        { "r1@conference.x", false },
        { "ann@x", true },
        { "", true },
    };
    for (const auto& c : cases) {
        calls().clear();
        EXPECT_EQ(facade().refreshBuddyVCard(c.id, true), c.asked) << c.id.value_or("nil");
        EXPECT_EQ(calls().count(&Messenger::RefreshBuddyVCard), c.asked ? 1u : 0u) << c.id.value_or("nil");
    }
    EXPECT_TRUE(facade().isGroupID(std::string("x@conference")));
    EXPECT_FALSE(facade().isGroupID(std::string("")));
    EXPECT_FALSE(facade().isGroupID(std::nullopt));
}

TEST_F(VMMessengerAdapterTest, ContactGroupsAreWrappedAndExpandedThroughTheMessenger)
{
    auto& favorites = messenger().addBuddyGroup("Favorites", 1);
    favorites.setAnswer(&IVelaBuddyGroup::GetGroupName, QorString("Favourites"));
    messenger().addBuddyGroup("rooms", 7, true);

    EXPECT_EQ(facade().getBuddyGroupCount(), 2u);
    ASSERT_NE(facade().getFavoriteBuddyGroup(), nullptr);
    EXPECT_EQ(facade().getFavoriteBuddyGroup()->getGroupName(), "Favourites");
    ASSERT_NE(facade().getBuddyGroupByType(7), nullptr);
    EXPECT_EQ(facade().getBuddyGroupByType(7)->getGroupID(), "rooms");
    EXPECT_EQ(facade().getBuddyGroupWithID(std::string("none")), nullptr);
    EXPECT_EQ(facade().getBuddyGroupAt(5), nullptr);
    ASSERT_TRUE(facade().getRoomsGroups());
    EXPECT_EQ(facade().getRoomsGroups()->size(), 1u);

    EXPECT_EQ(facade().getExpandedGroups(), std::vector<std::string> {}) << "an empty list, not nil";
    EXPECT_FALSE(facade().expandGroup(std::nullopt, true));
    EXPECT_TRUE(facade().expandGroup(std::string("rooms"), true));
    EXPECT_TRUE(facade().isGroupExpanded(std::string("rooms")));
    EXPECT_EQ(facade().getExpandedGroups(), std::vector<std::string> { "rooms" });
}

TEST_F(VMMessengerAdapterTest, OfflineIsRefusedWhileChatIsDisabled)
{
    // Only option 1 leaves chat enabled; 0 and 2 both disable it. While it is disabled, going
    // offline and coming back are refused alike, so the last two columns are opposites in each
    // row.
    const struct {
        int32_t chatOption;
        bool disabled;
        bool offline;
    } cases[] = {
        { 1, false, true },
        { 0, true, false },
        { 2, true, false },
    };
    for (const auto& c : cases) {
        messenger().setAnswer(&Messenger::GetChatOption, c.chatOption);
        EXPECT_EQ(facade().isIMChatDisabled(), c.disabled) << c.chatOption;
        EXPECT_EQ(facade().goToOffline(), c.offline) << c.chatOption;
        EXPECT_EQ(facade().resumeFromOffline(), c.offline) << c.chatOption;
    }
}

TEST_F(VMMessengerAdapterTest, TextsComeBackNilWhenEmptyAndTheSignatureAlwaysGivesItsRequest)
{
    EXPECT_EQ(facade().getAddBuddyEmail(), std::nullopt);
    messenger().setAnswer(&Messenger::GetAddBuddyEmail, QorString("add@x"));
    EXPECT_EQ(facade().getAddBuddyEmail(), "add@x");
    EXPECT_EQ(facade().getJidsByEmail(std::string("")), std::nullopt);
    // The empty JID stays in this list, while the company list below drops its empty entry and
    // comes back sorted: "b@x", "", "a@x" turns into "a@x", "b@x".
    messenger().setJidsByEmail("ann@x", { "a1@x", "" });
    EXPECT_EQ(facade().getJidsByEmail(std::string("ann@x")), (std::vector<std::string> { "a1@x", "" }));
    messenger().setCompanyBuddies(std::vector<QorString> { "b@x", "", "a@x" });
    EXPECT_EQ(facade().getCompanyBuddies(), (std::vector<std::string> { "a@x", "b@x" }));
    messenger().setCompanyBuddies(std::vector<QorString> {});
    EXPECT_EQ(facade().getCompanyBuddies(), std::nullopt);

    // It starts as nil, so ending as "" proves that it was written even though the call returned
    // false. The nil signature reaches the messenger as an empty text.
    std::optional<std::string> requestID;
    EXPECT_FALSE(facade().setUserSignature(std::nullopt, &requestID));
    EXPECT_EQ(requestID, "") << "stored though the messenger gave none";
    EXPECT_EQ(calls().last(&Messenger::SetSignature).arguments, std::tuple(QorString("")));
}

TEST_F(VMMessengerAdapterTest, SearchDataLeavesOutNullEntriesAndIsNilWithoutItsObject)
{
    EXPECT_EQ(facade().getBuddySearchData(), std::nullopt);
    messenger().setBuddySearchDataAvailable(true);
    auto& ann = contact("a@x", "Ann");
    // With the null in front, Ann has to move up to the head of the result: two entries go in and
    // one comes out.
    messenger().buddySearchData()->setBuddies({ nullptr, &ann });
    auto found = facade().getBuddySearchData();
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front()->m_jID, "a@x");
}

TEST_F(VMMessengerAdapterTest, FindSessionByIDUsesItsOwnLookup)
{
    messenger().addSession("s1");
    auto session = facade().findSessionByID(std::string("s1"));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getSessionID(), "s1");
    // The messenger has two lookups by session ID, and these counts pin down which one the facade
    // uses.
    EXPECT_EQ(calls().count(&Messenger::FindSessionByID), 1u);
    EXPECT_EQ(calls().count(&Messenger::GetSessionByID), 0u);
    EXPECT_EQ(facade().findSessionByID(std::nullopt), nullptr);
}

} // namespace
} // namespace ptui::test
