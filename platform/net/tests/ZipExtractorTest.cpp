/*
 * Builds small zip archives, unpacks them and looks at what ends up on disk. Accepted archives
 * must give the right content, links and modes; refused ones must give a message and leave the
 * folder tree as it was. For the latter, tests take a listing with everything() before extracting
 * and compare it with one taken afterwards. The destination lies inside the temporary folder but
 * is not created by the fixture, since extraction refuses a destination that already exists.
 */
#include "net/ZipExtractor.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "base/test/PlatformTest.h"
#include "net/test/ZipBuilder.h"
#include "base/test/Files.h"

namespace net {
namespace {

using base::test::readFile;

using test::ZipBuilder;

class ZipExtractorTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The archive is unpacked two levels down, so that an escape by "../"
        // or "../../" would land in folders the test can see.
        m_work = tempDir() / "outer" / "work";
        std::filesystem::create_directories(m_work);
    }

    // Each call overwrites the same file, so only the latest archive exists. everything() skips it
    // by this name; change both together.
    std::filesystem::path archive(const ZipBuilder& builder)
    {
        auto path = tempDir() / "archive.zip";
        EXPECT_TRUE(builder.write(path));
        return path;
    }

    std::filesystem::path destination() const { return m_work / "unpacked"; }

    // Every path under the temporary folder, apart from the archive itself.
    std::vector<std::string> everything() const
    {
        std::vector<std::string> paths;
        // The iterator does not follow folder links by default, so a link is listed but not
        // walked.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tempDir()))
            if (entry.path().filename() != "archive.zip")
                paths.push_back(std::filesystem::relative(entry.path(), tempDir()).string());
        // Directory iteration has no fixed order; sorting lets two listings be compared with ==.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    std::filesystem::path m_work;
};

TEST_F(ZipExtractorTest, FilesFoldersModesAndInnerLinksAreUnpacked)
{
    // The links chain: libeditor.so leads to lib/Versions/Current/libeditor.so, and Current leads
    // to A beside it, which ends at lib/Versions/A/libeditor.so. Mode 04755 is 0755 plus the
    // set-user-id bit.
    auto path = archive(ZipBuilder()
                            .folder("lib")
                            .file("lib/Versions/A/libeditor.so", "binary", 0755)
                            .file("Embedded.properties", "key=value")
                            .file("setuid-tool", "x", 04755)
                            .link("lib/Versions/Current", "A")
                            .link("libeditor.so", "lib/Versions/Current/libeditor.so"));
    std::string problem;
    ASSERT_TRUE(ZipExtractor::extract(path, destination(), {}, &problem)) << problem;

    auto root = destination();
    EXPECT_EQ(readFile(root / "Embedded.properties"), "key=value");
    EXPECT_EQ(readFile(root / "libeditor.so"), "binary") << "reached through the two links";
    EXPECT_TRUE(std::filesystem::is_symlink(root / "lib/Versions/Current"));
    // Modes are read with stat() to get at the raw bits, set-id ones included.
    struct stat info {};
    ASSERT_EQ(::stat((root / "lib/Versions/A/libeditor.so").c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR);
    ASSERT_EQ(::stat((root / "setuid-tool").c_str(), &info), 0);
    EXPECT_FALSE(info.st_mode & (S_ISUID | S_ISGID)) << "set-id bits are never unpacked";
}

TEST_F(ZipExtractorTest, EntriesThatWouldLandOutsideAreRefusedAndLeaveNothing)
{
    struct Case {
        const char* what;
        ZipBuilder builder;
    };
    // With the destination at outer/work/unpacked, "../evil" would land in outer/work and
    // "../../evil" in outer, both inside the listing. "a/../../evil" goes down one level and up
    // two, so it also ends in outer/work. In the first case a good entry precedes the bad one, and
    // it must not remain either. Some cases never leave the destination, such as the link to "."
    // and the file below a link to "sub", and are refused all the same.
    const Case cases[] = {
        { "parent path", ZipBuilder().file("good.txt", "ok").file("../evil", "x") },
        { "two levels up", ZipBuilder().file("../../evil", "x") },
        { "absolute path", ZipBuilder().file("/tmp/evil-absolute", "x") },
        { "climbing in the middle", ZipBuilder().file("a/../../evil", "x") },
        { "backslashes", ZipBuilder().file("..\\evil", "x") },
        { "absolute link", ZipBuilder().link("etc", "/etc") },
        { "link that climbs", ZipBuilder().link("up", "../outside") },
        { "link to its own folder", ZipBuilder().link("here", ".") },
        { "file through a link", ZipBuilder().folder("sub").link("l", "sub").file("l/x", "x") },
        { "file through a link made first",
          ZipBuilder().file("l", "plain file").file("l/x", "x") },
        { "folder entry that climbs", ZipBuilder().folder("../evil-folder") },
    };
    // One listing serves all cases, because the archive written for each is left out of it.
    const auto untouched = everything();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        EXPECT_FALSE(ZipExtractor::extract(archive(c.builder), destination(), {}, &problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(everything(), untouched) << "nothing is left behind, inside or out";
    }
    // /tmp/evil-absolute lies outside the listed folder, so it needs a check of its own.
    EXPECT_FALSE(std::filesystem::exists("/tmp/evil-absolute"));
}

TEST_F(ZipExtractorTest, SizeAndCountLimitsRefuseTheArchive)
{
    struct Case {
        const char* what;
        ArchiveLimits limits;
    };
    // The limits are the number of entries, the bytes of one entry and the bytes of all entries.
    // The archive below holds 1500, 800 and 800 bytes, and each case breaks one limit: 3 entries
    // against 2, 1500 bytes against 1000, and 3100 in total against 2500. The other limits, such
    // as 1 << 20 (1,048,576), are far out of reach.
    const Case cases[] = {
        { "too many entries", ArchiveLimits { 2, 1 << 20, 1 << 20 } },
        { "one entry too large", ArchiveLimits { 100, 1000, 1 << 20 } },
        { "too large altogether", ArchiveLimits { 100, 1 << 20, 2500 } },
    };
    auto path = archive(ZipBuilder()
                            .file("a", std::string(1500, 'a'))
                            .file("b", std::string(800, 'b'))
                            .file("c", std::string(800, 'c')));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        EXPECT_FALSE(ZipExtractor::extract(path, destination(), c.limits, &problem));
        EXPECT_FALSE(problem.empty());
        // In the last case the first two entries fit (2300 of 2500) and only the third goes over,
        // so anything unpacked by then must be gone.
        EXPECT_FALSE(std::filesystem::exists(destination()));
    }
    // The limits are inclusive: 3 entries, a largest one of 1500 bytes and 3100 bytes in total fit
    // exactly. This also needs the destination to be absent after the refusals above.
    EXPECT_TRUE(ZipExtractor::extract(path, destination(), ArchiveLimits { 3, 1500, 3100 }));
}

TEST_F(ZipExtractorTest, AnExistingDestinationIsNeitherUsedNorRemoved)
{
    std::filesystem::create_directories(destination());
    std::ofstream(destination() / "keep.txt") << "mine";
    std::string problem;
    // The archive itself is sound, so the existing folder is the reason for the refusal.
    EXPECT_FALSE(ZipExtractor::extract(archive(ZipBuilder().file("x", "x")), destination(), {}, &problem));
    EXPECT_FALSE(problem.empty());
    // Cleaning up after a refusal must not touch a folder that the extractor did not create.
    EXPECT_EQ(readFile(destination() / "keep.txt"), "mine");
}

TEST_F(ZipExtractorTest, WhatIsNotAZipArchiveIsReported)
{
    auto notZip = tempDir() / "not.zip";
    std::ofstream(notZip) << "this is not an archive";
    // Taken after not.zip is written, since that file is part of the listing.
    const auto untouched = everything();
    struct Case {
        const char* what;
        std::filesystem::path path;
    };
    // One path opens but holds no archive, the other does not exist; both must fail with a
    // message.
    for (const Case& c : { Case { "garbage", notZip }, Case { "missing", tempDir() / "missing.zip" } }) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so a message from the first case cannot stand in for the
        // second.
        std::string problem;
        EXPECT_FALSE(ZipExtractor::extract(c.path, destination(), {}, &problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(everything(), untouched);
    }
}

} // namespace
} // namespace net
