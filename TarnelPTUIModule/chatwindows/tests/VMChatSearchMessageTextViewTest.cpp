// A message hit of the chat search as text, over the simulated messenger:
// name lines once per sender, highlighted matches that stay inside the text,
// emoji runs and mentions of the sender checked before they are applied,
// selections without paragraph ends, links that open a chat, pictures.
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/test/NotificationRecorder.h"
#include "business/MessageStyleRecords.h"
#include "chatwindows/VMChatSearchMessageTextView.h"
#include "chatwindows/tests/ChatWindowTestSupport.h"
#include "core/VMMessageAdapter.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Menu.h"

namespace ptui::test {
namespace {

// U+2029 in UTF-8. It takes three bytes in the string but one position in the text view, so "Bob"
// with its end fills positions 0 to 3. The indexes in the tests below count this way.
constexpr const char* kSearchHitParagraphEnd = "\xE2\x80\xA9";

class VMChatSearchMessageTextViewTest : public ChatWindowTest {
protected:
    // The chats give the two jids their display names. Without them "bob@x" would be an unknown
    // sender and "@Ann" would have no name to match.
    void SetUp() override
    {
        ChatWindowTest::SetUp();
        chat("bob@x", "Bob");
        chat("ann@x", "Ann");
        hit = VMChatSearchMessageTextView::create(ui::Rect(0, 0, 400, 300));
    }
    // Type 0 is used for text and type 1 for a picture. The fixed id "m1" is what the picture test
    // later finds on its cell.
    static std::shared_ptr<VMMessageAdapter> textMessage(const std::string& body, int32_t type = 0)
    {
        auto message = VMMessageAdapter::init();
        message->m_msgType = type;
        message->m_msgBody = body;
        message->m_msgID = "m1";
        return message;
    }
    // The end is exclusive: a run from 0 to 2 covers the two characters of ":)". The index picks
    // the entry in the emoji table.
    static MessageStyleItem_s emojiRun(int32_t start, int32_t end, int32_t index)
    {
        MessageStyleItem_s run;
        run.start = start;
        run.end = end;
        run.emojiIndex = index;
        return run;
    }
    // Gives null for an ordinary character, so a test can ask for a cell without first knowing
    // whether the text there was replaced.
    std::shared_ptr<ui::TextAttachmentCell> cellAt(uint64_t index) const
    {
        const auto attachment = hit->textStorage()->attributesAtIndex(index).attachment;
        return attachment ? attachment->cell : nullptr;
    }
    // A character without a background has a null colour, which counts as not highlighted and must
    // not be dereferenced.
    static bool isHighlight(const ui::ColorRef& color)
    {
        return color && color->isEqualToColor(*ui::Color::colorWithCalibratedRed(1, 240 / 255.0, 180 / 255.0, 1));
    }

    std::shared_ptr<VMChatSearchMessageTextView> hit;
};

TEST_F(VMChatSearchMessageTextViewTest, ASenderGetsOneNameLineUntilTheRowIsClearedAndTheUserIsMe)
{
    hit->addnameWithJID(std::string("bob@x"));
    // The same sender straight after itself adds no second line, as the string checked next still
    // holds one "Bob".
    hit->addnameWithJID(std::string("bob@x"));
    EXPECT_EQ(hit->string(), std::string("Bob") + kSearchHitParagraphEnd);
    EXPECT_TRUE(hit->textStorage()->valueOfAttribute(VMChatSearchMessageTextView::kAvatarAttribute, 0)
                    .objectAs<ui::Image>())
        << "a letter picture of the name";
    EXPECT_EQ(hit->textStorage()->attributesAtIndex(0).paragraphStyle->paragraphSpacingBefore(), 3);

    // Forgetting the last sender is what lets the next call write Bob's name again, although the
    // text still ends with it.
    hit->setLastJid(std::nullopt);
    hit->addnameWithJID(std::string("bob@x"));
    hit->addnameWithJID(std::string("me@x"));
    // An empty jid adds no line at all, which is why the expected text ends with "Me".
    hit->addnameWithJID(std::string(""));
    EXPECT_EQ(hit->string(), std::string("Bob") + kSearchHitParagraphEnd + "Bob" + kSearchHitParagraphEnd + "Me"
                                 + kSearchHitParagraphEnd);
    // The first name and its end fill 0 to 3, so 5 lies in the second "Bob". Name lines after the
    // first get 12 points of space above them, the first only 3.
    EXPECT_EQ(hit->textStorage()->attributesAtIndex(5).paragraphStyle->paragraphSpacingBefore(), 12);

    // Counted just before the call, because only the difference made by this one sender matters.
    const size_t asked = calls().count(&IVelaMessenger::RefreshBuddyVCard);
    hit->addnameWithJID(std::string("nobody@x"));
    EXPECT_EQ(calls().count(&IVelaMessenger::RefreshBuddyVCard), asked + 1) << "an unknown sender's card is asked for";
}

TEST_F(VMChatSearchMessageTextViewTest, MatchesInsideTheHitAreHighlightedAndRangesPastItIgnored)
{
    struct Case {
        base::Range range;
        bool painted;
    };
    // "hello world" has 11 characters. A match from 6 with length 5 ends exactly at 11 and is
    // painted; with length 7 it would end at 13 and is dropped as a whole, not cut back to the
    // text.
    const std::vector<Case> cases {
        { { 6, 5 }, true },  // "world", up to the text's end
        { { 0, 5 }, true },  // "hello"
        { { 6, 7 }, false }, // past the end
        { { base::kNotFound, 1 }, false },
        { { 20, 1 }, false },
    };
    for (const auto& c : cases) {
        hit->setString("");
        hit->addContent("hello world", { c.range });
        // Starts past the text are moved to 10, the last character, so the lookup stays in range.
        // For 20 and kNotFound this checks that the end of the text stayed unpainted.
        const uint64_t at = std::min<uint64_t>(c.range.location, 10);
        EXPECT_EQ(isHighlight(hit->textStorage()->attributesAtIndex(at).backgroundColor), c.painted)
            << c.range.location << "," << c.range.length;
    }
    hit->setString("");
    // An empty body with a match must add nothing, though the range would reach one character past
    // it.
    hit->addContent("", { { 0, 1 } });
    EXPECT_EQ(hit->string(), "");
}

TEST_F(VMChatSearchMessageTextViewTest, EmojiRunsOfTheSenderAreAppliedOnlyInsideTheTextAndTheTable)
{
    struct Case {
        std::vector<MessageStyleItem_s> runs;
        std::string text; // what stays as characters
    };
    // U+FFFC, the object replacement character, which holds the place of an attachment. A whole
    // emoji or mention becomes this one character.
    const std::string chip = "\xEF\xBF\xBC";
    // In the six characters of the body ":)" takes 0 to 2 and ":(" 4 to 6. Index 20 lies outside
    // the emoji table while 5 lies inside. The second case is refused run by run: negative start,
    // end before start, end 7 past the text, negative index. A refused run leaves its characters
    // and does not stop the others.
    const std::vector<Case> cases {
        { { emojiRun(0, 2, 0), emojiRun(4, 6, 20) }, chip + "  :(" },
        { { emojiRun(-1, 2, 0), emojiRun(2, 1, 0), emojiRun(0, 7, 0), emojiRun(0, 2, -1) }, ":)  :(" },
        { { emojiRun(0, 2, 0), emojiRun(4, 6, 5) }, chip + "  " + chip },
    };
    for (const auto& c : cases) {
        MessageExtension_s extension { c.runs };
        auto message = textMessage(":)  :(");
        // The message gets a plain pointer to the extension, which lives only for this pass of the
        // loop. The message must therefore not be used after the pass.
        message->m_extention = &extension;
        hit->setString("");
        hit->addTextMessageContent(message, {});
        EXPECT_EQ(hit->string(), c.text + kSearchHitParagraphEnd);
        // True when the text begins with the placeholder. In the case where every run is refused,
        // position 0 is a plain ":" and has no cell to look at.
        if (c.text.rfind(chip, 0) == 0) {
            const auto emoji = std::dynamic_pointer_cast<VMPTEmojiCell>(cellAt(0));
            ASSERT_TRUE(emoji);
            EXPECT_EQ(emoji->name(), ":smile:");
            EXPECT_EQ(emoji->index(), 0);
        }
    }
}

TEST_F(VMChatSearchMessageTextViewTest, MentionsBecomeChipsAndEveryoneIsAll)
{
    auto message = textMessage("hi @Ann and @everyone");
    // "gone@x" has no chat and no name in the text. It must yield no chip and must not keep Ann's
    // mention from becoming one.
    message->m_atList = std::vector<std::string> { "ann@x", "gone@x" };
    message->m_atEveryone = true;
    hit->addTextMessageContent(message, {});
    const std::string chip = "\xEF\xBF\xBC";
    EXPECT_EQ(hit->string(), "hi " + chip + " and " + chip + kSearchHitParagraphEnd);
    // Each chip counts as one position: "hi " takes 0 to 2, Ann's chip 3, " and " 4 to 8, and the
    // chip for everyone 9.
    const auto ann = std::dynamic_pointer_cast<VMPTAtUserCell>(cellAt(3));
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->name(), "@Ann");
    EXPECT_EQ(ann->jid(), "ann@x");
    const auto all = std::dynamic_pointer_cast<VMPTAtUserCell>(cellAt(9));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->name(), "@all");
    EXPECT_EQ(all->jid(), VMChatSearchMessageTextView::kEveryoneJID);
}

TEST_F(VMChatSearchMessageTextViewTest, TheHitAmongItsContextIsMarkedAndItsMatchesHighlighted)
{
    hit->addTextMessageContent(textMessage("before"), {});
    // Having matches is what sets the hit apart from the messages around it. The first range is
    // "hit"; the second would end at 13 in a body of 7 characters and is ignored.
    hit->addTextMessageContent(textMessage("the hit"), { { 4, 3 }, { 4, 9 } });
    // "before" and its end take 0 to 6, so the hit's body runs from 7 to 13 and its end is 14. The
    // matched word begins at 7 + 4 = 11.
    const auto& storage = hit->textStorage();
    EXPECT_FALSE(storage->attributesAtIndex(0).backgroundColor);
    EXPECT_TRUE(storage->attributesAtIndex(7).backgroundColor) << "the hit's body";
    EXPECT_TRUE(isHighlight(storage->attributesAtIndex(11).backgroundColor));
    EXPECT_FALSE(storage->attributesAtIndex(14).backgroundColor) << "not its separator";
}

TEST_F(VMChatSearchMessageTextViewTest, ASelectionOverParagraphsIsCutAtTheirEndsWithoutSeparators)
{
    // Twelve positions in all, with paragraph ends at 3, 7 and 11.
    hit->setString(std::string("one") + kSearchHitParagraphEnd + "two" + kSearchHitParagraphEnd + "six"
                   + kSearchHitParagraphEnd);
    struct Case {
        base::Range requested;
        std::vector<base::Range> selected;
    };
    // A request from 1 with length 5 covers "ne", an end and "tw", so it splits into {1,2} and
    // {4,2}. One from 4 with length 4 just loses its closing end. An empty range is a caret and is
    // kept, not dropped as an empty piece.
    const std::vector<Case> cases {
        { { 0, 12 }, { { 0, 3 }, { 4, 3 }, { 8, 3 } } },
        { { 1, 5 }, { { 1, 2 }, { 4, 2 } } },
        { { 4, 4 }, { { 4, 3 } } },
        { { 5, 0 }, { { 5, 0 } } },
    };
    for (const auto& c : cases) {
        hit->setSelectedRange(c.requested);
        EXPECT_EQ(hit->selectedRanges(), c.selected) << c.requested.location << "," << c.requested.length;
    }
}

TEST_F(VMChatSearchMessageTextViewTest, ALinkOpensAChatAndNoMenuShows)
{
    // Made before the click, so that the notification is posted while the recorder is listening.
    base::test::NotificationRecorder notes({ VMChatSearchMessageTextView::kFriendDoubleClick });
    // The view comes with a delegate, as none is set here. The link and menu calls below go
    // straight to it.
    ASSERT_TRUE(hit->delegate());
    EXPECT_TRUE(hit->delegate()->clickedOnLink(*hit, "ann@x", 0));
    const auto posted = notes.notifications(VMChatSearchMessageTextView::kFriendDoubleClick);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ((*posted[0].userInfo())["JID"].stringValue(), "ann@x");
    const auto click = ui::Event::mouseEvent(ui::EventType::RightMouseDown, { 1, 1 });
    // Null is expected even though a menu is passed in, which is how the view suppresses it.
    EXPECT_FALSE(hit->delegate()->menuForEvent(*hit, ui::Menu::create(), *click, 0));
}

TEST_F(VMChatSearchMessageTextViewTest, APictureWithoutPreviewOrFileShowsThePlaceholder)
{
    auto picture = textMessage("", 1);
    // Marked as downloaded while the path below leads to no file. The flag alone must not be
    // believed, or the cell would end up without an image.
    picture->m_isFileDownloaded = true;
    picture->m_localFilePath = (tempDir() / "missing.jpg").string();
    hit->addTextMessageContent(picture, {});
    const auto cell = std::dynamic_pointer_cast<VMPTIMImageCell>(cellAt(0));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->image());
    EXPECT_EQ(cell->image()->name(), "image_placeholder");
    EXPECT_EQ(cell->messageID(), "m1");
    // One placeholder character for the picture and one paragraph end.
    EXPECT_EQ(hit->textStorage()->length(), 2u);
}

TEST_F(VMChatSearchMessageTextViewTest, NameLinesDrawTheirAvatarsInCircles)
{
    hit->addnameWithJID(std::string("bob@x"));
    hit->addContent("hello", {});
    ui::GraphicsContext context;
    hit->drawSelfInContext(context);
    size_t avatars = 0;
    // An avatar is told from other pictures by its size of 32 by 32. One name line must give one
    // of them, and the message under it none.
    for (const auto& op : context.operations())
        if (op.kind == ui::DrawOperation::Kind::DrawImage && op.rect.size == ui::Size(32, 32))
            ++avatars;
    EXPECT_EQ(avatars, 1u);
}

} // namespace
} // namespace ptui::test
