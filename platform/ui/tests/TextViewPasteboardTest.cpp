/*
 * Checks how a text view reads from a pasteboard and writes to it, by paste, cut, copy and drop.
 * Reading picks the content that suits the view, rich or plain, turns it into text or attachments,
 * asks the delegate, and only then replaces the selection. When nothing usable is found, or the
 * view or delegate does not allow the change, the result is false and the text stays as it was.
 * The tests start from "hello world" with "world" selected and look at the text, the recorder and
 * the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TextViewTestSupport.h"
#include "ui/FileWrapper.h"
#include "ui/Pasteboard.h"
#include "ui/RTF.h"

namespace ui {
namespace {

class TextViewPasteboardTest : public test::TextViewFixture {
protected:
    void SetUp() override
    {
        TextViewFixture::SetUp();
        view->setString("hello world");
        view->setSelectedRange({ 6, 5 }); // "world"
        // Drops what the preparation may have recorded. The didChange count is not reset, yet
        // tests below expect it to start at 0, so setString must not raise it.
        recorder->changes.clear();
    }

    std::filesystem::path writeFile(const std::string& name, const std::string& contents)
    {
        auto path = tempDir() / name;
        // The temporary stream is closed at the end of this statement, so the contents are written
        // out before the path is used.
        std::ofstream(path) << contents;
        return path;
    }

    // Clears the pasteboard first, so other types have to be added after this call or they are
    // lost.
    static void putRtf(Pasteboard& pasteboard, const std::string& rtf)
    {
        pasteboard.clearContents();
        pasteboard.setData(base::Bytes(rtf.begin(), rtf.end()), kPasteboardTypeRTF);
    }

    Pasteboard pasteboard;
};

TEST_F(TextViewPasteboardTest, RichTextKeepsTheStylesOfPastedRtfAndPlainTextTakesTheText)
{
    TextAttributes bold;
    bold.font = Font::boldSystemFontOfSize(12);
    putRtf(pasteboard, RtfWriter::write(AttributedString("there", bold)));
    // Adds a string beside the RTF without removing it. The wording differs so that the result
    // shows which of the two was read.
    pasteboard.setString("plain there");

    ASSERT_TRUE(view->readSelectionFromPasteboard(pasteboard));
    EXPECT_EQ(view->string(), "hello there");
    EXPECT_TRUE(view->textStorage()->attributesAtIndex(7).font->isBold());
    // The insertion point ends up after the new text: 6 + 5 = 11.
    EXPECT_EQ(view->selectedRange(), (base::Range { 11, 0 }));
    ASSERT_EQ(recorder->changes.size(), 1u);
    // The delegate is given the range about to be replaced, in terms of the old text.
    EXPECT_EQ(recorder->changes[0].range, (base::Range { 6, 5 }));
    EXPECT_EQ(recorder->changes[0].text, "there");
    EXPECT_EQ(recorder->didChange, 1);

    view->setRichText(false);
    view->setSelectedRange({ 0, 5 });
    ASSERT_TRUE(view->readSelectionFromPasteboard(pasteboard));
    EXPECT_EQ(view->string(), "plain there there");
    // A view that is not rich takes drops of file paths and strings only.
    EXPECT_EQ(view->registeredDraggedTypes(), (std::vector<std::string> { kPasteboardTypeFileURL, kPasteboardTypeString }));
}

TEST_F(TextViewPasteboardTest, FilesBecomeOneAttachmentEachOrTheirPathsInPlainText)
{
    auto first = writeFile("notes.txt", "some notes");
    auto second = writeFile("more.txt", "more");
    pasteboard.writeFilePaths({ first, second });
    // The file name is there as a string as well; the files have to win over it, in rich and in
    // plain text.
    pasteboard.setString("notes.txt");

    ASSERT_TRUE(view->readSelectionFromPasteboard(pasteboard));
    EXPECT_EQ(view->textStorage()->length(), 8u); // "hello " and two object characters
    auto attachment = view->textStorage()->attributesAtIndex(6).attachment;
    ASSERT_TRUE(attachment && attachment->fileWrapper && attachment->cell);
    EXPECT_EQ(attachment->fileWrapper->filename(), "notes.txt");
    EXPECT_EQ(view->textStorage()->attributesAtIndex(7).attachment->fileWrapper->filename(), "more.txt");
    // Both files go in as one change, so the delegate is asked once for the pair.
    EXPECT_EQ(recorder->changes.back().text, "\uFFFC\uFFFC");

    view->setRichText(false);
    view->setString("");
    ASSERT_TRUE(view->readSelectionFromPasteboard(pasteboard));
    // Paths are joined by a line break, with none after the last.
    EXPECT_EQ(view->string(), first.string() + "\n" + second.string());
}

// A picture becomes an attachment showing it, with its data as an unnamed
// file; a plain view takes the text that comes with it.
TEST_F(TextViewPasteboardTest, APastedPictureBecomesAnAttachmentInRichTextOnly)
{
    auto png = Image::imageWithSize({ 3, 2 })->PNGRepresentation();
    ASSERT_TRUE(png);
    pasteboard.clearContents();
    pasteboard.setData(*png, kPasteboardTypePNG);
    pasteboard.setString("a picture");

    ASSERT_TRUE(view->readSelectionFromPasteboard(pasteboard));
    EXPECT_EQ(view->string(), "hello \uFFFC");
    auto attachment = view->textStorage()->attributesAtIndex(6).attachment;
    ASSERT_TRUE(attachment && attachment->cell && attachment->cell->image() && attachment->fileWrapper);
    EXPECT_EQ(attachment->cell->image()->size(), Size(3, 2));
    // The file keeps the very bytes from the pasteboard; the picture is not encoded again.
    EXPECT_EQ(attachment->fileWrapper->regularFileContents(), *png);
    EXPECT_TRUE(attachment->fileWrapper->preferredFilename().empty());

    view->setRichText(false);
    // Selects the attachment just inserted, a single object character, so that the plain paste
    // replaces it.
    view->setSelectedRange({ 6, 1 });
    ASSERT_TRUE(view->readSelectionFromPasteboard(pasteboard));
    EXPECT_EQ(view->string(), "hello a picture");
}

TEST_F(TextViewPasteboardTest, BadContentInsertsNothingAndIsLogged)
{
    struct Case {
        const char* what;
        std::function<void(Pasteboard&)> fill;
        // Text the log has to contain, or null when the case makes no demand on the log.
        const char* logged;
    };
    const std::vector<Case> cases {
        { "unreadable RTF", [](Pasteboard& p) { putRtf(p, "{\\rtf1 never closed"); }, "unreadable RTF" },
        { "not RTF at all", [](Pasteboard& p) { putRtf(p, "plain words"); }, "unreadable RTF" },
        { "missing file", [&](Pasteboard& p) { p.clearContents(); p.writeFilePaths({ tempDir() / "gone.txt" }); },
          "no readable file" },
        { "a folder", [&](Pasteboard& p) { p.clearContents(); p.writeFilePaths({ tempDir() }); }, "no readable file" },
        { "not a picture", [](Pasteboard& p) { p.clearContents(); p.setData(base::Bytes { 1, 2, 3 }, kPasteboardTypePNG); },
          "unreadable picture" },
        { "nothing readable", [](Pasteboard& p) { p.clearContents(); }, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases expect the same message, so one left from the case before must not satisfy
        // this one.
        log().clear();
        c.fill(pasteboard);
        EXPECT_FALSE(view->readSelectionFromPasteboard(pasteboard));
        EXPECT_EQ(view->string(), "hello world");
        // The content is judged before the delegate is asked, so bad content never reaches it as a
        // proposed change.
        EXPECT_TRUE(recorder->changes.empty());
        if (c.logged) {
            EXPECT_TRUE(log().contains(c.logged));
        }
    }
}

TEST_F(TextViewPasteboardTest, NothingIsInsertedWhenNotEditableOrTheDelegateRefuses)
{
    pasteboard.setString("new");
    view->setEditable(false);
    EXPECT_FALSE(view->readSelectionFromPasteboard(pasteboard));
    // A view that is not editable gives up without asking the delegate.
    EXPECT_TRUE(recorder->changes.empty());
    view->setEditable(true);
    recorder->allowChanges = false;
    EXPECT_FALSE(view->readSelectionFromPasteboard(pasteboard));
    EXPECT_EQ(view->string(), "hello world");
    // A refused change is not announced afterwards.
    EXPECT_EQ(recorder->didChange, 0);
}

TEST_F(TextViewPasteboardTest, CopyCutAndPasteGoThroughTheGeneralPasteboard)
{
    auto* general = Pasteboard::generalPasteboard();
    // The general pasteboard is shared by the whole process and may still hold something from
    // another test.
    general->clearContents();
    view->setSelectedRanges({ { 0, 5 }, { 6, 5 } });
    view->copy();
    // Separate selections are joined by a line break, in the string and in the RTF alike.
    EXPECT_EQ(general->stringForType(), "hello\nworld");
    auto rtf = general->dataForType(kPasteboardTypeRTF);
    ASSERT_TRUE(rtf);
    EXPECT_EQ(RtfReader::read(std::string(rtf->begin(), rtf->end()))->string(), "hello\nworld");

    view->setSelectedRange({ 5, 6 });
    view->cut();
    EXPECT_EQ(view->string(), "hello");
    EXPECT_EQ(general->stringForType(), " world");
    view->setSelectedRange({ 0, 0 });
    // The action takes its content from the general pasteboard, which holds " world" from the cut
    // above.
    view->doCommandBySelector("paste:");
    EXPECT_EQ(view->string(), " worldhello");

    view->setEditable(false);
    view->setSelectedRange({ 0, 6 });
    view->cut(); // copies nothing, removes nothing
    EXPECT_EQ(view->string(), " worldhello");
    EXPECT_EQ(general->stringForType(), " world");
    view->setSelectedRange({ 3, 0 });
    general->setString("kept");
    view->copy(); // nothing selected: the pasteboard stays
    EXPECT_EQ(general->stringForType(), "kept");
}

TEST_F(TextViewPasteboardTest, ADropInsertsAtTheInsertionPointUnderThePointer)
{
    pasteboard.setString("big ");
    DraggingInfo drop { &pasteboard, windowPointAt(6) }; // on the left of "w"
    // "world" is still selected here, but a drop ignores the selection: it inserts before the "w"
    // and replaces nothing.
    EXPECT_EQ(view->draggingEntered(drop), DragOperation::Copy);
    ASSERT_TRUE(view->performDragOperation(drop));
    EXPECT_EQ(view->string(), "hello big world");

    auto file = writeFile("dropped.txt", "x");
    pasteboard.clearContents();
    pasteboard.writeFilePaths({ file });
    ASSERT_TRUE(view->performDragOperation({ &pasteboard, windowPointAt(100) })); // past the line's end
    // "hello big world" has 15 characters, so the attachment goes in at index 15 and makes the
    // length 16.
    EXPECT_EQ(view->textStorage()->length(), 16u);
    EXPECT_TRUE(view->textStorage()->attributesAtIndex(15).attachment);

    view->setEditable(false);
    EXPECT_EQ(view->draggingEntered(drop), DragOperation::None);
    EXPECT_FALSE(view->performDragOperation(drop));
    Pasteboard empty;
    view->setEditable(true);
    // The view is editable again, so it is the lack of any content that makes it refuse.
    EXPECT_EQ(view->draggingEntered({ &empty, windowPointAt(1) }), DragOperation::None);
}

} // namespace
} // namespace ui
