// An app card's text, size and hover, from models made by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "VCommonUI/VMColor.h"
#include "base/Strings.h"
#include "chatview/cards/VMPTCommonAppFileCell.h"
#include "chatview/cards/VMPTCommonAppImageCell.h"
#include "chatview/tests/AppCardTestSupport.h"
#include "messaging/VMChatCommonAPI.h"
#include "ui/GraphicsContext.h"
#include "ui/TextContainer.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

using VMPTCommonAppCellTest = ui::test::UITest;

// The text is UTF-16 with U+FFFC for each attachment and U+2029 at each paragraph's end, so the
// indices and lengths in these tests count those characters too.
std::u16string textOf(const VMPTCommonAppCell& card) { return card.textStorage()->characters(); }

// Lists the buttons in the order cardCells gives them. The added mark tells the overflow button
// from an ordinary action that happens to be titled More.
std::vector<std::string> buttonTitles(const VMPTCommonAppCell& card)
{
    std::vector<std::string> titles;
    for (const auto& [index, button] : cardCells<VMPTCommonAppActionCell>(card))
        titles.push_back(button->name().string() + (button->isMoreButton() ? " (more)" : ""));
    return titles;
}

// A character without a paragraph style is read as having the default one, so the helper also
// works on text that was never styled.
double spacingAfterAt(const VMPTCommonAppCell& card, uint64_t index)
{
    return card.textStorage()->attributesAtIndex(index).paragraphStyle.value_or(ui::ParagraphStyle()).paragraphSpacing();
}

// The summary line, its triangle, then one row per attachment (the last one
// spaced 6 below) right after it.
TEST_F(VMPTCommonAppCellTest, AttachmentsShowAsASummaryWithTheirCountAndSizeThenOneRowEach)
{
    struct Case {
        std::vector<int64_t> sizes;
        std::u16string summary;
    };
    // Sizes a bot states beyond any real file add up to the largest total
    // rather than wrapping around.
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    // The expected text comes from the formatter itself, so the case checks that the sum stops at
    // the largest value, not how so large a size is written.
    const std::u16string hugeTotal = base::utf8ToUtf16(VMChatCommonAPI::formattedSizeStringWith(uint64_t(kHuge)));
    // One file of 2048 bytes gives the singular word and 2KB; two of 1048576 add up to 2097152,
    // shown as 2.00MB with the plural.
    for (const Case& c : { Case { { 2048 }, u"1 Attachment (2KB)" },
                           Case { { 1048576, 1048576 }, u"2 Attachments (2.00MB)" },
                           Case { { kHuge, kHuge }, u"2 Attachments (" + hugeTotal + u")" } }) {
        CardModel model;
        for (size_t i = 0; i < c.sizes.size(); ++i)
            model.attachment("file" + std::to_string(i), c.sizes[i]);
        auto card = model.cell();
        const std::u16string text = textOf(*card);
        // The 2 stands for the triangle's attachment character and the paragraph end. The summary
        // "1 Attachment (2KB)" has 18 characters, so its rows start at 20.
        const uint64_t rows = c.summary.size() + 2;
        ASSERT_EQ(text.substr(0, rows), c.summary + u"\uFFFC\u2029") << base::utf16ToUtf8(c.summary);
        EXPECT_TRUE(std::dynamic_pointer_cast<VMPTCommonAppExpandCell>(card->getCellAtIndex(int64_t(c.summary.size())))->isExpanded());
        // A row is two characters, the file's attachment and its paragraph end, so two files make
        // a range of length 4.
        EXPECT_EQ(card->attachementRange(), (base::Range { rows, 2 * c.sizes.size() }));
        const auto files = cardCells<VMPTCommonAppFileCell>(*card);
        ASSERT_EQ(files.size(), c.sizes.size());
        for (size_t i = 0; i < files.size(); ++i) {
            // With the summary "2 Attachments (2.00MB)" of 22 characters the rows start at 24,
            // which puts the files at 24 and 26.
            EXPECT_EQ(files[i].first, rows + 2 * i);
            EXPECT_EQ(files[i].second->fileName()->string(), "file" + std::to_string(i));
            EXPECT_EQ(files[i].second->fileDescription()->string(), "about file" + std::to_string(i));
            EXPECT_EQ(spacingAfterAt(*card, files[i].first), i + 1 == files.size() ? 6 : 1);
        }
        EXPECT_EQ(text.substr(rows + 2 * c.sizes.size()), u"\u2029") << "the empty action row ends the card";
    }
}

// The first actions block shows up to its limit; the last shown button is
// More while actions remain after it (an action without a title counts as one).
TEST_F(VMPTCommonAppCellTest, TheActionRowShowsActionsUpToTheLimitWithMoreForTheRest)
{
    // One character over what a title may have: 30 are kept and three dots follow.
    const std::string longTitle(31, 'x');
    struct Case {
        std::vector<std::string> actions;
        int32_t limited;
        std::vector<std::string> shown;
    };
    // Four actions with a limit of 3 leave two places for actions, as More takes the third;
    // exactly three fit without it. An untitled action left over after the limit still brings in
    // More, so C gives way, while an untitled one at the front is passed over without using a
    // place.
    for (const Case& c : {
             Case { { "A", "B", "C", "D" }, 3, { "A", "B", "More (more)" } },
             Case { { "A", "B", "C" }, 3, { "A", "B", "C" } },
             Case { { "A", "B", "C", "" }, 3, { "A", "B", "More (more)" } },
             Case { { "", "A", "B" }, 2, { "A", "B" } },
             Case { { "1", "2", "3", "4", "5", "6", "7", "8", "9" }, 6, { "1", "2", "3", "4", "5", "More (more)" } },
             Case { { longTitle }, 6, { std::string(30, 'x') + "..." } },
         }) {
        auto card = CardModel().actions(c.actions, c.limited).cell();
        EXPECT_EQ(buttonTitles(*card), c.shown) << c.actions.size() << " actions, limit " << c.limited;
    }
    // Each button is its attachment and four spaces; the row ends the card.
    auto card = CardModel().actions({ "A", "B" }).cell();
    // Each button takes five characters, so the second one sits at index 5 and the whole row is 11
    // long.
    EXPECT_EQ(textOf(*card), u"\uFFFC    \uFFFC    \u2029");
    EXPECT_EQ(cardCells<VMPTCommonAppActionCell>(*card)[1].second->event(), "cmd B");
}

// A field with only a label runs on into what follows; a linked message
// carries its address and the link colour.
TEST_F(VMPTCommonAppCellTest, FieldsAndMessagesMakeTheirParagraphsAndLinks)
{
    auto card = CardModel()
                    .head("Build")
                    .field(std::string("Owner"), std::nullopt)
                    .field(std::string("State"), std::string("green"))
                    .message("details", std::string("https://a.example/1"))
                    .cell();
    const std::u16string text = textOf(*card);
    // Owner has no value and so no paragraph end, which is why State follows on the same line. The
    // last separator, after the one that closes the message, is the empty action row.
    EXPECT_EQ(text, u"Build\u2029Owner:   State:   green\u2029details\u2029\u2029");
    // Five letters and the paragraph end: the head's range includes its separator.
    EXPECT_EQ(card->headRange(), (base::Range { 0, 6 }));
    const uint64_t details = text.find(u"details");
    const auto linked = card->textStorage()->attributesAtIndex(details);
    EXPECT_EQ(linked.customValue("link").stringValue(), "https://a.example/1");
    EXPECT_TRUE(linked.foregroundColor->isEqualToColor(*VMColor::colorWithRGBString("0E71EB")));
    // The link must cover the message alone, so the field value just before it is checked to have
    // none.
    EXPECT_TRUE(card->textStorage()->attributesAtIndex(text.find(u"green")).customValue("link").isNull());
}

// The card is the list's width less 80, at most 500, and as high as its text and 4.
TEST_F(VMPTCommonAppCellTest, TheCardTakesTheListsWidthLess80UpTo500)
{
    auto card = CardModel().head("Build").message("A line of text that is long enough to wrap in a narrow card.").cell();
    struct Case {
        double container;
        double width;
    };
    // 400 less 80 is 320. 700 less 80 would be 620 and is held at 500, and 580 lands exactly on
    // the limit.
    for (const Case& c : { Case { 400, 320 }, Case { 700, 500 }, Case { 580, 500 } }) {
        auto container = ui::TextContainer::create({ c.container, 10000 });
        // Besides returning the frame, the call stores its size in the card, which cellSize is
        // compared with below.
        const ui::Rect frame = card->cellFrameForTextContainer(container.get(), {}, {}, 0);
        EXPECT_EQ(frame.size.width, c.width) << c.container;
        EXPECT_EQ(frame.size.height, card->stringHeightForFixedWidth(c.width) + 4) << c.container;
        EXPECT_EQ(card->cellSize(), frame.size);
    }
    EXPECT_EQ(VMPTCommonAppCell::create()->stringHeightForFixedWidth(300), 16) << "a card without a model";
}

// A card of buttons only hovers the button under the pointer, from index 0.
TEST_F(VMPTCommonAppCellTest, TheButtonUnderThePointerIsHoveredUntilThePointerLeavesIt)
{
    auto card = CardModel().actions({ "A", "B" }).cell();
    // Lays the card out at a known width first, because the points asked for below depend on where
    // its characters are.
    card->cellFrameForTextContainer(ui::TextContainer::create({ 700, 10000 }).get(), {}, {}, 0);
    const auto buttons = cardCells<VMPTCommonAppActionCell>(*card);
    ASSERT_EQ(buttons.size(), 2u);
    auto& [first, a] = buttons[0];
    auto& [second, b] = buttons[1];
    ASSERT_EQ(first, 0u);

    bool changed = false;
    EXPECT_TRUE(card->shouldDoSomeAtPoint(pointOfCardCharacter(*card, first), &changed));
    EXPECT_TRUE(changed && a->isHover());
    EXPECT_EQ(card->lastHoverIndex(), 0);
    // Reset by hand, so that the true left by the first call cannot be taken for the second call's
    // answer.
    changed = false;
    card->shouldDoSomeAtPoint(pointOfCardCharacter(*card, first), &changed);
    EXPECT_FALSE(changed) << "still over the same button";
    card->shouldDoSomeAtPoint(pointOfCardCharacter(*card, second), &changed);
    // Moving straight from one button to the other must do both halves in one call: the old one
    // loses its hover and the new one gains it.
    EXPECT_TRUE(changed && !a->isHover() && b->isHover());
    card->mouseExisted();
    EXPECT_FALSE(b->isHover());
    // Leaving the card clears the button's hover but keeps the remembered index, here 5. The next
    // call, at a point on no glyph, is what sets it to -1.
    EXPECT_EQ(card->lastHoverIndex(), int64_t(second));
    EXPECT_TRUE(card->shouldDoSomeAtPoint({ 1000, 1000 }, &changed));
    EXPECT_EQ(card->lastHoverIndex(), -1) << "on no glyph";
    EXPECT_FALSE(a->isHover() || b->isHover());
}

// The head's band, the text inset by (10, 8) (and the container's padding),
// and the border, in the selected colour while the card is selected.
TEST_F(VMPTCommonAppCellTest, TheCardDrawsItsHeadBandItsTextAndItsBorder)
{
    using Kind = ui::DrawOperation::Kind;
    auto card = CardModel().head("Build").message("done").cell();
    card->cellFrameForTextContainer(ui::TextContainer::create({ 700, 10000 }).get(), {}, {}, 0);
    const ui::Rect frame(20, 30, 500, 100);
    for (bool selected : { false, true }) {
        card->setIsSelected(selected);
        // A new context for each turn, so the operations of the unselected drawing are not counted
        // with those of the selected one.
        ui::GraphicsContext context;
        {
            // Makes the context current for as long as the block lasts, since drawWithFrame is not
            // handed one.
            ui::GraphicsContext::CurrentScope scope(&context);
            card->drawWithFrame(frame, nullptr);
        }
        const auto& ops = context.operations();
        // The order matters as well as the count: the band comes first so that the head's text
        // lies on it, and the border last so that nothing is drawn over it.
        ASSERT_EQ(ops.size(), 4u);
        EXPECT_EQ(ops[0].kind, Kind::FillPath);
        EXPECT_TRUE(ops[0].color->isEqualToColor(*VMColor::colorWithRGBString("EFEFEF")));
        EXPECT_EQ(ops[0].path->bounds().origin, frame.origin);
        EXPECT_EQ(ops[0].path->bounds().size.width, frame.size.width);
        EXPECT_EQ(ops[1].text, "Build");
        // 20 for the frame, 10 for the inset and 5 for the container's padding, so the text starts
        // at 35.
        EXPECT_EQ(ops[1].rect.origin.x, frame.origin.x + 10 + 5);
        EXPECT_GE(ops[1].rect.origin.y, frame.origin.y + 8);
        EXPECT_EQ(ops[2].text, "done");
        EXPECT_EQ(ops[3].kind, Kind::StrokePath);
        // The outline runs 1 inside the frame on each side: for this frame, origin (21, 31) and
        // size 498 by 98.
        EXPECT_EQ(ops[3].path->bounds(), ui::rectInset(frame, 1, 1));
        const auto border = selected ? ui::Color::colorWithDeviceRed(55 / 255.0, 135 / 255.0, 235 / 255.0, 0.8)
                                     : VMColor::colorWithRGBString("EFEFEF");
        EXPECT_TRUE(ops[3].color->isEqualToColor(*border)) << selected;
    }
}

} // namespace
} // namespace ptui::test
