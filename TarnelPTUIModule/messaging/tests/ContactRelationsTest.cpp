// How people stand to the user, adding and removing contacts, contact
// requests and the block list, through the facade.
#include <gtest/gtest.h>

#include "business/IVelaMessenger.h"
#include "business/IVelaSubscribeRequest.h"
#include "core/VMBuddyAdapter.h"
#include "MessengerTestSupport.h"
#include "messaging/VMSubscribeRequestAdapter.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;
using ContactRelationsTest = MessengerFacadeTest;

TEST_F(ContactRelationsTest, TheOwnJIDIsAContactWithoutAskingOnceItIsKept)
{
    messenger().setMyself("me@x");
    // The own JID gets no special treatment yet: the question goes to the messenger, which does
    // not list the user as a buddy.
    EXPECT_FALSE(facade().isMyContact(std::string("me@x"))) << "before caching, the messenger decides";
    EXPECT_EQ(calls().last(&Messenger::IsMyBuddy).arguments, std::tuple(QorString("me@x"), 1, 1));

    // Called for its side effect: it makes the facade keep the own JID. Without this step the
    // checks below would fail, since the messenger is switched off next.
    facade().getMySelfJID();
    // With the messenger gone, a true answer can come only from the kept JID.
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    calls().clear();
    EXPECT_TRUE(facade().isMyContact(std::string("me@x")));
    EXPECT_TRUE(facade().isMyFriend(std::string("me@x")));
    // For the own JID the method answers before any group lookup, so the output must still hold
    // the caller's text. A true result therefore does not mean that a group name was stored.
    std::optional<std::string> group = std::string("caller's");
    EXPECT_TRUE(facade().isContactInMyGroups(std::string("me@x"), &group));
    EXPECT_EQ(group, "caller's") << "left alone";
    // The counter-check: someone else's JID cannot be answered from the kept one, and without a
    // messenger the result is false.
    EXPECT_FALSE(facade().isMyContact(std::string("you@x"))) << "no messenger";
}

TEST_F(ContactRelationsTest, TheGroupNameIsStoredWheneverTheMessengerWasAsked)
{
    messenger().setContactGroups({ { "ann@x", "Team" } });
    std::optional<std::string> group;
    EXPECT_TRUE(facade().isContactInMyGroups(std::string("ann@x"), &group));
    EXPECT_EQ(group, "Team");
    // A failed lookup still writes to the output: "Team" from the call before is replaced by an
    // empty text. Callers must not expect their old value to survive a false result.
    EXPECT_FALSE(facade().isContactInMyGroups(std::string("bob@x"), &group));
    EXPECT_EQ(group, "");
    // A nil JID is turned away before the messenger is asked, so this time the output is
    // untouched.
    group = std::string("kept");
    EXPECT_FALSE(facade().isContactInMyGroups(std::nullopt, &group));
    EXPECT_EQ(group, "kept");
}

TEST_F(ContactRelationsTest, NilIsRefusedEverywhereAndTheEmptyTextWhereTheRowSays)
{
    using Query = bool (VMMessengerAdapter::*)(const VMMessengerAdapter::Text&);
    // The methods share one signature, so member pointers let a single loop cover them. emptyAsks
    // tells whether an empty text is passed on to the messenger or stopped in the facade like nil.
    // The first four pass it on, the rest stop it.
    const struct {
        const char* name;
        Query query;
        bool emptyAsks;
    } cases[] = {
        { "isMyContact", &VMMessengerAdapter::isMyContact, true },
        { "isMyFriend", &VMMessengerAdapter::isMyFriend, true },
        { "canRemoveBuddy", &VMMessengerAdapter::canRemoveBuddy, true },
        { "removeBuddy", &VMMessengerAdapter::removeBuddy, true },
        { "isFavoriteBuddy", &VMMessengerAdapter::isFavoriteBuddy, false },
        { "isAutoAcceptBuddy", &VMMessengerAdapter::isAutoAcceptBuddy, false },
        { "isCompanyContact", &VMMessengerAdapter::isCompanyContact, false },
        { "isPhoneContact", &VMMessengerAdapter::isPhoneContact, false },
        { "isVelaRoomContact", &VMMessengerAdapter::isVelaRoomContact, false },
        { "isUserBlocked", &VMMessengerAdapter::isUserBlocked, false },
        { "addBuddyByEmail", &VMMessengerAdapter::addBuddyByEmail, false },
        { "addSameOrgBuddyByJID", &VMMessengerAdapter::addSameOrgBuddyByJID, false },
        { "addToFavoriteGroup", &VMMessengerAdapter::addToFavoriteGroup, false },
        { "removeFromFavoriteGroup", &VMMessengerAdapter::removeFromFavoriteGroup, false },
        { "addToAutoResponseGroup", &VMMessengerAdapter::addToAutoResponseGroup, false },
        { "removeFromAutoResponseGroup", &VMMessengerAdapter::removeFromAutoResponseGroup, false },
    };
    // The call log is shared with other simulated interfaces, so only the messenger's entries are
    // counted.
    auto messengerCalls = [this] {
        size_t count = 0;
        for (const auto& entry : calls().entries())
            count += entry.interfaceName == "IVelaMessenger" ? 1 : 0;
        return count;
    };
    for (const auto& c : cases) {
        // Each row starts from an empty log. The nil call must add nothing, so a count above zero
        // after the second call can come only from the empty text.
        calls().clear();
        EXPECT_FALSE((facade().*c.query)(std::nullopt)) << c.name;
        EXPECT_EQ(messengerCalls(), 0u) << c.name << " asked for nil";
        (facade().*c.query)(std::string());
        // Only whether the messenger was asked is checked for the empty text; the returned value
        // is left open.
        EXPECT_EQ(messengerCalls() > 0, c.emptyAsks) << c.name << " with the empty text";
    }
}

TEST_F(ContactRelationsTest, FavouritesAndAutoAnswerGoThroughAddBuddyWithTheGroupsName)
{
    // There is no separate call for favourites: the contact is added again with the group's name
    // as the third argument and the request, name and email left empty.
    EXPECT_TRUE(facade().addToFavoriteGroup(std::string("ann@x")));
    EXPECT_EQ(calls().last(&Messenger::AddBuddy).arguments,
              std::tuple(QorString("ann@x"), QorString(""), QorString("Favorites"), QorString(""), QorString("")));
    // The simulated messenger remembers the group, so the query shows that adding and asking use
    // the same group name. A mismatch between the two would fail here.
    EXPECT_TRUE(facade().isFavoriteBuddy(std::string("ann@x")));
    EXPECT_TRUE(facade().addToAutoResponseGroup(std::string("ann@x")));
    EXPECT_EQ(calls().last(&Messenger::AddBuddy).arguments,
              std::tuple(QorString("ann@x"), QorString(""), QorString("AutoAccept"), QorString(""), QorString("")));
    EXPECT_TRUE(facade().isAutoAcceptBuddy(std::string("ann@x")));

    EXPECT_TRUE(facade().removeFromFavoriteGroup(std::string("ann@x")));
    // Leaving a group goes through RemoveBuddyFromGroup, not RemoveBuddy, which is what
    // removeBuddy uses to drop a contact.
    EXPECT_EQ(calls().last(&Messenger::RemoveBuddyFromGroup).arguments, std::tuple(QorString("ann@x"), QorString("Favorites")));
    EXPECT_FALSE(facade().isFavoriteBuddy(std::string("ann@x")));
    EXPECT_TRUE(facade().removeFromAutoResponseGroup(std::string("ann@x")));
    EXPECT_FALSE(facade().isAutoAcceptBuddy(std::string("ann@x")));
}

TEST_F(ContactRelationsTest, AddingAContactSendsTheOwnScreenNameAsTheRequest)
{
    // The request text is the user's own screen name, or empty when the messenger knows no user. A
    // nil name and an empty email both reach the messenger as empty texts, so it cannot tell them
    // apart.
    const struct {
        bool hasMyself;
        std::optional<std::string> name;
        std::optional<std::string> email;
        QorString request;
        QorString sentName;
        QorString sentEmail;
    } cases[] = {
        { true, "Bob", "bob@y", "Me Myself", "Bob", "bob@y" },
        { false, std::nullopt, std::string(""), "", "", "" },
    };
    for (const auto& c : cases) {
        // The rows share one messenger, so the second has to clear the user set by the first;
        // otherwise "Me Myself" would be sent again.
        if (c.hasMyself)
            messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Me Myself"));
        else
            messenger().clearMyself();
        EXPECT_TRUE(facade().addBuddyByJID(std::string("bob@x"), c.name, c.email));
        EXPECT_EQ(calls().last(&Messenger::AddBuddy).arguments,
                  std::tuple(QorString("bob@x"), c.request, QorString(""), c.sentName, c.sentEmail));
    }
    // An empty JID is refused even though name and email may be missing.
    EXPECT_FALSE(facade().addBuddyByJID(std::string(""), std::nullopt, std::nullopt));
    messenger().setMyBuddies({ "bob@x" });
    EXPECT_TRUE(facade().removeBuddy(std::string("bob@x")));
    EXPECT_EQ(calls().last(&Messenger::RemoveBuddy).arguments, std::tuple(QorString("bob@x"), QorString("")));
}

TEST_F(ContactRelationsTest, PendingRequestsAreAnsweredAndListed)
{
    // Two kinds of absence are told apart: a messenger without a request list gives an empty list,
    // while no messenger at all gives nil, as the end of the test shows.
    EXPECT_EQ(facade().getPendingRequests(), VMMessengerAdapter::BuddyList {}) << "an empty list without the list object";
    messenger().setPendingRequestsAvailable(true);
    auto& ann = messenger().addBuddy("ann@x");
    // The second entry has no contact behind it and must be skipped, so two entries give a list of
    // one.
    messenger().pendingRequests()->setEntries({ { &ann, "hi" }, { nullptr, "" } });
    auto pending = facade().getPendingRequests();
    ASSERT_TRUE(pending);
    ASSERT_EQ(pending->size(), 1u);
    EXPECT_EQ(pending->front()->m_jID, "ann@x");

    EXPECT_FALSE(facade().ackBuddySubscribeWithJID(std::string(""), true));
    EXPECT_TRUE(facade().ackBuddySubscribeWithJID(std::string("ann@x"), true));
    EXPECT_EQ(calls().last(&Messenger::AckBuddySubscribe).arguments, std::tuple(QorString("ann@x"), true));
    // Accepting has two effects that must go together: the person becomes a contact and leaves the
    // pending list.
    EXPECT_TRUE(facade().isMyContact(std::string("ann@x")));
    EXPECT_EQ(facade().getPendingRequests()->size(), 0u);

    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    EXPECT_EQ(facade().getPendingRequests(), std::nullopt);
}

TEST_F(ContactRelationsTest, ContactRequestsAreCopiedCountedReadAndDeleted)
{
    // The requests take positions 0 and 1 in the order they are added. Each sets only some
    // answers, so the type of the first stays at 0 while the second reports 1.
    auto& first = messenger().addContactRequest("ann@x");
    first.setAnswer(&IVelaSubscribeRequest::GetMessage, QorString("let me in"));
    first.setAnswer(&IVelaSubscribeRequest::GetTime, int64_t { 1000 });
    first.setAnswer(&IVelaSubscribeRequest::GetStatus, 1);
    messenger().addContactRequest("bob@x").setAnswer(&IVelaSubscribeRequest::GetType, 1);
    // The unread count is set on its own here and is not worked out from the two requests.
    messenger().setUnreadRequestCount(2);

    EXPECT_EQ(facade().getSubscribeRequestCount(), 2u);
    EXPECT_EQ(facade().getUnreadRequestCount(), 2u);
    auto request = facade().getSubscribeRequestAt(0);
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->hasRequest());
    EXPECT_EQ(request->requestID(), "ann@x");
    EXPECT_EQ(request->requestMsg(), "let me in");
    // The raw time is read as seconds since 1970, so 1000 must come back as 1000 without scaling.
    EXPECT_EQ(request->timeStamp()->timeIntervalSince1970(), 1000);
    EXPECT_EQ(request->requestStatus(), 1);
    EXPECT_EQ(request->requestType(), 0);
    EXPECT_EQ(request->index(), 0);
    EXPECT_EQ(facade().getSubscribeRequestAt(1)->requestType(), 1);

    // With two requests the valid positions are 0 and 1, so -1 and 2 are the nearest misses on
    // either side. The result is an object without a request, never null, so callers must ask
    // hasRequest() instead of checking the pointer.
    for (int32_t unknown : { -1, 2, 99 }) {
        auto none = facade().getSubscribeRequestAt(unknown);
        ASSERT_NE(none, nullptr) << unknown;
        EXPECT_FALSE(none->hasRequest()) << unknown;
        EXPECT_EQ(none->requestID(), std::nullopt) << unknown;
    }

    EXPECT_TRUE(facade().setAllRequestAsRead());
    EXPECT_EQ(facade().getUnreadRequestCount(), 0u);
    // Position 5 does not exist, so nothing is deleted. Deleting position 0 then takes the count
    // from 2 to 1.
    EXPECT_FALSE(facade().deleteSubscribeRequest(5));
    EXPECT_TRUE(facade().deleteSubscribeRequest(0));
    EXPECT_EQ(facade().getSubscribeRequestCount(), 1u);
    facade().syncAllSubScribeReqAsReaded();
    EXPECT_EQ(calls().count(&Messenger::SyncAllContactRequestsAsRead), 1u);
    // The answer 4 differs from the argument 3, so the facade must return what the messenger says
    // and not echo its input.
    messenger().setAnswer(&Messenger::GetPendingRequestCount, 4u);
    EXPECT_EQ(facade().getPendingRequestCount(3), 4u);
    EXPECT_EQ(calls().last(&Messenger::GetPendingRequestCount).arguments, std::tuple(3));
}

TEST_F(ContactRelationsTest, TheBlockListNamesOnlyKnownPeopleWithAName)
{
    // An empty list is refused in the facade without a call to the messenger; the same input to
    // unblockContacts is also answered with false.
    EXPECT_FALSE(facade().blockContacts({}));
    EXPECT_EQ(calls().count(&Messenger::BlockContacts), 0u);

    contact("named@x", "Named");
    // This person is known and blocked but has no screen name, so the list leaves them out and
    // ends up empty.
    messenger().addBuddy("nameless@x");
    messenger().setBlockedContacts({ "nameless@x" });
    EXPECT_EQ(facade().getAllBlockContacts(), std::vector<VMMessengerAdapter::BlockedContact> {}) << "empty, not nil";

    // Blocking takes both JIDs, but only "named@x" can be listed: "unknown@x" has no contact to
    // take a name from, and "nameless@x" still has no name. The list may therefore be shorter than
    // the set of blocked people; isUserBlocked is the way to ask about one of them.
    EXPECT_TRUE(facade().blockContacts({ "named@x", "unknown@x" }));
    EXPECT_TRUE(facade().isUserBlocked(std::string("named@x")));
    const std::vector<VMMessengerAdapter::BlockedContact> expected { { { "jid", "named@x" }, { "name", "Named" } } };
    EXPECT_EQ(facade().getAllBlockContacts(), expected);

    EXPECT_FALSE(facade().unblockContacts({}));
    EXPECT_TRUE(facade().unblockContacts({ "named@x" }));
    EXPECT_FALSE(facade().isUserBlocked(std::string("named@x")));
    // Without the messenger the result is nil, which keeps "cannot tell" apart from "nobody to
    // show".
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    EXPECT_EQ(facade().getAllBlockContacts(), std::nullopt);
}

} // namespace
} // namespace ptui::test
