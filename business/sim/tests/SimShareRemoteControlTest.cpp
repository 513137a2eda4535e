// Remote-control input reaches the sharer only from a render view the module
// put into remote-control mode.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sim/SimConfApp.h"
#include "sim/SimShare.h"
#include "sim/test/BusinessTest.h"
#include "ui/Event.h"

namespace sim {
namespace {

class SimShareRemoteControlTest : public test::BusinessTest {
protected:
    SimShare& share() { return confApp().share(); }
    // Answers 0 when the input was delivered and -1 when it was refused. The other two arguments
    // are the same for each event sent, so only the view and the event decide.
    int send(void* view, const ui::EventRef& event) { return share().SendRemoteControlInput(view, 3, event.get(), 0); }

    // Plain integers serve as views: the service tells render views apart by address, and these
    // tests need no more than two different ones.
    int viewA { 0 };
    int viewB { 0 };
};

TEST_F(SimShareRemoteControlTest, OnlyAViewInRemoteControlModeSendsInput)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> steps; // what put view A in or out of the mode
        bool delivered;
    };
    const Case cases[] = {
        { "never put in the mode", {}, false },
        { "configured to control", { { "configure", 2 } }, true },
        { "told remote control started", { { "started", 0 } }, true },
        { "configured to view again", { { "configure", 2 }, { "configure", 0 } }, false },
        { "told remote control ended", { { "started", 0 }, { "ended", 0 } }, false },
        { "its input ended", { { "configure", 2 }, { "end input", 0 } }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one service, so view A is taken out of the mode and the delivered input
        // is emptied first. Otherwise a second delivering case would find two events where it
        // expects one.
        share().NotifyRemoteControlEnded(&viewA);
        share().clearDeliveredRemoteControlInput();
        for (const auto& [step, mode] : c.steps) {
            // Held as a string so that the comparisons below look at the text and not at the
            // literals' addresses. The mode matters only to "configure", where 2 turns control on
            // and 0 goes back to viewing.
            const std::string name = step;
            if (name == "configure")
                share().ConfigureRenderForRemoteControl(&viewA, mode);
            else if (name == "started")
                share().NotifyRemoteControlStarted(&viewA);
            else if (name == "ended")
                share().NotifyRemoteControlEnded(&viewA);
            else
                share().EndRemoteControlInput(&viewA);
        }
        auto key = ui::Event::keyEvent(ui::EventType::KeyDown, ui::KeyCode::A, "a");
        EXPECT_EQ(send(&viewA, key), c.delivered ? 0 : -1);
        EXPECT_EQ(send(&viewB, key), -1) << "another view stays out";
        // Two events were sent, one from each view, but at most view A's may be listed. It must
        // stop the test on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(share().deliveredRemoteControlInput().size(), c.delivered ? 1u : 0u);
        if (c.delivered) {
            EXPECT_EQ(share().deliveredRemoteControlInput().front()->characters(), "a");
        }
    }
}

TEST_F(SimShareRemoteControlTest, InputWithoutAnEventIsRefusedAndEveryCallIsRecorded)
{
    // View A is in the mode, so the missing event is the only reason left for the first refusal.
    share().ConfigureRenderForRemoteControl(&viewA, 2);
    EXPECT_EQ(share().SendRemoteControlInput(&viewA, 3, nullptr, 0), -1);
    EXPECT_EQ(share().SendRemoteControlInput(nullptr, 3, nullptr, 0), -1);
    EXPECT_TRUE(share().deliveredRemoteControlInput().empty());
    // Refused calls count as well: the log notes that a call was made, not that it succeeded.
    EXPECT_EQ(calls().count(&IQorShareAPI::SendRemoteControlInput), 2u);
    // The result follows from the view's mode and the event, so a test cannot preset it; trying to
    // do so throws.
    EXPECT_THROW(share().answers().set(&IQorShareAPI::SendRemoteControlInput, 0), std::logic_error);
}

} // namespace
} // namespace sim
