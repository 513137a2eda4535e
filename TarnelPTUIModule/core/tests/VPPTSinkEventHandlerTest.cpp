// The pre-meeting notification bus.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "base/test/NotificationRecorder.h"
#include "core/VPPTSinkEventHandler.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

using base::Dictionary;
using base::Value;

// Checks the static functions that post notifications, with a recorder listening for the name "N".
// The first group must have delivered by the time the call returns, so the recorder is read
// straight after it. The queued group must deliver nothing until the run loop makes a pass, and
// then everything in the order of posting. The last test repeats the queued case inside a modal
// panel, where the run loop runs in a mode of its own.
class VPPTSinkEventHandlerTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        recorder = std::make_unique<base::test::NotificationRecorder>(std::vector<std::string> { "N" });
    }
    void TearDown() override
    {
        recorder.reset();
        UITest::TearDown();
    }

    std::unique_ptr<base::test::NotificationRecorder> recorder;
};

TEST_F(VPPTSinkEventHandlerTest, SynchronousPostsCarryTheirValuesUnderTheirKeysWithoutSender)
{
    const Value adapter = Value("adapter");
    const Dictionary info { { "Param_X", 3 } };
    struct Case {
        const char* what;
        std::function<void()> post;
        // Without a value the notification is still expected, but with no user info.
        std::optional<Dictionary> expected;
    };
    // The last number of notifyWparamLparam() and notifyObjectLparam() is dropped: 5 and 9 arrive
    // as "wparam" 5 with no "lparam". The wparam travels as a signed 32-bit number, so 4294967295
    // arrives as -1. notifyObjectObject() is the one that fills both keys.
    const std::vector<Case> cases = {
        { "wparam", [] { VPPTSinkEventHandler::notifyWparamLparam("N", 5, 9); }, Dictionary { { "wparam", 5 } } },
        { "largest unsigned 32-bit wparam",
          [] { VPPTSinkEventHandler::notifyWparamLparam("N", std::numeric_limits<uint32_t>::max(), 0); },
          Dictionary { { "wparam", -1 } } },
        { "object", [&] { VPPTSinkEventHandler::notifyObject("N", adapter); }, Dictionary { { "param", adapter } } },
        { "nil object", [] { VPPTSinkEventHandler::notifyObject("N", Value()); }, std::nullopt },
        { "info", [&] { VPPTSinkEventHandler::notifyInfo("N", info); }, info },
        { "no info", [] { VPPTSinkEventHandler::notifyInfo("N", std::nullopt); }, std::nullopt },
        { "object under wparam", [&] { VPPTSinkEventHandler::notifyObjectLparam("N", adapter, 7); },
          Dictionary { { "wparam", adapter } } },
        { "two objects", [&] { VPPTSinkEventHandler::notifyObjectObject("N", Value("12345"), Value("")); },
          Dictionary { { "wparam", "12345" }, { "lparam", "" } } },
    };
    for (const auto& c : cases) {
        recorder->clear();
        c.post();
        ASSERT_EQ(recorder->count(), 1u) << c.what << ": delivered before the call returns";
        EXPECT_TRUE(recorder->last()->object().isNull()) << c.what;
        EXPECT_EQ(recorder->last()->userInfo(), c.expected) << c.what;
    }
}

TEST_F(VPPTSinkEventHandlerTest, TwoObjectsPostNothingWhenEitherIsNilOrTheNameIsEmpty)
{
    // A recorder without names hears every notification. The fixture's own would miss a post under
    // another name than "N".
    base::test::NotificationRecorder anyName;
    VPPTSinkEventHandler::notifyObjectObject("N", Value(), Value("tag"));
    VPPTSinkEventHandler::notifyObjectObject("N", Value("12345"), Value());
    VPPTSinkEventHandler::notifyObjectObject("", Value("12345"), Value("tag"));
    EXPECT_TRUE(anyName.empty());
}

TEST_F(VPPTSinkEventHandlerTest, ParseNotifyReadsTheParamValue)
{
    VPPTSinkEventHandler::notifyObject("N", Value(42));
    VPPTSinkEventHandler::notifyObject("N", Value());
    // This post has user info but no "param" in it, and the one before has no info at all. Both
    // must read as null.
    VPPTSinkEventHandler::notifyWparamLparam("N", 1, 0);
    const auto received = recorder->notifications();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(VPPTSinkEventHandler::parseNotify(received[0]), Value(42));
    EXPECT_TRUE(VPPTSinkEventHandler::parseNotify(received[1]).isNull());
    EXPECT_TRUE(VPPTSinkEventHandler::parseNotify(received[2]).isNull());
}

TEST_F(VPPTSinkEventHandlerTest, QueuedPostsOfOneNameInOnePassAreAllDeliveredInOrderAtTheEndOfThePass)
{
    // Two equal posts in a row, because a queue that merged equal notifications would deliver one
    // of them and lose the other.
    VPPTSinkEventHandler::asynNotifyObject("N", Value(1));
    VPPTSinkEventHandler::asynNotifyObject("N", Value(1));
    VPPTSinkEventHandler::asynNotifyWparamLparam("N", 4294967295u, 0);
    VPPTSinkEventHandler::asynNotifyDict("N", std::nullopt);
    EXPECT_TRUE(recorder->empty());

    runLoop().runPending();
    const auto received = recorder->notifications();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].userInfo(), (Dictionary { { "param", 1 } }));
    EXPECT_EQ(received[1].userInfo(), (Dictionary { { "param", 1 } }));
    EXPECT_EQ(received[2].userInfo(), (Dictionary { { "wparam", -1 } }));
    EXPECT_FALSE(received[3].userInfo().has_value());
}

TEST_F(VPPTSinkEventHandlerTest, QueuedPostsAreDeliveredWhileAModalPanelRuns)
{
    auto panel = makeWindow();
    std::vector<bool> panelOpenAtDelivery;
    // Notes at each delivery whether the panel is still open, and closes it at the second, which
    // lets runModalForWindow() return.
    recorder->setOnRecord([&](const base::Notification&) {
        panelOpenAtDelivery.push_back(app().modalWindow() != nullptr);
        if (panelOpenAtDelivery.size() == 2)
            app().stopModal();
    });
    // Scheduled beforehand because runModalForWindow() blocks until the panel stops. The modal
    // mode is named so that the timer fires while the panel runs.
    base::Subscriptions performs;
    performs.afterDelay(0.1, [] {
        VPPTSinkEventHandler::asynNotifyObject("N", Value("a"));
        VPPTSinkEventHandler::asynNotifyObject("N", Value("a"));
    }, { base::kModalPanelRunLoopMode });

    // A panel that never sees the notifications still closes.
    performs.afterDelay(5.0, [this] { app().stopModal(); }, { base::kModalPanelRunLoopMode });

    app().runModalForWindow(panel);
    // If the posts waited for the panel to end, the 5 s timer would close it and this list would
    // be short of two entries, so the test fails instead of hanging.
    EXPECT_EQ(panelOpenAtDelivery, (std::vector<bool> { true, true }));
}

} // namespace
} // namespace ptui::test
