// The root's IM message helper carries the sink bridge through which the
// messenger facade starts and pages a public-room search.
#include <gtest/gtest.h>

#include "core/PTManagers.h"

#include "business/IVelaPublicRoomSearch.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/sink/VMIMMessageSink.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "sim/SimPublicRoomSearch.h"

namespace ptui::test {
namespace {

using ns_vela_messager::IVelaPublicRoomSearchSink;

// Follows a public-room search from the messenger facade through the sink wrapper held by the IM
// message helper to the simulated search object. The test starts with everything in place and then
// takes away one condition at a time, so each refusal has a single cause.
class VPLoaderIMBridgeTest : public PreMeetingTest { };

TEST_F(VPLoaderIMBridgeTest, PublicRoomSearchAndPagingGoThroughTheRootsSinkBridge)
{
    auto& messenger = ptApp().messenger();
    messenger.setPublicRoomSearchAvailable(true);
    sim::SimPublicRoomSearch* search = messenger.publicRoomSearch();
    VMMessengerAdapter& facade = *ptmanagers::messengerAdapter();
    auto bridge = ptmanagers::imMessageHelper()->imSinkWrapper();
    ASSERT_NE(bridge, nullptr);

    EXPECT_TRUE(facade.searchPublicRoom("key"));
    EXPECT_EQ(calls().last(&IVelaPublicRoomSearch::Search).arguments, std::tuple(Qor::CStringT<char>("key"), 50));
    // The cast turns the bridge's sink into the interface type the messenger holds, so both sides
    // compare the same base pointer.
    EXPECT_EQ(messenger.publicRoomSearchSink(), static_cast<IVelaPublicRoomSearchSink*>(bridge->getIMSink()));
    search->setAnswer(&IVelaPublicRoomSearch::GetNextPage, true);
    EXPECT_TRUE(facade.getNextPageOfPublicRooms());
    // The search object and the bridge are both present here, so only the missing key can cause
    // the refusal.
    EXPECT_FALSE(facade.searchPublicRoom(std::nullopt)) << "no key";

    messenger.setPublicRoomSearchAvailable(false);
    EXPECT_FALSE(facade.getNextPageOfPublicRooms()) << "no search object";
    ptmanagers::imMessageHelper()->cleanup();
    // The search object is put back before the last call; otherwise its absence, and not the
    // cleaned-up helper, could explain the failure.
    messenger.setPublicRoomSearchAvailable(true);
    EXPECT_FALSE(facade.searchPublicRoom("key")) << "no bridge once the helper is cleaned up";
}

} // namespace
} // namespace ptui::test
