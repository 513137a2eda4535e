#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ContactEventsTestSupport.h"
#include "base/test/NotificationRecorder.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/PTManagers.h"
#include "messaging/VMIMMsgSinkWrapper.h"

namespace ptui::test {

// The module signed in as far as the main window (ContactEventsTest), with
// the messenger bridge the module root's messaging helper made, and its own
// event objects. Loading the main window registered the bridge's sink with
// the messenger's services, as in the running client. What the bridge's
// events do shows in what the real main window, chat manager and facade do,
// and in the log of the neighbours declared for later issues (the contacts
// panel, the chat window and its panes, the call history). Notifications are
// recorded from the end of SetUp on.
class SinkBridgeTest : public ContactEventsTest {
protected:
    void SetUp() override
    {
        ContactEventsTest::SetUp();
        bridge = ptmanagers::imMessageHelper()->imSinkWrapper();
        ASSERT_NE(bridge, nullptr) << "the root's messaging helper makes the bridge";
        log->lines.clear();
        notes.emplace();
    }
    void TearDown() override
    {
        notes.reset();
        bridge.reset();
        ContactEventsTest::TearDown();
    }

    // The userInfo of the only notification of that name.
    base::Dictionary onlyInfo(std::string_view name)
    {
        const auto posted = notes->notifications(name);
        if (posted.size() != 1) {
            ADD_FAILURE() << posted.size() << " of " << name << " were posted";
            return {};
        }
        EXPECT_EQ(posted[0].object().identity(), bridge.get()) << name << " is sent by the bridge";
        return posted[0].userInfo().value_or(base::Dictionary {});
    }

    std::shared_ptr<VMIMMsgSinkWrapper> bridge;
    std::optional<base::test::NotificationRecorder> notes;
};

} // namespace ptui::test
