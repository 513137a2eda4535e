/*
 * Checks the floating toolbar's buttons while the user shares: which ones show, how they are laid
 * out, their titles and badges, and what their clicks do. Tests set the answers of the simulated
 * meeting, start a share, and call an update such as updateUI or updateBadge after changing state
 * in mid-share. Results are read from the buttons themselves or from the recorded calls to the
 * business interfaces. Own-window mode is entered by stopping the share, hiding the toolbar window
 * and starting again with the setting on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FitToolbarTestSupport.h"
#include "VCommonUI/VMBadgeView.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/UIMgrStandIn.h"
#include "meetingwindow/VMMenu.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "sim/SimUser.h"
#include "VCommonUI/VMUtil.h"
#include "annotation/VMRemoteControlWindowController.h"
#include "sharing/VMRemoteControlMgr.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using V = VMFitToolbarView;

// Reports whatever unread count the test stores in it, so the badge sums can be set exactly. It
// takes effect only after being swapped in as the UI manager's chat manager.
struct BadgeChat final : VPConfChatMgr {
    int32_t getUnreadChatCount() const override { return unread; }
    int32_t unread { 0 };
};

// Adds three helpers to the toolbar fixture: a start in own-window mode, a complete click on a
// button, and a reader for badge text.
class VMFitToolbarViewTest : public FitToolbarTest {
protected:
    // The user shares a whole screen on which the meeting's own windows show.
    void startSendingWithOwnWindows()
    {
        // Both the meeting's permission and the user's own setting are switched on, and both
        // before startSending. A share that is already running has to be stopped first, as the
        // tests below do.
        confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, true);
        VPConfHelper::sharedConfHelper()->setSettingBoolValueForKey("VelaEnableShareVelaWindows", true);
        managers::sharingSendingController()->setSharingType(2);
        startSending();
    }
    void click(long tag)
    {
        auto button = toolbarButton(tag);
        // An ASSERT inside a helper leaves only the helper: if the button is missing the failure
        // is recorded, but the calling test carries on.
        ASSERT_TRUE(button) << tag;
        // The events go straight to the button, so this point need not lie on it. Press and
        // release share the point, and the pointer is placed there too.
        const ui::Point at { 700, 400 };
        moveMouseTo(at);
        button->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, at));
        button->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, at));
    }
    // The badge's text; empty without one.
    std::string badgeOf(long tag) const
    {
        auto button = toolbarButton(tag);
        auto badge = button ? button->badgeView() : nullptr;
        // A missing button, a button without a badge and a hidden badge all give the empty string.
        return badge && !badge->isHidden() ? badge->text().string() : std::string();
    }
};

// Own-window mode keeps only the share-related buttons; with only
// Pause/Resume and More showing the window is exactly as wide as the two
// (made even) and More starts where Pause/Resume ends.
TEST_F(VMFitToolbarViewTest, OwnWindowModeKeepsTheShareButtonsAndTheWidthFollowsThem)
{
    startSending();
    for (long tag : { V::kAudioTag, V::kVideoTag, V::kParticipantTag })
        EXPECT_FALSE(toolbarButton(tag)->isHidden()) << tag << " shows in a plain share";

    stopSending();
    // The toolbar window left from the plain share is taken down first, so the checks below see
    // the toolbar as the new share sets it up.
    fit->hideToolbarWindow();
    startSendingWithOwnWindows();
    ASSERT_TRUE(hub->isEnableShareVelaWindows());
    for (long tag : { V::kAudioTag, V::kVideoTag, V::kParticipantTag, V::kQATag, V::kPollingTag })
        EXPECT_TRUE(toolbarButton(tag)->isHidden()) << tag;
    auto pause = toolbarButton(V::kPauseResumeTag);
    auto more = toolbarButton(V::kMoreTag);
    ASSERT_FALSE(pause->isHidden());
    ASSERT_FALSE(more->isHidden()) << "a screen share can be optimised for video";

    // Everything except the two buttons is hidden by hand, so that the window's width depends on
    // them alone.
    for (long tag : visibleButtons())
        if (tag != V::kPauseResumeTag && tag != V::kMoreTag)
            toolbarButton(tag)->setHidden(true);
    // For a whole-number More width, one of these two widths gives an even sum and the other an
    // odd one. With More at 60, 84 gives 144 and stays, while 85 gives 145 and becomes 146.
    for (double width : { 84.0, 85.0 }) {
        pause->setFrame(ui::Rect(pause->frame().origin, ui::Size { width, pause->frame().size.height }));
        // Read anew in each round, since the window is resized by every redisplay and must grow or
        // shrink around the centre it had just before.
        const double center = toolbar()->frame().midX();
        toolbar()->reDisplayUI();
        const double sum = width + more->frame().size.width;
        const double expected = static_cast<int64_t>(sum) % 2 ? sum + 1 : sum;
        EXPECT_DOUBLE_EQ(toolbar()->frame().size.width, expected) << width;
        EXPECT_DOUBLE_EQ(toolbar()->frame().midX(), center) << "the centre stays";
        // The buttons sit edge to edge from x = 0, so the point added to an odd sum is left free
        // to the right of More.
        EXPECT_DOUBLE_EQ(more->frame().origin.x, pause->frame().maxX());
        EXPECT_DOUBLE_EQ(pause->frame().origin.x, 0);
    }
}

// Cleaning up (the meeting ends after a share) unbinds and takes out every
// button, not every other one.
TEST_F(VMFitToolbarViewTest, CleaningUpTakesOutEveryButton)
{
    startSending();
    auto view = toolbarView();
    ASSERT_TRUE(view);
    // A copy is needed: cleanUp empties the view's own list, and these references keep the buttons
    // alive for the checks afterwards.
    const std::vector<ui::ViewRef> before = view->subviews();
    // Several subviews are needed to notice skipped ones. Removing by a rising index from a
    // shrinking list of three would take the first and third and leave the second.
    ASSERT_GE(before.size(), 3u);
    view->cleanUp();
    EXPECT_TRUE(view->subviews().empty());
    for (const auto& subview : before) {
        EXPECT_FALSE(subview->superview());
        // Only buttons carry an action; a subview of another kind is checked just for having left
        // its parent.
        if (auto button = std::dynamic_pointer_cast<VMButton>(subview)) {
            EXPECT_FALSE(button->hasAction()) << button->tag() << " unbound";
        }
    }
}

// Broadcast shows to the host or a co-host only during a webinar's practice
// session, and its click ends the practice (conference command 102).
TEST_F(VMFitToolbarViewTest, BroadcastShowsToHostsInAPracticeSessionAndEndsIt)
{
    confApp().confContext().flags().broadcastFeatureOn = true;
    startSending();
    struct Case {
        bool host, coHost, practice;
        bool shown;
    };
    // The first two cases show that neither a practice session nor the host role is enough alone.
    // The order matters: the last case leaves the button visible for the click after the loop.
    for (const Case& c : { Case { false, false, true, false }, Case { true, false, false, false }, Case { true, false, true, true },
                           Case { false, true, true, true } }) {
        confApp().user(kMe)->info().host = c.host;
        confApp().user(kMe)->info().coHost = c.coHost;
        confApp().confStatus().setPracticeSessionOn(c.practice);
        // Changing the user's role or the session does not by itself refresh the buttons here; the
        // update applies the new state before it is checked.
        fit->updateUI();
        EXPECT_EQ(!toolbarButton(V::kBroadcastTag)->isHidden(), c.shown) << c.host << c.coHost << c.practice;
    }
    // Earlier calls are forgotten, so the command read below comes from this click and not from
    // starting the share or updating the toolbar.
    calls().clear();
    click(V::kBroadcastTag);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).template arg<0>(), 102);
}

// The participants' badge counts everybody less those in temporary talk,
// and less the waiting room for one who is neither host nor co-host.
TEST_F(VMFitToolbarViewTest, TheParticipantBadgeLeavesOutTemporaryTalkAndForNonHostsTheWaitingRoom)
{
    // One user is put in the waiting room and another in temporary talk, so each exclusion takes
    // away exactly one person.
    confApp().user(kMe + 1)->info().silentModeState = 1;
    confApp().user(kMe + 2)->info().tempTalkAllowed = true;
    startSending();
    struct Case {
        bool host;
        const char* badge;
        const char* title;
    };
    // Four people are in the meeting. The host's count leaves out the one in temporary talk,
    // giving 3; without the host role the waiting user goes too, giving 2.
    for (const Case& c : { Case { false, "2", "Participants" }, Case { true, "3", "Manage Participants" } }) {
        confApp().user(kMe)->info().host = c.host;
        fit->updateUI();
        EXPECT_EQ(badgeOf(V::kParticipantTag), c.badge) << c.host;
        EXPECT_EQ(toolbarButton(V::kParticipantTag)->title(), c.title);
        // The host's longer title needs more room, so the least width rises from 84 to 128 along
        // with it.
        EXPECT_GE(toolbarButton(V::kParticipantTag)->frame().size.width, c.host ? 128 : 84);
    }
}

// Pause/Resume follows the share's pause; when paused its click logs
// "Resume Share" in the FIT category and resumes.
TEST_F(VMFitToolbarViewTest, PauseResumeTitlesAndActsOnThePause)
{
    startSending();
    auto pause = toolbarButton(V::kPauseResumeTag);
    // The share's state and the news of it are separate: setPaused changes what the share reports,
    // and the call on the manager below makes the toolbar take it up.
    setPaused(true);
    fit->sendingSharePausedWithReason(3);
    EXPECT_EQ(fit->sendingSharePausedReason(), 3);
    EXPECT_EQ(pause->title(), "Resume Share");
    // Cleared so that the counts below cover this click alone: exactly one resume and no pause.
    calls().clear();
    click(V::kPauseResumeTag);
    EXPECT_EQ(calls().count(&IQorShareAPI::ResumeShare), 1u);
    EXPECT_EQ(calls().count(&IQorShareAPI::PauseShare), 0u);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments, std::tuple(Qor::CStringT<char>("FIT"), Qor::CStringT<char>("Resume Share"), Qor::CStringT<char>("")));

    // The state changes before the notice here as well, and the button fetched at the start must
    // take the new title in place.
    setPaused(false);
    fit->sendingShareResumed();
    EXPECT_EQ(pause->title(), "Pause Share");
}

// The participants' badge counts everybody here; the More badge is unread
// chat (left out in own-window mode) plus unassigned breakout attendees,
// hidden at 0.
TEST_F(VMFitToolbarViewTest, TheBadgesCountParticipantsAndWhatTheMoreMenuHolds)
{
    auto chat = std::make_shared<BadgeChat>();
    auto ui = UIMgrStandIn::takeOver();
    ui->swap(&VPConfUIMgr::chatMgr, std::shared_ptr<VPConfChatMgr>(chat));
    ui->onConfReady();
    hub = managers::shareMgr();
    fit = hub->getFitMgr();
    startSending();
    EXPECT_EQ(badgeOf(V::kParticipantTag), "4");

    struct Case {
        bool ownWindows;
        int32_t unread, unassigned;
        const char* expected;
    };
    // Unread chat and unassigned attendees add up in a plain share, 3 + 2 = 5. In own-window mode
    // the 3 unread are ignored, which leaves 2, or no badge when nobody is unassigned.
    for (const Case& c : { Case { false, 3, 2, "5" }, Case { false, 0, 0, "" }, Case { true, 3, 2, "2" }, Case { true, 3, 0, "" } }) {
        // The mode changes only with a new share, so the share is restarted just when a case needs
        // the other mode. With this order of cases that happens once, before the third.
        if (c.ownWindows != hub->isEnableShareVelaWindows()) {
            stopSending();
            fit->hideToolbarWindow();
            if (c.ownWindows)
                startSendingWithOwnWindows();
            else
                startSending();
        }
        chat->unread = c.unread;
        // The unassigned count is set through a static call and not on the share, so every case
        // sets it again, zero included, to replace the previous value.
        BreakoutRooms::setUnassignedCount(c.unassigned);
        hub->updateBadge();
        EXPECT_EQ(badgeOf(V::kMoreTag), c.expected) << c.ownWindows << " " << c.unread << " " << c.unassigned;
    }
    fit = nullptr;
    hub = nullptr;
    ui = nullptr;
}

// With the More menu open, a mouse-down off the menu and off the More
// button closes it and starts the delayed slide-in; one inside the More
// button is left to the button.
TEST_F(VMFitToolbarViewTest, TheRemoteControlButtonOpensThePresentersWindowUnderItAndClosesIt)
{
    // The remote-control button needs somebody who can take control, so another participant's
    // capability and the share's acceptance of requests are both set before the share starts.
    auto* eve = confApp().user(kMe + 1);
    eve->answers().set(&IQorUser::GetCapabilities, 1u);
    share().answers().set(&IQorShareAPI::IsControlRequestAccepted, true);
    startSending();
    auto button = toolbarButton(V::kRemoteControlTag);
    ASSERT_TRUE(button);
    ASSERT_FALSE(button->isHidden()) << "someone can take control";
    auto remote = managers::getRemoteControlMgr();
    ASSERT_TRUE(remote);

    click(V::kRemoteControlTag);

    auto list = remote->getRemoteControllUserList();
    ASSERT_TRUE(list) << "the remote-control manager made the presenter's window";
    // The panel is kept in a variable of its own, so its visibility can still be checked after the
    // manager has given up the list.
    auto panel = list->window();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->level(), VMUtil::getPopUpWindowLevel());
    EXPECT_EQ(panel->frame().origin.x, toolbarView()->remoteControlButtonFrame().origin.x);
    // The list holds the one other participant who was given the capability, not everybody in the
    // meeting.
    EXPECT_EQ(list->userlistArray().size(), 1u);
    // An open presenter's window counts as a showing menu for the toolbar, just as the More menu
    // does.
    EXPECT_TRUE(toolbarView()->isMenuShowing());

    click(V::kRemoteControlTag);
    EXPECT_FALSE(remote->getRemoteControllUserList()) << "pressed again, it closes";
    EXPECT_FALSE(panel->isVisible());
}

// Feeds events to the manager's receiveCGEvent to show which of them close an open More menu. The
// test builds the menu itself and hands it to the toolbar view instead of clicking More. A press
// on the More button and a plain mouse move leave it open; a press elsewhere closes it and
// schedules the slide-in.
TEST_F(VMFitToolbarViewTest, AClickElsewhereClosesTheMoreMenu)
{
    startSending();
    auto view = toolbarView();
    auto menu = VMMenu::create();
    menu->addItem(VMMenuItem::initWithTitle("Chat"));
    menu->popUpMenuWithFrame(view->moreControlFrame(), ui::Screen::screens().front());
    view->setMoreControlMenu(menu);
    ASSERT_TRUE(view->isMenuShowing());
    // Delayed calls left from starting the share are dropped, so a pending slide-in later on can
    // only come from the events sent below.
    base::RunLoop::main()->cancelPerforms(static_cast<const base::Object*>(fit.get()));

    const ui::Rect more = view->moreControlFrame();
    // An empty frame has no inside to press, and the first half of the test would then prove
    // nothing about the button.
    ASSERT_FALSE(more.isEmpty());
    const ui::Point inside { more.midX(), more.midY() };
    moveMouseTo(inside);
    fit->receiveCGEvent(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inside));
    EXPECT_TRUE(view->isMenuShowing()) << "left to the button";
    EXPECT_FALSE(slideInPending());

    const ui::Point elsewhere { 20, 20 };
    moveMouseTo(elsewhere);
    fit->receiveCGEvent(*ui::Event::mouseEvent(ui::EventType::MouseMoved, elsewhere));
    EXPECT_TRUE(view->isMenuShowing()) << "only mouse-downs count";
    // A right press counts as well as a left one, at the same point where the move just before had
    // no effect.
    fit->receiveCGEvent(*ui::Event::mouseEvent(ui::EventType::RightMouseDown, elsewhere));
    EXPECT_FALSE(view->isMenuShowing());
    // The view also lets go of the menu object, beyond merely taking it off the screen.
    EXPECT_FALSE(view->moreControlMenu());
    EXPECT_TRUE(slideInPending());
}

} // namespace
} // namespace confui::test
