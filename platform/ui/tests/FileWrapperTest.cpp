/*
 * Checks that a file wrapper takes its contents and names from a path, gives null for a missing
 * path or a directory, and is compared by identity inside a text attachment.
 */
#include "ui/FileWrapper.h"

#include <fstream>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/AttributedString.h"

namespace ui {
namespace {

class FileWrapperTest : public base::test::PlatformTest { };

TEST_F(FileWrapperTest, ReadsARegularFileWithItsNames)
{
    const auto path = tempDir() / "minutes 1.txt";
    // The explicit length keeps the zero byte, which a plain literal would end at, and binary mode
    // keeps the bytes unchanged. The wrapper must return all three.
    std::ofstream(path, std::ios::binary) << std::string("a\0b", 3);
    auto wrapper = FileWrapper::createWithPath(path);
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->regularFileContents(), (base::Bytes { 'a', 0, 'b' }));
    EXPECT_EQ(wrapper->filename(), "minutes 1.txt");
    EXPECT_EQ(wrapper->preferredFilename(), "minutes 1.txt");
    EXPECT_EQ(wrapper->path(), path);
    // Both names start out as the file's name, but only the preferred one changes here; the name
    // it was read under stays.
    wrapper->setPreferredFilename("copy.txt");
    EXPECT_EQ(wrapper->filename(), "minutes 1.txt");
}

TEST_F(FileWrapperTest, RefusesWhatIsNotAReadableRegularFile)
{
    EXPECT_EQ(FileWrapper::createWithPath(tempDir() / "missing"), nullptr);
    EXPECT_EQ(FileWrapper::createWithPath(tempDir()), nullptr);
    EXPECT_TRUE(log().contains("not a regular file"));
}

TEST_F(FileWrapperTest, AttachmentsCompareByTheirWrapper)
{
    // Equal bytes in two wrappers: the attachments must differ because the wrapper object is
    // compared, not its contents.
    auto first = FileWrapper::createRegularFile({ 1 });
    auto second = FileWrapper::createRegularFile({ 1 });
    EXPECT_EQ((TextAttachment { .fileWrapper = first }), (TextAttachment { .fileWrapper = first }));
    EXPECT_FALSE((TextAttachment { .fileWrapper = first }) == (TextAttachment { .fileWrapper = second }));
}

} // namespace
} // namespace ui
