// What the toolbar's buttons do when clicked, in a ready meeting, seen
// through the module's own managers and what they asked of the conference.
#include "ToolbarActionStandIns.h"

#include <functional>

#include "VCommonUI/VMTipWindow.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorVideoAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "sim/SimConfContext.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimRecord.h"
#include "sim/SimVideo.h"
#include "toolbar/view/VPConfToolbarTags.h"

namespace confui::test {
namespace {

using namespace toolbar_tag;

// The indicator tip that asks the user to choose a microphone or speaker.
constexpr long kSelectDeviceTip = 4;
// These are the audio types a test hands to setMyAudio before it clicks an audio button. The type
// in force decides whether the click mutes, joins, opens a window or opens a menu.
constexpr int32_t kComputerAudio = 0;
constexpr int32_t kTelephoneAudio = 1;
constexpr int32_t kNoAudio = 2;
// Alert types as shownCommonAlertType reports them. The tests expect 0 from it when no common
// alert is up.
constexpr int kCameraErrorAlert = 47;
constexpr int kStopLocalRecordingAlert = 45;
constexpr int kStopCloudRecordingAlert = 46;

// The last field is the selected mark as an integer, so true becomes 1 and false becomes 0.
QorDeviceInfo_s device(const char* id, const char* name, bool selected) { return { Qor::CStringT<char>(id), Qor::CStringT<char>(name), 0, selected ? 1 : 0 }; }

class VPConfToolbarViewActionsTest : public ToolbarActionTest {
protected:
    // Tests take these counts before a click and compare afterwards, so calls made while the
    // fixture was being set up do not disturb the result.
    size_t mutes() { return calls().count(&IQorAudioAPI::MuteMyAudio); }
    size_t videoStops() { return calls().count(&IQorVideoAPI::StopMyVideo); }
    size_t videoStarts() { return calls().count(&IQorVideoAPI::StartMyVideo); }
    // The participants list and the side panel are asked separately because a popped-out list can
    // show while nothing is docked.
    static bool participantsShow() { return managers::plistMgr()->isPlistViewShowing(); }
    static bool sidePanelShows() { return managers::mainUIMgr()->isSidePanelShow(); }
    // The frame of the one window other than a tip shown over the meeting window.
    ui::Rect captionOptionsFrame() const
    {
        // Hidden children and tips are passed over, so a tip still on screen does not count as the
        // caption options.
        std::vector<ui::Rect> frames;
        for (const auto& child : window->childWindows())
            if (child->isVisible() && !std::dynamic_pointer_cast<VMTipWindow>(child))
                frames.push_back(child->frame());
        // A non-fatal check is needed here, since a fatal googletest assertion can't be used in a
        // function that returns a value. The next line therefore has to cope with an empty list
        // itself and answers an empty rectangle.
        EXPECT_EQ(frames.size(), 1u);
        return frames.empty() ? ui::Rect() : frames.front();
    }
    // Fills or empties both lists together. With true there is one microphone and one speaker,
    // both selected; with false there are none, which sends the audio arrow to the join audio
    // window instead of a menu.
    void withAudioDevices(bool any)
    {
        confApp().audio().setMics(any ? std::vector { device("mic-1", "Built-in Microphone", true) } : std::vector<QorDeviceInfo_s> {});
        confApp().audio().setSpeakers(any ? std::vector { device("spk-1", "Built-in Output", true) } : std::vector<QorDeviceInfo_s> {});
    }
    // The recording as the conference answers it.
    void setRecording(bool recording, bool cloudRunning = false, int32_t localStatus = 1)
    {
        // The answers have to agree with one another. For example, setRecording(true) gives my
        // status 1, local state 1 and cloud status 0, while setRecording(true, true) gives my
        // status 1, local state 0 and cloud status 1. localStatus is passed through untouched,
        // whatever the other two arguments say.
        auto& record = confApp().record().answers();
        record.set(&IQorRecordAPI::GetMyRecordingStatus, recording ? 1 : 0);
        record.set(&IQorRecordAPI::GetMyLocalRecordState, recording && !cloudRunning ? 1 : 0);
        record.set(&IQorRecordAPI::GetLocalRecordStatus, localStatus);
        record.set(&IQorRecordAPI::IsCloudRecordInProgress, cloudRunning);
        record.set(&IQorRecordAPI::GetCloudRecordStatus, cloudRunning ? 1 : 0);
        record.set(&IQorRecordAPI::CanStartCloudRecord, cloudRunning);
    }
};

// Runs ten buttons through one loop. Each row names the button, whether the click clears the tips
// and caption options, and a check that the right feature was reached; the loop then checks that
// the neighbouring features stayed shut.
TEST_F(VPConfToolbarViewActionsTest, EachButtonReachesItsFeatureAndClearsTheToolbarFirst)
{
    struct Case {
        long tag;
        bool clears;
        std::function<bool()> reached;
    };
    // The rooms are opened before the loop because the breakout row expects the room panel to show
    // after its click.
    breakout().openWithMeAssigned();
    // Baselines for the counted rows. The lambdas below capture them by reference, so they must
    // stay unchanged until the loop and the two totals after it are done.
    const size_t mutesBefore = mutes(), stopsBefore = videoStops(), invitesBefore = calls().count(&IQorConfMgrAPI::ShowInviteWindow);
    // Participants and Chat both end in the side panel, so the Chat row also compares the journal
    // to tell them apart. The polling row expects an empty journal, as nothing here logs for it.
    const Case cases[] = {
        { kAudio, true, [&] { return mutes() == mutesBefore + 1 && calls().last(&IQorAudioAPI::MuteMyAudio).arguments == std::tuple(true); } },
        { kVideo, true, [&] { return videoStops() == stopsBefore + 1; } },
        { kInvite, true, [&] { return calls().count(&IQorConfMgrAPI::ShowInviteWindow) == invitesBefore + 1; } },
        { kParticipants, true, [] { return sidePanelShows(); } },
        { kShare, true, [] { return share().isSelectShareWindowShowing(); } },
        { kChat, true, [&] { return journal == ActionJournal { "chat.selectChatUser:-2" } && sidePanelShows(); } },
        { kQA, true, [&] { return journal == ActionJournal { "qa.showQAWindow" }; } },
        { kLeave, true, [] { return leaveConfirmShowing(); } },
        { kBreakoutRooms, true, [] { return BreakoutRooms::roomPanelShows(); } },
        { kPolling, false, [&] { return journal.empty(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The rows compare the whole journal, not just its last entry, so entries from the
        // previous click must go first.
        journal.clear();
        coverToolbar();
        button(c.tag)->performClick();
        EXPECT_TRUE(c.reached());
        if (c.clears) {
            EXPECT_TRUE(toolbarCleared()) << "tips and caption options go first";
        } else {
            EXPECT_TRUE(toolbarCovered()) << "the polls button clears nothing";
        }
        // These three run for every row, not just the matching one. The Q&A row, for instance,
        // expects no leave confirmation, no share window and no side panel.
        EXPECT_EQ(leaveConfirmShowing(), c.tag == kLeave) << "only Leave asks to leave";
        EXPECT_EQ(share().isSelectShareWindowShowing(), c.tag == kShare) << "only Share offers what to share";
        EXPECT_EQ(sidePanelShows(), c.tag == kParticipants || c.tag == kChat) << "the side panel docks the list or the chat";
        // Everything a row may have opened is closed again, whichever row it was. A side panel
        // left by Chat would otherwise fail the Q&A row, which expects none.
        closeLeaveConfirm();
        share().closeSelectShareWindow();
        managers::mainUIMgr()->hideSidePanel();
        BreakoutRooms::manager().hideAllDlg();
        uncoverToolbar();
    }
    // Checked once after all ten clicks: a total of one more than at the start means none of the
    // other nine buttons muted as a side effect.
    EXPECT_EQ(mutes(), mutesBefore + 1) << "only Audio mutes";
    EXPECT_EQ(videoStops(), stopsBefore + 1) << "only Video stops my video";
}

// Sends the click through clickView instead of calling performClick on the button, so the way from
// the window to the button is covered as well.
TEST_F(VPConfToolbarViewActionsTest, MuteIsClickedThroughTheWindow)
{
    // The buttons are refreshed first and the Audio button is then required to be visible, because
    // a click on the window can't land on a hidden view.
    toolbar->updateAllButtons();
    ASSERT_FALSE(button(kAudio)->isHidden());
    coverToolbar();
    focusMeetingWindow();
    clickView(button(kAudio));
    EXPECT_EQ(calls().last(&IQorAudioAPI::MuteMyAudio).arguments, std::tuple(true));
    EXPECT_TRUE(toolbarCleared());
}

TEST_F(VPConfToolbarViewActionsTest, TheSettingsOpenOnTheirTab)
{
    // The recorder has to exist before the first click, or the audio settings notification would
    // be missed and the count below would be 1.
    base::test::NotificationRecorder posted({ "Noti_ConfNotifyPTOpenSetting" });
    coverToolbar();
    button(kAudioSettings)->performClick();
    EXPECT_TRUE(toolbarCovered()) << "the audio settings button clears nothing";
    // Without a camera the video arrow has no menu to offer and posts the settings notification
    // instead. The toolbar is still covered from the start of the test, since the audio settings
    // click left it so; that is what makes the cleared check on the next click meaningful.
    confApp().video().setCameras({});
    button(kVideoArrow)->performClick();
    EXPECT_TRUE(toolbarCleared());
    auto sent = posted.notifications();
    // Fatal on purpose: the two lines below index the list and would read past its end if a
    // notification were absent. They expect tab 1 from the audio settings button and tab 2 from
    // the video arrow, in click order.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].userInfo()->find("Param_ConfNotifyPTOpenSetting")->intValue(), 1);
    EXPECT_EQ(sent[1].userInfo()->find("Param_ConfNotifyPTOpenSetting")->intValue(), 2) << "no camera menu: the video tab";
    EXPECT_EQ(toolbar->videoOptionMenu(), nullptr);
}

// For a view-only attendee the click has three outcomes: connect computer audio directly, open the
// join audio window when the audio is a third party's, or mute once joined. Of these, muting is
// the one that clears the tips.
TEST_F(VPConfToolbarViewActionsTest, AViewOnlyAttendeeJoinsAudioWithoutAWindow)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    struct Case {
        const char* what;
        bool thirdParty;
        int32_t audioType;
        bool joins, windowShows, mutes, clears;
    };
    const Case cases[] = {
        { "not joined", false, kNoAudio, true, false, false, false },
        { "another provider's telephone", true, kNoAudio, false, true, false, false },
        { "joined", false, kComputerAudio, false, false, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the provider flag and the audio type are set for every row, so nothing carries over
        // from the row before. The second argument of setMyAudio leaves me unmuted, which is why
        // the joined row expects a mute.
        confApp().confContext().meetingItem()->answers().set(&ITNMeetingItem::IsTspAudio, c.thirdParty);
        setMyAudio(c.audioType, false);
        const size_t joinsBefore = calls().count(&IQorAudioAPI::ConnectComputerAudio), mutesBefore = mutes();
        coverToolbar();
        button(kAudio)->performClick();
        // Adding 1 or 0 to the baseline also catches a click that connects when it should not, and
        // one that connects twice.
        EXPECT_EQ(calls().count(&IQorAudioAPI::ConnectComputerAudio), joinsBefore + (c.joins ? 1 : 0));
        EXPECT_EQ(joinAudioWindowShows(), c.windowShows);
        EXPECT_EQ(mutes(), mutesBefore + (c.mutes ? 1 : 0));
        EXPECT_EQ(toolbarCleared(), c.clears);
        // The second row leaves this window open, and the third expects it not to show.
        closeJoinAudioWindow();
        uncoverToolbar();
    }
}

// Three clicks on one arrow: the first opens the menu, the second closes it and drops the
// highlight, the third opens a new one.
TEST_F(VPConfToolbarViewActionsTest, AnArrowWhoseMenuIsOpenOnlyClosesIt)
{
    auto arrow = showButton(kVideoArrow, ui::Rect(100, 0, 20, 40));
    coverToolbar();
    arrow->performClick();
    EXPECT_TRUE(toolbarCleared());
    // Holding the pointer keeps the first menu alive after the toolbar lets go of it, so it can
    // still be asked whether it is showing.
    auto first = toolbar->videoOptionMenu();
    ASSERT_TRUE(first && first->isShowing());
    const ui::Rect arrowOnScreen = toolbar->videoOptionMenuButtonFrame();
    // Screen y grows upwards, so the menu's lower edge is the arrow's lower edge plus its height
    // of 40 plus the gap. An arrow at y 10 would put the menu at y 55.
    EXPECT_EQ(first->window()->frame().origin.y, arrowOnScreen.origin.y + 40 + 5) << "5 points above the arrow";
    EXPECT_TRUE(arrow->backgroundColor()) << "the arrow is highlighted while its menu shows";

    arrow->performClick();
    EXPECT_EQ(toolbar->videoOptionMenu(), nullptr);
    EXPECT_FALSE(first->isShowing());
    EXPECT_FALSE(arrow->backgroundColor());
    arrow->performClick();
    ASSERT_TRUE(toolbar->videoOptionMenu() && toolbar->videoOptionMenu()->isShowing());
    // The first menu is still held here, so its address can't have been reused; a different
    // pointer therefore proves a different object.
    EXPECT_NE(toolbar->videoOptionMenu(), first) << "a fresh menu at the next opening";
}

// On the telephone the arrow opens the join audio window and leaves the device choice unmarked. On
// computer audio the choice is marked, and the devices decide between the menu and the window.
TEST_F(VPConfToolbarViewActionsTest, TheAudioArrowMarksTheDeviceChoiceUnlessOnTheTelephone)
{
    struct Case {
        const char* what;
        int32_t audioType;
        bool devices;
        bool menu, windowShows;
        // A running total over the loop, not a count for one row: 0 after the telephone, 1 after
        // no devices, 2 after devices. Adding or moving a row means working these numbers out
        // again.
        size_t choicesMade;
    };
    const Case cases[] = {
        { "telephone", kTelephoneAudio, true, false, true, 0 },
        { "no devices", kComputerAudio, false, false, true, 1 },
        { "devices", kComputerAudio, true, true, false, 2 },
    };
    auto tips = managers::tipsMgr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setMyAudio(c.audioType, false);
        withAudioDevices(c.devices);
        // The tip is built by hand and given the device tag, since the tips manager finds and
        // removes it by that tag. It is made anew in each pass because the click may have removed
        // the last one.
        auto deviceTip = VMTipWindow::create(ui::View::create(ui::Rect(0, 0, 40, 20)), ui::Point(), nullptr, 3, 5);
        deviceTip->setTag(kSelectDeviceTip);
        tips->showIndicatorTip(deviceTip, window, 0);
        ASSERT_EQ(tips->getIndicatorTipWithTag(kSelectDeviceTip), deviceTip);
        coverToolbar();
        button(kAudioArrow)->performClick();
        EXPECT_FALSE(captionOptionsShow());
        // In the telephone row the device tip survives, so a tip still shows; in the other two the
        // choice removes it along with the rest.
        EXPECT_EQ(tipsShow(), c.choicesMade == 0) << "only the device tip may stay";
        EXPECT_EQ(toolbar->audioOptionMenu() != nullptr, c.menu);
        EXPECT_EQ(joinAudioWindowShows(), c.windowShows);
        EXPECT_EQ(calls().count(&IQorConfMgrAPI::SetSelectAudioDeviceDone), c.choicesMade);
        EXPECT_EQ(tips->getIndicatorTipWithTag(kSelectDeviceTip) == nullptr, c.choicesMade > 0) << "the device tip goes with the choice";
        // Needed after the telephone row, where the click leaves the tip in place.
        tips->removeIndicatorTipWithTag(kSelectDeviceTip);
        toolbar->closeAudioOptionMenu();
        closeJoinAudioWindow();
        // Put back to false so that the next row starts with the device choice still to be made.
        confApp().answers().set(&IQorConfMgrAPI::IsSelectAudioDeviceDone, false);
    }
}

// With both windows set to pop out, a second click on the same button has to close the window
// rather than open or dock it again.
TEST_F(VPConfToolbarViewActionsTest, PoppedOutTheParticipantsAndChatButtonsCloseWhatTheyOpened)
{
    managers::sidePanelMgr()->setPopupParticipantWindowEnalbe(true);
    managers::sidePanelMgr()->setPopupChatWindowEnable(true);
    button(kParticipants)->performClick();
    ASSERT_TRUE(participantsShow()) << "in its own window";
    coverToolbar();
    button(kParticipants)->performClick();
    EXPECT_FALSE(participantsShow());
    EXPECT_TRUE(toolbarCleared());

    button(kChat)->performClick();
    ASSERT_EQ(journal, ActionJournal { "chat.showChatWindow:-2" });
    // The test sets the showing flag itself, after the journal has shown that the window was asked
    // for. The second click reads the chat as open and closes it.
    chat->showing = true;
    journal.clear();
    coverToolbar();
    button(kChat)->performClick();
    EXPECT_EQ(journal, ActionJournal { "chat.closeChat" }) << "the chat window closes, nothing opens";
    EXPECT_TRUE(toolbarCleared());
    EXPECT_FALSE(sidePanelShows()) << "nothing docks";
}

// Two cases where an alert takes the place of the usual action: leaving from inside a breakout
// room, and clicking Video when the camera list is empty.
TEST_F(VPConfToolbarViewActionsTest, LeaveInABreakoutRoomAndVideoWithoutACameraShowTheirAlerts)
{
    breakout().setInside(true);
    coverToolbar();
    button(kLeave)->performClick();
    EXPECT_TRUE(alerts->leaveBOShowing());
    EXPECT_FALSE(leaveConfirmShowing()) << "no leave confirmation";
    EXPECT_TRUE(toolbarCleared());

    confApp().video().setCameras({});
    // Both counts are taken, so the click is shown neither to stop nor to start the video while
    // the camera alert comes up.
    const size_t stops = videoStops(), starts = videoStarts();
    // The Leave click has already cleared the toolbar, so it must be covered again for the second
    // check to mean anything.
    coverToolbar();
    button(kVideo)->performClick();
    EXPECT_EQ(shownCommonAlertType(*alerts), kCameraErrorAlert);
    EXPECT_TRUE(toolbarCleared());
    EXPECT_EQ(videoStops(), stops) << "the camera is not asked";
    EXPECT_EQ(videoStarts(), starts);
}

TEST_F(VPConfToolbarViewActionsTest, WithOneSharerOnlyTheShareArrowOpensTheShareSettings)
{
    // With multiple sharing disabled the arrow opens the share settings window directly, and no
    // share menu is created.
    confApp().confContext().answers().set(&IQorConfContext::IsMultiShareDisabled, true);
    coverToolbar();
    button(kShareArrow)->performClick();
    EXPECT_TRUE(share().isShareSettingWindowShowing());
    EXPECT_TRUE(toolbarCleared());
    EXPECT_EQ(toolbar->shareMenu(), nullptr);
    share().closeShareSettingWindow();
}

// Two conference answers decide the click: whether a cloud recording can start and whether local
// recording is disabled. Both kinds available opens a menu, a single kind is tried at once, and
// with neither the click clears the tips and logs nothing.
TEST_F(VPConfToolbarViewActionsTest, RecordWhileNotRecording)
{
    struct Case {
        const char* what;
        bool cloud;
        bool localOff;
        bool menu;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        { "both kinds", true, false, true, { "onRecordButtonClicked, open record menu" } },
        { "cloud only", true, true, false, { "onRecordButtonClicked, onCMRRecord", "start cloud record" } },
        { "local only", false, false, false, { "onRecordButtonClicked, onRecord", "onRecord, no privilege" } },
        { "neither", false, true, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // monitorLines looks only at lines written after this mark, so each row compares just its
        // own click.
        const size_t linesBefore = monitorCount();
        confApp().record().answers().set(&IQorRecordAPI::CanStartCloudRecord, c.cloud);
        confApp().confContext().answers().set(&IQorConfContext::IsLocalRecordDisabled, c.localOff);
        coverToolbar();
        button(kRecord)->performClick();
        EXPECT_TRUE(toolbarCleared());
        EXPECT_EQ(monitorLines("RecordUI", linesBefore), c.logged);
        EXPECT_EQ(toolbar->recordMenu() != nullptr, c.menu);
        toolbar->closeRecordMenu();
        uncoverToolbar();
    }
    // An absolute count over the four rows. The cloud-only row is the one that starts a recording:
    // the menu row waits for a choice and the local-only row stops at the missing privilege.
    EXPECT_EQ(calls().count(&IQorRecordAPI::StartRecord), 1u) << "the cloud recording starts";
    EXPECT_EQ(shownNotice(*alerts), "Please request record permission from the meeting host.") << "the local recording is not mine to start";

    // Both kinds are made available again so that the click opens the menu, which the following
    // click then has to close.
    confApp().record().answers().set(&IQorRecordAPI::CanStartCloudRecord, true);
    confApp().confContext().answers().set(&IQorConfContext::IsLocalRecordDisabled, false);
    button(kRecord)->performClick();
    ASSERT_TRUE(toolbar->recordMenu());
    coverToolbar();
    // Marked after the menu has opened, so the opening line is left out and the closing line alone
    // is compared.
    const size_t linesBefore = monitorCount();
    button(kRecord)->performClick();
    EXPECT_EQ(toolbar->recordMenu(), nullptr) << "the second click closes the recording menu";
    EXPECT_TRUE(toolbarCleared());
    EXPECT_EQ(monitorLines("RecordUI", linesBefore), std::vector<std::string> { "onRecordButtonClicked, close record menu" });
}

TEST_F(VPConfToolbarViewActionsTest, RecordWithoutARecordManagerOnlyWritesALine)
{
    allowMissingManager("recordMgr");
    // An empty pointer takes the record manager's place, so the click finds no manager to pass the
    // request to. Both arguments of the last log call are compared, the category as well as the
    // text.
    m_ui->swap(&VPConfUIMgr::recordMgr, std::shared_ptr<VMRecordMgr>());
    button(kRecord)->performClick();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::WriteMonitorLog).arguments,
              std::tuple(Qor::CStringT<char>("RecordUI"), Qor::CStringT<char>("onRecordButtonClicked, recordMgr is nil")));
}

// The button is 120 wide, so its middle is at 60: a click at 30 pauses and clicks at 90 stop.
// Stopping a cloud recording first asks with an alert, while a local one stops straight away.
TEST_F(VPConfToolbarViewActionsTest, WhileRecordingTheLeftHalfPausesAndTheRestStops)
{
    showButton(kRecord, ui::Rect(400, 0, 120, 40));
    struct Case {
        const char* what;
        double x;
        bool cloudRunning;
        size_t pauses, stops;
        int alert;
    };
    const Case cases[] = {
        { "left half", 30, false, 1, 0, 0 },
        { "right half, cloud recording", 90, true, 0, 0, kStopCloudRecordingAlert },
        { "right half, local recording", 90, false, 0, 1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRecording(true, c.cloudRunning);
        // Pauses of both kinds are added together, so a pause sent to the wrong kind of recording
        // would be noticed in the rows that expect none.
        const size_t pauses = calls().count(&IQorRecordAPI::PauseLocalRecord) + calls().count(&IQorRecordAPI::PauseCloudRecord);
        const size_t stops = calls().count(&IQorRecordAPI::StopRecord);
        coverToolbar();
        focusMeetingWindow();
        // A click at a position is essential here; performClick carries no pointer position to
        // tell the halves apart.
        clickButtonAt(kRecord, { c.x, 20 });
        EXPECT_TRUE(toolbarCleared());
        EXPECT_EQ(calls().count(&IQorRecordAPI::PauseLocalRecord) + calls().count(&IQorRecordAPI::PauseCloudRecord), pauses + c.pauses);
        EXPECT_EQ(calls().count(&IQorRecordAPI::StopRecord), stops + c.stops);
        if (c.stops) {
            EXPECT_EQ(calls().last(&IQorRecordAPI::StopRecord).arguments, std::tuple(true)) << "the meeting's recording ends";
        }
        EXPECT_EQ(shownCommonAlertType(*alerts), c.alert);
        // The cloud row leaves its alert up, and the local row after it expects type 0.
        alerts->closeCommonAlertWithType(kStopCloudRecordingAlert);
        uncoverToolbar();
    }
    EXPECT_NE(shownCommonAlertType(*alerts), kStopLocalRecordingAlert);
}

// performClick stands for a keyboard press. The pointer rests at 100 of 120, well inside the stop
// half, and yet the press must pause.
TEST_F(VPConfToolbarViewActionsTest, APressWithoutThePointerNeverStopsARecording)
{
    setRecording(true);
    showButton(kRecord, ui::Rect(400, 0, 120, 40));
    // The pointer rests over the stop half while the keyboard presses the button.
    sendMouse(window, ui::EventType::MouseMoved, button(kRecord)->convertPointToView({ 100, 20 }, nullptr));
    coverToolbar();
    button(kRecord)->performClick();
    EXPECT_TRUE(toolbarCleared());
    EXPECT_EQ(calls().count(&IQorRecordAPI::PauseLocalRecord), 1u);
    EXPECT_EQ(calls().count(&IQorRecordAPI::StopRecord), 0u);

    // The recording is still on, but the local status is now 0, so there is nothing to pause or
    // resume. The toolbar is cleared all the same.
    setRecording(true, false, 0);
    coverToolbar();
    button(kRecord)->performClick();
    EXPECT_TRUE(toolbarCleared());
    // The 1 is the pause from the first press; a second pause or a resume would make it 2.
    EXPECT_EQ(calls().count(&IQorRecordAPI::PauseLocalRecord) + calls().count(&IQorRecordAPI::ResumeLocalRecord), 1u)
        << "nothing to pause or resume: nothing at all";
    EXPECT_EQ(calls().count(&IQorRecordAPI::StopRecord), 0u);
}

// Being alone and having others who can't be supported give different notices. In both cases no
// menu opens and the tips stay.
TEST_F(VPConfToolbarViewActionsTest, SupportWithoutAnyoneToSupportSaysWhy)
{
    struct Case {
        uint32_t others;
        std::string alert;
    };
    const Case cases[] = {
        { 0, "No one is available to support, you are the only participant in the meeting." },
        { 2, "Support session is not available to the current participant." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.others);
        // Ids start at 2. With no others the loop does not run; with two it adds 2 and 3.
        for (uint32_t id = 2; id < 2 + c.others; ++id)
            participant(id);
        coverToolbar();
        button(kSupport)->performClick();
        EXPECT_EQ(shownNotice(*alerts), c.alert);
        EXPECT_TRUE(toolbarCovered()) << "no tips cleared";
        EXPECT_EQ(toolbar->supportMenu(), nullptr);
        uncoverToolbar();
    }
}

// A host gets the caption options first instead of a caption window, and a second click closes
// those options without opening anything.
TEST_F(VPConfToolbarViewActionsTest, TheHostWithoutTypistTogglesTheCaptionOptions)
{
    me().info().host = true;
    showButton(kClosedCaption, ui::Rect(600, 0, 80, 40));
    coverToolbar();
    // Covering the toolbar also shows the caption options. They are closed again here, or the
    // click would close them instead of opening them.
    captions().closeCCOptionWindow();
    button(kClosedCaption)->performClick();
    EXPECT_FALSE(tipsShow());
    ASSERT_TRUE(captionOptionsShow());
    const ui::Rect buttonOnScreen = toolbar->closedCaptionButtonFrame();
    const ui::Rect options = captionOptionsFrame();
    // The middles are compared because the two widths may differ. The button is 80 wide, so its
    // middle lies 40 to the right of its left edge.
    EXPECT_DOUBLE_EQ(options.origin.x + options.size.width / 2, buttonOnScreen.origin.x + buttonOnScreen.size.width / 2) << "over the button";
    EXPECT_EQ(options.origin.y, buttonOnScreen.origin.y + buttonOnScreen.size.height + 5);
    EXPECT_TRUE(button(kClosedCaption)->backgroundColor());
    EXPECT_FALSE(captions().getCCWindowVisible()) << "the host is asked first";

    button(kClosedCaption)->performClick();
    EXPECT_FALSE(captionOptionsShow());
    EXPECT_FALSE(captions().getCCWindowVisible());
}

// A viewer's click switches receiving, and the viewer window follows it; a typist's click opens or
// closes the typing window and leaves receiving off.
TEST_F(VPConfToolbarViewActionsTest, CaptionsOpenOrCloseTheirWindows)
{
    confApp().answers().set(&IQorConfMgrAPI::CanShowCCButton, true);
    struct Case {
        const char* what;
        bool typist;
        bool receiving;
        bool windowShows;
        bool receivingAfter, viewerAfter, typingAfter;
    };
    // In the second row receiving is on while no window shows. The click still counts as switching
    // off, so the receiving flag decides and not the window.
    const Case cases[] = {
        { "viewer, off", false, false, false, true, true, false },
        { "viewer switched off", false, true, false, false, false, false },
        { "viewer, window shows", false, true, true, false, false, false },
        { "typist", true, false, false, false, false, true },
        { "typist, window shows", true, false, true, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me().info().ccEditor = c.typist;
        // The order matters: the previous row's window is closed, then receiving is set, and the
        // window is opened last if the row wants one.
        captions().closeCCWindow();
        captions().setIsCCRecvTurnOn(c.receiving);
        if (c.windowShows)
            captions().openCCWindow();
        ASSERT_EQ(captions().getCCWindowVisible() || captions().isCCRecvWndVisible(), c.windowShows);
        coverToolbar();
        button(kClosedCaption)->performClick();
        EXPECT_FALSE(tipsShow());
        EXPECT_EQ(captions().isCCRecvTurnOn(), c.receivingAfter);
        EXPECT_EQ(captions().isCCRecvWndVisible(), c.viewerAfter);
        EXPECT_EQ(captions().getCCWindowVisible(), c.typingAfter);
        uncoverToolbar();
    }
}

TEST_F(VPConfToolbarViewActionsTest, TheHandButtonRaisesAndLowersMyHand)
{
    // Covered once for both clicks, so the check at the end shows that neither raising nor
    // lowering the hand clears the tips.
    coverToolbar();
    button(kRaiseHand)->performClick();
    EXPECT_TRUE(confApp().raiseHandInWebinar().IsMyHandRaised());
    button(kRaiseHand)->performClick();
    EXPECT_FALSE(confApp().raiseHandInWebinar().IsMyHandRaised());
    EXPECT_EQ(calls().last(&IVelaRaiseHandInWebinar::LowerHand).arguments, std::tuple(Qor::CStringT<char>(""))) << "empty: my own hand";
    EXPECT_TRUE(toolbarCovered()) << "no tips cleared";
}

TEST_F(VPConfToolbarViewActionsTest, MoreClosesTheOtherMenusBeforeItOpens)
{
    // Devices are needed for the audio arrow to open a menu at all; without them it opens the join
    // audio window.
    withAudioDevices(true);
    showButton(kMore, ui::Rect(1200, 0, 78, 40));
    button(kAudioArrow)->performClick();
    // Kept so that the menu itself can be asked whether it closed, not just whether the toolbar
    // forgot it.
    auto audioMenu = toolbar->audioOptionMenu();
    ASSERT_TRUE(audioMenu && audioMenu->isShowing());
    button(kMore)->performClick();
    EXPECT_EQ(toolbar->audioOptionMenu(), nullptr);
    EXPECT_FALSE(audioMenu->isShowing());
    ASSERT_TRUE(toolbar->moreMenu() && toolbar->moreMenu()->isShowing());
    EXPECT_TRUE(button(kMore)->backgroundColor()) << "highlighted while its menu shows";
    auto moreMenu = toolbar->moreMenu();
    button(kMore)->performClick();
    EXPECT_EQ(toolbar->moreMenu(), nullptr);
    EXPECT_FALSE(moreMenu->isShowing());
    EXPECT_FALSE(button(kMore)->backgroundColor());
}

} // namespace
} // namespace confui::test
