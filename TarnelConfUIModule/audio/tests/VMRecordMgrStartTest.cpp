// Starting a recording: the folder, the save panel, the free room of the
// disk, and the audio check that comes first.
#include <gtest/gtest.h>

#include "RecordMeetingTestSupport.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfUIAPI.h"
#include "core/MeetingManagers.h"
#include "ui/Application.h"

namespace confui::test {
namespace {

// The conference's event that the recording state changed.
constexpr uint32_t kRecordStatusChangeEvent = 75;

// Begins with both recording privileges granted, so a test starts from a recording that would go
// ahead and then changes one condition. Outcomes are read from the StartRecord calls, together
// with the alerts and monitor lines kept by the base fixture.
class RecordStartTest : public RecordMeetingTest {
protected:
    void SetUp() override
    {
        RecordMeetingTest::SetUp();
        recordAnswers(&IQorRecordAPI::CanStartLocalRecord, true);
        recordAnswers(&IQorRecordAPI::CanStartCloudRecord, true);
    }
    size_t starts() { return calls().count(&IQorRecordAPI::StartRecord); }
    // Reads the folder from the latest StartRecord call, so it says something only after a start
    // was made.
    std::string startedFolder() { return std::get<0>(calls().last(&IQorRecordAPI::StartRecord).arguments).str(); }
    // Local and cloud recordings ask for their audio status through separate calls. Setting one
    // leaves the other's answer as it was.
    void setAudioCode(int32_t code, bool cloud)
    {
        confApp().audio().answers().set(cloud ? &IQorAudioAPI::GetCloudRecordAudioStatus : &IQorAudioAPI::GetLocalRecordAudioStatus, code);
    }
};

TEST_F(RecordStartTest, ALocalStartNeedsAGigabyteOfFreeRoomUnlessTheRoomIsUnknown)
{
    struct Case {
        std::optional<uint64_t> freeMegabytes;
        bool starts;
    };
    // The limit is inclusive: 1024 MB starts and 1023 MB does not. A measured 0 refuses the start,
    // while an unreadable size lets it go on, so the two must not be confused.
    const Case cases[] = { { 1024, true }, { 0, false }, { 1, false }, { 1023, false }, { std::nullopt, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeMegabytes ? std::to_string(*c.freeMegabytes) + " MB" : std::string("unreadable"));
        // Calls and notifications add up over the loop, so both are cleared to make the counts
        // below belong to this case alone.
        calls().clear();
        notes->clear();
        recordAnswers(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
        setFreeMegabytes(c.freeMegabytes);
        record()->startLocalRecording();
        EXPECT_EQ(starts(), c.starts ? 1u : 0u);
        EXPECT_EQ(wroteMonitor("start local record"), c.starts);
        EXPECT_EQ(wroteMonitor("startLocalRecording, disk size is not enough"), !c.starts);
        const auto settings = notes->notifications("Noti_ConfNotifyPTOpenSetting");
        // A refusal posts one request to open the settings and a start posts none. The assertion
        // also guards the access to settings[0] below.
        ASSERT_EQ(settings.size(), c.starts ? 0u : 1u);
        if (c.starts) {
            // The answered folder "rec" gains its closing slash, and the same text is stored in
            // the conference context.
            EXPECT_EQ(startedFolder(), "rec/");
            EXPECT_EQ(confApp().confContext().localRecordFolder(), "rec/");
            EXPECT_EQ(std::get<2>(calls().last(&IQorRecordAPI::StartRecord).arguments), 0);
        } else {
            EXPECT_EQ((*settings[0].userInfo())["Param_ConfNotifyPTOpenSetting"].intValue(), 4);
        }
    }
}

TEST_F(RecordStartTest, AFolderEndingInASlashIsPassedUnchanged)
{
    // A slash is added only where it is missing, so this must not become "rec//".
    recordAnswers(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec/"));
    setFreeMegabytes(5000);
    record()->startLocalRecording();
    EXPECT_EQ(startedFolder(), "rec/");
}

TEST_F(RecordStartTest, WithoutAFolderTheSavePanelAsksAndItsFolderIsMade)
{
    setFreeMegabytes(5000);
    const std::filesystem::path chosen = tempDir() / "recordings" / "meeting";
    // Only the parent folder is made here. The chosen one is left out on purpose, so finding it
    // afterwards proves that the start created it.
    std::filesystem::create_directories(chosen.parent_path());
    ui::SavePanel::setScript([&](ui::SavePanel& panel) {
        panel.setDirectoryURL(chosen.parent_path());
        panel.setNameFieldStringValue(chosen.filename().string());
        return ui::ModalResponseCode::OK;
    });
    record()->startLocalRecording();
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    ASSERT_EQ(starts(), 1u);
    EXPECT_EQ(startedFolder(), chosen.string() + "/");
}

TEST_F(RecordStartTest, ACancelledSavePanelStartsNothing)
{
    ui::SavePanel::setScript([](ui::SavePanel&) { return ui::ModalResponseCode::Cancel; });
    record()->startLocalRecording();
    EXPECT_EQ(starts(), 0u);
    // A cancelled panel has its own monitor line, which tells it apart from a start refused for
    // lack of room.
    EXPECT_TRUE(wroteMonitor("startLocalRecording, cancel create path"));
}

TEST_F(RecordStartTest, AudioProblemsStartTheRecordingAndAlertWithTheirCode)
{
    // The recording alert's type for each audio problem, locally and in the
    // cloud (0: no alert).
    struct Case {
        int32_t code;
        int32_t localType;
        int32_t cloudType;
    };
    // Codes 0 and 9 raise no alert. For the others the cloud type is the local type plus 6, for
    // example 16 and 22 for code 1. Codes 1 and 2 share an alert, as do 4 and 8.
    const Case cases[] = { { 0, 0, 0 },   { 9, 0, 0 },   { 1, 16, 22 }, { 2, 16, 22 }, { 3, 17, 23 },
                           { 4, 18, 24 }, { 5, 19, 25 }, { 6, 15, 21 }, { 7, 20, 26 }, { 8, 18, 24 } };
    recordAnswers(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
    setFreeMegabytes(5000);
    for (const bool cloud : { false, true }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.code) + (cloud ? " cloud" : " local"));
            calls().clear();
            // An alert left from the previous case would be counted in this one.
            dismissAlertsOnScreen();
            setAudioCode(c.code, cloud);
            cloud ? record()->onCMRRecord() : record()->onRecord();
            // The alert does not hold the recording back: StartRecord is called once for each
            // code.
            EXPECT_EQ(starts(), 1u);
            const int32_t type = cloud ? c.cloudType : c.localType;
            EXPECT_EQ(alertsShown(), type ? RecordLog { std::to_string(type) } : RecordLog {});
            if (cloud) {
                EXPECT_EQ(startedFolder(), "");
            }
        }
    }
}

TEST_F(RecordStartTest, NotConnectedToAudioAlertsUntilTheUserAnsweredIt)
{
    recordAnswers(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
    setFreeMegabytes(5000);
    setAudioCode(6, false);
    record()->onRecord();
    EXPECT_EQ(alertsShown(), RecordLog { "15" });
    dismissAlertsOnScreen();
    // The flag silences the alert but not the start. The calls are not cleared between the two
    // clicks, so both starts are counted at the end.
    record()->setIsRecordAudioErrDlgOpenedBefore(true);
    record()->onRecord();
    EXPECT_EQ(alertsShown(), RecordLog {});
    EXPECT_EQ(starts(), 2u);
}

TEST_F(RecordStartTest, WhileRecordingTheAudioIsCheckedEveryMinuteUntilTheRecordingEnds)
{
    setRecording(1, 0);
    recordAnswers(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
    setFreeMegabytes(5000);
    setAudioCode(4, false);
    // Set beforehand so that the last check can show that the end of the recording clears it. It
    // does not silence code 4, which still alerts below.
    record()->setIsRecordAudioErrDlgOpenedBefore(true);
    // The business layer reports the new recording state.
    ASSERT_TRUE(layer().raiseConfStatus(kRecordStatusChangeEvent, 0));
    // The first check comes a full minute after the event and not at once: nothing at 59 seconds,
    // the alert at 60.
    advance(59.0);
    EXPECT_EQ(alertsShown(), RecordLog {});
    advance(1.0);
    EXPECT_EQ(alertsShown(), RecordLog { "18" });
    dismissAlertsOnScreen();
    advance(60.0);
    EXPECT_EQ(alertsShown(), RecordLog { "18" }) << "checked again a minute later";

    // The alert on screen closes with the recording, and no check follows.
    setRecording(0, 0);
    // The event is the same one, with the same arguments, that was raised at the start. Only the
    // state set just before it tells the manager that the recording has ended, so that order
    // matters.
    ASSERT_TRUE(layer().raiseConfStatus(kRecordStatusChangeEvent, 0));
    // Two check periods pass, enough for a timer left running to alert again.
    advance(120.0);
    EXPECT_EQ(alertsShown(), RecordLog {});
    EXPECT_FALSE(record()->isRecordAudioErrDlgOpenedBefore());
}

TEST_F(RecordStartTest, WithoutPrivilegeTheUserIsToldToAskTheHost)
{
    // Takes back the privilege that SetUp granted. The click must end before StartRecord is
    // called.
    recordAnswers(&IQorRecordAPI::CanStartLocalRecord, false);
    record()->onRecord();
    EXPECT_EQ(alertsShown(), RecordLog { "0:Please request record permission from the meeting host." });
    EXPECT_TRUE(wroteMonitor("onRecord, no privilege"));
    EXPECT_EQ(starts(), 0u);
}

TEST_F(RecordStartTest, ACloudStartAsksForStorageFirstWhenTheMeetingSaysSo)
{
    confApp().confContext().answers().set(&IQorConfContext::NeedCloudStorageCheck, true);
    record()->onCMRRecord();
    // The storage question goes out in place of the start, so the recording waits for the answer.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::CheckCloudStorage), 1u);
    EXPECT_EQ(starts(), 0u);
    // The answer comes back through the sink: storage left starts the recording.
    confApp().confContext().answers().set(&IQorConfContext::NeedCloudStorageCheck, false);
    ASSERT_TRUE(layer().raise(&IQorConfUIAPI::OnCloudRecordStorageChecked, 0, true));
    EXPECT_EQ(starts(), 1u);
}

TEST_F(RecordStartTest, TheRealBringUpMakesBothManagers)
{
    EXPECT_NE(managers::recordMgr(), nullptr);
    EXPECT_NE(managers::liveStreamMgr(), nullptr);
    // Ties the fixture's record() to the manager that the program itself finds, so the tests above
    // exercise that same object.
    EXPECT_EQ(managers::recordMgr(), record());
}

} // namespace
} // namespace confui::test
