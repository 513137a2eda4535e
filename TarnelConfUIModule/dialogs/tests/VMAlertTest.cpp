// The generic alert window: its size follows the message, its buttons are
// laid out from the right, and each button does what the alert's type (or
// its block) says, then closes the alert.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "DialogsTestSupport.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/MainWindowStandIns.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "TNConfUI/CTNConfUI.h"
#include "base/FileSystemSpace.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "dialogs/alerts/VMAlert.h"
#include "dialogs/VPAlertManager.h"
#include "sim/SimConfApp.h"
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
        if (alert)
            alert->cleanUp();
        Meeting::TearDown();
    }
    // What a test forgets before each press.
    virtual void beforePress() { this->calls().clear(); }

    // Presses a button of an alert of that type shown about user 7.
    void press(int type, const ui::ButtonRef& (VMAlert::*button)() const)
    {
        alert->setType(type);
        alert->setUserId(7);
        alert->showWindow();
        beforePress();
        ((*alert).*button)()->performClick();
    }
    void pressThird(int type)
    {
        alert->setType(type);
        alert->addThirdButtonWithTitle(std::string("Stop"));
        alert->showWindow();
        beforePress();
        alert->thirdButton()->performClick();
    }
    template <class Op>
    std::vector<int32_t> commandCodes(Op op)
    {
        std::vector<int32_t> codes;
        for (const auto& call : this->calls().calls(op))
            codes.push_back(call.template arg<0>());
        return codes;
    }
    double windowHeight() const { return alert->window()->frame().size.height; }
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

// The alert with recording stand-ins of the many managers its types reach,
// one journal for all of them.
class VMAlertManagersTest : public AlertFixture<MainWindowTest> {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        main().initUI();
        uiMgr->audio = makeRecorder<RecordingAudioMgr>(journal, "audio");
        uiMgr->record = makeRecorder<RecordingRecordMgr>(journal, "record");
        uiMgr->captions = makeRecorder<RecordingCaptionMgr>(journal, "captions");
        uiMgr->video = makeRecorder<RecordingVideoMgr>(journal, "video");
        uiMgr->share->remote = makeRecorder<RecordingRemoteControlMgr>(journal, "remote");
        helper->journal = &journal;
        alert = VMAlert::create();
    }
    void beforePress() override
    {
        journal.clear();
        calls().clear();
    }
};

// Sizing --------------------------------------------------------------------------------------------

TEST_F(VMAlertTest, TheWindowIsAsHighAsTheMessageNeedsAndAtLeast400Wide)
{
    const double topBefore = textTop();
    alert->contentTextField()->setStringValue("One line");
    alert->resetContentSizeToFit();
    EXPECT_EQ(windowHeight(), 150);
    EXPECT_EQ(alert->contentTextField()->frame().size.height, 50);
    EXPECT_EQ(textTop(), topBefore);

    alert->contentTextField()->setStringValue("1\n2\n3\n4\n5\n6");
    const double width = alert->contentTextField()->bounds().size.width;
    const double needed = alert->contentTextField()->cellSizeForBounds(Rect(0, 0, width, 1e30)).height;
    ASSERT_GT(needed, 50);
    alert->resetContentSizeToFit();
    EXPECT_EQ(windowHeight(), static_cast<float>(100 + needed));
    EXPECT_EQ(alert->contentTextField()->frame().size.height, needed);
    EXPECT_EQ(textTop(), topBefore) << "the message keeps its top edge";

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
    EXPECT_EQ(alert->okButton()->frame(), Rect(contentWidth - 10 - 80, 13, 80, alert->okButton()->frame().size.height));

    alert->okButton()->setTitle(std::string(120, 'W'));
    alert->resetButtonSizeToFit();
    EXPECT_EQ(alert->okButton()->frame().size.width, contentWidth * 0.5 - 20) << "wider than the alert";

    alert->okButton()->setTitle(std::string(40, 'x'));
    alert->resetButtonSizeToFit();
    const Rect lone = alert->okButton()->frame();
    ASSERT_GT(lone.size.width, contentWidth * 0.5);
    ASSERT_LE(lone.size.width, contentWidth);
    EXPECT_EQ(lone.origin, ui::Point((contentWidth - lone.size.width) * 0.5, 13));

    alert->cancelButton()->setHidden(false);
    alert->okButton()->setTitle("OK");
    alert->cancelButton()->setTitle("Cancel");
    alert->resetButtonSizeToFit();
    EXPECT_EQ(alert->cancelButton()->frame().origin.x, contentWidth - 10 - 80 - 2 - 80);
}

TEST_F(VMAlertTest, TheThirdButtonIsAddedOnceAndRetitled)
{
    alert->addThirdButtonWithTitle(std::nullopt);
    EXPECT_FALSE(alert->thirdButton());
    alert->addThirdButtonWithTitle(std::string("Stop"));
    alert->addThirdButtonWithTitle(std::string("Stop sharing"));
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
    const Case cases[] = { { 3, true, 58 }, { 3, false, 57 }, { 10, true, 58 }, { 4, true, 78 }, { 4, false, 77 } };
    for (const Case& c : cases) {
        confApp().confStatus().setMeetingLocked(c.locked);
        confApp().answers().set(&IQorConfMgrAPI::IsShareLocked, c.locked);
        press(c.type, &VMAlert::okButton);
        EXPECT_EQ(commandCodes(&IQorConfMgrAPI::HandleConfCmd), std::vector<int32_t> { c.command }) << c.type << " " << c.locked;
        EXPECT_FALSE(alert->window()->isVisible()) << "closes after acting";
    }
}

TEST_F(VMAlertTest, RemovingAParticipantPrefersTheMessagingIdAndTellsAFailure)
{
    confApp().qaComponent().addAttendee(12, "ada@xmpp", "Ada");
    alert->setJid(std::string("ada@xmpp"));
    press(5, &VMAlert::okButton);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::RemoveWebinarAttendee).arg<0>(), Qor::CStringT<char>("ada@xmpp"));
    EXPECT_TRUE(commandCodes(&IQorConfMgrAPI::HandleUserCmd).empty());
    EXPECT_TRUE(alertMessages().empty());

    press(5, &VMAlert::okButton); // already gone: the removal fails
    EXPECT_EQ(alertMessages(), std::vector<std::string> { "Remove this user failed" });
    dismissAlertsOnScreen();

    alert->setJid(std::nullopt);
    confApp().setCommandResult(1);
    press(5, &VMAlert::okButton);
    EXPECT_EQ(commandCodes(&IQorConfMgrAPI::HandleUserCmd), std::vector<int32_t> { 29 });
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arg<1>(), 7u);
    EXPECT_TRUE(alertMessages().empty());
}

TEST_F(VMAlertTest, CommandTypesSendTheirCodes)
{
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
    setRecording();
    for (const Case& c : { Case { 45, false }, Case { 46, true }, Case { 29, true } }) {
        press(c.type, &VMAlert::cancelButton);
        runDelayedLeave();
        ASSERT_EQ(calls().count(&IQorRecordAPI::StopRecord), 1u) << c.type;
        EXPECT_EQ(calls().last(&IQorRecordAPI::StopRecord).arg<0>(), c.endsMeeting) << c.type;
        EXPECT_TRUE(confCommands().empty()) << c.type << " stays in the meeting";
    }
    press(6, &VMAlert::cancelButton);
    runDelayedLeave();
    EXPECT_FALSE(confCommands().empty()) << "the meeting is left";
}

// Each type's effect on the managers behind it.
TEST_F(VMAlertManagersTest, ManagerTypesReachTheirManagers)
{
    enum Button { Ok, Cancel };
    struct Case {
        int type;
        Button button;
        Journal effect;
    };
    const Case cases[] = {
        { 11, Ok, { "video.unmuteMyVideo" } },
        { 14, Ok, { "captions.onChangeCCEditor:7" } },
        { 15, Ok, { "audio.showAudioInfoWindow" } },
        { 15, Cancel, { "record.audioErrDlgOpened:YES", "record.startLocalRecording", "record.cancelTrackingAudioStatusForRecord" } },
        { 16, Ok, { "helper.notifyPTOpenMediaSetting:1" } },
        { 20, Ok, { "audio.onUnmuteAudio", "record.startLocalRecording" } },
        { 21, Cancel, { "record.audioErrDlgOpened:YES", "record.startCloudRecording", "record.cancelTrackingAudioStatusForRecord" } },
        { 24, Cancel, { "record.startCloudRecording", "record.cancelTrackingAudioStatusForRecord" } },
        { 26, Ok, { "audio.onUnmuteAudio", "record.startCloudRecording" } },
        { 27, Cancel, { "record.stopRecording:YES", "helper.notifyPTOpenMediaSetting:1" } },
        { 28, Cancel, { "record.stopRecording:YES", "helper.notifyPTOpenMediaSetting:2" } },
        { 30, Ok, { "share.prepareStartShare:7,1" } },
        { 31, Ok, { "share.prepareStartShare:7,2" } },
        { 32, Ok, { "share.prepareStartShare:7,3" } },
        { 32, Cancel, { "remote.respond:7,3,NO" } },
        { 33, Ok, { "record.onCMRRecordManage" } },
        { 34, Cancel, { "record.onRecord" } },
        { 35, Cancel, { "share.updateShareSettingWindow" } },
        { 42, Ok, { "audio.onUnmuteAudio" } },
        { 43, Ok, { "plist.onMakePanelistById:7" } },
        { 47, Ok, {} },
        { 48, Ok, { "audio.showCallinWindow" } },
        { 49, Ok, { "remote.allow:7" } },
        { 49, Cancel, { "remote.decline:7" } },
        { 50, Ok, { "remote.request:7" } },
        { 0, Ok, {} },
    };
    for (const Case& c : cases) {
        press(c.type, c.button == Ok ? &VMAlert::okButton : &VMAlert::cancelButton);
        Journal effect;
        for (const auto& line : journal)
            if (line.rfind("toolbar.", 0) != 0 && line.rfind("thumbnails.", 0) != 0)
                effect.push_back(line);
        EXPECT_EQ(effect, c.effect) << "type " << c.type << (c.button == Ok ? " OK" : " Cancel");
    }
}

TEST_F(VMAlertTest, KeepingARecordingTellsThatAudioMayBeMissing)
{
    auto tips = managers::tipsMgr();
    ASSERT_NE(tips, nullptr);
    // The recording goes on into its folder, with room enough.
    confApp().record().answers().set(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
    base::FileSystemSpace::setMeasureForTesting([](const std::filesystem::path&) -> std::optional<uint64_t> { return 2048ull << 20; });
    press(18, &VMAlert::cancelButton);
    base::FileSystemSpace::setMeasureForTesting({});
    EXPECT_EQ(calls().count(&IQorRecordAPI::StartRecord), 1u);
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
        EXPECT_EQ(response.arg<1>(), type - 29);
        EXPECT_FALSE(response.arg<2>());
    }
}

TEST_F(VMAlertTest, WithoutTheConferenceInterfaceTheCommandTypesOnlyClose)
{
    g_pConfUI->SetConfMgrAPI(nullptr);
    for (int type : { 1, 2, 3, 4, 5, 6, 13 }) {
        press(type, &VMAlert::okButton);
        EXPECT_EQ(calls().size(), 0u) << type;
        EXPECT_FALSE(alert->window()->isVisible());
    }
    press(11, &VMAlert::cancelButton);
    EXPECT_EQ(calls().size(), 0u);
}

// Block mode ---------------------------------------------------------------------------------------------

TEST_F(VMAlertTest, BlockModeRunsTheBlocksWithTheAttachmentWhateverTheType)
{
    auto attachment = VMUserMeetingPreferences::create();
    std::vector<std::string> ran;
    alert->setUseBlockAction(true);
    alert->setAttachment(attachment);
    alert->setOkBlock([&](const std::shared_ptr<base::Object>& object, ui::Button& sender) {
        ran.push_back(object == attachment && &sender == alert->okButton().get() ? "ok with attachment" : "ok");
    });
    press(1, &VMAlert::okButton);
    EXPECT_EQ(ran, std::vector<std::string> { "ok with attachment" });
    EXPECT_TRUE(commandCodes(&IQorConfMgrAPI::HandleUserCmd).empty()) << "the type is not consulted";

    press(6, &VMAlert::cancelButton); // no block: only closes
    runDelayedLeave();
    EXPECT_TRUE(confCommands().empty()) << "the meeting is not left";
    EXPECT_FALSE(alert->window()->isVisible());
}

} // namespace
} // namespace confui::test
