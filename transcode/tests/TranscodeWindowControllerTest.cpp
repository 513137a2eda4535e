#include "transcode/TranscodeWindowController.h"

#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "TranscodeAppFixture.h"
#include "base/DistributedNotificationCenter.h"
#include "transcode/TranscodeFolderController.h"
#include "ui/Window.h"

namespace {

namespace fs = std::filesystem;

class TranscodeWindowControllerTest : public transcode::test::TranscodeAppTest {
protected:
    // Three recording folders that exist (empty, so nothing gets converted).
    std::string folder(const std::string& name)
    {
        fs::create_directories(tempDir() / name);
        return (tempDir() / name).string() + "/";
    }

    std::string errorLogText() const
    {
        for (const auto& entry : fs::directory_iterator(tempDir() / "Library/Logs/DiagnosticReports")) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
        return {};
    }
};

TEST_F(TranscodeWindowControllerTest, ReadsTheCommandLineAndQueuesEachFolderOnce)
{
    useNoMediaBundle();
    launch({ "0", "1", "0", "123", "0", "/r/A", "/r/B", "/r/A/" });
    EXPECT_TRUE(log().contains("[TranscodeWindowController addTranscodeFile], filePath=/r/A/, shouldPlay=1"));
    EXPECT_TRUE(log().contains("[TranscodeWindowController addTranscodeFile], filePath=/r/B/, shouldPlay=1"));
    EXPECT_EQ(log().count("file alreasy exist"), 1u);
    EXPECT_EQ(controller->originalFilesCount(), 2);
    EXPECT_FALSE(controller->isSignOn());
    EXPECT_TRUE(controller->shouldPlay());
    EXPECT_FALSE(controller->shouldOpenFinder());
    EXPECT_EQ(controller->fileId(), 123);
    EXPECT_FALSE(controller->shouldShare());
    EXPECT_TRUE(log().contains("Transcode launch: [8]/r/A/"));
    // Without the media bundle neither folder can be told about, so each is
    // dropped in turn and the program ends.
    EXPECT_TRUE(log().contains("file is not exist, path:/r/A/"));
    EXPECT_TRUE(log().contains("file is not exist, path:/r/B/"));
    EXPECT_EQ(terminations, 1);
}

TEST_F(TranscodeWindowControllerTest, WithNothingToConvertTheProgramQuitsAtOnce)
{
    launch({ "1", "1", "1", "7", "1" });
    EXPECT_TRUE(log().contains("applicationDidFinishLaunching, filesArray is nil"));
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(controller->originalFilesCount(), 0);
    EXPECT_FALSE(controller->isSignOn()) << "six entries set no flag";
    EXPECT_EQ(controller->fileId(), 0);
    EXPECT_EQ(controller->window()->title(), "") << "no window text is set";
    EXPECT_EQ(delegate->transcodeWindowController(), nullptr) << "termination cleans the controller up";
    EXPECT_TRUE(log().contains("[Transcode applicationWillTerminate]"));
}

TEST_F(TranscodeWindowControllerTest, QueuesTheFolderOfAFileTheSystemAsksToOpen)
{
    useNoMediaBundle();
    makeController();
    struct Case {
        std::string path;
        bool answer;
        std::vector<std::string> queued;
    };
    const Case cases[] = {
        { "/Users/u/Rec/rec.vela", true, { "/Users/u/Rec/" } },
        { "rec.vela", false, { "/Users/u/Rec/" } },
        { "", false, { "/Users/u/Rec/" } },
        { "/Users/u/Rec/other.vela", true, { "/Users/u/Rec/" } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(delegate->applicationOpenFile(app(), c.path), c.answer) << c.path;
        EXPECT_EQ(queuedPaths(), c.queued) << c.path;
    }
    EXPECT_TRUE(controller->fileWithPath("/Users/u/Rec/")->shouldPlay());
    EXPECT_TRUE(log().contains("[TranscodeWindowController applicationOpenFile], file path is wrong"));
    EXPECT_TRUE(log().contains("[Transcode openFile], fileName:/Users/u/Rec/rec.vela"));
    EXPECT_EQ(terminations, 0) << "nothing is started by the request itself";
}

TEST_F(TranscodeWindowControllerTest, AnOpenFileRequestAtLaunchIsConverted)
{
    auto recording = transcode::test::makeRecordingFolder(tempDir(), "Rec");
    launch({}, { (recording / "meeting.vela").string() });
    EXPECT_EQ(queuedPaths(), std::vector<std::string> { recording.string() + "/" });
    EXPECT_TRUE(controller->window()->isVisible());
    EXPECT_EQ(controller->window()->title(), "Vela - Converting meeting recording");
    EXPECT_EQ(controller->convertTextField()->stringValue(), "You have a recording that needs to be converted before viewing");
    EXPECT_TRUE(log().contains("TranscodeMgr::StartTranscoding, path=" + recording.string() + "/"));
}

TEST_F(TranscodeWindowControllerTest, QueuesPathsThatAnotherProcessPosts)
{
    useNoMediaBundle();
    makeController();
    controller->addTranscodeFile("/r/A", false);
    app().deactivate();

    struct Post {
        const char* what;
        base::Dictionary userInfo;
        std::vector<std::string> queued;
    };
    const Post posts[] = {
        { "an empty list", base::Dictionary { { "file_array", base::Array {} }, { "play", true } }, { "/r/A/" } },
        { "new and known paths", base::Dictionary { { "file_array", base::Array { "/r/B", "/r/A/", "/r/C/", 42 } }, { "play", "1" } }, { "/r/A/", "/r/B/", "/r/C/" } },
        { "no play flag", base::Dictionary { { "file_array", base::Array { "/r/D" } } }, { "/r/A/", "/r/B/", "/r/C/", "/r/D/" } },
    };
    for (const auto& post : posts) {
        SCOPED_TRACE(post.what);
        size_t before = log().count("[TranscodeWindowController addTranscodeFile], filePath=");
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            base::DistributedNotificationCenter poster;
            _exit(poster.postNotification(TranscodeWindowController::kNewTranscodeFileNotification, "meeting-client", post.userInfo) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(base::test::runUntil([&] { return app().isActive(); }, 60, base::kDefaultRunLoopMode));
        app().deactivate();
        EXPECT_EQ(queuedPaths(), post.queued);
        EXPECT_EQ(log().count("[TranscodeWindowController addTranscodeFile], filePath=") - before,
                  post.userInfo["file_array"].array()->size() - (post.userInfo["file_array"].array()->size() == 4 ? 1 : 0));
    }
    EXPECT_TRUE(controller->fileWithPath("/r/B/")->shouldPlay());
    EXPECT_FALSE(controller->fileWithPath("/r/D/")->shouldPlay());
    EXPECT_TRUE(log().contains("not a path: 42"));
}

TEST_F(TranscodeWindowControllerTest, ObservingNewFilesAndTheHeartbeatEndWithCleanUpOrWithTheController)
{
    useNoMediaBundle();
    auto* center = base::DistributedNotificationCenter::defaultCenter();
    ASSERT_NE(center, nullptr);
    for (bool viaCleanUp : { true, false }) {
        SCOPED_TRACE(viaCleanUp ? "cleanUp" : "the controller goes");
        makeController();
        EXPECT_TRUE(center->isListening());
        EXPECT_TRUE(controller->isTimerRunning());
        std::weak_ptr<TranscodeWindowController> weak = controller;
        if (viaCleanUp) {
            controller->cleanUp();
            EXPECT_FALSE(controller->isTimerRunning());
        }
        app().setDelegate(nullptr);
        delegate.reset();
        controller.reset();
        EXPECT_TRUE(weak.expired());
        EXPECT_FALSE(center->isListening());
        advance(2 * TranscodeWindowController::kHeartbeatInterval);
    }
}

TEST_F(TranscodeWindowControllerTest, ShowsOneProgressForTheWholeQueue)
{
    struct Case {
        int percentage, queued, original, shown;
    };
    const Case cases[] = {
        { 40, 2, 3, 46 }, { 99, 1, 1, 99 }, { 0, 3, 3, 0 }, { 100, 1, 3, 100 }, { 50, 1, 2, 75 }, { 7, 0, 0, 7 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranscodeWindowController::shownPercentage(c.percentage, c.queued, c.original), c.shown)
            << c.percentage << " " << c.queued << " " << c.original;

    useNoMediaBundle();
    makeController();
    for (const char* path : { "/r/A", "/r/B", "/r/C" })
        controller->addTranscodeFile(path, false);
    controller->stopTranscoding("/r/A/");
    controller->updateTranscodingFileWithName("/r/C/", 40);
    EXPECT_EQ(controller->progressBar()->doubleValue(), 46);
    EXPECT_EQ(controller->percentageField()->stringValue(), "46%");
}

TEST_F(TranscodeWindowControllerTest, TwoDiskFullFailuresGiveOneAlertAndOneLoggedCode)
{
    useNoMediaBundle();
    launch({ "1", "0", "0", "0", "0", folder("A") });
    // The second failure arrives while the first alert is up.
    alertAnswer = [this](ui::Alert&) {
        controller->transcodingFailedWithFile(queuedPaths().front(), 613);
        return ui::kAlertFirstButtonReturn;
    };
    controller->transcodingFailedWithFile(queuedPaths().front(), 613);
    EXPECT_EQ(alerts, std::vector<std::string> { "Transcoding stopped because your disk is full." });
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(errorLogText(), "Transcode error\n   Error:613\n");
}

TEST_F(TranscodeWindowControllerTest, KeepsTheRunsErrorCodesAndNamesTheLogFileAfterTheTimeOfDay)
{
    std::optional<base::test::ScopedEnvironment> zone(std::in_place, "TZ", "UTC");
    tzset();
    useNoMediaBundle();
    makeController();
    // The manual clock starts at 2025-12-13 00:00:00 UTC.
    const fs::path reports = tempDir() / "Library/Logs/DiagnosticReports";
    EXPECT_EQ(controller->createErrorFile(), reports / "ttncrash_2025-12-13-000000.log");
    advance(3661);
    EXPECT_EQ(controller->createErrorFile(), reports / "ttncrash_2025-12-13-010101.log");

    EXPECT_TRUE(controller->errorArray().empty());
    for (int code : { 5, 7, 5 })
        controller->transcodingFailedWithFile("/not/queued/", code);
    EXPECT_EQ(controller->errorArray(), (std::vector<int> { 5, 7 }));
    controller->cleanUp();
    std::ifstream in(reports / "ttncrash_2025-12-13-010101.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Transcode error\n   Error:5\n   Error:7\n");
    EXPECT_TRUE(controller->errorArray().empty()) << "the clean-up releases the list";
    zone.reset();
    tzset();
}

// One test per case: the application terminates once in its life.
struct FailureCase {
    const char* what;
    int code;
    int queued;
    std::vector<std::string> alerts;
    int terminations;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }

class TranscodeFailureTest : public TranscodeWindowControllerTest, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(TranscodeFailureTest, FailuresOtherThanAFullDiskMoveTheQueueOn)
{
    const auto& c = GetParam();
    useNoMediaBundle();
    makeController();
    std::vector<std::string> paths = { folder("A"), folder("B") };
    for (int i = 0; i < c.queued; ++i)
        controller->addTranscodeFile(paths[static_cast<size_t>(i)], false);
    log().clear();
    controller->transcodingFailedWithFile(paths[0], c.code);
    EXPECT_EQ(alerts, c.alerts);
    EXPECT_EQ(terminations, c.terminations);
    if (c.queued == 2) {
        EXPECT_EQ(queuedPaths(), std::vector<std::string> { paths[1] });
        EXPECT_TRUE(log().contains("TranscodeMgr::StartTranscoding, path=" + paths[1])) << "the second starts at once";
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, TranscodeFailureTest, ::testing::Values(
    FailureCase { "a damaged only recording", 614, 1, { "Transcoding stopped because the file is damaged." }, 1 },
    FailureCase { "a damaged recording of two", 614, 2, { "Transcoding stopped because the file is damaged." }, 0 },
    FailureCase { "a write failure for the only one", 615, 1, { "Transcoding stopped because the converted file cannot be written." }, 1 },
    FailureCase { "a missing recording of two", 617, 2, { "Transcoding stopped because the recording cannot be found." }, 0 },
    FailureCase { "an unreadable recording", 618, 1, { "Transcoding stopped because the recording cannot be read." }, 1 },
    FailureCase { "another code for the first of two", 5, 2, {}, 0 },
    FailureCase { "another code for the only one", 5, 1, {}, 1 }));

struct CloseCase {
    ui::ModalResponse answer;
    int terminations;
    bool visible;
    bool revealsHead;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << (c.answer == ui::kAlertFirstButtonReturn ? "Quit" : "Cancel"); }

class TranscodeCloseTest : public TranscodeWindowControllerTest, public ::testing::WithParamInterface<CloseCase> { };

TEST_P(TranscodeCloseTest, ClosingTheWindowWhileRecordingsWaitAsksFirst)
{
    const auto& c = GetParam();
    useNoMediaBundle();
    makeController();
    std::string head = folder("A");
    controller->addTranscodeFile(head, false);
    controller->addTranscodeFile(folder("B"), false);
    controller->showWindow();
    alertAnswer = [&](ui::Alert& alert) {
        EXPECT_EQ(alert.buttons().size(), 2u);
        return c.answer;
    };
    controller->window()->performClose();
    runLoop().runPending();
    EXPECT_EQ(alerts, std::vector<std::string> { "Transcode will be stopped. Would you like to continue?" });
    EXPECT_FALSE(controller->isAlertPopup());
    EXPECT_EQ(terminations, c.terminations);
    EXPECT_EQ(controller->window()->isVisible(), c.visible);
    EXPECT_EQ(opened, c.revealsHead ? std::vector<std::string> { normal(head) } : std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(Answers, TranscodeCloseTest, ::testing::Values(
    CloseCase { ui::kAlertSecondButtonReturn, 0, true, false },
    CloseCase { ui::kAlertFirstButtonReturn, 1, false, true }));

TEST_F(TranscodeWindowControllerTest, ClosingTheWindowWithAnEmptyQueueEndsTheProgram)
{
    useNoMediaBundle();
    makeController();
    controller->showWindow();
    controller->window()->performClose();
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(terminations, 1);
}

struct EndCase {
    const char* what;
    std::vector<std::string> flags; // signed on, play, open folder, file id, share
    bool revealed;
    bool folderWindow;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.what; }

class TranscodeEndTest : public TranscodeWindowControllerTest, public ::testing::WithParamInterface<EndCase> { };

TEST_P(TranscodeEndTest, AfterTheLastRecordingTheFlagsDecideHowTheProgramEnds)
{
    const auto& c = GetParam();
    useNoMediaBundle();
    auto arguments = c.flags;
    std::string first = folder("A"), last = folder("B");
    arguments.insert(arguments.end(), { first, last });
    launch(arguments);
    controller->finishTranscoding(first);
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(controller->isTimerRunning());
    controller->finishTranscoding(last);
    EXPECT_FALSE(controller->isTimerRunning());
    EXPECT_EQ(opened, c.revealed ? std::vector<std::string> { normal(last) } : std::vector<std::string> {});
    EXPECT_EQ(terminations, c.folderWindow ? 0 : 1);
    auto folderController = controller->folderController();
    EXPECT_EQ(folderController != nullptr, c.folderWindow);
    if (folderController) {
        EXPECT_FALSE(controller->window()->isVisible());
        EXPECT_TRUE(folderController->window()->isVisible());
        EXPECT_EQ(folderController->destinationPath(), last);
        EXPECT_EQ(folderController->originPath(), last);
    }
    app().terminate();
    EXPECT_FALSE(fs::exists(tempDir() / "Library/Logs/DiagnosticReports")) << "no failure, no error log";
}

INSTANTIATE_TEST_SUITE_P(Flags, TranscodeEndTest, ::testing::Values(
    EndCase { "signed on, no sharing, reveal", { "1", "0", "1", "0", "0" }, true, false },
    EndCase { "signed on, no sharing, no reveal", { "1", "0", "0", "0", "0" }, false, false },
    EndCase { "signed on, sharing", { "1", "0", "1", "0", "1" }, false, true },
    EndCase { "not signed on", { "0", "0", "1", "0", "0" }, false, true }));

TEST_F(TranscodeWindowControllerTest, CountsTheMp4FilesOfAFolder)
{
    auto recording = tempDir() / "Rec";
    fs::create_directories(recording);
    for (const char* name : { "b.mp4", "a.mp4", "c.MP4", "d.mp4.part", "meeting.vela" })
        std::ofstream(recording / name) << "x";
    EXPECT_EQ(TranscodeWindowController::getMp4CountInPath(recording.string()), 2);
    EXPECT_EQ(TranscodeWindowController::getMp4FileInPath(recording.string()), (recording / "a.mp4").string());
    EXPECT_EQ(TranscodeWindowController::getMp4CountInPath((tempDir() / "None").string()), 0);
    EXPECT_EQ(TranscodeWindowController::getMp4CountInPath(""), 0);
    EXPECT_EQ(TranscodeWindowController::getMp4FileInPath((tempDir() / "None").string()), "");
}

} // namespace
