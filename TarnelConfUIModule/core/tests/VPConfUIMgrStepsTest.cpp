// The UI manager's steps on the meeting brought up for real: what readiness
// tells the managers and in which order, what leaving closes, the toggles
// (participants without video, the self spotlight, the meeting controls),
// the switch between share and videos and the small window forwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/VMAudioMgr.h"
#include "confui/test/ModuleFactory.h"
#include "audio/VMClosedCaptionMgr.h"
#include "base/NotificationCenter.h"
#include "base/Subscriptions.h"
#include "base/test/NotificationRecorder.h"
#include "confui/test/BreakoutRooms.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "business/ITNMeetingItem.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/MeetingWindowsShown.h"
#include "confui/test/ReadyMeeting.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMAuxWindowMainViewController.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "participants/VMInvisibleWindow.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sim/CallLog.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimShare.h"
#include "sim/SimUser.h"
#include "sim/SimMeetingRoster.h"
#include "toolbar/VMShortcuts.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Application.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoMgr.h"

namespace confui::test {
namespace {

using StepLog = std::vector<std::string>;
using SharedStepLog = std::shared_ptr<StepLog>;

// The declared managers (chat, questions and answers) are not made by the
// meeting yet: these write what reaches them into the log. `before` runs
// first at each, to note a step of a real manager seen in another way.
struct StepsChatMgr final : VPConfChatMgr {
    // `before` may be left empty here and closeChat checks for that: the readiness test builds
    // this manager from the log alone, while the leaving test passes a look at the breakout
    // dialogs.
    explicit StepsChatMgr(SharedStepLog log, std::function<void()> before = nullptr) : log(std::move(log)), before(std::move(before)) { }
    void onConfReady() override { log->push_back("chat.onConfReady"); }
    void closeChat() override
    {
        if (before)
            before();
        log->push_back("chat.closeChat");
    }
    SharedStepLog log;
    std::function<void()> before;
};

struct StepsQAMgr final : VMQAUIMgr {
    explicit StepsQAMgr(SharedStepLog log, std::function<void()> before) : log(std::move(log)), before(std::move(before)) { }
    void closeQAWindow() override
    {
        before();
        log->push_back("qa.closeQAWindow");
    }
    SharedStepLog log;
    std::function<void()> before;
};

// Writes into the log, once each, the business calls of the meeting's own
// managers that show a step was taken, under the step's name, as they happen.
// `before` runs first at each of them, to note a step seen in another way.
class StepCalls {
public:
    // The call log is held by reference and must outlive this object. The listener is added in the
    // body, once the members are set, because it captures `this` and may run at the next business
    // call.
    StepCalls(sim::CallLog& calls, SharedStepLog log, std::map<std::string, std::string> steps,
              std::function<void()> before = nullptr)
        : m_calls(calls), m_log(std::move(log)), m_steps(std::move(steps)), m_before(std::move(before))
    {
        m_listener = m_calls.addListener([this](const sim::CallRecord& call) { note(call.operation); });
    }
    // Taking the listener off keeps the call log from calling into a destroyed object. The
    // captured `this` is also why copying is ruled out: a copy would hold the same listener id and
    // remove it a second time.
    ~StepCalls() { m_calls.removeListener(m_listener); }
    StepCalls(const StepCalls&) = delete;
    StepCalls& operator=(const StepCalls&) = delete;

private:
    void note(const std::string& operation)
    {
        // An operation outside the map returns before the insert, so m_seen holds mapped names
        // alone. With DestroyRender mapped, five calls to it give one line, written at the first.
        auto step = m_steps.find(operation);
        if (step == m_steps.end() || !m_seen.insert(operation).second)
            return;
        // A step noticed by state is logged ahead of the call that revealed it; with these two
        // steps swapped it would come out one place too late.
        if (m_before)
            m_before();
        m_log->push_back(step->second);
    }

    sim::CallLog& m_calls;
    SharedStepLog m_log;
    std::map<std::string, std::string> m_steps;
    std::function<void()> m_before;
    std::set<std::string> m_seen;
    sim::CallLog::ListenerId m_listener { 0 };
};

// The UI manager the module brought up over a simulated meeting of three,
// with its own meeting window manager, toolbar and managers.
class UIMgrStepsTest : public MeetingTest {
protected:
    static constexpr uint32_t kMe = 16778240;

    static VPConfUIMgr& ui()
    {
        auto uiMgr = managers::uiMgr();
        EXPECT_NE(uiMgr, nullptr) << "the meeting has no UI manager";
        return *uiMgr;
    }
    static VMMainUIMgr& main()
    {
        auto mainUIMgr = managers::mainUIMgr();
        EXPECT_NE(mainUIMgr, nullptr) << "the meeting has no window manager";
        return *mainUIMgr;
    }
    void joinMeetingOfThree() { ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 3)); }
    // The conference says the meeting of three is ready.
    void readyMeetingOfThree()
    {
        joinMeetingOfThree();
        ASSERT_TRUE(makeMeetingReady(layer()));
    }
    static void showGallery(bool gallery)
    {
        // switchWallViewAction is a toggle, so it is called just when the mode differs from the
        // one asked for; an unconditional call would leave the gallery when it is already on.
        if (main().isWallViewMode() != gallery)
            ui().switchWallViewAction();
        ASSERT_EQ(main().isWallViewMode(), gallery);
    }
    static bool shows(VPConfButtonContainer& buttons, long tag)
    {
        auto button = buttons.viewWithTag(tag);
        return button && !button->isHidden();
    }
    static bool countButtonShows(VPConfButtonContainer& buttons) { return shows(buttons, VPConfButtonContainer::kNoVideoUserTag); }
    static bool unlockButtonShows() { return shows(*main().toolbarController()->buttonContainer(), VPConfButtonContainer::kUnlockTag); }
    // This user sends a share: the sharing hub shows the floating toolbar.
    void sendShare()
    {
        // The simulated conference has its share status before the manager starts sending, and
        // time then passes so that the toolbar is up when the test looks at it.
        confApp().share().setShareStatus(2);
        managers::shareMgr()->startSendingShare();
        advance(1.0);
    }
};

// The declared managers (chat, questions and answers) are not made by the
// meeting yet: the meeting's UI is made again by the loader on a UI manager
// that hands out managers writing what reaches them into the log.
class DeclaredManagersStepsTest : public UIMgrStepsTest {
protected:
    void SetUp() override
    {
        UIMgrStepsTest::SetUp();
        standIn = UIMgrStandIn::takeOver();
        ASSERT_EQ(managers::uiMgr(), standIn);
    }
    void TearDown() override
    {
        standIn = nullptr;
        UIMgrStepsTest::TearDown();
    }

    // For steps seen by looking at state, where several looks in a row may find the same step
    // done. It searches the log itself, so after log->clear() the step can be noted again, which
    // the two rounds of the leaving test rely on.
    void noteOnce(const std::string& step)
    {
        if (std::find(log->begin(), log->end(), step) == log->end())
            log->push_back(step);
    }
    // The windows of the meeting's managers that can be open at once: the
    // typist's caption window for the host, the viewer for a participant.
    void openEveryWindow(bool host)
    {
        confApp().user(kMe)->info().host = host;
        confApp().answers().set(&IQorConfMgrAPI::CanShowCCButton, true);
        managers::audioMgr()->showAudioInfoWindow();
        managers::shareMgr()->showSelectShareWindow();
        managers::shareMgr()->showShareSettingWindow();
        auto captions = managers::closedCaptionMgr();
        captions->showCCOptionWindow(ui::Rect(300, 10, 40, 40));
        captions->openCCWindow();
    }
    // The checks run in a fixed order, so the result can be compared as a list whatever order the
    // windows were opened in.
    static StepLog openWindows()
    {
        StepLog open;
        if (managers::audioMgr()->isAudioInfoWindowVisible())
            open.push_back("audio");
        if (managers::shareMgr()->isSelectShareWindowShowing())
            open.push_back("select share");
        if (managers::shareMgr()->isShareSettingWindowShowing())
            open.push_back("share settings");
        auto captions = managers::closedCaptionMgr();
        if (captions->getCCOptionWindowVisible())
            open.push_back("caption options");
        // The typist's window and the viewer share one entry, so the same expected list serves the
        // host and the participant.
        if (captions->getCCWindowVisible() || captions->isCCRecvWndVisible())
            open.push_back("captions");
        return open;
    }

    std::shared_ptr<UIMgrStandIn> standIn;
    SharedStepLog log { std::make_shared<StepLog>() };
};

// Steps reach one log from three sides: the swapped chat manager writes its own, StepCalls turns
// business calls into steps, and state such as the registered keys is looked at before the next
// step is written. Comparing the whole list checks both that the steps happened and where.
TEST_F(DeclaredManagersStepsTest, ReadinessTellsTheManagersInTheirOrder)
{
    joinMeetingOfThree();
    confApp().confContext().meetingItem()->answers().set(&ITNMeetingItem::IsTspAudio, true);
    standIn->swap(&VPConfUIMgr::chatMgr, std::shared_ptr<VPConfChatMgr>(std::make_shared<StepsChatMgr>(log)));
    // The meeting's style shows its step by asking which style the meeting
    // has, the shortcuts by the keys they hold.
    const auto stepsSeenSoFar = [&] {
        // The first look that finds keys puts the step just before the next logged one. The look
        // at the window notification finds none and the one at GetActiveUserOfMainWindow finds
        // some, which places the step between the two. Keys held before readiness would put it at
        // the front.
        if (!managers::shortCutsMgr()->registeredHotKeys(false).empty())
            noteOnce("shortcuts.onConfReady");
    };
    const StepCalls steps(layer().calls(), log,
                          { { "IsDirectShareMeeting", "style.onConfReady" },
                            { "GetTspAudioInfo", "audio.onConfReady" },
                            { "GetCCHistoryCount", "captions.loadHistoryMsg" },
                            { "GetActiveUserOfMainWindow", "video.updateActiveVideo" } },
                          stepsSeenSoFar);
    // Declared after the lambda and the call listener, the subscriptions are dropped first at the
    // end of the scope, so no notification can reach a callback whose captures are gone.
    base::Subscriptions posted;
    posted.observe("Noti_ConfWindowHandleChanged", nullptr, [&](const base::Notification&) {
        stepsSeenSoFar();
        log->push_back("Noti_ConfWindowHandleChanged");
    });

    standIn->onConfReady();

    // A last look, for keys registered after the video update: the step would then stand at the
    // end and fail the comparison as out of order.
    stepsSeenSoFar();
    const StepLog expected { "style.onConfReady", "audio.onConfReady", "chat.onConfReady", "captions.loadHistoryMsg",
                             "Noti_ConfWindowHandleChanged", "shortcuts.onConfReady", "video.updateActiveVideo" };
    EXPECT_EQ(*log, expected);
    EXPECT_TRUE(standIn->isConfReady());
    EXPECT_TRUE(joinAudioShowsOtherProvidersDialIn()) << "the other provider's dial-in shows";
}

// The breakout manager stays the real one, so its step is read from the screen: the dialog is gone
// by the time the questions window is closed, and breakoutSeenSoFar, run first there, writes the
// first line.
TEST_F(DeclaredManagersStepsTest, LeavingClosesEveryWindowOfTheManagers)
{
    joinMeetingOfThree();
    standIn->onConfReady();
    // The meeting's own breakout manager shows its step by its invitation going.
    const auto breakoutSeenSoFar = [this] {
        if (!BreakoutRooms::anyDialogShows())
            noteOnce("BO.hideAllDlg");
    };
    standIn->swap(&VPConfUIMgr::qaMgr, std::shared_ptr<VMQAUIMgr>(std::make_shared<StepsQAMgr>(log, breakoutSeenSoFar)));
    standIn->swap(&VPConfUIMgr::chatMgr, std::shared_ptr<VPConfChatMgr>(std::make_shared<StepsChatMgr>(log, breakoutSeenSoFar)));
    const StepLog declared { "BO.hideAllDlg", "qa.closeQAWindow", "chat.closeChat" };
    // The host types the captions; a participant reads them in the viewer.
    for (bool host : { true, false }) {
        SCOPED_TRACE(host ? "host" : "participant");
        // Clearing lets noteOnce write the breakout step again. The second round runs on the same
        // UI manager, so leaving has to work when it has been done before.
        log->clear();
        openEveryWindow(host);
        // With the five entries known to be there, the empty list after leaving cannot come from
        // windows that did not open.
        ASSERT_EQ(openWindows(), (StepLog { "audio", "select share", "share settings", "caption options", "captions" }));
        BreakoutRooms(layer()).inviteMe();
        ASSERT_TRUE(BreakoutRooms::anyDialogShows());

        standIn->velaMeetingWillLeave();
        // Catches a dialog that goes after the chat is closed; its line would then come last and
        // differ from the expected order.
        breakoutSeenSoFar();

        EXPECT_EQ(openWindows(), StepLog {});
        EXPECT_EQ(*log, declared);
        EXPECT_EQ(standIn->statusBarMenuMgr(), nullptr) << "without a status-bar manager every window is still closed";
    }
}

TEST_F(UIMgrStepsTest, HidingParticipantsWithoutVideoFlipsTheFlagAndTheCountButton)
{
    readyMeetingOfThree();
    auto buttons = main().toolbarController()->buttonContainer();
    ASSERT_NE(buttons, nullptr);
    struct Case {
        bool hiddenBefore;
        bool gallery;
        bool buttonBefore;
        bool buttonAfter;
    };
    // The button shows afterwards just when the toggle starts hiding participants and the gallery
    // is on, as in the second row. The last row starts with the button shown outside the gallery
    // and still expects it gone.
    const Case cases[] = {
        { false, false, false, false },
        { false, true, false, true },
        { true, true, true, false },
        { true, false, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hidden before " << c.hiddenBefore << ", gallery " << c.gallery);
        confApp().video().setHideNoVideoUsers(c.hiddenBefore);
        showGallery(c.gallery);
        c.buttonBefore ? buttons->showNoVideoUserCountButton() : buttons->hideNoVideoUserCountButton();
        ASSERT_EQ(countButtonShows(*buttons), c.buttonBefore);

        ui().toggleNoVideoUsers();

        EXPECT_EQ(calls().last(&IQorVideoPreferenceAPI::SetHideNoVideoUsers).arguments, std::tuple(!c.hiddenBefore));
        EXPECT_EQ(confApp().video().IsHideNoVideoUsers(), !c.hiddenBefore);
        // The helper's value is the opposite of the stored flag, so after the flip it equals
        // hiddenBefore: hidden before true gives a flag of false and a helper value of true.
        EXPECT_EQ(VPConfHelper::sharedConfHelper()->isShowNoVideoUser(), c.hiddenBefore) << "the lists read the new flag";
        EXPECT_EQ(countButtonShows(*buttons), c.buttonAfter);
    }
}

TEST_F(UIMgrStepsTest, TheSelfSpotlightPostsTheSpeakerWithTwoParticipants)
{
    constexpr uint32_t kOther = kMe + 1;
    // Joining with 1 gives two users, as the assertion below shows, so the last argument counts
    // the others; the call with 2 further down makes the meeting one of three.
    ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 1));
    ASSERT_TRUE(makeMeetingReady(layer()));
    ASSERT_EQ(VMUserHelper::sharedHelper()->getAllUserCount(), 2);
    main().showTypeActiveVideo();
    ASSERT_TRUE(main().isWindowShowingActiveVideo()) << "content " << main().windowContentType();
    confApp().video().answers().set(&IQorVideoControlAPI::GetActiveVideoID, kOther);
    base::test::NotificationRecorder recorder({ "Noti_User_ActiveVideo_For_Deck" });

    confApp().video().setMyVideoSpotlighted(false);
    ui().toggleSpotlightSelf();
    EXPECT_EQ(recorder.count(), 0u) << "not spotlighted: the strip's active user is cleared instead";

    confApp().video().setMyVideoSpotlighted(true);
    ui().toggleSpotlightSelf();
    ASSERT_EQ(recorder.count(), 1u);
    const auto posted = recorder.last();
    ASSERT_TRUE(posted && posted->userInfo());
    const auto* param = posted->userInfo()->find("param");
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->intValue(), static_cast<int64_t>(kOther));
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::GetActiveVideoID).arguments, std::tuple(1));

    // The spotlight is still on here, so the count staying at 1 comes from the larger meeting or
    // the gallery and not from the spotlight.
    showGallery(true);
    ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 2));
    advance(1.0);
    ui().toggleSpotlightSelf();
    EXPECT_EQ(recorder.count(), 1u) << "three participants: nothing";
}

TEST_F(UIMgrStepsTest, MeetingControlsFollowTheAccessibilitySetting)
{
    readyMeetingOfThree();
    sendShare();
    auto fit = managers::getFitMgr();
    ASSERT_TRUE(fit && fit->isToolbarShowing()) << "the sharing toolbar shows while sending";
    // The order matters: the toolbar starts out showing, false has to hide it and true has to
    // bring it back. With true first the toolbar would be showing already and that round would
    // prove nothing.
    for (bool hold : { false, true }) {
        SCOPED_TRACE(hold);
        VPConfHelper::sharedConfHelper()->setSettingBoolValueForKey("VelaAccessibilityNotAllowAutoHidden", hold);

        ui().toggleMeetingControls();
        advance(1.0);

        EXPECT_EQ(fit->isToolbarShowing(), hold) << "held: the sharing toolbar shows; else it hides";
    }
}

TEST_F(UIMgrStepsTest, TheShareSwitchShowsVideosOrTheReceivedShareAndGainsRemoteControl)
{
    readyMeetingOfThree();
    auto panel = VMInvisibleWindow::create(ui::Rect(0, 0, 200, 100), 0);
    panel->orderFront();
    // Reads whether the panel takes the mouse and makes it ignore the mouse again, so a later true
    // has to come from a switch made since the last look.
    const auto controlTaken = [&] {
        const bool taken = !panel->ignoresMouseEvents();
        panel->setIgnoresMouseEvents(true);
        return taken;
    };
    panel->setIgnoresMouseEvents(true);

    ui().updateVideoOrShareMode();
    EXPECT_FALSE(main().isWindowShowingSharing()) << "no share: the videos";
    EXPECT_TRUE(main().isWindowShowingVideo());
    EXPECT_TRUE(controlTaken()) << "the floating panels take the mouse again";

    // The button is put up before the share arrives, so its absence at the end is the switch's
    // doing. There is no second call to updateVideoOrShareMode: the arriving share has to bring
    // the change about by itself.
    main().toolbarController()->showUnlockButton();
    constexpr uint32_t kSharer = kMe + 1;
    ASSERT_TRUE(confApp().share().participantStartsSharing(kSharer));
    advance(1.0);

    EXPECT_EQ(meetingWindowShareUserId(), kSharer);
    EXPECT_TRUE(main().isWindowShowingSharing());
    EXPECT_TRUE(controlTaken());
    EXPECT_FALSE(unlockButtonShows()) << "the unpin button leaves the toolbar";
}

TEST_F(UIMgrStepsTest, OnTwoScreensTheSecondWindowsUnpinButtonIsLaidOutWhenTheListShows)
{
    useTwoScreensForASecondWindow(confApp());
    readyMeetingOfThree();
    ASSERT_TRUE(ui().isDualMode());
    auto aux = managers::auxUIMgr();
    ASSERT_TRUE(aux && aux->mainViewController());
    managers::pinVideoMgr()->showUnlockBtnOnAuxWnd(true);
    auto button = aux->mainViewController()->view()->viewWithTag(VMAuxWindowMainViewController::kUnlockButtonTag);
    ASSERT_TRUE(button && !button->isHidden());
    // The button's own layout is the reference. The moved frame differs from it in place, by 50
    // both ways, and is set to 10 by 10, so leaving it alone and laying it out again can be told
    // apart.
    const ui::Rect laidOut = button->frame();
    const ui::Rect moved(laidOut.origin.x + 50, laidOut.origin.y + 50, 10, 10);

    button->setFrame(moved);
    ui().thumbnailVideoListVisibleChanged(false);
    EXPECT_EQ(button->frame(), moved) << "the list hid: nothing to lay out";

    ui().thumbnailVideoListVisibleChanged(true);
    EXPECT_EQ(button->frame(), laidOut) << "the list shows: the button fits its title again";
}

TEST_F(UIMgrStepsTest, WindowForwardsReachTheStyleAndTheMeetingWindow)
{
    readyMeetingOfThree();
    SharedStepLog log = std::make_shared<StepLog>();
    const StepCalls steps(layer().calls(), log, { { "DestroyRender", "renders destroyed" } });
    ui().destroyAllRenders();
    EXPECT_EQ(*log, StepLog { "renders destroyed" }) << "the style has the meeting window's videos let go of their renders";

    ASSERT_NE(main().mainViewController(), nullptr);
    EXPECT_EQ(VPConfUIMgr::sharedMainContentView(), main().mainViewController()->view());

    // The point is the screen's top left corner with y counted upwards: 0 + 900 gives (0, 900).
    // For the first of the two screens below, 100 + 600 gives (-200, 700); the second would have
    // given (600, 900).
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
    EXPECT_EQ(VPConfUIMgr::getScreenOriginInQuartz(), ui::Point(0, 900));
    ui::Screen::setScreens({ { ui::Rect(-200, 100, 800, 600), ui::Screen::kDefaultMenuBarHeight },
                             { ui::Rect(600, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
    EXPECT_EQ(VPConfUIMgr::getScreenOriginInQuartz(), ui::Point(-200, 700)) << "the first screen's";
}

TEST_F(UIMgrStepsTest, AudioTypeTipsShowWhileSharingOrInTheGalleryOrMinimalView)
{
    readyMeetingOfThree();
    // At this point there is neither gallery nor share, so the gallery switch below is the one
    // change between the two answers.
    EXPECT_FALSE(ui().shouldShowTipWhenAudioTypeChanged());
    showGallery(true);
    EXPECT_TRUE(ui().shouldShowTipWhenAudioTypeChanged()) << "in the gallery";
}

// The meeting as the user sees it: participants without video leave the
// gallery when hiding them is asked for (the settings window's notice), and
// come back when asked again.
class HideNoVideoInGalleryTest : public MeetingTest {
protected:
    // Walks the view tree from the window's content and stops at a hidden view, so a tile inside a
    // hidden container is not counted even if it is not hidden itself. Without a meeting window
    // the count is 0.
    static size_t shownGalleryTiles()
    {
        size_t count = 0;
        std::function<void(const ui::ViewRef&)> walk = [&](const ui::ViewRef& view) {
            if (!view || view->isHidden())
                return;
            // The match is on the exact class name. Renaming the tile class makes the count 0,
            // which the assertion of at least four tiles then reports.
            if (ui::ViewSearch::classNameOf(*view) == "VMConfWallVideoView")
                ++count;
            for (const auto& subview : view->subviews())
                walk(subview);
        };
        if (auto window = managers::confWindow())
            walk(window->contentView());
        return count;
    }
};

TEST_F(HideNoVideoInGalleryTest, HidingParticipantsWithoutVideoTakesTheirTilesOutOfTheGallery)
{
    // The bar is in place before the meeting starts, as it holds no Meeting menu yet and the one
    // chosen below is added while the meeting comes up.
    auto bar = ui::Menu::create();
    bar->addItemWithTitle("Vela");
    app().setMainMenu(bar);
    ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), 16778240, 6)) << "every third of them without video";
    ASSERT_TRUE(layer().raiseConfStatus(8, 0));
    advance(1.0);
    std::string why;
    ASSERT_NE(app().mainMenu()->chooseItemAtPath({ "Meeting", "Gallery View" }, &why), nullptr) << why;
    advance(0.5);
    const size_t everyone = shownGalleryTiles();
    ASSERT_GE(everyone, 4u);

    // The notice carries no wanted state, so it works as a toggle: the first post hides, the
    // second brings back. The count taken before it is the measure for both, fewer tiles at first
    // and then exactly as many.
    base::NotificationCenter::defaultCenter()->post("Noti_HideNoVideoUser");
    advance(0.5);
    EXPECT_TRUE(confApp().video().IsHideNoVideoUsers());
    EXPECT_LT(shownGalleryTiles(), everyone);

    base::NotificationCenter::defaultCenter()->post("Noti_HideNoVideoUser");
    advance(0.5);
    EXPECT_FALSE(confApp().video().IsHideNoVideoUsers());
    EXPECT_EQ(shownGalleryTiles(), everyone);
}

} // namespace
} // namespace confui::test
