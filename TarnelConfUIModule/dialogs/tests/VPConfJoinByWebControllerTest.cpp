// The join-from-web window: Join needs a name, sends it (and the remember
// request) and hands over to the connecting state; closing leaves.
#include "dialogs/VPConfJoinByWebController.h"

#include <optional>

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "base/Notification.h"
#include "base/Subscriptions.h"
#include "base/UserAccount.h"
#include "business/IQorConfMgrAPI.h"
#include "dialogs/VMJoinMeetingWindowController.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

using JoinByWebQorString = Qor::CStringT<char>;

// Every test starts with the window already showing in a meeting set up by the base fixture. Tests
// drive the real controller and then read the recorded conference calls, or the commands sent, to
// see what it did.
class VPConfJoinByWebControllerTest : public confui::test::DialogMeetingTest {
protected:
    void SetUp() override
    {
        DialogMeetingTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // asked for here before a controller is built on a half-made meeting.
        if (HasFatalFailure())
            return;
        controller = VPConfJoinByWebController::create();
        controller->showWindow();
    }
    void TearDown() override
    {
        // The controller goes first, while the meeting that the base fixture tears down next still
        // exists.
        controller.reset();
        DialogMeetingTest::TearDown();
    }
    // The connecting state the start-up object shows before the meeting is
    // ready: its name and password window on its connecting face.
    static bool connectingShown()
    {
        auto join = loader().joinMeetingController();
        // Being visible is not enough: the same window has other faces, so the view type must be
        // Loading as well.
        return join && join->window()->isVisible() && join->viewType() == VMJoinMeetingWindowController::Loading;
    }
    void typeName(const std::string& text)
    {
        // Selecting everything first makes the inserted text replace the login name or an earlier
        // entry instead of adding to it.
        controller->screenName()->selectText();
        controller->screenName()->insertText(text);
    }

    std::shared_ptr<VPConfJoinByWebController> controller;
};

TEST_F(VPConfJoinByWebControllerTest, StartsWithTheLoginNameAndNeedsANameToJoin)
{
    const std::string login = base::UserAccount::userName();
    EXPECT_EQ(controller->screenName()->stringValue(), login);
    // The expectation follows the login name, so the test holds on a machine where that name is
    // empty as well as where it is set.
    EXPECT_EQ(controller->joinButton()->isEnabled(), !login.empty());
    EXPECT_EQ(controller->window()->title(), "Join a Meeting");
    EXPECT_EQ(controller->nameFormatter()->maxLength(), 64u);
    // Blanks and a tab count as no name, although the field itself is not empty.
    typeName(" \t ");
    EXPECT_FALSE(controller->joinButton()->isEnabled());
    typeName("Ann");
    EXPECT_TRUE(controller->joinButton()->isEnabled());
}

TEST_F(VPConfJoinByWebControllerTest, JoinOrdersOutSendsTheNameAsTypedThenConnects)
{
    struct Case {
        const char* name;
        bool remember;
        size_t remembered;
    };
    // The first name keeps its outer spaces to prove that the blank check does not trim what is
    // sent: " Ann Lee " must arrive with both spaces.
    for (const Case& c : { Case { " Ann Lee ", true, 1 }, Case { "Ann", false, 0 } }) {
        // Without clearing, the RememberScreenName call of the first case would still be counted
        // in the second, which expects 0.
        calls().clear();
        if (auto join = loader().joinMeetingController())
            join->close();
        // A fresh controller per case, because Join has already hidden the previous one's window.
        controller = VPConfJoinByWebController::create();
        controller->showWindow();
        typeName(c.name);
        controller->rememberMeButton()->setState(c.remember ? ui::ControlState::On : ui::ControlState::Off);
        // The connecting window comes forward as the key window: this window
        // is to be gone by then.
        std::optional<bool> visibleWhenConnecting;
        base::Subscriptions watch;
        // A null sender listens to every window. Only the first moment at which the connecting
        // face is up is stored, so later key changes cannot overwrite the answer.
        watch.observe(ui::WindowNotification::DidBecomeKey, nullptr, [&](const base::Notification&) {
            if (!visibleWhenConnecting && connectingShown())
                visibleWhenConnecting = controller->window()->isVisible();
        });
        controller->joinButton()->performClick();
        // The optional separates "never came forward" from "came forward while this window was
        // still visible"; the assertion also guards the dereference below.
        ASSERT_TRUE(visibleWhenConnecting.has_value()) << "the connecting window never came forward";
        EXPECT_FALSE(*visibleWhenConnecting) << "ordered out before the connecting state";
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::SetScreenName).arguments, std::tuple(1, JoinByWebQorString(c.name)));
        EXPECT_EQ(calls().count(&IQorConfMgrAPI::RememberScreenName), c.remembered) << c.name;
        EXPECT_TRUE(connectingShown()) << c.name;
    }
}

TEST_F(VPConfJoinByWebControllerTest, AnEmptyNameSendsNothingButStillConnects)
{
    typeName("x");
    // Deleting the single typed character leaves the field empty by way of editing, not by setting
    // a value.
    controller->screenName()->deleteBackward();
    controller->rememberMeButton()->setState(ui::ControlState::On);
    // The handler is called directly because the Join button is disabled while the name is empty,
    // so a click could not reach it.
    controller->onJoinConference();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SetScreenName), 0u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RememberScreenName), 0u);
    EXPECT_TRUE(connectingShown());
}

TEST_F(VPConfJoinByWebControllerTest, WithoutAContextJoinOnlyHidesTheWindow)
{
    // The context is taken away only after SetUp has shown the window, so this covers losing it
    // between showing and joining.
    confApp().setPartAvailable(sim::ConfPart::ConfContext, false);
    typeName("Ann");
    controller->joinButton()->performClick();
    EXPECT_FALSE(controller->window()->isVisible());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SetScreenName), 0u);
    EXPECT_FALSE(connectingShown());
}

TEST_F(VPConfJoinByWebControllerTest, ClosingLeavesTheMeeting)
{
    controller->window()->performClose();
    EXPECT_FALSE(controller->window()->isVisible());
    EXPECT_TRUE(confCommands().empty()) << "the loader leaves a tenth of a second later";
    runDelayedLeave();
    // Command 0 appears only once the delayed leave has run, which is why the list is checked both
    // before and after.
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 0 }));
}

TEST_F(VPConfJoinByWebControllerTest, TheVideoBoxShowsTheFlagAtEachShowing)
{
    EXPECT_EQ(controller->turnoffVideoButton()->state(), ui::ControlState::Off);
    controller->turnoffVideoButton()->performClick();
    EXPECT_TRUE(confApp().video().turnOffVideoWhenJoin());
    // Flag and box are now set to opposite values: flag false, box On. Showing the window again
    // must copy the flag to the box and not the other way round.
    confApp().video().setTurnOffVideoWhenJoin(false);
    controller->turnoffVideoButton()->setState(ui::ControlState::On);
    controller->showWindow();
    EXPECT_EQ(controller->turnoffVideoButton()->state(), ui::ControlState::Off);
    EXPECT_EQ(controller->turnoffVideoButton()->title(), "Turn off my video when joining meeting");
}

} // namespace
