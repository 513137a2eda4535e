// The end of the user's own meeting: "End Meeting for All" ends it, and the
// history gains the meeting with a recording the converter can read.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "business/IQorConfMgrAPI.h"
#include "business/ITNMeetingHistoryItem.h"
#include "base/test/Files.h"
#include "media/MovieFiles.h"
#include "sim/SimRecord.h"
#include "sim/SimWorkingDay.h"
#include "sim/SimAudio.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

// Both modules' sinks in one: what the service reports, in order.
class EndOfDaySinks : public ITNPTAppSink, public IQorConfUIAPI {
public:
    // Only the event number is noted; the other two arguments are left out.
    void OnScheduleEvent(uint32_t event, uint32_t, void*) override { heard.push_back("schedule " + std::to_string(event)); }
    int OnConfStatusEvent(uint32_t event, uint32_t value) override
    {
        heard.push_back("status " + std::to_string(event) + "," + std::to_string(value));
        return 1;
    }
    // One list for both interfaces, so the order between a status event and a schedule event can
    // be compared too.
    std::vector<std::string> heard;
};

class SimWorkingDayEndTest : public test::BusinessTest {
protected:
    void SetUp() override
    {
        BusinessTest::SetUp();
        ptApp().RegisterSink(&sinks);
        // The same object is registered twice, once for each interface.
        layer().setConfUISink(&sinks);
    }
    void TearDown() override
    {
        // The layer must let go of the sink before the base class tears down, so that nothing can
        // be reported to it during the teardown.
        layer().setConfUISink(nullptr);
        BusinessTest::TearDown();
    }
    // The history item of the user's own meeting, once there.
    ITNMeetingHistoryItem* ownMeeting() { return ptApp().meetingHelper().GetHistoryByID(SimWorkingDay::kOwnRecordingHistoryId); }
    // The spaces and the semicolon in the folder's name give the checks on escaped paths something
    // to escape.
    fs::path recordings() const { return tempDir() / "Recordings; of the day"; }
    // A local recording of the meeting that records for `seconds`.
    void record(double seconds)
    {
        // A failed ASSERT in here ends only this helper; the calling test goes on with the failure
        // recorded.
        SimRecord& recording = confApp().record();
        ASSERT_TRUE(recording.StartRecord(SimRecord::QorString(recording.recordPath().string() + "/"), nullptr, 0));
        advance(seconds);
        ASSERT_TRUE(recording.StopRecord(true));
        // Lets reports still due from the recording arrive and then drops them, so that a test
        // sees only what the end of the meeting reports.
        advance(SimPTApp::kReportDelay);
        sinks.heard.clear();
    }

    EndOfDaySinks sinks;
};

TEST_F(SimWorkingDayEndTest, EndingForAllReportsTheEndAndTheHistoryWithItsLastRecordingAMomentLater)
{
    SimWorkingDay::seed(layer(), 1'800'000'000, recordings());
    // Two recordings of clearly different length, so the 12 seconds found in the file below can
    // only be the second one's.
    record(3);
    record(12);
    const int32_t before = ptApp().meetingHelper().GetHistoryCount();
    confApp().HandleConfCmd(SimWorkingDay::kEndMeetingForAllCommand);
    // Runs the work that is ready without letting the report delay pass, so the end must still be
    // outstanding afterwards.
    runLoop().runPending();
    EXPECT_TRUE(sinks.heard.empty()) << "nothing before the module handled its own leave";
    EXPECT_EQ(ownMeeting(), nullptr);

    advance(SimPTApp::kReportDelay);
    // The meeting's own status is reported first and the changed history after it.
    EXPECT_EQ(sinks.heard, (std::vector<std::string> { "status 1,0", "schedule 5" }));
    ASSERT_NE(ownMeeting(), nullptr);
    EXPECT_EQ(ptApp().meetingHelper().GetHistoryCount(), before + 1);
    EXPECT_EQ(ownMeeting()->GetMeetingTopic().str(), SimWorkingDay::kOwnMeetingTopic);
    EXPECT_EQ(ownMeeting()->GetMeetingNumber(), SimWorkingDay::kOwnMeetingNumber);
    EXPECT_TRUE(ownMeeting()->HasRecording());
    const fs::path folder = recordings() / SimWorkingDay::kOwnRecordingFolder;
    // The path is escaped as the business layer hands local paths over.
    EXPECT_EQ(ownMeeting()->GetRecordingPath().str().find(' '), std::string::npos);
    EXPECT_EQ(ownMeeting()->GetRecordingPath().str().find(';'), std::string::npos);
    // The semicolon becomes %3B and each space %20, while the slash between the folders stays as
    // it is.
    EXPECT_NE(ownMeeting()->GetRecordingPath().str().find("Recordings%3B%20of%20the%20day/Design%20review"), std::string::npos)
        << ownMeeting()->GetRecordingPath().str();

    // Reads the file by its plain path on disk, not by the escaped one the history item gives.
    auto movie = media::probeMedia(folder / SimWorkingDay::kOwnRecordingFile);
    ASSERT_TRUE(movie.has_value()) << "a real recording the converter reads";
    EXPECT_EQ(movie->videoStreams, 1);
    EXPECT_EQ(movie->audioStreams, 1);
    EXPECT_NEAR(movie->durationSeconds, 12, 0.1) << "the last recording, as long as it recorded";
    // The recordings took only seconds, yet the item gives 1 minute and not 0.
    EXPECT_EQ(ownMeeting()->GetDurationInMinutes(), 1u);
}

TEST_F(SimWorkingDayEndTest, ARecordingStillRunningWhenTheMeetingEndsIsStoppedAndSaved)
{
    SimWorkingDay::seed(layer(), 1'800'000'000, recordings());
    SimRecord& recording = confApp().record();
    ASSERT_TRUE(recording.StartRecord(SimRecord::QorString(recording.recordPath().string() + "/"), nullptr, 0));
    // The recording is left running on purpose: ending the meeting has to stop it.
    advance(7);
    confApp().HandleConfCmd(SimWorkingDay::kEndMeetingForAllCommand);
    advance(SimPTApp::kReportDelay);
    EXPECT_FALSE(recording.runningRecording().has_value());
    ASSERT_NE(ownMeeting(), nullptr);
    EXPECT_TRUE(ownMeeting()->HasRecording());
    auto movie = media::probeMedia(recordings() / SimWorkingDay::kOwnRecordingFolder / SimWorkingDay::kOwnRecordingFile);
    ASSERT_TRUE(movie.has_value());
    // The meeting ends only when the report delay has passed, so the recording gains that time on
    // top of its 7 seconds.
    EXPECT_NEAR(movie->durationSeconds, 7 + SimPTApp::kReportDelay, 0.1) << "recorded until the meeting ended";
}

TEST_F(SimWorkingDayEndTest, OnlyEndingForAllWhileTheMeetingRunsEndsItAndOnlyOnce)
{
    SimWorkingDay::seed(layer(), 1'800'000'000, recordings());
    // Command 0 leaves without ending the meeting for the others, so neither sink hears of it.
    confApp().HandleConfCmd(0);
    advance(SimPTApp::kReportDelay);
    EXPECT_TRUE(sinks.heard.empty()) << "a plain leave is the module's alone";

    confApp().setMeetingRunning(false);
    confApp().HandleConfCmd(SimWorkingDay::kEndMeetingForAllCommand);
    advance(SimPTApp::kReportDelay);
    EXPECT_TRUE(sinks.heard.empty()) << "no meeting, nothing to end";

    confApp().setMeetingRunning(true);
    confApp().HandleConfCmd(SimWorkingDay::kEndMeetingForAllCommand);
    // The second command comes before the first has taken effect, and the end must still be
    // reported once.
    confApp().HandleConfCmd(SimWorkingDay::kEndMeetingForAllCommand);
    advance(SimPTApp::kReportDelay);
    // One status and one schedule event; a second end would have added more.
    EXPECT_EQ(sinks.heard.size(), 2u);
    // One plain leave, one command with no meeting running and two that end it: 4 calls, whatever
    // came of them.
    EXPECT_EQ(calls().calls(&IQorConfMgrAPI::HandleConfCmd).size(), 4u) << "every command is in the call log";
}

// The day's second meeting (the one the user scheduled) ends for all too;
// the history keeps the first, recorded one.
TEST_F(SimWorkingDayEndTest, ALaterMeetingEndsForAllAsWellWithoutAnotherHistoryEntry)
{
    SimWorkingDay::seed(layer(), 1'800'000'000, recordings());
    confApp().setMeetingRunning(true);
    // Type 0 means the user is on computer audio. It is set so that the change to 2 after the end
    // shows the audio was left.
    confApp().audio().setAudioType(0);
    confApp().HandleConfCmd(SimWorkingDay::kEndMeetingForAllCommand);
    advance(SimPTApp::kReportDelay);
    ASSERT_EQ(sinks.heard, (std::vector<std::string> { "status 1,0", "schedule 5" }));
    EXPECT_EQ(confApp().audio().GetAudioType(), 2) << "the meeting's computer audio ended with it";
    const int32_t histories = ptApp().meetingHelper().GetHistoryCount();

    sinks.heard.clear();
    // The first end stopped the meeting, so it has to be marked as running again or the command
    // would be ignored.
    confApp().setMeetingRunning(true);
    confApp().HandleConfCmd(SimWorkingDay::kEndMeetingForAllCommand);
    advance(SimPTApp::kReportDelay);
    // No "schedule 5" this time: that event goes with a changed history, and the history stays as
    // it was.
    EXPECT_EQ(sinks.heard, (std::vector<std::string> { "status 1,0" }));
    EXPECT_EQ(ptApp().meetingHelper().GetHistoryCount(), histories);
}

TEST_F(SimWorkingDayEndTest, WithoutARecordingARecordingFolderOrWhereNoneCanBeMadeTheMeetingJoinsTheHistoryWithoutARecording)
{
    // A plain file where a folder would be needed, so that the path "below" it cannot be created.
    base::test::writeFile(tempDir() / "a-file", "not a folder");
    struct Case {
        fs::path folder;
        double recorded;
    };
    // In turn: a usable folder but nothing recorded, a recording but no folder given, and a
    // recording whose folder cannot be made.
    for (const Case& c : { Case { recordings(), 0 }, Case { fs::path(), 5 }, Case { tempDir() / "a-file" / "below", 5 } }) {
        SCOPED_TRACE(c.folder.string());
        // A new layer for each case, as the history still holds the meeting from the case before.
        // It starts without sinks, so both are registered again before the seeding.
        replaceLayer(layerOptions());
        ptApp().RegisterSink(&sinks);
        layer().setConfUISink(&sinks);
        SimWorkingDay::seed(layer(), 1'800'000'000, c.folder);
        if (c.recorded > 0)
            record(c.recorded);
        confApp().HandleConfCmd(SimWorkingDay::kEndMeetingForAllCommand);
        advance(SimPTApp::kReportDelay);
        // The meeting itself has to be in the history in all three cases; only its recording may
        // be absent, with an empty path.
        ASSERT_NE(ownMeeting(), nullptr);
        EXPECT_FALSE(ownMeeting()->HasRecording());
        EXPECT_EQ(ownMeeting()->GetRecordingPath().str(), "");
    }
}

} // namespace
} // namespace sim
