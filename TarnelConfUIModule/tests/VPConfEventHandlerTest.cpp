// The conference event bus.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "base/NotificationCenter.h"
#include "base/Subscriptions.h"
#include "core/VPConfEventHandler.h"
#include "ui/test/UITest.h"

namespace confui::test {
namespace {

using base::Dictionary;
using base::Value;

// Posts notifications through VPConfEventHandler and records what an observer of "Noti_X"
// receives. Synchronous posts must arrive before the call returns, queued ones only once the run
// loop turns, including the loop of a modal panel. The observer stores each notification first and
// then runs onReceive, which a test can set to react during delivery. TearDown cancels the
// subscription before the base class tears down, as the observer uses the fixture.
class VPConfEventHandlerTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        subscriptions.observe("Noti_X", nullptr, [this](const base::Notification& n) {
            received.push_back(n);
            if (onReceive)
                onReceive(n);
        });
    }
    void TearDown() override
    {
        subscriptions.cancelAll();
        UITest::TearDown();
    }

    std::vector<base::Notification> received;
    std::function<void(const base::Notification&)> onReceive;
    base::Subscriptions subscriptions;
};

TEST_F(VPConfEventHandlerTest, SynchronousPostsCarryParamOrTheCallersDictionaryWithoutSender)
{
    const Dictionary roster { { "Param_Roster_Change_ID", 16778240 }, { "Param_Roster_Change_Flag", 0 } };
    struct Case {
        const char* what;
        std::function<void()> post;
        std::optional<Dictionary> expected;
    };
    // Absent and empty user info are told apart: a null object or no dictionary arrives as
    // nullopt, while an empty dictionary arrives as an empty dictionary.
    const std::vector<Case> cases = {
        { "object", [] { VPConfEventHandler::notifyObject("Noti_X", Value(true)); }, Dictionary { { "param", true } } },
        { "nil object", [] { VPConfEventHandler::notifyObject("Noti_X", Value()); }, std::nullopt },
        { "dictionary", [&] { VPConfEventHandler::notifyDict("Noti_X", roster); }, roster },
        { "empty dictionary", [] { VPConfEventHandler::notifyDict("Noti_X", Dictionary {}); }, Dictionary {} },
        { "no dictionary", [] { VPConfEventHandler::notifyDict("Noti_X", std::nullopt); }, std::nullopt },
    };
    for (const auto& c : cases) {
        // All cases share one observer, so the list is emptied to make the count of 1 belong to
        // this post.
        received.clear();
        c.post();
        ASSERT_EQ(received.size(), 1u) << c.what << ": delivered before the call returns";
        EXPECT_EQ(received[0].name(), "Noti_X") << c.what;
        EXPECT_TRUE(received[0].object().isNull()) << c.what;
        EXPECT_EQ(received[0].userInfo(), c.expected) << c.what;
    }
}

TEST_F(VPConfEventHandlerTest, ParseNotifyOfANilObjectIsNil)
{
    // A null object is posted without user info, so parseNotify has no "param" entry to read and
    // must answer null instead of failing.
    VPConfEventHandler::notifyObject("Noti_X", Value());
    VPConfEventHandler::notifyObject("Noti_X", Value("id"));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0].userInfo().has_value());
    EXPECT_TRUE(VPConfEventHandler::parseNotify(received[0]).isNull());
    EXPECT_EQ(VPConfEventHandler::parseNotify(received[1]), Value("id"));
}

TEST_F(VPConfEventHandlerTest, IdenticalQueuedPostsInOnePassAreBothDeliveredAfterTheCurrentEvent)
{
    // The first two posts are equal in name and content on purpose: a queue that merged equal
    // notifications would deliver two in all, not three. The order of posting is kept as well.
    VPConfEventHandler::asynNotifyObject("Noti_X", Value(1));
    VPConfEventHandler::asynNotifyObject("Noti_X", Value(1));
    VPConfEventHandler::asynNotifyDict("Noti_X", std::nullopt);
    EXPECT_TRUE(received.empty());

    runLoop().runPending();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].userInfo(), (Dictionary { { "param", 1 } }));
    EXPECT_EQ(received[1].userInfo(), (Dictionary { { "param", 1 } }));
    EXPECT_FALSE(received[2].userInfo().has_value());
}

TEST_F(VPConfEventHandlerTest, QueuedPostFromAModalPanelIsDeliveredWhileThePanelIsOpen)
{
    auto panel = makeWindow();
    bool openAtDelivery = false;
    onReceive = [&](const base::Notification&) {
        // Read before stopModal(), so that it tells the state at the moment of delivery.
        openAtDelivery = app().modalWindow() != nullptr;
        app().stopModal();
    };
    base::Subscriptions performs;
    // Scheduled in the modal panel's run loop mode, because runModalForWindow() below blocks until
    // stopModal() and the post has to happen inside that loop.
    performs.afterDelay(0.1, [] { VPConfEventHandler::asynNotifyObject("Noti_X", Value()); },
                                { base::kModalPanelRunLoopMode });
    // A panel that never sees the notification still closes.
    performs.afterDelay(5.0, [this] { app().stopModal(); }, { base::kModalPanelRunLoopMode });

    // Returns when the observer stops the panel. If only the 5 second timer does, nothing was
    // received and the count check fails instead of the test hanging.
    app().runModalForWindow(panel);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(openAtDelivery);
}

} // namespace
} // namespace confui::test
