// The new-message bubble: where it slides in and how long it stays, the
// pointer holding it, a click opening the session, and a bubble without a
// chat manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMPTRoundImageView.h"
#include "base/test/NotificationRecorder.h"
#include "chatlists/VMChatNotificationWindowController.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace ptui::test {
namespace {

// The chat manager that owns the bubble: the sessions it was asked to open.
class SessionsChatMgr final : public VMChatMgr {
public:
    // Opening is replaced by a note of the session ID, so a test can check both which session was
    // asked for and how many times.
    void openSessionWindow(const std::string& sessionID) override { opened.push_back(sessionID); }
    std::vector<std::string> opened;
};

class VMChatNotificationWindowControllerTest : public PreMeetingTest {
protected:
    // The base fixture starts first, since the bubble is built on top of it. Each test then gets
    // its own bubble, already tied to the recording manager; a test that wants none has to clear
    // it again.
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        chat = std::make_shared<SessionsChatMgr>();
        bubble = VMChatNotificationWindowController::create();
        bubble->setChatMgr(chat);
    }
    // Takes things down in the reverse order: the bubble is cleaned up and let go while the chat
    // manager and the base fixture still stand.
    void TearDown() override
    {
        bubble->cleanUp();
        bubble.reset();
        chat.reset();
        PreMeetingTest::TearDown();
    }

    // Plays one incoming message. The name, text and session are set before popupBubble, because
    // that call is what brings them on screen; a second announce reuses the same bubble and
    // overwrites all three.
    void announce(const std::string& name, const std::string& text, const std::string& session)
    {
        bubble->setUserName(name);
        bubble->setMessage(text);
        bubble->setSessionID(session);
        bubble->popupBubble();
    }
    ui::WindowRef window() { return bubble->window(); }
    bool shown() { return window()->isVisible(); }
    // The place it slides in to on the module's screen (no main window: the main screen).
    ui::Point restingOrigin()
    {
        // The screen's y grows upward, so the bubble rests 20 points from the right edge and 35
        // below the top. A 300 by 60 bubble on a 1440 by 900 screen at the origin would rest at
        // (1120, 805).
        const ui::Rect screen = ui::Screen::mainScreen()->frame();
        const ui::Size size = window()->frame().size;
        return { screen.maxX() - size.width - 20, screen.maxY() - size.height - 35 };
    }
    // Both points are relative to the bubble's own window: this one lies inside it, the one in
    // pointerAway well outside.
    void pointerOnBubble() { sendMouse(window(), ui::EventType::MouseMoved, ui::Point(150, 30)); }
    void pointerAway() { sendMouse(window(), ui::EventType::MouseMoved, ui::Point(-200, -200)); }

    std::shared_ptr<SessionsChatMgr> chat;
    std::shared_ptr<VMChatNotificationWindowController> bubble;
};

TEST_F(VMChatNotificationWindowControllerTest, TwoMessagesTwoSecondsApartSlideInOnceAndLeaveFourSecondsAfterTheSecond)
{
    // Listening starts before the first message and to this window alone, so the count covers the
    // whole slide in. The second message must add no move, as the bubble already stands in place.
    base::test::NotificationRecorder moves({ ui::WindowNotification::DidMove }, window().get());
    announce("Ann", "first", "ann@x");
    advance(2);
    announce("Bob", "second", "bob@x");

    EXPECT_TRUE(shown());
    EXPECT_EQ(moves.count(), 2u) << "put beyond the right edge, then slid in: once";
    EXPECT_EQ(window()->frame().origin, restingOrigin());
    EXPECT_EQ(bubble->fromUserName()->stringValue(), "Bob");
    EXPECT_EQ(bubble->message()->stringValue(), "second");

    // The second message came at 2 s, so the bubble is due to leave at 6 s. It is looked at around
    // 5.9 s and 6.1 s; the first message's own four seconds ended at 4 s, which shows that the
    // stay was restarted.
    advance(3.9);
    EXPECT_TRUE(shown()) << "4 s counted from the second message";
    advance(0.2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(window()->frame().origin.x, ui::Screen::mainScreen()->frame().maxX()) << "slid out to the right";
}

TEST_F(VMChatNotificationWindowControllerTest, ThePointerHoldsTheBubbleUntilOneSecondAfterItLeaves)
{
    announce("Ann", "hello", "ann@x");
    advance(1);
    pointerOnBubble();
    // A minute is far beyond the usual four seconds, so a timer that merely ran on would have
    // closed the bubble by now.
    advance(60);
    EXPECT_TRUE(shown()) << "held while the pointer rests on it";

    pointerAway();
    advance(0.9);
    EXPECT_TRUE(shown());
    advance(0.2);
    EXPECT_FALSE(shown());
}

TEST_F(VMChatNotificationWindowControllerTest, AClickClosesAtOnceAndOpensTheLastSession)
{
    announce("Ann", "hello", "ann@x");
    announce("Bob", "hi", "bob@x");
    // Taken before the click, to be compared with the place where the hidden window is left.
    const ui::Point origin = window()->frame().origin;
    click(window(), ui::Point(295, 3));

    EXPECT_FALSE(shown());
    EXPECT_EQ(window()->frame().origin, origin) << "closed where it stood, without sliding";
    EXPECT_EQ(chat->opened, (std::vector<std::string> { "bob@x" }));
    // Five seconds outlast the normal stay, so a timer left running after the click would show
    // itself here by opening the session again.
    advance(5);
    EXPECT_EQ(chat->opened.size(), 1u);
}

TEST_F(VMChatNotificationWindowControllerTest, WithoutAChatManagerNothingEverShows)
{
    // Replaces the manager given in SetUp by an empty pointer. The announcement must then stop
    // before a timer is made, not just keep the window hidden.
    bubble->setChatMgr({});
    announce("Ann", "hello", "ann@x");
    EXPECT_FALSE(shown());
    EXPECT_EQ(bubble->timer(), nullptr);
    advance(5);
    EXPECT_FALSE(shown());
}

// The running client's chat manager owns a real bubble whose image acts for it.
TEST_F(VMChatNotificationWindowControllerTest, TheModulesChatManagerOwnsTheBubble)
{
    // This one comes from the running module, not from the fixture, so the wiring checked here is
    // the real one.
    auto live = ptmanagers::chatMgr();
    ASSERT_NE(live, nullptr);
    auto owned = live->notifyController();
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->imageView()->actionID(), owned);
}

} // namespace
} // namespace ptui::test
