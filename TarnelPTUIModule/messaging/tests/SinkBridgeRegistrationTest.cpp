// The bridge's sink and event objects over their life: registering the sink
// with the messenger's services, unregistering and destroying it, public-room
// searches through it, and messenger events reaching the neighbours through
// the bridge's own event objects.
#include <gtest/gtest.h>

#include "SinkBridgeTestSupport.h"
#include "business/GroupMemberReader.h"
#include "business/IVelaPublicRoomSearch.h"
#include "business/LinkCrawler.h"
#include "business/UnsupportMessageHelper.h"
#include "chatlists/VMIMMessageHelper.h"
#include "messaging/sink/VMIMMessageSink.h"
#include "sim/SimLinkCrawler.h"
#include "sim/SimPTApp.h"

namespace ptui::test {
namespace {

using ns_im_crawler::CrawlerUICallback;
using ns_unsupport_message::UnsupportMessageUICallBack;
using ns_vela_messager::AsynReadGroupMemberUICallback;
using ns_vela_messager::IVelaMessengerUI;
using ns_vela_messager::IVelaPublicRoomSearchSink;

class SinkBridgeRegistrationTest : public SinkBridgeTest {
protected:
    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    // The services handed a sink since the log was cleared, in order.
    std::vector<std::string> sinkHandedTo()
    {
        std::vector<std::string> services;
        for (const auto& call : calls().entries()) {
            if (call.operation == "SetUISink")
                services.push_back(call.interfaceName);
        }
        return services;
    }
    // Whether every service holds the bridge's sink (or, for null, none).
    void expectServicesHold(VMIMMessageSink* sink)
    {
        EXPECT_EQ(messenger().uiSink(), static_cast<IVelaMessengerUI*>(sink));
        EXPECT_EQ(ptApp().linkCrawler().sink(), static_cast<CrawlerUICallback*>(sink));
        EXPECT_EQ(ptApp().groupMemberReader().sink(), static_cast<AsynReadGroupMemberUICallback*>(sink));
        EXPECT_EQ(ptApp().unsupportMessageHelper().sink(), static_cast<UnsupportMessageUICallBack*>(sink));
    }
};

const std::vector<std::string> kServices { "IVelaMessenger", "LinkCrawler", "GroupMemberReader", "UnsupportMessageHelper" };

TEST_F(SinkBridgeRegistrationTest, EachServiceGetsItsPartOfTheSinkInOrderAndANullSinkWhenItGoes)
{
    VMIMMessageSink* sink = bridge->getIMSink();
    ASSERT_NE(sink, nullptr);
    expectServicesHold(sink);

    calls().clear();
    bridge->unregisterUISink();
    EXPECT_EQ(sinkHandedTo(), kServices);
    expectServicesHold(nullptr);

    calls().clear();
    bridge->registerUISink();
    EXPECT_EQ(sinkHandedTo(), kServices);
    expectServicesHold(sink);

    calls().clear();
    bridge->unregisterUISink();
    EXPECT_EQ(sinkHandedTo(), kServices);
    expectServicesHold(nullptr);

    bridge->registerUISink();
    calls().clear();
    bridge->cleanup();
    EXPECT_EQ(sinkHandedTo(), kServices) << "destroying the sink unregisters it";
    expectServicesHold(nullptr);
    EXPECT_EQ(bridge->getIMSink(), nullptr);
    EXPECT_EQ(bridge->userListEvents(), nullptr);
    EXPECT_EQ(bridge->chatUIEvents(), nullptr);

    calls().clear();
    bridge->registerUISink();
    bridge->unregisterUISink();
    EXPECT_TRUE(sinkHandedTo().empty()) << "without a sink nothing is registered";
}

TEST_F(SinkBridgeRegistrationTest, AMissingLinkCrawlerSkipsOnlyItsOwnStep)
{
    ptApp().setHelperAvailable(sim::PTAppHelper::LinkCrawler, false);
    calls().clear();
    bridge->registerUISink();
    EXPECT_EQ(sinkHandedTo(), (std::vector<std::string> { "IVelaMessenger", "GroupMemberReader", "UnsupportMessageHelper" }));
    EXPECT_EQ(messenger().uiSink(), static_cast<IVelaMessengerUI*>(bridge->getIMSink()));
}

TEST_F(SinkBridgeRegistrationTest, APublicRoomSearchGetsTheSinkThenSearchesTheKey)
{
    messenger().setPublicRoomSearchAvailable(true);
    sim::SimPublicRoomSearch* search = messenger().publicRoomSearch();
    calls().clear();
    EXPECT_FALSE(bridge->searchPublicRoom(search, std::nullopt));
    EXPECT_FALSE(bridge->searchPublicRoom(nullptr, "room"));
    EXPECT_FALSE(bridge->getNextPageOfPublicRooms(nullptr));
    EXPECT_EQ(calls().size(), 0u) << "the search object is not touched";

    // The simulated search always starts; the next page answers as set.
    EXPECT_TRUE(bridge->searchPublicRoom(search, "room"));
    EXPECT_EQ(calls().last(&IVelaPublicRoomSearch::Search).arguments, std::tuple(Qor::CStringT<char>("room"), 50));
    EXPECT_EQ(messenger().publicRoomSearchSink(), static_cast<IVelaPublicRoomSearchSink*>(bridge->getIMSink()));
    for (bool answer : { true, false }) {
        search->setAnswer(&IVelaPublicRoomSearch::GetNextPage, answer);
        EXPECT_EQ(bridge->getNextPageOfPublicRooms(search), answer);
    }
    EXPECT_EQ(calls().count(&IVelaPublicRoomSearch::SetSink), 3u) << "the sink before every request";

    bridge->cleanup();
    EXPECT_FALSE(bridge->searchPublicRoom(search, "room")) << "no sink";
    EXPECT_FALSE(bridge->getNextPageOfPublicRooms(search));
}

TEST_F(SinkBridgeRegistrationTest, MessengerEventsReachThePanelAndTheChatManagerThroughTheBridgesOwnEventObjects)
{
    VMIMMessageHelper& helper = *ptmanagers::imMessageHelper();
    ASSERT_NE(bridge->userListEvents(), nullptr);
    ASSERT_NE(bridge->chatUIEvents(), nullptr);
    contact("ann@x", "Ann", 3);

    ASSERT_TRUE(layer().raise(&IVelaMessengerUI::OnConnectReturn, 0u));
    ASSERT_TRUE(layer().raise(&IVelaMessengerUI::OnBuddyPresenceUpdated, QorString("ann@x")));
    EXPECT_EQ(log->starting("connectReturn"), (std::vector<std::string> { "connectReturn 0" }));
    EXPECT_EQ(log->starting("updateFriend"), (std::vector<std::string> { "updateFriend ann@x YES" }));
    EXPECT_EQ(log->starting("chat updateUserInfo"), (std::vector<std::string> { "chat updateUserInfo ann@x YES" }));
    EXPECT_EQ(notes->count("kIM_UpdateInviteNotification"), 1u);
    EXPECT_EQ(bridge->connectType(), VMIMMsgSinkWrapper::kConnected);

    ASSERT_NE(helper.getUserByJID("ann@x"), nullptr);
    EXPECT_EQ(helper.getUserByJID("ann@x")->friendName(), "Ann");
    EXPECT_EQ(helper.getUserByJID("nobody@x"), nullptr);
    const auto everyone = helper.getAllUsersArray();
    ASSERT_TRUE(everyone.has_value());
    EXPECT_EQ(jidsOf(*everyone), "ann@x");
    EXPECT_EQ(helper.getMyInfo()->JID(), "me@x");

    bridge->cleanup();
    EXPECT_EQ(messenger().uiSink(), nullptr);
    EXPECT_EQ(helper.getUserByJID("ann@x"), nullptr) << "no buddy-list events after the clean-up";
}

} // namespace
} // namespace ptui::test
