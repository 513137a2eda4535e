// The converter with the real media bundle stand-in: recordings made with
// libavformat become MP4 files that libavformat reads back.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string_view>

#include "TranscodeAppFixture.h"
#include "TranscodeProgramRun.h"
#include "base/ApplicationInstanceLock.h"
#include "base/Subscriptions.h"
#include "ui/Image.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"

namespace {

namespace fs = std::filesystem;
using transcode::test::makeRecordingFolder;
using transcode::testing::probeMedia;

// Runs the converter either in this process, through launch and the run loop, or as a separate
// process through runProgram. The in-process tests read what the fixture gathered: terminations,
// opened paths and alerts.
class TranscodeEndToEndTest : public transcode::test::TranscodeAppTest {
protected:
    // Turns the run loop until the fixture has counted a termination, with 60 as the limit. Tests
    // ASSERT on the result, because the expectations after it describe the ended state and would
    // only add noise if the end never came.
    bool runUntilTerminated() { return base::test::runUntil([this] { return terminations > 0; }, 60, base::kDefaultRunLoopMode); }

    // The MP4 beside the recording reads back with the recording's streams,
    // packets and duration (within a frame).
    static void expectConverted(const fs::path& folder)
    {
        // The ASSERTs below leave this helper, not the calling test, so a test that loops over
        // folders still checks the remaining ones. They come before the first dereference because
        // both probes can come back empty.
        auto recording = probeMedia(folder / "meeting.vela");
        auto converted = probeMedia(folder / "meeting.mp4");
        ASSERT_TRUE(recording.has_value());
        ASSERT_TRUE(converted.has_value()) << "no readable MP4 in " << folder;
        EXPECT_NE(converted->formatName.find("mp4"), std::string::npos);
        EXPECT_EQ(converted->streamCount, recording->streamCount);
        EXPECT_EQ(converted->packetCount, recording->packetCount);
        // 1.0 / 25 is 0.04 seconds: a recording that probes at 4.0 seconds may read back as 3.96
        // to 4.04.
        EXPECT_NEAR(converted->durationSeconds, recording->durationSeconds, 1.0 / 25);
        EXPECT_FALSE(fs::exists(folder / "meeting.mp4.part"));
    }

    // Looks through the reports below the test's own folder for the line of one code. A missing
    // folder gives false at once, since directory_iterator would throw on it.
    bool errorLogged(int code) const
    {
        auto folder = tempDir() / "Library/Logs/DiagnosticReports";
        if (!fs::exists(folder))
            return false;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            // The text before the code and the newline after it make the match exact: neither 61
            // nor 13 is found in a line that says 613.
            if (text.find("   Error:" + std::to_string(code) + "\n") != std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(TranscodeEndToEndTest, ConvertsAndPlaysARecordingFromTheModulesCommandLine)
{
    auto folder = makeRecordingFolder(tempDir(), "Rec", { .seconds = 4.0 });
    // The five values before the folder are read by position: sign-on, play, open in Finder, file
    // id and share. Here play is on and Finder is off, so the end opens the MP4 itself and not its
    // folder.
    launch({ "1", "1", "0", "0", "0", folder.string() });
    EXPECT_TRUE(controller->window()->isVisible());
    ASSERT_TRUE(runUntilTerminated());

    EXPECT_EQ(controller->progressBar()->doubleValue(), 100);
    EXPECT_EQ(controller->percentageField()->stringValue(), "100%");
    EXPECT_EQ(opened, std::vector<std::string> { (folder / "meeting.mp4").string() });
    EXPECT_EQ(log().count("TranscodeMgr::GetTranscodeFileInfo"), 1u) << "asking for the name to play writes no line";
    EXPECT_TRUE(log().contains("[TranscodeWindowController playFileWithPath], mp4 file:meeting.mp4"));
    expectConverted(folder);
    EXPECT_TRUE(alerts.empty());
    // The reports folder is made only when there is an error to write, so its absence shows that a
    // good conversion logged none.
    EXPECT_FALSE(fs::exists(tempDir() / "Library/Logs/DiagnosticReports"));
}

TEST_F(TranscodeEndToEndTest, ConvertsSeveralRecordingsInTurnAndRevealsTheLast)
{
    std::vector<fs::path> folders;
    // Play is off and open in Finder is on, with 42 as the file id. Three folders follow, and only
    // the last one is expected in opened, with a trailing slash.
    std::vector<std::string> arguments = { "1", "0", "1", "42", "0" };
    for (const char* name : { "One", "Two", "Three" }) {
        folders.push_back(makeRecordingFolder(tempDir(), name));
        arguments.push_back(folders.back().string());
    }
    launch(arguments);
    std::vector<int> shown;
    base::Subscriptions progress;
    // Samples the bar at the end of each run loop pass and keeps a value only when it differs from
    // the one before. A value set and replaced within one pass is not seen.
    progress.onRunLoopActivity(base::RunLoop::Activity::EndOfPass, [&] {
        int value = static_cast<int>(controller->progressBar()->doubleValue());
        if (shown.empty() || shown.back() != value)
            shown.push_back(value);
    });
    ASSERT_TRUE(runUntilTerminated());
    // Sampling stops here, before shown is judged.
    progress.cancelAll();

    for (const auto& folder : folders)
        expectConverted(folder);
    EXPECT_EQ(opened, std::vector<std::string> { folders.back().string() + "/" });
    EXPECT_EQ(controller->percentageField()->stringValue(), "100%");
    // A bar that started over for each recording would give something like 100, 0 and fail here.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the progress of the queue never goes back";
}

TEST_F(TranscodeEndToEndTest, AFullDiskStopsWithOneAlertAndNoPartialFile)
{
    // Set before launch and held until the test ends, so the write limit covers the whole
    // conversion.
    base::test::ScopedEnvironment fullDisk("DVX_FAIL_WRITES_AFTER_BYTES", "4096");
    auto folder = makeRecordingFolder(tempDir(), "Rec");
    launch({ "1", "1", "0", "0", "0", folder.string() });
    ASSERT_TRUE(runUntilTerminated());
    EXPECT_EQ(alerts, std::vector<std::string> { "Transcoding stopped because your disk is full." });
    EXPECT_FALSE(fs::exists(folder / "meeting.mp4"));
    EXPECT_FALSE(fs::exists(folder / "meeting.mp4.part"));
    EXPECT_TRUE(opened.empty());
    // 613 is the code for a full disk and 614 the one for a damaged recording; the alert gives the
    // words, the report the number.
    EXPECT_TRUE(errorLogged(613));
}

TEST_F(TranscodeEndToEndTest, ADamagedRecordingStopsWithTheDamagedFileAlert)
{
    auto folder = tempDir() / "Rec";
    fs::create_directories(folder);
    std::string error;
    ASSERT_TRUE(transcode::testing::writeSampleRecording(folder / "meeting.vela", {}, &error)) << error;
    // The header is overwritten: nothing can read the recording any more.
    {
        // Opening for both in and out keeps the existing contents, where out alone would empty the
        // file. Only the first 4096 bytes change, and the end of the block closes the stream so
        // that the bytes are on file before the launch.
        std::fstream file(folder / "meeting.vela", std::ios::in | std::ios::out | std::ios::binary);
        file.write(std::string(4096, '\x5a').data(), 4096);
    }
    launch({ "1", "1", "0", "0", "0", folder.string() });
    ASSERT_TRUE(runUntilTerminated());
    EXPECT_EQ(alerts, std::vector<std::string> { "Transcoding stopped because the file is damaged." });
    EXPECT_FALSE(fs::exists(folder / "meeting.mp4"));
    EXPECT_TRUE(errorLogged(614));
}

TEST_F(TranscodeEndToEndTest, ARecordingAlreadyConvertedIsPlayedWithoutConvertingAgain)
{
    auto folder = makeRecordingFolder(tempDir(), "Rec");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // launch. Its text is no MP4, yet it is opened all the same: the file being there is enough.
    std::ofstream(folder / "meeting.mp4") << "converted before";
    launch({ "1", "1", "0", "0", "0", folder.string() });
    EXPECT_TRUE(log().contains("[TranscodeWindowController startTranscdeFile], play new file directly"));
    EXPECT_FALSE(log().contains("TranscodeMgr::StartTranscoding"));
    EXPECT_EQ(opened, std::vector<std::string> { (folder / "meeting.mp4").string() });
    // No run loop wait stands between launch and this line: with nothing to convert, playing and
    // terminating are over when launch returns.
    EXPECT_EQ(terminations, 1);
}

// Asks in another process whether an application with `identifier` runs.
bool runsAsSeenFromAnotherProcess(const std::string& identifier)
{
    // The child writes its answer to answer[1] and the parent reads it from answer[0]. A failure
    // to make the pipe counts as not running.
    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) != 0)
        return false;
    pid_t child = fork();
    if (child == 0) {
        const char seen = base::ApplicationInstanceLock::isRunning(identifier) ? 'y' : 'n';
        // _exit skips the exit handlers and static destructors that the child inherited from the
        // test program, so the child cannot run the parent's cleanup.
        _exit(::write(answer[1], &seen, 1) == 1 ? 0 : 1);
    }
    ::close(answer[1]);
    char seen = 0;
    // The parent has closed its own copy of the write end by now. If the child dies without
    // answering, the read therefore sees end of file and returns 0 instead of blocking.
    const bool read = ::read(answer[0], &seen, 1) == 1;
    ::close(answer[0]);
    int status = 0;
    // Collects the ended child, which would otherwise stay behind as a zombie.
    waitpid(child, &status, 0);
    return read && seen == 'y';
}

TEST_F(TranscodeEndToEndTest, TheRunningConverterIsKnownByItsBundleIdentifierUntilItEnds)
{
    const std::string identifier = base::CodeBundle::bundleIdentifier(transcode::test::builtMainBundle());
    ASSERT_FALSE(identifier.empty());
    // The same question is put three times: before the launch, while converting and after the end.
    // The first answer shows that the yes in the middle comes from this launch.
    EXPECT_FALSE(runsAsSeenFromAnotherProcess(identifier));
    auto folder = makeRecordingFolder(tempDir(), "Rec");
    launch({ "1", "0", "0", "0", "0", folder.string() });
    EXPECT_EQ(app().runningIdentifier(), identifier);
    EXPECT_TRUE(runsAsSeenFromAnotherProcess(identifier)) << "so the pre-meeting module starts no second one";
    ASSERT_TRUE(runUntilTerminated());
    EXPECT_FALSE(runsAsSeenFromAnotherProcess(identifier));
}

// ---- The program itself ----

using transcode::test::runProgram;

TEST_F(TranscodeEndToEndTest, TheProgramConvertsFromItsCommandLineAndEnds)
{
    auto folder = makeRecordingFolder(tempDir(), "Rec");
    auto run = runProgram({ "1", "0", "0", "0", "0", folder.string() });
    // The exit code means something only for a program that ended, so this is an ASSERT and prints
    // the output gathered so far.
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("TranscodeMgr::LoadBundle, bundlePath="), std::string::npos);
    EXPECT_NE(run.output.find("TranscodeFile::finishTranscoding, filePath=" + folder.string() + "/"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Transcode applicationWillTerminate]"), std::string::npos);
    expectConverted(folder);
}

TEST_F(TranscodeEndToEndTest, TheProgramWithNothingToConvertSaysSoAndEnds)
{
    // Five values without a folder count as no request at all, as the launch options test shows
    // for six entries including the program name. Ending with nothing to do is still exit code 0.
    auto run = runProgram({ "1", "1", "0", "0", "1" });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("applicationDidFinishLaunching, filesArray is nil"), std::string::npos) << run.output;
}

// With no one to answer, the damaged-file alert says what it says on standard
// error, takes its button and ends the program with exit code 1; the snapshot folder then
// holds pictures of the progress window at the window's size.
TEST_F(TranscodeEndToEndTest, TheProgramOnADamagedRecordingEndsByItselfAndLeavesPictures)
{
    auto folder = tempDir() / "Rec";
    fs::create_directories(folder);
    std::string error;
    ASSERT_TRUE(transcode::testing::writeSampleRecording(folder / "meeting.vela", {}, &error)) << error;
    {
        // The same damage as in the in-process test: the contents are kept but for the first 4096
        // bytes.
        std::fstream file(folder / "meeting.vela", std::ios::in | std::ios::out | std::ios::binary);
        file.write(std::string(4096, '\x5a').data(), 4096);
    }
    auto snapshots = tempDir() / "snapshots";
    // Both variables are set before the program starts, as they are meant for that process.
    base::test::ScopedEnvironment pictures("VELA_SNAPSHOT_DIR", snapshots.string());
    base::test::ScopedEnvironment nobody("VELA_INTERACTIVE", nullptr);

    auto run = runProgram({ "1", "0", "0", "0", "0", folder.string() });
    ASSERT_TRUE(run.finished) << run.output << run.errors;
    EXPECT_EQ(run.exitCode, 1) << "a failed conversion is no success: " << run.errors;
    EXPECT_NE(run.errors.find("Transcoding stopped because the file is damaged."), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("it takes \"OK\""), std::string::npos) << run.errors;
    EXPECT_NE(run.output.find("[Transcode applicationWillTerminate]"), std::string::npos) << run.output;

    // The program has ended by now; this controller is made in the test process just to learn the
    // window size that the pictures must have.
    makeController();
    ui::Size size = controller->window()->frame().size;
    int progressPictures = 0;
    for (const auto& entry : fs::directory_iterator(snapshots)) {
        std::string name = entry.path().filename().string();
        // The folder may hold pictures with other names, whose size is not compared.
        if (name.find("Converting_meeting_recording") == std::string::npos)
            continue;
        ++progressPictures;
        auto image = ui::Image::imageWithContentsOfFile(entry.path());
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->size(), size) << name;
    }
    // Without this count, a folder with no matching picture would pass the loop unchecked.
    EXPECT_GE(progressPictures, 1);
}

} // namespace
