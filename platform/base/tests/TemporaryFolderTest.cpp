/*
 * Checks folders created under a prefix on the real file system, and that an empty path comes back
 * when TMPDIR names a folder that does not exist.
 */
#include "base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(TemporaryFolderTest, EachFolderIsNewPrivateAndNamedAfterItsPrefix)
{
    const auto first = base::makePrivateTemporaryFolder("vela-test-");
    const auto second = base::makePrivateTemporaryFolder("vela-test-");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(first.filename().string().rfind("vela-test-", 0), 0u);
    struct stat info {};
    ASSERT_EQ(::stat(first.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "nobody else may enter it";
    std::filesystem::remove_all(first);
    std::filesystem::remove_all(second);
}

TEST(TemporaryFolderTest, WithoutAUsableTemporaryFolderNoneIsMade)
{
    const char* saved = ::getenv("TMPDIR");
    // Copied because setenv() may invalidate the text that getenv() returned.
    const std::string keep = saved ? saved : "";
    ::setenv("TMPDIR", "/nonexistent-vela-folder", 1);
    const auto made = base::makePrivateTemporaryFolder("vela-test-");
    // A variable that was unset is unset again, not left empty.
    saved ? ::setenv("TMPDIR", keep.c_str(), 1) : ::unsetenv("TMPDIR");
    EXPECT_TRUE(made.empty());
}

} // namespace
