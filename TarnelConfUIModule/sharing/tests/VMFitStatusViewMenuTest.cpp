// The viewing bar's View Options menu: what it holds for the share in front
// of the viewer, and what its items do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FitBarTestSupport.h"
#include "FitMenuTestSupport.h"
#include "FitStatusTipText.h"
#include "annotation/VMAnnotationMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorAnnotationAPI.h"
#include "business/IVelaQAComponent.h"
#include "confui/test/AlertsOnScreen.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sim/SimShareSource.h"
#include "sim/SimUser.h"
#include "video/VPConfVideoMgr.h"

namespace confui::test {
namespace {

using StatusBarView = VMFitStatusView;

constexpr const char* kSideBySide = "Side-by-side Mode";
constexpr const char* kFollow = "Follow presenter's pointer";

class VMFitStatusViewMenuTest : public FitBarTest {
protected:
    // The meeting window shows the sharer's share with its bar attached.
    std::shared_ptr<StatusBarView> viewingBar()
    {
        auto window = viewShare();
        return window ? window->statusView() : nullptr;
    }
    // The share's content arrives here: it has a source being received.
    sim::SimShareSource& receive(uint32_t userId)
    {
        auto& source = confApp().share().addReceivedSource(userId);
        source.answers().set(&IQorShareSource::IsReceivingFromSource, true);
        return source;
    }
    // The meeting window switches from the video to the share, as after the
    // user's double click: it shows the share instead of the video, or beside
    // it in side-by-side mode, and the view-size group shows (it is left out
    // on one monitor while the meeting window shows video with the share
    // behind it).
    static void withViewSizes()
    {
        if (mainUIMgr().isWindowShowingVideo())
            mainUIMgr().toggleShowVideoWhenSharing();
        ASSERT_TRUE(!mainUIMgr().isWindowShowingVideo() || mainUIMgr().isShowSharingWithSplitView());
    }
    std::shared_ptr<VMMenu> openMenu(const std::shared_ptr<StatusBarView>& view)
    {
        view->onMoreButtonClicked();
        return view->moreMenu();
    }
    static void choose(const std::shared_ptr<VMMenu>& menu, long tag)
    {
        auto item = menuItemWithTag(menu, tag);
        ASSERT_TRUE(item) << tag;
        item->sendAction();
    }
    static Entries head(const Entries& entries, size_t count) { return Entries(entries.begin(), entries.begin() + std::min(count, entries.size())); }
};

// The view-size group checks the level the share is shown at; a video share
// offers only fitting and its original size.
TEST_F(VMFitStatusViewMenuTest, TheViewSizeGroupChecksTheShownScale)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    withViewSizes();
    struct Case {
        int32_t mode;
        float factor;
        bool video;
        Entries sizes;
    };
    const Case cases[] = {
        { 2, 1.0f, false, { "[x] Fit to Window", "50%", "100% (Original Size)", "150%", "200%", "300%", "-" } },
        { 0, 1.0f, false, { "Fit to Window", "50%", "[x] 100% (Original Size)", "150%", "200%", "300%", "-" } },
        { 0, 4.0f, false, { "Fit to Window", "50%", "100% (Original Size)", "150%", "200%", "300%", "-" } },
        { 0, 0.5f, false, { "Fit to Window", "[x] 50%", "100% (Original Size)", "150%", "200%", "300%", "-" } },
        { 0, 2.0f, true, { "Fit to Window", "[x] Original Size", "-" } },
        { 2, 1.0f, true, { "[x] Fit to Window", "Original Size", "-" } },
    };
    confApp().share().answers().set(&IQorShareAPI::IsControlRequestAccepted, true); // a group follows
    for (const Case& c : cases) {
        confApp().user(kSharer)->info().shareStatus.isVideoShare = c.video ? 1 : 0;
        controller()->onSetShareViewMode1(c.mode, c.mode);
        controller()->setFZoomInZoomOutFactor(c.factor);
        const Entries entries = menuEntries(view->getReceiveShareMenu());
        EXPECT_EQ(head(entries, c.sizes.size()), c.sizes) << c.mode << " " << c.factor << " " << c.video;
    }
}

// On one monitor with the meeting window showing video the view sizes are
// left out: the menu starts with remote control, Annotate is offered but
// disabled; pointer following and side-by-side mode share one separator.
TEST_F(VMFitStatusViewMenuTest, GroupsFollowEachOtherWithTheirSeparators)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    ASSERT_TRUE(mainUIMgr().isWindowShowingVideo());
    ASSERT_FALSE(mainUIMgr().isShowSharingWithSplitView());
    controller()->onSetShareViewMode1(0, 0);
    auto& source = receive(kSharer);
    confApp().share().answers().set(&IQorShareAPI::IsControlRequestAccepted, true);
    confApp().share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, true);
    VPConfHelper::sharedConfHelper()->setShouldSharingWithSplitView(true);
    EXPECT_EQ(menuEntries(view->getReceiveShareMenu()),
              (Entries { "Request Remote Control", "(off) Annotate", "-", std::string("[x] ") + kSideBySide }));

    source.answers().set(&IQorShareSource::IsCursorFollowSupported, true);
    VPConfHelper::sharedConfHelper()->setShouldSharingWithSplitView(false);
    EXPECT_EQ(menuEntries(view->getReceiveShareMenu()),
              (Entries { "Request Remote Control", "(off) Annotate", "-", std::string("[x] ") + kFollow, kSideBySide }));

    withViewSizes();
    const Entries sizesFirst = menuEntries(view->getReceiveShareMenu());
    ASSERT_GE(sizesFirst.size(), 7u);
    EXPECT_EQ(Entries(sizesFirst.begin() + 5, sizesFirst.end()),
              (Entries { "300%", "-", "Request Remote Control", "(off) Annotate", "-", std::string("[x] ") + kFollow, kSideBySide }))
        << "the view sizes come first";
}

// A webinar attendee (the Q&A component says so, through the meeting's Q&A
// manager) can neither control nor annotate a share.
class VMFitStatusViewMenuAttendeeTest : public VMFitStatusViewMenuTest {
protected:
    void beforeStartUp() override
    {
        VMFitStatusViewMenuTest::beforeStartUp();
        confApp().qaComponent().answers().set(&IVelaQAComponent::IsWebinarAttendee, true);
    }
};

TEST_F(VMFitStatusViewMenuAttendeeTest, AWebinarAttendeeGetsNeitherRemoteControlNorAnnotate)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    ASSERT_TRUE(mainUIMgr().isWindowShowingVideo());
    controller()->onSetShareViewMode1(0, 0);
    receive(kSharer).answers().set(&IQorShareSource::IsCursorFollowSupported, true);
    confApp().share().answers().set(&IQorShareAPI::IsControlRequestAccepted, true);
    confApp().share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, true);
    VPConfHelper::sharedConfHelper()->setShouldSharingWithSplitView(false);
    EXPECT_EQ(menuEntries(view->getReceiveShareMenu()), (Entries { std::string("[x] ") + kFollow, kSideBySide }));
}

// Several sharers: after a separator a disabled header, then the sharers
// by name without regard to case, the one in view checked. One source, or
// the single-sharer display, offers none. Choosing one shows it in the
// window, and the recording's layout follows each choice.
TEST_F(VMFitStatusViewMenuTest, SharedScreensListTheSharersByName)
{
    constexpr uint32_t kAlice = 11;
    constexpr uint32_t kBob = 12;
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kAlice, "Alice", true, false));
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kBob, "bob", true, false));
    auto view = viewingBar();
    ASSERT_TRUE(view);
    showShareOf(kBob);
    confApp().share().removeReceivedSource(kSharer); // Bob's is the one share
    withViewSizes();
    const Entries oneSource = menuEntries(view->getReceiveShareMenu());
    EXPECT_EQ(std::count(oneSource.begin(), oneSource.end(), "(off) Shared Screens"), 0) << "one source: no shared screens";

    receive(kAlice);
    Entries entries = menuEntries(view->getReceiveShareMenu());
    ASSERT_EQ(entries.size(), oneSource.size() + 4);
    ASSERT_GE(oneSource.size(), 2u);
    EXPECT_EQ(Entries(entries.end() - 6, entries.end() - 2), (Entries { "-", "(off) Shared Screens", "Alice", "[x] bob" }))
        << "before side-by-side mode";
    EXPECT_EQ(Entries(entries.end() - 2, entries.end()), Entries(oneSource.end() - 2, oneSource.end()));

    confApp().share().answers().set(&IQorShareAPI::IsSingleShareDisplay, true);
    EXPECT_EQ(menuEntries(view->getReceiveShareMenu()), oneSource) << "the single-sharer display";
    confApp().share().answers().set(&IQorShareAPI::IsSingleShareDisplay, false);

    calls().clear();
    auto menu = openMenu(view);
    choose(menu, StatusBarView::kSharedScreenItem); // the first one: Alice
    EXPECT_EQ(controller()->getShareViewUserId(), kAlice);
    EXPECT_EQ(view->moreMenu(), nullptr);
    menu = openMenu(view);
    ASSERT_TRUE(menu);
    std::shared_ptr<VMMenuItem> bob;
    for (const auto& view : menu->itemArray())
        if (auto item = std::dynamic_pointer_cast<VMMenuItem>(view); item && item->title() == "bob")
            bob = item;
    ASSERT_TRUE(bob);
    bob->sendAction();
    EXPECT_EQ(controller()->getShareViewUserId(), kBob);
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), 2u) << "the recording's layout follows each choice";
    EXPECT_EQ(view->moreMenu(), nullptr);
}

// The scale items set the factor and the view mode; Remote Control acts
// only over a viewed share; every item closes the menu.
TEST_F(VMFitStatusViewMenuTest, ScaleItemsSetTheFactorAndTheMode)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    withViewSizes();
    struct Case {
        long tag;
        float factor;
        int32_t mode;
    };
    for (const Case& c : { Case { StatusBarView::kFitToWindowItem, 1.0f, 2 }, Case { StatusBarView::kScale50Item, 0.5f, 0 }, Case { StatusBarView::kScale300Item, 3.0f, 0 } }) {
        controller()->setFZoomInZoomOutFactor(c.tag == StatusBarView::kFitToWindowItem ? 2.0f : 1.0f);
        controller()->onSetShareViewMode1(c.tag == StatusBarView::kFitToWindowItem ? 0 : 2, 0);
        auto menu = openMenu(view);
        ASSERT_TRUE(view->isMenuShowing());
        choose(menu, c.tag);
        EXPECT_FLOAT_EQ(controller()->fZoomInZoomOutFactor(), c.factor) << c.tag;
        EXPECT_EQ(controller()->getReceivedShareMode(), c.mode) << c.tag;
        EXPECT_EQ(view->moreMenu(), nullptr) << c.tag;
    }

    // Remote control acts over a viewed share only: without the privilege it
    // asks the sharer (the request alert shows), with it it gives it up.
    // Ending remote support asks the sharer to stop.
    calls().clear();
    auto item = VMMenuItem::initWithTitle("Remote Control");
    item->setTag(StatusBarView::kRemoteControlItem);
    view->onMenuAction(*item);
    const auto alerts = alertsOnScreen();
    ASSERT_EQ(alerts.size(), 1u) << "the request alert";
    EXPECT_EQ(alerts[0].userId, static_cast<int32_t>(kSharer));
    setRemoteControl(true, false);
    view->onMenuAction(*item);
    EXPECT_EQ(calls().last(&IQorShareAPI::AssignRemoteControlPrivilege).arguments, std::tuple(kSharer, kMe, false));
    confApp().share().answers().set(&IQorShareAPI::GetSharingUserId, kSharer);
    item->setTag(StatusBarView::kStopRemoteSupportItem);
    view->onMenuAction(*item);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RequestRemoteSupport), 1u) << "the sharer is asked to stop";
    controller()->stopSharingView(); // the bar is no longer over a viewed share
    ASSERT_FALSE(view->isViewSharingOnParentWnd());
    calls().clear();
    view->setMoreMenu(VMMenu::create());
    item->setTag(StatusBarView::kRemoteControlItem);
    view->onMenuAction(*item);
    EXPECT_EQ(calls().count(&IQorShareAPI::AssignRemoteControlPrivilege), 0u);
    EXPECT_EQ(view->moreMenu(), nullptr);
}

// The meeting's received shares, each with the module's annotation manager.
using VMFitStatusViewMenuAnnotationTest = VMFitStatusViewMenuTest;

// Annotate on a share whose sender stopped supporting annotation only logs,
// and the menu stays open; while supported it toggles the tool window.
TEST_F(VMFitStatusViewMenuAnnotationTest, AnnotateActsOnlyWhileTheSenderSupportsIt)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    receive(kSharer);
    auto annotation = managers::getAnnotationMgrWithShareView(controller()->sharingVideo());
    ASSERT_TRUE(annotation) << "the meeting window's share view has its annotation manager";
    // The sharer's side draws what viewers annotate.
    confApp().annotation(controller()->sharingVideo().get()).setRemoteComposer(1);
    confApp().share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, true);
    auto menu = openMenu(view);
    ASSERT_TRUE(menuItemWithTag(menu, StatusBarView::kAnnotateItem));
    EXPECT_TRUE(menuItemWithTag(menu, StatusBarView::kAnnotateItem)->enable() == false) << "the meeting window shows video beside it";

    confApp().share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, false);
    calls().clear();
    choose(menu, StatusBarView::kAnnotateItem);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments,
              std::tuple(Qor::CStringT<char>("FIT"), Qor::CStringT<char>("Annotate"), Qor::CStringT<char>("")));
    EXPECT_EQ(calls().count(&IQorAnnotationAPI::SetToolType), 0u);
    EXPECT_FALSE(annotation->toolPanel()) << "no tool window is made";
    EXPECT_EQ(view->moreMenu(), menu) << "the menu stays open";

    confApp().share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, true);
    choose(menu, StatusBarView::kAnnotateItem);
    ASSERT_TRUE(annotation->toolPanel());
    EXPECT_TRUE(annotation->isAnnoToolWindowShowing());
    EXPECT_EQ(calls().last(&IQorAnnotationAPI::SetToolType).arguments, std::tuple(1)) << "the pen is taken";
    EXPECT_EQ(view->moreMenu(), nullptr);

    // While the user annotates with the tool window up, the status bar goes
    // away with the meeting controls (it follows the toolbar), so it offers
    // no menu: annotating ends from the tool window.
    ASSERT_TRUE(view->window());
    EXPECT_FALSE(view->window()->isVisible());
    EXPECT_EQ(view->window()->parentWindow(), nullptr);
    EXPECT_EQ(view->getReceiveShareMenu(), nullptr);
    EXPECT_TRUE(annotation->isAnnoToolWindowShowing());
}

// The two setting items flip their setting, then the windows follow: the
// meeting controls' item lays the window out again and updates the
// controls' showing (which closes the status bar's tips); the side-by-side
// item puts the share beside the videos or back alone.
TEST_F(VMFitStatusViewMenuTest, SettingItemsFlipTheirSettingThenTheWindowsFollow)
{
    ASSERT_TRUE(confApp().share().participantStartsSharing(kSharer));
    advance(1.0);
    ASSERT_EQ(controller()->getShareViewUserId(), kSharer) << "the share arrives in the meeting window";
    auto fitBar = bars()->getFitBar(meetingWindow);
    ASSERT_TRUE(fitBar);
    fitBar->attachStatusWnd();
    auto bar = fitBar->fitWindow();
    ASSERT_TRUE(bar);
    auto view = bar->statusView();
    ASSERT_TRUE(view);
    auto* helper = VPConfHelper::sharedConfHelper();

    const bool split = helper->shouldShowSharingWithSplitView();
    ASSERT_EQ(mainUIMgr().isShowSharingWithSplitView(), split);
    auto item = VMMenuItem::initWithTitle("Side-by-side Mode");
    item->setTag(StatusBarView::kSideBySideItem);
    view->onMenuAction(*item);
    EXPECT_EQ(helper->getBoolSettingValueForKey("VelaShouldShowSharingWithSplitView"), !split);
    EXPECT_EQ(mainUIMgr().isShowSharingWithSplitView(), !split) << "the window follows the setting";
    view->onMenuAction(*item);
    EXPECT_EQ(helper->getBoolSettingValueForKey("VelaShouldShowSharingWithSplitView"), split);
    EXPECT_EQ(mainUIMgr().isShowSharingWithSplitView(), split) << "and back";

    const bool controlsShown = helper->isVelaRemoteControlAlwaysShowToolbar();
    bar->showNewViewShareTipByUserId(kSharer);
    ASSERT_NE(fitStatusTipText(view), "<no tip>");
    item->setTag(StatusBarView::kMeetingControlsItem);
    view->onMenuAction(*item);
    EXPECT_NE(helper->isVelaRemoteControlAlwaysShowToolbar(), controlsShown);
    EXPECT_EQ(helper->getBoolSettingValueForKey("VelaRemoteControlAlwaysShowToolbar"), !controlsShown);
    EXPECT_EQ(fitStatusTipText(view), "<no tip>") << "the controls' showing was updated";
}

// Leaving full screen over a viewed share is the user's own choice, kept;
// the video panel hides and the recording's layout follows; pointer
// following switches off, and on again with its tip due again.
TEST_F(VMFitStatusViewMenuTest, WindowItemsActAndCloseTheMenu)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    mainUIMgr().toggleFullScreen();
    advance(1.0);
    ASSERT_TRUE(mainUIMgr().isFullScreen());
    auto item = VMMenuItem::initWithTitle("item");
    item->setTag(StatusBarView::kExitFullScreenItem);
    view->onMenuAction(*item);
    advance(1.0);
    EXPECT_FALSE(mainUIMgr().isFullScreen());
    EXPECT_TRUE(managers::shareMgr()->isManualExitFullscreen());
    EXPECT_FALSE(managers::userMeetingPreferences()->meetingMainWindowFullscreenStatusByUser());

    auto video = managers::confVideoMgr();
    ASSERT_TRUE(video);
    const bool projector = video->isProjectMode();
    calls().clear();
    item->setTag(StatusBarView::kVideoPanelItem);
    view->onMenuAction(*item);
    EXPECT_NE(video->isProjectMode(), projector);
    EXPECT_GE(calls().count(&IQorRecordAPI::UpdateRecordLayout), 1u) << "the recording's layout follows";
    EXPECT_EQ(calls().count(&IQorRecordAPI::StartRecord), 0u) << "and no recording starts";

    receive(kSharer).answers().set(&IQorShareSource::IsCursorFollowSupported, true);
    view->showTipForFollowPresenterPointer();
    ASSERT_TRUE(view->commonTipWindow());
    view->closeCommonTipWindow();
    view->showTipForFollowPresenterPointer();
    ASSERT_FALSE(view->commonTipWindow()) << "the tip shows once";
    item->setTag(StatusBarView::kFollowPointerItem);
    ASSERT_FALSE(view->isMouseFollowingByAutoScrollingDisabled());
    view->onMenuAction(*item);
    EXPECT_TRUE(view->isMouseFollowingByAutoScrollingDisabled());
    view->onMenuAction(*item);
    EXPECT_FALSE(view->isMouseFollowingByAutoScrollingDisabled());
    view->showTipForFollowPresenterPointer();
    EXPECT_TRUE(view->commonTipWindow()) << "the tip is due again";
}

// Escape in the menu, a mouse-down off the menu and off its button, and a
// second click of the button close it; a mouse-down on the button is left
// to the button.
TEST_F(VMFitStatusViewMenuTest, EscapeAndClicksElsewhereCloseTheMenu)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    auto menu = openMenu(view);
    ASSERT_TRUE(view->isMenuShowing());
    menu->escapeKeyClicked();
    EXPECT_EQ(view->moreMenu(), nullptr);

    openMenu(view);
    const ui::Rect button = view->stopShareButtonFrame();
    ASSERT_FALSE(button.isEmpty());
    const ui::Point onButton { button.midX(), button.midY() };
    moveMouseTo(onButton);
    view->receiveCGEvent(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, onButton));
    EXPECT_TRUE(view->isMenuShowing()) << "left to the button";
    const ui::Point elsewhere { 5, 5 };
    moveMouseTo(elsewhere);
    view->receiveCGEvent(*ui::Event::mouseEvent(ui::EventType::MouseMoved, elsewhere));
    EXPECT_TRUE(view->isMenuShowing()) << "only mouse-downs count";
    view->receiveCGEvent(*ui::Event::mouseEvent(ui::EventType::OtherMouseDown, elsewhere));
    EXPECT_EQ(view->moreMenu(), nullptr);

    openMenu(view);
    view->onMoreButtonClicked();
    EXPECT_EQ(view->moreMenu(), nullptr) << "the second click closes it";
}

} // namespace
} // namespace confui::test
