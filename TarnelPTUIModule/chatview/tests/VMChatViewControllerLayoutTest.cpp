/*
 * Builds chat panes for a person, a group or a meeting room and checks their frames, hidden flags,
 * tooltips and button states after layout, resizing, notices, pop-out and scrolling. Tests set the
 * answers of the messenger and the application first and then make the pane, which reads them
 * while it is set up. What the pane asks of its window is read from the recording host. Delayed
 * work is driven by advance(), so a test can look just before and just after a delay ends, and
 * count what is still pending for the pane.
 */
#include "ChatPaneTestSupport.h"

#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "base/RunLoop.h"
#include "base/UserDefaults.h"
#include "business/IVelaMessenger.h"
#include "chatview/hover/VMChatMoreButton.h"
#include "chatview/pane/VMChatPushOnPushOffButton.h"
#include "core/VMMessageAdapter.h"
#include "ui/Event.h"
#include "core/VPLoader.h"
#include "ui/ProgressIndicator.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PTRootStandIn.h"

namespace ptui::test {
namespace {

// Adds a pane with Bob and an optional shared root with a chat manager. The flag records whether a
// test installed that root, so that only those tests take it away again.
class VMChatViewControllerLayoutTest : public ChatPaneTest {
protected:
    // Clears the shared root before the base class takes down its own objects, because the chat
    // manager in it has a window maker that uses the fixture's host.
    void TearDown() override
    {
        if (m_rootReplaced)
            VPLoader::setSharedInstance(nullptr);
        ChatPaneTest::TearDown();
    }

    // A one-to-one pane with Bob.
    std::shared_ptr<VMChatViewController> bobPane()
    {
        // The contact has to exist before the pane is made for its address.
        peer("bob@x", "Bob");
        return makePane("bob@x");
    }
    // The chat manager of the root, whose chat window is the recording host.
    void installChatMgr()
    {
        // The maker hands out the existing host and makes no window, so whatever the chat manager
        // asks of its chat window ends up in host->calls.
        VMChatMgr::Makers makers;
        makers.chatWindow = [this] { return host; };
        auto chats = VMChatMgr::create(makers);
        // Calls the maker, so the manager has its window before it becomes part of the root.
        chats->createChatWindow();
        installRootWith({ nullptr, nullptr, chats, nullptr, nullptr });
        m_rootReplaced = true;
    }

private:
    bool m_rootReplaced { false };
};

// The maximum leaves the side pane its width: 600 - 160 = 440 and 450 - 160 = 290 with members,
// 600 - 284 = 316 and 450 - 284 = 166 with contents. At 450 minimum and maximum meet, which leaves
// the divider one position.
TEST_F(VMChatViewControllerLayoutTest, SplitViewLimitsFollowTheSidePaneAndTheSize)
{
    auto pane = bobPane();
    auto& main = *pane->mainSplitView();
    auto& conversation = *pane->chatContentSplitView();
    // Width and height are those of the main split view, also in the cases that ask about the
    // conversation split view inside it.
    struct Case {
        const char* name;
        ui::SplitView* splitView;
        bool contents;
        double width, height;
        double minimum, maximum;
    };
    const Case cases[] = {
        { "members, wide", &main, false, 600, 500, 410, 440 },
        { "members, 450 wide", &main, false, 450, 500, 290, 290 },
        { "contents, wide", &main, true, 600, 500, 312, 316 },
        { "contents, 450 wide", &main, true, 450, 500, 166, 166 },
        { "list over input", &conversation, false, 600, 500, 340, 420 },
        // A split view not laid out yet: the proposed positions stay.
        { "members, too narrow", &main, false, 100, 500, -7, -9 },
        { "list over input, too low", &conversation, false, 600, 60, -7, -9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one pane, so each sets the size and both buttons anew.
        main.setFrame(ui::Rect(0, 0, c.width, c.height));
        // The limits depend on which button is on, so the two are set to opposite states before
        // asking.
        pane->contentsButton()->setOn(c.contents);
        pane->membersButton()->setOn(!c.contents);
        // The proposed -7 and -9 are unlike any real limit and unlike each other, so a result
        // equal to them shows that the proposal was handed back unchanged.
        EXPECT_DOUBLE_EQ(pane->constrainMinCoordinate(*c.splitView, -7, 0), c.minimum);
        EXPECT_DOUBLE_EQ(pane->constrainMaxCoordinate(*c.splitView, -9, 0), c.maximum);
    }
    // Only the side pane may collapse; the conversation has to stay visible.
    EXPECT_TRUE(pane->canCollapseSubview(main, *pane->userListContainerView()));
    EXPECT_FALSE(pane->canCollapseSubview(main, *pane->lefContainerView()));
    // When the height changes, the input area keeps its size and the list takes up the difference.
    EXPECT_FALSE(pane->shouldAdjustSizeOfSubview(conversation, *pane->inputTextViewContainer()));
    EXPECT_TRUE(pane->shouldAdjustSizeOfSubview(conversation, *pane->leftView()));
}

TEST_F(VMChatViewControllerLayoutTest, InputAreaIsLaidOutForTheSessionKind)
{
    // widthLess and heightLess tell how much smaller the input box is than its container, and y is
    // its offset inside it.
    struct Case {
        const char* name;
        bool robot, encrypted, fileTransfer, screenCapture;
        double y, widthLess, heightLess;
        bool actionRow;
    };
    // Encryption moves the box by 17 and takes 17 of its height: y goes from 4 to 21, and
    // heightLess from 9 to 26. The action row takes another 25, giving 34 and 51. Without the row
    // the box is 31 narrower than the container, except for a robot, where it is 1.
    const Case cases[] = {
        { "robot", true, false, true, true, 4, 1, 9, false },
        { "encrypted, no file transfer, no screen capture", false, true, false, false, 21, 31, 26, false },
        { "plain, no file transfer, no screen capture", false, false, false, false, 4, 31, 9, false },
        { "plain with the action row", false, false, true, false, 4, 1, 34, true },
        { "encrypted with the action row", false, true, false, true, 21, 1, 51, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These answers have to be in place before the pane is made, since no later call asks for
        // a new layout except in the robot case.
        messenger().setAnswer(&IVelaMessenger::GetMyE2EOption, int32_t(c.encrypted ? 2 : 0));
        messenger().setAnswer(&IVelaMessenger::GetScreenCaptureOption, int32_t(c.screenCapture ? 1 : 0));
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsFileTransferDisabled, !c.fileTransfer);
        auto pane = bobPane();
        // Setting the flag alone does not lay anything out again; the update has to follow it.
        if (c.robot) {
            pane->setIsRobot(true);
            pane->updateInputContainer();
        }
        // Read after the layout and used as the measure, so the expectations hold for any
        // container size.
        const ui::Size container = inputContainer().frame().size;
        const ui::Rect input = pane->inputScrollView()->frame();
        EXPECT_DOUBLE_EQ(input.origin.y, c.y);
        EXPECT_DOUBLE_EQ(input.size.width, container.width - c.widthLess);
        EXPECT_DOUBLE_EQ(input.size.height, container.height - c.heightLess);
        EXPECT_FALSE(pane->inputScrollView()->isHidden());
        EXPECT_EQ(pane->emojiButton()->isHidden(), c.robot);
        // A robot shows no encryption picture even if the option is on.
        EXPECT_EQ(pane->encrypedImageView()->isHidden(), !c.encrypted || c.robot);
        EXPECT_EQ(pane->screenCaptureButton()->isHidden(), c.robot || !c.screenCapture);
        EXPECT_EQ(pane->sendPictureButton()->isHidden(), c.robot || !c.fileTransfer);
        // The row exists exactly when at least one of its two optional buttons is visible, so this
        // ties the expected layout to the buttons.
        EXPECT_EQ(c.actionRow, !pane->screenCaptureButton()->isHidden() || !pane->sendPictureButton()->isHidden());
    }
}

// Each control starts where the one before it ends, so a changed width moves all that follow. The
// arrow sits 1 after its button; the others round up and add 2, so after an end at 40.5 the next
// would start at 43.
TEST_F(VMChatViewControllerLayoutTest, ActionRowFollowsTheScreenshotButtonAndItsArrow)
{
    messenger().setAnswer(&IVelaMessenger::GetScreenCaptureOption, int32_t(1));
    auto pane = bobPane();
    auto right = [](const ui::ViewRef& view) { return view->frame().origin.x + view->frame().size.width; };

    EXPECT_DOUBLE_EQ(pane->screenCaptureButton()->frame().origin.x, 7);
    EXPECT_DOUBLE_EQ(pane->screenCaptureBtnMenu()->frame().origin.x, right(pane->screenCaptureButton()) + 1);
    EXPECT_DOUBLE_EQ(pane->sendPictureButton()->frame().origin.x, std::ceil(right(pane->screenCaptureBtnMenu())) + 2);
    EXPECT_DOUBLE_EQ(pane->sendFileButton()->frame().origin.x, std::ceil(right(pane->sendPictureButton())) + 2);
    EXPECT_DOUBLE_EQ(pane->codeSnippetButton()->frame().origin.x, std::ceil(right(pane->sendFileButton())) + 2);
    // The 20 on top of the minimum width is room around the title, so a longer translation widens
    // the button.
    EXPECT_DOUBLE_EQ(pane->sendPictureButton()->frame().size.width, pane->sendPictureButton()->minimumWidth() + 20);
}

TEST_F(VMChatViewControllerLayoutTest, MeetingRoomsAndBlockedPeersGetNoInputBox)
{
    peer("room@x", "Room");
    // The contact list must name the room before the pane is made, or the pane would be set up as
    // an ordinary chat.
    messenger().setVelaRoomContacts({ QorString("room@x") });
    auto room = makePane("room@x");
    EXPECT_TRUE(room->isVelaRoom());
    EXPECT_TRUE(room->inputScrollView()->isHidden());
    EXPECT_EQ(inputContainer().status(), VMChatViewController::kInputVelaRoom);
    EXPECT_TRUE(room->moreButton()->isHidden());
    EXPECT_TRUE(room->phoneCallButton()->isHidden());

    auto bob = bobPane();
    // As with a robot, the flag takes effect on the input area only with the update after it.
    bob->setIsBlocked(true);
    bob->updateInputContainer();
    EXPECT_TRUE(bob->inputScrollView()->isHidden());
    EXPECT_TRUE(bob->emojiButton()->isHidden());
}

// The first notice would close at 4 s. The second one, shown at 2 s with a delay of 10, replaces
// that and closes at 12 s.
TEST_F(VMChatViewControllerLayoutTest, ANoticeShownTwiceClosesOnceAtTheSecondDelay)
{
    auto pane = bobPane();
    pane->showNotificationWithType(1, std::string("a.txt"), true, 4);
    advance(2);
    pane->showNotificationWithType(2, std::string("b.txt"), true, 10);
    EXPECT_EQ(notifyView().notifyInfo(), 2u);
    EXPECT_EQ(notifyView().fileName(), "b.txt");

    // Reaches 11.9 s, well past the first notice's 4 s. The bar is still there, so the older close
    // was cancelled and did not hit the newer notice.
    advance(9.9);
    EXPECT_FALSE(notifyView().isHidden());
    advance(0.1);
    EXPECT_TRUE(notifyView().isHidden());
    // Nothing may stay scheduled for the pane, or a late close could hide a notice shown
    // afterwards.
    EXPECT_EQ(base::RunLoop::main()->pendingPerformCount(pane.get()), 0u);
}

TEST_F(VMChatViewControllerLayoutTest, TheNoticeBarSitsOnTopOfTheShrunkenList)
{
    auto pane = bobPane();
    const ui::Rect left = pane->leftView()->frame();

    pane->showNotificationWithType(4, std::nullopt, false, 0);
    // The list gives up 36 of its height and keeps its origin, and the bar begins at the height
    // less 36. The bar is thus above the list, with y growing upwards.
    EXPECT_EQ(pane->listScrollView()->frame(),
              ui::Rect(left.origin.x, left.origin.y, left.size.width, left.size.height - 36));
    EXPECT_EQ(notifyView().frame(), ui::Rect(0, left.size.height - 36, left.size.width, 36));

    // A text taller than the bar widens it to the text plus 8.
    std::string longName;
    // 40 times 17 characters make a name of 680, enough to wrap over several lines.
    for (int i = 0; i < 40; ++i)
        longName += "quarterly report ";
    pane->showNotificationWithType(2, longName + ".txt", false, 0);
    // The bar's height follows the text only when the pane is told about the change.
    pane->notifyViewSizeShouldChange();
    const double text = notifyView().heightOfContainer();
    // Makes sure the text is more than 40 high. Otherwise the bar might rightly stay at 36 and the
    // next check would test nothing.
    ASSERT_GT(text - 4, 36);
    // A text 50 high would give a bar of 58, and the bar grows downwards, since its top stays at
    // the upper edge.
    EXPECT_EQ(notifyView().frame(), ui::Rect(0, left.size.height - (text + 8), left.size.width, text + 8));

    pane->closeNotifyView();
    EXPECT_TRUE(notifyView().isHidden());
    EXPECT_EQ(pane->listScrollView()->frame(), left);
}

TEST_F(VMChatViewControllerLayoutTest, TheLoadingNoticeComesBackWhileTheLoadRuns)
{
    auto pane = bobPane();
    // A spinner counts only if it exists, is visible and is animating, so a stopped one left on
    // the bar does not pass.
    auto spinning = [&] {
        auto progress = notifyView().progress();
        return progress && !progress->isHidden() && progress->isAnimating();
    };
    pane->showNotificationWithType(VMChatViewController::kNoticeLoading, std::nullopt, false, 0);
    EXPECT_TRUE(spinning());
    EXPECT_TRUE(notifyView().isAnimation());

    // Closing it while the load still animates keeps it.
    pane->closeNotifyView();
    EXPECT_FALSE(notifyView().isHidden());
    EXPECT_EQ(notifyView().notifyInfo(), VMChatViewController::kNoticeLoading);

    // Another notice over it stops the spinner; once that one closes during
    // the load, the loading notice is back.
    pane->showNotificationWithType(2, std::string("b.txt"), true, 4);
    EXPECT_FALSE(spinning());
    EXPECT_EQ(notifyView().notifyInfo(), 2u);
    // The second notice closes by itself after 4 s. The load has not ended, so closing shows the
    // loading notice and its spinner again and does not hide the bar.
    advance(4);
    EXPECT_FALSE(notifyView().isHidden());
    EXPECT_EQ(notifyView().notifyInfo(), VMChatViewController::kNoticeLoading);
    EXPECT_TRUE(spinning());

    // The load's end clears the animation; then the bar closes.
    notifyView().setIsAnimation(false);
    pane->closeNotifyView();
    EXPECT_TRUE(notifyView().isHidden());
}

// Both notice types leave the same mark of 3, and it is set by the closing and not by the showing.
TEST_F(VMChatViewControllerLayoutTest, ClosingAnEncryptionNoticeRemembersItWasDismissed)
{
    for (uint64_t type : { VMChatViewController::kNoticeDecryptGeneric, VMChatViewController::kNoticeDecryptNamed }) {
        SCOPED_TRACE(type);
        // A new pane for each type starts with the mark at 0, so the second round does not see the
        // first one's result.
        auto pane = bobPane();
        pane->showNotificationWithType(type, std::string("Bob"), false, 0);
        EXPECT_EQ(pane->e2eNotiType(), 0u);
        pane->closeNotifyView();
        EXPECT_EQ(pane->e2eNotiType(), 3u);
        EXPECT_TRUE(notifyView().isHidden());
    }
}

TEST_F(VMChatViewControllerLayoutTest, CommandWClosesATabbedPaneOnly)
{
    auto pane = bobPane();
    pane->onCloseCurrentSession();
    EXPECT_EQ(host->calls, std::vector<std::string> { "removeSession bob@x 0" });

    // Creating the window takes the pane out of the tabs. The variable keeps that window alive
    // through the second close.
    auto single = VMChatSingleChatWindow::create(pane);
    pane->onCloseCurrentSession();
    // The count stays at 1, so the close of a pane in its own window is not passed on to the chat
    // window.
    EXPECT_EQ(host->calls.size(), 1u);
}

TEST_F(VMChatViewControllerLayoutTest, PopOutAndMergeBackGoThroughTheChatWindow)
{
    // Pop-out and merge find the chat window through the shared root, so the manager has to be
    // installed before either is used.
    installChatMgr();
    auto pane = bobPane();
    EXPECT_EQ(pane->dragButton()->toolTip(), "Open in new window");

    pane->shouldShowPopButton(true);
    EXPECT_FALSE(pane->dragButton()->isHidden());
    pane->onPopOut();
    EXPECT_EQ(host->calls, std::vector<std::string> { "popOut bob@x" });
    // The pop button disappears with a delay after the pop-out, so the test waits before it looks.
    advance(0.4);
    EXPECT_TRUE(pane->dragButton()->isHidden());

    // The single-chat window takes the pane as the chat window would.
    auto single = VMChatSingleChatWindow::create(pane);
    // The button's text changes with the window the pane is in, and the same onPopOut then merges
    // back and does not pop out.
    EXPECT_EQ(pane->dragButton()->toolTip(), "Merge back to main window");
    pane->onPopOut();
    EXPECT_EQ(host->calls.back(), "combine bob@x");

    // Back in the chat window's tab.
    pane->setIsTabbedView(true);
    pane->setFatherWindow(host);
    pane->updateDragButtonImage();
    EXPECT_TRUE(pane->isTabbedView());
    EXPECT_EQ(pane->fatherWindow(), host);
    EXPECT_EQ(pane->dragButton()->toolTip(), "Open in new window");
}

TEST_F(VMChatViewControllerLayoutTest, AGroupOpensWithItsMembersUnlessTheyAreHidden)
{
    group("g@conference.x");
    auto team = makePane("g@conference.x");
    const double width = team->mainSplitView()->bounds().size.width;
    // The divider leaves 160 on the right for the members. In a pane 600 wide it would be at 440.
    EXPECT_DOUBLE_EQ(team->mainSplitView()->positionOfDividerAtIndex(0), width - 160);
    EXPECT_TRUE(team->membersButton()->isOn());
    EXPECT_FALSE(team->isHideList());
    EXPECT_TRUE(team->phoneCallButton()->isHidden());
    EXPECT_EQ(team->membersButton()->toolTip(), "Click to hide members");
    // A group of fewer than 13 members has no member search field: the member table takes its room.
    const ui::Size tabs = team->tabView()->frame().size;
    EXPECT_TRUE(team->memberSearchField()->isHidden());
    // Without the search field the table is as wide as the tab and 4 lower than it.
    EXPECT_EQ(team->memberScrollView()->frame(), ui::Rect(0, 4, tabs.width, tabs.height - 4));
    // Opening the pane asks for the group's details exactly once.
    EXPECT_EQ(calls().count(&IVelaMessenger::RefreshGroupInfo), 1u);

    group("h@conference.x");
    // Set before the second pane is made, because the pane decides on opening whether to show the
    // members.
    messenger().setAnswer(&IVelaMessenger::IsGroupMemberListHidden, true);
    auto hidden = makePane("h@conference.x");
    EXPECT_FALSE(hidden->membersButton()->isOn());
    EXPECT_TRUE(hidden->isHideList());
    EXPECT_EQ(hidden->membersButton()->toolTip(), "Click to show members");
}

TEST_F(VMChatViewControllerLayoutTest, TheSidePaneButtonsFollowTheSplitView)
{
    group("g@conference.x");
    auto team = makePane("g@conference.x");
    auto& main = *team->mainSplitView();
    const double width = main.bounds().size.width;

    // A divider at the full width leaves no room for the side pane. That counts as hidden, and
    // both buttons go off although none was clicked.
    main.setPosition(width, 0);
    EXPECT_TRUE(team->isHideList());
    EXPECT_FALSE(team->membersButton()->isOn());
    EXPECT_FALSE(team->contentsButton()->isOn());

    // The selected tab decides which button comes on when the pane is opened again, so it has to
    // be chosen before the divider moves.
    team->tabView()->selectTabViewItemAtIndex(1);
    main.setPosition(width - 284, 0);
    EXPECT_FALSE(team->isHideList());
    EXPECT_TRUE(team->contentsButton()->isOn());
    EXPECT_FALSE(team->membersButton()->isOn());

    // After a window resize a members pane wider than 160 goes back to 160.
    team->tabView()->selectTabViewItemAtIndex(0);
    team->contentsButton()->setOn(false);
    team->membersButton()->setOn(true);
    team->adjustListView();
    EXPECT_DOUBLE_EQ(main.positionOfDividerAtIndex(0), width - 160);
}

// Each click turns over both the menu item's mark and the stored setting. Both are checked after
// each click, so they cannot drift apart.
TEST_F(VMChatViewControllerLayoutTest, TheScreenshotOptionIsStoredAtOnce)
{
    auto pane = bobPane();
    auto item = ui::MenuItem::create("Hide chat windows");
    pane->onHideChatWndMenuClicked(*item);
    EXPECT_EQ(item->state(), ui::ControlState::On);
    EXPECT_TRUE(base::UserDefaults::standardUserDefaults()->boolForKey("kCaptureWithoutChatWindow"));
    pane->onHideChatWndMenuClicked(*item);
    EXPECT_EQ(item->state(), ui::ControlState::Off);
    EXPECT_FALSE(base::UserDefaults::standardUserDefaults()->boolForKey("kCaptureWithoutChatWindow"));
}

TEST_F(VMChatViewControllerLayoutTest, ScrollingChecksTheVisibleListOnceAfterTheLastStep)
{
    auto pane = bobPane();
    auto window = host->window();
    window->contentView()->addSubview(pane->view());
    window->makeKeyAndOrderFront();
    // The list has to be taller than its visible part, or there would be nothing to scroll.
    pane->textView()->setFrameSize(ui::Size(pane->textView()->frame().size.width, 5000));
    auto clip = pane->listScrollView()->contentView();
    // Counts only what is scheduled with this pane as the target, so other delayed work does not
    // disturb the numbers.
    auto pending = [&] { return base::RunLoop::main()->pendingPerformCount(pane.get()); };

    // A tab not shown: nothing is checked.
    host->current = "other@x";
    clip->scrollToPoint(ui::Point(0, 10));
    EXPECT_EQ(pending(), 0u);

    host->current = "bob@x";
    // The steps follow each other faster than the check's delay, so each one replaces the check
    // the step before had scheduled.
    for (double y : { 20.0, 30.0, 40.0 }) {
        clip->scrollToPoint(ui::Point(0, y));
        advance(0.05);
    }
    // One visible-list check, beside the unread marks' reminder update and clean-up each scroll schedules.
    EXPECT_EQ(pending(), 3u);
    advance(0.1);
    // Now 0.15 s have passed since the last step, and the visible-list check has run. The two
    // unread-mark calls take longer and are gone after another second.
    EXPECT_EQ(pending(), 2u);
    advance(1.0);
    EXPECT_EQ(pending(), 0u);
}

TEST_F(VMChatViewControllerLayoutTest, ScrollingRunsTheListsHoverAgain)
{
    auto pane = bobPane();
    auto window = host->window();
    window->contentView()->addSubview(pane->view());
    window->makeKeyAndOrderFront();
    host->current = "bob@x";
    auto list = pane->textView();
    auto text = VMMessageAdapter::init();
    text->m_msgID = "m1";
    text->m_senderID = "bob@x";
    text->m_timeStamp = base::Date::now();
    text->m_msgType = 0;
    text->m_msgBody = "hi";
    text->m_isSupportedMessage = true;
    list->addMessage(text);
    // Taken from the message's real place in the list, so the pointer hits its line whatever the
    // header and date line above it measure.
    const ui::Rect over = list->rectForCharacterIndex(list->findMessageRangeWithMessageID("m1").location);
    const ui::Point pointer { over.origin.x + 1, over.origin.y + over.size.height / 2 };
    // Mouse events carry window coordinates, so the point is converted from the list's own; a null
    // view stands for the window.
    list->mouseMoved(*ui::Event::mouseEvent(ui::EventType::MouseMoved, list->convertPointToView(pointer, nullptr),
                                            window->windowNumber()));
    // The hover has to work once before the scroll, or the check at the end would say nothing
    // about running it again.
    ASSERT_TRUE(list->moreButton() && !list->moreButton()->isHidden());

    list->setFrameSize(ui::Size(list->frame().size.width, 5000));
    // Hidden by hand, so that only a new hover run can bring the button back. No mouse event
    // follows, so the scroll alone has to cause it.
    list->moreButton()->setHidden(true);
    pane->listScrollView()->contentView()->scrollToPoint(ui::Point(0, 10));
    EXPECT_FALSE(list->moreButton()->isHidden()) << "the buttons follow the message under the resting pointer";
}

TEST_F(VMChatViewControllerLayoutTest, WindowStatusSwapsMeetAndInvite)
{
    auto pane = bobPane();
    struct Case {
        int64_t status;
        bool inviteHidden, meetHidden;
    };
    // One pane goes through the cases in this order, so the 0 after 7 shows the swap back and the
    // 2 after it the swap forth again. Only 0 offers the button to start a meeting.
    for (const Case& c : { Case { 1, false, true }, Case { 7, false, true }, Case { 0, true, false }, Case { 2, false, true } }) {
        SCOPED_TRACE(c.status);
        pane->updateWindowStatus(c.status);
        EXPECT_EQ(pane->confStatus(), c.status);
        EXPECT_EQ(pane->returnToMeeting()->isHidden(), c.inviteHidden);
        EXPECT_EQ(pane->startVideoButton()->isHidden(), c.meetHidden);
    }
}

} // namespace
} // namespace ptui::test
