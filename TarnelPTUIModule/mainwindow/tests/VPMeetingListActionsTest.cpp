// The meeting list's row actions and its two small windows: the delete
// confirmation and the meeting details.
#include <filesystem>
#include <fstream>
#include <optional>

#include "MeetingListTestSupport.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "VCommonUI/VPAlert.h"
#include "mainwindow/list/VPMeetingListActionImp.h"
#include "ptui/test/ConverterInTestBundle.h"
#include "mainwindow/list/VMMeetingItemDeletingConfirm.h"
#include "mainwindow/list/VPMeetingDetailsWindowController.h"
#include "ui/Pasteboard.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace mainwindow::test {
namespace {

using ptui::test::ConverterInTestBundle;

// Drives the meeting list's row actions through helper() against a simulated business layer, and
// checks what each one leaves behind: recorded calls, pasteboard text, an alert or a small window.
// A test sets up its meetings and answers, opens the main window, acts, then reads the result.
// SetUp diverts whatever the workspace is asked to open into `opened` and prepares a converter in
// the temporary folder, so a played recording appears in converter->launches and a revealed one in
// `opened`. Effects that come later need advance() for the clock, and some need runPending() as
// well.
class VPMeetingListActionsTest : public MeetingListTest {
protected:
    void SetUp() override
    {
        MeetingListTest::SetUp();
        converter.emplace(tempDir());
        // The opener returns true, so a request counts as handled while it is merely noted down.
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request);
            return true;
        });
    }
    void TearDown() override
    {
        // The workspace is shared by the tests and the opener holds this fixture's address. Left
        // in place, it could write into a destroyed vector during a later test.
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        // Ends the converter before the base class tears down, the reverse of the order in SetUp.
        converter.reset();
        MeetingListTest::TearDown();
    }
    // Playing and revealing look for the file on disk, so one byte is enough. The space in the
    // name makes both paths prove that they carry it through unchanged. The stream is a temporary,
    // so the file is written and closed before the path is returned.
    std::string recordingFile()
    {
        const auto path = tempDir() / "meeting 1.mp4";
        std::ofstream(path) << "x";
        return path.string();
    }

    // The module's own launcher starts the converter of the test's bundle.
    std::optional<ptui::test::ConverterInTestBundle> converter;
    std::vector<ui::OpenRequest> opened;
};

TEST_F(VPMeetingListActionsTest, CopyingAnInvitationFillsThePasteboardAtOnceAndTipsLater)
{
    auto& item = addMeeting(42, "m", 10);
    item.setAnswer(&ITNMeetingItem::GetInviteEmailContentWithTime, QorString("Join at 10:00"));
    open();
    base::test::NotificationRecorder recorder({ "Noti_ConfPoppingUpTipRequest" });
    // The text is copied during this call, but the tip waits for a timer and then for the queue.
    // That is why the checks below look at the pasteboard first and run pending work twice.
    helper().onCopyURL(42);

    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), "Join at 10:00");
    runLoop().runPending();
    // Pending work has run and there is still no tip, so the delay is real and not just a trip
    // through the queue.
    EXPECT_EQ(recorder.count(), 0u);
    advance(VPMeetingListActionImp::kCopiedTipDelay);
    runLoop().runPending();
    ASSERT_EQ(recorder.count(), 1u);
    const auto info = *recorder.last()->userInfo();
    EXPECT_EQ(info["Param_ConfPoppingUpTipMessage"].stringValue(), VPBundleHelper::localizedString("LN_Invitation_CopiedToClipboard_21232"));
    EXPECT_EQ(info["Param_ConfPoppingUpTipType"].intValue(), 0);
}

TEST_F(VPMeetingListActionsTest, AWebinarIsEditedByTheBusinessLayerAnyOtherMeetingByTheMainWindow)
{
    auto& webinar = addMeeting(1, "webinar", 10);
    webinar.setAnswer(&ITNMeetingItem::IsWebinarMeeting, true);
    addMeeting(2, "meeting", 20);
    open();
    // The same call takes two ways: number 1 answers true to IsWebinarMeeting and goes to
    // EditWebinar, number 2 does not and reaches the main window's scheduling, noted in
    // schedule->edited.
    helper().onEditMeeting(1);
    helper().onEditMeeting(2);

    ASSERT_EQ(calls().count(&ITNPTMeetingHelper::EditWebinar), 1u);
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::EditWebinar).arg<0>(), 1);
    EXPECT_EQ(schedule->edited, std::vector<int64_t> { 2 });
}

TEST_F(VPMeetingListActionsTest, AConfirmedDeleteDeletesAndShowsTheLoadingView)
{
    addMeeting(9, "m", 10);
    open();
    // Without a finished listing first, a Loading tab at the end could come from opening the
    // window instead of from the delete.
    listingEnds(4);
    helper().showDeleteingItemConfirmWindow(9, VPMeetingListHelper::kDeleteMeeting);
    VMMeetingItemDeletingConfirm& confirm = *helper().deletingConfirmWindow();
    EXPECT_EQ(confirm.InfoText()->stringValue(), "Do you want to delete this meeting?");
    // The edition's texts replace the generic "Yes" and "No".
    EXPECT_EQ(confirm.okButton()->title(), "Delete");
    EXPECT_EQ(confirm.cancelButton()->title(), "Cancel");
    EXPECT_TRUE(confirm.window()->isVisible());

    confirm.okButton()->performClick();
    ASSERT_EQ(calls().count(&ITNPTMeetingHelper::DeleteMeeting), 1u);
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::DeleteMeeting).arg<0>(), 9);
    EXPECT_EQ(selectedListTab(), "Loading");
    EXPECT_FALSE(confirm.window()->isVisible());
}

TEST_F(VPMeetingListActionsTest, ARecordedFileIsDeletedByItsHistoryIDAndNoCancelsAll)
{
    open();
    helper().showDeleteingItemConfirmWindow(77, VPMeetingListHelper::kDeleteRecording);
    VMMeetingItemDeletingConfirm& confirm = *helper().deletingConfirmWindow();
    EXPECT_EQ(confirm.infoString(), "Do you want to delete this recorded file?");
    // Cancelling must leave the history alone. The count of 0 here also makes the count of 1 below
    // belong to the second round.
    confirm.cancelButton()->performClick();
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::DeleteHistory), 0u);

    helper().showDeleteingItemConfirmWindow(77, VPMeetingListHelper::kDeleteRecording);
    // `confirm` was taken before the second showing, so this relies on the helper keeping one
    // confirmation window and using it again.
    confirm.okButton()->performClick();
    ASSERT_EQ(calls().count(&ITNPTMeetingHelper::DeleteHistory), 1u);
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::DeleteHistory).arg<0>(), 77);
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::DeleteMeeting), 0u);
}

TEST_F(VPMeetingListActionsTest, TheConfirmationStaysOnASmallScreen)
{
    // The screen is 400 by 300, smaller than the 360 by 640 main window, so a confirmation placed
    // by the main window alone would leave it.
    ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 400, 300) } });
    open();
    // Puts the main window's origin far beyond the lower left corner. The confirmation must still
    // start at x 10 or more and y 100 or more.
    main().window()->setFrame(ui::Rect(-300, -500, 360, 640), false);
    helper().showDeleteingItemConfirmWindow(9, VPMeetingListHelper::kDeleteMeeting);
    const ui::Rect frame = helper().deletingConfirmWindow()->window()->frame();
    EXPECT_GE(frame.origin.x, 10);
    EXPECT_GE(frame.origin.y, 100);

    // Now the main window spans x 300 to 660 on a screen that ends at 400, so the confirmation has
    // to be pushed left until its right edge is at 390 or less.
    main().window()->setFrame(ui::Rect(300, 0, 360, 640), false);
    helper().showDeleteingItemConfirmWindow(9, VPMeetingListHelper::kDeleteMeeting);
    const ui::Rect right = helper().deletingConfirmWindow()->window()->frame();
    EXPECT_LE(right.origin.x + right.size.width, 400 - 10) << "kept 10 points inside the right edge";
}

TEST_F(VPMeetingListActionsTest, RecordingsPlayOrRevealWhenTheFileExists)
{
    open();
    const std::string file = recordingFile();
    helper().onPlayRecording(file);
    helper().onRevealRecording(file);
    // An empty path and no path are both ignored, which the single launch and the single open
    // request below confirm.
    helper().onPlayRecording(std::string());
    helper().onPlayRecording(std::nullopt);

    EXPECT_EQ(converter->launches, std::vector<std::vector<std::string>> { ConverterInTestBundle::playing(file) });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, ui::OpenRequest::Kind::Reveal);
    EXPECT_EQ(opened[0].target, file);
}

TEST_F(VPMeetingListActionsTest, AMissingRecordingShowsASelfClosingAlert)
{
    open();
    const std::string missing = (tempDir() / "gone.mp4").string();
    // Both actions check for the file before doing anything, so neither the converter nor the
    // workspace hears of the missing one.
    helper().onPlayRecording(missing);
    helper().onRevealRecording(missing);

    EXPECT_TRUE(converter->launches.empty());
    EXPECT_TRUE(opened.empty());
    auto alerts = ptmanagers::alertMgr();
    ASSERT_NE(alerts, nullptr);
    ASSERT_NE(alerts->alert(), nullptr);
    EXPECT_EQ(alerts->alert()->alertContent(), "This file does not exist.");
    // A tenth of a second past the limit, so the closing timer has surely fired.
    advance(VPMeetingListActionImp::kMissingFileAlertSeconds + 0.1);
    EXPECT_EQ(alerts->alert(), nullptr) << "it closes itself after 5 s";
}

TEST_F(VPMeetingListActionsTest, JoiningACalendarMeetingUsesTheProfilesName)
{
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetUserName, QorString("Ann"));
    open();
    // Joining and starting get different numbers, 555 and 556, so a mix-up of the two calls would
    // show. Joining also passes the profile's name, ahead of the number.
    helper().onJoinMeeting(555);
    helper().onStartMeeting(556);
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::JoinMeeting), 1u);
    const auto join = calls().last(&ITNPTAppMeetingAPI::JoinMeeting);
    EXPECT_EQ(join.arg<0>().str(), "Ann");
    EXPECT_EQ(join.arg<1>(), 555);
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::StartMeeting), 1u);
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::StartMeeting).arg<0>(), 556);
}

TEST_F(VPMeetingListActionsTest, TheDetailsWindowShowsTheMeetingAndHidesAnEmptyPassword)
{
    auto& item = addMeeting(123456789, "Review", 10, 30);
    open();
    auto details = VPMeetingDetailsWindowController::create();
    details->showMeetingDetails(123456789);

    EXPECT_EQ(details->labelTopic()->stringValue(), "Review");
    EXPECT_EQ(details->labelDuration()->stringValue(), "Duration: 30 minutes");
    EXPECT_EQ(details->labelMeetingNumber()->stringValue(), "Meeting ID: 123456789");
    EXPECT_TRUE(details->labelPassword()->isHidden());
    EXPECT_TRUE(details->window()->isVisible());

    // The password arrives after the window is shown, so updateMeetingInfo() has to read the
    // meeting again and bring the hidden label back.
    item.setAnswer(&ITNMeetingItem::GetMeetingPassword, QorString("s3cret"));
    details->updateMeetingInfo();
    EXPECT_FALSE(details->labelPassword()->isHidden());
    EXPECT_EQ(details->labelPassword()->stringValue(), "Meeting Password: s3cret");

    // Unlike the row's delete action, this button calls DeleteMeeting straight away and closes its
    // own window.
    details->deleteButton()->performClick();
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::DeleteMeeting), 1u) << "no confirmation";
    EXPECT_FALSE(details->window()->isVisible());
}

TEST_F(VPMeetingListActionsTest, TheDetailsWindowShowsNothingForAnUnknownNumber)
{
    open();
    auto details = VPMeetingDetailsWindowController::create();
    // No meeting 404 was added, so the lookup finds nothing and the labels stay empty instead of
    // showing a bare caption.
    details->showMeetingDetails(404);
    EXPECT_EQ(details->labelTopic()->stringValue(), "");
    EXPECT_EQ(details->labelMeetingNumber()->stringValue(), "");
}

} // namespace
} // namespace mainwindow::test
