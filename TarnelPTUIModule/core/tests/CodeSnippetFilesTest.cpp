// The code-snippet file writers: whole files or none.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <unistd.h>

#include "base/test/Files.h"
#include "base/test/PlatformTest.h"
#include "core/CodeSnippetFiles.h"
#include "emoji/ISourceEditController.h"

namespace {

// An editor holding a text, answering the two operations the writer uses
// (the others answer nothing).
class TextEditor final : public ISourceEditController {
public:
    explicit TextEditor(std::string text) : m_text(std::move(text)) { }
    PropSetFile* Props() override { return nullptr; }
    intptr_t LengthDocument() override { return static_cast<intptr_t>(m_text.size()); }
    StyleDefinition StyleDefinitionFor(int) override { return {}; }
    intptr_t Call(uint32_t, uintptr_t, intptr_t) override { return 0; }
    void* CallReturnPointer(uint32_t, uintptr_t, intptr_t) override { return nullptr; }
    intptr_t CallString2(uint32_t message, uintptr_t wParam, char* lParam) override { return CallString(message, wParam, lParam); }
    // Copies as much of the text as fits in wParam bytes including the terminator, and returns the
    // count without it. For the 14 characters of "int main() {}\n", a wParam of 15 copies them all
    // and puts the terminator at index 14. Even a wParam of 0 writes one terminator, so lParam
    // must have room for a byte.
    intptr_t CallString(uint32_t message, uintptr_t wParam, char* lParam) override
    {
        messages.push_back(message);
        const size_t copied = std::min<size_t>(wParam ? wParam - 1 : 0, m_text.size());
        std::memcpy(lParam, m_text.data(), copied);
        lParam[copied] = '\0';
        return static_cast<intptr_t>(copied);
    }
    // CallString2 forwards to CallString, so a message is recorded once whichever of the two the
    // writer uses.
    std::vector<uint32_t> messages;

private:
    std::string m_text;
};

using base::test::readFile;

class CodeSnippetFilesTest : public base::test::PlatformTest {
protected:
    void TearDown() override
    {
        // The replacement writer is static and would otherwise outlive its test and make later
        // writes fail.
        CodeSnippetFiles::setWriteBytesForTesting(nullptr);
        PlatformTest::TearDown();
    }
};

TEST_F(CodeSnippetFilesTest, ThePropertyFileIsOneCompactJsonLine)
{
    const auto path = tempDir() / "main._properties";
    ASSERT_TRUE(CodeSnippetFiles::write_code_snippet_property_file(path.string(), { "", "C++", 42 }));
    // The keys come out in alphabetical order, not in the order of the initializer, which gives
    // the type before the line count. A newline ends the file.
    EXPECT_EQ(readFile(path), "{\"description\":\"\",\"total_lines\":42,\"type\":\"C++\"}\n");
}

TEST_F(CodeSnippetFilesTest, InvalidTextIsWrittenAsValidJson)
{
    // Three repairs in one text: the quote is escaped, the byte 0xff, which is never valid in
    // UTF-8, becomes an escaped replacement character, and the negative line count is raised to 0.
    const std::string json = CodeSnippetFiles::propertyJson({ "quote \" and \xff", "x", -3 });
    EXPECT_NE(json.find("\\\""), std::string::npos);
    EXPECT_NE(json.find("\\ufffd"), std::string::npos) << "the invalid byte became U+FFFD";
    EXPECT_NE(json.find("\"total_lines\":0"), std::string::npos);
}

TEST_F(CodeSnippetFilesTest, AFailedWriteKeepsTheEarlierFileWhole)
{
    const auto path = tempDir() / "main._properties";
    ASSERT_TRUE(CodeSnippetFiles::write_code_snippet_property_file(path.string(), { "", "Python", 7 }));
    const std::string earlier = readFile(path);

    // Stands in for the real write and returns an error number, as a full disk would after part of
    // the data. Writing half first matters: if the writer worked directly on the target, the
    // earlier content would be damaged.
    CodeSnippetFiles::setWriteBytesForTesting([](int fd, std::string_view bytes) {
        // Half the bytes reach the disk, then it is full.
        (void)!write(fd, bytes.data(), bytes.size() / 2);
        return ENOSPC;
    });
    EXPECT_FALSE(CodeSnippetFiles::write_code_snippet_property_file(path.string(), { "", "Rust", 9000 }));
    EXPECT_EQ(readFile(path), earlier);
    // Counts the direct entries of the folder, the property file among them; a leftover temporary
    // file would make it five.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempDir()), {}), 4) << "no temporary file left";
}

TEST_F(CodeSnippetFilesTest, TheEditorTextIsWrittenWithoutItsTerminator)
{
    TextEditor editor("int main() {}\n");
    const auto path = tempDir() / "main.txt";
    ASSERT_TRUE(CodeSnippetFiles::save_code_editor_text_to_file(&editor, path.string()));
    EXPECT_EQ(readFile(path), "int main() {}\n");
    // The whole text is fetched with a single message.
    EXPECT_EQ(editor.messages, std::vector<uint32_t> { 2182 });

    // An empty document is no failure: it gives an existing file with no bytes.
    TextEditor empty("");
    ASSERT_TRUE(CodeSnippetFiles::save_code_editor_text_to_file(&empty, path.string()));
    EXPECT_EQ(readFile(path), "");
}

TEST_F(CodeSnippetFilesTest, NoEditorOrNoFolderIsAFailure)
{
    TextEditor editor("x");
    EXPECT_FALSE(CodeSnippetFiles::save_code_editor_text_to_file(nullptr, (tempDir() / "a.txt").string()));
    // A missing folder is not created for the caller; the save fails instead.
    EXPECT_FALSE(CodeSnippetFiles::save_code_editor_text_to_file(&editor, (tempDir() / "missing" / "a.txt").string()));
    EXPECT_FALSE(CodeSnippetFiles::save_code_editor_text_to_file(&editor, ""));
    // This path could have been written, so its absence shows that the call without an editor left
    // no empty file behind.
    EXPECT_FALSE(std::filesystem::exists(tempDir() / "a.txt"));
}

} // namespace
