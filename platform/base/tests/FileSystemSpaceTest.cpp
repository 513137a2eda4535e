#include "base/FileSystemSpace.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

namespace fs = std::filesystem;

class FileSystemSpaceTest : public test::PlatformTest { };

TEST_F(FileSystemSpaceTest, AReadableFolderHasItsVolumesRoomMeasured)
{
    const auto measured = FileSystemSpace::availableBytes(tempDir());
    ASSERT_TRUE(measured.has_value());
    EXPECT_GT(*measured, 0u);
}

TEST_F(FileSystemSpaceTest, AnEmptyOrMissingPathIsUnknown)
{
    EXPECT_FALSE(FileSystemSpace::availableBytes("").has_value());
    EXPECT_FALSE(FileSystemSpace::availableBytes(tempDir() / "no-such-folder" / "deeper").has_value());
}

TEST_F(FileSystemSpaceTest, ATestMayAnswerForTheFileSystemUntilThePlatformIsReset)
{
    FileSystemSpace::setMeasureForTesting([](const fs::path& path) -> std::optional<uint64_t> {
        return path == "/rec" ? std::optional<uint64_t>(42) : std::nullopt;
    });
    EXPECT_EQ(FileSystemSpace::availableBytes("/rec"), std::optional<uint64_t>(42));
    EXPECT_FALSE(FileSystemSpace::availableBytes("/other").has_value());
    FileSystemSpace::setMeasureForTesting({});
    EXPECT_TRUE(FileSystemSpace::availableBytes(tempDir()).has_value());
}

} // namespace
} // namespace base
