// The converter on what reaches it from outside, as the program runs: files
// that are no recording (a playlist, an image, damaged or empty files),
// folders it cannot read or write, a file-size limit, and a recording opened
// by name. Each failure tells the user, exits 1 and leaves no MP4 or ".part";
// each run ends by itself, with no one there to answer.

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "TranscodeProgramRun.h"
#include "TranscodeTestSupport.h"
#include "base/test/OutsideInput.h"

namespace {

namespace fs = std::filesystem;
using transcode::test::makeRecordingFolder;
using transcode::test::ProgramOptions;
using transcode::test::ProgramRun;
using transcode::test::runProgram;

constexpr const char* kDamaged = "Transcoding stopped because the file is damaged.";
constexpr const char* kCannotWrite = "Transcoding stopped because the converted file cannot be written.";
constexpr const char* kMissing = "Transcoding stopped because the recording cannot be found.";
constexpr const char* kUnreadable = "Transcoding stopped because the recording cannot be read.";

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Lets an ordinary user into every folder and file under `root` (the runs
// that check permissions do not run as root, who may do anything).
void openToEveryone(const fs::path& root)
{
    fs::permissions(root, fs::perms::all);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0666));
}

class TranscodeOutsideInputTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        m_home = std::make_unique<base::test::ScopedEnvironment>("HOME", tempDir().string());
        m_nobody = std::make_unique<base::test::ScopedEnvironment>("VELA_INTERACTIVE", nullptr);
    }
    void TearDown() override
    {
        // Folders made unwritable for a run are given back, so they can be removed.
        for (const auto& entry : fs::recursive_directory_iterator(tempDir(), fs::directory_options::skip_permission_denied))
            if (entry.is_directory())
                fs::permissions(entry.path(), fs::perms::all);
        m_nobody.reset();
        m_home.reset();
        PlatformTest::TearDown();
    }

    // The program as the pre-meeting module starts it, for one folder.
    static ProgramRun convert(const fs::path& folder, ProgramOptions options = {})
    {
        options.limitSeconds = 60;
        return runProgram({ "1", "0", "0", "0", "0", folder.string() }, options);
    }

    // A failed conversion: the message on standard error, exit code 1, and
    // neither the MP4 nor its partial file in the folder.
    static void expectFailed(const ProgramRun& run, const fs::path& folder, const std::string& message)
    {
        ASSERT_TRUE(run.finished) << "the program did not end by itself\n" << run.errors;
        EXPECT_EQ(run.exitCode, 1) << run.errors;
        EXPECT_NE(run.errors.find(message), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(folder / "meeting.mp4"));
        EXPECT_FALSE(fs::exists(folder / "meeting.mp4.part"));
    }

private:
    std::unique_ptr<base::test::ScopedEnvironment> m_home;
    std::unique_ptr<base::test::ScopedEnvironment> m_nobody;
};

// Bytes that are no recording, made from a local file's path (a secret the
// converter must not copy) and a real recording's bytes. Each is a run of its
// own, so that the runs spread over the test shards.
struct NoRecording {
    const char* what;
    std::string (*bytes)(const fs::path& secret, const std::string& sample);
};

class TranscodeRefusesTest : public TranscodeOutsideInputTest, public testing::WithParamInterface<NoRecording> { };

std::string noRecordingFuzzCase(const char* name) { return base::test::fileContents(base::test::fuzzCasesDir() / name); }

const NoRecording kNoRecordings[] = {
    { "a playlist naming a local file",
      [](const fs::path& secret, const std::string&) {
          return "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n" + secret.string() + "\n#EXT-X-ENDLIST\n";
      } },
    { "a playlist naming a file by URL",
      [](const fs::path& secret, const std::string&) { return "#EXTM3U\n#EXTINF:10,\nfile:" + secret.string() + "\n#EXT-X-ENDLIST\n"; } },
    { "a concat list", [](const fs::path& secret, const std::string&) { return "ffconcat version 1.0\nfile '" + secret.string() + "'\n"; } },
    { "an image", [](const fs::path&, const std::string&) { return "\x89PNG\r\n\x1a\n" + std::string(64, '\0'); } },
    { "an empty file", [](const fs::path&, const std::string&) { return std::string(); } },
    { "text", [](const fs::path&, const std::string&) { return std::string("not a recording at all\n"); } },
    { "the start of a recording only", [](const fs::path&, const std::string& sample) { return sample.substr(0, 64); } },
    { "the playlist case", [](const fs::path&, const std::string&) { return noRecordingFuzzCase("converter-playlist.vela"); } },
    { "a recording whose movie has no packets",
      [](const fs::path&, const std::string&) { return noRecordingFuzzCase("converter-empty-output.vela"); } },
    { "a recording whose movie does not read back",
      [](const fs::path&, const std::string&) { return noRecordingFuzzCase("converter-unreadable-output.vela"); } },
};

TEST_P(TranscodeRefusesTest, AFileThatIsNoRecordingIsRefusedAndNothingIsWritten)
{
    // A playlist named like a recording, naming a local file with bytes of its own.
    const fs::path secret = makeRecordingFolder(tempDir(), "Secret") / "meeting.vela";
    const std::string secretBytes = contents(secret);
    std::string sample;
    {
        auto folder = makeRecordingFolder(tempDir(), "Sample");
        sample = contents(folder / "meeting.vela");
    }
    const NoRecording& c = GetParam();
    SCOPED_TRACE(c.what);
    const fs::path folder = tempDir() / "Case";
    write(folder / "meeting.vela", c.bytes(secret, sample));
    const ProgramRun run = convert(folder);
    expectFailed(run, folder, kDamaged);
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() == "meeting.vela")
            continue;
        ADD_FAILURE() << "written: " << entry.path();
        EXPECT_EQ(contents(entry.path()).find(secretBytes.substr(0, 256)), std::string::npos) << "the named file was copied";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TranscodeRefusesTest, testing::ValuesIn(kNoRecordings));

TEST_F(TranscodeOutsideInputTest, AMissingFolderAnEmptyOneAndAnUnreadableRecordingAreToldApart)
{
    const fs::path unreadable = makeRecordingFolder(tempDir(), "Locked");
    const fs::path empty = tempDir() / "Empty";
    fs::create_directories(empty);
    openToEveryone(tempDir());
    fs::permissions(unreadable / "meeting.vela", fs::perms::none);
    struct Case {
        const char* what;
        fs::path folder;
        const char* message;
    };
    const Case cases[] = {
        { "a missing folder", tempDir() / "Gone", kMissing },
        { "a folder without a recording", empty, kMissing },
        { "a recording no one may read", unreadable, kUnreadable },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectFailed(convert(c.folder, { .asOrdinaryUser = true }), c.folder, c.message);
    }
}

TEST_F(TranscodeOutsideInputTest, AnOutputThatCannotBeWrittenIsToldAndLeavesNoPartialFile)
{
    const fs::path readOnly = makeRecordingFolder(tempDir(), "ReadOnly");
    const fs::path limited = makeRecordingFolder(tempDir(), "Limited", { .seconds = 4.0 });
    const fs::path directory = makeRecordingFolder(tempDir(), "Directory");
    fs::create_directories(directory / "meeting.mp4");
    openToEveryone(tempDir());
    fs::permissions(readOnly, fs::perms(0555));
    struct Case {
        const char* what;
        fs::path folder;
        ProgramOptions options;
    };
    const Case cases[] = {
        { "a folder without write permission", readOnly, { .asOrdinaryUser = true } },
        // The default action of SIGXFSZ would end the process and leave the partial file.
        { "a file-size limit", limited, { .fileSizeLimit = 16 * 1024 } },
        { "an output path that is a folder", directory, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = convert(c.folder, c.options);
        ASSERT_TRUE(run.finished) << run.errors;
        EXPECT_EQ(run.exitCode, 1) << run.errors;
        EXPECT_NE(run.errors.find(kCannotWrite), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(c.folder / "meeting.mp4.part"));
        EXPECT_FALSE(fs::is_regular_file(c.folder / "meeting.mp4"));
    }
}

// Opened from the desktop: the named recording is converted, not the
// folder's first, and with no one there the save-folder window takes Save
// (keeping the movie where it is) and the program ends.
TEST_F(TranscodeOutsideInputTest, TheRecordingNamedOnTheCommandLineIsTheOneConverted)
{
    const fs::path folder = tempDir() / "Both";
    fs::create_directories(folder);
    std::string error;
    ASSERT_TRUE(transcode::testing::writeSampleRecording(folder / "afile.vela", { .seconds = 1.0 }, &error)) << error;
    ASSERT_TRUE(transcode::testing::writeSampleRecording(folder / "zfile.vela", { .seconds = 3.0 }, &error)) << error;

    const ProgramRun run = runProgram({ (folder / "zfile.vela").string() }, { .limitSeconds = 60 });
    ASSERT_TRUE(run.finished) << "the program waited for an answer no one gives\n" << run.errors;
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_TRUE(fs::exists(folder / "zfile.mp4")) << run.output;
    EXPECT_FALSE(fs::exists(folder / "afile.mp4"));
    auto converted = transcode::testing::probeMedia(folder / "zfile.mp4");
    ASSERT_TRUE(converted.has_value());
    EXPECT_NEAR(converted->durationSeconds, 3.0, 0.2);
    EXPECT_NE(run.errors.find("it takes \"Save\""), std::string::npos) << run.errors;
}

} // namespace
