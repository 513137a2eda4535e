// The generic alert window: its size follows the message, its buttons are
// laid out from the right, and each button does what the alert's type (or
// its block) says, then closes the alert.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "DialogsTestSupport.h"
#include "confui/test/AlertsOnScreen.h"
#include "base/test/NotificationRecorder.h"
#include "confui/test/MeetingWindowsShown.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "TNConfUI/CTNConfUI.h"
#include "base/FileSystemSpace.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "dialogs/alerts/VMAlert.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPShareSelectWindowController.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimQAComponent.h"
#include "sim/SimRecord.h"
#include "sim/SimUser.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using ui::Rect;
using ui::Size;

// An alert of the meeting's, and the presses a test makes on it.
template <class Meeting>
class AlertFixture : public Meeting {
protected:
    void TearDown() override
    {
        // The alert is null when SetUp stopped early. It is cleaned up while the meeting it
        // belongs to still exists.
        if (alert)
            alert->cleanUp();
        Meeting::TearDown();
    }
    // What a test forgets before each press.
    virtual void beforePress() { this->calls().clear(); }

    // Presses a button of an alert of that type shown about user 7.
    void press(int type, const ui::ButtonRef& (VMAlert::*button)() const)
    {
        // The type and the user are set before the window is shown, and the records are cleared
        // only after that. What showing the alert causes is therefore not counted as an effect of
        // the press.
        alert->setType(type);
        alert->setUserId(7);
        alert->showWindow();
        beforePress();
        ((*alert).*button)()->performClick();
    }
    void pressThird(int type)
    {
        // Sets no user, so the alert keeps the one it had. The button has to be added before it
        // can be pressed; on a later press it is already there and only gets its title again.
        alert->setType(type);
        alert->addThirdButtonWithTitle(std::string("Stop"));
        alert->showWindow();
        beforePress();
        alert->thirdButton()->performClick();
    }
    // The command code is the first argument of the recorded call, for commands about the
    // conference and about a user alike. The codes come back in the order sent, and an empty list
    // means that nothing was sent.
    template <class Op>
    std::vector<int32_t> commandCodes(Op op)
    {
        std::vector<int32_t> codes;
        for (const auto& call : this->calls().calls(op))
            codes.push_back(call.template arg<0>());
        return codes;
    }
    double windowHeight() const { return alert->window()->frame().size.height; }
    // The distance from the window's top edge to the message's top edge. The vertical axis points
    // up, so a field at 60 and 50 high in a window of 150 is 150 - 110 = 40 below the top.
    double textTop() const
    {
        const Rect field = alert->contentTextField()->frame();
        return alert->window()->frame().size.height - (field.origin.y + field.size.height);
    }

    std::shared_ptr<VMAlert> alert;
};

// The alert in a ready meeting, with the meeting's own alert manager, tips
// manager and conference.
class VMAlertTest : public AlertFixture<ReadyDialogMeetingTest> {
protected:
    void SetUp() override
    {
        ReadyDialogMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        alert = VMAlert::create();
    }
    // The messages of the alerts on screen.
    static std::vector<std::string> alertMessages()
    {
        std::vector<std::string> messages;
        for (const auto& shown : alertsOnScreen())
            messages.push_back(shown.message);
        return messages;
    }
};

// The alert in a ready meeting whose managers are the meeting's own: each
// type's effect is read from the conference's recorded calls (the queries
// left out), the windows the managers show and what they tell the
// pre-meeting side. User 7, the alert's participant, is a webinar attendee
// with a messaging id.
class VMAlertManagersTest : public VMAlertTest {
protected:
    void SetUp() override
    {
        VMAlertTest::SetUp();
        if (HasFatalFailure())
            return;
        // User 7 is the one that press() puts on the alert, so the types that act on a participant
        // find somebody here. The attendee entry under the same number supplies the messaging id.
        confApp().addUser(7).info().screenName = Qor::CStringT<char>("Ada");
        confApp().qaComponent().addAttendee(7, "ada@xmpp", "Ada");
        // A recording runs, into a folder with room enough.
        setRecording();
        confApp().record().answers().set(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
        // Reports 2048 x 2^20 bytes, 2 GiB, for any folder, so the result does not depend on the
        // disk of the machine running the test.
        base::FileSystemSpace::setMeasureForTesting([](const std::filesystem::path&) -> std::optional<uint64_t> { return 2048ull << 20; });
        opened = std::make_unique<base::test::NotificationRecorder>(std::vector<std::string> { "Noti_ConfNotifyPTOpenSetting" });
    }
    void TearDown() override
    {
        // The measure is shared by the whole process and would otherwise stay in place for the
        // tests that follow.
        base::FileSystemSpace::setMeasureForTesting({});
        VMAlertTest::TearDown();
    }
    void beforePress() override
    {
        // The notifications are cleared along with the calls, so both describe the latest press
        // alone.
        VMAlertTest::beforePress();
        opened->clear();
    }
    // The conference calls that act, as "Operation(arguments)", in order.
    std::vector<std::string> actions()
    {
        // A call is taken for a query by the start of its name: GetRecordPath is left out,
        // StartRecord stays. An operation that acts but starts with one of these words would
        // vanish from the results unnoticed.
        static const char* const kQueries[] = { "Get", "Is", "Can", "Has", "Should", "Prefer" };
        std::vector<std::string> made;
        for (const auto& call : calls().entries()) {
            const bool query = std::ranges::any_of(kQueries, [&](const char* prefix) { return call.operation.rfind(prefix, 0) == 0; });
            // The two logging operations are left out as well, because they only record what
            // happened.
            if (!query && call.operation != "WriteMonitorLog" && call.operation != "LogClientAction")
                made.push_back(call.operation + "(" + call.arguments + ")");
        }
        return made;
    }
    // The media settings pages the pre-meeting side was asked to open.
    std::vector<int64_t> settingsPagesOpened() const
    {
        std::vector<int64_t> pages;
        // Every recorded notification has to carry the page under this key, since the lookup is
        // used without a check.
        for (const auto& notification : opened->notifications())
            pages.push_back(notification.userInfo()->find("Param_ConfNotifyPTOpenSetting")->intValue());
        return pages;
    }
    std::unique_ptr<base::test::NotificationRecorder> opened;
};

// Sizing --------------------------------------------------------------------------------------------

TEST_F(VMAlertTest, TheWindowIsAsHighAsTheMessageNeedsAndAtLeast400Wide)
{
    // Taken before any resizing, as the reference for both checks of the message's top edge.
    const double topBefore = textTop();
    alert->contentTextField()->setStringValue("One line");
    alert->resetContentSizeToFit();
    // The height is 100 plus the message's, and the message counts as at least 50 high.
    EXPECT_EQ(windowHeight(), 150);
    EXPECT_EQ(alert->contentTextField()->frame().size.height, 50);
    EXPECT_EQ(textTop(), topBefore);

    alert->contentTextField()->setStringValue("1\n2\n3\n4\n5\n6");
    const double width = alert->contentTextField()->bounds().size.width;
    // The practically unlimited height lets the text wrap at the field's present width and report
    // all the height it wants.
    const double needed = alert->contentTextField()->cellSizeForBounds(Rect(0, 0, width, 1e30)).height;
    ASSERT_GT(needed, 50);
    alert->resetContentSizeToFit();
    // The window's height is worked out in single precision, so the expected value is rounded the
    // same way before the exact comparison.
    EXPECT_EQ(windowHeight(), static_cast<float>(100 + needed));
    EXPECT_EQ(alert->contentTextField()->frame().size.height, needed);
    EXPECT_EQ(textTop(), topBefore) << "the message keeps its top edge";

    // 350 is widened to 400, while 500 is already enough and stays.
    for (double before : { 350.0, 500.0 }) {
        Rect frame = alert->window()->frame();
        frame.size.width = before;
        alert->window()->setFrame(frame, false);
        alert->resetContentSizeToFit();
        EXPECT_EQ(alert->window()->frame().size.width, std::max(before, 400.0));
    }
}

TEST_F(VMAlertTest, ButtonsAreLaidOutFromTheRightAndALoneWideButtonIsCentred)
{
    alert->cancelButton()->setHidden(true);
    alert->okButton()->setTitle("OK");
    alert->resetButtonSizeToFit();
    const double contentWidth = alert->window()->contentView()->frame().size.width;
    // A short title gets a button 80 wide, ending 10 from the right edge: in a content view 400
    // wide it starts at 310.
    EXPECT_EQ(alert->okButton()->frame(), Rect(contentWidth - 10 - 80, 13, 80, alert->okButton()->frame().size.height));

    alert->okButton()->setTitle(std::string(120, 'W'));
    alert->resetButtonSizeToFit();
    // A title that needs more than the whole alert does not stretch the button. It falls back to
    // half the width less 20, so 180 in an alert 400 wide.
    EXPECT_EQ(alert->okButton()->frame().size.width, contentWidth * 0.5 - 20) << "wider than the alert";

    alert->okButton()->setTitle(std::string(40, 'x'));
    alert->resetButtonSizeToFit();
    const Rect lone = alert->okButton()->frame();
    // Centring applies between half and all of the content width. Text widths depend on the font,
    // so these two checks make sure that the title really falls in that range.
    ASSERT_GT(lone.size.width, contentWidth * 0.5);
    ASSERT_LE(lone.size.width, contentWidth);
    // In an alert 400 wide, a button of 260 would start at 70.
    EXPECT_EQ(lone.origin, ui::Point((contentWidth - lone.size.width) * 0.5, 13));

    alert->cancelButton()->setHidden(false);
    alert->okButton()->setTitle("OK");
    alert->cancelButton()->setTitle("Cancel");
    alert->resetButtonSizeToFit();
    // Cancel stands 2 to the left of OK: with a content width of 400 it starts at 400 - 10 - 80 -
    // 2 - 80 = 228.
    EXPECT_EQ(alert->cancelButton()->frame().origin.x, contentWidth - 10 - 80 - 2 - 80);
}

TEST_F(VMAlertTest, TheThirdButtonIsAddedOnceAndRetitled)
{
    // Without a title no button is made.
    alert->addThirdButtonWithTitle(std::nullopt);
    EXPECT_FALSE(alert->thirdButton());
    alert->addThirdButtonWithTitle(std::string("Stop"));
    alert->addThirdButtonWithTitle(std::string("Stop sharing"));
    // Counts by tag, because thirdButton() alone could not reveal a second button left behind in
    // the content view.
    size_t thirds = 0;
    for (const auto& view : alert->window()->contentView()->subviews())
        thirds += view->tag() == VMAlert::kThirdButtonTag;
    EXPECT_EQ(thirds, 1u);
    EXPECT_EQ(alert->thirdButton()->title(), "Stop sharing");
}

// Type actions ----------------------------------------------------------------------------------------

TEST_F(VMAlertTest, LockTypesFollowTheMeetingsState)
{
    struct Case {
        int type;
        bool locked;
        int32_t command;
    };
    // The command is the opposite of the present state: types 3 and 10 send 58 when locked, type 3
    // sends 57 when not, and type 4 uses 78 and 77 in the same way.
    const Case cases[] = { { 3, true, 58 }, { 3, false, 57 }, { 10, true, 58 }, { 4, true, 78 }, { 4, false, 77 } };
    for (const Case& c : cases) {
        // The meeting's lock and the share's lock get the same value, so each type finds the state
        // of its row whichever of the two it reads.
        confApp().confStatus().setMeetingLocked(c.locked);
        confApp().answers().set(&IQorConfMgrAPI::IsShareLocked, c.locked);
        press(c.type, &VMAlert::okButton);
        EXPECT_EQ(commandCodes(&IQorConfMgrAPI::HandleConfCmd), std::vector<int32_t> { c.command }) << c.type << " " << c.locked;
        EXPECT_FALSE(alert->window()->isVisible()) << "closes after acting";
    }
}

TEST_F(VMAlertTest, RemovingAParticipantPrefersTheMessagingIdAndTellsAFailure)
{
    // The messaging id belongs to attendee 12, while the alert is about user 7. The removal can
    // therefore only succeed through the id.
    confApp().qaComponent().addAttendee(12, "ada@xmpp", "Ada");
    alert->setJid(std::string("ada@xmpp"));
    press(5, &VMAlert::okButton);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::RemoveWebinarAttendee).arg<0>(), Qor::CStringT<char>("ada@xmpp"));
    EXPECT_TRUE(commandCodes(&IQorConfMgrAPI::HandleUserCmd).empty());
    EXPECT_TRUE(alertMessages().empty());

    press(5, &VMAlert::okButton); // already gone: the removal fails
    EXPECT_EQ(alertMessages(), std::vector<std::string> { "Remove this user failed" });
    // Clears the failure message so that the last check sees only what the third press brings up.
    dismissAlertsOnScreen();

    // With no messaging id the removal goes out as user command 29 with the alert's user id.
    alert->setJid(std::nullopt);
    confApp().setCommandResult(1);
    press(5, &VMAlert::okButton);
    EXPECT_EQ(commandCodes(&IQorConfMgrAPI::HandleUserCmd), std::vector<int32_t> { 29 });
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arg<1>(), 7u);
    EXPECT_TRUE(alertMessages().empty());
}

TEST_F(VMAlertTest, CommandTypesSendTheirCodes)
{
    // My own id differs from the alert's user 7, so the last check can tell which of the two was
    // sent.
    confApp().setMyUserId(42);
    struct Case {
        int type;
        bool ok;
        std::vector<int32_t> userCommands;
        std::vector<int32_t> confCommands;
    };
    const Case cases[] = {
        { 1, true, { 30 }, {} },
        { 2, true, { 43 }, {} },
        { 6, true, {}, { 68 } },
        { 11, false, { 63 }, {} },
    };
    for (const Case& c : cases) {
        press(c.type, c.ok ? &VMAlert::okButton : &VMAlert::cancelButton);
        EXPECT_EQ(commandCodes(&IQorConfMgrAPI::HandleUserCmd), c.userCommands) << c.type;
        EXPECT_EQ(commandCodes(&IQorConfMgrAPI::HandleConfCmd), c.confCommands) << c.type;
    }
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arg<1>(), 42u) << "type 11 declines with my own id";
}

// The types that stop the recording or leave the meeting, on the meeting's
// own recording manager and start-up object.
TEST_F(VMAlertTest, StoppingTypesStopTheRecordingAndTheEndTypeLeaves)
{
    struct Case {
        int type;
        bool endsMeeting;
    };
    // The recording has to be running for the types below to have something to stop.
    setRecording();
    for (const Case& c : { Case { 45, false }, Case { 46, true }, Case { 29, true } }) {
        press(c.type, &VMAlert::cancelButton);
        // A leave would go out only after a delay, so the clock has to pass it before the absence
        // of commands proves anything.
        runDelayedLeave();
        ASSERT_EQ(calls().count(&IQorRecordAPI::StopRecord), 1u) << c.type;
        // The flag differs by type: 45 stops with false, 46 and 29 with true. Even with true
        // nobody leaves the meeting, as the next check shows.
        EXPECT_EQ(calls().last(&IQorRecordAPI::StopRecord).arg<0>(), c.endsMeeting) << c.type;
        EXPECT_TRUE(confCommands().empty()) << c.type << " stays in the meeting";
    }
    // Type 6 is the contrast: its OK sends command 68, while its Cancel leaves the meeting through
    // the delayed path.
    press(6, &VMAlert::cancelButton);
    runDelayedLeave();
    EXPECT_FALSE(confCommands().empty()) << "the meeting is left";
}

// Each type's effect on the managers behind it.
TEST_F(VMAlertManagersTest, ManagerTypesReachTheirManagers)
{
    enum Button { Ok, Cancel };
    using Calls = std::vector<std::string>;
    // Every row is checked against all of these effects, so a field left at its default states
    // that the press must not have that effect.
    struct Case {
        int type;
        Button button;
        Calls actions {};
        std::vector<int64_t> settingsPages {};
        int32_t joinAudioTab { 0 };
        bool audioErrorAnswered { false };
        bool selectionShown { false };
        bool browserOpened { false };
    };
    // Reading a row: type 27 with Cancel must send StopRecord(true) and nothing else that acts,
    // and open settings page 1 once. The order of the actions counts too, as types 15 and 20 set
    // the folder before they start recording there. Types 21, 24 and 26 start with an empty path
    // instead. Types 0 and 47 only have to show that OK does nothing that is watched here.
    const Case cases[] = {
        { 11, Ok, { "StartMyVideo(0)" } },
        { 14, Ok, { "HandleUserCmd(33, 7)" } },
        { .type = 15, .button = Ok, .joinAudioTab = VMAudioMgr::kTabComputerAudio },
        { .type = 15, .button = Cancel, .actions = { "SetLocalRecordFolder(\"rec/\")", "StartRecord(\"rec/\", object, 0)" }, .audioErrorAnswered = true },
        { 16, Ok, {}, { 1 } },
        { 20, Ok, { "MuteMyAudio(false)", "SetLocalRecordFolder(\"rec/\")", "StartRecord(\"rec/\", object, 0)" } },
        { .type = 21, .button = Cancel, .actions = { "StartRecord(\"\", object, 0)" }, .audioErrorAnswered = true },
        { 24, Cancel, { "StartRecord(\"\", object, 0)" } },
        { 26, Ok, { "MuteMyAudio(false)", "StartRecord(\"\", object, 0)" } },
        { 27, Cancel, { "StopRecord(true)" }, { 1 } },
        { 28, Cancel, { "StopRecord(true)" }, { 2 } },
        { 30, Ok, { "SetAutoShareController(7)", "StartShare(0)", "ExcludeOwnWindowsFromCapture(true)" } },
        { .type = 31, .button = Ok, .selectionShown = true },
        { 32, Ok, { "ResponseRemoteSupport(7, 3, true)", "RestartForRemoteSupport()" } },
        { 32, Cancel, { "ResponseRemoteSupport(7, 3, false)" } },
        { .type = 33, .button = Ok, .browserOpened = true },
        { 34, Cancel, { "StopRecord(true)" } },
        { 35, Ok, { "SetShareSettingType(0)" } },
        { 42, Ok, { "MuteMyAudio(false)" } },
        { 43, Ok, { "PromoteAttendeeToPanelist(\"ada@xmpp\")" } },
        { 47, Ok, {} },
        { .type = 48, .button = Ok, .joinAudioTab = VMAudioMgr::kTabDialIn },
        { 49, Ok, { "AssignRemoteControlPrivilege(16778240, 7, true)" } },
        { 49, Cancel, { "DeclineRemoteControlRequest(7)" } },
        { 50, Ok, { "RequestRemoteControl(7)" } },
        { 0, Ok, {} },
    };
    base::test::NotificationRecorder browser({ "Noti_Open_Browser" });
    // Gives type 33 an address to open; the browser request itself is only recorded.
    confApp().confContext().answers().set(&IQorConfContext::GetRecordingManagementURL, Qor::CStringT<char>("https://example.com/recordings"));
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.button == Ok ? " OK" : " Cancel"));
        // The recording manager lives as long as the meeting, so a mark set by one row, as by type
        // 15 with Cancel, would carry over into the next.
        managers::recordMgr()->setIsRecordAudioErrDlgOpenedBefore(false);
        browser.clear();
        press(c.type, c.button == Ok ? &VMAlert::okButton : &VMAlert::cancelButton);
        EXPECT_EQ(actions(), c.actions);
        EXPECT_EQ(settingsPagesOpened(), c.settingsPages);
        EXPECT_EQ(joinAudioWindowTab(), c.joinAudioTab);
        EXPECT_EQ(managers::recordMgr()->isRecordAudioErrDlgOpenedBefore(), c.audioErrorAnswered);
        // There may be no selection window controller at all, which counts as not shown.
        auto selection = managers::shareMgr()->selectShareMgr();
        EXPECT_EQ(selection && selection->isWindowVisible(), c.selectionShown);
        EXPECT_EQ(browser.count() == 1, c.browserOpened);
        // Windows opened by this row would still be up when the next one is checked, so both kinds
        // are closed here.
        managers::audioMgr()->closeAudioInfoWindow();
        managers::shareMgr()->closeSelectShareWindow();
    }
}

TEST_F(VMAlertTest, KeepingARecordingTellsThatAudioMayBeMissing)
{
    auto tips = managers::tipsMgr();
    ASSERT_NE(tips, nullptr);
    // The recording goes on into its folder, with room enough.
    confApp().record().answers().set(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
    // This fixture's TearDown does not reset the disk measure, so the test sets it just for the
    // press and takes it back at once.
    base::FileSystemSpace::setMeasureForTesting([](const std::filesystem::path&) -> std::optional<uint64_t> { return 2048ull << 20; });
    press(18, &VMAlert::cancelButton);
    base::FileSystemSpace::setMeasureForTesting({});
    EXPECT_EQ(calls().count(&IQorRecordAPI::StartRecord), 1u);
    // Exactly one tip runs, so the front of the list is the one this press caused.
    ASSERT_EQ(tips->runningTipWindowArray().size(), 1u);
    const auto& tip = tips->runningTipWindowArray().front();
    EXPECT_EQ(tip->textField()->stringValue(), "Meeting audio may not be fully recorded.");
    EXPECT_EQ(tip->textField()->font()->pointSize(), 22);
    EXPECT_EQ(tip->window()->screen(), ui::Screen::mainScreen()) << "no screen asked: the main one";
}

TEST_F(VMAlertTest, TheThirdButtonOfTheShareRecordingAlertStopsTheShareOnlyWhileSending)
{
    setRecording();
    // Only the computer's sound is sent, then a share.
    confApp().share().setSendingComputerAudio(true);
    for (bool sending : { false, true }) {
        SCOPED_TRACE(sending ? "sending" : "sending sound only");
        setSendingShare(sending);
        // The press clears the recorded calls, so the counts below belong to one round each.
        pressThird(29);
        ASSERT_EQ(calls().count(&IQorRecordAPI::StopRecord), 1u);
        EXPECT_TRUE(calls().last(&IQorRecordAPI::StopRecord).arg<0>()) << "the recording ends";
        EXPECT_EQ(calls().count(&IQorShareAPI::StopShare), sending ? 1u : 0u);
        EXPECT_EQ(calls().count(&IQorShareAPI::StopPureComputerAudioShare), 0u) << "the sound goes on";
    }
}

TEST_F(VMAlertTest, RemoteControlRequestsAreAnsweredAsNotApprovedOnCancel)
{
    for (int type : { 30, 31 }) {
        press(type, &VMAlert::cancelButton);
        ASSERT_EQ(calls().count(&IQorConfMgrAPI::ResponseRemoteSupport), 1u) << type;
        const auto& response = calls().last(&IQorConfMgrAPI::ResponseRemoteSupport);
        EXPECT_EQ(response.arg<0>(), 7u);
        // The second argument follows the type: 30 answers with 1 and 31 with 2.
        EXPECT_EQ(response.arg<1>(), type - 29);
        EXPECT_FALSE(response.arg<2>());
    }
}

TEST_F(VMAlertTest, WithoutTheConferenceInterfaceTheCommandTypesOnlyClose)
{
    // Takes away the interface through which the command types reach the conference. Pressing must
    // cope with its absence and still close the alert.
    g_pConfUI->SetConfMgrAPI(nullptr);
    for (int type : { 1, 2, 3, 4, 5, 6, 13 }) {
        press(type, &VMAlert::okButton);
        EXPECT_EQ(calls().size(), 0u) << type;
        EXPECT_FALSE(alert->window()->isVisible());
    }
    // Cancel is the button that sends a command for type 11, so it is pressed apart from the loop.
    press(11, &VMAlert::cancelButton);
    EXPECT_EQ(calls().size(), 0u);
}

// Block mode ---------------------------------------------------------------------------------------------

TEST_F(VMAlertTest, BlockModeRunsTheBlocksWithTheAttachmentWhateverTheType)
{
    // Any object can serve as the attachment. The block compares it by identity, so it must
    // receive this very object and not an equal one.
    auto attachment = VMUserMeetingPreferences::create();
    std::vector<std::string> ran;
    // From here on the blocks decide what a button does, and the type has no say.
    alert->setUseBlockAction(true);
    alert->setAttachment(attachment);
    alert->setOkBlock([&](const std::shared_ptr<base::Object>& object, ui::Button& sender) {
        ran.push_back(object == attachment && &sender == alert->okButton().get() ? "ok with attachment" : "ok");
    });
    // Type 1 would normally send user command 30 on OK, so an empty command list shows that the
    // block replaced that action.
    press(1, &VMAlert::okButton);
    EXPECT_EQ(ran, std::vector<std::string> { "ok with attachment" });
    EXPECT_TRUE(commandCodes(&IQorConfMgrAPI::HandleUserCmd).empty()) << "the type is not consulted";

    // Type 6 with Cancel would normally leave the meeting. The clock then runs past the leave's
    // delay, so that a leave still pending would show up.
    press(6, &VMAlert::cancelButton); // no block: only closes
    runDelayedLeave();
    EXPECT_TRUE(confCommands().empty()) << "the meeting is not left";
    EXPECT_FALSE(alert->window()->isVisible());
}

} // namespace
} // namespace confui::test
