// The chat cells' shared behaviour (hover, attachment, sizes that follow
// their content), the link marking of message text and the date category.
#include <gtest/gtest.h>

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VMPTAppIntegrationCell.h"
#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTIMHeaderCell.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VMUtil.h"
#include "base/DateFormatter.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/test/UITest.h"

namespace {

using VMChatCellsTest = ui::test::UITest;

TEST_F(VMChatCellsTest, ACellTakesTheHoverInsideItsSizeAndStandsInItsAttachment)
{
    auto cell = VMPTNewIMHeaderCell::create();
    bool changed = false;
    // The out flag reports a change of hover, not the hover itself: the first point inside sets
    // it, and a second point inside returns true again but clears the flag.
    EXPECT_TRUE(cell->shouldDoSomeAtPoint({ 10, 10 }, &changed));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(cell->shouldDoSomeAtPoint({ 11, 10 }, &changed));
    EXPECT_FALSE(changed) << "still hovered: nothing to redraw";
    // One unit past the width of kSize counts as outside, which ends the hover and so raises the
    // flag once more.
    EXPECT_FALSE(cell->shouldDoSomeAtPoint({ VMPTIMHeaderCell::kSize.width + 1, 10 }, &changed));
    EXPECT_TRUE(changed);
    // The flag is optional, so a caller that does not care about redrawing may pass null. The
    // hover set here gives mouseExisted() something to clear.
    cell->shouldDoSomeAtPoint({ 1, 1 }, nullptr);
    cell->mouseExisted();
    EXPECT_FALSE(cell->isHovered());

    const ui::AttributedString text = cell->attachmentString();
    EXPECT_EQ(text.length(), 1u);
    // The one character of the string carries an attachment that refers back to this same cell,
    // and its size is the cell's own, so text layout reserves exactly the room the cell needs.
    EXPECT_EQ(text.attributesAtIndex(0).attachment->cell, cell);
    EXPECT_EQ(text.attributesAtIndex(0).attachment->size(), VMPTIMHeaderCell::kSize);

    EXPECT_EQ(cell->tooltip(), "");
    cell->setEditTime(base::Date(0));
    // The expected text goes through the same formatter with the same pattern, so the comparison
    // holds in whatever time zone the test runs.
    EXPECT_EQ(cell->tooltip(), "Edited " + VMDateAdditions::stringWithPattern(base::Date(0), "hh:mm a"));
}

TEST_F(VMChatCellsTest, CellSizesFollowTheirContent)
{
    // A picture larger than the limit shrinks with its proportions kept: 480 by 120 becomes
    // kMaxSide wide, and the height halves from 120 to 60. The 40 by 30 picture below is within
    // the limit and is not enlarged.
    auto picture = VMPTIMImageCell::initImageCell(ui::Image::imageWithSize({ 480, 120 }));
    EXPECT_EQ(picture->cellSize(), (ui::Size { VMPTIMImageCell::kMaxSide, 60 }));
    EXPECT_EQ(VMPTIMImageCell::initImageCell(ui::Image::imageWithSize({ 40, 30 }))->cellSize(), (ui::Size { 40, 30 }));

    auto snippet = VMPTCodeSnippetCell::create();
    snippet->initContent(ui::AttributedString("a\nb\nc"));
    const double threeLines = snippet->cellSize().height;
    snippet->initContent(ui::AttributedString("1\n2\n3\n4\n5\n6\n7\n8"));
    // Three lines against eight: the eight are cut to five, so the heights differ by 5 - 3 = 2
    // lines. Taking the difference cancels whatever fixed height surrounds the text.
    EXPECT_EQ(snippet->cellSize().height - threeLines, 2 * VMPTCodeSnippetCell::kLineHeight) << "at most five lines";

    auto card = VMPTAppIntegrationCell::create();
    // U+2029 is the Unicode paragraph separator, so this body holds two paragraphs, each one
    // ended.
    card->setBody(ui::AttributedString("A\u2029B\u2029"));
    EXPECT_GT(card->cellSize().height, VMPTAppIntegrationCell::kFrameHeight);
}

TEST_F(VMChatCellsTest, AFileCellsTwoActionsLieApartInsideTheCellAndFollowItsWidth)
{
    auto cell = VMPTSendFileCell::create();
    const ui::Rect bounds({ 0, 0 }, cell->cellSize());
    EXPECT_TRUE(ui::rectContainsRect(bounds, cell->firstActionRect()));
    EXPECT_TRUE(ui::rectContainsRect(bounds, cell->nextActionRect()));
    EXPECT_FALSE(ui::rectIntersects(cell->firstActionRect(), cell->nextActionRect()));
    EXPECT_GT(cell->firstActionRect().origin.x, cell->nextActionRect().origin.x) << "the first action at the right end";
    const double first = cell->firstActionRect().origin.x;
    // The first action keeps its distance from the right edge: a cell 100 wider moves its
    // rectangle by exactly 100. The rectangles must therefore be asked for again after a resize.
    cell->setCellSize({ bounds.size.width + 100, bounds.size.height });
    EXPECT_EQ(cell->firstActionRect().origin.x, first + 100);
}

TEST_F(VMChatCellsTest, ASnippetsRegionsFollowWhatItShows)
{
    auto snippet = VMPTCodeSnippetCell::create();
    snippet->initContent(ui::AttributedString("1\n2\n3\n4\n5"));
    // The points in the table are counted back from this height, because the bars for the download
    // tip and for the hidden lines lie at the lower end of the cell.
    const double height = snippet->cellSize().height;
    struct Case {
        uint64_t hiddenLines;
        bool downloadTip;
        ui::Point point;
        bool title, download, viewMore;
    };
    // With three hidden lines and the tip both on, the last bar is "view more" and the download
    // bar sits one kBarHeight before it. With the tip alone, the download bar takes the last
    // place. With neither, the same point hits nothing. The last two rows lie just outside the
    // width and above the top, where no region may answer.
    const Case cases[] = {
        { 0, false, { 10, 5 }, true, false, false },
        { 3, false, { 10, height - 5 }, false, false, true },
        { 0, false, { 10, height - 5 }, false, false, false },
        { 3, true, { 10, height - VMPTCodeSnippetCell::kBarHeight - 5 }, false, true, false },
        { 0, true, { 10, height - 5 }, false, true, false },
        { 3, true, { 10, height - 5 }, false, false, true },
        { 3, true, { VMPTCodeSnippetCell::kWidth + 1, height - 5 }, false, false, false },
        { 3, true, { 10, -1 }, false, false, false },
    };
    for (const auto& c : cases) {
        // One snippet serves all rows, so both settings are written each time and nothing is
        // carried over from the row before.
        snippet->setLinesNumber(c.hiddenLines);
        snippet->setNeedShowDownloadUI(c.downloadTip);
        EXPECT_EQ(snippet->isPointOnTitle(c.point), c.title) << c.point.x << "," << c.point.y;
        EXPECT_EQ(snippet->isPointOnDownload(c.point), c.download) << c.point.x << "," << c.point.y;
        EXPECT_EQ(snippet->isPointOnViewMore(c.point), c.viewMore) << c.point.x << "," << c.point.y;
    }
}

TEST_F(VMChatCellsTest, WebAddressesInTextBecomeLinks)
{
    struct Case {
        const char* text;
        // An index in characters, not bytes. In the last row two accented letters take two bytes
        // each in UTF-8, yet the address starts at 4.
        uint64_t at;
        std::optional<std::string> link;
    };
    const Case cases[] = {
        { "see https://a.example/x.", 4, "https://a.example/x" },
        { "see https://a.example/x.", 23, std::nullopt },
        { "HTTP://A.example", 0, "HTTP://A.example" },
        { "go www.b.example\u2028now", 3, "http://www.b.example" },
        { "go www.b.example\u2028now", 17, std::nullopt },
        { "plain http:// text", 6, std::nullopt },
        { "\u00e9t\u00e9 https://c.example", 4, "https://c.example" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui::AttributedString text(c.text);
        VMUtil::parseURLs(text);
        EXPECT_EQ(text.attributesAtIndex(c.at).link, c.link);
    }
}

TEST_F(VMChatCellsTest, DaysCompareByCalendarDay)
{
    base::DateFormatter parse;
    parse.setDateFormat("yyyy-MM-dd HH:mm");
    // The first two times are 23 hours 40 minutes apart but share a day; the last two are only ten
    // minutes apart and do not. A comparison by elapsed time would get both wrong.
    const base::Date morning = *parse.dateFromString("2026-03-04 00:10");
    const base::Date night = *parse.dateFromString("2026-03-04 23:50");
    const base::Date next = *parse.dateFromString("2026-03-05 00:00");
    EXPECT_TRUE(VMDateAdditions::isSameDayWithDate(morning, night));
    EXPECT_FALSE(VMDateAdditions::isSameDayWithDate(night, next));
    EXPECT_EQ(VMDateAdditions::stringWithPattern(night, "MM/dd/yyyy"), "03/04/2026");
}

} // namespace

namespace {

TEST_F(VMChatCellsTest, ATokenIsAsWideAsItsTitle)
{
    auto mention = VMPTAtUserCell::create();
    mention->setTitle("@Al");
    const double shortWidth = mention->cellSize().width;
    mention->setTitle("@Alexandra Longname");
    EXPECT_GT(mention->cellSize().width, shortWidth);
    // Even the shortest title must leave room beyond the padding, so the width really includes the
    // text.
    EXPECT_GT(shortWidth, VMPTTokenCell::kPadding);
    EXPECT_EQ(mention->cellSize().height, VMPTTokenCell::kHeight);
}

} // namespace

namespace {

TEST_F(VMChatCellsTest, TokensShowTheTextTheyStandFor)
{
    auto mention = VMPTAtUserCell::create();
    // Neither test cell is given a title directly: setting the name or the command is what fills
    // it.
    mention->setName("@Ann");
    EXPECT_EQ(mention->title(), "@Ann");
    auto command = VMPTCommandCell::create();
    command->setCommand("/help");
    EXPECT_EQ(command->title(), "/help");

    // An emoji cell is as large as its picture; without one, a token's height square.
    auto plain = VMPTEmojiCell::createImageCell(nullptr);
    EXPECT_EQ(plain->cellSize().height, VMPTTokenCell::kHeight);
    // A cell created from an image alone carries no emoji code and does not count as added from
    // the panel.
    EXPECT_FALSE(plain->addByPanel());
    EXPECT_FALSE(plain->emojiCode());
}

TEST_F(VMChatCellsTest, AnInvitedContactsTokenLooksAsItsStyleSays)
{
    // Each call uses a fresh cell and a fresh context, so the returned operations belong to one
    // style alone. The scope makes the context current for the drawing, and the cell has to manage
    // with a null view.
    auto drawn = [](int style) {
        auto cell = VMChatInviteCell::create();
        cell->setName(std::string("Pat Lee"));
        cell->setStyle(style);
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        cell->drawWithFrame(ui::Rect(0, 0, 60, 18), nullptr);
        return context.operations();
    };
    const auto normal = drawn(VMChatInviteCell::Normal);
    // The two helpers below index into the list, so the count must be right before they run. The
    // order matters as well: the fill comes first, or it would cover the name.
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal[0].kind, ui::DrawOperation::Kind::FillPath);
    EXPECT_EQ(normal[1].text, "Pat Lee");
    auto fillOf = [](const std::vector<ui::DrawOperation>& ops) { return ops[0].color; };
    auto textOf = [](const std::vector<ui::DrawOperation>& ops) { return ops[1].attributes["foregroundColor"].objectAs<ui::Color>(); };
    const auto background = drawn(VMChatInviteCell::WindowNotKey);
    const auto selected = drawn(VMChatInviteCell::Selected);
    EXPECT_FALSE(fillOf(background)->isEqualToColor(*fillOf(normal))) << "grey while the window is in the background";
    EXPECT_FALSE(fillOf(selected)->isEqualToColor(*fillOf(normal)));
    EXPECT_TRUE(textOf(selected)->isEqualToColor(*ui::Color::whiteColor())) << "white on the selected token";
    EXPECT_TRUE(fillOf(drawn(7))->isEqualToColor(*fillOf(normal))) << "another number draws as normal";
}

} // namespace
