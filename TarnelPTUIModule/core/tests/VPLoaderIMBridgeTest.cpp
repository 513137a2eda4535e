// The root's IM message helper carries the sink bridge through which the
// messenger facade starts and pages a public-room search.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "business/IVelaPublicRoomSearch.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/root/VPLoaderFactory.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

// The sink bridge is declared for a later feature: this one records what the
// facade hands it.
class RecordingRoomBridge final : public VMIMMsgSinkWrapper {
public:
    bool searchPublicRoom(IVelaPublicRoomSearch* search, const std::optional<std::string>& key) override
    {
        log.push_back("search " + key.value_or("nil") + (search ? " with the search" : ""));
        return true;
    }
    bool getNextPageOfPublicRooms(IVelaPublicRoomSearch* search) override
    {
        log.push_back(std::string("next page") + (search ? " with the search" : ""));
        return true;
    }
    std::vector<std::string> log;
};

class BridgedIMHelper final : public VMIMMessageHelper {
public:
    std::shared_ptr<VMIMMsgSinkWrapper> imSinkWrapper() override { return bridge; }
    std::shared_ptr<RecordingRoomBridge> bridge = std::make_shared<RecordingRoomBridge>();
};

class BridgedRootFactory final : public VPLoaderFactory {
public:
    std::shared_ptr<VMIMMessageHelper> createIMMessageHelper() override { return helper; }
    std::shared_ptr<BridgedIMHelper> helper = std::make_shared<BridgedIMHelper>();
};

class VPLoaderIMBridgeTest : public PreMeetingTest {
protected:
    void TearDown() override
    {
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }
};

TEST_F(VPLoaderIMBridgeTest, PublicRoomSearchAndPagingGoThroughTheSinkBridge)
{
    auto& messenger = ptApp().messenger();
    messenger.setPublicRoomSearchAvailable(true);
    VMMessengerAdapter& facade = *ptmanagers::messengerAdapter();
    EXPECT_FALSE(facade.searchPublicRoom("key")) << "no bridge before messaging is set up";

    auto factory = std::make_shared<BridgedRootFactory>();
    VPLoader::setSharedInstance(VPLoader::create(factory));
    EXPECT_TRUE(facade.searchPublicRoom("key"));
    EXPECT_TRUE(facade.getNextPageOfPublicRooms());
    EXPECT_FALSE(facade.searchPublicRoom(std::nullopt));
    EXPECT_EQ(factory->helper->bridge->log,
              (std::vector<std::string> { "search key with the search", "next page with the search" }));
    messenger.setPublicRoomSearchAvailable(false);
    EXPECT_FALSE(facade.getNextPageOfPublicRooms()) << "no search object";
}

} // namespace
} // namespace ptui::test
