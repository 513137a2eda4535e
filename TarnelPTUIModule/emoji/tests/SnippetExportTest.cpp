/*
 * Compares the RTF and XHTML renderings of the editor's text with exact expected output. Text and
 * styles are put into the editor view, and the exporter reads them back through the bridge of the
 * manager that SetUp brings up. Plain text covers escaping, blanks, tabs and line ends; styled
 * text covers font and colour tables and the markup around runs. The last test covers the writers
 * that put a rendering into a file, including the cases in which they must refuse.
 */
#include "emoji/snippets/SnippetExport.h"

#include <string>

#include <gtest/gtest.h>

#include "base/test/Files.h"
#include "emoji/ISourceEditController.h"
#include "emoji/tests/CodeSnippetTestSupport.h"

namespace ptui::test {
namespace {

// The renderings of the editor's text through the manager's bridge and the
// loaded component.
class SnippetExportTest : public CodeSnippetEditorTest {
protected:
    void SetUp() override
    {
        CodeSnippetEditorTest::SetUp();
        // The result may be null, so each test asserts the manager first and bridge() passes the
        // null on instead of dereferencing it.
        manager = bringUpEditor();
    }
    ISourceEditController* bridge() { return manager ? manager->codeEditController() : nullptr; }
    std::string rtf(const std::string& text)
    {
        view().setText(text);
        // An end position of -1 means the whole text.
        return bridge() ? SnippetExport::RTFDocument(*bridge(), -1) : std::string();
    }
    // The body of the XHTML document, between the body tag and its end.
    std::string htmlBody(const std::string& text)
    {
        view().setText(text);
        const std::string document = bridge() ? SnippetExport::HTMLDocument(*bridge()) : std::string();
        // The body tag may carry attributes, so its end is searched for separately and the 2 skips
        // the bracket and the line break. When either mark is missing the whole document is
        // returned, which makes the failed comparison show what was written.
        const size_t open = document.find("<body");
        const size_t start = document.find(">\n", open);
        const size_t end = document.find("\n</body>");
        return start == std::string::npos || end == std::string::npos ? document : document.substr(start + 2, end - start - 2);
    }

    VMCodeEditMgr* manager { nullptr };
};

TEST_F(SnippetExportTest, RTFWithoutPropertiesUsesCourierNewAndEscapesWhatRTFReserves)
{
    ASSERT_TRUE(manager);
    // The expected text is split where further fonts would be listed, since they go between the
    // first font and the colour table.
    const std::string header = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil\\fcharset1 Courier New;}";
    const std::string colours = "}{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\n\\f0\\fs20\\cf0 ";
    struct Case {
        const char* text;
        const char* body;
    };
    // Characters outside ASCII are written as signed 16-bit units. The emoji U+1F600 is the pair
    // D83D DE00, so 55357 - 65536 = -10179 and 56832 - 65536 = -8704. The lone byte FF becomes
    // U+FFFD, which is -3. The tab after "ab" fills up to column 4 with two blanks.
    const Case cases[] = {
        { "", "}" },
        { "ab", "\\ql ab}" },
        { "\xF0\x9F\x98\x80", "\\ql \\u-10179?\\u-8704?}" },
        { "\xC3\xA9t\xC3\xA9", "\\ql \\u233?t\\u233?}" },
        { "{a}\\", "\\ql \\{a\\}\\\\}" },
        { "ab\tc", "\\ql ab  c}" },
        { "a<b&c", "\\ql a<b&c}" },
        { "a\nb\r\nc", "\\ql a\\par\n\\ql b\\par\n\\ql c}" },
        { "\xFF", "\\ql \\u-3?}" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtf(c.text), header + colours + c.body) << c.text;
}

// Only the controls that change are written; fonts and colours are listed
// as the styles name them.
TEST_F(SnippetExportTest, RTFStyleChangesWriteOnlyTheControlsThatDiffer)
{
    ASSERT_TRUE(manager);
    // Styles 5 and 6 name the same red in different case and share one colour entry, number 2
    // after black and white; the green of style 7 is number 3.
    view().styles[5] = StyleDefinition("fore:#FF0000");
    view().styles[6] = StyleDefinition("fore:#ff0000,bold");
    view().styles[7] = StyleDefinition("font:Menlo,back:#00FF00,italics");
    view().setText("abcd");
    view().setStyle(1, 1, 5);
    view().setStyle(2, 1, 6);
    view().setStyle(3, 1, 7);
    const std::string document = SnippetExport::RTFDocument(*bridge(), -1);
    EXPECT_NE(document.find("{\\f1\\fnil\\fcharset1 Menlo;}}{\\colortbl"), std::string::npos) << document;
    EXPECT_NE(document.find("\\red255\\green0\\blue0;\\red0\\green255\\blue0;}"), std::string::npos) << document;
    // Going from b to c adds only bold, as the red stays. At d the font changes, the text colour
    // returns to 0, the highlight is set, bold ends and italics begin.
    EXPECT_NE(document.find("\\ql a\\cf2 b\\b c\\f1\\cf0\\highlight3\\b0\\i d}"), std::string::npos) << document;
    // The offset found in the full document fits the shortened one too, because the header lists
    // the same fonts and colours whatever the end position.
    EXPECT_EQ(SnippetExport::RTFDocument(*bridge(), 2).substr(document.find("\\ql ")), "\\ql a\\cf2 b}") << "up to the end position";
}

TEST_F(SnippetExportTest, XHTMLEscapesMarkupAndKeepsBlanksAndTabsVisible)
{
    ASSERT_TRUE(manager);
    struct Case {
        const char* text;
        const char* body;
    };
    // Leading blanks all become non-breaking, while a run inside a line keeps its first blank
    // plain. The tab after "ab" covers two columns, one non-breaking and one plain. The last line
    // also ends with a break.
    const Case cases[] = {
        { "", "<br />" },
        { "a<b&c>", "a&lt;b&amp;c&gt;<br />" },
        { "   x", "&nbsp;&nbsp;&nbsp;x<br />" },
        { "x   y", "x &nbsp;&nbsp;y<br />" },
        { "ab\tc", "ab&nbsp; c<br />" },
        { "a\r\nb", "a<br />\nb<br />" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(htmlBody(c.text), c.body) << c.text;
}

TEST_F(SnippetExportTest, XHTMLWrapsStyledRunsInTheirFontElements)
{
    ASSERT_TRUE(manager);
    // The background of style 32 becomes the page colour. Unstyled text gets no font element, and
    // the size 9.5 is cut to 9.
    view().styles[32] = StyleDefinition("back:#FFFFEE,size:12");
    view().styles[5] = StyleDefinition("fore:#0000FF,size:9.5");
    view().setText("ab\nc");
    view().setStyle(1, 1, 5);
    const std::string document = SnippetExport::HTMLDocument(*bridge());
    EXPECT_NE(document.find("<body bgcolor=\"#FFFFEE\">\n"), std::string::npos) << document;
    EXPECT_NE(document.find("a<font style=\"font-size: 9pt;\" color=\"#0000FF\" >b</font><br />\nc<br />\n</body>\n</html>\n"),
              std::string::npos)
        << document;
    EXPECT_EQ(document.rfind("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"", 0), 0u);
}

TEST_F(SnippetExportTest, TheFileWritersAnswerNoWithoutABridgeOrAWritableFile)
{
    ASSERT_TRUE(manager);
    view().setText("x");
    EXPECT_FALSE(SnippetExport::ExportToRTF(nullptr, (tempDir() / "a._rtf").string(), -1));
    EXPECT_FALSE(SnippetExport::ExportToHTML(nullptr, (tempDir() / "a._html").string()));
    // The folder "missing" is never created, so the file cannot be opened for writing.
    EXPECT_FALSE(SnippetExport::ExportToRTF(bridge(), (tempDir() / "missing" / "a._rtf").string(), -1));
    ASSERT_TRUE(SnippetExport::ExportToHTML(bridge(), (tempDir() / "a._html").string()));
    EXPECT_EQ(base::test::readFile(tempDir() / "a._html"), SnippetExport::HTMLDocument(*bridge()));
}

} // namespace
} // namespace ptui::test
