#include "emoji/VMIMScreenShotMgr.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/CodeBundle.h"
#include "base/LocalConnection.h"
#include "base/test/LocalConnectionPeer.h"
#include "base/test/NotificationRecorder.h"
#include "base/RunLoop.h"
#include "base/test/RunLoopWait.h"
#include "base/test/ScopedEnvironment.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Image.h"
#include "ui/Pasteboard.h"
#include "ui/RunningApplication.h"
#include "ui/ScreenCaptureTool.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

// The chat manager, reduced to the screenshots it is handed.
class ScreenshotChatMgr final : public VMChatMgr {
public:
    // Keeps the item and does nothing else, so a test can count what arrived and look at each
    // state and picture.
    void screenShotReceivedWithInfo(const std::shared_ptr<VMScreenShotItem>& item) override { items.push_back(item); }
    std::vector<std::shared_ptr<VMScreenShotItem>> items;
};

// The running client's screenshot manager, made by the module's own factory,
// with the host application's bundle as the main bundle: the stand-in
// screenshot application VMScreenshot lies among its private frameworks.
class VMIMScreenShotMgrTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // The root has to be in place before the manager is asked for. The chat manager is the
        // third of the five entries; the others stay null.
        installRootWith({ nullptr, nullptr, chats, nullptr, nullptr });
        manager = ptmanagers::screenShotMgr();
        ASSERT_TRUE(manager) << "the running client makes the screenshot manager";
        // Set after the manager was made, so the manager's name still comes from the test
        // program's own bundle. The host's bundle matters for finding the screenshot application.
        base::CodeBundle::setMainBundlePath(VELA_HOST_BUNDLE);
    }
    void TearDown() override
    {
        // Launcher, capture program, bundle path and loader are shared by the whole process and
        // outlive the fixture, so they are put back here or the next test would inherit them. The
        // manager is let go before the loader's shared instance.
        ui::Workspace::sharedWorkspace()->setLauncher(nullptr);
        ui::ScreenCaptureTool::sharedTool()->setProgram({});
        base::CodeBundle::resetMainBundlePath();
        manager = nullptr;
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    // Starts a capture for "S1" and waits until the screenshot application
    // has ended; its exit status (0: the module took its call).
    int captureForS1()
    {
        // The recorder has to exist before the start, because the activation is posted while
        // startCaptureWithIdentifier runs.
        base::test::NotificationRecorder activations({ ui::RunningApplication::kDidActivateNotification }, nullptr,
                                                     &ui::Workspace::sharedWorkspace()->notificationCenter());
        EXPECT_TRUE(manager->startCaptureWithIdentifier("S1"));
        EXPECT_EQ(activations.count(), 1u) << "the application is brought forward";
        // ASSERT cannot be used in a function that returns a value, so the helper gives up with
        // -1, which no exit status equals, before it reads a missing notification.
        if (activations.count() != 1)
            return -1;
        const auto info = *activations.notifications()[0].userInfo();
        EXPECT_EQ(info[ui::RunningApplication::kActivationOptionsKey].longLongValue(), ui::RunningApplication::kActivateAllWindows);
        auto application = info[ui::RunningApplication::kApplicationKey].objectAs<ui::RunningApplication>();
        std::atomic<bool> ended { false };
        // waitUntilExit blocks. It runs on its own thread so that the main run loop stays free to
        // serve the application's call in the meantime.
        std::thread waiter([&] {
            application->waitUntilExit();
            ended = true;
            // Posted after the flag is set. The other way round the loop could wake, find the flag
            // still false and go back to waiting.
            base::RunLoop::main()->post([] { }); // wakes the waiting loop
        });
        base::test::runUntil([&] { return ended.load(); });
        // The thread uses locals of this function by reference, so it must end before the function
        // returns.
        waiter.join();
        // The stored value is a wait status, and WEXITSTATUS takes the exit code out of it.
        return WEXITSTATUS(*application->exitStatus());
    }
    static std::string pngBytes()
    {
        const auto png = ui::Image::imageWithSize({ 5, 3 })->PNGRepresentation();
        return std::string(png->begin(), png->end());
    }

    std::shared_ptr<ScreenshotChatMgr> chats { std::make_shared<ScreenshotChatMgr>() };
    std::shared_ptr<VMIMScreenShotMgr> manager;
};

TEST_F(VMIMScreenShotMgrTest, TheConnectionIsNamedAfterTheApplicationAndTheProcess)
{
    EXPECT_EQ(manager->uuid(), "VMSS-" + std::to_string(::getpid())) << "the test program's bundle has no identifier";
    EXPECT_TRUE(fs::is_socket(base::LocalConnection::directory() / manager->uuid()));
    // With process id 4711 the names are "VMSS-com.vela.host4711", the fallback name, and
    // "VMSS-4711". The name becomes a file in the connection directory, and "a/b" holds a slash,
    // which a file name cannot contain.
    struct Case {
        const char* identifier;
        std::string name;
    } cases[] = {
        { "com.vela.host", "VMSS-com.vela.host" + std::to_string(::getpid()) },
        { "a/b", VMIMScreenShotMgr::kFallbackConnectionName },
        { "", "VMSS-" + std::to_string(::getpid()) },
    };
    for (const Case& c : cases) {
        const fs::path bundle = tempDir() / "Host.app";
        fs::create_directories(bundle / "Contents");
        std::ofstream(bundle / "Contents" / "Info.json") << R"({"CFBundleIdentifier": ")" << c.identifier << "\"}";
        base::CodeBundle::setMainBundlePath(bundle);
        // The fixture's manager holds the very name the last case expects, so it has to give it up
        // before another one can take it.
        manager->cleanUp();
        auto another = VMIMScreenShotMgr::create();
        EXPECT_EQ(another->uuid(), c.name) << c.identifier;
        another->cleanUp();
        EXPECT_FALSE(fs::exists(base::LocalConnection::directory() / c.name)) << "the name is given up";
    }
}

TEST_F(VMIMScreenShotMgrTest, TheApplicationIsStartedWithOneArgumentAndOnlyWhenItIsThere)
{
    std::vector<std::vector<std::string>> launches;
    ui::Workspace::sharedWorkspace()->setLauncher([&](const fs::path& path, const std::vector<std::string>& arguments, const std::string&) {
        EXPECT_EQ(path, base::CodeBundle::executablePath(fs::path(VELA_HOST_BUNDLE) / "Contents/Frameworks/VMScreenshot.app"));
        launches.push_back(arguments);
        // Without an application the start returns false, yet the identifier has been stored by
        // then, as the checks below show.
        return ui::RunningApplicationRef(); // the launch brings no application
    });
    EXPECT_FALSE(manager->startCaptureWithIdentifier("S1"));
    EXPECT_EQ(manager->identifier(), "S1");
    EXPECT_FALSE(manager->startCaptureFromHotkey());
    EXPECT_EQ(manager->identifier(), std::nullopt) << "a shortcut's capture belongs to no chat";
    // A chat's capture passes the connection name, which the application needs to send its result
    // back. The shortcut's capture passes a fixed word in its place.
    EXPECT_EQ(launches, (std::vector<std::vector<std::string>> { { manager->uuid() }, { "launchFromHotkey" } }));

    // This bundle holds no screenshot application. The launcher is not even called, so the count
    // stays at 2.
    base::CodeBundle::setMainBundlePath(tempDir() / "Bare.app");
    EXPECT_FALSE(manager->startCaptureWithIdentifier("S2")) << "no screenshot application";
    EXPECT_EQ(launches.size(), 2u);
}

TEST_F(VMIMScreenShotMgrTest, TheApplicationsPictureGoesToTheChatThatAsked)
{
    EXPECT_EQ(captureForS1(), 0);
    // The end of the process and the arrival of the picture are separate events, so the loop runs
    // on until the chat has its item.
    base::test::runUntil([&] { return !chats->items.empty(); });
    ASSERT_EQ(chats->items.size(), 1u);
    const auto& item = *chats->items[0];
    EXPECT_EQ(item.itemId(), "S1");
    EXPECT_EQ(item.itemState(), VMScreenShotItem::kStateFinished);
    ASSERT_TRUE(item.image());
    EXPECT_EQ(item.image()->size(), ui::Size(64, 40)) << "the stand-in's built-in picture";
}

TEST_F(VMIMScreenShotMgrTest, AFailureReachesTheChatAndNoiseReachesNothing)
{
    {
        // The started application inherits the environment and picks its outcome from this
        // variable. The inner block restores it before the next outcome is set.
        base::test::ScopedEnvironment outcome("VELA_SCREENSHOT_RESULT", "failed");
        EXPECT_EQ(captureForS1(), 0);
    }
    ASSERT_EQ(chats->items.size(), 1u);
    EXPECT_EQ(chats->items[0]->itemId(), "S1");
    EXPECT_EQ(chats->items[0]->itemState(), VMScreenShotItem::kStateFailed);
    EXPECT_FALSE(chats->items[0]->image());
    EXPECT_TRUE(log().contains("captureFailed"));

    base::test::ScopedEnvironment outcome("VELA_SCREENSHOT_RESULT", "noise");
    EXPECT_EQ(captureForS1(), 0) << "the call was taken";
    // The one item is still the earlier failure, so the noise was reported neither as a picture
    // nor as a failed capture.
    EXPECT_EQ(chats->items.size(), 1u) << "bytes that are no picture are dropped";
}

TEST_F(VMIMScreenShotMgrTest, ResultsWithoutAChatsCaptureReachNoChat)
{
    // These frames are what the application would send: a method name and its data. Building them
    // here allows results at moments when no real capture is running.
    const auto success = *base::LocalConnectionFrame::encode({ "captureDidSucceed:", pngBytes() });
    const auto failure = *base::LocalConnectionFrame::encode({ "captureFailed", "" });
    const char performed = static_cast<char>(base::LocalConnection::Reply::Performed);
    // The reply says that the call was taken, not that a chat got anything. A result without a
    // waiting chat is accepted and then dropped.
    EXPECT_EQ(base::test::sendFromChildProcess(manager->uuid(), success), performed) << "before any capture";
    ui::Workspace::sharedWorkspace()->setLauncher([](auto&&...) { return ui::RunningApplicationRef(); });
    manager->startCaptureWithIdentifier("S1");
    // The shortcut's capture clears "S1", so the results that follow no longer belong to that
    // chat.
    manager->startCaptureFromHotkey();
    EXPECT_EQ(base::test::sendFromChildProcess(manager->uuid(), success), performed) << "after the shortcut's capture";
    EXPECT_EQ(base::test::sendFromChildProcess(manager->uuid(), failure), performed);
    EXPECT_TRUE(chats->items.empty());

    // The counterpart to the checks above: the same frame does reach the chat once a chat's
    // capture is the latest one.
    manager->startCaptureWithIdentifier("S1");
    EXPECT_EQ(base::test::sendFromChildProcess(manager->uuid(), success), performed);
    ASSERT_EQ(chats->items.size(), 1u);
    EXPECT_EQ(chats->items[0]->image()->size(), ui::Size(5, 3));
}

// Any process could guess the name; only the user's own may put a picture
// into a chat.
TEST_F(VMIMScreenShotMgrTest, APeerThatBecameAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "switching users needs root";
    ui::Workspace::sharedWorkspace()->setLauncher([](auto&&...) { return ui::RunningApplicationRef(); });
    // A capture for "S1" is under way and the frame is a valid one that other tests see accepted,
    // so the sender's user is all that is left to cause the refusal.
    manager->startCaptureWithIdentifier("S1");
    const auto success = *base::LocalConnectionFrame::encode({ "captureDidSucceed:", pngBytes() });
    EXPECT_EQ(base::test::sendFromChildProcess(manager->uuid(), success, true),
              static_cast<char>(base::LocalConnection::Reply::Refused));
    EXPECT_TRUE(chats->items.empty());
}

// The shortcut's fallback: the capture program with "-i" and "-c", its
// picture left on the pasteboard; without a picture the user's own
// contents are back.
TEST_F(VMIMScreenShotMgrTest, TheSystemCaptureKeepsTheClipboardWhenNoPictureComes)
{
    const fs::path picture = tempDir() / "shot.png";
    std::ofstream(picture, std::ios::binary) << pngBytes();
    struct Case {
        const char* what;
        std::string script;
        bool picture;
    } cases[] = {
        { "cancelled", "exit 1\n", false },
        { "taken", "cat '" + picture.string() + "'\n", true },
    };
    for (const Case& c : cases) {
        ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
        pasteboard->clearContents();
        // Set anew on each turn, so that every case starts with text on the clipboard and none of
        // what an earlier one left there.
        pasteboard->setString("the user's own text");
        const fs::path tool = tempDir() / "capture";
        const fs::path arguments = tempDir() / "arguments";
        // The script notes its arguments before it acts out the case, so they are known for a
        // cancelled capture too. The stream closes at the end of the statement, which leaves the
        // file complete before it is made executable and run.
        std::ofstream(tool) << "#!/bin/sh\necho \"$@\" > '" << arguments.string() << "'\n" << c.script;
        fs::permissions(tool, fs::perms::owner_all);
        ui::ScreenCaptureTool::sharedTool()->setProgram(tool);

        manager->screenshotWithSystemApp();
        std::string ran;
        // The arguments are read straight after the call, which relies on the capture program
        // having run by the time screenshotWithSystemApp returns.
        std::getline(std::ifstream(arguments), ran);
        EXPECT_EQ(ran, "-i -c") << c.what;
        EXPECT_EQ(pasteboard->readImage() != nullptr, c.picture) << c.what;
        // Picture and text exclude each other: a picture replaces the user's text, and without one
        // the text has to be back unchanged.
        EXPECT_EQ(pasteboard->stringForType() == "the user's own text", !c.picture) << c.what;
    }
}

} // namespace
} // namespace ptui::test
