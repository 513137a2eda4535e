// Pictures of every window on screen after a scenario's step.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/test/ScopedEnvironment.h"
#include "host/StepPictures.h"
#include "ui/Image.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace host {
namespace {

class StepPicturesTest : public ui::test::UITest { };

TEST_F(StepPicturesTest, EveryWindowOnScreenIsPicturedUnderTheStepsName)
{
    // The test only names this folder and doesn't create it; the picture expected there shows that
    // taking pictures makes it when needed.
    const auto folder = tempDir() / "steps";
    base::test::ScopedEnvironment variable("VELA_SNAPSHOT_DIR", folder.string().c_str());
    auto meeting = makeWindow(ui::Rect(100, 100, 300, 200));
    auto chat = makeWindow(ui::Rect(500, 100, 200, 100));
    auto hidden = makeWindow(ui::Rect(100, 400, 200, 100));
    meeting->orderFront();
    chat->orderFront();

    // The result is the number of pictures written. Three windows exist, but the third was never
    // ordered front, so two are taken and no file bears the third one's number.
    EXPECT_EQ(StepPictures::takeAll(7), 2) << "the window off screen is not pictured";
    const auto picture = folder / StepPictures::fileName(7, meeting->windowNumber());
    ASSERT_TRUE(std::filesystem::exists(picture)) << picture;
    // The name joins the step number, padded to three digits so that files sort in step order up
    // to 999, and the window number, which keeps windows of the same step apart.
    EXPECT_EQ(picture.filename(), "step-007-window-" + std::to_string(meeting->windowNumber()) + ".png");
    // Reading the file back shows that it is a real image of the whole window: its width is that
    // of the frame, 300.
    auto image = ui::Image::imageWithContentsOfFile(picture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size().width, meeting->frame().width());
    EXPECT_FALSE(std::filesystem::exists(folder / StepPictures::fileName(7, hidden->windowNumber())));
    EXPECT_EQ(StepPictures::takeAll(8), 2) << "written again although nothing changed";
}

// A folder of the step pictures' own takes them, whatever the snapshot folder is.
TEST_F(StepPicturesTest, TheStepPicturesFolderWinsOverTheSnapshotFolder)
{
    const auto steps = tempDir() / "own", snapshots = tempDir() / "snapshots";
    // Both settings name a folder here. The picture must land in the first and be absent from the
    // second, so the own folder replaces the other and is not an additional copy.
    base::test::ScopedEnvironment own(StepPictures::kFolderVariable, steps.string().c_str());
    base::test::ScopedEnvironment all("VELA_SNAPSHOT_DIR", snapshots.string().c_str());
    auto window = makeWindow(ui::Rect(100, 100, 300, 200));
    window->orderFront();

    EXPECT_EQ(StepPictures::takeAll(3), 1);
    EXPECT_TRUE(std::filesystem::exists(steps / StepPictures::fileName(3, window->windowNumber())));
    EXPECT_FALSE(std::filesystem::exists(snapshots / StepPictures::fileName(3, window->windowNumber())));
}

TEST_F(StepPicturesTest, NothingIsWrittenWithoutTheFolderSetting)
{
    // Either variable alone is enough to turn the pictures on, so both have to be off. The window
    // is ordered front so that the zero comes from the settings and not from an empty screen.
    base::test::ScopedEnvironment off("VELA_SNAPSHOT_DIR", nullptr);
    base::test::ScopedEnvironment offToo(StepPictures::kFolderVariable, nullptr);
    makeWindow(ui::Rect(100, 100, 300, 200))->orderFront();
    EXPECT_EQ(StepPictures::takeAll(1), 0);
}

} // namespace
} // namespace host
