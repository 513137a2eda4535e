#include <chrono>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/test/PrivateMessageBus.h"
#include "devices/PowerAssertion.h"
#include "devices/PowerNotices.h"
#include "RealTimeTest.h"

namespace devices {
namespace {

constexpr const char* kPath = "/org/freedesktop/login1";
constexpr const char* kInterface = "org.freedesktop.login1.Manager";

// A login manager on a private bus: it grants inhibitor locks (the read end
// of a pipe, so that the test can tell when the client lets go of it) and
// sends the manager's signals when asked.
class StandInLoginManager {
public:
    ~StandInLoginManager()
    {
        if (m_writeEnd >= 0)
            ::close(m_writeEnd);
        sd_bus_flush_close_unref(m_bus);
    }

    bool start()
    {
        // Static because sd-bus goes on using the table after it has been registered. Inhibit
        // takes four strings and returns a file descriptor.
        static const sd_bus_vtable kVtable[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_METHOD("Inhibit", "ssss", "h", onInhibit, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_SIGNAL("PrepareForSleep", "b", 0),
            SD_BUS_SIGNAL("PrepareForShutdown", "b", 0),
            SD_BUS_VTABLE_END,
        };
        // Opens whatever bus the system address points to, so the private bus must be running
        // first. The object passes itself as the handler's context and so must stay at its
        // address.
        return sd_bus_open_system(&m_bus) >= 0 && sd_bus_request_name(m_bus, "org.freedesktop.login1", 0) >= 0
            && sd_bus_add_object_vtable(m_bus, nullptr, kPath, kInterface, kVtable, this) >= 0;
    }

    // Answers calls until `done` holds, for at most `seconds`.
    bool serveUntil(const std::function<bool()>& done, double seconds)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Handles everything that is already queued before waiting for more.
            while (sd_bus_process(m_bus, nullptr) > 0) { }
            if (!done())
                sd_bus_wait(m_bus, 100'000);
        }
        return done();
    }

    void emit(const char* member, bool value)
    {
        // The "b" type reads an int from the variable arguments, hence the cast. The flush sends
        // the signal now, as the test does not process this connection afterwards.
        sd_bus_emit_signal(m_bus, kPath, kInterface, member, "b", static_cast<int>(value));
        sd_bus_flush(m_bus);
    }

    // Some client still holds the lock granted last.
    bool lockHeld() const
    {
        // Nothing is ever written to the pipe, so its write end is ready as long as a read end
        // exists. When the last read end closes, poll() reports POLLERR. The timeout of 0 makes
        // this a check of the present state, not a wait.
        pollfd writer { m_writeEnd, POLLOUT, 0 };
        return m_writeEnd >= 0 && ::poll(&writer, 1, 0) == 1 && !(writer.revents & POLLERR);
    }

    std::string what, who, why, mode;

private:
    static int onInhibit(sd_bus_message* call, void* self, sd_bus_error*)
    {
        auto* manager = static_cast<StandInLoginManager*>(self);
        const char* fields[4] = {};
        if (sd_bus_message_read(call, "ssss", &fields[0], &fields[1], &fields[2], &fields[3]) < 0)
            return -EINVAL;
        // The strings belong to the message, so they are copied before the handler returns.
        manager->what = fields[0];
        manager->who = fields[1];
        manager->why = fields[2];
        manager->mode = fields[3];
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) < 0)
            return -errno;
        manager->m_writeEnd = ends[1];
        // The reply carries its own duplicate of the read end. Closing ours afterwards leaves the
        // client's as the one that counts; if it stayed open, lockHeld() would be true even after
        // a release.
        int result = sd_bus_reply_method_return(call, "h", ends[0]);
        ::close(ends[0]);
        return result;
    }

    sd_bus* m_bus { nullptr };
    int m_writeEnd { -1 };
};

// Runs a private message bus and points the system bus address at it.
class LogindBusTest : public test::RealTimeTest {
protected:
    void SetUp() override
    {
        RealTimeTest::SetUp();
        if (!base::test::PrivateMessageBus::daemonInstalled())
            GTEST_SKIP() << "no message bus daemon here";
        if (!m_bus.start(tempDir(), base::test::PrivateMessageBus::Role::System))
            GTEST_SKIP() << "the message bus daemon did not start: " << m_bus.failure();
        ASSERT_TRUE(m_manager.start());
    }

    // GoogleTest calls this even when SetUp() has skipped the test, so stop() may meet a bus that
    // never started.
    void TearDown() override
    {
        m_bus.stop();
        RealTimeTest::TearDown();
    }

    base::test::PrivateMessageBus m_bus;
    StandInLoginManager m_manager;
};

TEST_F(LogindBusTest, DisplayAssertionHoldsAnIdleInhibitorUntilReleased)
{
    // Runs on another thread so that this one is free to answer the Inhibit call in serveUntil().
    auto created = std::async(std::launch::async, [] {
        PowerAssertionID id = kPowerAssertionNull;
        PowerAssertion::createWithName(kPowerAssertionTypeNoDisplaySleep, kPowerAssertionLevelOn, "Keeping the screen on", &id);
        return id;
    });
    ASSERT_TRUE(m_manager.serveUntil([&] { return created.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10));
    PowerAssertionID id = created.get();

    ASSERT_EQ(PowerAssertion::held().size(), 1u);
    EXPECT_TRUE(PowerAssertion::held()[0].enforced);
    EXPECT_EQ(m_manager.what, "idle");
    EXPECT_EQ(m_manager.why, "Keeping the screen on");
    EXPECT_EQ(m_manager.mode, "block");
    EXPECT_FALSE(m_manager.who.empty());
    EXPECT_TRUE(m_manager.lockHeld());

    EXPECT_EQ(PowerAssertion::release(id), kIOReturnSuccess);
    // Checked without waiting: release() must have let go of the descriptor by the time it
    // returns.
    EXPECT_FALSE(m_manager.lockHeld());
}

TEST_F(LogindBusTest, ManagerSignalsBecomeNoticesOnTheRunLoop)
{
    std::vector<PowerEvent> events;
    // Subscribed before anything is sent, since a bus does not keep signals for later listeners.
    uint64_t token = PowerNotices::subscribe([&](PowerEvent event) { events.push_back(event); });

    m_manager.emit("PrepareForSleep", true);
    m_manager.emit("PrepareForSleep", false);
    // A cancelled shutdown has no event of its own, so four signals give three events. Sent before
    // the real shutdown, it would show up among the first three if it did produce one.
    m_manager.emit("PrepareForShutdown", false);
    m_manager.emit("PrepareForShutdown", true);

    EXPECT_TRUE(runUntil([&] { return events.size() >= 3; }, 10));
    EXPECT_EQ(events, (std::vector<PowerEvent> { PowerEvent::WillSleep, PowerEvent::DidWake, PowerEvent::WillPowerOff }));
    // The callback writes to a local vector, so it has to be gone before the test returns.
    PowerNotices::unsubscribe(token);
}

} // namespace
} // namespace devices
