// The working day's recording service and caption stream, through the
// interfaces the in-meeting module calls and the sink it registers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "business/IQorConfUIAPI.h"
#include "business/IQorRecordAPI.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimWorkingDay.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;
using Event = std::pair<uint32_t, uint32_t>;

// Notes what the conference reports to the in-meeting module.
class MeetingSink : public IQorConfUIAPI {
public:
    // Each pair holds the event code and its value in the order heard. Status and user events are
    // kept apart so that a test can compare or clear one without the other.
    std::vector<Event> statusEvents;
    std::vector<Event> userEvents;
    std::vector<std::pair<std::string, std::string>> captions;
    int OnConfStatusEvent(uint32_t event, uint32_t value) override
    {
        statusEvents.emplace_back(event, value);
        return 0;
    }
    int OnUserEvent(uint32_t event, uint32_t value) override
    {
        userEvents.emplace_back(event, value);
        return 0;
    }
    int OnClosedCaptionMessage(const QorString& messageId, const QorString& caption) override
    {
        captions.emplace_back(messageId.str(), caption.str());
        return 0;
    }
};

// The meeting numbers participants upwards from the local user, so the first one is kMe + 1.
constexpr uint32_t kMe = 16778240;
constexpr uint32_t kPriya = 16778241;

// The working day seeded, the meeting joined as its host, the sink registered.
class SimMeetingServicesTest : public test::BusinessTest {
protected:
    // Seeding comes first because it fills the layer that the join then works on. The join's own
    // user events are dropped at the end, so tests see only what they cause.
    void SetUp() override
    {
        BusinessTest::SetUp();
        SimWorkingDay::seed(layer(), 1'800'000'000);
        layer().setConfUISink(&sink);
        SimMeetingRoster::joinMeeting(layer(), kMe, 3);
        sink.userEvents.clear();
    }
    IQorRecordAPI& record() { return confApp().record(); }
    // Records into the path the service itself names. A start with an empty path is a request for
    // a cloud recording, which is refused here.
    bool startLocal() { return record().StartRecord(record().GetRecordPath(), nullptr, 0); }
    // The statuses the module reads, in one line: my status, local state,
    // local status, paused, meeting recording.
    std::string statuses()
    {
        // For example, "111-M" is a running local recording, "112PM" a paused one and "000--"
        // nothing recorded. The paused and meeting flags are letters so that they stand out from
        // the three numbers.
        IQorRecordAPI& r = record();
        return std::to_string(r.GetMyRecordingStatus()) + std::to_string(r.GetMyLocalRecordState())
            + std::to_string(r.GetLocalRecordStatus()) + (r.IsLocalRecordPaused() ? "P" : "-") + (r.IsMeetingRecording() ? "M" : "-");
    }
    // Runs what is due now, checks nothing came yet, then what comes after the delay.
    std::vector<Event> reportedStatusEvents()
    {
        // Earlier events are dropped first, so what is returned belongs to the request made just
        // before this call. The call itself uses up kReportDelay of simulated time, which tests
        // that measure durations have to add.
        sink.statusEvents.clear();
        runLoop().runPending();
        EXPECT_TRUE(sink.statusEvents.empty()) << "nothing reported within the module's call or on the next pass";
        advance(SimConfApp::kReportDelay);
        // Hands the events over and leaves the list empty for the next step.
        return std::exchange(sink.statusEvents, {});
    }

    MeetingSink sink;
};

// One event with value 0, whatever changed. The event does not say what the new state is, so the
// module has to read the statuses again.
const std::vector<Event> kStatusChanged { { SimConfApp::kRecordStatusEvent, 0 } };

TEST_F(SimMeetingServicesTest, ALocalRecordingStartsPausesResumesAndStopsIntoAFolderOfItsOwn)
{
    // Kept as a copy, because the layer is gone by the time the last line asks whether the folder
    // still exists.
    const std::filesystem::path root = confApp().record().recordPath();
    ASSERT_TRUE(std::filesystem::is_directory(root));
    // rfind with position 0 looks only at the start of the name, so a result of 0 means that it
    // begins with the prefix.
    EXPECT_EQ(root.filename().string().rfind(SimWorkingDay::kRecordPathPrefix, 0), 0u) << root;
    EXPECT_EQ(record().GetRecordPath().str(), root.string() + "/");
    EXPECT_TRUE(record().CanStartLocalRecord());
    EXPECT_FALSE(record().CanStartCloudRecord());
    EXPECT_EQ(statuses(), "000--");

    std::vector<SimLocalRecording> written;
    // The writer takes the place of real media: the service calls it with the recording, and it
    // puts a file into that recording's folder. It notes each call, so the test can count them
    // afterwards.
    confApp().record().setRecordingWriter([&](const SimLocalRecording& recording) {
        EXPECT_TRUE(std::filesystem::is_directory(recording.folder)) << "the folder is there to write into";
        std::ofstream(recording.folder / "media") << "frames";
        written.push_back(recording);
    });

    struct Step {
        const char* what;
        // These lambdas capture the fixture, so they need std::function where a plain function
        // pointer would not do.
        std::function<bool()> request;
        double after;
        const char* statuses;
    };
    // Each step starts from the state the one before it left, with "after" as the seconds that
    // pass before the next request. The order cannot be changed without breaking the durations
    // worked out below.
    const Step steps[] = {
        { "start", [&] { return startLocal(); }, 10, "111-M" },
        { "pause", [&] { return record().PauseLocalRecord(); }, 5, "112PM" },
        { "resume", [&] { return record().ResumeLocalRecord(); }, 20, "111-M" },
        { "stop", [&] { return record().StopRecord(true); }, 0, "000--" },
    };
    for (const Step& step : steps) {
        // A refused step ends the test, since the later ones would then start from the wrong
        // state.
        ASSERT_TRUE(step.request()) << step.what;
        // Read before any time passes: the state changes within the request, and only the report
        // to the sink waits for the delay.
        EXPECT_EQ(statuses(), step.statuses) << "the service answers at once after " << step.what;
        EXPECT_EQ(reportedStatusEvents(), kStatusChanged) << step.what;
        advance(step.after);
    }

    ASSERT_EQ(written.size(), 1u) << "the writer runs once, at the stop";
    // Refers into the service that the layer owns, so its last use has to come before the layer is
    // replaced.
    const SimLocalRecording& recording = confApp().record().localRecordings().at(0);
    EXPECT_EQ(recording.folder.parent_path(), root);
    EXPECT_NE(recording.folder.filename().string().find(" Design review 4155550123"), std::string::npos) << recording.folder;
    // Each step spends one delay waiting for its report and then its own seconds. Recording ran
    // for delay + 10 after the start and delay + 20 after the resume. The time spent paused is not
    // counted.
    EXPECT_DOUBLE_EQ(recording.recordedSeconds(), 10 + 20 + 2 * SimConfApp::kReportDelay);
    ASSERT_EQ(recording.pauses.size(), 1u);
    // The pause lasted from its request to the resume: one delay and then 5 seconds.
    EXPECT_DOUBLE_EQ(recording.pauses[0].second - recording.pauses[0].first, 5 + SimConfApp::kReportDelay);
    EXPECT_TRUE(std::filesystem::exists(recording.folder / "media"));
    EXPECT_FALSE(confApp().record().runningRecording());
    EXPECT_EQ(calls().count(&IQorRecordAPI::StartRecord), 1u) << "every request is in the call log";
    EXPECT_EQ(calls().count(&IQorRecordAPI::PauseLocalRecord), 1u);
    EXPECT_EQ(calls().count(&IQorRecordAPI::StopRecord), 1u);

    // The record path goes with the business layer.
    replaceLayer({});
    EXPECT_FALSE(std::filesystem::exists(root));
}

TEST_F(SimMeetingServicesTest, ARequestThatDoesNotFitTheRecordingIsRefusedAndChangesNothing)
{
    // An ordinary file is placed where a folder is asked for later, so making that folder has to
    // fail.
    const std::filesystem::path blocked = confApp().record().recordPath() / "a file";
    std::ofstream(blocked) << "not a folder";
    struct Case {
        const char* what;
        bool recording; // a local recording runs before the request
        std::function<bool()> request;
        const char* statuses;
    };
    // Five rows make their request with nothing running and three during a recording. A refusal
    // must leave the statuses as they were: "000--" in the first group, "111-M" in the second.
    const Case cases[] = {
        { "pause with nothing recorded", false, [&] { return record().PauseLocalRecord(); }, "000--" },
        { "resume with nothing recorded", false, [&] { return record().ResumeLocalRecord(); }, "000--" },
        { "stop with nothing recorded", false, [&] { return record().StopRecord(true); }, "000--" },
        { "a cloud start", false, [&] { return record().StartRecord(QorString(""), nullptr, 0); }, "000--" },
        { "a folder that cannot be made", false,
          [&] { return record().StartRecord(QorString(blocked.string() + "/"), nullptr, 0); }, "000--" },
        { "a second start", true, [&] { return startLocal(); }, "111-M" },
        { "resume while recording", true, [&] { return record().ResumeLocalRecord(); }, "111-M" },
        { "a cloud pause", true, [&] { return record().PauseCloudRecord(); }, "111-M" },
    };
    for (const Case& c : cases) {
        if (c.recording) {
            ASSERT_TRUE(startLocal());
        }
        // Lets the report of the start, and of the previous row's stop, arrive before the list is
        // cleared. Without this wait those events would look as if the refused request had caused
        // them.
        advance(SimConfApp::kReportDelay);
        sink.statusEvents.clear();
        EXPECT_FALSE(c.request()) << c.what;
        EXPECT_EQ(statuses(), c.statuses) << c.what;
        // Waits as long as an accepted request would need, so the empty list shows that no report
        // was on its way.
        advance(SimConfApp::kReportDelay);
        EXPECT_TRUE(sink.statusEvents.empty()) << c.what;
        if (c.recording) {
            // Ends the recording so that the next row starts with none running. Its report is
            // still due and is passed by the wait at the top of the loop.
            ASSERT_TRUE(record().StopRecord(true));
        }
    }
    // A reference and not a copy, so the two recordings made at the end of this test appear in it
    // as well.
    const auto& recordings = confApp().record().localRecordings();
    // One for each row that had a recording running. The refused second start added none.
    ASSERT_EQ(recordings.size(), 3u) << "only the recordings that ran";
    std::vector<std::filesystem::path> made;
    for (const auto& entry : std::filesystem::directory_iterator(confApp().record().recordPath()))
        made.push_back(entry.path());
    EXPECT_EQ(made.size(), 4u) << "three recordings' folders and the blocking file, nothing else";

    // Two recordings within one second: the second gets a folder of its own.
    ASSERT_TRUE(startLocal());
    // No time passes between these four requests, so both recordings would get the same folder
    // name.
    ASSERT_TRUE(record().StopRecord(true));
    ASSERT_TRUE(startLocal());
    ASSERT_TRUE(record().StopRecord(true));
    // Entries 3 and 4 are the two recordings just made, after the three from the table. The later
    // folder gets the number.
    EXPECT_EQ(recordings.at(4).folder.string(), recordings.at(3).folder.string() + " (2)");
}

TEST_F(SimMeetingServicesTest, TheHostAssignsTheTypistWhoseLinesComeBackAsCaptions)
{
    ASSERT_NE(confApp().user(kPriya), nullptr);
    // Nobody types yet: a line is refused.
    EXPECT_FALSE(confApp().SendCCMessage(QorString("too early")));

    // The command answers 0 when it is accepted, and the two refusals in the next test answer 1.
    // The sink hears of the new typist only after the delay.
    EXPECT_EQ(confApp().HandleUserCmd(SimConfApp::kAssignTypistCmd, kPriya), 0);
    runLoop().runPending();
    EXPECT_TRUE(sink.userEvents.empty()) << "reported after the delay";
    advance(SimConfApp::kReportDelay);
    EXPECT_EQ(sink.userEvents, (std::vector<Event> { { SimConfApp::kCaptionTypistEvent, kPriya } }));
    // Compared as pointers: the editor is the same user object that the conference holds for
    // Priya.
    EXPECT_EQ(confApp().GetClosedCaptionEditor(), confApp().user(kPriya));
    // Being host is not enough. The local user is not the typist yet, so the line is refused.
    EXPECT_FALSE(confApp().SendCCMessage(QorString("not mine to type"))) << "only the typist sends lines";

    // The host takes the role: the typist before loses it, both hear of it.
    sink.userEvents.clear();
    EXPECT_EQ(confApp().HandleUserCmd(SimConfApp::kAssignTypistCmd, kMe), 0);
    advance(SimConfApp::kReportDelay);
    // The user who loses the role is told of first and the one who gets it second. Both come as
    // the same event, so the listener has to ask who the typist is now.
    EXPECT_EQ(sink.userEvents, (std::vector<Event> { { 25, kPriya }, { 25, kMe } }));
    EXPECT_FALSE(confApp().user(kPriya)->IsCCEditor());
    EXPECT_EQ(confApp().GetClosedCaptionEditor(), confApp().user(kMe));

    const char* lines[] = { "Welcome to the design review.", "First item: the new toolbar." };
    for (const char* line : lines)
        EXPECT_TRUE(confApp().SendCCMessage(QorString(line))) << line;
    // The host is the typist at this point, so it is the empty text alone that makes this line
    // fail.
    EXPECT_FALSE(confApp().SendCCMessage(QorString(""))) << "an empty line is refused";
    runLoop().runPending();
    EXPECT_TRUE(sink.captions.empty());
    advance(SimConfApp::kReportDelay);
    using Caption = std::pair<std::string, std::string>;
    // The lines come back in the order sent. Ids start at cc-1 although two lines were refused
    // earlier, so a refused line uses up no number.
    EXPECT_EQ(sink.captions, (std::vector<Caption> { { "cc-1", lines[0] }, { "cc-2", lines[1] } }));
    ASSERT_EQ(confApp().GetCCHistoryCount(), 2);
    QorString text, extra;
    // History indexes start at 0, so index 1 is the second line.
    ASSERT_TRUE(confApp().GetCCHistoryItem(1, text, extra));
    EXPECT_EQ(text.str(), lines[1]);
    // Two lines refused before the host had the role, two accepted and one empty make 5, while the
    // history holds only the 2 accepted ones.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SendCCMessage), 5u) << "refused lines are in the call log too";

    // Withdrawn, the host's lines are refused again.
    EXPECT_EQ(confApp().HandleUserCmd(SimConfApp::kWithdrawTypistCmd, kMe), 0);
    advance(SimConfApp::kReportDelay);
    // Withdrawing leaves no typist at all. The role does not go back to Priya, who had it before.
    EXPECT_EQ(confApp().GetClosedCaptionEditor(), nullptr);
    EXPECT_FALSE(confApp().SendCCMessage(QorString("gone")));
}

TEST_F(SimMeetingServicesTest, OnlyTheHostChangesTheTypistAndOnlyOfAParticipant)
{
    const uint32_t kNobody = 999;
    // The host may assign typists, so the refusal here comes from the id, which belongs to nobody
    // in the meeting.
    EXPECT_EQ(confApp().HandleUserCmd(SimConfApp::kAssignTypistCmd, kNobody), 1) << "not in the meeting";
    // Takes the host role away directly in the user's record. Priya is in the meeting, so the next
    // refusal can only come from the missing role.
    confApp().user(kMe)->info().host = false;
    EXPECT_EQ(confApp().HandleUserCmd(SimConfApp::kAssignTypistCmd, kPriya), 1) << "not the host";
    // Passes the time at which an accepted command would have been reported, so that the empty
    // list means something.
    advance(SimConfApp::kReportDelay);
    EXPECT_TRUE(sink.userEvents.empty());
    EXPECT_EQ(confApp().GetClosedCaptionEditor(), nullptr);
}

} // namespace
} // namespace sim
