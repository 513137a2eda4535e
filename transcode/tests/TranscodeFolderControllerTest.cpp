/*
 * Checks the window in which the user picks where a finished recording is kept. Each test opens it
 * through the progress window's controller, with a recording folder of two small files as the
 * origin, then clicks buttons or calls the actions directly. A script answers the folder chooser
 * in place of a user. The results are read from what the fixture recorded, the opened paths and
 * the number of terminations, and from the log and the files on disk. Copying runs in the
 * background, so tests that copy must turn the run loop before they look.
 */
#include "transcode/TranscodeFolderController.h"

#include <fstream>

#include "TranscodeAppFixture.h"
#include "base/UserDefaults.h"
#include "ui/OpenPanel.h"
#include "ui/PopUpButton.h"
#include "ui/Window.h"

namespace {

namespace fs = std::filesystem;

class TranscodeFolderControllerTest : public transcode::test::TranscodeAppTest {
protected:
    void SetUp() override
    {
        TranscodeAppTest::SetUp();
        // Comes before makeController: these tests convert nothing and need no media bundle.
        useNoMediaBundle();
        makeController();
        recording = tempDir() / "Rec";
        fs::create_directories(recording);
        // 5000 and 7000 bytes differ so that the copied files can be told apart, and together they
        // give the 12000 that the progress indicator counts to.
        std::ofstream(recording / "meeting.vela") << std::string(5000, 'v');
        std::ofstream(recording / "meeting.mp4") << std::string(7000, 'm');
        // The origin carries a trailing slash, and the tests compare it as a string, so the slash
        // matters.
        origin = recording.string() + "/";
    }

    // The save-folder window as the progress window hands over to it.
    std::shared_ptr<TranscodeFolderController> show(bool openFinder)
    {
        // Set before the window opens. With the flag on, cancelling reveals the origin; with it
        // off, nothing is opened.
        controller->setShouldOpenFinder(openFinder);
        controller->openFolderWindowWithOriginPath(origin);
        return controller->folderController();
    }

    // The user picks `folder` in the folder chooser (or cancels it).
    void chooseFolder(const std::shared_ptr<TranscodeFolderController>& folderWindow, std::optional<fs::path> folder)
    {
        // The script takes folder by value because it outlives this statement and runs when the
        // chooser is shown. The cast to OpenPanel holds as the folder chooser is one.
        ui::SavePanel::setScript([folder](ui::SavePanel& panel) {
            if (!folder)
                return ui::ModalResponseCode::Cancel;
            static_cast<ui::OpenPanel&>(panel).selectURLs({ *folder });
            return ui::ModalResponseCode::OK;
        });
        folderWindow->onChangeRecordPath();
        // Lets the chooser's answer arrive, so that callers can read destinationPath as soon as
        // this returns.
        runLoop().runPending();
    }

    fs::path recording;
    std::string origin;
};

TEST_F(TranscodeFolderControllerTest, ShowsTheRecordingFolderAsTheDestination)
{
    auto folderWindow = show(true);
    ASSERT_NE(folderWindow, nullptr);
    EXPECT_TRUE(folderWindow->window()->isVisible());
    EXPECT_EQ(folderWindow->destinationPath(), origin);
    EXPECT_EQ(folderWindow->menuButton()->selectedTag(), TranscodeFolderController::kDestinationItemTag);
    EXPECT_EQ(folderWindow->saveTextField()->stringValue(), "Save my recordings at:");
    EXPECT_EQ(folderWindow->saveButton()->title(), "Save");
    EXPECT_EQ(folderWindow->cancelButton()->title(), "Cancel");
    EXPECT_EQ(folderWindow->window()->title(), "Save");
    EXPECT_TRUE(folderWindow->progressIndicator()->isHidden());
    EXPECT_TRUE(log().contains("[TranscodeFolderController showWithOriginPath], path:" + origin));
}

TEST_F(TranscodeFolderControllerTest, SavingInPlaceCopiesNothingAndRevealsTheRecording)
{
    auto folderWindow = show(true);
    folderWindow->saveButton()->performClick();
    // The destination is still the origin, so there is nothing to copy and the program ends within
    // the click, without a run loop wait.
    EXPECT_EQ(opened, std::vector<std::string> { origin });
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(log().contains("[TranscodeFolderController onSave], mp4 file path:"));
}

TEST_F(TranscodeFolderControllerTest, CopiesIntoTheChosenFolderThenRevealsIt)
{
    auto archive = tempDir() / "Archive";
    fs::create_directories(archive);
    auto folderWindow = show(true);
    chooseFolder(folderWindow, archive);
    EXPECT_EQ(folderWindow->destinationPath(), archive.string());
    EXPECT_EQ(folderWindow->menuButton()->selectedTag(), TranscodeFolderController::kDestinationItemTag);

    folderWindow->saveButton()->performClick();
    EXPECT_FALSE(folderWindow->progressIndicator()->isHidden());
    // The maximum is the byte total of both files, 5000 + 7000, and is known as soon as the click
    // returns, before the copy has ended.
    EXPECT_EQ(folderWindow->progressIndicator()->maxValue(), 12000);
    ASSERT_TRUE(base::test::runUntil([this] { return terminations > 0; }, 60, base::kDefaultRunLoopMode));

    // The copy lands in a subfolder named after the recording folder, Archive/Rec, while the
    // folder revealed at the end is the chosen Archive.
    EXPECT_EQ(fs::file_size(archive / "Rec" / "meeting.mp4"), 7000u);
    EXPECT_EQ(fs::file_size(archive / "Rec" / "meeting.vela"), 5000u);
    EXPECT_TRUE(fs::exists(recording / "meeting.mp4")) << "the recording folder stays where it was";
    EXPECT_EQ(opened, std::vector<std::string> { archive.string() });
    EXPECT_EQ(folderWindow->progressIndicator()->doubleValue(), 12000);
    EXPECT_TRUE(log().contains("Copied 12000 bytes in all 12000 bytes so far."));
    EXPECT_EQ(log().count("[TranscodeFolderController copyFileDidFinished]"), 1u);
}

TEST_F(TranscodeFolderControllerTest, ALinkPickedInTheChooserGivesTheFolderItLeadsTo)
{
    auto archive = tempDir() / "Archive";
    fs::create_directories(archive);
    fs::create_directory_symlink(archive, tempDir() / "Archive link");
    auto folderWindow = show(true);
    // Starts as false so that a chooser that never ran the script fails the test. The script may
    // hold references to locals because it runs within this test, in the run loop turn below.
    bool resolves = false;
    ui::SavePanel::setScript([&](ui::SavePanel& panel) {
        auto& chooser = static_cast<ui::OpenPanel&>(panel);
        resolves = chooser.resolvesAliases();
        EXPECT_FALSE(chooser.canChooseFiles());
        EXPECT_TRUE(chooser.canChooseDirectories());
        chooser.selectURLs({ tempDir() / "Archive link" });
        return ui::ModalResponseCode::OK;
    });
    folderWindow->onChangeRecordPath();
    runLoop().runPending();
    EXPECT_TRUE(resolves);
    // canonical resolves links in the whole path, so the comparison also holds when the temporary
    // folder itself lies behind a link.
    EXPECT_EQ(folderWindow->destinationPath(), fs::canonical(archive).string());
}

TEST_F(TranscodeFolderControllerTest, CancellingTheChooserKeepsTheDestination)
{
    auto folderWindow = show(false);
    chooseFolder(folderWindow, std::nullopt);
    EXPECT_EQ(folderWindow->destinationPath(), origin);
    EXPECT_EQ(terminations, 0);
}

// One way to leave the window: the name shown on failure, the Finder flag to open it with, the
// action, and whether the origin must be revealed.
struct WayOut {
    const char* what;
    bool openFinder;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*act)(TranscodeFolderController&);
    bool revealsOrigin;
};

// googletest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.what; }

// One test per case: the application terminates once in its life.
class TranscodeFolderWayOutTest : public TranscodeFolderControllerTest, public ::testing::WithParamInterface<WayOut> { };

TEST_P(TranscodeFolderWayOutTest, EveryOtherWayOutEndsTheProgram)
{
    const auto& c = GetParam();
    auto folderWindow = show(c.openFinder);
    c.act(*folderWindow);
    EXPECT_EQ(opened, c.revealsOrigin ? std::vector<std::string> { origin } : std::vector<std::string> {});
    EXPECT_EQ(terminations, 1);
}

// The last two cases differ from the first in one thing each. Cancelling with the flag off reveals
// nothing, and neither does closing the window with the flag on.
INSTANTIATE_TEST_SUITE_P(Ways, TranscodeFolderWayOutTest, ::testing::Values(
    WayOut { "cancel, reveal", true, [](TranscodeFolderController& f) { f.cancelButton()->performClick(); }, true },
    WayOut { "cancel, no reveal", false, [](TranscodeFolderController& f) { f.cancelButton()->performClick(); }, false },
    WayOut { "closing the window", true, [](TranscodeFolderController& f) { f.window()->performClose(); }, false }));

TEST_F(TranscodeFolderControllerTest, AMissingRecordingFolderEndsWithoutCopying)
{
    auto archive = tempDir() / "Archive";
    fs::create_directories(archive);
    auto folderWindow = show(false);
    chooseFolder(folderWindow, archive);
    // Removed only after the destination was chosen, so that onSave is the step that meets the
    // missing folder.
    fs::remove_all(recording);
    folderWindow->onSave();
    EXPECT_TRUE(log().contains("[TranscodeFolderController onSave], file is not exist"));
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(fs::is_empty(archive));
}

TEST_F(TranscodeFolderControllerTest, ACopyThatCannotBeginEndsTheProgram)
{
    auto archive = tempDir() / "Archive";
    // Archive/Rec exists already, so the copy is refused with EEXIST before any work begins, and
    // the program ends without a run loop turn.
    fs::create_directories(archive / "Rec");
    auto folderWindow = show(false);
    chooseFolder(folderWindow, archive);
    folderWindow->onSave();
    EXPECT_TRUE(log().contains("Failed to begin asynchronous object copy: " + std::to_string(EEXIST)));
    EXPECT_EQ(terminations, 1);
}

TEST_F(TranscodeFolderControllerTest, AnEmptyRecordingFolderNeverReachesTheFinishedStep)
{
    // With both files gone there are no bytes to copy. No termination follows, so the wait below
    // looks for the log line and the new folder instead.
    fs::remove(recording / "meeting.vela");
    fs::remove(recording / "meeting.mp4");
    auto archive = tempDir() / "Archive";
    fs::create_directories(archive);
    auto folderWindow = show(true);
    chooseFolder(folderWindow, archive);
    folderWindow->onSave();
    // The status timer may tell "0 of 0" before the worker has made the
    // folder, so the wait is for both.
    ASSERT_TRUE(base::test::runUntil(
        [&] { return fs::is_directory(archive / "Rec") && log().contains("Copied 0 bytes in all 0 bytes so far."); }, 60,
        base::kDefaultRunLoopMode));
    // Gives a late termination the time to show up before the count is checked.
    advance(5);
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(folderWindow->window()->isVisible());
}

TEST_F(TranscodeFolderControllerTest, TheCheckBoxIsKeptInTheUserDefaults)
{
    auto folderWindow = show(false);
    auto* defaults = base::UserDefaults::standardUserDefaults();
    EXPECT_EQ(folderWindow->checkButton()->state(), ui::ControlState::Off);
    folderWindow->checkButton()->performClick();
    EXPECT_TRUE(defaults->boolForKey(TranscodeFolderController::kSaveFileDefaultsKey));
    // setState changes the box without running its action, so the stored value stays true and
    // updateUI turns the box on again. The next click then stores false.
    folderWindow->checkButton()->setState(ui::ControlState::Off);
    folderWindow->updateUI();
    EXPECT_EQ(folderWindow->checkButton()->state(), ui::ControlState::On) << "the box reads back what was stored";
    folderWindow->checkButton()->performClick();
    EXPECT_FALSE(defaults->boolForKey(TranscodeFolderController::kSaveFileDefaultsKey));
}

TEST_F(TranscodeFolderControllerTest, CleaningUpLetsGoOfTheButtonsAndTheOwner)
{
    auto folderWindow = show(true);
    folderWindow->cleanUp();
    EXPECT_FALSE(folderWindow->saveButton()->hasAction());
    EXPECT_FALSE(folderWindow->cancelButton()->hasAction());
    EXPECT_EQ(folderWindow->appMgr(), nullptr);
    EXPECT_EQ(folderWindow->originPath(), "");
    EXPECT_TRUE(log().contains("[TranscodeFolderController cleanUp]"));
    // The shared pointer keeps the window usable after cleanUp. A click on a button that has lost
    // its action must not end the program.
    folderWindow->saveButton()->performClick();
    EXPECT_EQ(terminations, 0);
}

} // namespace
