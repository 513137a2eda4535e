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

class RecordStartTest : public RecordMeetingTest {
protected:
    void SetUp() override
    {
        RecordMeetingTest::SetUp();
        recordAnswers(&IQorRecordAPI::CanStartLocalRecord, true);
        recordAnswers(&IQorRecordAPI::CanStartCloudRecord, true);
    }
    size_t starts() { return calls().count(&IQorRecordAPI::StartRecord); }
    std::string startedFolder() { return std::get<0>(calls().last(&IQorRecordAPI::StartRecord).arguments).str(); }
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
    const Case cases[] = { { 1024, true }, { 0, false }, { 1, false }, { 1023, false }, { std::nullopt, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeMegabytes ? std::to_string(*c.freeMegabytes) + " MB" : std::string("unreadable"));
        calls().clear();
        notes->clear();
        recordAnswers(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
        setFreeMegabytes(c.freeMegabytes);
        record()->startLocalRecording();
        EXPECT_EQ(starts(), c.starts ? 1u : 0u);
        EXPECT_EQ(wroteMonitor("start local record"), c.starts);
        EXPECT_EQ(wroteMonitor("startLocalRecording, disk size is not enough"), !c.starts);
        const auto settings = notes->notifications("Noti_ConfNotifyPTOpenSetting");
        ASSERT_EQ(settings.size(), c.starts ? 0u : 1u);
        if (c.starts) {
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
    recordAnswers(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec/"));
    setFreeMegabytes(5000);
    record()->startLocalRecording();
    EXPECT_EQ(startedFolder(), "rec/");
}

TEST_F(RecordStartTest, WithoutAFolderTheSavePanelAsksAndItsFolderIsMade)
{
    setFreeMegabytes(5000);
    const std::filesystem::path chosen = tempDir() / "recordings" / "meeting";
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
    EXPECT_TRUE(wroteMonitor("startLocalRecording, cancel create path"));
}

TEST_F(RecordStartTest, AudioProblemsStartTheRecordingAndAlertWithTheirCode)
{
    struct Case {
        int32_t code;
        bool alerts;
    };
    const Case cases[] = { { 0, false }, { 9, false }, { 1, true }, { 2, true }, { 3, true }, { 4, true },
                           { 5, true },  { 6, true },  { 7, true }, { 8, true } };
    recordAnswers(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
    setFreeMegabytes(5000);
    for (const bool cloud : { false, true }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.code) + (cloud ? " cloud" : " local"));
            calls().clear();
            alerts->log.clear();
            setAudioCode(c.code, cloud);
            cloud ? record()->onCMRRecord() : record()->onRecord();
            EXPECT_EQ(starts(), 1u);
            const RecordLog expected = c.alerts ? RecordLog { "audio:" + std::to_string(c.code) + (cloud ? ",YES" : ",NO") } : RecordLog {};
            EXPECT_EQ(alerts->log, expected);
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
    record()->setIsRecordAudioErrDlgOpenedBefore(true);
    record()->onRecord();
    EXPECT_EQ(alerts->log, RecordLog { "audio:6,NO" });
    EXPECT_EQ(starts(), 2u);
}

TEST_F(RecordStartTest, WhileRecordingTheAudioIsCheckedEveryMinuteUntilTheRecordingEnds)
{
    setRecording(1, 0);
    recordAnswers(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
    setFreeMegabytes(5000);
    setAudioCode(4, false);
    record()->setIsRecordAudioErrDlgOpenedBefore(true);
    // The business layer reports the new recording state.
    ASSERT_TRUE(layer().raiseConfStatus(kRecordStatusChangeEvent, 0));
    advance(59.0);
    EXPECT_EQ(alerts->log, RecordLog {});
    advance(1.0);
    EXPECT_EQ(alerts->log, RecordLog { "audio:4,NO" });
    advance(60.0);
    EXPECT_EQ(alerts->log, (RecordLog { "audio:4,NO", "audio:4,NO" }));

    setRecording(0, 0);
    alerts->log.clear();
    ASSERT_TRUE(layer().raiseConfStatus(kRecordStatusChangeEvent, 0));
    advance(120.0);
    EXPECT_EQ(std::count(alerts->log.begin(), alerts->log.end(), "audio:4,NO"), 0);
    EXPECT_NE(std::find(alerts->log.begin(), alerts->log.end(), "closeAudio"), alerts->log.end());
    EXPECT_FALSE(record()->isRecordAudioErrDlgOpenedBefore());
}

TEST_F(RecordStartTest, WithoutPrivilegeTheUserIsToldToAskTheHost)
{
    recordAnswers(&IQorRecordAPI::CanStartLocalRecord, false);
    record()->onRecord();
    EXPECT_EQ(alerts->log, RecordLog { "requestPrivilege" });
    EXPECT_TRUE(wroteMonitor("onRecord, no privilege"));
    EXPECT_EQ(starts(), 0u);
}

TEST_F(RecordStartTest, ACloudStartAsksForStorageFirstWhenTheMeetingSaysSo)
{
    confApp().confContext().answers().set(&IQorConfContext::NeedCloudStorageCheck, true);
    record()->onCMRRecord();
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
    EXPECT_EQ(managers::recordMgr(), record());
}

} // namespace
} // namespace confui::test
