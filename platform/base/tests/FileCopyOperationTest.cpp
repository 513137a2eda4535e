/*
 * Checks a copy that runs on a worker thread and reports through a run loop. An operation is
 * created, scheduled in a loop and mode, and then started; a start that cannot work answers an
 * errno value at once, and later news comes only as status calls on the loop. Tests wait in real
 * time for the worker's end to reach the loop, then turn the loop or move its clock to receive it.
 */
#include "base/FileCopyOperation.h"

#include <fstream>

#include <gtest/gtest.h>

#include "base/RunLoop.h"
#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"

namespace base {
namespace {

namespace fs = std::filesystem;

class FileCopyOperationTest : public test::PlatformTest {
protected:
    // The status callback writes to `statuses`, which is declared after the operation and so would
    // be destroyed first. Dropping the operation here avoids a late call into a dead vector.
    void TearDown() override
    {
        operation.reset();
        PlatformTest::TearDown();
    }

    static void writeFile(const fs::path& path, size_t bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'v');
    }

    // Each start replaces the operation of the one before. The result is 0 when the copy has begun
    // and an errno value when it was refused.
    long start(const fs::path& source, const fs::path& destination, const std::string& mode = kDefaultRunLoopMode)
    {
        operation = FileCopyOperation::create();
        EXPECT_EQ(operation->scheduleWithRunLoop(&runLoop(), mode), 0);
        return operation->copyObjectAsync(source, destination, 1.0, [this](const FileCopyOperation::Status& s) { statuses.push_back(s); });
    }

    // Lets the worker finish and its news reach the loop, where the end is
    // told in the operation's mode, without moving the manual clock.
    bool waitForTheEndToReachTheLoop()
    {
        // This only looks for work queued for the operation and does not run it, so the test still
        // decides in which mode the report is delivered.
        return test::runUntil([this] { return runLoop().pendingPerformCount(operation.get()) > 0; }, 60);
    }

    bool ended() const { return !statuses.empty() && statuses.back().stage == FileCopyOperation::Stage::Complete; }

    std::shared_ptr<FileCopyOperation> operation;
    std::vector<FileCopyOperation::Status> statuses;
};

TEST_F(FileCopyOperationTest, CopiesAFolderUnderItsOwnNameAndReportsTheEndOnce)
{
    auto source = tempDir() / "Rec";
    writeFile(source / "meeting.vela", 3'000'000);
    writeFile(source / "sub" / "chat.txt", 10);
    // The link must arrive as a link. It adds nothing to the byte counts below: 3,000,000 and 10
    // make 3,000,010.
    fs::create_directory_symlink("sub", source / "link");
    fs::create_directories(tempDir() / "Archive");

    ASSERT_EQ(start(source, tempDir() / "Archive"), 0);
    EXPECT_TRUE(statuses.empty()) << "status comes on the run loop, not from the call";
    ASSERT_TRUE(waitForTheEndToReachTheLoop());
    runLoop().runPending();
    EXPECT_TRUE(ended());
    // More time passes after the end so that a second final report, if there were one, would be
    // counted below.
    advance(3);

    auto copy = tempDir() / "Archive" / "Rec";
    EXPECT_EQ(fs::file_size(copy / "meeting.vela"), 3'000'000u);
    EXPECT_EQ(fs::file_size(copy / "sub" / "chat.txt"), 10u);
    EXPECT_TRUE(fs::is_symlink(copy / "link"));
    EXPECT_TRUE(fs::exists(source / "meeting.vela")) << "the source stays";
    ASSERT_EQ(std::count_if(statuses.begin(), statuses.end(), [](auto& s) { return s.stage == FileCopyOperation::Stage::Complete; }), 1);
    EXPECT_EQ(statuses.back().error, 0);
    EXPECT_EQ(statuses.back().bytesCompleted, 3'000'010.0);
    EXPECT_EQ(statuses.back().totalBytes, 3'000'010.0);
}

TEST_F(FileCopyOperationTest, RefusesToStartWhatCannotBeCopied)
{
    auto source = tempDir() / "Rec";
    writeFile(source / "meeting.vela", 10);
    writeFile(tempDir() / "file", 1);
    fs::create_directories(tempDir() / "Taken" / "Rec");
    struct Case {
        const char* what;
        fs::path source, destination;
        long status;
    };
    const Case cases[] = {
        { "missing source", tempDir() / "None", tempDir(), ENOENT },
        { "destination not a folder", source, tempDir() / "file", ENOTDIR },
        { "destination holds the name", source, tempDir() / "Taken", EEXIST },
    };
    for (const auto& c : cases)
        EXPECT_EQ(start(c.source, c.destination), c.status) << c.what;
    auto unscheduled = FileCopyOperation::create();
    // Without a run loop there is nowhere to report to, so the start is refused although source
    // and destination are fine.
    EXPECT_EQ(unscheduled->copyObjectAsync(source, tempDir(), 1.0, nullptr), EINVAL);
    advance(2);
    EXPECT_TRUE(statuses.empty());
}

TEST_F(FileCopyOperationTest, ReportsOnlyInTheModeItWasScheduledIn)
{
    auto source = tempDir() / "Rec";
    writeFile(source / "meeting.vela", 10);
    fs::create_directories(tempDir() / "Archive");
    ASSERT_EQ(start(source, tempDir() / "Archive", kModalPanelRunLoopMode), 0);
    ASSERT_TRUE(waitForTheEndToReachTheLoop());
    // The end is already queued, yet three seconds outside the modal mode deliver nothing; one
    // second in that mode does.
    advance(3);
    EXPECT_TRUE(statuses.empty());
    runLoop().advance(1, kModalPanelRunLoopMode);
    EXPECT_TRUE(ended());
}

TEST_F(FileCopyOperationTest, ACancelledCopyReportsNothingMore)
{
    auto source = tempDir() / "Rec";
    // The size keeps the worker busy long enough for the cancel that follows the start to reach it
    // during the copy.
    writeFile(source / "meeting.vela", 20'000'000);
    fs::create_directories(tempDir() / "Archive");
    ASSERT_EQ(start(source, tempDir() / "Archive"), 0);
    operation->cancel();
    advance(3);
    EXPECT_FALSE(ended());
}

} // namespace
} // namespace base
