// The message box of a chat pane, as the chat window makes it: drafts that
// keep mentions, emoji and pictures, saved pictures, safe drops, command
// chips, the two shortcuts and the placeholder. What the box asks of its
// controller is recorded by an owner put in the pane's place.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Clock.h"
#include "base/TimeZone.h"
#include "base/test/OutsideInput.h"
#include "chatview/VMChatInputTextViewDelegate.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/tests/ChatWindowTestSupport.h"
#include "ui/BitmapImageRep.h"
#include "ui/ClipView.h"
#include "ui/DraggingInfo.h"
#include "ui/Event.h"
#include "ui/FileWrapper.h"
#include "ui/GraphicsContext.h"
#include "ui/ImageEncoding.h"
#include "ui/Pasteboard.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

// The pane's side of the box: what reached it, in order.
class InputBoxOwner final : public VMChatInputTextViewDelegate {
public:
    // Only the file name is recorded, because the folder in front of it is the test's temporary
    // one.
    void dragImageWithPath(const std::string& path) override { calls.push_back("image " + leaf(path)); }
    void dragFileWithPath(const std::string& path) override { calls.push_back("file " + leaf(path)); }
    void showSendFoldErrorInfo(const base::Dictionary& info) override
    {
        // The prefix tells the two refusals apart: "folder " for a directory, "large " for a file
        // that is too big.
        calls.push_back(std::string(info["isDirectory"].boolValue() ? "folder " : "large ")
                        + info["fileName"].stringValue());
    }
    void onCloseCurrentSession() override { calls.push_back("close"); }
    // Records only that the box asked for the font; the text itself is left as it was.
    void changeEmojiStringFontOnEditor(ui::TextStorage&) override { calls.push_back("emoji font"); }
    static std::string leaf(const std::string& path) { return fs::path(path).filename().string(); }

    std::vector<std::string> calls;
};

// A picture of random pixels around a grey level: `spread` 255 is noise,
// small spreads compress like a photograph.
ui::ImageRef inputBoxPicture(int wide, int high, int spread, unsigned seed)
{
    // A fixed seed gives the same pixels on each run, so encoded sizes can be compared with limits
    // without the result changing by chance.
    std::mt19937 random(seed);
    std::vector<uint8_t> rgba(static_cast<size_t>(wide) * high * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // The base grey rises from 128 at the left edge to just under 192 at the right: in a
        // picture 1400 wide, column 700 gets 128 + 700 * 64 / 1400 = 160.
        const int base = 128 + static_cast<int>((i / 4) % wide) * 64 / wide;
        // Each channel moves by its own random amount around the base, from -30 to +30 for a
        // spread of 60. For 255 the range is -127 to +128, so a base of 160 could reach 288 and
        // the clamp is needed to keep it within a byte.
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<uint8_t>(std::clamp(base + int(random() % (spread + 1)) - spread / 2, 0, 255));
        rgba[i + 3] = 255;
    }
    return ui::Image::imageWithBitmap(ui::BitmapImageRep::imageRepWithPixels(wide, high, std::move(rgba)));
}

class VMChatInputTextViewTest : public ChatWindowTest {
protected:
    // 2026-03-14 10:15:00 on the clock of a user in London in winter.
    void beforeStartUp() override
    {
        // Zone and clock are both pinned because the names of saved pictures carry the local date
        // and time, which the tests compare literally.
        base::TimeZone::setDefaultTimeZone(base::TimeZone::gmt());
        clock().setNow(base::ticksFromSeconds(7'899'300));
    }
    void SetUp() override
    {
        ChatWindowTest::SetUp();
        if (const char* home = std::getenv("HOME"))
            m_home = home;
        fs::create_directories(tempDir() / "home");
        // The picture folder lies below HOME, so pointing HOME at the temporary folder, before any
        // pane exists, keeps saved pictures out of the user's real Library.
        setenv("HOME", (tempDir() / "home").c_str(), 1);
        chat("bob@x", "Bob");
        chat("ann@x", "Ann");
        chatWindow = SessionListChatWindow::make();
        pane = chatWindow->createViewControllerWithSessionID("bob@x", false);
        ASSERT_TRUE(pane);
        box = pane->inputTextView();
        ASSERT_TRUE(box);
        owner = std::make_shared<InputBoxOwner>();
    }
    void TearDown() override
    {
        // Panes still in use are cleaned up while the base fixture is intact. The check avoids
        // cleaning one twice, and tests that open a second pane need no teardown of their own.
        for (const auto& made : chatWindow->sessionViewControllers())
            if (!made->isCleanedUp())
                made->cleanUp();
        ChatWindowTest::TearDown();
        // The default zone is shared by the whole process, so it has to be put back for the tests
        // that follow.
        base::TimeZone::resetDefaultTimeZone();
        if (m_home)
            setenv("HOME", m_home->c_str(), 1);
    }
    // The box's owner is the recording one from now on.
    void recordOwner() { box->setDelegate(owner); }
    fs::path pictureFolder() const { return tempDir() / "home" / "Library" / "Logs" / "pelto" / "image"; }
    fs::path file(const std::string& name, const std::string& contents = "data")
    {
        const fs::path path = tempDir() / name;
        // The stream is a temporary that closes at the end of this statement, so the contents are
        // on disk before the path is returned. An existing file of that name is overwritten.
        std::ofstream(path) << contents;
        return path;
    }
    static ui::AttributedString mentionOf(const std::string& name, const std::string& jid)
    {
        auto cell = VMPTAtUserCell::create();
        cell->setName(name);
        cell->setJid(jid);
        return cell->attachmentString();
    }
    template <class Cell>
    std::shared_ptr<Cell> cellAt(uint64_t index) const
    {
        // Needs a character at the index. The result is null both when there is no attachment
        // there and when its cell is of another type, so callers can test for either with one
        // check.
        const auto attachment = box->textStorage()->attributesAtIndex(index).attachment;
        return attachment ? std::dynamic_pointer_cast<Cell>(attachment->cell) : nullptr;
    }
    // Runs a drop as the box sees it. With ontoTheBox the box may first refuse it in the prepare
    // step, which ends the drop with false; without it the drop goes straight to the perform step,
    // as for one made on the message list.
    bool drop(const std::vector<ui::PasteboardItem>& items, bool ontoTheBox)
    {
        // One pasteboard serves all drops of a test, so items from the drop before must go first
        // or they would be counted again.
        pasteboard.clearContents();
        pasteboard.writeObjects(items);
        const ui::DraggingInfo info { &pasteboard, {}, ui::DragOperation::Copy };
        if (ontoTheBox && !box->prepareForDragOperation(info))
            return false;
        return box->performDragOperation(info);
    }
    static ui::PasteboardItem fileItem(const fs::path& path)
    {
        ui::PasteboardItem made;
        made.setString("file://" + path.string(), ui::kPasteboardTypeFileURL);
        return made;
    }

    std::shared_ptr<VMChatViewController> pane;
    std::shared_ptr<VMChatInputTextView> box;
    std::shared_ptr<InputBoxOwner> owner;
    ui::Pasteboard pasteboard;
    std::optional<std::string> m_home;
};

TEST_F(VMChatInputTextViewTest, TheChatWindowGivesEachPaneItsOwnMessageBoxWithThePaneAsOwner)
{
    // This test does not call recordOwner(), so the delegate seen here is the one the chat window
    // set.
    EXPECT_EQ(dynamic_cast<VMChatViewController*>(box->delegate().get()), pane.get());
    EXPECT_EQ(box->placeholderType(), 0);
    auto other = chatWindow->createViewControllerWithSessionID("ann@x", false);
    ASSERT_TRUE(other->inputTextView());
    EXPECT_NE(other->inputTextView(), box);
}

TEST_F(VMChatInputTextViewTest, ADraftKeepsTextAndMentionsAndRestoresThemIntoAnEmptyBox)
{
    EXPECT_EQ(box->getSavedString(), "") << "an empty box gives the empty string, not []";
    box->insertText("Hi ");
    // A mention takes up a single character. "Hi " fills indexes 0 to 2, so the mention sits at 3,
    // where the restored text is examined below.
    box->textStorage()->appendAttributedString(mentionOf("Bob", "bob@x"));
    box->textStorage()->appendAttributedString(ui::AttributedString(" there"));
    const std::string draft = box->getSavedString();
    EXPECT_EQ(draft, R"(["Hi ",{"jid":"bob@x","name":"Bob","type":"at"}," there"])");

    // Restoring into another chat's box makes sure that nothing is left over from the first one:
    // what it shows can only come from the draft string.
    auto restored = chatWindow->createViewControllerWithSessionID("ann@x", false)->inputTextView();
    restored->setSavedString(draft);
    EXPECT_EQ(restored->string(), box->string());
    const auto mention = std::dynamic_pointer_cast<VMPTAtUserCell>(
        restored->textStorage()->attributesAtIndex(3).attachment->cell);
    ASSERT_TRUE(mention);
    EXPECT_EQ(mention->name(), "Bob");
    EXPECT_EQ(mention->jid(), "bob@x");
    EXPECT_EQ(restored->textStorage()->attributesAtIndex(0).font->pointSize(), 13);
    // Saving the restored text must give the same string again, so that repeated saving and
    // restoring does not change a draft.
    EXPECT_EQ(restored->getSavedString(), draft);
}

TEST_F(VMChatInputTextViewTest, DraftElementsThatLackWhatTheyNeedAreSkippedAndBadDraftsChangeNothing)
{
    recordOwner();
    const fs::path gone = file("gone.png");
    // The file is created and then removed, which gives a well-formed path that is certain not to
    // exist.
    fs::remove(gone);
    struct Case {
        std::string draft;
        std::string text; // what the box holds after "keep" and the draft
    };
    const std::string attachment = "\xEF\xBF\xBC";
    // Where the draft is an array, the elements that cannot be used are left out and the final
    // string still arrives, so one bad element does not cost the rest. Where it is not an array or
    // does not parse, the box keeps exactly what it had.
    const std::vector<Case> cases {
        { R"([{"type":"emoji","index":20},{"type":"emoji","index":-1},"x"])", "keepx" },
        { R"([{"type":"file","path":")" + gone.string() + R"("},{"type":"at","name":"","jid":"a@x"},"y"])", "keepy" },
        { R"([{"type":"what"},7,null,"z"])", "keepz" },
        { "{", "keep" },
        { R"({"a":1})", "keep" },
        { "42", "keep" },
        { "[]", "keep" },
        { base::test::fileContents(base::test::fuzzCasesDir() / "scenario-deep-nesting.bin"), "keep" },
    };
    for (const auto& c : cases) {
        // Starting from "keep" shows two things: restored text is added behind what is there, and
        // a rejected draft does not clear the box.
        box->setString("keep");
        box->setSavedString(c.draft);
        EXPECT_EQ(box->string(), c.text) << c.draft.substr(0, 40);
    }
    // Drafts read from these files are refused as a whole, so not even a part of one may turn up
    // behind "keep".
    for (const char* name : { "valuejson-dupkey-invalid-utf8.bin", "valuejson-dupkey-lone-surrogate.bin" }) {
        box->setString("keep");
        box->setSavedString(base::test::fileContents(base::test::fuzzCasesDir() / name));
        EXPECT_EQ(box->string(), "keep") << name;
    }

    box->setString("");
    box->setSavedString(R"([{"type":"emoji","index":0}])");
    const auto emoji = cellAt<VMPTEmojiCell>(0);
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->name(), ":smile:");
    EXPECT_EQ(emoji->index(), 0);
    ASSERT_TRUE(emoji->image());
    EXPECT_EQ(emoji->image()->name(), "vm_emoji_0");
    // The last recorded call is checked because the earlier drafts in this test may have left
    // calls of their own in the list.
    EXPECT_EQ(owner->calls.back(), "emoji font") << "the owner gives restored emoji their font";
}

TEST_F(VMChatInputTextViewTest, ARestoredDraftIsScrolledToItsEndOneSecondLater)
{
    std::string lines = "[";
    // The escaped newline is part of the JSON string and becomes a real line break when parsed.
    // Thirty such elements and "end" make 31 lines, enough to be taller than the visible area.
    for (int i = 0; i < 30; ++i)
        lines += "\"line\\n\",";
    lines += "\"end\"]";
    box->setSavedString(lines);
    box->sizeToFit();
    auto clip = std::dynamic_pointer_cast<ui::ClipView>(box->superview());
    ASSERT_TRUE(clip);
    ASSERT_GT(box->frame().size.height, clip->bounds().size.height);
    // Going back to the top first means that any later offset can only come from the delayed
    // scroll.
    clip->scrollToPoint({ 0, 0 });
    // Stopping at 0.9 seconds and then adding 0.1 pins the delay from both sides: nothing has
    // moved before the full second, and the scroll has happened once it is reached.
    advance(0.9);
    EXPECT_EQ(clip->bounds().origin.y, 0);
    advance(0.1);
    EXPECT_GT(clip->bounds().origin.y, 0) << "the end of the text shows";
}

TEST_F(VMChatInputTextViewTest, PicturesAreSavedAsJPEGAtTheFirstFactorThatFitsUnderFreeNames)
{
    // A photograph-like picture too large at 1.0: the first factor that fits,
    // stepped down as the box steps it.
    const ui::ImageRef photo = inputBoxPicture(1400, 1000, 60, 1);
    std::vector<base::Bytes> encodings { *ui::JPEGRepresentation(*photo->bitmap(), 1.0f) };
    // The factor is lowered by repeated float subtraction, as the box does it, because the
    // rounding adds up and a literal such as 0.5f might encode to other bytes. The bound is 0.09
    // and not 0.1 so that rounding cannot drop the last step: nine passes and the 1.0 before them
    // make ten encodings.
    for (float factor = 0.9f; factor > 0.09f; factor -= 0.1f)
        encodings.push_back(*ui::JPEGRepresentation(*photo->bitmap(), factor));
    ASSERT_EQ(encodings.size(), 10u);
    // The picture must be too large at full quality, or the search for a smaller factor would not
    // be exercised.
    ASSERT_GT(encodings[0].size(), 1'000'000u);
    const auto fits = std::find_if(encodings.begin(), encodings.end(),
                                   [](const base::Bytes& data) { return data.size() <= 1'000'000; });
    ASSERT_NE(fits, encodings.end());
    int made = 0;
    const auto first = box->saveImage(photo, &made);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, pictureFolder() / "Screenshot2026_03_14_101500.jpg");
    // The count includes the encoding that fitted: if the one at index 2, factor 0.8, is the first
    // to fit, three were made.
    EXPECT_EQ(made, fits - encodings.begin() + 1);
    EXPECT_EQ(base::test::fileContents(*first), std::string(fits->begin(), fits->end()));

    // Noise never fits: ten encodings, the last one (0.1) written.
    const ui::ImageRef noise = inputBoxPicture(4000, 3000, 255, 2);
    const auto second = box->saveImage(noise, &made);
    ASSERT_TRUE(second);
    // The clock has not moved since the first picture, so the plain name is taken and "(1)" is
    // added in place of overwriting it.
    EXPECT_EQ(*second, pictureFolder() / "Screenshot2026_03_14_101500(1).jpg") << "the same second";
    EXPECT_EQ(made, 10);
    float lastFactor = 0.9f;
    // Eight subtractions from 0.9 arrive at the same rounded 0.1 that the box ends on, which the
    // comparison of bytes below depends on.
    for (int step = 0; step < 8; ++step)
        lastFactor -= 0.1f;
    const auto last = ui::JPEGRepresentation(*noise->bitmap(), lastFactor);
    ASSERT_GT(last->size(), 1'000'000u) << "noise must not fit even at 0.1";
    EXPECT_EQ(base::test::fileContents(*second), std::string(last->begin(), last->end()));
}

TEST_F(VMChatInputTextViewTest, APictureThatCannotBeSavedDropsOutOfTheDraft)
{
    const ui::ImageRef picture = inputBoxPicture(40, 30, 10, 3);
    // The Library folder is a file: the picture folder cannot be made.
    std::ofstream(tempDir() / "home" / "Library") << "not a folder";
    EXPECT_FALSE(box->saveImage(picture));

    box->setString("a");
    ui::TextAttachment pasted;
    // The attachment has an image but no file behind it, so getSavedString() has to save the
    // picture before it can write a path into the draft.
    pasted.image = picture;
    box->textStorage()->appendAttributedString(ui::AttributedString::withAttachment(pasted));
    EXPECT_EQ(box->getSavedString(), R"(["a"])");

    fs::remove(tempDir() / "home" / "Library");
    // Nothing in the box has changed, yet the picture now appears: each call tries the save
    // afresh. The name has no "(1)" because the failed attempts left no file behind.
    const std::string draft = box->getSavedString();
    EXPECT_EQ(draft, R"(["a",{"path":")" + (pictureFolder() / "Screenshot2026_03_14_101500.jpg").string()
                         + R"(","type":"file"}])")
        << "a pasted picture is saved to keep it";
    auto restored = chatWindow->createViewControllerWithSessionID("ann@x", false)->inputTextView();
    restored->setSavedString(draft);
    ASSERT_EQ(restored->textStorage()->length(), 2u);
    const auto attachment = restored->textStorage()->attributesAtIndex(1).attachment;
    ASSERT_TRUE(attachment && attachment->fileWrapper && attachment->image);
    EXPECT_EQ(attachment->fileWrapper->preferredFilename(), "Screenshot2026_03_14_101500.jpg");
    // The attachment now has its file, so the existing path is used. A second save in the same
    // second would have produced a name with "(1)" and a different draft.
    EXPECT_EQ(restored->getSavedString(), draft) << "a picture with its file is not saved again";
}

TEST_F(VMChatInputTextViewTest, DropsSendOrInsertFilesAndRefuseFoldersLargeFilesAndMoreThanFive)
{
    recordOwner();
    std::vector<ui::PasteboardItem> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(fileItem(file("f" + std::to_string(i) + ".txt")));
    // Six items are refused before any of them is looked at by the owner, so the list of calls
    // stays empty.
    EXPECT_FALSE(drop(six, true));
    EXPECT_TRUE(owner->calls.empty());

    const fs::path folder = tempDir() / "album";
    fs::create_directories(folder);
    const fs::path large = file("movie.mov");
    fs::resize_file(large, 600'000'000); // sparse
    // The drop itself counts as accepted although neither item can be sent; the refusals reach the
    // owner as messages. The folder is reported at once and the large file two seconds later,
    // which the steps of 1.9 and 0.1 seconds pin down.
    EXPECT_TRUE(drop({ fileItem(folder), fileItem(large) }, true));
    EXPECT_EQ(owner->calls, (std::vector<std::string> { "folder album" }));
    advance(1.9);
    EXPECT_EQ(owner->calls.size(), 1u);
    advance(0.1);
    EXPECT_EQ(owner->calls, (std::vector<std::string> { "folder album", "large movie.mov" }));

    struct Case {
        const char* name;
        bool sendImmediately; // dropped on the message list
        const char* call;
    };
    // The same p.png goes out as an image when dropped on the box and as a file when it is to be
    // sent at once. An SVG counts as a file even on the box, and the upper-case name checks that
    // its extension is matched in either case.
    const std::vector<Case> cases {
        { "A.SVG", false, "file A.SVG" },
        { "p.png", false, "image p.png" },
        { "p.png", true, "file p.png" },
        { "notes.txt", false, "file notes.txt" },
    };
    for (const auto& c : cases) {
        owner->calls.clear();
        // The cases share one box, so the flag is set anew for each. It is the opposite of
        // ontoTheBox, since a drop on the message list skips the prepare step.
        box->setSendImmediately(c.sendImmediately);
        EXPECT_TRUE(drop({ fileItem(file(c.name)) }, !c.sendImmediately));
        EXPECT_EQ(owner->calls, std::vector<std::string> { c.call }) << c.name;
    }
}

TEST_F(VMChatInputTextViewTest, ADropThatIsNotAllFilesIsPastedIntoTheBox)
{
    recordOwner();
    box->setSendImmediately(true);
    ui::PasteboardItem text;
    text.setString("dropped words", ui::kPasteboardTypeString);
    // One item that is not a file is enough to turn the whole drop into a paste, even with a file
    // beside it. The send-at-once flag, set above, is cleared on the way.
    EXPECT_TRUE(drop({ text, fileItem(file("x.txt")) }, false));
    EXPECT_TRUE(box->isPaste());
    EXPECT_FALSE(box->sendImmediately());
    // Only the first 13 characters, the length of "dropped words", are compared; what the file
    // item adds after them is left open.
    EXPECT_EQ(box->string().substr(0, 13), "dropped words");
}

TEST_F(VMChatInputTextViewTest, ACompletedSlashCommandBecomesAChipUnlessCompletedWithBacktab)
{
    struct Case {
        ui::TextMovement movement;
        bool isFinal;
        bool chip;
    };
    // A chip needs both a final completion and a movement that accepts it. The last case uses Tab,
    // which makes a chip in the first, to show that a completion still being previewed leaves
    // plain text.
    const std::vector<Case> cases {
        { ui::TextMovement::Tab, true, true },     { ui::TextMovement::Return, true, true },
        { ui::TextMovement::Right, true, true },   { ui::TextMovement::Backtab, true, false },
        { ui::TextMovement::Cancel, true, false }, { ui::TextMovement::Tab, false, false },
    };
    for (const auto& c : cases) {
        box->textStorage()->setAttributedString(ui::AttributedString("/gi"));
        box->setSelectedRange({ 3, 0 });
        const base::Range word = box->rangeForUserCompletion();
        EXPECT_EQ(word, (base::Range { 0, 3 }));
        box->insertCompletion("/giphy", word, c.movement, c.isFinal);
        const auto command = cellAt<VMPTCommandCell>(0);
        if (c.chip) {
            ASSERT_TRUE(command) << int(c.movement);
            EXPECT_EQ(command->command(), "/giphy");
            // The whole command shrinks to one attachment character, followed by a space, so the
            // length is 2.
            EXPECT_EQ(box->textStorage()->length(), 2u);
            // string() is UTF-8 and the attachment character takes three bytes in it, so the space
            // starts at byte 3 although it is the second character.
            EXPECT_EQ(box->string().substr(3), " ");
        } else {
            EXPECT_FALSE(command) << int(c.movement);
            EXPECT_EQ(box->string().find("\xEF\xBF\xBC"), std::string::npos);
        }
        if (c.movement == ui::TextMovement::Backtab) {
            EXPECT_EQ(box->string(), "/giphy");
        }
    }
    box->setString("say /gi");
    // Position 7 is the end of "say /gi". The slash is no longer at the start of the text, so the
    // range must not reach back to 0 as it did for "/gi" alone.
    box->setSelectedRange({ 7, 0 });
    EXPECT_NE(box->rangeForUserCompletion().location, 0u) << "elsewhere the word before the cursor";
}

TEST_F(VMChatInputTextViewTest, CommandWClosesTheSessionAndShiftTabMovesToThePreviousKeyView)
{
    recordOwner();
    box->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, ui::KeyCode::W, "W", ui::Modifier::Command));
    EXPECT_EQ(owner->calls, std::vector<std::string> { "close" });

    auto window = chatWindow->window();
    auto field = ui::TextField::create(ui::Rect(0, 0, 50, 20));
    // The field and the pane's view must be in the same window before the box can take the focus
    // and the key view order can lead from one to the other.
    window->contentView()->addSubview(field);
    window->contentView()->addSubview(pane->view());
    // Making the box the field's next key view makes the field the one before it, which gives
    // Shift-Tab somewhere to go.
    field->setNextKeyView(box);
    ASSERT_TRUE(window->makeFirstResponder(box));
    box->setString("abc");
    box->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, ui::KeyCode::Tab, "\t", ui::Modifier::Shift));
    EXPECT_EQ(box->string(), "abc") << "no tab typed";
    EXPECT_NE(window->firstResponder(), std::static_pointer_cast<ui::Responder>(box));
}

TEST_F(VMChatInputTextViewTest, AnEmptyBoxDrawsThePlaceholderOnlyWhenItHasAType)
{
    const auto drawnTexts = [&] {
        // Each call draws into a new context, so operations from an earlier draw cannot be counted
        // again, and filtering by text leaves out anything else the box paints.
        ui::GraphicsContext context;
        box->drawSelfInContext(context);
        std::vector<ui::DrawOperation> texts;
        for (const auto& op : context.operations())
            if (op.kind == ui::DrawOperation::Kind::DrawText && op.text == "Type your message")
                texts.push_back(op);
        return texts;
    };
    EXPECT_TRUE(drawnTexts().empty()) << "type 0";
    box->setPlaceholderType(1);
    const auto texts = drawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Type your message");
    EXPECT_EQ(texts[0].rect.origin, (ui::Point { 10, 4 }));
    EXPECT_EQ(box->myPlaceholderString(), "Type your message");
    // The type is still 1 here, so it is the text alone that hides the placeholder.
    box->setString("x");
    EXPECT_TRUE(drawnTexts().empty()) << "text hides it";
}

} // namespace
} // namespace ptui::test
