// The messaging sink's lifetime and registration, and the conventions every
// event follows: empty texts dropped, lists without empty texts, the
// arguments the bridge takes in its own order.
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

TEST_F(VMIMMessageSinkTest, EachServiceGetsItsOwnPartOfTheSink)
{
    EXPECT_EQ(messenger().uiSink(), static_cast<Messenger*>(sink.get()));
    EXPECT_EQ(ptApp().linkCrawler().sink(), static_cast<CrawlerUICallback*>(sink.get()));
    EXPECT_EQ(ptApp().groupMemberReader().sink(), static_cast<AsynReadGroupMemberUICallback*>(sink.get()));
    EXPECT_EQ(ptApp().unsupportMessageHelper().sink(), static_cast<UnsupportMessageUICallBack*>(sink.get()));
}

TEST_F(VMIMMessageSinkTest, DestructionHandsEveryServiceANullSink)
{
    sink.reset();
    EXPECT_EQ(messenger().uiSink(), nullptr);
    EXPECT_EQ(ptApp().linkCrawler().sink(), nullptr);
    EXPECT_EQ(ptApp().groupMemberReader().sink(), nullptr);
    EXPECT_EQ(ptApp().unsupportMessageHelper().sink(), nullptr);
    EXPECT_EQ(calls().last(&IVelaMessenger::SetUISink).arg<0>(), nullptr);
    EXPECT_EQ(calls().last(&GroupMemberReader::SetUISink).arg<0>(), nullptr);
    EXPECT_FALSE(layer().raise(&Messenger::OnDataReady)) << "nothing left to raise events on";
}

TEST_F(VMIMMessageSinkTest, AMissingCrawlerIsSkippedBothWays)
{
    sink.reset();
    ptApp().setHelperAvailable(sim::PTAppHelper::LinkCrawler, false);
    const size_t crawlerCalls = calls().count(&LinkCrawler::SetUISink);
    auto other = std::make_unique<VMIMMessageSink>(bridge);
    other->registerSink();
    EXPECT_EQ(messenger().uiSink(), static_cast<Messenger*>(other.get()));
    EXPECT_EQ(ptApp().unsupportMessageHelper().sink(), static_cast<UnsupportMessageUICallBack*>(other.get()));
    other.reset();
    EXPECT_EQ(calls().count(&LinkCrawler::SetUISink), crawlerCalls);
    EXPECT_EQ(messenger().uiSink(), nullptr);
}

TEST_F(VMIMMessageSinkTest, UnregisteringForgetsTheOwnJIDTheFacadeKept)
{
    messenger().setMyself("me@x");
    VMMessengerAdapter& facade = *ptmanagers::messengerAdapter();
    ASSERT_EQ(facade.getMySelfJID(), "me@x");
    messenger().setMyself("next@x");
    EXPECT_EQ(facade.getMySelfJID(), "me@x") << "kept while signed in";
    sink->unregisterSink();
    EXPECT_EQ(facade.getMySelfJID(), "next@x");
    EXPECT_EQ(messenger().uiSink(), nullptr);
}

TEST_F(VMIMMessageSinkTest, EveryServiceRaisesItsEventsOnTheSink)
{
    messenger().setPublicRoomSearchAvailable(true);
    messenger().publicRoomSearch()->SetSink(sink.get());
    raise(&Messenger::OnBuddyInfoUpdated, QorString("a@x"));
    raise(&IVelaPublicRoomSearchSink::OnSearchResult, 0, 0u, 3u);
    raise(&CrawlerUICallback::OnPreviewImageDownloaded, 0u, QorString("r1"));
    raise(&AsynReadGroupMemberUICallback::OnGroupMembersRead, QorString("g@conference.x"), std::vector<GroupMember_s> {});
    raise(&UnsupportMessageUICallBack::OnUnsupportMessagesRefreshed, 1, 0, QorString("s1"), QorString("m1"));
    EXPECT_EQ(bridge->log, (std::vector<std::string> { "onBuddyInfoUpdated a@x NO",
                                                        "onPublicRoomSearchBackWithCount 3 fromIndex 0" }));
    EXPECT_EQ(notes->names(), (std::vector<std::string> { "kIM_LinkPreviewDownloaded", "kIM_NotifyUnsupportMessageRefresh" }));
}

struct ConventionCase {
    const char* event;
    std::function<void()> raise;
    std::vector<std::string> bridgeCalls;
};

TEST_F(VMIMMessageSinkTest, EventsFollowTheConventions)
{
    using IDs = std::vector<QorString>;
    messenger().setPublicRoomSearchAvailable(true);
    messenger().publicRoomSearch()->SetSink(sink.get());
    const std::vector<ConventionCase> cases = {
        { "groups removed, only empty IDs", [this] { raise(&Messenger::OnBuddyGroupsRemoved, IDs { "", "" }); },
          { "onBuddyGroupsRemoved []" } },
        { "groups removed, no IDs", [this] { raise(&Messenger::OnBuddyGroupsRemoved, IDs {}); }, {} },
        { "a buddy's groups",
          [this] { raise(&Messenger::OnBuddyGroupsListed, QorString("a@x"), std::set<QorString> { "g1", "g2", "g3" }); },
          { "onBuddyGroupMembersAdded g1 [a@x]", "onBuddyGroupMembersAdded g2 [a@x]", "onBuddyGroupMembersAdded g3 [a@x]" } },
        { "a buddy without groups",
          [this] { raise(&Messenger::OnBuddyGroupsListed, QorString("a@x"), std::set<QorString> {}); }, {} },
        { "added to a group, failed",
          [this] { raise(&Messenger::OnBuddyAddedToGroup, QorString("a@x"), 1, QorString("g1")); }, {} },
        { "added to a group",
          [this] { raise(&Messenger::OnBuddyAddedToGroup, QorString("a@x"), 0, QorString("g1")); },
          { "onBuddyGroupMembersAdded g1 [a@x]" } },
        { "members added, no group ID",
          [this] { raise(&Messenger::OnBuddyGroupMembersAdded, QorString(""), IDs { "a@x" }); }, {} },
        { "bulk presence, both lists in order",
          [this] { raise(&Messenger::OnBuddiesPresenceUpdatedInList, IDs { "a@x", "" }, std::list<QorString> { "b@x" }); },
          { "onBuddyInfoUpdated a@x YES", "onBuddyInfoUpdated b@x YES" } },
        { "public rooms found: count first, index second",
          [this] { raise(&IVelaPublicRoomSearchSink::OnSearchResult, 0, 10u, 5u); },
          { "onPublicRoomSearchBackWithCount 5 fromIndex 10" } },
        { "public-room search failed", [this] { raise(&IVelaPublicRoomSearchSink::OnSearchResult, 2, 10u, 5u); }, {} },
        { "buddy information without a JID", [this] { raise(&Messenger::OnBuddyInfoUpdated, QorString("")); }, {} },
    };
    for (const ConventionCase& c : cases) {
        bridge->log.clear();
        c.raise();
        EXPECT_EQ(bridge->log, c.bridgeCalls) << c.event;
    }
}

TEST_F(VMIMMessageSinkTest, APreviewWithoutADescriptionIsLeftOutOfTheCrawl)
{
    LinkPreview_s noDescription;
    noDescription.url = "https://a.example";
    noDescription.title = "A";
    LinkPreview_s whole = noDescription;
    whole.description = "about A";
    raise(&CrawlerUICallback::OnURLCrawled, CrawlResult_s { "s1", "m1", { noDescription } });
    ASSERT_EQ(notes->count("kIM_CrawlURLBack"), 1u);
    EXPECT_EQ(info("kIM_CrawlURLBack")["array"], base::Value(base::Array {}));

    raise(&CrawlerUICallback::OnURLCrawled, CrawlResult_s { "s1", "m1", { noDescription, whole } });
    const base::Dictionary crawl = info("kIM_CrawlURLBack");
    EXPECT_EQ(crawl["sessionID"], base::Value("s1"));
    EXPECT_EQ(crawl["msgID"], base::Value("m1"));
    ASSERT_EQ(crawl["array"].array()->size(), 1u);
    const base::Dictionary entry = *(*crawl["array"].array())[0].dictionary();
    EXPECT_EQ(entry["desc"], base::Value("about A"));
    EXPECT_EQ(entry["siteName"], base::Value("")) << "an empty site name stays, as the empty text";

    raise(&CrawlerUICallback::OnURLCrawled, CrawlResult_s { "s1", "", { whole } });
    raise(&CrawlerUICallback::OnURLCrawled, CrawlResult_s { "s1", "m1", {} });
    EXPECT_EQ(notes->count("kIM_CrawlURLBack"), 2u) << "no message ID or no previews: nothing";
}

TEST_F(VMIMMessageSinkTest, SubscribedPresenceExpiryAlwaysPostsItsList)
{
    raise(&Messenger::OnSubscribedPresenceExpired, std::vector<QorString> { "", "a@x" }, 3);
    raise(&Messenger::OnSubscribedPresenceExpired, std::vector<QorString> {}, 4);
    const auto posted = notes->notifications("kIM_NotifySubscribedPresenceExpired");
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].userInfo()->operator[]("type"), base::Value(int32_t(3)));
    EXPECT_EQ(posted[0].userInfo()->operator[]("array"), base::Value(base::Array { base::Value("a@x") }));
    EXPECT_EQ(posted[1].userInfo()->operator[]("array"), base::Value(base::Array {}));
}

} // namespace
} // namespace ptui::test
