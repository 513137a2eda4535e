// The conference event bus.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Subscriptions.h"
#include "base/test/NotificationRecorder.h"
#include "core/VPConfEventHandler.h"
#include "ui/test/UITest.h"

namespace confui::test {
namespace {

using base::Dictionary;
using base::Value;

// Posts through the bus and reads back what a recorder listening for "Noti_X" received. The notify
// calls deliver before they return, while the asynNotify calls only queue, so those tests have to
// run the loop, normally or in a modal panel, before they look at the recorder. An object travels
// in the user info under "param", and parseNotify takes it out again; a dictionary travels as it
// is.
class VPConfEventHandlerTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        recorder = std::make_unique<base::test::NotificationRecorder>(std::vector<std::string> { "Noti_X" });
    }
    void TearDown() override
    {
        // The recorder goes first, while the environment set up by the base fixture is still
        // there.
        recorder.reset();
        UITest::TearDown();
    }

    std::unique_ptr<base::test::NotificationRecorder> recorder;
};

TEST_F(VPConfEventHandlerTest, SynchronousPostsCarryParamOrTheCallersDictionaryWithoutSender)
{
    const Dictionary roster { { "Param_Roster_Change_ID", 16778240 }, { "Param_Roster_Change_Flag", 0 } };
    struct Case {
        const char* what;
        std::function<void()> post;
        std::optional<Dictionary> expected;
    };
    // An empty dictionary and no dictionary are separate cases: the first must arrive as an empty
    // user info, the second as none at all.
    const std::vector<Case> cases = {
        { "object", [] { VPConfEventHandler::notifyObject("Noti_X", Value(true)); }, Dictionary { { "param", true } } },
        { "nil object", [] { VPConfEventHandler::notifyObject("Noti_X", Value()); }, std::nullopt },
        { "dictionary", [&] { VPConfEventHandler::notifyDict("Noti_X", roster); }, roster },
        { "empty dictionary", [] { VPConfEventHandler::notifyDict("Noti_X", Dictionary {}); }, Dictionary {} },
        { "no dictionary", [] { VPConfEventHandler::notifyDict("Noti_X", std::nullopt); }, std::nullopt },
    };
    for (const auto& c : cases) {
        // Each case starts from an empty recorder, so a count of 1 can only come from its own
        // post.
        recorder->clear();
        c.post();
        ASSERT_EQ(recorder->count(), 1u) << c.what << ": delivered before the call returns";
        EXPECT_TRUE(recorder->last()->object().isNull()) << c.what;
        EXPECT_EQ(recorder->last()->userInfo(), c.expected) << c.what;
    }
}

TEST_F(VPConfEventHandlerTest, ParseNotifyOfANilObjectIsNil)
{
    VPConfEventHandler::notifyObject("Noti_X", Value());
    VPConfEventHandler::notifyObject("Noti_X", Value("id"));
    const auto received = recorder->notifications();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0].userInfo().has_value());
    EXPECT_TRUE(VPConfEventHandler::parseNotify(received[0]).isNull());
    EXPECT_EQ(VPConfEventHandler::parseNotify(received[1]), Value("id"));
}

TEST_F(VPConfEventHandlerTest, IdenticalQueuedPostsInOnePassAreBothDeliveredAfterTheCurrentEvent)
{
    VPConfEventHandler::asynNotifyObject("Noti_X", Value(1));
    VPConfEventHandler::asynNotifyObject("Noti_X", Value(1));
    VPConfEventHandler::asynNotifyDict("Noti_X", std::nullopt);
    // Nothing may arrive before the loop runs; this is what sets the queued posts apart from the
    // direct ones.
    EXPECT_TRUE(recorder->empty());

    runLoop().runPending();
    const auto received = recorder->notifications();
    // Three posts, three deliveries in posting order: the two equal ones are not merged into one.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].userInfo(), (Dictionary { { "param", 1 } }));
    EXPECT_EQ(received[1].userInfo(), (Dictionary { { "param", 1 } }));
    EXPECT_FALSE(received[2].userInfo().has_value());
}

TEST_F(VPConfEventHandlerTest, QueuedPostFromAModalPanelIsDeliveredWhileThePanelIsOpen)
{
    auto panel = makeWindow();
    bool openAtDelivery = false;
    recorder->setOnRecord([&](const base::Notification&) {
        // Read before stopModal, because the window is modal only until then. Stopping here is
        // also what lets runModalForWindow return.
        openAtDelivery = app().modalWindow() != nullptr;
        app().stopModal();
    });
    base::Subscriptions performs;
    // Scheduled before the panel opens, since runModalForWindow blocks, and in the panel's mode so
    // that it fires inside that loop. If the queued post waited for the panel to close, the
    // fallback at 5 s would end the loop first and the checks below would fail.
    performs.afterDelay(0.1, [] { VPConfEventHandler::asynNotifyObject("Noti_X", Value()); },
                                { base::kModalPanelRunLoopMode });
    // A panel that never sees the notification still closes.
    performs.afterDelay(5.0, [this] { app().stopModal(); }, { base::kModalPanelRunLoopMode });

    app().runModalForWindow(panel);
    ASSERT_EQ(recorder->count(), 1u);
    EXPECT_TRUE(openAtDelivery);
}

} // namespace
} // namespace confui::test
