/*
 * Checks the manager that finds and loads the media bundle, starts conversions in it and passes
 * its reports on to an owner. Most tests load the bundle, start a recording and turn the main run
 * loop until the owner hears of a finish or a failure; others call the sink or the director
 * directly. An owner that records each report as text lets the tests compare order and number.
 * Paths cross the bundle's interface as a pointer and a length that counts the terminating zero.
 * The last test reads the bundle's executable to see which symbols it exports.
 */
#include "transcode/TranscodeMgr.h"

#include <elf.h>

#include <fstream>
#include <set>
#include <vector>

#include "TranscodeTestSupport.h"
#include "base/CodeBundle.h"
#include "base/Subscriptions.h"
#include "base/Timer.h"

namespace {

namespace fs = std::filesystem;
using transcode::test::folderArgument;
using transcode::test::makeRecordingFolder;
using base::test::runUntil;

// Stands in for the progress window: keeps what the manager reports.
class RecordingOwner : public TranscodeMgrOwner {
public:
    void updateTranscodingFileWithName(const std::string& path, int percentage) override
    {
        events.push_back("update " + std::to_string(percentage));
        percentages.push_back(percentage);
        lastPath = path;
    }
    void finishTranscoding(const std::string& path) override
    {
        events.push_back("finish");
        lastPath = path;
        // Set by a finish as well as by a failure, so that a wait ends either way and the test
        // then looks at the last event.
        ended = true;
    }
    void transcodingFailedWithFile(const std::string& path, int reason) override
    {
        events.push_back("failed " + std::to_string(reason));
        lastPath = path;
        ended = true;
    }

    std::vector<std::string> events;
    std::vector<int> percentages;
    std::string lastPath;
    bool ended { false };
};

class TranscodeMgrTest : public base::test::PlatformTest {
protected:
    void TearDown() override
    {
        // The heartbeat timer calls into mgr, so it has to stop before mgr goes. The main bundle
        // path is global to the process and is put back so that the next test does not inherit it.
        subscriptions.cancelAll();
        mgr.reset();
        base::CodeBundle::resetMainBundlePath();
        PlatformTest::TearDown();
    }

    // An empty main bundle path stands for a program outside any bundle.
    void load(fs::path mainBundle = transcode::test::builtMainBundle())
    {
        // LoadBundle looks for the media bundle relative to this path, so the path must be set
        // first.
        base::CodeBundle::setMainBundlePath(std::move(mainBundle));
        mgr = std::make_unique<TranscodeMgr>();
        mgr->LoadBundle();
        mgr->setOwner(&owner);
    }

    // Starts converting `folder` with the half-second heartbeat running, and
    // runs the main loop until the bundle reports the end.
    bool convert(const fs::path& folder)
    {
        // Kept in a member, so the characters passed on below stay alive after this call returns
        // and while the conversion runs.
        path = folderArgument(folder);
        heartbeat = subscriptions.timer(0.5, true, [this](base::Timer&) { mgr->HeartBeat(); });
        // The length includes the terminating zero: "/r/A/" has 5 characters and is passed as 6.
        mgr->StartTranscoding(path.c_str(), static_cast<int>(path.size() + 1));
        return runUntil([this] { return owner.ended; }, 60, base::kDefaultRunLoopMode);
    }

    std::unique_ptr<TranscodeMgr> mgr;
    RecordingOwner owner;
    std::shared_ptr<base::Timer> heartbeat;
    std::string path;
    base::Subscriptions subscriptions;
};

TEST_F(TranscodeMgrTest, LooksForTheMediaBundleBesideTheConvertersBundle)
{
    struct Case {
        const char* mainBundle;
        const char* expected;
    };
    // The last component of the main bundle path gives way to dvx.bundle. A trailing slash makes
    // no difference, and a bundle directly below the root works too.
    const Case cases[] = {
        { "/Apps/Host.app/Contents/Frameworks/Transcode.app", "/Apps/Host.app/Contents/Frameworks/dvx.bundle" },
        { "/x/Transcode.app/", "/x/dvx.bundle" },
        { "/Transcode.app", "/dvx.bundle" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranscodeMgr::bundlePathForMainBundle(c.mainBundle), c.expected) << c.mainBundle;
}

TEST_F(TranscodeMgrTest, BindsTheFourEntryPointsAndStartsTheDirector)
{
    load();
    ASSERT_TRUE(mgr->isBundleLoaded());
    const auto* table = mgr->functionTable();
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->initDvx, nullptr);
    EXPECT_NE(table->uninitDvx, nullptr);
    EXPECT_NE(table->createRecoderDirector, nullptr);
    EXPECT_NE(table->heartBeat, nullptr);
    EXPECT_NE(mgr->director(), nullptr);
    EXPECT_TRUE(log().contains("TranscodeMgr::LoadBundle, bundlePath=" + transcode::test::builtMainBundle().parent_path().string() + "/dvx.bundle"));

    // Destroyed here and not in TearDown, so that the log lines of unloading can be checked. The
    // reset in TearDown then finds an empty pointer and does nothing.
    mgr.reset();
    EXPECT_TRUE(log().contains("TranscodeMgr::UnloadBundle, begain"));
    EXPECT_TRUE(log().contains("TranscodeMgr::UnloadBundle, end"));
}

TEST_F(TranscodeMgrTest, StartsTheDirectorWithoutTheInitEntryPoint)
{
    // This bundle lacks the init function, which leaves its table entry null. Loading, making the
    // director and a whole conversion must work all the same.
    load(fs::path(TRANSCODE_TEST_BUNDLE_WITHOUT_INIT));
    ASSERT_TRUE(mgr->isBundleLoaded());
    EXPECT_EQ(mgr->functionTable()->initDvx, nullptr);
    EXPECT_NE(mgr->director(), nullptr);
    auto folder = makeRecordingFolder(tempDir(), "rec");
    ASSERT_TRUE(convert(folder));
    EXPECT_EQ(owner.events.back(), "finish");
}

TEST_F(TranscodeMgrTest, TheEndOfAConversionReachesTheOwnerWithoutWaitingForAHeartbeat)
{
    load();
    auto folder = makeRecordingFolder(tempDir(), "rec");
    // convert() is not used here because it would start a heartbeat timer.
    path = folderArgument(folder);
    // No heartbeat runs: the bundle hands the end to the main queue itself.
    mgr->StartTranscoding(path.c_str(), static_cast<int>(path.size() + 1));
    ASSERT_TRUE(runUntil([this] { return owner.ended; }, 60, base::kDefaultRunLoopMode));
    EXPECT_EQ(owner.events.back(), "finish");
    EXPECT_TRUE(fs::exists(folder / "meeting.mp4")) << "converted beside the recording";
}

TEST_F(TranscodeMgrTest, WithoutABundleNothingStartsAndNothingBreaks)
{
    // The bundle only in the converter's own Contents/Frameworks: not the
    // place looked at, so nothing is loaded.
    auto app = tempDir() / "Apps" / "Transcode.app";
    fs::create_directories(app / "Contents" / "Frameworks");
    fs::create_directory_symlink(transcode::test::builtMainBundle().parent_path() / "dvx.bundle",
                                 app / "Contents" / "Frameworks" / "dvx.bundle");
    // The first path stands for no bundle at all; the second has dvx.bundle inside the app, but
    // none beside it.
    const fs::path mainBundles[] = { fs::path(), app };
    for (const auto& main : mainBundles) {
        load(main);
        EXPECT_FALSE(mgr->isBundleLoaded());
        EXPECT_EQ(mgr->functionTable(), nullptr);
        mgr->StartTranscoding("/r/A/", 6);
        EXPECT_TRUE(log().contains("TranscodeMgr::StartTranscoding, m_pTranscodeObject is nil"));
        ttn_transcode_info info {};
        EXPECT_FALSE(mgr->GetTranscodeFileInfo("/r/A/", 6, &info));
        mgr->HeartBeat();
        // Cleared so that the second round cannot pass on the log line of the first.
        log().clear();
    }
}

TEST_F(TranscodeMgrTest, AMainBundlePathTooLongForThePlatformFallsBackToItsOwnFrameworks)
{
    auto app = tempDir();
    // Each turn adds 101 characters, a separator and a name of 100, which stays below the limit
    // for a single file name. A temporary folder of 40 characters takes 11 turns: 40 + 11 * 101 =
    // 1151. Here the bundle lies only in the app's own Frameworks, a place that is not used for a
    // path of normal length.
    while (app.native().size() < 1100)
        app /= std::string(100, 'd');
    app /= "Transcode.app";
    fs::create_directories(app / "Contents" / "Frameworks");
    fs::create_directory_symlink(transcode::test::builtMainBundle().parent_path() / "dvx.bundle",
                                 app / "Contents" / "Frameworks" / "dvx.bundle");
    load(app);
    EXPECT_TRUE(mgr->isBundleLoaded());
}

TEST_F(TranscodeMgrTest, ConvertsARecordingIntoAnMp4BesideIt)
{
    load();
    auto folder = makeRecordingFolder(tempDir(), "rec", { .seconds = 3.0 });
    // Asked before the conversion, the record has percentage 0 and no file name; asked again
    // afterwards it has 100 and meeting.mp4.
    ttn_transcode_info before {};
    std::string argument = folderArgument(folder);
    ASSERT_TRUE(mgr->GetTranscodeFileInfo(argument.c_str(), static_cast<int>(argument.size() + 1), &before));
    EXPECT_EQ(before.percentage, 0);
    EXPECT_EQ(before.file_name, nullptr);

    ASSERT_TRUE(convert(folder));
    ASSERT_EQ(owner.events.back(), "finish");
    EXPECT_EQ(owner.lastPath, argument);
    EXPECT_EQ(owner.percentages.back(), 100);
    // Equal neighbours are fine, as sorted only means that the percentage never goes back.
    EXPECT_TRUE(std::is_sorted(owner.percentages.begin(), owner.percentages.end()));
    EXPECT_EQ(std::count(owner.events.begin(), owner.events.end(), "finish"), 1);
    EXPECT_TRUE(log().contains("TranscodeMgr::StopTranscoding, path=" + argument));

    auto recording = transcode::testing::probeMedia(folder / "meeting.vela");
    auto converted = transcode::testing::probeMedia(folder / "meeting.mp4");
    ASSERT_TRUE(recording && converted);
    EXPECT_EQ(converted->formatName.find("mp4") != std::string::npos, true) << converted->formatName;
    EXPECT_EQ(converted->streamCount, recording->streamCount);
    EXPECT_EQ(converted->videoStreams, 1);
    EXPECT_EQ(converted->audioStreams, 1);
    EXPECT_NEAR(converted->durationSeconds, recording->durationSeconds, 1.0 / 25);
    EXPECT_EQ(converted->packetCount, recording->packetCount);
    EXPECT_FALSE(fs::exists(folder / "meeting.mp4.part"));

    ttn_transcode_info after {};
    ASSERT_TRUE(mgr->GetTranscodeFileInfo(argument.c_str(), static_cast<int>(argument.size() + 1), &after));
    EXPECT_EQ(after.percentage, 100);
    ASSERT_NE(after.file_name, nullptr);
    EXPECT_STREQ(after.file_name, "meeting.mp4");

    // Nothing more is reported for a finished conversion.
    size_t reported = owner.events.size();
    // The heartbeat timer from convert() is still running, so a repeated report would arrive
    // during this time and change the count.
    advance(5);
    EXPECT_EQ(owner.events.size(), reported);
}

TEST_F(TranscodeMgrTest, ReportsEachFailureOnceAndLeavesNoPartialFile)
{
    // prepare gets a path that does not exist yet and returns the folder to convert. The missing
    // folder case hands it back untouched, and the full disk cases create a good recording there.
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path&)> prepare;
        const char* failWritesAfterBytes;
        int code;
    };
    const Case cases[] = {
        { "damaged recording", [](const fs::path& f) { fs::create_directories(f); std::ofstream(f / "meeting.vela") << "not a recording at all"; return f; }, "", 614 },
        { "empty recording", [](const fs::path& f) { fs::create_directories(f); std::ofstream(f / "meeting.vela"); return f; }, "", 614 },
        // Told apart from a damaged recording: there is none to convert.
        { "folder without a recording", [](const fs::path& f) { fs::create_directories(f); return f; }, "", 617 },
        { "missing folder", [](const fs::path& f) { return f; }, "", 617 },
        { "disk full at once", [](const fs::path& f) { return makeRecordingFolder(f.parent_path(), f.filename()); }, "0", 613 },
        { "disk full part way", [](const fs::path& f) { return makeRecordingFolder(f.parent_path(), f.filename()); }, "20000", 613 },
    };
    load();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one turn of the loop. The bundle was loaded once, before the loop, so the
        // limit has to take effect for each conversion and not just at loading.
        base::test::ScopedEnvironment fault("DVX_FAIL_WRITES_AFTER_BYTES", c.failWritesAfterBytes);
        // Clears ended, without which the next wait would return at once with the previous result.
        // The object keeps its address, so the pointer that the manager holds stays valid.
        owner = RecordingOwner();
        auto folder = c.prepare(tempDir() / ("case" + std::to_string(n++)));
        ASSERT_TRUE(convert(folder));
        ASSERT_EQ(owner.events.back(), "failed " + std::to_string(c.code));
        // Leaves time for further heartbeats, so that a failure reported twice would be counted
        // below.
        advance(2);
        EXPECT_EQ(std::count_if(owner.events.begin(), owner.events.end(), [](auto& e) { return e.starts_with("failed"); }), 1);
        EXPECT_FALSE(fs::exists(folder / "meeting.mp4"));
        EXPECT_FALSE(fs::exists(folder / "meeting.mp4.part"));
        // convert() makes a new timer for each case; without this the old ones would go on beating
        // beside it.
        heartbeat->invalidate();
    }
}

TEST_F(TranscodeMgrTest, PassesTheSinkRecordOnAsItSays)
{
    load();
    // A local string that hides the member of the same name. The record only points at its
    // characters, so it must live as long as the record is used.
    std::string path = "/r/A/";
    ttn_transcode_info record {};
    record.path = path.c_str();
    record.path_length = static_cast<int32_t>(path.size() + 1);

    // Without a record there is nothing to report: the answer is 1 and the owner hears nothing.
    EXPECT_EQ(mgr->OnTranscodeStatus(nullptr, nullptr), 1);
    EXPECT_TRUE(owner.events.empty());

    record.percentage = 99;
    EXPECT_EQ(mgr->OnTranscodeStatus(nullptr, &record), 0);
    EXPECT_EQ(owner.events, (std::vector<std::string> { "update 99" }));
    EXPECT_FALSE(log().contains("TranscodeMgr::StopTranscoding"));

    // At 100 the owner gets the update first and the finish after it, and the manager stops the
    // conversion. At 99 it got the update alone.
    record.percentage = 100;
    EXPECT_EQ(mgr->OnTranscodeStatus(nullptr, &record), 0);
    EXPECT_EQ(owner.events, (std::vector<std::string> { "update 99", "update 100", "finish" }));
    EXPECT_TRUE(log().contains("TranscodeMgr::StopTranscoding, path=/r/A/, length=6"));

    // The percentage is still 100 here, yet the last event is the failure and the answer is 1: an
    // error code outweighs a complete percentage.
    record.error_code = 5;
    EXPECT_EQ(mgr->OnTranscodeStatus(nullptr, &record), 1);
    EXPECT_EQ(owner.events.back(), "failed 5");
    EXPECT_EQ(owner.lastPath, "/r/A/");
}

TEST_F(TranscodeMgrTest, TheDirectorRefusesPathsWhoseLengthDisagrees)
{
    load();
    auto folder = makeRecordingFolder(tempDir(), "rec");
    std::string argument = folderArgument(folder);
    ttn_transcode_info info {};
    // For a path of n characters the right length is n + 1. The list tries zero, a negative
    // number, n without the terminating zero, and n - 3, which cuts into the path.
    const int lengths[] = { 0, -1, static_cast<int>(argument.size()), static_cast<int>(argument.size()) - 3 };
    for (int length : lengths)
        EXPECT_FALSE(mgr->GetTranscodeFileInfo(argument.c_str(), length, &info)) << length;
    EXPECT_FALSE(mgr->GetTranscodeFileInfo(nullptr, 4, &info));
    // Goes past the manager to the director's own checks. The cast asks at run time for the
    // transcoding interface and gives null if the director does not have it.
    auto* transcode = dynamic_cast<ttn_transcode_it*>(mgr->director());
    ASSERT_NE(transcode, nullptr);
    info.path = argument.c_str();
    info.path_length = static_cast<int32_t>(argument.size() + 1);
    // Path and length in the record are right, which leaves the size of 40 as the reason for the
    // refusal.
    EXPECT_NE(transcode->GetFileInfo(0, &info, 40), 0) << "a record smaller than 48 bytes";
    EXPECT_NE(transcode->StartTranscoding(argument.c_str(), 3), 0);
}

// The dynamic symbols a shared object defines and exports.
std::set<std::string> exportedSymbols(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::set<std::string> names;
    // Too short to hold an ELF header, which also covers a file that could not be opened; the
    // empty result then fails the comparison in the test.
    if (bytes.size() < sizeof(Elf64_Ehdr))
        return names;
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(bytes.data());
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(bytes.data() + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        // The dynamic symbol table is what the loader uses, and unlike the full symbol table it is
        // still there in a stripped file.
        if (sections[i].sh_type != SHT_DYNSYM)
            continue;
        // For a symbol table section, sh_link is the index of the section that holds its names,
        // and st_name is an offset into that section.
        const char* strings = bytes.data() + sections[sections[i].sh_link].sh_offset;
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(bytes.data() + sections[i].sh_offset);
        for (size_t s = 0; s < sections[i].sh_size / sizeof(Elf64_Sym); ++s) {
            int binding = ELF64_ST_BIND(symbols[s].st_info);
            // An undefined section index marks a symbol that the bundle takes from elsewhere, and
            // local symbols cannot be seen from outside. The reserved first entry is undefined too
            // and drops out here.
            if (symbols[s].st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK))
                names.insert(strings + symbols[s].st_name);
        }
    }
    return names;
}

TEST_F(TranscodeMgrTest, TheMediaBundleExportsExactlyItsFourEntryPoints)
{
    auto executable = base::CodeBundle::executablePath(transcode::test::builtMainBundle().parent_path() / "dvx.bundle");
    // The whole sets are compared, so an additional exported symbol fails the test just as a
    // missing one does.
    EXPECT_EQ(exportedSymbols(executable),
              (std::set<std::string> { "TTN_INIT_DVX", "TTN_UNINIT_DVX", "TTNCreateRecoderDirector", "TTNMediaClientHeartBeat" }));
}

} // namespace
