// The system emoji panel: its sections and rows, search, the category bar
// and the list scrolling together, picks and favourites, and the skin tone.
#include "emoji/VMSysEmojiMgr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "emoji/sysemoji/VMSysEmojCollectionView.h"
#include "emoji/sysemoji/VMSysEmojiCellViews.h"
#include "emoji/sysemoji/VMSysEmojiCollectionViewItem.h"
#include "emoji/sysemoji/VMOutlineView.h"
#include "ui/Event.h"
#include "emoji/tests/SysEmojiPanelTestSupport.h"
#include "emoji/unicode/EmojiEntry.h"
#include "ui/ClipView.h"
#include "ui/GraphicsContext.h"
#include "ui/TreeNode.h"
#include "ui/WindowRenderer.h"
#include "emoji/toolbars/VMChatEmojiToolbarView.h"

namespace ptui::test {
namespace {

const std::string kPanelThumbsUp = "\U0001F44D";
// A whole entry as the data holds it: the name between colons, an equals sign, then the glyph or
// the name of a picture.
const std::string kPanelSmiley = ":smiley:=\U0001F603";

// With all categories present, rows come in pairs of header and grid. Favourites take rows 0 and
// 1, and the category with index n has its header at row 2 + 2n and its grid at 3 + 2n. The
// helpers go from a row to its grid and from there to a cell.
class SysEmojiPanelRowsTest : public SysEmojiPanelTest {
protected:
    // Returns null for a row whose view is not a VMSysEmojiCellView, so callers can tell that
    // there is no grid.
    std::shared_ptr<VMSysEmojCollectionView> gridOfRow(ui::OutlineView& list, long row)
    {
        auto cell = std::dynamic_pointer_cast<VMSysEmojiCellView>(list.viewAtColumn(0, row, true));
        return cell ? cell->cellView() : nullptr;
    }
    // The cell of the grid of a row that holds the entry named `name`.
    std::shared_ptr<VMSysEmojiCollectionViewItem> cellNamed(ui::OutlineView& list, long row, const std::string& name)
    {
        auto grid = gridOfRow(list, row);
        for (long index = 0; grid && index < grid->numberOfItems(); ++index) {
            const std::string* entry = grid->content()[size_t(index)].string();
            // The closing colon and equals sign are part of the comparison, so "smiley" does not
            // match an entry whose name merely begins with it.
            if (entry && entry->rfind(":" + name + ":=", 0) == 0)
                return std::dynamic_pointer_cast<VMSysEmojiCollectionViewItem>(grid->itemAtIndex(index));
        }
        return nullptr;
    }
    // Looks in the data and not in the views, so it also finds entries whose cells are not on
    // show. An unknown name gives an empty string.
    std::string entryNamed(size_t categoryIndex, const std::string& name)
    {
        for (const auto& entry : manager->emojiUnicodeData()->getEmojiArrayByCategory(category(categoryIndex))->entries)
            if (entry.rfind(":" + name + ":=", 0) == 0)
                return entry;
        return {};
    }
    // Returns a copy, so a list taken before a pick does not change with it.
    std::vector<std::string> favourites() { return manager->emojiUnicodeData()->getFrequentMutableArray()->entries; }
    // Asks the manager directly for the height of a made-up row of this many entries; the row
    // never enters the list.
    double rowHeightOfEntries(size_t count)
    {
        std::vector<std::string> entries(count, kPanelSmiley);
        auto node = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(std::static_pointer_cast<base::Object>(
            std::make_shared<VMEmojiEntryArray>(entries))));
        return manager->heightOfRowByItem(outline(), node);
    }
    // Moves the clip view first and then has the scroll view take up the new position.
    void scrollListTo(double y)
    {
        auto scrollView = manager->getUnicodeEmojiView({})->emojiScrollView();
        scrollView->contentView()->scrollToPoint(ui::Point(0, y));
        scrollView->reflectScrolledClipView(*scrollView->contentView());
    }
};

// Two rows for the favourites and two for each of the nine categories make the 20 rows.
TEST_F(SysEmojiPanelRowsTest, TheListShowsTheDefaultFavouriteThenEveryCategoryAsHeaderAndGrid)
{
    // The font has to be set before showPanel(), because it decides which sections there are:
    // without an emoji font only four of these rows remain.
    useFontThatDrawsEverything();
    auto view = showPanel();
    view->emojiScrollView()->setScrollerStyle(ui::ScrollerStyle::Legacy);
    EXPECT_EQ(view->emojiScrollView()->scrollerStyle(), ui::ScrollerStyle::Overlay) << "the page keeps overlay scrollers";
    ASSERT_EQ(outline().numberOfRows(), 20);
    EXPECT_EQ(headerTitle(outline(), 0), localized("LN_Emoji_Cagegory_Frequently_Label_23623"));
    for (size_t index = 0; index < 9; ++index)
        EXPECT_EQ(headerTitle(outline(), long(2 + 2 * index)), category(index));
    auto favourites = gridOfRow(outline(), 1);
    ASSERT_TRUE(favourites);
    ASSERT_EQ(favourites->numberOfItems(), 1);
    EXPECT_EQ(*favourites->content()[0].string(), kPanelSmiley);
    EXPECT_EQ(gridOfRow(outline(), 3)->numberOfItems(), 210);
    EXPECT_TRUE(manager->isGroupItem(outline(), outline().itemAtRow(0)));
    EXPECT_FALSE(manager->isGroupItem(outline(), outline().itemAtRow(1)));
}

// Each started line of eight cells adds 34 points: 9 entries need two lines, 68, and 20 need
// three, 102. An empty row still keeps the height of one line. Row 19 is the last grid, where 102
// for its lines and 83 below them make 185.
TEST_F(SysEmojiPanelRowsTest, RowsAreAsHighAsTheirLinesOfEightCells)
{
    useFontThatDrawsEverything();
    showPanel();
    struct Case {
        size_t entries;
        double height;
    };
    for (const Case& c : { Case { 0, 34 }, Case { 1, 34 }, Case { 8, 34 }, Case { 9, 68 }, Case { 20, 102 } })
        EXPECT_EQ(rowHeightOfEntries(c.entries), c.height) << c.entries;
    EXPECT_EQ(outline().rectOfRow(0).size.height, 16);
    EXPECT_EQ(outline().rectOfRow(19).size.height, 185) << "Custom: three lines and the room below";
    EXPECT_EQ(outline().rectOfRow(1).size.height, 34);
}

// A toned entry holds its plain form and five toned ones separated by semicolons, hence six parts.
// The counts add up to 63, and the result grid must hold as many cells.
TEST_F(SysEmojiPanelRowsTest, SearchingForToneThreeListsExactlyTheTonedEntries)
{
    useFontThatDrawsEverything();
    auto view = showPanel();
    manager->onSearch("tone3");
    const auto& results = manager->searchResults()->entries;
    EXPECT_EQ(results.size(), 55u + 7u + 1u);
    for (const auto& entry : results)
        EXPECT_EQ(base::componentsSeparatedByString(entry, ";").size(), 6u) << entry;
    EXPECT_TRUE(manager->isSearchMode());
    // Tab 1 is the page of search results and tab 0 the category list.
    EXPECT_EQ(view->tabView()->indexOfTabViewItem(view->tabView()->selectedTabViewItem().get()), 1);
    auto& results2 = *manager->searchOutlineView();
    ASSERT_EQ(results2.numberOfRows(), 2);
    EXPECT_EQ(headerTitle(results2, 0), localized("LN_Emoji_Search_Result_Label_23623"));
    EXPECT_EQ(gridOfRow(results2, 1)->numberOfItems(), 63);
}

// Results keep the order of the categories, so heart_eyes from the first one leads and the entry
// drawn from a picture ends the list.
TEST_F(SysEmojiPanelRowsTest, SearchingForHeartListsItsMatchesInCategoryOrderAndAGlyphFindsItsEntry)
{
    useFontThatDrawsEverything();
    showPanel();
    manager->onSearch("heart");
    const auto results = manager->searchResults()->entries;
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back(), ":heart:=vm_emoji_16");
    EXPECT_EQ(results.front().rfind(":heart_eyes:=", 0), 0u) << results.front();
    // Two entries are named heart, so the one from the category with index 6 is looked up by its
    // whole text and not by its name.
    const auto symbolsHeart = std::find(results.begin(), results.end(), entryNamed(6, "heart"));
    ASSERT_NE(symbolsHeart, results.end());
    // If heart_eyes_cat were missing, find() would return end(), which is not before the heart, so
    // this check covers its presence too.
    EXPECT_EQ(std::find(results.begin(), results.end(), entryNamed(0, "heart_eyes_cat")) < symbolsHeart, true);
    // Counts the results that contain the word and compares that with all of them: a single result
    // without it would make the numbers differ.
    EXPECT_EQ(results.size(), size_t(std::count_if(results.begin(), results.end(), [](const std::string& e) {
                  return e.find("heart") != std::string::npos;
              })));

    // The search covers the part after the equals sign as well, so a glyph finds its entry.
    manager->onSearch("\U0001F603");
    EXPECT_EQ(manager->searchResults()->entries, std::vector<std::string> { kPanelSmiley });
    manager->onSearch("Heart");
    EXPECT_TRUE(manager->searchResults()->entries.empty()) << "the search is case-sensitive";
}

TEST_F(SysEmojiPanelRowsTest, AnEmptySearchOrACategoryTagLeavesTheSearchForTheCategoryList)
{
    useFontThatDrawsEverything();
    auto view = showPanel();
    // The unary plus turns each lambda into a plain function pointer. Both then have the same
    // type, which the braced list needs.
    for (auto leave : { +[](VMSysEmojiMgr& m) { m.onSearch(""); }, +[](VMSysEmojiMgr& m) { m.onTagSelected(300); } }) {
        // onSearch() is called directly, so the field is filled by hand; otherwise there would be
        // no text whose clearing could be seen.
        view->searchField()->setStringValue("tone");
        manager->onSearch("tone");
        ASSERT_TRUE(manager->isSearchMode());
        leave(*manager);
        EXPECT_FALSE(manager->isSearchMode());
        EXPECT_EQ(view->searchField()->stringValue(), "");
        EXPECT_EQ(view->tabView()->indexOfTabViewItem(view->tabView()->selectedTabViewItem().get()), 0);
        EXPECT_EQ(outline().numberOfRows(), 20);
    }
}

// Tag 300 is the favourites and 301 the first category, so with every section present a tag's
// header is at row 2 * (tag - 300), and 302 leads to row 4. Tags 299 and 310 lie just outside the
// range and leave the list where it was.
TEST_F(SysEmojiPanelRowsTest, ACategoryTagBringsTheTopOfItsHeaderPlusOneToTheTop)
{
    useFontThatDrawsEverything();
    auto view = showPanel();
    clickView(view->toolbar()->viewWithTag(302));
    EXPECT_EQ(outline().visibleRect().origin.y, outline().rectOfRow(4).minY() + 1);
    EXPECT_EQ(view->toolbar()->selectedTag(), 302);
    manager->onTagSelected(310);
    manager->onTagSelected(299);
    EXPECT_EQ(outline().visibleRect().origin.y, outline().rectOfRow(4).minY() + 1) << "no section: nothing moves";
}

// The wait runs from the latest scroll. The second one comes at 0.1 s; at 0.25 s the first wait
// would be over, but only 0.15 s have passed since the second. At 0.3 s the bar changes straight
// to 303, the section at row 6, without stopping at 302.
TEST_F(SysEmojiPanelRowsTest, TheCategoryBarFollowsTheListAFifthOfASecondAfterItStops)
{
    useFontThatDrawsEverything();
    auto view = showPanel();
    scrollListTo(outline().rectOfRow(4).minY() + 1);
    advance(0.1);
    EXPECT_EQ(view->toolbar()->selectedTag(), 0) << "not yet";
    scrollListTo(outline().rectOfRow(6).minY() + 1);
    advance(0.15);
    EXPECT_EQ(view->toolbar()->selectedTag(), 0) << "each scroll starts the wait again";
    advance(0.05);
    EXPECT_EQ(view->toolbar()->selectedTag(), 303);

    // Asking for the list's whole height as the offset takes it to its end, where the last
    // section's tag, 309, is chosen.
    scrollListTo(outline().frame().size.height);
    advance(0.2);
    EXPECT_EQ(view->toolbar()->selectedTag(), 309) << "scrolled to the very end";
}

// Tone 3: the toned cell shows the third modifier and its tone's name; a
// plain entry is unchanged. A pick inserts what the cell shows and puts the
// whole entry in front of the favourites.
TEST_F(SysEmojiPanelRowsTest, AClickInsertsTheCellsEmojiAtTheCurrentToneAndPutsTheWholeEntryFirst)
{
    useFontThatDrawsEverything();
    // The setting has to be stored before showPanel(), as the panel takes its starting tone from
    // it.
    defaults().setInteger(3, VMEmojiUnicodeData::kSkinToneKey);
    showPanel();
    auto thumbsUp = cellNamed(outline(), 3, "thumbsup");
    ASSERT_TRUE(thumbsUp);
    EXPECT_EQ(thumbsUp->itemView()->emojiUnicodeString(), kPanelThumbsUp + "\U0001F3FD");
    EXPECT_EQ(thumbsUp->itemView()->toolTip(), ":thumbsup_tone3:");
    auto smiley = cellNamed(outline(), 3, "smiley");
    EXPECT_EQ(smiley->itemView()->emojiUnicodeString(), "\U0001F603");
    EXPECT_EQ(smiley->itemView()->toolTip(), ":smiley:");

    window()->makeKeyAndOrderFront();
    // Adds the cell's place in its grid to the top of the row to bring the cell into view; a click
    // can only reach it there. The list is then laid out again before the click.
    scrollListTo(outline().rectOfRow(3).minY() + thumbsUp->view()->frame().minY());
    outline().tile();
    clickView(thumbsUp->itemView());
    EXPECT_EQ(picker().inserted, std::vector<std::string> { kPanelThumbsUp + "\U0001F3FD" });
    // The favourite is stored with all its tones and not as the single glyph inserted, so it can
    // still follow a later change of tone. With the default smiley that makes two.
    EXPECT_EQ(favourites().front(), entryNamed(0, "thumbsup"));
    EXPECT_EQ(favourites().size(), 2u);
    clickView(thumbsUp->itemView());
    EXPECT_EQ(picker().inserted.size(), 2u) << "a cell still selected from the last pick inserts again";
    EXPECT_EQ(favourites().size(), 2u);
}

// The pointer over a grid highlights exactly the cell under it; leaving the
// list clears the highlight.
TEST_F(SysEmojiPanelRowsTest, ThePointerHighlightsOneCellAtATime)
{
    useFontThatDrawsEverything();
    showPanel();
    auto grid = gridOfRow(outline(), 3);
    ASSERT_TRUE(grid);
    // Collects every highlighted cell instead of asking about one, so a highlight left behind on
    // the previous cell would show up.
    auto hovered = [&grid] {
        std::vector<long> cells;
        for (long index = 0; index < grid->numberOfItems(); ++index)
            if (std::dynamic_pointer_cast<VMSysEmojiCollectionViewItem>(grid->itemAtIndex(index))->itemView()->isHovered())
                cells.push_back(index);
        return cells;
    };
    // Gives the middle of a cell in window coordinates, which mouse events use.
    auto pointAt = [&grid](long index) {
        const ui::Rect cell = grid->frameForItemAtIndex(index);
        return grid->convertPointToView(ui::Point(cell.midX(), cell.midY()), nullptr);
    };
    outline().mouseMoved(*sendMouse(window(), ui::EventType::MouseMoved, pointAt(2)));
    EXPECT_EQ(hovered(), std::vector<long> { 2 });
    outline().mouseMoved(*sendMouse(window(), ui::EventType::MouseMoved, pointAt(3)));
    EXPECT_EQ(hovered(), std::vector<long> { 3 });
    // Leaving the list must also reset the remembered line, not just the highlighted cell.
    outline().mouseExited(*ui::Event::mouseEvent(ui::EventType::MouseExited, pointAt(3), window()->windowNumber()));
    EXPECT_TRUE(hovered().empty());
    EXPECT_EQ(outline().hoveredLineNum(), VMOutlineView::kNotFound);
}

// A toned entry has parts for tones 0 to 5 only, so tone 7 finds none: the cell shows nothing and
// a pick neither inserts nor becomes a favourite. The smiley has no tones and is not affected.
TEST_F(SysEmojiPanelRowsTest, AStoredToneOutsideTheSixSkipsTonedCellsAfterTheSettingChanged)
{
    useFontThatDrawsEverything();
    defaults().setInteger(7, VMEmojiUnicodeData::kSkinToneKey);
    showPanel();
    EXPECT_EQ(cellNamed(outline(), 3, "thumbsup")->itemView()->emojiUnicodeString(), "");
    EXPECT_EQ(cellNamed(outline(), 3, "smiley")->itemView()->emojiUnicodeString(), "\U0001F603");
    picker().inserted.clear();
    manager->clickedItem(entryNamed(0, "thumbsup"));
    EXPECT_TRUE(picker().inserted.empty());
    EXPECT_EQ(favourites().front(), kPanelSmiley) << "a skipped pick changes nothing";
}

TEST_F(SysEmojiPanelRowsTest, FavouritesKeepSixteenDistinctPicksAndTheirRowGrowsWithThem)
{
    useFontThatDrawsEverything();
    showPanel();
    const auto nature = manager->emojiUnicodeData()->getEmojiArrayByCategory(category(1))->entries;
    // Eight picks and the default smiley make nine favourites, one more than a line holds. The row
    // grows to 2 * 34 = 68, and the cell with index 8 starts the second line at y 34.
    for (size_t index = 0; index < 8; ++index)
        manager->clickedItem(nature[index]);
    EXPECT_EQ(favourites().size(), 9u);
    EXPECT_EQ(outline().rectOfRow(1).size.height, 68) << "the ninth favourite starts a second line";
    EXPECT_EQ(gridOfRow(outline(), 1)->numberOfItems(), 9);
    EXPECT_EQ(gridOfRow(outline(), 1)->frameForItemAtIndex(8).origin, ui::Point(0, 34)) << "the second line holds one cell";

    // Eight more picks would make 17. New picks go to the front, so the smiley, the oldest, falls
    // off the end and the first pick, nature[0], becomes the last of the 16.
    for (size_t index = 8; index < 16; ++index)
        manager->clickedItem(nature[index]);
    ASSERT_EQ(favourites().size(), 16u);
    EXPECT_EQ(favourites().back(), nature[0]) << "the default favourite went with the seventeenth";
    // Picking an entry that is already in the list moves it to the front, so nothing is repeated
    // and nothing drops out.
    manager->clickedItem(nature[3]);
    const auto picked = favourites();
    EXPECT_EQ(picked.front(), nature[3]);
    EXPECT_EQ(std::count(picked.begin(), picked.end(), nature[3]), 1);
    EXPECT_EQ(picked.size(), 16u);
}

// Each pick restarts the minute. The last of the ten comes at 45 s, so after the loop and another
// 54 s, 104 s from the first pick, only 59 s have passed since the last and nothing is saved. One
// more second saves the list.
TEST_F(SysEmojiPanelRowsTest, PicksWithinAMinuteAreSavedOnceAMinuteAfterTheLastAndCleanUpSavesAtOnce)
{
    useFontThatDrawsEverything();
    showPanel();
    const auto food = manager->emojiUnicodeData()->getEmojiArrayByCategory(category(2))->entries;
    for (size_t index = 0; index < 10; ++index) {
        manager->clickedItem(food[index]);
        advance(5);
    }
    EXPECT_TRUE(savedFavourites().empty());
    advance(54);
    EXPECT_TRUE(savedFavourites().empty());
    advance(1);
    EXPECT_EQ(savedFavourites().front(), food[9]);

    // This pick has had no time to wait for its minute, so it is cleanUp() that writes it. Without
    // that, closing the panel would lose the latest favourites.
    manager->clickedItem(food[20]);
    manager->cleanUp();
    EXPECT_EQ(savedFavourites().front(), food[20]);
}

// A changed tone is saved for the next start and every grid shows it.
TEST_F(SysEmojiPanelRowsTest, ANewToneIsSavedAndTheGridsShowIt)
{
    useFontThatDrawsEverything();
    showPanel();
    EXPECT_EQ(cellNamed(outline(), 3, "thumbsup")->itemView()->emojiUnicodeString(), kPanelThumbsUp);
    // Set first and announced second, as whoever hears the announcement reads the current tone. It
    // is the announcement that makes the panel save it.
    VMEmojiUnicodeData::setCurrentSkinTone(5);
    base::NotificationCenter::defaultCenter()->post(VMEmojiUnicodeData::kSkinToneChangedNotification);
    EXPECT_EQ(defaults().integerForKey(VMEmojiUnicodeData::kSkinToneKey), 5);
    // The cell is looked up again, so the check holds whether the grid kept its cells or made new
    // ones.
    auto thumbsUp = cellNamed(outline(), 3, "thumbsup");
    EXPECT_EQ(thumbsUp->itemView()->emojiUnicodeString(), kPanelThumbsUp + "\U0001F3FF");
    EXPECT_EQ(thumbsUp->itemView()->toolTip(), ":thumbsup_tone5:");
}

// Row 19 is the last category's grid, whose entries name a picture after the equals sign where
// others have a glyph. The recorded drawing must contain that picture and no text, or the user
// would read "vm_emoji_3".
TEST_F(SysEmojiPanelRowsTest, AProductEmojiCellDrawsItsPictureNotItsName)
{
    useFontThatDrawsEverything();
    showPanel();
    auto tongue = cellNamed(outline(), 19, "tongue_out");
    ASSERT_TRUE(tongue);
    EXPECT_EQ(tongue->itemView()->emojiUnicodeString(), "vm_emoji_3");
    ui::GraphicsContext context;
    tongue->itemView()->displayInContext(context);
    bool drewPicture = false;
    for (const auto& op : context.operations()) {
        EXPECT_NE(op.kind, ui::DrawOperation::Kind::DrawText) << op.text;
        if (op.kind == ui::DrawOperation::Kind::DrawImage) {
            drewPicture = true;
            EXPECT_EQ(op.rect, ui::Rect(5, 6, 24, 24));
            EXPECT_FALSE(op.image->isPlaceholder());
        }
    }
    EXPECT_TRUE(drewPicture);
}

// The favourites keep rows 0 and 1, and the last category moves up from row 18 to row 2. Tag 301
// then names a section that is not there, so the list stays at the top.
TEST_F(SysEmojiPanelRowsTest, WithoutTheEmojiFontOnlyTheFavouritesAndCustomRemainAndNothingIsInTheFont)
{
    useNoEmojiFont();
    showPanel();
    ASSERT_EQ(outline().numberOfRows(), 4);
    EXPECT_EQ(headerTitle(outline(), 2), category(8));
    EXPECT_FALSE(manager->isInEmojiFont("\U0001F603"));
    EXPECT_FALSE(manager->isInEmojiFont(""));
    manager->onTagSelected(301);
    EXPECT_EQ(outline().visibleRect().origin.y, 0) << "People is missing: nothing moves";
}

// Favourites come back from the settings file: entries that do not read
// show empty cells, and picking one inserts nothing and keeps the list.
TEST_F(SysEmojiPanelRowsTest, UnreadableSavedFavouritesShowEmptyCellsAndTheirPicksChangeNothing)
{
    useFontThatDrawsEverything();
    // Each fails in its own way: no equals sign, two of them, nothing but separators, and an
    // equals sign with nothing on either side.
    const std::vector<std::string> saved { "no-equals", ":two:=a=b", ";;;", "=" };
    base::Array stored;
    for (const auto& entry : saved)
        stored.emplace_back(entry);
    // A number is no entry at all and is dropped on loading, which is why the grid has four cells
    // and not five. Unreadable strings, in contrast, are kept.
    stored.emplace_back(int64_t(42));
    defaults().setObject(base::Value(std::move(stored)), VMEmojiUnicodeData::kFavoriteArrayKey);
    showPanel();
    auto grid = gridOfRow(outline(), 1);
    ASSERT_EQ(grid->numberOfItems(), 4);
    for (long index = 0; index < 4; ++index)
        EXPECT_EQ(std::dynamic_pointer_cast<VMSysEmojiCollectionViewItem>(grid->itemAtIndex(index))->itemView()->emojiUnicodeString(), "");
    for (const auto& entry : saved)
        manager->clickedItem(entry);
    manager->clickedItem("");
    EXPECT_TRUE(picker().inserted.empty());
    EXPECT_EQ(favourites(), saved);
}

// A missing section moves the ones after it up: a tag still scrolls to the
// section it names, and the bar names the section on top, found by title.
TEST_F(SysEmojiPanelRowsTest, WithTheCategoriesMissingTheCustomTagFindsCustomAndCustomOnTopSelectsItsTag)
{
    useNoEmojiFont();
    auto view = showPanel(150);
    ASSERT_EQ(outline().numberOfRows(), 4);
    // Counting rows from the tag would give row 18, far past the end of a list of four. Found by
    // its title, the section is at row 2.
    manager->onTagSelected(309);
    EXPECT_EQ(outline().visibleRect().origin.y, outline().rectOfRow(2).minY() + 1);
    advance(0.2);
    EXPECT_EQ(view->toolbar()->selectedTag(), 309);

    // Ten points into the favourites' grid their header has left the top, yet the grid still
    // counts as part of that section.
    scrollListTo(outline().rectOfRow(1).minY() + 10);
    advance(0.2);
    EXPECT_EQ(view->toolbar()->selectedTag(), 300) << "the favourites' grid is on top";
}

// The picker's system page as the user sees it, under the picker's toolbar:
// every picture drawn has its artwork and every text its words.
TEST_F(SysEmojiPanelRowsTest, ThePageDrawsEveryPictureWithItsArtworkAndEveryTextWithWords)
{
    useFontThatDrawsEverything();
    auto view = showPanel();
    auto bar = VMChatEmojiToolbarView::create(ui::Rect(0, 400, 320, 40));
    window()->contentView()->addSubview(bar);
    // Adds a second favourite beside the default one; the list is then laid out again so that the
    // picture includes it.
    manager->addFavorite(entryNamed(0, "thumbsup"));
    view->emojiOutlineView()->tile();
    // Drawn as a person sees it: the glyphs of the font files.
    ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
    auto picture = ui::WindowRenderer::renderWindow(*window());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, tempDir() / "emoji-page.png"));
    // The window is drawn a second time into a context that records each operation, since the
    // finished picture cannot tell which images or texts went into it.
    ui::GraphicsContext context;
    window()->contentView()->displayInContext(context);
    size_t images = 0;
    size_t texts = 0;
    for (const auto& op : context.operations()) {
        if (op.kind == ui::DrawOperation::Kind::DrawImage) {
            ++images;
            EXPECT_FALSE(op.image && op.image->isPlaceholder()) << op.image->name();
        }
        if (op.kind == ui::DrawOperation::Kind::DrawText) {
            ++texts;
            // Text beginning with LN_ is the key of a localized string, so drawing one would mean
            // that no words were found for it.
            EXPECT_EQ(op.text.rfind("LN_", 0), std::string::npos) << op.text;
        }
    }
    // Ten category tags, 300 to 309, and the page button make eleven pictures at the least.
    EXPECT_GE(images, 11u) << "the category bar and the page button";
    EXPECT_GT(texts, 20u);
}

} // namespace
} // namespace ptui::test
