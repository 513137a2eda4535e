#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "VCommonUI/VMUserDefaultKeys.h"
#include "base/CodeBundle.h"
#include "core/PTManagers.h"
#include "base/UserDefaults.h"
#include "chatview/VMChatScreenCaptureImageCell.h"
#include "chatview/tests/ChatPaneFilesTestSupport.h"
#include "emoji/VMIMScreenShotMgr.h"
#include "ui/Pasteboard.h"
#include "ui/ScreenCaptureTool.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

// Screenshots of Bob's chat. No screenshot helper is there, so the screenshot
// manager answers NO and the capture tool runs: a script standing in for it
// that writes a picture to its output, or nothing when the user cancels. The
// user's clipboard holds a text of their own.
class ChatPaneScreenshotTest : public ChatPaneFilesTest {
protected:
    void SetUp() override
    {
        ChatPaneFilesTest::SetUp();
        host->window()->contentView()->addSubview(pane->view());
        ui::Pasteboard::generalPasteboard()->setString("the user's own text");
    }
    void TearDown() override
    {
        ui::ScreenCaptureTool::sharedTool()->setProgram({});
        ChatPaneFilesTest::TearDown();
    }
    void captureTool(bool writesPicture)
    {
        const auto tool = tempDir() / "capture";
        std::ofstream(tool) << "#!/bin/sh\n" << (writesPicture ? "cat '" + picture("shot.png", 8, 6).string() + "'\n" : "exit 1\n");
        chmod(tool.c_str(), 0755);
        ui::ScreenCaptureTool::sharedTool()->setProgram(tool);
    }
    void hideWindowsWhileCapturing(bool hide)
    {
        base::UserDefaults::standardUserDefaults()->setBool(hide, kCaptureWithoutChatWindow);
    }
    // The screenshot cells in the input box.
    int screenshotsInInput()
    {
        int count = 0;
        const auto& storage = inputBox().textStorage();
        for (uint64_t i = 0; i < storage->length(); ++i) {
            const auto attachment = storage->attributesAtIndex(i).attachment;
            count += attachment && std::dynamic_pointer_cast<VMChatScreenCaptureImageCell>(attachment->cell) ? 1 : 0;
        }
        return count;
    }
    bool clipboardIsTheUsers() { return ui::Pasteboard::generalPasteboard()->stringForType() == "the user's own text"; }
};

TEST_F(ChatPaneScreenshotTest, CancelledCaptureBringsWindowsBackAndLeavesTheClipboard)
{
    hideWindowsWhileCapturing(true);
    captureTool(false);
    auto other = ui::Window::create(ui::Rect(0, 0, 200, 100), ui::WindowStyle::Titled);
    other->makeKeyAndOrderFront();
    pane->screenCaptureButton()->performClick();

    EXPECT_TRUE(host->window()->isVisible());
    EXPECT_TRUE(host->window()->isKeyWindow());
    EXPECT_EQ(screenshotsInInput(), 0);
    EXPECT_TRUE(clipboardIsTheUsers());
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->types(), std::vector<std::string> { ui::kPasteboardTypeString });
}

TEST_F(ChatPaneScreenshotTest, CapturedPictureGoesIntoTheInputAndTheClipboardComesBack)
{
    captureTool(true);
    pane->onScreenCapture(*pane->sendFileButton());
    EXPECT_EQ(screenshotsInInput(), 0) << "another button's action takes no screenshot";
    pane->startScreenshot();

    EXPECT_EQ(screenshotsInInput(), 1);
    EXPECT_TRUE(clipboardIsTheUsers());
    EXPECT_EQ(inputBox().selectedRanges().front().location, 1u);

    // Sent with the text, it is re-encoded as a picture of its own.
    const auto attachment = inputBox().textStorage()->attributesAtIndex(0).attachment;
    ASSERT_TRUE(attachment);
    pane->sendPictureInText(*attachment);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1);
}

// The screenshot application is there (a script standing in for it): the
// chat asks the screenshot manager, which launches it, and the capture tool
// does not run.
TEST_F(ChatPaneScreenshotTest, WithTheScreenshotApplicationThereTheCaptureToolNeverRuns)
{
    const fs::path bundle = tempDir() / "Host.app";
    const fs::path application = base::CodeBundle::executablePath(bundle / "Contents/Frameworks/VMScreenshot.app");
    fs::create_directories(application.parent_path());
    std::ofstream(application) << "#!/bin/sh\nexit 0\n";
    fs::permissions(application, fs::perms::owner_all);
    base::CodeBundle::setMainBundlePath(bundle);
    captureTool(true);

    pane->screenCaptureButton()->performClick();
    base::CodeBundle::resetMainBundlePath();
    EXPECT_EQ(screenshotsInInput(), 0) << "the picture comes later, from the application";
    EXPECT_TRUE(clipboardIsTheUsers());
    auto screenshots = ptmanagers::screenShotMgr();
    ASSERT_TRUE(screenshots);
    EXPECT_EQ(screenshots->identifier(), kSession);
}

TEST_F(ChatPaneScreenshotTest, HelperReportsInsertOnlyFinishedPictures)
{
    hideWindowsWhileCapturing(true);
    host->window()->orderOut();
    auto failed = VMScreenShotItem::create(kSession);
    failed->setItemState(VMScreenShotItem::kStateFailed);
    failed->setImage(ui::Image::imageWithSize({ 4, 4 }));
    pane->screenShotReceivedWithInfo(failed);
    pane->screenShotReceivedWithInfo(nullptr);
    EXPECT_TRUE(host->window()->isVisible()) << "the windows come back whatever the helper reports";
    EXPECT_EQ(screenshotsInInput(), 0);

    auto finished = VMScreenShotItem::create(kSession);
    finished->setItemState(VMScreenShotItem::kStateFinished);
    finished->setImage(ui::Image::imageWithSize({ 4, 4 }));
    pane->screenShotReceivedWithInfo(finished);
    EXPECT_EQ(screenshotsInInput(), 1);
}

} // namespace
} // namespace ptui::test
