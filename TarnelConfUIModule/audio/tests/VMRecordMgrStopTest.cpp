// Stopping, pausing and the recording events: errors, the cloud time-out and
// the privilege tip.
#include <gtest/gtest.h>

#include "RecordMeetingTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareAPI.h"
#include "business/ITNMeetingItem.h"
#include "core/MeetingManagers.h"
#include "dialogs/VMCMRTipWindowController.h"
#include "sim/SimShare.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/TextField.h"
#include "ui/Workspace.h"

namespace confui::test {
namespace {

// Checks how the recording manager stops, pauses and resumes recordings and how it reacts to
// errors and conference events. A test sets the state with setRecording, local first and cloud
// second, where 0 is none, 1 running and 2 paused. It then scripts the answers that matter, acts
// on record() or raises an event, and reads the calls, tips, alerts and monitor lines that follow.
// The manager remembers which errors it has alerted for, so steps that repeat an error depend on
// their order.
constexpr const char* kCloudStopTip = "You will get an email notification when the cloud recording is ready.";
constexpr const char* kLocalStopTip = "The recorded file will be converted to mp4 when the meeting ends";

class RecordStopTest : public RecordMeetingTest {
protected:
    size_t stops() { return calls().count(&IQorRecordAPI::StopRecord); }
    // Being host is set both in the status answer and in the user's own record, so the two agree.
    // Being the original host is a separate flag, because the cases need one without the other.
    void setHost(bool host, bool originalHost)
    {
        confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, host);
        confApp().user(kMyId)->info().host = host;
        confApp().confContext().flags().originalHost = originalHost;
    }
};

TEST_F(RecordStopTest, AStopWithoutARecordingChangesNothing)
{
    // No recording was set up, so the call must end before it reaches StopRecord.
    record()->stopRecording(true);
    EXPECT_EQ(stops(), 0u);
    EXPECT_TRUE(wroteMonitor("stopRecording, not recording"));
}

TEST_F(RecordStopTest, TheStopTipDependsOnWhoStopsWhat)
{
    struct Case {
        const char* what;
        bool cloud;
        bool host;
        bool originalHost;
        bool connecting;
        bool cloudError;
        int32_t meetingType;
        std::vector<std::string> tips;
    };
    // The cloud tip needs a host who is also the original host and a recording that is no longer
    // connecting; each of the next three rows takes one of these away. The local tip needs no
    // host, but a cloud failure or meeting type 3 silences it. StopRecord is called in every row,
    // so only the tip varies.
    const Case cases[] = {
        { "cloud, original host", true, true, true, false, false, 0, { kCloudStopTip } },
        { "cloud, not host", true, false, true, false, false, 0, {} },
        { "cloud, not original host", true, true, false, false, false, 0, {} },
        { "cloud, connecting", true, true, true, true, false, 0, {} },
        { "local", false, false, false, false, false, 0, { kLocalStopTip } },
        { "local after a cloud failure", false, false, false, false, true, 0, {} },
        { "meeting type 3", false, true, true, false, false, 3, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Exactly one of the two recordings runs in each case, which also decides the monitor line
        // expected below.
        setRecording(c.cloud ? 0 : 1, c.cloud ? 1 : 0);
        setHost(c.host, c.originalHost);
        confApp().confStatus().answers().set(&IQorConfStatus::IsCloudRecordConnecting, c.connecting);
        confApp().confContext().meetingItem()->answers().set(&ITNMeetingItem::GetMeetingType, c.meetingType);
        notes->clear();
        calls().clear();
        // The cloud time-out stops with its error flag set: a stop that finds
        // no cloud recording in progress shows no tip then.
        if (c.cloudError)
            base::NotificationCenter::defaultCenter()->post("Noti_Record_CMR_Timeout");
        else
            record()->stopRecording(true);
        // The whole list is compared, so a row with no tips also fails on an unexpected one.
        EXPECT_EQ(poppedTips(), c.tips);
        EXPECT_EQ(stops(), 1u);
        EXPECT_TRUE(wroteMonitor(c.cloud ? "stop cloud record" : "stop local record"));
    }
}

TEST_F(RecordStopTest, OnePauseClickPausesBothRecordings)
{
    setRecording(1, 1);
    record()->onPauseResumeRecord();
    EXPECT_EQ(calls().count(&IQorRecordAPI::PauseCloudRecord), 1u);
    EXPECT_EQ(calls().count(&IQorRecordAPI::PauseLocalRecord), 1u);
    const auto lines = monitorLines();
    // Guards the index below: with a single line, size() - 2 would wrap round to a huge unsigned
    // value.
    ASSERT_GE(lines.size(), 2u);
    // The last two lines give the order of the work: the cloud recording is paused before the
    // local one.
    EXPECT_EQ(lines[lines.size() - 2], "pause cloud record");
    EXPECT_EQ(lines.back(), "pause local record");
}

TEST_F(RecordStopTest, ACloudRecordingRunByPolicyIsNotPausedByHand)
{
    setRecording(1, 1);
    // Only the cloud recording is out of the user's hands, so the same click still pauses the
    // local one.
    confApp().confContext().answers().set(&IQorConfContext::IsCloudRecordHandsOff, true);
    record()->onPauseResumeRecord();
    EXPECT_EQ(calls().count(&IQorRecordAPI::PauseCloudRecord), 0u);
    EXPECT_EQ(calls().count(&IQorRecordAPI::PauseLocalRecord), 1u);
}

TEST_F(RecordStopTest, OnlyThePausedRecordingResumes)
{
    // The local recording is paused and the cloud one runs. The click resumes the first and leaves
    // the second running; it does not switch each to its opposite state.
    setRecording(2, 1);
    record()->onPauseResumeRecord();
    EXPECT_EQ(calls().count(&IQorRecordAPI::ResumeLocalRecord), 1u);
    EXPECT_EQ(calls().count(&IQorRecordAPI::PauseCloudRecord), 0u);
    EXPECT_TRUE(wroteMonitor("isCMRInProgress, do none"));
}

TEST_F(RecordStopTest, TheCloudTimeOutStopsAndSaysSo)
{
    setRecording(0, 1);
    // The conference's event that the cloud recording did not connect in time.
    ASSERT_TRUE(layer().raiseConfStatus(46, 0));
    ASSERT_EQ(stops(), 1u);
    EXPECT_EQ(std::get<0>(calls().last(&IQorRecordAPI::StopRecord).arguments), true);
    auto tips = managers::tipsMgr();
    // This message is shown in the cloud recording's own tip window. The manager and the window
    // are both checked before the text is read through them.
    ASSERT_TRUE(tips && tips->cmrTipWindowController());
    EXPECT_EQ(tips->cmrTipWindowController()->textField()->stringValue(), "Failed to connect cloud server.");
}

TEST_F(RecordStopTest, RecordingErrorsAlertAsTheirCodeSays)
{
    setRecording(1, 0);
    struct Step {
        const char* what;
        int32_t error;
        int32_t shareStatus;
        bool receiving;
        RecordLog alerts;
    };
    // The steps run in order on one manager and each relies on what the earlier ones left behind.
    // Errors 4 and 5 alert once each. Error 6 alerts only while a share is sent or received, and
    // once for each direction, so 29 appears a second time when receiving.
    const Step steps[] = {
        { "audio", 4, 0, false, { "27" } },
        { "audio again", 4, 0, false, {} },
        { "video", 5, 0, false, { "28" } },
        { "video again", 5, 0, false, {} },
        { "share without a share", 6, 0, false, {} },
        { "share while sending", 6, 2, false, { "29" } },
        { "share while sending again", 6, 2, false, {} },
        { "share while receiving", 6, 0, true, { "29" } },
        { "share while receiving again", 6, 0, true, {} },
        { "unknown", 3, 0, false, {} },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // With the screen cleared before each step, an empty log means that no new alert came, and
        // not that the old one is still showing.
        dismissAlertsOnScreen();
        confApp().share().setShareStatus(s.shareStatus);
        confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, s.receiving ? 1 : 0);
        record()->recordDidReceiveError(s.error);
        EXPECT_EQ(alertsShown(), s.alerts);
    }
}

TEST_F(RecordStopTest, AShareErrorWithoutAShareLeavesNoFlagBehind)
{
    setRecording(1, 0);
    // Without a share this error is ignored. If it were remembered as already alerted, the second
    // call, made while sending, would stay silent and 29 would be missing.
    record()->recordDidReceiveError(6);
    confApp().share().setShareStatus(2);
    record()->recordDidReceiveError(6);
    EXPECT_EQ(alertsShown(), RecordLog { "29" });
}

TEST_F(RecordStopTest, AFullDiskAlertsThenStops)
{
    setRecording(1, 0);
    // Unlike the audio, video and share errors, error 1 also ends the recording.
    record()->recordDidReceiveError(1);
    EXPECT_EQ(alertsShown(), RecordLog { "0:Your recording has stopped. The disk space is insufficient." });
    ASSERT_EQ(stops(), 1u);
    EXPECT_EQ(std::get<0>(calls().last(&IQorRecordAPI::StopRecord).arguments), true);
}

TEST_F(RecordStopTest, AFullCloudStorageSaysWhetherTheUserIsTheOriginalHostAndMayRecordLocally)
{
    // The original host's alert (33) offers to manage the storage, the
    // other's (34) only OK; either offers to record on this computer when it may.
    struct Case {
        bool originalHost;
        bool canLocalRecord;
        int32_t type;
        std::vector<std::string> buttons;
    };
    // The two rows change both conditions at once: an original host who may not record locally,
    // and another user who may. The local offer is added after the alert's own button.
    const Case cases[] = { { true, false, 33, { "Manage cloud storage" } }, { false, true, 34, { "OK", "Record on this computer" } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dismissAlertsOnScreen();
        confApp().confContext().flags().originalHost = c.originalHost;
        recordAnswers(&IQorRecordAPI::CanStartLocalRecord, c.canLocalRecord);
        record()->recordDidReceiveError(7);
        const auto alerts = alertsOnScreen();
        // Also guards the access to alerts[0] below.
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].type, c.type);
        EXPECT_EQ(alerts[0].buttons, c.buttons);
    }
}

TEST_F(RecordStopTest, ErrorFlagsClearWhenTheRecordingEnds)
{
    setRecording(1, 0);
    record()->recordDidReceiveError(4);
    // The state goes to none before the notification, which carries no state itself. That is the
    // moment at which the remembered errors are forgotten.
    setRecording(0, 0);
    base::NotificationCenter::defaultCenter()->post("Noti_Record_Status_Change");
    setRecording(1, 0);
    // Removes the first recording's alert, so the 27 found below can only come from the second
    // one. Within a single recording a repeated error 4 would have stayed silent.
    dismissAlertsOnScreen();
    record()->recordDidReceiveError(4);
    EXPECT_EQ(alertsShown(), RecordLog { "27" });
}

TEST_F(RecordStopTest, TheStopConfirmationAsksAboutACloudRecordingOnlyWhenItMayBeStoppedByHand)
{
    setRecording(0, 1);
    record()->showStopRecordingAlert();
    EXPECT_EQ(alertsShown(), RecordLog { "46" }) << "the cloud recording's question";
    dismissAlertsOnScreen();
    // The cloud recording is still running here. Only the right to stop it by hand is gone, which
    // turns the question from 46 into 45 and the monitor line from isCMR:1 into isCMR:0.
    confApp().confContext().answers().set(&IQorConfContext::IsCloudRecordHandsOff, true);
    record()->showStopRecordingAlert();
    EXPECT_EQ(alertsShown(), RecordLog { "45" }) << "the local one's";
    EXPECT_TRUE(wroteMonitor("showStopRecordingAlert, isCMR:1"));
    EXPECT_TRUE(wroteMonitor("showStopRecordingAlert, isCMR:0"));
}

TEST_F(RecordStopTest, APrivilegeChangeTipsOnlyTheOwnUser)
{
    recordAnswers(&IQorRecordAPI::CanStartLocalRecord, true);
    // Four changes are reported and two tips expected. The other user's change is ignored, the
    // user's own gives the allowing and then the refusing tip, and the last is silent because
    // local recording is disabled altogether.
    record()->recordPrivilegeChangedWithUserId(static_cast<int32_t>(kOtherId));
    record()->recordPrivilegeChangedWithUserId(static_cast<int32_t>(kMyId));
    recordAnswers(&IQorRecordAPI::CanStartLocalRecord, false);
    record()->recordPrivilegeChangedWithUserId(static_cast<int32_t>(kMyId));
    confApp().confContext().answers().set(&IQorConfContext::IsLocalRecordDisabled, true);
    record()->recordPrivilegeChangedWithUserId(static_cast<int32_t>(kMyId));
    EXPECT_EQ(poppedTips(), (std::vector<std::string> { "Host allows you to record the meeting.", "Host disallows you to record the meeting." }));
}

TEST_F(RecordStopTest, TheManagementPageOpensInTheBrowser)
{
    std::vector<std::string> opened;
    // The opener holds a reference to the local vector, so it is taken out again below before the
    // vector goes out of scope.
    ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    confApp().confContext().answers().set(&IQorConfContext::GetRecordingManagementURL, Qor::CStringT<char>("https://example.test/recordings"));
    record()->onCMRRecordManage();
    ui::Workspace::sharedWorkspace()->setOpener({});
    EXPECT_EQ(opened, std::vector<std::string> { "https://example.test/recordings" });
    EXPECT_EQ(notes->count("Noti_Open_Browser"), 1u);
}

} // namespace
} // namespace confui::test
