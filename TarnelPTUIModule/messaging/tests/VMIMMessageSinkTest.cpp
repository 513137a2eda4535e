// The messaging sink's lifetime and registration, and the conventions every
// event follows: empty texts dropped, lists without empty texts, the
// arguments the bridge takes in its own order (seen in what the bridge's
// event objects and the chat manager then tell the contacts panel and the
// chat window).
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "MessagingSinkTestSupport.h"
#include "business/GroupMemberReader.h"
#include "business/LinkCrawler.h"
#include "business/UnsupportMessageHelper.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "sim/SimLinkCrawler.h"
#include "sim/SimMessengerHelpers.h"
#include "sim/SimPTApp.h"

namespace ptui::test {
namespace {

using ns_im_crawler::CrawlerUICallback;
using ns_unsupport_message::UnsupportMessageUICallBack;
using ns_vela_messager::AsynReadGroupMemberUICallback;
using ns_vela_messager::IVelaPublicRoomSearchSink;

class VMIMMessageSinkTest : public MessagingSinkTest { };

// The sink is one object that implements several callback interfaces. With multiple inheritance
// the parts can lie at different addresses, so each check casts to the very interface its service
// holds.
TEST_F(VMIMMessageSinkTest, EachServiceGetsItsOwnPartOfTheSink)
{
    EXPECT_EQ(messenger().uiSink(), static_cast<Messenger*>(sink()));
    EXPECT_EQ(ptApp().linkCrawler().sink(), static_cast<CrawlerUICallback*>(sink()));
    EXPECT_EQ(ptApp().groupMemberReader().sink(), static_cast<AsynReadGroupMemberUICallback*>(sink()));
    EXPECT_EQ(ptApp().unsupportMessageHelper().sink(), static_cast<UnsupportMessageUICallBack*>(sink()));
}

TEST_F(VMIMMessageSinkTest, DestructionHandsEveryServiceANullSink)
{
    bridge->uninitUISink();
    // Stops here if the sink still exists, because the checks below are about the state after its
    // destruction.
    ASSERT_EQ(sink(), nullptr);
    EXPECT_EQ(messenger().uiSink(), nullptr);
    EXPECT_EQ(ptApp().linkCrawler().sink(), nullptr);
    EXPECT_EQ(ptApp().groupMemberReader().sink(), nullptr);
    EXPECT_EQ(ptApp().unsupportMessageHelper().sink(), nullptr);
    // The recorded argument shows that null was handed over by a call to SetUISink, the step that
    // keeps a service from holding a pointer to a destroyed sink.
    EXPECT_EQ(calls().last(&IVelaMessenger::SetUISink).arg<0>(), nullptr);
    EXPECT_EQ(calls().last(&GroupMemberReader::SetUISink).arg<0>(), nullptr);
    // raise returns false when there is no sink to raise the event on.
    EXPECT_FALSE(layer().raise(&Messenger::OnDataReady)) << "nothing left to raise events on";
}

TEST_F(VMIMMessageSinkTest, AMissingCrawlerIsSkippedBothWays)
{
    // The sink from the set-up was registered with a crawler present, so it is taken down first
    // and made again once the crawler is unavailable.
    bridge->uninitUISink();
    ptApp().setHelperAvailable(sim::PTAppHelper::LinkCrawler, false);
    // Counted only after the first teardown, which itself calls SetUISink on the crawler. From
    // here on the number must not change, neither while registering nor while tearing down.
    const size_t crawlerCalls = calls().count(&LinkCrawler::SetUISink);
    bridge->initUISink();
    bridge->registerUISink();
    // The services that are present still get their part of the new sink, so the missing crawler
    // does not cut the registration short.
    EXPECT_EQ(messenger().uiSink(), static_cast<Messenger*>(sink()));
    EXPECT_EQ(ptApp().unsupportMessageHelper().sink(), static_cast<UnsupportMessageUICallBack*>(sink()));
    // The second teardown covers the other direction: it must pass over the crawler and still
    // reach the messenger.
    bridge->uninitUISink();
    EXPECT_EQ(calls().count(&LinkCrawler::SetUISink), crawlerCalls);
    EXPECT_EQ(messenger().uiSink(), nullptr);
}

TEST_F(VMIMMessageSinkTest, UnregisteringForgetsTheOwnJIDTheFacadeKept)
{
    messenger().setMyself("me@x");
    VMMessengerAdapter& facade = *ptmanagers::messengerAdapter();
    // This first read is needed, not just a check: it makes the facade keep me@x, so that the
    // messenger's change to next@x goes unseen until the sink is unregistered.
    ASSERT_EQ(facade.getMySelfJID(), "me@x");
    messenger().setMyself("next@x");
    EXPECT_EQ(facade.getMySelfJID(), "me@x") << "kept while signed in";
    // Unregistering drops the kept JID, so the next read asks the messenger again. Without that,
    // the next user to sign in would be taken for the one before.
    sink()->unregisterSink();
    EXPECT_EQ(facade.getMySelfJID(), "next@x");
    EXPECT_EQ(messenger().uiSink(), nullptr);
}

TEST_F(VMIMMessageSinkTest, EveryServiceRaisesItsEventsOnTheSink)
{
    contact("a@x", "Ann");
    messenger().setPublicRoomSearchAvailable(true);
    // The test hands the sink to the public room search itself; the search has its own callback
    // interface, apart from the messenger's.
    messenger().publicRoomSearch()->SetSink(sink());
    raise(&Messenger::OnBuddyInfoUpdated, QorString("a@x"));
    raise(&IVelaPublicRoomSearchSink::OnSearchResult, 0, 0u, 3u);
    raise(&CrawlerUICallback::OnPreviewImageDownloaded, 0u, QorString("r1"));
    raise(&AsynReadGroupMemberUICallback::OnGroupMembersRead, QorString("g@conference.x"), std::vector<GroupMember_s> {});
    raise(&UnsupportMessageUICallBack::OnUnsupportMessagesRefreshed, 1, 0, QorString("s1"), QorString("m1"));
    // The log shows three of the five events. The preview image and the unsupported messages tell
    // neither the panel nor the chat window and can be seen only among the notifications below.
    EXPECT_EQ(log->lines, (std::vector<std::string> { "updateFriend a@x NO", "chat updateUserInfo a@x NO",
                                                      "chat onPublicRoomSearchBackWithCount 3 0",
                                                      "chat updateUIWithSessionID g@conference.x" }))
        << "the public rooms found (count first, index second); the group's members read";
    EXPECT_EQ(notes->names(), (std::vector<std::string> { "kIM_UpdateInviteNotification", "kIM_LinkPreviewDownloaded",
                                                         "kIM_NotifyUnsupportMessageRefresh" }));
}

// One event with all that may come of it. Both lists are compared in full, so a row with two empty
// lists says that the event is dropped without a trace.
struct ConventionCase {
    const char* event;
    std::function<void()> raise;
    // What the contacts panel and the chat window were told, and the
    // notifications posted.
    std::vector<std::string> told;
    std::vector<std::string> posted;
};

TEST_F(VMIMMessageSinkTest, EventsFollowTheConventions)
{
    using IDs = std::vector<QorString>;
    contact("a@x", "Ann");
    contact("b@x", "Bob");
    // The groups exist without members, so a@x appears in an addGroup line only because an event
    // put it there.
    for (const char* group : { "g1", "g2", "g3" })
        buddyGroup(group, 0, {});
    messenger().setPublicRoomSearchAvailable(true);
    messenger().publicRoomSearch()->SetSink(sink());
    // The part that all addGroup lines for a@x share after the group ID: "addGroup g1" + intoGroup
    // gives "addGroup g1|Other Contacts|a@x|contacts|small|-1".
    const std::string intoGroup = "|Other Contacts|a@x|contacts|small|-1";
    const std::vector<std::string> invite { "kIM_UpdateInviteNotification" };
    // Empty IDs are taken out first, and a list with nothing left raises nothing: { "", "g1" }
    // removes g1 alone, { "", "" } is as good as no list. A buddy's groups come as a set, which is
    // sorted, so g1, g2 and g3 follow in that order. A result other than 0 drops the event. In the
    // search result the arguments are result, index and count, so 0, 10, 5 reaches the chat window
    // as "5 10".
    const std::vector<ConventionCase> cases = {
        { "groups removed, only empty IDs", [this] { raise(&Messenger::OnBuddyGroupsRemoved, IDs { "", "" }); }, {}, {} },
        { "groups removed, no IDs", [this] { raise(&Messenger::OnBuddyGroupsRemoved, IDs {}); }, {}, {} },
        { "groups removed", [this] { raise(&Messenger::OnBuddyGroupsRemoved, IDs { "", "g1" }); },
          { "removeBuddyGroups g1" }, {} },
        { "a buddy's groups",
          [this] { raise(&Messenger::OnBuddyGroupsListed, QorString("a@x"), std::set<QorString> { "g1", "g2", "g3" }); },
          { "addGroup g1" + intoGroup, "addGroup g2" + intoGroup, "addGroup g3" + intoGroup }, {} },
        { "a buddy without groups",
          [this] { raise(&Messenger::OnBuddyGroupsListed, QorString("a@x"), std::set<QorString> {}); }, {}, {} },
        { "added to a group, failed",
          [this] { raise(&Messenger::OnBuddyAddedToGroup, QorString("a@x"), 1, QorString("g1")); }, {}, {} },
        { "added to a group",
          [this] { raise(&Messenger::OnBuddyAddedToGroup, QorString("a@x"), 0, QorString("g1")); },
          { "addGroup g1" + intoGroup }, {} },
        { "members added, no group ID",
          [this] { raise(&Messenger::OnBuddyGroupMembersAdded, QorString(""), IDs { "a@x" }); }, {}, {} },
        { "bulk presence, both lists in order",
          [this] { raise(&Messenger::OnBuddiesPresenceUpdatedInList, IDs { "a@x", "" }, std::list<QorString> { "b@x" }); },
          { "updateFriend a@x YES", "chat updateUserInfo a@x YES", "updateFriend b@x YES", "chat updateUserInfo b@x YES" },
          { invite[0], invite[0] } },
        { "public rooms found: count first, index second",
          [this] { raise(&IVelaPublicRoomSearchSink::OnSearchResult, 0, 10u, 5u); },
          { "chat onPublicRoomSearchBackWithCount 5 10" }, {} },
        { "public-room search failed", [this] { raise(&IVelaPublicRoomSearchSink::OnSearchResult, 2, 10u, 5u); }, {}, {} },
        { "buddy information without a JID", [this] { raise(&Messenger::OnBuddyInfoUpdated, QorString("")); }, {}, {} },
    };
    for (const ConventionCase& c : cases) {
        // Log and notifications are both emptied, since each row is compared with everything
        // recorded since its start.
        log->lines.clear();
        notes->clear();
        c.raise();
        EXPECT_EQ(log->lines, c.told) << c.event;
        EXPECT_EQ(notes->names(), c.posted) << c.event;
    }
}

TEST_F(VMIMMessageSinkTest, APreviewWithoutADescriptionIsLeftOutOfTheCrawl)
{
    LinkPreview_s noDescription;
    noDescription.url = "https://a.example";
    noDescription.title = "A";
    // Copied from the first preview, so the two differ in the description alone and only that can
    // decide which one is left out. Neither sets a site name.
    LinkPreview_s whole = noDescription;
    whole.description = "about A";
    // With its only preview left out the crawl is still posted, with an empty array; what was
    // crawled decides about posting, not what remains.
    raise(&CrawlerUICallback::OnURLCrawled, CrawlResult_s { "s1", "m1", { noDescription } });
    ASSERT_EQ(notes->count("kIM_CrawlURLBack"), 1u);
    EXPECT_EQ(info("kIM_CrawlURLBack")["array"], base::Value(base::Array {}));

    raise(&CrawlerUICallback::OnURLCrawled, CrawlResult_s { "s1", "m1", { noDescription, whole } });
    const base::Dictionary crawl = info("kIM_CrawlURLBack");
    EXPECT_EQ(crawl["sessionID"], base::Value("s1"));
    EXPECT_EQ(crawl["msgID"], base::Value("m1"));
    // Two previews went in and one came out; the size is asserted before the first element is
    // read.
    ASSERT_EQ(crawl["array"].array()->size(), 1u);
    const base::Dictionary entry = *(*crawl["array"].array())[0].dictionary();
    EXPECT_EQ(entry["desc"], base::Value("about A"));
    EXPECT_EQ(entry["siteName"], base::Value("")) << "an empty site name stays, as the empty text";

    // Here the crawl itself lacks something, so nothing is posted and the count stays at 2, one
    // for each of the two crawls above.
    raise(&CrawlerUICallback::OnURLCrawled, CrawlResult_s { "s1", "", { whole } });
    raise(&CrawlerUICallback::OnURLCrawled, CrawlResult_s { "s1", "m1", {} });
    EXPECT_EQ(notes->count("kIM_CrawlURLBack"), 2u) << "no message ID or no previews: nothing";
}

TEST_F(VMIMMessageSinkTest, SubscribedPresenceExpiryAlwaysPostsItsList)
{
    // The empty text is taken out of the list here too, but unlike the list events in the
    // conventions test an empty list does not stop the event: two raises give two notifications,
    // the second with an empty array.
    raise(&Messenger::OnSubscribedPresenceExpired, std::vector<QorString> { "", "a@x" }, 3);
    raise(&Messenger::OnSubscribedPresenceExpired, std::vector<QorString> {}, 4);
    const auto posted = notes->notifications("kIM_NotifySubscribedPresenceExpired");
    ASSERT_EQ(posted.size(), 2u);
    // The number given after the list is posted under "type".
    EXPECT_EQ(posted[0].userInfo()->operator[]("type"), base::Value(int32_t(3)));
    EXPECT_EQ(posted[0].userInfo()->operator[]("array"), base::Value(base::Array { base::Value("a@x") }));
    EXPECT_EQ(posted[1].userInfo()->operator[]("array"), base::Value(base::Array {}));
}

} // namespace
} // namespace ptui::test
