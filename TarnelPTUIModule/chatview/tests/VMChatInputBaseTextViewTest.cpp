// The input box's own paste, drop and copy rules, with the controller's side
// recorded: files go to it one by one (five at most), strings go in as text,
// one rich item is left to the standard paste, a copy gives tokens back as
// text, and bad pasteboard contents insert nothing and crash nothing.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMPTTokenCells.h"
#include "base/test/PlatformTest.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/VMChatInputTextViewDelegate.h"
#include "chatwindows/VMChatInputTextView.h"
#include "emoji/BuiltInEmoji.h"
#include "emoji/BuiltInEmojiCell.h"
#include "ui/DraggingInfo.h"
#include "ui/FileWrapper.h"
#include "ui/Image.h"
#include "ui/Pasteboard.h"
#include "ui/RTF.h"
#include "ui/RTFD.h"
#include "ui/TextStorage.h"

namespace {

// The controller's side: what reached it, in order.
class RecordingOwner final : public VMChatInputTextViewDelegate {
public:
    // Answers with the flag below, which starts as true and is not changed here, so the tests
    // cover an owner that accepts files.
    bool takesDroppedFiles() override { return takesFiles; }
    void dragImageWithPath(const std::string& path) override { calls.push_back("image " + name(path)); }
    void dragFileWithPath(const std::string& path) override { calls.push_back("file " + name(path)); }
    // The isDirectory entry alone picks the prefix, so a dropped folder reads "folders X" and a
    // file over the limit reads "too large X" in the same record.
    void showSendFoldErrorInfo(const base::Dictionary& info) override
    {
        calls.push_back(std::string(info["isDirectory"].boolValue() ? "folders " : "too large ")
                        + info["fileName"].stringValue());
    }
    // Keeps just the last path component, so the expected strings do not depend on where the
    // temporary directory lies.
    static std::string name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

    bool takesFiles { true };
    // Holds image, file and error calls in one list, so a comparison also checks their order
    // relative to each other. Tests with several phases clear it between them.
    std::vector<std::string> calls;
};

// Gives each test a new owner and box and an emptied pasteboard. Tests of the drop and draft rules
// make their own VMChatInputTextView and use the box's owner or none.
class VMChatInputBaseTextViewTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        owner = std::make_shared<RecordingOwner>();
        box = VMChatInputBaseTextView::create(ui::Rect(0, 0, 300, 80));
        box->setDelegate(owner);
        pasteboard.clearContents();
    }

    // Writes a small file and returns its path. The stream is a temporary, so it is flushed and
    // closed at the end of that statement, before the path can reach a pasteboard.
    std::filesystem::path file(const std::string& name, const std::string& contents = "data")
    {
        auto path = tempDir() / name;
        std::ofstream(path) << contents;
        return path;
    }
    static ui::PasteboardItem item(const std::string& value, const char* type)
    {
        ui::PasteboardItem made;
        made.setString(value, type);
        return made;
    }
    static ui::PasteboardItem fileItem(const std::filesystem::path& path)
    {
        return item("file://" + path.string(), ui::kPasteboardTypeFileURL);
    }

    std::shared_ptr<RecordingOwner> owner;
    std::shared_ptr<VMChatInputBaseTextView> box;
    ui::Pasteboard pasteboard;
};

TEST_F(VMChatInputBaseTextViewTest, FilesGoToTheOwnerFiveAtMost)
{
    // Five entries, one of them a folder, sit exactly at the limit. The upper-case JPG checks that
    // the picture test ignores case, and the svg that not every picture format is sent as an
    // image.
    std::vector<ui::PasteboardItem> five { fileItem(file("a.png")), fileItem(file("b.txt")),
                                           fileItem(tempDir()), fileItem(file("c.JPG")), fileItem(file("d.svg")) };
    pasteboard.writeObjects(five);
    EXPECT_TRUE(box->privatePaste(&pasteboard));
    EXPECT_EQ(owner->calls, (std::vector<std::string> { "image a.png", "file b.txt", "image c.JPG", "file d.svg" }))
        << "in order, the folder skipped, a drawing sent as a file";
    EXPECT_TRUE(box->isPaste());

    // Without this the four calls of the first paste would still be in the list, and the emptiness
    // check after the second paste could not pass.
    owner->calls.clear();
    // Makes six entries, though just five are real files: the folder is skipped when sending but
    // still counts towards the limit.
    five.push_back(fileItem(file("e.txt")));
    pasteboard.clearContents();
    pasteboard.writeObjects(five);
    // The refused paste also returns true. It counts as handled, so a caller that falls back on
    // false does not go on to the standard paste.
    EXPECT_TRUE(box->privatePaste(&pasteboard));
    EXPECT_TRUE(owner->calls.empty()) << "six files: nothing";
    EXPECT_EQ(box->string(), "");
}

TEST_F(VMChatInputBaseTextViewTest, StringsGoInAsTextOneLineEachAndRichItemsAreLeftToTheStandardPaste)
{
    // The file stands between the two strings to show that one paste can both send a file and
    // insert text.
    pasteboard.writeObjects({ item("first", ui::kPasteboardTypeString), fileItem(file("a.txt")),
                              item("last", ui::kPasteboardTypeString) });
    EXPECT_TRUE(box->privatePaste(&pasteboard));
    // Three items give two U+2028 separators. The file adds no text of its own but keeps its
    // place, so "first", nothing and "last" end up with an empty line between them.
    EXPECT_EQ(box->string(), "first\u2028\u2028last");
    EXPECT_EQ(owner->calls, (std::vector<std::string> { "file a.txt" }));

    // One item offering RTF: the standard paste keeps its formatting.
    box->setString("");
    pasteboard.clearContents();
    ui::TextAttributes bold;
    bold.font = ui::Font::boldSystemFontOfSize(12);
    const std::string rtf = ui::RtfWriter::write(ui::AttributedString("bold", bold));
    // The same item offers plain text and RTF, so the result shows which of the two was taken.
    ui::PasteboardItem rich = item("bold", ui::kPasteboardTypeString);
    rich.setString(rtf, ui::kPasteboardTypeRTF);
    pasteboard.writeObjects({ rich });
    // False means nothing was inserted, and the caller has to run the standard paste, which the
    // next line does.
    EXPECT_FALSE(box->privatePaste(&pasteboard));
    ASSERT_TRUE(box->readSelectionFromPasteboard(pasteboard));
    EXPECT_EQ(box->string(), "bold");
    // The plain string would also give "bold" as text, so only the font proves that the RTF was
    // read.
    EXPECT_TRUE(box->textStorage()->attributesAtIndex(0).font->isBold());
}

TEST_F(VMChatInputBaseTextViewTest, BadPasteboardContentsInsertNothingAndCrashNothing)
{
    // The handled field is the answer expected from privatePaste. Where it is false, the loop also
    // runs the standard paste, so the damaged data goes through both ways in.
    struct Case {
        const char* what;
        std::vector<ui::PasteboardItem> items;
        bool handled;
    } cases[] = {
        { "an empty string", { item("", ui::kPasteboardTypeString) }, false },
        { "an unknown type only", { item("x", "com.example.other") }, false },
        { "a file address that is no address", { item("not a url", ui::kPasteboardTypeFileURL), item("b", ui::kPasteboardTypeString) }, true },
        { "a missing file", { item("file:///no/such/file.png", ui::kPasteboardTypeFileURL), item("c", "x") }, false },
        { "a file-names list naming nothing", { item("\x01\xff", VMChatInputBaseTextView::kFilenamesPboardType), item("d", "y") }, false },
        { "damaged rich text", { item("{\\rtf1 {{{{", ui::kPasteboardTypeRTF) }, false },
        { "damaged RTFD", { item("rtfd\xff\xff\xff\xff", ui::kPasteboardTypeRTFD) }, false },
    };
    for (auto& c : cases) {
        // Box, owner and pasteboard are shared by the cases, so each one starts by emptying all
        // three.
        box->setString("");
        owner->calls.clear();
        pasteboard.clearContents();
        pasteboard.writeObjects(c.items);
        EXPECT_EQ(box->privatePaste(&pasteboard), c.handled) << c.what;
        EXPECT_TRUE(owner->calls.empty()) << c.what;
        // Follows the order of a real paste: the standard reading comes in only after privatePaste
        // has declined.
        if (!c.handled)
            box->readSelectionFromPasteboard(pasteboard);
        // Only the case with the unusable file address offers "b", and there the valid string next
        // to the bad item still goes in. The other cases leave the box empty.
        EXPECT_TRUE(box->string().empty() || box->string() == "b") << c.what << ": " << box->string();
    }
    // A null pasteboard and an absent address are both answered with false.
    EXPECT_FALSE(box->privatePaste(nullptr));
    EXPECT_FALSE(box->appendURL(std::nullopt));
}

TEST_F(VMChatInputBaseTextViewTest, CopyGivesTokensBackAsTextAndPicturesInRichText)
{
    auto mention = VMPTAtUserCell::create();
    mention->setName("@Ann");
    mention->setJid("ann@x");
    auto picture = ui::Image::imageWithSize({ 4, 4 });
    ui::TextAttachment pictureAttachment;
    // A picture is an attachment cell like the mention and the emoji, so copying has to tell
    // tokens with a text form from cells without one.
    pictureAttachment.cell = ui::TextAttachmentCell::create(picture);
    ui::AttributedString text("hi ");
    text.append(mention->attachmentString());
    text.append(" ");
    text.append(built_in_emoji::makeCell(0, ":smile:", false)->attachmentString());
    text.append(ui::AttributedString::withAttachment(pictureAttachment));
    text.append(" end");
    box->textStorage()->setAttributedString(text);
    // By index the text is "hi " at 0 to 2, the mention at 3, a space at 4, the emoji at 5, the
    // picture at 6 and " end" from 7. The first range ends with the picture, and the second takes
    // "en" from 8, leaving out the space at 7.
    box->setSelectedRanges({ { 0, 7 }, { 8, 2 } });

    box->copy();
    // copy() takes no pasteboard and writes to the general one, not to the fixture's.
    auto* general = ui::Pasteboard::generalPasteboard();
    // The bytes EF BF BC are U+FFFC in UTF-8, the attachment character. The mention and the emoji
    // are replaced by their text, while the picture has none and keeps that character.
    EXPECT_EQ(general->stringForType(ui::kPasteboardTypeString),
              "hi @Ann " + built_in_emoji::codeUtf8(0) + "\xEF\xBF\xBC" + "\nen")
        << "the picture's character stays in the plain text; one line break between the ranges";
    auto rtfd = general->dataForType(ui::kPasteboardTypeRTFD);
    ASSERT_TRUE(rtfd);
    auto rich = ui::RtfdReader::read(*rtfd);
    ASSERT_TRUE(rich);
    bool hasPicture = false;
    // The picture is recognised by the name its file wrapper was given in the RTFD. Each run with
    // a wrapper sets the flag anew, so the last such run decides.
    for (const auto& run : rich->runs())
        if (run.attributes.attachment && run.attributes.attachment->fileWrapper)
            hasPicture = run.attributes.attachment->fileWrapper->preferredFilename() == "0.tiff";
    EXPECT_TRUE(hasPicture);
}

TEST_F(VMChatInputBaseTextViewTest, AMentionReplacesTheAtAndTheKey)
{
    box->setString("hi @an");
    // Puts the caret at the end of "hi @an", since the key is what lies between the @ and the
    // caret.
    box->setSelectedRange({ 6, 0 });
    // The @ is at index 3, after "hi ", so the key "an" covers indexes 4 and 5.
    box->setAtLocation(3);
    EXPECT_EQ(box->getUserNameWhenSelectionChange(), "an");
    box->atGroupUser({ { "name", "Ann" }, { "jid", "ann@x" } });
    // Five units are "hi ", one for the mention and one more after it; "@an" is gone. The count is
    // in UTF-16 because the attachment character alone takes three bytes in the UTF-8 string.
    EXPECT_EQ(base::utf16Length(box->string()), 5u);
    auto attachment = box->textStorage()->attributesAtIndex(3).attachment;
    ASSERT_TRUE(attachment);
    // The dictionary holds the name without the @, and the cell's name has it added.
    EXPECT_EQ(std::dynamic_pointer_cast<VMPTAtUserCell>(attachment->cell)->name(), "@Ann");

    box->setString("word@x");
    box->setSelectedRange({ 6, 0 });
    EXPECT_EQ(box->getUserNameWhenSelectionChange(), std::nullopt) << "an @ inside a word starts no key";
}

TEST_F(VMChatInputBaseTextViewTest, DroppedFilesGoToTheOwnerWithFoldersAndLargeFilesReported)
{
    auto input = VMChatInputTextView::create(ui::Rect(0, 0, 300, 80));
    input->setDelegate(owner);
    auto big = file("big.bin");
    // Grows the file to exactly the limit without writing its contents, which shows that a size
    // equal to the limit is already too large.
    std::filesystem::resize_file(big, VMChatInputTextView::kTooLargeFileBytes);
    pasteboard.writeObjects({ fileItem(tempDir()), fileItem(big), fileItem(file("p.png")) });
    EXPECT_TRUE(input->performDragOperation({ &pasteboard, {}, ui::DragOperation::Copy }));
    // The folder comes first on the pasteboard but is reported after the picture has been sent.
    // The large file is not in the list yet.
    EXPECT_EQ(owner->calls, (std::vector<std::string> { "image p.png", "folders " + tempDir().filename().string() }));
    // The report about the large file comes later than the one about the folder, so time has to
    // pass before it is the last entry.
    advance(2.0);
    EXPECT_EQ(owner->calls.back(), "too large big.bin");

    owner->calls.clear();
    // With this set a picture goes out through the file call: p.png above was recorded as an
    // image, q.png below as a file.
    input->setSendImmediately(true);
    pasteboard.clearContents();
    pasteboard.writeObjects({ fileItem(file("q.png")) });
    input->performDragOperation({ &pasteboard, {}, ui::DragOperation::Copy });
    EXPECT_EQ(owner->calls, (std::vector<std::string> { "file q.png" })) << "sent at once";
}

TEST_F(VMChatInputBaseTextViewTest, DraftsKeepTextMentionsAndEmojiButNotCommandsAndBadDraftsChangeNothing)
{
    auto input = VMChatInputTextView::create(ui::Rect(0, 0, 300, 80));
    // An empty box saves as an empty string, not as an empty JSON array.
    EXPECT_EQ(input->getSavedString(), "") << "an empty box";
    auto mention = VMPTAtUserCell::create();
    mention->setName("@Ann");
    mention->setJid("ann@x");
    auto command = VMPTCommandCell::create();
    command->setCommand("/help");
    // The command takes index 0, the quoted text the 13 units from 1 to 13, the mention 14 and the
    // emoji 15.
    ui::AttributedString text;
    text.append(command->attachmentString());
    text.append(" hi \"quoted\" ");
    text.append(mention->attachmentString());
    text.append(built_in_emoji::makeCell(5, ":(", false)->attachmentString());
    input->textStorage()->setAttributedString(text);
    const std::string draft = input->getSavedString();
    // The draft is a JSON array in text order, with strings for plain text and objects for tokens.
    // The command leaves no entry, and the emoji is saved by index without its name.
    EXPECT_EQ(draft, R"([" hi \"quoted\" ",{"jid":"ann@x","name":"@Ann","type":"at"},{"index":5,"type":"emoji"}])");

    auto restored = VMChatInputTextView::create(ui::Rect(0, 0, 300, 80));
    restored->setSavedString(draft);
    // The command is one attachment character, three bytes in UTF-8, so substr(3) removes just
    // that from the original text.
    EXPECT_EQ(restored->string(), input->string().substr(3)) << "the command chip is not kept";
    // Without the command everything moves forward by one: the text fills 0 to 12, the mention is
    // at 13 and the emoji at 14.
    auto emoji = std::dynamic_pointer_cast<VMPTEmojiCell>(restored->textStorage()->attributesAtIndex(14).attachment->cell);
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->index(), 5);
    // The cell was made with ":(", but the draft kept only index 5, so the name is looked up again
    // on loading.
    EXPECT_EQ(emoji->name(), ":sad:") << "the table's name";
    EXPECT_EQ(std::dynamic_pointer_cast<VMPTAtUserCell>(restored->textStorage()->attributesAtIndex(13).attachment->cell)->jid(),
              "ann@x");
    // Saving the restored box gives the same draft, so repeated saving and loading loses nothing
    // further.
    EXPECT_EQ(restored->getSavedString(), draft);

    const std::string kept = restored->string();
    // Covers text that is not JSON, valid JSON whose top level is not an array, and 5000 unclosed
    // brackets, which a parser must refuse without running out of stack.
    for (const std::string& bad : std::vector<std::string> { "not json", "{\"text\": 1}", std::string(5000, '['), "42" }) {
        restored->setSavedString(bad);
        EXPECT_EQ(restored->string(), kept) << bad.substr(0, 20);
    }
}

} // namespace
