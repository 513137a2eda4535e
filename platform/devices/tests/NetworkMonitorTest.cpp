/*
 * Checks the network monitor and reachability flags twice: with a fake backend whose changes,
 * errors and flags the test sets, and with the machine's own network. With the fake, a change
 * waits for the main run loop and is then appended to m_changes. The real test moves its thread
 * into an empty network namespace, starts a monitor there and brings up the loopback interface to
 * cause address changes. Where such a namespace cannot be made, that test is skipped and only
 * starting and stopping is checked.
 */
#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "devices/NetworkMonitor.h"
#include "devices/Reachability.h"
#include "devices/test/FakeNetworkBackend.h"
#include "RealTimeTest.h"

namespace devices {
namespace {

using test::FakeNetworkBackend;

// Builds both the change sent in and the one expected back; apart from the address its fields are
// fixed.
NetworkAddressChange addressAdded(std::string address)
{
    return { NetworkAddressChange::Kind::Added, AF_INET, std::move(address), 24, 2, "eth0" };
}

sockaddr_in ipv4(const char* text)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, text, &address.sin_addr);
    return address;
}

class NetworkMonitorTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Installed before the monitor is created. The monitor is left stopped, so that a test can
        // arrange a failure before the first start().
        NetworkBackend::setBackendForTesting(m_backend);
        m_monitor = NetworkMonitor::create([this](const NetworkAddressChange& change) { m_changes.push_back(change); });
    }

    std::shared_ptr<FakeNetworkBackend> m_backend { std::make_shared<FakeNetworkBackend>() };
    std::shared_ptr<NetworkMonitor> m_monitor;
    std::vector<NetworkAddressChange> m_changes;
};

TEST_F(NetworkMonitorTest, AddressChangeReachesTheCallbackOnTheMainRunLoop)
{
    ASSERT_TRUE(m_monitor->start());
    EXPECT_TRUE(m_monitor->start()) << "starting twice keeps one watch";
    EXPECT_EQ(m_backend->runningWatches(), 1);

    m_backend->changeAddress(addressAdded("192.0.2.7"));
    EXPECT_TRUE(m_changes.empty()) << "delivered off the run loop";
    // The modal panel mode is enough to deliver the change, so delivery does not depend on the
    // loop running in its default mode.
    runLoop().runPending(base::kModalPanelRunLoopMode);

    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_changes[0], addressAdded("192.0.2.7"));
}

TEST_F(NetworkMonitorTest, NothingArrivesAfterStop)
{
    ASSERT_TRUE(m_monitor->start());
    // Queued before stop() and not yet delivered; it must be dropped just like the change made
    // after it.
    m_backend->changeAddress(addressAdded("192.0.2.7"));
    m_monitor->stop();
    m_backend->changeAddress(addressAdded("192.0.2.8"));
    runLoop().runPending();

    EXPECT_TRUE(m_changes.empty());
    EXPECT_FALSE(m_monitor->isMonitoring());
    EXPECT_EQ(m_backend->runningWatches(), 0);
}

TEST_F(NetworkMonitorTest, FailureToStartIsReportedWithItsError)
{
    m_backend->setWatchError(EACCES);
    EXPECT_FALSE(m_monitor->start());
    EXPECT_EQ(m_monitor->lastError(), EACCES);
    EXPECT_FALSE(m_monitor->isMonitoring());

    // The same monitor can be started again after a failure, and success clears the old error.
    m_backend->setWatchError(0);
    EXPECT_TRUE(m_monitor->start());
    EXPECT_EQ(m_monitor->lastError(), 0);
}

TEST_F(NetworkMonitorTest, ReachabilityReadsTheFlagsOfItsAddress)
{
    EXPECT_EQ(Reachability::createWithAddress(nullptr), nullptr);
    // A Unix socket address is no network address, so it gives null just as a null pointer does.
    sockaddr other {};
    other.sa_family = AF_UNIX;
    EXPECT_EQ(Reachability::createWithAddress(&other), nullptr);

    sockaddr_in zero = ipv4("0.0.0.0");
    auto reachability = Reachability::createWithAddress(reinterpret_cast<sockaddr*>(&zero));
    ASSERT_NE(reachability, nullptr);

    // An arbitrary nonzero value, so that any write by the failing call would show. The fake has
    // been given no flags yet, which is why the first read fails.
    uint32_t flags = 0xDEAD;
    EXPECT_FALSE(reachability->getFlags(flags));
    EXPECT_EQ(flags, 0xDEADu) << "untouched when the flags cannot be read";

    m_backend->setReachabilityFlags(kReachabilityFlagsReachable | kReachabilityFlagsConnectionRequired);
    EXPECT_TRUE(reachability->getFlags(flags));
    EXPECT_EQ(flags, kReachabilityFlagsReachable | kReachabilityFlagsConnectionRequired);
    EXPECT_EQ(m_backend->lastAskedFamily(), AF_INET);
}

// The machine's routing socket. In a network namespace of its own (where the
// test may make one) bringing the loopback interface up adds its addresses,
// which the monitor must report; elsewhere it can only start and stop.
class NetlinkMonitorTest : public test::RealTimeTest {
protected:
    // The namespace belongs to the thread, and later tests run on the same one. Without the return
    // to the saved namespace they would find a network with nothing but loopback.
    void TearDown() override
    {
        if (m_savedNamespace >= 0) {
            EXPECT_EQ(setns(m_savedNamespace, CLONE_NEWNET), 0);
            ::close(m_savedNamespace);
        }
        RealTimeTest::TearDown();
    }

    // On success the old namespace stays open in m_savedNamespace for TearDown(). On failure the
    // member is set back to -1, so TearDown() has nothing to restore.
    bool enterOwnNetworkNamespace()
    {
        // Read through thread-self because unshare() moves only the calling thread.
        m_savedNamespace = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        if (m_savedNamespace >= 0 && unshare(CLONE_NEWNET) == 0)
            return true;
        if (m_savedNamespace >= 0)
            ::close(m_savedNamespace);
        m_savedNamespace = -1;
        return false;
    }

    static bool bringLoopbackUp()
    {
        // The socket carries no traffic; it is only a handle for the interface requests.
        int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ifreq request {};
        std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
        // The present flags are read first so that IFF_UP is added to them and the others are
        // kept. If the read fails, the write is not tried.
        bool up = fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &request) == 0;
        request.ifr_flags |= IFF_UP;
        up = up && ioctl(fd, SIOCSIFFLAGS, &request) == 0;
        if (fd >= 0)
            ::close(fd);
        return up;
    }

    int m_savedNamespace { -1 };
};

TEST_F(NetlinkMonitorTest, StartsAndStopsCleanly)
{
    auto monitor = NetworkMonitor::create([](const NetworkAddressChange&) { });
    ASSERT_TRUE(monitor->start()) << "error " << monitor->lastError();
    monitor->stop();
    EXPECT_FALSE(monitor->isMonitoring());
    // Started again and left running, so the monitor's destruction has to end the watch.
    ASSERT_TRUE(monitor->start());
}

TEST_F(NetlinkMonitorTest, ReportsTheAddressesOfAnInterfaceComingUp)
{
    // Must come before the monitor starts: a socket stays in the namespace in which it was
    // created.
    if (!enterOwnNetworkNamespace())
        GTEST_SKIP() << "no right to make a network namespace here";
    std::vector<NetworkAddressChange> changes;
    auto monitor = NetworkMonitor::create([&](const NetworkAddressChange& change) { changes.push_back(change); });
    ASSERT_TRUE(monitor->start()) << "error " << monitor->lastError();
    ASSERT_TRUE(bringLoopbackUp());

    auto sawLoopback = [&] {
        return std::ranges::any_of(changes, [](const NetworkAddressChange& c) {
            return c.kind == NetworkAddressChange::Kind::Added && c.address == "127.0.0.1" && c.interfaceName == "lo" && c.prefixLength == 8;
        });
    };
    EXPECT_TRUE(runUntil(sawLoopback)) << changes.size() << " changes seen";
    monitor->stop();

    // Only the loopback interface: no default route, so the Internet is not reachable.
    sockaddr_in zero = ipv4("0.0.0.0"), local = ipv4("127.0.0.1");
    // Starts with bits set, so the zero expected below must have been written by getFlags().
    uint32_t flags = 0xFF;
    ASSERT_TRUE(Reachability::createWithAddress(reinterpret_cast<sockaddr*>(&zero))->getFlags(flags));
    EXPECT_EQ(flags, 0u);
    ASSERT_TRUE(Reachability::createWithAddress(reinterpret_cast<sockaddr*>(&local))->getFlags(flags));
    EXPECT_EQ(flags, kReachabilityFlagsReachable | kReachabilityFlagsIsLocalAddress | kReachabilityFlagsIsDirect);
}

} // namespace
} // namespace devices
