/*
 * Checks how the manager turns invitations into windows: when a new one opens, when a call is
 * folded into an open one, what text and buttons it gets, where it lands and what happens to ring,
 * timer and headset. Caller and meeting number decide between new, folded and ignored, so tests
 * that want several windows vary both. Call status, active meeting and do-not-disturb shape the
 * outcome of an invitation, so they are set before it comes in.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CMDWindowTestSupport.h"
#include "base/Timer.h"
#include "ui/Screen.h"

namespace mainwindow::test {
namespace {

class VPCMDWindowManagerTest : public CMDWindowTest { };

TEST_F(VPCMDWindowManagerTest, TheMainWindowMakesTheRealManager)
{
    ASSERT_NE(main().invitationCallMgr(), nullptr);
    EXPECT_EQ(typeid(*main().invitationCallMgr()), typeid(VPCMDWindowManager));
}

// A repeat from the same caller neither rings again nor restarts the 60 s.
TEST_F(VPCMDWindowManagerTest, TheSameCallerAgainChangesNothing)
{
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    const auto timer = manager().ringTimer();
    // Halfway through the 60 s; a restart by the repeat would leave the window open after the
    // second 30 s.
    advance(30);
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    EXPECT_EQ(manager().controllers().size(), 1u);
    EXPECT_EQ(ringsPlayed(), 1u);
    EXPECT_EQ(manager().ringTimer(), timer);
    advance(30);
    EXPECT_TRUE(manager().controllers().empty()) << "the first call's 60 s have passed";
}

TEST_F(VPCMDWindowManagerTest, ASecondCallerOfTheMeetingIsFoldedIntoItsWindow)
{
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    const auto timer = manager().ringTimer();
    manager().incomeaVideoCall(invitation("bob@x", "Bob", 100));
    ASSERT_EQ(manager().controllers().size(), 1u);
    const auto& model = *window(0).model();
    EXPECT_EQ(model.title(), "Ann,Bob");
    EXPECT_EQ(model.desc(), "are calling...");
    // Names add up in the title, but the photo is that of the latest caller, as is the model the
    // manager keeps.
    EXPECT_EQ(model.photoUrl(), "/photos/bob@x.png");
    EXPECT_EQ(window(0).titleField()->stringValue(), "Ann,Bob") << "the window shows the change";
    EXPECT_EQ(window(0).descField()->stringValue(), "are calling...");
    EXPECT_EQ(ringsPlayed(), 1u) << "no second ring";
    EXPECT_EQ(manager().ringTimer(), timer);
    EXPECT_EQ(manager().incomeModel()->friendId(), "bob@x");
}

// What the window says and offers by the call status and the meeting the
// user is in.
TEST_F(VPCMDWindowManagerTest, TheCallStatusPicksTheTextAndTheButtons)
{
    struct Case {
        uint32_t status;
        uint64_t activeMeeting;
        std::string desc;
        bool single;
    };
    // The invitation is for meeting 100: with status 2, an active meeting of 100 gives the single
    // button and 7 the leave-and-join question. Status 5 has no text, yet its window opens with
    // both buttons.
    const Case cases[] = {
        { 0, 0, "is calling...", false },
        { 1, 0, "is calling...", false },
        { 2, 100, "is calling you. You are already in this meeting.", true },
        { 2, 7, "is calling you. You are already in another meeting, do you want to leave and join this meeting?", false },
        { 5, 0, "", false },
    };
    for (const Case& c : cases) {
        setCallStatus(c.status);
        setActiveMeeting(c.activeMeeting);
        manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
        ASSERT_EQ(manager().controllers().size(), 1u);
        VPCMDWindowController& shown = window(0);
        EXPECT_EQ(shown.model()->desc().value_or(""), c.desc) << "status " << c.status;
        EXPECT_EQ(shown.singleButton()->isHidden(), !c.single) << "status " << c.status;
        EXPECT_EQ(shown.acceptButton()->isHidden(), c.single);
        EXPECT_EQ(shown.cancelButton()->isHidden(), c.single);
        // The window has to go before the next row, whose invitation has the same caller and
        // meeting and would otherwise be ignored as a repeat.
        shown.closeAndRemoveWindow();
    }
}

TEST_F(VPCMDWindowManagerTest, WindowsOpenFiftyPointsApartFromTheCentre)
{
    for (int64_t meeting : { 100, 200, 300 })
        manager().incomeaVideoCall(invitation("caller" + std::to_string(meeting) + "@x", "C", meeting));
    ASSERT_EQ(manager().controllers().size(), 3u);
    const ui::Rect visible = ui::Screen::mainScreen()->visibleFrame();
    for (size_t i = 0; i < 3; ++i) {
        const ui::Rect frame = window(i).window()->frame();
        // The third window lies 100 points to the right and 100 below the centred place; y grows
        // upwards, so going down subtracts.
        const double step = 50.0 * static_cast<double>(i);
        EXPECT_EQ(frame.origin.x, visible.origin.x + (visible.size.width - frame.size.width) / 2 + step) << i;
        EXPECT_EQ(frame.origin.y, visible.origin.y + (visible.size.height - frame.size.height) / 2 - step) << i;
        EXPECT_TRUE(window(i).window()->isVisible());
    }
    EXPECT_TRUE(window(2).window()->isKeyWindow()) << "the newest is in front";
}

// Do-not-disturb silences the ring only; the headset hears of the ringing
// either way.
TEST_F(VPCMDWindowManagerTest, DoNotDisturbSilencesTheRingButTheTimerRuns)
{
    for (bool quiet : { false, true }) {
        dnd->settingDoNotDisturbTime(quiet ? 60 : 0);
        const size_t played = ringsPlayed();
        deviceHost->sent.clear();
        // The second pass runs with Ann's window still open; another caller and meeting make it a
        // new window rather than a repeat or a folded call.
        manager().incomeaVideoCall(invitation(quiet ? "bob@x" : "ann@x", "A", quiet ? 200 : 100));
        EXPECT_EQ(ringsPlayed() - played, quiet ? 0u : 1u);
        ASSERT_NE(manager().ringTimer(), nullptr);
        EXPECT_TRUE(manager().ringTimer()->isValid());
        // A new window restarts the 60 s: the running timer stops first.
        const std::vector<uint32_t> expected = quiet ? std::vector<uint32_t> { 2, 0 } : std::vector<uint32_t> { 0 };
        EXPECT_EQ(headsetStates(), expected);
    }
}

} // namespace
} // namespace mainwindow::test
