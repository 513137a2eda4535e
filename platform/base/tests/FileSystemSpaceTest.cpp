/*
 * Checks what FileSystemSpace reports about the volume a path is on: the bytes available and
 * whether the volume is local. Both answers are optional, and an empty or missing path has to give
 * nullopt instead of zero or false. Each question also has a test hook that answers in place of
 * the file system until an empty function is set.
 */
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
    // Two levels are missing here, so the query must not fall back to the nearest parent that
    // exists.
    EXPECT_FALSE(FileSystemSpace::availableBytes(tempDir() / "no-such-folder" / "deeper").has_value());
}

TEST_F(FileSystemSpaceTest, ATestMayAnswerForTheFileSystemUntilThePlatformIsReset)
{
    FileSystemSpace::setMeasureForTesting([](const fs::path& path) -> std::optional<uint64_t> {
        return path == "/rec" ? std::optional<uint64_t>(42) : std::nullopt;
    });
    EXPECT_EQ(FileSystemSpace::availableBytes("/rec"), std::optional<uint64_t>(42));
    EXPECT_FALSE(FileSystemSpace::availableBytes("/other").has_value());
    // An empty function takes the hook out. The hook knew only "/rec", so a value for the
    // temporary folder shows that the real measure is back.
    FileSystemSpace::setMeasureForTesting({});
    EXPECT_TRUE(FileSystemSpace::availableBytes(tempDir()).has_value());
}

TEST_F(FileSystemSpaceTest, NetworkAndUserSpaceFileSystemsAreNotLocal)
{
    struct Case {
        // Unsigned and 64 bits wide: a number such as 0xFF534D42 has the top bit of 32 set and
        // would turn negative in a signed 32-bit type.
        uint64_t type;
        bool local;
    };
    const Case cases[] = {
        { 0xEF53, true },       // ext4
        { 0x01021994, true },   // tmpfs
        { 0x9123683E, true },   // btrfs
        { 0x6969, false },      // NFS
        { 0x517B, false },      // SMB
        { 0xFE534D42, false },  // SMB2
        { 0xFF534D42, false },  // CIFS
        { 0x65735546, false },  // FUSE
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSystemSpace::isLocalFileSystemType(c.type), c.local) << std::hex << c.type;
}

TEST_F(FileSystemSpaceTest, TheVolumeOfAReadableFolderHasALocalityAndAMissingOneHasNone)
{
    // Only the presence of an answer is checked, since the temporary folder may be on either kind
    // of volume.
    EXPECT_TRUE(FileSystemSpace::isLocalVolume(tempDir()).has_value());
    EXPECT_FALSE(FileSystemSpace::isLocalVolume("").has_value());
    EXPECT_FALSE(FileSystemSpace::isLocalVolume(tempDir() / "no-such-folder").has_value());
}

TEST_F(FileSystemSpaceTest, ATestMayAnswerForTheVolumesLocalityUntilItStops)
{
    FileSystemSpace::setLocalityForTesting(
        [](const fs::path& path) -> std::optional<bool> { return path != "/mnt/share"; });
    EXPECT_EQ(FileSystemSpace::isLocalVolume("/mnt/share"), std::optional<bool>(false));
    EXPECT_EQ(FileSystemSpace::isLocalVolume("/home"), std::optional<bool>(true));
    FileSystemSpace::setLocalityForTesting({});
    // The hook would have said true for an empty path, as it differs from "/mnt/share", so nullopt
    // proves that it is gone.
    EXPECT_FALSE(FileSystemSpace::isLocalVolume("").has_value());
}

} // namespace
} // namespace base
