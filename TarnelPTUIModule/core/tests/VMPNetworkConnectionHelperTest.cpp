// The network monitor: address changes reach the current monitor's receiver,
// a second monitor's clean-up leaves the current one alone, and reachability.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "base/test/PlatformTest.h"
#include "core/VMPNetworkConnectionHelper.h"
#include "devices/Reachability.h"
#include "devices/test/FakeNetworkBackend.h"

namespace ptui::test {
namespace {

// Counts address updates so that tests can tell which monitor's receiver was reached. The fixture
// puts a fake network backend in place before a monitor is made, and changeAddress() sends a
// change through it and runs the waiting work. The monitor made last becomes the current one, and
// the tests follow that role through creation and cleanup(). Reachability is a static question
// answered from the backend's flags, without a monitor.
class CountingNetworkSink final : public VMPNetworkConnectionSinkProtocol {
public:
    void onVMPNetworkAddrUpdated() override { ++updates; }
    int updates { 0 };
};

class VMPNetworkConnectionHelperTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The backend is set for the whole process, so it has to be replaced before a test makes a
        // monitor, and TearDown has to undo it before the next test.
        devices::NetworkBackend::setBackendForTesting(backend);
    }
    void TearDown() override
    {
        devices::NetworkBackend::setBackendForTesting(nullptr);
        PlatformTest::TearDown();
    }
    void changeAddress()
    {
        backend->changeAddress({ devices::NetworkAddressChange::Kind::Added, AF_INET, "192.0.2.7", 24, 2, "eth0" });
        // Running the waiting work here means that the receiver has its update before the caller
        // looks at the counter.
        runLoop().runPending();
    }

    std::shared_ptr<devices::test::FakeNetworkBackend> backend = std::make_shared<devices::test::FakeNetworkBackend>();
    std::shared_ptr<CountingNetworkSink> first = std::make_shared<CountingNetworkSink>();
    std::shared_ptr<CountingNetworkSink> second = std::make_shared<CountingNetworkSink>();
};

TEST_F(VMPNetworkConnectionHelperTest, ChangesReachTheCurrentMonitorsReceiver)
{
    auto older = VMPNetworkConnectionHelper::initWithSink(first);
    ASSERT_TRUE(older->isMonitoring());
    changeAddress();
    EXPECT_EQ(first->updates, 1);

    // The older monitor is still alive when the newer takes its place, which is the case cleanup()
    // has to tell apart.
    auto newer = VMPNetworkConnectionHelper::initWithSink(second);
    EXPECT_EQ(VMPNetworkConnectionHelper::currentMonitor(), newer.get());
    older->cleanup();
    EXPECT_EQ(VMPNetworkConnectionHelper::currentMonitor(), newer.get()) << "the older monitor's clean-up keeps the newer";
    changeAddress();
    EXPECT_EQ(second->updates, 1);

    // This time the current monitor cleans up after itself, so the role becomes empty.
    newer->cleanup();
    EXPECT_EQ(VMPNetworkConnectionHelper::currentMonitor(), nullptr);
    EXPECT_FALSE(newer->isMonitoring());
}

TEST_F(VMPNetworkConnectionHelperTest, AMonitorThatCannotStartStaysQuiet)
{
    // The error is set before the monitor is made, since watching starts within initWithSink.
    backend->setWatchError(5);
    auto monitor = VMPNetworkConnectionHelper::initWithSink(first);
    EXPECT_FALSE(monitor->isMonitoring());
    changeAddress();
    EXPECT_EQ(first->updates, 0);
}

TEST_F(VMPNetworkConnectionHelperTest, TheInternetIsReachableOnlyWithoutAConnectionRequired)
{
    // The reachable flag alone is enough, but a required connection cancels it. A backend that
    // gives no flags counts as unreachable, just like flags of 0.
    const struct {
        std::optional<uint32_t> flags;
        bool reachable;
    } cases[] = {
        { devices::kReachabilityFlagsReachable, true },
        { devices::kReachabilityFlagsReachable | devices::kReachabilityFlagsConnectionRequired, false },
        { 0u, false },
        { std::nullopt, false },
    };
    for (const auto& c : cases) {
        backend->setReachabilityFlags(c.flags);
        EXPECT_EQ(VMPNetworkConnectionHelper::existsAvailableInternetConnection(), c.reachable);
    }
    // The question is asked for IPv4.
    EXPECT_EQ(backend->lastAskedFamily(), AF_INET);
}

} // namespace
} // namespace ptui::test
