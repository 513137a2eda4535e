// What the meeting's toolbar view does as the meeting changes around it: the
// level timer, badges, flashes, rectangles, clicks elsewhere and tear-down.
#include "ToolbarActionStandIns.h"

#include "VCommonUI/VMBadgeView.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/VPHCWindowController.h"
#include "toolbar/view/VPConfToolbarTags.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Image.h"

namespace confui::test {
namespace {

using namespace toolbar_tag;

// A missing colour on either side answers false, even when both are missing, so a button without a
// background never matches.
bool toolbarSameColour(const ui::ColorRef& colour, const ui::ColorRef& expected)
{
    return colour && expected && colour->isEqualToColor(*expected);
}

// A missing picture gives an empty name, which lets a failed comparison print a readable
// difference instead of dereferencing null.
std::string toolbarImageName(const ui::ImageRef& image) { return image ? image->name() : ""; }

// A button that never had a badge and one whose badge is hidden both count as showing none.
bool toolbarShowsBadge(const VMButton& button) { return button.badgeView() && !button.badgeView()->isHidden(); }

constexpr int32_t kComputerAudioType = 0;
constexpr int32_t kTelephoneAudioType = 1;

class VPConfToolbarViewEventsTest : public ToolbarActionTest {
protected:
    // The toolbar's menus that are open, by name.
    std::vector<std::string> openMenus() const
    {
        // The names come out in the fixed order of the table, not in the order the menus were
        // opened. A menu counts as open as long as the toolbar holds it.
        std::vector<std::string> open;
        const std::pair<const char*, std::shared_ptr<VMMenu>> menus[] = {
            { "more", toolbar->moreMenu() },   { "video", toolbar->videoOptionMenu() }, { "audio", toolbar->audioOptionMenu() },
            { "record", toolbar->recordMenu() }, { "support", toolbar->supportMenu() }, { "share", toolbar->shareMenu() },
        };
        for (const auto& [name, menu] : menus)
            if (menu)
                open.push_back(name);
        return open;
    }
};


// Points near the button's outer edge fall through to the toolbar. The button is 90 by 40: (88,
// 20) and (80, 30) miss it, while (85, 20) and (45, 2) still hit, so the dead area is narrow at
// the side and reaches further in near one corner.
TEST_F(VPConfToolbarViewEventsTest, TheLeaveButtonsOuterEdgesTakeNoClick)
{
    // Placed from the toolbar's width, which leaves 10 points between the button's right side and
    // the toolbar's end.
    auto leave = showButton(kLeave, ui::Rect(toolbar->bounds().size.width - 100, 0, 90, 40));
    const double w = 90, h = 40;
    struct Case {
        ui::Point inButton;
        bool button;
    };
    const Case cases[] = {
        { { w - 2, h / 2 }, false },
        { { w - 5, h - 20 }, true },
        { { w - 10, h - 10 }, false },
        { { w / 2, 2 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.inButton.x << "," << c.inButton.y);
        // hitTest takes its point in the superview's coordinates, so the button's own point has to
        // be converted first.
        const ui::Point inSuperview = leave->convertPointToView(c.inButton, toolbar->superview().get());
        const ui::ViewRef expected = c.button ? ui::ViewRef(leave) : ui::ViewRef(toolbar);
        EXPECT_EQ(toolbar->hitTest(inSuperview), expected);
    }
}

// Tick 1 puts the flash on and tick 2 takes it off again. While Chat is hidden More takes the
// colour too, but keeps its own picture.
TEST_F(VPConfToolbarViewEventsTest, UnreadChatBehindMoreMakesMoreFlashWithChat)
{
    const auto orange = ui::Color::colorWithDeviceRed(1, 110 / 255.0, 0, 1);
    auto chat = button(kChat);
    auto more = showButton(kMore, ui::Rect(1200, 0, 78, 40));
    chat->setHidden(true);
    // Chat's bit stays set although the button is hidden; that combination is what places Chat
    // behind More.
    toolbar->setButtonState(bitOf(kChat) | bitOf(kMore));

    toolbar->flashChatButtonWithTimerTicket(1);
    EXPECT_TRUE(toolbarSameColour(chat->backgroundColor(), orange));
    EXPECT_EQ(toolbarImageName(chat->normalImage()), "toolbar_chat_flash_normal");
    EXPECT_EQ(toolbarImageName(chat->pressImage()), "toolbar_chat_flash_press");
    EXPECT_TRUE(toolbarSameColour(more->backgroundColor(), orange));
    EXPECT_EQ(toolbarImageName(more->normalImage()), "toolbar_more_normal") << "colours only";

    toolbar->flashChatButtonWithTimerTicket(2);
    EXPECT_FALSE(chat->backgroundColor());
    EXPECT_EQ(toolbarImageName(chat->normalImage()), "toolbar_chat_normal");
    EXPECT_FALSE(more->backgroundColor());

    // Tick 3 is odd like tick 1, so a plain More button here comes from Chat being visible and not
    // from the off phase.
    chat->setHidden(false);
    toolbar->flashChatButtonWithTimerTicket(3);
    EXPECT_FALSE(more->backgroundColor()) << "a visible Chat button flashes alone";
}

// Here the colour follows the unread count and not a timer tick: 2 unread gives orange, and 0
// removes it and brings back the grey title.
TEST_F(VPConfToolbarViewEventsTest, MoreStaysOrangeUntilTheChatIsRead)
{
    auto more = showButton(kMore, ui::Rect(1200, 0, 78, 40));
    button(kChat)->setHidden(true);
    toolbar->setButtonState(bitOf(kChat) | bitOf(kMore));
    chat->unreadCount = 2;
    toolbar->updateMoreButtonBackground();
    EXPECT_TRUE(toolbarSameColour(more->backgroundColor(), ui::Color::colorWithDeviceRed(1, 110 / 255.0, 0, 1)));
    chat->unreadCount = 0;
    toolbar->updateMoreButtonBackground();
    EXPECT_FALSE(more->backgroundColor());
    EXPECT_TRUE(toolbarSameColour(more->normalTitleColor(), ui::Color::colorWithCalibratedRed(220 / 255.0, 220 / 255.0, 220 / 255.0, 1)));
}

TEST_F(VPConfToolbarViewEventsTest, TheLevelShowsOnlyOnUnmutedComputerAudio)
{
    showButton(kAudio, ui::Rect(0, 0, 64, 40));
    // Type 0 with false is unmuted computer audio, the one combination in this test for which the
    // timer runs.
    setMyAudio(0, false);
    toolbar->activeSpeakerChanged();
    ASSERT_TRUE(toolbar->isAudioTimerRunning());
    EXPECT_EQ(toolbarImageName(button(kAudio)->normalImage()), "toolbar_mute_voip_normal") << "level 0";
    confApp().audio().setMicLevel(3);
    // The new level reaches the picture with the next timer tick, a tenth of a second later, so
    // time has to move before the check.
    advance(0.1);
    EXPECT_EQ(toolbarImageName(button(kAudio)->normalImage()), "toolbar_mic_active3");

    setMyAudio(0, true);
    toolbar->activeSpeakerChanged();
    EXPECT_FALSE(toolbar->isAudioTimerRunning());
    EXPECT_EQ(toolbarImageName(button(kAudio)->normalImage()), "toolbar_unmute_voip_normal");

    setMyAudio(1, false);
    toolbar->activeSpeakerChanged();
    EXPECT_FALSE(toolbar->isAudioTimerRunning()) << "telephone audio never starts it";
}

// The timer goes on ticking at an unchanged level, and those ticks must neither replace the
// picture nor ask for a redraw.
TEST_F(VPConfToolbarViewEventsTest, ASteadyLevelLeavesTheAudioButtonAlone)
{
    showButton(kAudio, ui::Rect(0, 0, 64, 40));
    setMyAudio(0, false);
    toolbar->activeSpeakerChanged();
    ASSERT_TRUE(toolbar->isAudioTimerRunning());
    confApp().audio().setMicLevel(2);
    advance(0.1);
    const ui::ImageRef shown = button(kAudio)->normalImage();
    EXPECT_EQ(toolbarImageName(shown), "toolbar_mic_active2");

    // Clears the redraw mark left by the change to level 2, so any mark found after the five ticks
    // was set by them.
    button(kAudio)->setNeedsDisplay(false);
    advance(0.5);
    // Compares the picture objects, not their names, so a fresh picture with the same name would
    // also be noticed.
    EXPECT_EQ(button(kAudio)->normalImage(), shown) << "five ticks at the same level";
    EXPECT_FALSE(button(kAudio)->needsDisplay()) << "nothing to redraw";

    // The level is still 2, so remembering the last level would not be enough to notice this. The
    // picture on the button has to be looked at as well.
    button(kAudio)->setNormalImage(ui::Image::imageWithSize(ui::Size(4, 4)));
    advance(0.1);
    EXPECT_EQ(toolbarImageName(button(kAudio)->normalImage()), "toolbar_mic_active2") << "a picture set elsewhere is replaced";
    confApp().audio().setMicLevel(4);
    advance(0.1);
    EXPECT_EQ(toolbarImageName(button(kAudio)->normalImage()), "toolbar_mic_active4");
}

// Positions fall back in steps: a visible button answers its own rectangle, a hidden one answers
// More's, and with More hidden too the answer is empty.
TEST_F(VPConfToolbarViewEventsTest, AHiddenButtonsRectangleIsMores)
{
    auto video = showButton(kVideoArrow, ui::Rect(100, 0, 20, 40));
    auto more = showButton(kMore, ui::Rect(1200, 0, 78, 40));
    const ui::Rect arrow = toolbar->videoOptionMenuButtonFrame();
    // The expected x is worked out separately, from toolbar to window and then to screen, since
    // the frames are given in screen coordinates.
    EXPECT_EQ(arrow.origin.x, window->convertPointToScreen(toolbar->convertPointToView({ 100, 0 }, nullptr)).x);
    EXPECT_EQ(arrow.size, ui::Size(20, 40));

    button(kChat)->setHidden(true);
    EXPECT_EQ(toolbar->chatButtonFrame(), toolbar->moreButtonFrame());
    EXPECT_EQ(toolbar->chatButtonPosition(), toolbar->moreButtonFrame().origin);
    EXPECT_NE(toolbar->moreButtonFrame(), ui::Rect());
    more->setHidden(true);
    EXPECT_EQ(toolbar->chatButtonFrame(), ui::Rect());
    button(kInvite)->setHidden(true);
    EXPECT_EQ(toolbar->inviteButtonPosition(), ui::Point());
    EXPECT_EQ(toolbar->videoOptionMenuButtonFrame(), arrow) << "a visible button answers its own";
}

// The menus are opened in a different order from the one they close in, so the journal proves a
// fixed closing order with More first.
TEST_F(VPConfToolbarViewEventsTest, AClickElsewhereClosesEveryMenuMoreFirst)
{
    showButton(kAudioArrow, ui::Rect(100, 0, 20, 40));
    showButton(kVideo, ui::Rect(140, 0, 70, 40));
    openMenu(&VPConfToolbarView::setShareMenu, "share");
    openMenu(&VPConfToolbarView::setAudioOptionMenu, "audio");
    openMenu(&VPConfToolbarView::setMoreMenu, "more");
    openMenu(&VPConfToolbarView::setRecordMenu, "record");
    openMenu(&VPConfToolbarView::setVideoOptionMenu, "video");
    openMenu(&VPConfToolbarView::setSupportMenu, "support");
    journal.clear();

    // The press lands on the audio arrow, whose own click toggles its menu. Closing the menu here
    // as well would make that click open it again.
    pressAt(kAudioArrow);
    EXPECT_EQ(openMenus(), std::vector<std::string> { "audio" }) << "left to the arrow's own toggle";
    EXPECT_EQ(journal, (ActionJournal { "menu.close more", "menu.close video", "menu.close record", "menu.close support", "menu.close share" }));

    journal.clear();
    // Video owns no open audio menu, so a press there closes the one that is left. A release does
    // nothing, and a right press counts like a left one.
    pressAt(kVideo, ui::EventType::LeftMouseUp);
    EXPECT_TRUE(journal.empty()) << "only a button press closes";
    pressAt(kVideo, ui::EventType::RightMouseDown);
    EXPECT_EQ(journal, ActionJournal { "menu.close audio" });
    EXPECT_TRUE(openMenus().empty());
}

// The chat badge can be given a number directly or read the unread count itself; both ways, a
// badge needs a number above zero.
TEST_F(VPConfToolbarViewEventsTest, BadgesOfChatAndBreakoutRooms)
{
    auto chatButton = button(kChat);
    toolbar->showChatBadgeWithNumber(3);
    EXPECT_TRUE(toolbarShowsBadge(*chatButton));
    toolbar->showChatBadgeWithNumber(0);
    EXPECT_FALSE(toolbarShowsBadge(*chatButton));
    chat->unreadCount = 2;
    toolbar->updateChatBadge();
    ASSERT_TRUE(toolbarShowsBadge(*chatButton));

    BreakoutRooms::setUnassignedCount(3);
    auto rooms = button(kBreakoutRooms);
    // Three people are unassigned, so it is the hidden button alone that keeps the badge away.
    rooms->setHidden(true);
    toolbar->updateBOBadge();
    EXPECT_FALSE(toolbarShowsBadge(*rooms)) << "never while the button is hidden";
    rooms->setHidden(false);
    toolbar->updateBOBadge();
    ASSERT_TRUE(toolbarShowsBadge(*rooms));
    EXPECT_FALSE(toolbarSameColour(rooms->badgeView()->bgColor(), chatButton->badgeView()->bgColor())) << "lightened";
    BreakoutRooms::setUnassignedCount(0);
    toolbar->updateBOBadge();
    EXPECT_FALSE(toolbarShowsBadge(*rooms));
}

// The tip needs all three at once: audio disabled for the call, computer audio turned off, and me
// not on the telephone. Each later row breaks one of them.
TEST_F(VPConfToolbarViewEventsTest, ThePhoneCallTipShowsOnlyWhenComputerAudioIsCutOff)
{
    struct Case {
        bool disabled;
        bool turnedOff;
        bool telephone;
        bool tip;
    };
    // Each case follows one where the tip shows.
    const Case cases[] = {
        { true, true, false, true },
        { true, true, true, false },
        { true, false, false, false },
        { false, true, false, false },
    };
    auto tips = managers::tipsMgr();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.disabled << c.turnedOff << c.telephone);
        // Every pass first brings the tip up and requires it. A row that expects none then proves
        // that the tip was taken away, not merely that it never came.
        setMyAudio(kComputerAudioType, false);
        confApp().confContext().answers().set(&IQorConfContext::IsDisableAudioForInSipCall, true);
        confApp().confContext().answers().set(&IQorConfContext::IsTurnoffComputerAudioInSipCall, true);
        toolbar->onPTSIPCallStatusChanged();
        ASSERT_TRUE(tips->getIndicatorTipWithTag(VPConfToolbarTipsMgr::kCallHoldsAudioToolbarTipTag));

        confApp().confContext().answers().set(&IQorConfContext::IsDisableAudioForInSipCall, c.disabled);
        confApp().confContext().answers().set(&IQorConfContext::IsTurnoffComputerAudioInSipCall, c.turnedOff);
        setMyAudio(c.telephone ? kTelephoneAudioType : kComputerAudioType, false);
        toolbar->onPTSIPCallStatusChanged();
        EXPECT_EQ(tips->getIndicatorTipWithTag(VPConfToolbarTipsMgr::kCallHoldsAudioToolbarTipTag) != nullptr, c.tip);
    }
}

// The role answer is changed before becomeHost or loseHost is called, because those calls refresh
// the toolbar from the conference's state.
TEST_F(VPConfToolbarViewEventsTest, LosingTheHostRoleRestoresTheParticipantsButton)
{
    confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, true);
    toolbar->becomeHost();
    EXPECT_EQ(button(kLeave)->title(), "End Meeting");
    // Leaves the button in its flashing state on purpose, so that losing the role has a background
    // to remove.
    toolbar->flashParticipantButtonWithTimerTicket(1);
    ASSERT_TRUE(button(kParticipants)->backgroundColor());

    confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, false);
    managers::closedCaptionMgr()->showCCOptionWindow(toolbar->closedCaptionButtonFrame());
    ASSERT_TRUE(managers::closedCaptionMgr()->getCCOptionWindowVisible());
    toolbar->loseHost();
    EXPECT_FALSE(button(kParticipants)->backgroundColor());
    EXPECT_FALSE(managers::closedCaptionMgr()->getCCOptionWindowVisible()) << "the host's caption options go";
    EXPECT_EQ(button(kLeave)->title(), "Leave Meeting");

    // The breakout host role is separate from the meeting's. Losing it turns the same button into
    // a request for help, and gaining it restores the title and pictures.
    toolbar->loseBOHost();
    EXPECT_EQ(button(kBreakoutRooms)->title(), "Ask for Help");
    EXPECT_EQ(toolbarImageName(button(kBreakoutRooms)->normalImage()), "toolbar_askhelp_normal");
    toolbar->becomeBOHost();
    EXPECT_EQ(button(kBreakoutRooms)->title(), "Breakout Rooms");
    EXPECT_EQ(toolbarImageName(button(kBreakoutRooms)->pressImage()), "toolbar_bo_press");
}

TEST_F(VPConfToolbarViewEventsTest, SpokenDescriptions)
{
    // The Audio button's description is written one second after the update, so it is still empty
    // at first and correct once the time has passed.
    setMyAudio(0, true);
    toolbar->updateAudio();
    EXPECT_EQ(button(kAudio)->accessibilityDescription(), "") << "a second later";
    advance(1.0);
    EXPECT_EQ(button(kAudio)->accessibilityDescription(), "Unmute My Audio");
    toolbar->updateVideoButtonAccessibility(true);
    EXPECT_EQ(button(kVideo)->accessibilityDescription(), "Start Video");

    participant(2);
    participant(3);
    EXPECT_EQ(button(kParticipants)->accessibilityLabel(), "Open participants panel, 3 participants");

    EXPECT_EQ(button(kQA)->accessibilityLabel(), "Q&A");
    qa->openQuestions = 2;
    EXPECT_EQ(button(kQA)->accessibilityLabel(), "Q&A, 2 unread questions");
}

// The label says what a click would do, so an open list in its own window is spoken as one to
// close. Being host or co-host adds the word manage.
TEST_F(VPConfToolbarViewEventsTest, PoppedOutTheOpenParticipantsListIsSpokenAsOneToClose)
{
    participant(2);
    participant(3);
    managers::sidePanelMgr()->setPopupParticipantWindowEnalbe(true);
    managers::mainUIMgr()->openParticipantPanel();
    ASSERT_TRUE(managers::plistMgr()->isPlistViewShowing());
    EXPECT_EQ(button(kParticipants)->accessibilityLabel(), "Close participants panel, 3 participants");
    me().answers().set(&IQorUser::IsHostOrCoHost, true);
    EXPECT_EQ(button(kParticipants)->accessibilityLabel(), "Close manage participants panel, 3 participants");
}

TEST_F(VPConfToolbarViewEventsTest, CleanUpLeavesNothingRunning)
{
    showButton(kAudio, ui::Rect(0, 0, 64, 40));
    setMyAudio(0, false);
    // Starts the level timer and also leaves the delayed description pending, which gives cleanUp
    // two things to stop.
    toolbar->updateAudio();
    openMenu(&VPConfToolbarView::setVideoOptionMenu, "video");
    ASSERT_TRUE(toolbar->isAudioTimerRunning());
    // Cleared after the menu is opened, so the journal comparison below sees just what cleanUp
    // does.
    journal.clear();

    toolbar->cleanUp();
    EXPECT_FALSE(toolbar->isAudioTimerRunning());
    EXPECT_EQ(toolbar->buttonState(), 0u);
    EXPECT_TRUE(toolbar->isHidden());
    // With neither target nor action left, a late click on the button can't reach the toolbar that
    // was torn down.
    EXPECT_FALSE(button(kAudio)->target());
    EXPECT_FALSE(button(kAudio)->hasAction());
    EXPECT_EQ(journal, ActionJournal { "menu.close video" });
    EXPECT_EQ(toolbar->videoOptionMenu(), nullptr);
    // One second is the delay after which the description would have been written, so text
    // appearing here would mean the refresh was still alive.
    advance(1.0);
    EXPECT_EQ(button(kAudio)->accessibilityDescription(), "") << "the pending refresh was cancelled";
}

} // namespace
} // namespace confui::test
