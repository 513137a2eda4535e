// The recording converter's launcher: the command line it starts the
// converter with, when it starts nothing, the audio file it opens, and the
// converter itself started from the host's bundle, reading that command line.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "MeetingListTestSupport.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "base/ApplicationInstanceLock.h"
#include "base/CodeBundle.h"
#include "base/test/ScopedEnvironment.h"
#include "business/ITNPTAppSink.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/PTTranscodeLauncher.h"
#include "ui/Workspace.h"

namespace mainwindow::test {
namespace {

namespace fs = std::filesystem;

// One call to the workspace's launcher, copied out so that a test can compare it after the launch
// has returned.
struct Launch {
    std::string program;
    std::vector<std::string> arguments;
    std::string identifier;
};

// The standard output of this process goes to a file while the object lives,
// so that a child started meanwhile writes there too.
class StdoutToFile {
public:
    // Swaps descriptor 1 itself rather than a C++ stream, because a child process inherits
    // descriptors and not this process's stream objects.
    explicit StdoutToFile(const fs::path& file)
    {
        // Text still buffered from before the switch would otherwise be written into the file at
        // the next flush.
        std::fflush(stdout);
        // The dup2 below replaces descriptor 1, so this duplicate is the only way back to the
        // original output; the destructor restores from it.
        m_saved = ::dup(STDOUT_FILENO);
        // O_CLOEXEC holds for this descriptor only. The copy that dup2 puts on STDOUT_FILENO does
        // not carry the flag, so a started child keeps its standard output through exec.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    // Flushes first, so that what this process printed during the redirection still goes to the
    // file, then puts the saved descriptor back. A child started meanwhile holds its own copy and
    // goes on writing to the file.
    ~StdoutToFile()
    {
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StdoutToFile(const StdoutToFile&) = delete;
    StdoutToFile& operator=(const StdoutToFile&) = delete;

private:
    int m_saved { -1 };
};

// The module brought up with the host application's bundle as its main
// bundle, where the build placed the converter.
class PTTranscodeLauncherTest : public MeetingListTest {
protected:
    // Signed on is the default here; tests that don't set it themselves expect "1" as the
    // converter's first argument.
    void SetUp() override
    {
        MeetingListTest::SetUp();
        base::CodeBundle::setMainBundlePath(PTUI_TEST_HOST_BUNDLE);
        ptApp().setCanAccessVelaWebservice(true);
    }
    // The launcher and opener set by the tests capture the fixture or a test's local variables,
    // while the workspace is shared, so both are taken out before the next test.
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setLauncher(nullptr);
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        base::CodeBundle::resetMainBundlePath();
        MeetingListTest::TearDown();
    }
    // Puts a recorder in place of the real launch and answers with an empty application reference,
    // so no process starts. The last test leaves this out because it needs the real converter.
    void recordLaunches()
    {
        ui::Workspace::sharedWorkspace()->setLauncher([this](const fs::path& path, const std::vector<std::string>& arguments,
                                                             const std::string& identifier) {
            launches.push_back({ path.string(), arguments, identifier });
            return ui::RunningApplicationRef();
        });
    }
    // Makes a folder below the test's temporary directory. Each file holds just "x": the tests
    // depend on file names, not on contents. Without names the folder stays empty.
    fs::path folder(const std::string& name, const std::vector<std::string>& files = {})
    {
        const fs::path path = tempDir() / name;
        fs::create_directories(path);
        for (const auto& file : files)
            std::ofstream(path / file) << "x";
        return path;
    }
    PTTranscodeLauncher& launcher() { return *PTTranscodeLauncher::sharedLauncher(); }

    std::vector<Launch> launches;
};

// Goes through the requests that lead to a launch and compares the whole argument list. The first
// argument follows the sign-on, the fourth is the file id (0 when playing from the list), the
// fifth follows sharing, and the folders start at the sixth.
TEST_F(PTTranscodeLauncherTest, TheConverterGetsTheFlagsTheFileIdAndTheFoldersByPosition)
{
    recordLaunches();
    const std::string one = folder("Rec One").string();
    // Spaces, quotes, an ampersand and a command substitution would be split or changed by a
    // shell. The folder has to arrive as one unchanged argument.
    const std::string two = folder("Rec Two $(x) 'q' & more").string();
    struct Case {
        const char* what;
        bool signedOn;
        bool share;
        const char* edition;
        std::function<void()> request;
        std::vector<std::string> arguments;
        const char* app;
        const char* identifier;
    };
    const Case cases[] = {
        { "playing from the list", true, false, "base", [&] { helper().onPlayRecording(one); },
          { "1", "1", "0", "0", "0", one }, "/Pelto_Transcode.app", "com.tessaly.Transcode" },
        { "signed out, sharing", false, true, "base", [&] { helper().onPlayRecording(one); },
          { "0", "1", "0", "0", "1", one }, "/Pelto_Transcode.app", "com.tessaly.Transcode" },
        { "the business layer's request", true, false, "VelaUs",
          [&] {
              // The folders come as one string joined by a semicolon, with 42 as the file id. The
              // launch must carry them as two separate arguments, "one" sixth and "two" seventh,
              // and 42 fourth.
              layer().sink<ITNPTAppSink>()->OnTranscodeRecordings(Qor::CStringT<char>((one + ";" + two).c_str()), 42);
          },
          { "1", "0", "1", "42", "0", one, two }, "/Transcode.app", "com.vela.Transcode" },
    };
    for (const Case& c : cases) {
        launches.clear();
        // These settings live outside the fixture and carry over from the previous case, so every
        // case sets all three before its request.
        VMProductBuildMgr::setEdition(c.edition);
        ptApp().setCanAccessVelaWebservice(c.signedOn);
        VPPTUtilHelper::sharedHelper()->setEnableShareRecordFile(c.share);
        c.request();
        ASSERT_EQ(launches.size(), 1u) << c.what;
        EXPECT_EQ(launches[0].arguments, c.arguments) << c.what;
        EXPECT_EQ(launches[0].identifier, c.identifier) << c.what;
        const fs::path app = fs::path(std::string(PTUI_TEST_HOST_BUNDLE) + "/Contents/Frameworks" + c.app);
        EXPECT_EQ(launches[0].program, base::CodeBundle::executablePath(app).string()) << c.what;
        EXPECT_EQ(base::CodeBundle::bundleIdentifier(app), c.identifier) << "the converter's bundle declares the identifier looked for";
    }
}

// Each refusal is checked on its own, and the last step launches the same folder successfully,
// which shows that the earlier silence came from the condition under test and not from the set-up.
TEST_F(PTTranscodeLauncherTest, NothingStartsWithoutFoldersWhileTheConverterRunsOrWithoutTheConverter)
{
    recordLaunches();
    const std::string rec = folder("Rec").string();
    launcher().launchTranscodeAppWithFilesArray({}, 7, true);
    EXPECT_TRUE(launches.empty()) << "no folders";

    {
        // Holding the lock under the converter's identifier makes it count as running without
        // starting it. The block ends the hold; if it lasted longer, the missing-converter check
        // would pass for the wrong reason and the final launch would fail.
        auto running = base::ApplicationInstanceLock::acquire(PTTranscodeLauncher::getTranscodeAppId());
        ASSERT_NE(running, nullptr);
        EXPECT_TRUE(PTTranscodeLauncher::isTranscodeAppRunning());
        launcher().launchTranscodeAppWithFileName(rec, true);
        EXPECT_TRUE(launches.empty()) << "the running converter is left alone";
    }

    base::CodeBundle::setMainBundlePath(tempDir());
    launcher().launchTranscodeAppWithFileName(rec, true);
    EXPECT_TRUE(launches.empty()) << "no converter among the bundle's frameworks";

    base::CodeBundle::setMainBundlePath(PTUI_TEST_HOST_BUNDLE);
    launcher().launchTranscodeAppWithFileName(rec, true);
    EXPECT_EQ(launches.size(), 1u);
}

TEST_F(PTTranscodeLauncherTest, TheFirstM4AFileOfTheFolderIsOpened)
{
    std::vector<ui::OpenRequest> opened;
    ui::Workspace::sharedWorkspace()->setOpener([&opened](const ui::OpenRequest& request) {
        opened.push_back(request);
        return true;
    });
    struct Case {
        const char* what;
        // No folder at all and an empty path are separate inputs, and both must open nothing. An
        // empty "expected" likewise means that no open request may be made.
        std::optional<std::string> folder;
        std::optional<std::string> expected;
    };
    // The extension is matched by case: "A.M4A" opens nothing, while "rec.m4a" is found beside
    // "x.txt". "Gone" is never created, so that case covers a path that does not exist.
    const Case cases[] = {
        { "capital extension only", folder("Caps", { "A.M4A" }).string(), std::nullopt },
        { "among other files", folder("Mixed", { "x.txt", "rec.m4a" }).string(), (tempDir() / "Mixed" / "rec.m4a").string() },
        { "empty folder", folder("Empty").string(), std::nullopt },
        { "missing folder", (tempDir() / "Gone").string(), std::nullopt },
        { "no folder", std::nullopt, std::nullopt },
        { "empty path", std::string(), std::nullopt },
    };
    for (const Case& c : cases) {
        opened.clear();
        launcher().playAudioWithFile(c.folder);
        // Leaves before the comparison below, which dereferences "expected".
        if (!c.expected) {
            EXPECT_TRUE(opened.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(opened.size(), 1u) << c.what;
        EXPECT_EQ(opened[0], (ui::OpenRequest { ui::OpenRequest::Kind::File, *c.expected })) << c.what;
    }
}

// The real converter, started as a child process from the host's bundle,
// reads what the launcher gave it: both folders hold a converted recording,
// which it plays (through an opener that does nothing) and then ends.
TEST_F(PTTranscodeLauncherTest, TheStartedConverterReadsTheFlagsFileIdAndFolders)
{
    const fs::path bin = folder("bin");
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 0\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // The old PATH stays behind the new folder. The check for null is needed because a std::string
    // can't be built from a null pointer.
    base::test::ScopedEnvironment path("PATH", bin.string() + ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : ""));
    base::test::ScopedEnvironment headless("VELA_HEADLESS", std::string("1"));
    const std::string one = folder("One", { "meeting.mp4" }).string();
    const std::string two = folder("Two words", { "meeting.mp4" }).string();
    const fs::path output = tempDir() / "converter.out";

    ui::RunningApplicationRef converter;
    {
        // Must be in place before the launch, since the child takes its standard output at start.
        // The block ends before the wait, so this process's own messages go to the usual output
        // again.
        StdoutToFile redirect(output);
        launcher().launchTranscodeAppWithFilesArray({ one, two }, 42, true);
        const auto running = ui::Workspace::sharedWorkspace()->runningApplicationsWithBundleIdentifier(PTTranscodeLauncher::kOtherAppId);
        ASSERT_EQ(running.size(), 1u);
        // Kept outside the block, because the exit is awaited after the redirection has ended.
        converter = running.front();
        launcher().launchTranscodeAppWithFileName(one, true);
        EXPECT_EQ(ui::Workspace::sharedWorkspace()->runningApplications().size(), 1u) << "a second play starts nothing";
    }
    // The output is read only after the child has ended; earlier the log could be incomplete.
    const int status = converter->waitUntilExit();
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();

    // This is a raw wait status: the exit code has a meaning only if the process exited normally,
    // so that is asked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    // Numbering starts at 1: five leading values, then the folders as 6 and 7. The converter
    // reports each folder with a slash added at the end.
    for (const std::string& line : { std::string("Transcode launch: [1]1"), std::string("Transcode launch: [2]1"),
                                     std::string("Transcode launch: [3]0"), std::string("Transcode launch: [4]42"),
                                     std::string("Transcode launch: [5]0"), "Transcode launch: [6]" + one,
                                     "Transcode launch: [7]" + two, "addTranscodeFile], filePath=" + one + "/, shouldPlay=1",
                                     "addTranscodeFile], filePath=" + two + "/, shouldPlay=1" })
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // An eighth argument would mean that "Two words" had been split at its space.
    EXPECT_EQ(log.find("Transcode launch: [8]"), std::string::npos);
}

} // namespace
} // namespace mainwindow::test
