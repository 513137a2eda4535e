// The meeting touch bar: its items by meeting state, their actions, sharing a
// screen from it and the Control Strip item.
#include "toolbar/VPConfMainTouchBar.h"

#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "ToolbarActionStandIns.h"
#include "VCommonUI/VMSpeecher.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorVideoAPI.h"
#include "sim/SimRecord.h"
#include "sim/SimShare.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sharing/VPConfSendingSharingController.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/ControlStrip.h"
#include "ui/PopoverTouchBarItem.h"
#include "ui/Screen.h"
#include "ui/SegmentedControl.h"
#include "ui/SystemInfo.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

using Bar = VPConfMainTouchBar;
using Ids = std::vector<std::string>;

constexpr int32_t kTouchBarShareSending = 2;

// The touch bar of a ready meeting (see ToolbarActionTest), on a machine
// with a touch bar and a Control Strip.
class VPConfMainTouchBarTest : public ToolbarActionTest {
protected:
    // A test that needs a machine without a touch bar turns the first flag off again in its own
    // body. Both flags belong to shared objects, so such a change reaches code that asks them
    // directly.
    void beforeReady() override
    {
        ui::SystemInfo::shared()->setTouchBarAvailable(true);
        ui::ControlStrip::shared()->setAvailable(true);
    }
    // Asks for the shared bar on each call instead of keeping a pointer, so the tests act on the
    // same object the meeting window shows.
    Bar& bar()
    {
        auto* shared = Bar::sharedMainTouchBar();
        EXPECT_NE(shared, nullptr);
        return *shared;
    }
    // Lists the items really built, in order. This can differ from defaultItemIdentifiers(): in
    // the Control Strip test the modal bar lists the recording item but does not build it.
    Ids shownIds(ui::TouchBar& touchBar)
    {
        Ids ids;
        for (const auto& item : touchBar.items())
            ids.push_back(item->identifier());
        return ids;
    }
    // Gives null both when the bar has no such item and when the item's view is of another type,
    // so one null check in a test covers both.
    template <class View>
    std::shared_ptr<View> viewOf(ui::TouchBar& touchBar, const std::string& identifier)
    {
        auto item = touchBar.itemForIdentifier(identifier);
        return item ? std::dynamic_pointer_cast<View>(item->view()) : nullptr;
    }
    // True reports status 2 and false reports 0.
    void setSending(bool sending) { confApp().share().setShareStatus(sending ? kTouchBarShareSending : 0); }
    void setReceiving(bool receiving) { confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, receiving ? 1 : 0); }
    void setShareSettingType(int32_t type) { confApp().share().setShareSettingType(type); }
    void setCloudRecording(bool offered) { confApp().record().answers().set(&IQorRecordAPI::CanStartCloudRecord, offered); }
    // The answer says "disabled", so the sense is reversed: true takes local recording away and
    // false gives it back. setScreenShareOff works the same way.
    void setLocalRecordingOff(bool off) { confApp().confContext().answers().set(&IQorConfContext::IsLocalRecordDisabled, off); }
    void setScreenShareOff(bool off) { confApp().confContext().answers().set(&IQorConfContext::IsScreenShareDisabled, off); }
    // What the sending share was started on: its kind and display.
    static std::pair<int64_t, int64_t> sharedTarget()
    {
        auto sending = managers::sharingSendingController();
        // With no sending controller this gives (0, 0), so a test that expects (2, 7001) also
        // fails when no share was started.
        return sending ? std::pair(sending->sharingType(), sending->sharedDisplayId()) : std::pair<int64_t, int64_t>(0, 0);
    }
};

// The touch bar while the meeting is still connecting.
class VPConfMainTouchBarConnectingTest : public VPConfMainTouchBarTest {
protected:
    // The tests of this fixture begin before the meeting is ready and call makeReady() themselves
    // at the point where the change matters.
    bool readyAtStart() const override { return false; }
};

// Compared as a vector, so the order counts as well as the members. Tests that expect this list
// first turn cloud recording on with setCloudRecording(true).
const Ids kFullMeeting { Bar::kTouchBarItemCofSegmentedAV, Bar::kTouchBarItemCofRecording, Bar::kTouchBarItemCofShareScreen,
                         Bar::kTouchBarItemCofToggleChat, ui::TouchBarItemIdentifier::FlexibleSpace, Bar::kTouchBarItemCofQuit,
                         Bar::kTouchBarItemCofToggleSetting };
// The tail that the restricted states share. The cases below name its three elements one by one
// because an initializer list cannot splice in another vector.
const Ids kLeaveAndSettings { ui::TouchBarItemIdentifier::FlexibleSpace, Bar::kTouchBarItemCofQuit, Bar::kTouchBarItemCofToggleSetting };

TEST_F(VPConfMainTouchBarConnectingTest, BeforeTheMeetingIsReadyOnlyConnectingShowsCentred)
{
    bar().reload();
    EXPECT_EQ(bar().defaultItemIdentifiers(), Ids { Bar::kTouchBarItemCofConnecting });
    EXPECT_EQ(bar().principalItemIdentifier(), Bar::kTouchBarItemCofConnecting);
    auto label = viewOf<ui::TextField>(bar(), Bar::kTouchBarItemCofConnecting);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->stringValue(), "Connecting...");

    // The same bar object lives on through the change, so this second reload must also clear the
    // centred identifier that the first one set.
    makeReady();
    bar().reload();
    EXPECT_TRUE(bar().principalItemIdentifier().empty()) << "the meeting's items are not centred";
}

TEST_F(VPConfMainTouchBarTest, TheItemsFollowTheMeetingState)
{
    setCloudRecording(true);
    struct Case {
        const char* what;
        std::function<void()> set;
        Ids items;
    };
    // Each case changes only the answers the bar asks for; the loop then reloads the bar and
    // compares the whole list. The waiting room expects an empty list, without even the leave
    // item.
    const Case cases[] = {
        { "in the meeting", [] { }, kFullMeeting },
        { "view-only attendee", [this] { confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true); },
          { Bar::kTouchBarItemCofToggleChat, kLeaveAndSettings[0], kLeaveAndSettings[1], kLeaveAndSettings[2] } },
        { "view-only with chat off",
          [this] {
              confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
              confApp().confContext().answers().set(&IQorConfContext::IsChatOff, true);
          },
          kLeaveAndSettings },
        { "waiting room", [this] { confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true); }, {} },
        { "recording and sharing off",
          [this] {
              setCloudRecording(false);
              setLocalRecordingOff(true);
              setScreenShareOff(true);
          },
          { Bar::kTouchBarItemCofSegmentedAV, Bar::kTouchBarItemCofToggleChat, kLeaveAndSettings[0], kLeaveAndSettings[1], kLeaveAndSettings[2] } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        bar().reload();
        EXPECT_EQ(bar().defaultItemIdentifiers(), c.items);
        // Puts back every answer a case may have changed, since the cases share one meeting. If
        // silent mode stayed on after the waiting room, the last case would start from a state
        // that empties the bar. A case that changes another answer needs its reset here too.
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, false);
        confApp().confContext().answers().set(&IQorConfContext::IsChatOff, false);
        confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, false);
        setCloudRecording(true);
        setLocalRecordingOff(false);
        setScreenShareOff(false);
    }
}

TEST_F(VPConfMainTouchBarTest, TheChatItemShowsTheUnreadCountOnlyWhenThereIsOne)
{
    bar().reload();
    auto chatItem = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofToggleChat);
    ASSERT_NE(chatItem, nullptr);
    EXPECT_TRUE(chatItem->isHidden());
    chat->unreadCount = 3;
    // The button was fetched once, before the count changed, so update() has to alter the existing
    // view. These tests use reload() when the list of items should change and update() when only
    // the views should.
    bar().update();
    EXPECT_FALSE(chatItem->isHidden());
    EXPECT_EQ(chatItem->title(), "3");
    chat->unreadCount = 0;
    bar().update();
    EXPECT_TRUE(chatItem->isHidden());
}

TEST_F(VPConfMainTouchBarTest, TheLeaveItemNamesWhatLeavingDoes)
{
    struct Case {
        const char* what;
        bool host;
        bool breakoutRoom;
        const char* title;
    };
    // The breakout room outranks the host role: a host inside one is offered "Leave Breakout
    // Room", not "End Meeting".
    const Case cases[] = {
        { "attendee", false, false, "Leave Meeting" },
        { "host", true, false, "End Meeting" },
        { "host in a breakout room", true, true, "Leave Breakout Room" },
    };
    bar().reload();
    auto quit = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofQuit);
    ASSERT_NE(quit, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, c.host);
        breakout().setInside(c.breakoutRoom);
        bar().update();
        EXPECT_EQ(quit->title(), c.title);
        // The plain and the styled title are both checked, so an update that changed only one of
        // them would fail.
        EXPECT_EQ(quit->attributedTitle().string(), c.title);
        // Clears the windows opened by the case before. The host case leaves the meeting's
        // confirmation open, and the breakout room case then expects it not to show.
        closeLeaveConfirm();
        alerts->leaveBO->window()->orderOut();
        // The toolbar is covered again before each click; otherwise the check for a cleared
        // toolbar could pass on the work of the previous click.
        coverToolbar();
        quit->performClick();
        EXPECT_TRUE(toolbarCleared()) << "tips and caption options go first";
        EXPECT_EQ(leaveConfirmShowing(), !c.breakoutRoom) << "the meeting's leave confirmation";
        EXPECT_EQ(alerts->leaveBOShowing(), c.breakoutRoom) << "the breakout room's own leave window";
    }
}

TEST_F(VPConfMainTouchBarTest, TheAudioAndVideoSegmentsReachTheirManagers)
{
    bar().reload();
    auto segments = viewOf<ui::SegmentedControl>(bar(), Bar::kTouchBarItemCofSegmentedAV);
    ASSERT_NE(segments, nullptr);
    EXPECT_EQ(segments->trackingMode(), ui::SegmentSwitchTracking::Momentary);
    EXPECT_EQ(segments->widthForSegment(0), 56);
    coverToolbar();
    segments->performClickOnSegment(0);
    EXPECT_TRUE(toolbarCleared());
    EXPECT_EQ(calls().count(&IQorAudioAPI::MuteMyAudio), 1u) << "Mute mutes";
    EXPECT_EQ(calls().count(&IQorVideoAPI::StopMyVideo), 0u);
    coverToolbar();
    segments->performClickOnSegment(1);
    EXPECT_TRUE(toolbarCleared());
    EXPECT_EQ(calls().count(&IQorVideoAPI::StopMyVideo), 1u) << "Stop Video stops my video";
    // Call counts add up over the test, so a mute count still at 1 after the second click shows
    // that the video segment did not reach the audio side.
    EXPECT_EQ(calls().count(&IQorAudioAPI::MuteMyAudio), 1u);
}

TEST_F(VPConfMainTouchBarConnectingTest, TheMeetingWindowRefreshesOnlyTheSharedBarAndOnlyWhereBarsExist)
{
    auto window = VPConfMainWindow::initWindow();
    EXPECT_EQ(window->touchBar().get(), &bar()) << "the meeting window shows the shared bar";
    window->reloadTouchBar();
    EXPECT_EQ(bar().defaultItemIdentifiers(), Ids { Bar::kTouchBarItemCofConnecting });

    // The meeting becomes ready while the flag is off, so a reload that went ahead would replace
    // the connecting item. The unchanged list shows that the window held the reload back.
    ui::SystemInfo::shared()->setTouchBarAvailable(false);
    makeReady();
    window->reloadTouchBar();
    EXPECT_EQ(bar().defaultItemIdentifiers(), Ids { Bar::kTouchBarItemCofConnecting }) << "no touch bar on this machine";
    ui::SystemInfo::shared()->setTouchBarAvailable(true);
    // Needed before the reload so that the recording item is offered and the list can match
    // kFullMeeting.
    setCloudRecording(true);
    window->reloadTouchBar();
    EXPECT_EQ(bar().defaultItemIdentifiers(), kFullMeeting);

    auto chatItem = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofToggleChat);
    ASSERT_NE(chatItem, nullptr);
    chat->unreadCount = 5;
    window->updateTouchBar();
    EXPECT_EQ(chatItem->title(), "5");

    // The window now shows a different bar. The unread count goes from 5 to 7, yet the shared
    // bar's chat button must keep its "5".
    window->setTouchBar(ui::TouchBar::create());
    chat->unreadCount = 7;
    window->updateTouchBar();
    EXPECT_EQ(chatItem->title(), "5") << "another bar shows: the shared one is left alone";

    ui::SystemInfo::shared()->setTouchBarAvailable(false);
    // Takes the other bar out of the way, so this last check is about the machine having no touch
    // bar. The unread count is still 7, so a refresh that got through would show in the title.
    window->setTouchBar(nullptr);
    window->updateTouchBar();
    EXPECT_EQ(chatItem->title(), "5") << "no touch bar on this machine";
    window->cleanUp();
}

// Sharing ------------------------------------------------------------------------------

TEST_F(VPConfMainTouchBarTest, WithOneScreenShareStartsSharingItAtOnce)
{
    // The last number of a screen is its display id, which sharedTarget() must give back once the
    // share has started.
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), 25, 0, 1, 7001 } });
    // With setting type 1 an attendee is refused, as the share rules test shows, so the user has
    // to be host for the click to start a share.
    me().info().host = true;
    setShareSettingType(1);
    bar().reload();
    auto share = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofShareScreen);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->title(), "Share Screen");
    share->performClick();
    EXPECT_EQ(calls().last(&IQorShareAPI::EnableVideoShare).arguments, std::tuple(false, false)) << "no camera or sound with the screen";
    EXPECT_EQ(calls().count(&IQorShareAPI::StartShare), 1u);
    EXPECT_EQ(sharedTarget(), (std::pair<int64_t, int64_t>(2, 7001))) << "the screen, by its display";
}

TEST_F(VPConfMainTouchBarTest, WithTwoScreensAPopoverOffersThemByName)
{
    // The second screen begins at x 1440, where the first one's width ends, so the two lie side by
    // side without overlapping.
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), 25, 0, 1, 7001 }, { ui::Rect(1440, 0, 1920, 1080), 0, 0, 1, 7002 } });
    bar().reload();
    // The item itself is fetched, not only its view, because the test also needs its popover state
    // and the bar inside the popover.
    auto item = std::dynamic_pointer_cast<ui::PopoverTouchBarItem>(bar().itemForIdentifier(Bar::kTouchBarItemCofShareScreen));
    ASSERT_NE(item, nullptr);
    auto share = std::dynamic_pointer_cast<ui::Button>(item->collapsedRepresentation());
    share->performClick();
    EXPECT_EQ(calls().count(&IQorShareAPI::StartShare), 0u) << "nothing starts before the user chooses";
    ASSERT_TRUE(item->isPopoverShown());
    EXPECT_EQ(item->popoverSender(), share);
    auto offered = item->popoverTouchBar();
    // The items are numbered from 1 in the order of the screens, so "Screen 2" stands for display
    // 7002.
    EXPECT_EQ(shownIds(*offered), (Ids { "Screen 1", "Screen 2" }));

    // Choosing the second screen shows that the choice is carried through: a share that fell back
    // to the first would report 7001.
    viewOf<ui::Button>(*offered, "Screen 2")->performClick();
    EXPECT_FALSE(item->isPopoverShown());
    EXPECT_EQ(calls().last(&IQorShareAPI::EnableVideoShare).arguments, std::tuple(false, false));
    EXPECT_EQ(calls().count(&IQorShareAPI::StartShare), 1u);
    EXPECT_EQ(sharedTarget(), (std::pair<int64_t, int64_t>(2, 7002))) << "the chosen screen";
}

TEST_F(VPConfMainTouchBarTest, TheShareRulesRefuseOrStop)
{
    struct Case {
        const char* what;
        int32_t settingType;
        bool host;
        bool receiving;
        bool sending;
        // The first flag says whether the click closes the open share selection, the second
        // whether it ends the user's own share, judged by the spoken message.
        bool selectionCloses, stops;
        std::optional<VPAlertManager::AlertField> alert;
    };
    using Field = VPAlertManager::AlertField;
    // With type 0 and another user sharing, an attendee gets the one-button notice and a host gets
    // StopOtherShare. Type 2 gives an attendee the same alert as the host. While the user is
    // sharing, the click stops the share and raises none of these alerts.
    const Case cases[] = {
        { "attendee, host-only sharing", 1, false, false, false, true, false, Field::ShareByHostLocked },
        { "attendee while another shares", 0, false, true, false, false, false, Field::OneButton },
        { "host while another shares", 0, true, true, false, false, false, Field::StopOtherShare },
        { "anyone takes over", 2, false, true, false, false, false, Field::StopOtherShare },
        { "while sharing", 3, false, false, true, false, true, std::nullopt },
    };
    bar().reload();
    auto share = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofShareScreen);
    ASSERT_NE(share, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The user has the share selection open from before.
        setShareSettingType(0);
        // Neutral rules come first so that the selection window can open whatever the case before
        // left behind; the assertion below confirms that it did.
        me().info().host = false;
        setReceiving(false);
        setSending(false);
        managers::shareMgr()->showSelectShareWindow();
        ASSERT_TRUE(managers::shareMgr()->isSelectShareWindowShowing());
        setShareSettingType(c.settingType);
        me().info().host = c.host;
        setReceiving(c.receiving);
        setSending(c.sending);
        // Two cases in a row expect StopOtherShare, so an alert left over from the first would let
        // the second pass even if its click did nothing.
        alerts->cleanUp();
        // The comparison below is with the whole list of spoken strings, so messages from earlier
        // steps must be gone before the click.
        VMSpeecher::clearSpokenStrings();
        share->performClick();
        EXPECT_EQ(!managers::shareMgr()->isSelectShareWindowShowing(), c.selectionCloses);
        EXPECT_EQ(VMSpeecher::spokenStrings() == std::vector<std::string> { "You have stopped screen share" }, c.stops);
        for (auto field : { Field::ShareByHostLocked, Field::OneButton, Field::StopOtherShare }) {
            // An empty optional equals no field, so in the last case all three alerts are required
            // to be hidden.
            EXPECT_EQ(alertShowing(*alerts, field), field == c.alert) << static_cast<int>(field);
        }
        if (c.alert == Field::OneButton) {
            EXPECT_TRUE(alerts->isShareInProgressAlert4AttendeeShowing());
        }
        // In some cases the click leaves the selection open, so it is closed here before the next
        // round.
        managers::shareMgr()->closeSelectShareWindow();
    }
    // The last case turned sending on and nothing here turns it off, so the title returns to
    // "Share Screen" only if the click really ended the share.
    bar().update();
    EXPECT_EQ(share->title(), "Share Screen") << "the user's share stopped";
    setSending(true);
    bar().update();
    EXPECT_EQ(share->title(), "Stop Share") << "the button follows the user's share";
}

// Recording ----------------------------------------------------------------------------

TEST_F(VPConfMainTouchBarTest, RecordingOffersLocalOrCloudOrControlsTheRecording)
{
    // Cloud recording is offered next to local recording, so the first click has two choices and
    // must open the popover instead of starting anything.
    setCloudRecording(true);
    bar().reload();
    auto button = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofRecording);
    auto item = bar().recordPopoverItem();
    ASSERT_TRUE(item && button);
    EXPECT_EQ(item, bar().itemForIdentifier(Bar::kTouchBarItemCofRecording));

    button->performClick();
    ASSERT_TRUE(item->isPopoverShown());
    EXPECT_EQ(shownIds(*item->popoverTouchBar()), (Ids { Bar::kPopoverTouchBarItemLocal, Bar::kPopoverTouchBarItemCloud }));
    // Holding the button has to offer the same choices as tapping it, so both lead to one and the
    // same bar.
    EXPECT_EQ(item->pressAndHoldTouchBar(), item->popoverTouchBar());
    viewOf<ui::Button>(*item->popoverTouchBar(), Bar::kPopoverTouchBarItemCloud)->performClick();
    EXPECT_FALSE(item->isPopoverShown());
    EXPECT_EQ(calls().count(&IQorRecordAPI::StartRecord), 1u) << "the cloud recording starts";

    // There is no reload after this change, so the click itself must look at what is offered now.
    // With one choice left there is nothing to ask, and the start count goes from 1 to 2.
    setLocalRecordingOff(true);
    button->performClick();
    EXPECT_FALSE(item->isPopoverShown()) << "only cloud: started at once";
    EXPECT_EQ(calls().count(&IQorRecordAPI::StartRecord), 2u);

    // From here on a recording is running, so the same button opens the recording controls in its
    // popover instead of starting a third recording.
    confApp().record().answers().set(&IQorRecordAPI::GetMyRecordingStatus, 1);
    confApp().record().answers().set(&IQorRecordAPI::GetMyLocalRecordState, 1);
    button->performClick();
    ASSERT_TRUE(item->isPopoverShown());
    auto controls = viewOf<ui::SegmentedControl>(*item->popoverTouchBar(), Bar::kPopoverTouchBarItemSegmented);
    ASSERT_NE(controls, nullptr);
    controls->performClickOnSegment(1);
    EXPECT_FALSE(item->isPopoverShown());
    EXPECT_EQ(calls().count(&IQorRecordAPI::StopRecord), 1u);
    EXPECT_EQ(calls().last(&IQorRecordAPI::StopRecord).arguments, std::tuple(true)) << "the meeting's recording ends";
}

// The Control Strip ------------------------------------------------------------------------

TEST_F(VPConfMainTouchBarTest, SharingFromTheBackgroundPutsTheAppInTheControlStrip)
{
    auto& strip = *ui::ControlStrip::shared();
    auto* app = ui::Application::sharedApplication();
    bar().reload();
    app->deactivate();
    EXPECT_FALSE(bar().controlStripItemInstalled()) << "not sharing";

    setSending(true);
    // The app is already in the background at this point. It is brought to the front first so that
    // the next deactivate is a real change to the background, this time with a share running.
    app->activateIgnoringOtherApps(true);
    app->deactivate();
    ASSERT_TRUE(bar().controlStripItemInstalled());
    const std::string icon = bar().controlStripItem()->identifier();
    EXPECT_TRUE(strip.isPresentInControlStrip(icon));
    EXPECT_TRUE(strip.modalShowsCloseBoxWhenFrontMost());

    ASSERT_TRUE(strip.pressControlStripItem(icon));
    EXPECT_TRUE(bar().showModel());
    auto modal = strip.systemModalFunctionBar();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal, bar().modelTouchBar());
    // Changed while the modal bar is already showing, so the reload has to pass the new list on to
    // that bar as well.
    setCloudRecording(true);
    bar().reload();
    EXPECT_EQ(modal->defaultItemIdentifiers(), kFullMeeting) << "the modal bar follows the list";
    // The modal bar's list still names the recording item, but its built items leave it out: seven
    // identifiers are listed and six items are shown.
    auto modalIds = shownIds(*modal);
    EXPECT_EQ(std::count(modalIds.begin(), modalIds.end(), Bar::kTouchBarItemCofRecording), 0) << "never a recording control there";
    EXPECT_EQ(modalIds.size(), kFullMeeting.size() - 1);

    // Coming to the front must undo everything the share put up: the Control Strip item, the model
    // flag, the modal bar and the tray entry.
    app->activateIgnoringOtherApps(true);
    EXPECT_FALSE(bar().controlStripItemInstalled());
    EXPECT_FALSE(bar().showModel());
    EXPECT_EQ(strip.systemModalFunctionBar(), nullptr);
    EXPECT_TRUE(strip.systemTrayItems().empty());
}

TEST_F(VPConfMainTouchBarConnectingTest, EightThreadsAskingAtOnceGetOneBar)
{
    // The vector gets its full size before any thread starts and each thread writes only its own
    // slot, so no lock is needed and no slot moves in memory.
    std::vector<Bar*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t index = 0; index < seen.size(); ++index)
        threads.emplace_back([&seen, index] { seen[index] = Bar::sharedMainTouchBar(); });
    // All threads must have finished before the slots are read below; the joins also make their
    // writes visible here.
    for (auto& thread : threads)
        thread.join();
    // Needed beside the size check: eight null pointers would also collapse to a set of size 1.
    EXPECT_NE(seen.front(), nullptr);
    EXPECT_EQ(std::set<Bar*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(seen.front(), Bar::sharedMainTouchBar());
}

} // namespace
} // namespace confui::test
