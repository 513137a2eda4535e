// Starting a share from the share-select window: the item chosen, the
// options, the checks, the computer's sound and remote support.
#include <gtest/gtest.h>

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorShareAPI.h"
#include "confui/test/UIMgrStandIn.h"
#include "sharing/tests/ShareSelectTestSupport.h"
#include "ui/SystemInfo.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// The log entries read "start window display type" and "options sound, video". The types seen here
// are 1 for a window, 2 for a screen, 4 for AirPlay and 5 for a camera, and a 0 stands where there
// is no window or display. Comparing whole logs also checks the order and that nothing else was
// sent.
class VPShareSelectWindowControllerTest : public ShareSelectTest {
protected:
    // Opens the second tab and chooses the computer's sound alone.
    std::shared_ptr<VPShareSelectWindowController> openSoundOnly()
    {
        allowSecondTab(false, true, false, 0);
        auto select = open();
        // The sound item is on the second tab, so the segment is switched before its index is
        // looked up.
        select->selectTypeButton()->performClickOnSegment(1);
        choose(indexOfType(ShareTypeSoundOnly));
        return select;
    }
    // Gathers the user ids in call order. An id of 0 is kept like any other, so a declined request
    // can be told from one that made no call at all.
    std::vector<uint32_t> autoControllers()
    {
        std::vector<uint32_t> ids;
        for (const auto& call : calls().calls(&IQorShareAPI::SetAutoShareController))
            ids.push_back(static_cast<uint32_t>(call.template arg<0>()));
        return ids;
    }
};

TEST_F(VPShareSelectWindowControllerTest, TheRealBringUpMakesTheWindowOnTheFirstShare)
{
    EXPECT_EQ(hub->selectShareMgr(), nullptr) << "made on first use";
    auto select = open();
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->isWindowVisible());
    EXPECT_TRUE(hub->isSelectShareWindowShowing());
    EXPECT_EQ(select->shareSelectWindow()->title(), VPBundleHelper::localizedString("Select a window or an application that you want to share"));
    EXPECT_EQ(select->screenShareButton()->title(), VPBundleHelper::localizedString("LN_Share_21795"));
    EXPECT_TRUE(select->isDataSourceMode()) << "a current system makes the items through the data source";
    EXPECT_EQ(grid()->selectionIndexes(), ui::IndexSet { 0 }) << "nothing shared: the first item";
    // Closing hides the window and clears the selection, so an earlier choice cannot linger into
    // the next opening; the object itself stays usable through the pointer held here.
    hub->closeSelectShareWindow();
    EXPECT_FALSE(select->isWindowVisible());
    EXPECT_TRUE(grid()->selectionIndexes().empty());
}

TEST_F(VPShareSelectWindowControllerTest, AWindowItemStartsItsShareThenTheOptions)
{
    auto select = open();
    choose(indexOfType(ShareTypeWindow));
    // The button's spoken text carries the chosen item's title, so it has to be refreshed whenever
    // the choice changes.
    EXPECT_EQ(select->screenShareButton()->accessibilityDescription(),
              VPBundleHelper::localizedString("LN_Share_21795") + " - Shopping list");
    clickView(select->screenShareButton());
    // The order matters: the share starts first and its options follow. Both options are false
    // because neither box was ticked.
    EXPECT_EQ(sent(), (ShareLog { "start 101 0 1", "options false, false" }));
    EXPECT_FALSE(select->isWindowVisible());
}

TEST_F(VPShareSelectWindowControllerTest, TheVideoBoxTurnsTheSoundBoxOnAndSoundGoesWithTheShare)
{
    auto select = open();
    EXPECT_EQ(select->audioShareCheckBox()->state(), ui::ControlState::Off);
    // One click changes two boxes: the sound box was off a line earlier and is not clicked itself.
    clickView(select->videoShareCheckBox());
    EXPECT_EQ(select->videoShareCheckBox()->state(), ui::ControlState::On);
    EXPECT_EQ(select->audioShareCheckBox()->state(), ui::ControlState::On);
    clickView(select->screenShareButton());
    EXPECT_EQ(sent().back(), "options true, true") << "the sound starts with the video option";
}

TEST_F(VPShareSelectWindowControllerTest, TheBoxesFollowTheSettingsAndTheChoice)
{
    // Both settings are in place before the window opens, since the boxes take their state from
    // them.
    setSoundShareEnabled(true);
    setVideoShareEnabled(true);
    auto select = openSoundOnly();
    EXPECT_EQ(select->audioShareCheckBox()->state(), ui::ControlState::On);
    EXPECT_EQ(select->videoShareCheckBox()->state(), ui::ControlState::On);
    // A disabled box keeps its tick: both still show the settings as On, and just the means to
    // change them is taken away.
    EXPECT_FALSE(select->audioShareCheckBox()->isEnabled()) << "sound alone has no options";
    EXPECT_FALSE(select->videoShareCheckBox()->isEnabled());
}

TEST_F(VPShareSelectWindowControllerTest, SeveralSharersAtOnceHideTheOptionsAndStartWithoutThem)
{
    // Setting type 3 lets several people share at once.
    share().setShareSettingType(3);
    setSoundShareEnabled(true);
    setVideoShareEnabled(true);
    auto select = open();
    EXPECT_TRUE(select->audioShareCheckBox()->isHidden());
    EXPECT_TRUE(select->videoShareCheckBox()->isHidden());
    EXPECT_FALSE(select->disableVideoShareTextField()->isHidden());
    EXPECT_EQ(select->disableVideoShareTextField()->stringValue(),
              VPBundleHelper::localizedString("Options are not available when multiple people can share at the same time"));
    clickView(select->screenShareButton());
    // Both settings are on, yet the options go out as false. Hidden boxes must not pass on a state
    // that the user cannot see.
    EXPECT_EQ(sent().back(), "options false, false");
}

TEST_F(VPShareSelectWindowControllerTest, AWindowThatVanishedKeepsTheWindowOpenWithAnAlert)
{
    auto select = open();
    // The window after the first one, so not window 101.
    choose(indexOfType(ShareTypeWindow) + 1);
    // The chosen window leaves the system's list between the choice and the click. Window 101
    // stays listed, so the failure concerns the chosen window and not an empty list.
    display->setWindows({ listedWindow(101, "Notes", "Shopping list") });
    clickView(select->screenShareButton());
    EXPECT_EQ(alertTexts(), ShareLog { VPBundleHelper::localizedString("Screen sharing has failed to start. Please try again later.") });
    EXPECT_TRUE(sent().empty());
    // The window stays open so that the user can pick something else, unlike the refusal of sound
    // alone, which closes it.
    EXPECT_TRUE(select->isWindowVisible());
}

TEST_F(VPShareSelectWindowControllerTest, SoundAloneWhileReceivingAShareIsRefusedAndTheWindowCloses)
{
    auto select = openSoundOnly();
    // Set after the item is chosen: the received share is looked for when the button is clicked,
    // not when the window opens.
    share().answers().set(&IQorShareAPI::IsReceivingShare, 1);
    clickView(select->screenShareButton());
    EXPECT_EQ(alertTexts(), ShareLog { VPBundleHelper::localizedString("LN_Share_Audio_Error_By_Send_Share_21795") })
        << "the sound cannot be sent beside a received share";
    EXPECT_FALSE(select->isWindowVisible());
    EXPECT_TRUE(calls().calls(&IQorShareAPI::StartPureComputerAudioShare).empty());
}

TEST_F(VPShareSelectWindowControllerTest, SoundAloneStartsTheComputerSoundShare)
{
    auto select = openSoundOnly();
    clickView(select->screenShareButton());
    // Sound alone has a call of its own and leaves no "start" entry, which is why the share log
    // below stays empty.
    EXPECT_EQ(calls().calls(&IQorShareAPI::StartPureComputerAudioShare).size(), 1u);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(select->isWindowVisible());
}

// The sound-capture device is missing and its installation starts: the
// share waits for it on the shared one-second timer.
TEST_F(VPShareSelectWindowControllerTest, TheSoundShareWaitsForTheCaptureDeviceFifteenSecondsAtMost)
{
    // Ticks are counted from 1, so appearsAtTick 0 means that the device never appears. With 3, it
    // is there before the third second passes and the share starts once; with 0, the wait runs out
    // and nothing starts.
    struct Case { int appearsAtTick; size_t starts; };
    for (const Case& c : { Case { 3, 1 }, Case { 0, 0 } }) {
        SCOPED_TRACE(c.appearsAtTick);
        calls().clear();
        passwordPrompt->log.clear();
        setSoundDeviceInstalled(false);
        auto select = openSoundOnly();
        clickView(select->screenShareButton());
        // The window is opened and the button clicked again while the first wait is still running.
        // That asks for the installation a second time, but must not add a second wait, which
        // would start the share twice.
        select = openSoundOnly();
        clickView(select->screenShareButton());
        EXPECT_EQ(soundDeviceInstalls(), 2u);
        auto* timer = VMTimer::shareTimer_1_0();
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->isExistObserver(select.get(), VPShareSelectWindowController::kAudioDeviceTimerTag)) << "one observer, not two";
        // Sixteen seconds go one past the fifteen-second limit, so a wait that never ends would
        // still be found by the check after the loop.
        for (int tick = 1; tick <= 16; ++tick) {
            if (tick == c.appearsAtTick)
                setSoundDeviceInstalled(true);
            advance(1.0);
        }
        EXPECT_EQ(calls().calls(&IQorShareAPI::StartPureComputerAudioShare).size(), c.starts);
        // The observer has to be gone in both cases, after a start as well as after giving up;
        // otherwise the shared timer would go on calling the controller.
        EXPECT_FALSE(timer->isExistObserver(select.get(), VPShareSelectWindowController::kAudioDeviceTimerTag));
    }
}

TEST_F(VPShareSelectWindowControllerTest, AnOldSystemOrARefusedInstallationDoesNotWait)
{
    struct Case { int minor; bool installStarts; };
    // The two reasons are tried apart: version 10.9 with an installation that would start, and
    // 10.15 with one that is refused. In both there is no device to wait for, so the share is
    // tried straight away.
    for (const Case& c : { Case { 9, true }, Case { 15, false } }) {
        calls().clear();
        ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, c.minor, 0 });
        setSoundDeviceInstalled(false);
        setInstallRefused(!c.installStarts);
        auto select = openSoundOnly();
        clickView(select->screenShareButton());
        EXPECT_FALSE(VMTimer::shareTimer_1_0()->isExistObserver(select.get(), VPShareSelectWindowController::kAudioDeviceTimerTag));
        EXPECT_EQ(calls().calls(&IQorShareAPI::StartPureComputerAudioShare).size(), 1u) << "the share is tried at once";
    }
}

TEST_F(VPShareSelectWindowControllerTest, ADesktopRequestOnOneScreenSharesItWithoutTheWindow)
{
    // The second argument is the kind of request: 1 asks for a desktop and 2 for an application.
    hub->prepareStartShareWithRequestUserId(77, 1);
    const uint32_t screen = ui::Screen::screens().front()->displayId();
    // A screen share has no window, so the first number is 0 and the display's id comes second.
    EXPECT_EQ(sent(), ShareLog { "start 0 " + std::to_string(screen) + " 2" });
    EXPECT_EQ(autoControllers(), std::vector<uint32_t> { 77 });
    // The controller is made even though its window never shows, because the request runs through
    // it.
    ASSERT_NE(controller(), nullptr);
    EXPECT_FALSE(controller()->isWindowVisible());
}

TEST_F(VPShareSelectWindowControllerTest, ADesktopRequestOnTwoScreensOffersTheScreensToConfirm)
{
    useTwoScreens();
    hub->prepareStartShareWithRequestUserId(77, 1);
    auto select = controller();
    ASSERT_TRUE(select && select->isWindowVisible());
    // The request narrows the items to the two screens; windows and the other kinds are left out.
    EXPECT_EQ(types(), (std::vector<int32_t> { 2, 2 }));
    EXPECT_EQ(select->shareSelectWindow()->title(), VPBundleHelper::localizedString("Select a desktop to share"));
    EXPECT_EQ(select->titleLabel()->stringValue(), select->shareSelectWindow()->title());
    EXPECT_EQ(select->screenShareButton()->title(), VPBundleHelper::localizedString("Confirm"));
    EXPECT_TRUE(select->checkBoxContainer()->isHidden());
    // The second item is chosen and not the preselected first, so the display id in the log proves
    // that the choice was used.
    choose(1);
    clickView(select->screenShareButton());
    EXPECT_EQ(sent(), (ShareLog { "start 0 " + std::to_string(ui::Screen::screens()[1]->displayId()) + " 2",
                                                 "options false, false" }));
    EXPECT_EQ(autoControllers(), std::vector<uint32_t> { 77 }) << "the requester controls the share";
    // Were the request to outlive the window, the next ordinary opening would still be limited to
    // screens.
    EXPECT_EQ(select->supportCenterShareType(), 0) << "closing ends the request";
}

TEST_F(VPShareSelectWindowControllerTest, AnApplicationRequestOffersTheWindowsAndTheCloseButtonDeclines)
{
    hub->prepareStartShareWithRequestUserId(55, 2);
    auto select = controller();
    ASSERT_TRUE(select && select->isWindowVisible());
    // Two windows and no screens: an application request narrows the list the other way.
    EXPECT_EQ(types(), (std::vector<int32_t> { 1, 1 }));
    EXPECT_EQ(select->shareSelectWindow()->title(), VPBundleHelper::localizedString("Select an application to share"));
    auto close = select->shareSelectWindow()->standardWindowButton(ui::WindowButton::Close);
    ASSERT_NE(close, nullptr);
    clickView(close);
    // Declining gives the control to user 0 instead of the requester 55, so nobody is left waiting
    // to control a later share.
    EXPECT_EQ(autoControllers(), std::vector<uint32_t> { 0 });
    EXPECT_FALSE(select->isWindowVisible());
    EXPECT_TRUE(sent().empty());
}

TEST_F(VPShareSelectWindowControllerTest, WithoutPermissionOrSendingControllerARequestShowsNothing)
{
    // The first half: without the screen recording permission the request leads to the permission
    // notice, and not to the share window.
    ui::SystemInfo::shared()->setScreenRecordingPermitted(false);
    hub->prepareStartShareWithRequestUserId(77, 1);
    EXPECT_TRUE(unableToRecordScreenShows());
    ui::SystemInfo::shared()->setScreenRecordingPermitted(true);
    // The meeting's UI built again on a stand-in UI manager without the
    // sending controller.
    allowMissingManager("sharingSendingController");
    auto ui = UIMgrStandIn::takeOver();
    ui->swap(&VPConfUIMgr::sharingSendingController, std::shared_ptr<VPConfSendingSharingController>());
    // The hub held so far belongs to the UI manager that was replaced, so it is fetched again
    // before use.
    hub = managers::shareMgr();
    ASSERT_TRUE(hub);
    calls().clear();
    hub->prepareStartShareWithRequestUserId(77, 2);
    // The controller may not exist at all here, so the pointer is tested before the window is
    // asked about.
    EXPECT_FALSE(controller() && controller()->isWindowVisible());
    EXPECT_TRUE(calls().calls(&IQorShareAPI::StartShare).empty());
    EXPECT_TRUE(calls().calls(&IQorShareAPI::SetCaptureTarget).empty());
}

TEST_F(VPShareSelectWindowControllerTest, ReopeningPreselectsWhatIsBeingShared)
{
    auto select = open();
    const long second = indexOfType(ShareTypeWindow) + 1;
    choose(second);
    clickView(select->screenShareButton());
    // The click above just records a start; the status is what tells the window that a share is
    // running when it opens again.
    share().setShareStatus(2);
    open();
    EXPECT_EQ(grid()->selectionIndexes(), ui::IndexSet { second });
    calls().clear();
    clickView(select->screenShareButton());
    // The options are still sent, so a user can change them on a running share without
    // interrupting it.
    EXPECT_EQ(sent(), ShareLog { "options false, false" }) << "the same share is not started again";
}

TEST_F(VPShareSelectWindowControllerTest, AirPlayWaitsForTheReceiverToBeInstalled)
{
    auto select = open();
    choose(indexOfType(ShareTypeAirPlay));
    clickView(select->screenShareButton());
    EXPECT_TRUE(mirroringDownloadShows()) << "the receiver is not installed: its download window shows";
    EXPECT_TRUE(sent().empty());
    installMirroringReceiver();
    // The window stayed open during the download, so the same choice is started again without
    // opening or choosing anew.
    select->startScreenShare();
    EXPECT_EQ(sentWith("start"), ShareLog { "start 0 0 4" });
    EXPECT_FALSE(mirroringDownloadShows()) << "closing the window closes the download window";
}

TEST_F(VPShareSelectWindowControllerTest, AHostOnlyMeetingRefusesAnAttendee)
{
    share().setShareSettingType(1);
    auto select = open();
    // The user is an attendee at this point; setHost comes later, so one test covers both sides of
    // the rule.
    clickView(select->screenShareButton());
    EXPECT_EQ(alertTexts(), ShareLog { "Host disabled attendee screen sharing." });
    EXPECT_TRUE(sent().empty());
    setHost(true);
    calls().clear();
    // The refused window is still open, and the start is asked for directly with the same choice.
    select->prepareScreenShare();
    EXPECT_EQ(sentWith("start").size(), 1u) << "a host may always start";
}

} // namespace
} // namespace confui::test
