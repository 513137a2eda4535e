// The viewing bar's View Options menu: what it holds for the share in front
// of the viewer, and what its items do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FitBarTestSupport.h"
#include "FitMenuTestSupport.h"
#include "annotation/VMAnnotationMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "confui/test/AlertsOnScreen.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sim/SimShareSource.h"
#include "sim/SimUser.h"
#include "video/VPConfVideoMgr.h"

namespace confui::test {
namespace {

using StatusBarView = VMFitStatusView;

constexpr const char* kSideBySide = "Side-by-side Mode";
constexpr const char* kFollow = "Follow presenter's pointer";

struct AttendeeQA final : VMQAUIMgr {
    bool isWebinarAttendee() const override { return true; }
};

// The received share's annotation manager: it can annotate now and notes
// its tool window's requests.
struct ViewerAnnotation final : VMAnnotationMgr {
    explicit ViewerAnnotation(ui::ViewRef view)
        : m_view(std::move(view))
    {
    }
    ui::ViewRef shareView() const override { return m_view; }
    bool isRemoteAnnotationComposerAvailable() const override { return true; }
    bool isAnnoToolWindowShowing() const override { return showing; }
    void hideAnnoToolWindow() override { requests.push_back("hide"); }
    void showAnnoToolWindowBelowStatusWindow(bool below) override { requests.push_back(below ? "show below" : "show"); }
    bool showing { false };
    std::vector<std::string> requests;

private:
    ui::ViewRef m_view;
};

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
    // The view-size group shows (it is left out on one monitor while the
    // meeting window shows video beside the share).
    void withViewSizes() { ui->answer(&VPConfUIMgr::isDualMode, true); }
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
// disabled; a webinar attendee gets neither; pointer following and
// side-by-side mode share one separator.
TEST_F(VMFitStatusViewMenuTest, GroupsFollowEachOtherWithTheirSeparators)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    ASSERT_TRUE(main->isWindowShowingVideo());
    main->answer(&VMMainUIMgr::isShowSharingWithSplitView, false);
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

    ui->swap(&VPConfUIMgr::qaMgr, std::shared_ptr<VMQAUIMgr>(std::make_shared<AttendeeQA>()));
    EXPECT_EQ(menuEntries(view->getReceiveShareMenu()), (Entries { std::string("[x] ") + kFollow, kSideBySide }))
        << "an attendee can neither control nor annotate";

    withViewSizes();
    const Entries sizesFirst = menuEntries(view->getReceiveShareMenu());
    ASSERT_GE(sizesFirst.size(), 8u);
    EXPECT_EQ(Entries(sizesFirst.begin() + 5, sizesFirst.end()), (Entries { "300%", "-", std::string("[x] ") + kFollow }))
        << "no side-by-side mode with two monitors";
}

// Several sharers: after a separator a disabled header, then the sharers
// by name without regard to case, the one in view checked. One source, or
// the single-sharer display, offers none. Choosing the viewed one still
// asks for it.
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
    ui->answer(&VPConfUIMgr::isDualMode, true); // nothing else in the menu but the view sizes
    EXPECT_EQ(menuEntries(view->getReceiveShareMenu()).size(), 6u) << "one source: no shared screens";

    receive(kAlice);
    Entries entries = menuEntries(view->getReceiveShareMenu());
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(Entries(entries.begin() + 6, entries.end()), (Entries { "-", "(off) Shared Screens", "Alice", "[x] bob" }));

    confApp().share().answers().set(&IQorShareAPI::IsSingleShareDisplay, true);
    EXPECT_EQ(menuEntries(view->getReceiveShareMenu()).size(), 6u) << "the single-sharer display";
    confApp().share().answers().set(&IQorShareAPI::IsSingleShareDisplay, false);

    calls().clear();
    std::vector<uint32_t> asked;
    main->watch(&VMMainUIMgr::startReceivingShareWithUserId, [&](uint32_t userId) { asked.push_back(userId); });
    auto menu = openMenu(view);
    choose(menu, StatusBarView::kSharedScreenItem); // the first one: Alice
    EXPECT_EQ(asked, (std::vector<uint32_t> { kAlice }));
    menu = openMenu(view);
    ASSERT_TRUE(menu);
    auto items = menu->itemArray();
    auto bob = std::dynamic_pointer_cast<VMMenuItem>(items.back());
    ASSERT_EQ(bob->title(), "bob");
    bob->sendAction();
    EXPECT_EQ(asked, (std::vector<uint32_t> { kAlice, kBob })) << "the viewed one is asked for again";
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

// Annotate on a share whose sender stopped supporting annotation only logs,
// and the menu stays open; while supported it toggles the tool window.
TEST_F(VMFitStatusViewMenuTest, AnnotateActsOnlyWhileTheSenderSupportsIt)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    receive(kSharer);
    auto annotation = std::make_shared<ViewerAnnotation>(controller()->sharingVideo());
    ui->answer(&VPConfUIMgr::getAnnotationMgrWithShareView, std::shared_ptr<VMAnnotationMgr>(annotation));
    confApp().share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, true);
    auto menu = openMenu(view);
    ASSERT_TRUE(menuItemWithTag(menu, StatusBarView::kAnnotateItem));
    EXPECT_TRUE(menuItemWithTag(menu, StatusBarView::kAnnotateItem)->enable() == false) << "the meeting window shows video beside it";

    confApp().share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, false);
    calls().clear();
    choose(menu, StatusBarView::kAnnotateItem);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments,
              std::tuple(Qor::CStringT<char>("FIT"), Qor::CStringT<char>("Annotate"), Qor::CStringT<char>("")));
    EXPECT_TRUE(annotation->requests.empty());
    EXPECT_EQ(view->moreMenu(), menu) << "the menu stays open";

    confApp().share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, true);
    choose(menu, StatusBarView::kAnnotateItem);
    annotation->showing = true;
    menu = openMenu(view);
    choose(menu, StatusBarView::kAnnotateItem);
    EXPECT_EQ(annotation->requests, (std::vector<std::string> { "show below", "hide" }));
    EXPECT_EQ(view->moreMenu(), nullptr);
}

// The two setting items flip their setting, then the windows follow.
TEST_F(VMFitStatusViewMenuTest, SettingItemsFlipTheirSettingThenTheWindowsFollow)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    auto* helper = VPConfHelper::sharedConfHelper();
    std::vector<std::string> steps;
    ui->watch(&VPConfUIMgr::relayoutUI, [&] { steps.push_back("relayoutUI"); });
    ui->watch(&VPConfUIMgr::toggleMeetingControls, [&] { steps.push_back("toggleMeetingControls"); });
    main->watch(&VMMainUIMgr::switchSplitViewFromMenu, [&] { steps.push_back("switchSplitViewFromMenu"); });

    const bool controlsShown = helper->isVelaRemoteControlAlwaysShowToolbar();
    auto item = VMMenuItem::initWithTitle("Hide meeting controls");
    item->setTag(StatusBarView::kMeetingControlsItem);
    view->onMenuAction(*item);
    EXPECT_NE(helper->isVelaRemoteControlAlwaysShowToolbar(), controlsShown);
    EXPECT_EQ(helper->getBoolSettingValueForKey("VelaRemoteControlAlwaysShowToolbar"), !controlsShown);

    const bool split = helper->shouldShowSharingWithSplitView();
    item->setTag(StatusBarView::kSideBySideItem);
    view->onMenuAction(*item);
    EXPECT_EQ(helper->getBoolSettingValueForKey("VelaShouldShowSharingWithSplitView"), !split);
    EXPECT_EQ(steps, (std::vector<std::string> { "relayoutUI", "toggleMeetingControls", "switchSplitViewFromMenu" }));
}

// Leaving full screen over a viewed share is the user's own choice, kept;
// the video panel hides and the recording's layout follows; pointer
// following switches off, and on again with its tip due again.
TEST_F(VMFitStatusViewMenuTest, WindowItemsActAndCloseTheMenu)
{
    auto view = viewingBar();
    ASSERT_TRUE(view);
    main->answer(&VMMainUIMgr::isFullScreen, true);
    auto item = VMMenuItem::initWithTitle("item");
    item->setTag(StatusBarView::kExitFullScreenItem);
    view->onMenuAction(*item);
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
