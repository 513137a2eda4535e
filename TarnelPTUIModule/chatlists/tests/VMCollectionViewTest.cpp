/*
 * Drives an emoji and GIF grid through pointer events and reloads, and checks both the grid's own
 * state and what it tells its delegate. The fixture puts a grid of five custom emoji in a window,
 * and the recording delegate turns the reports into strings, so that a test can compare them in
 * order. Hover moves are handed straight to the grid, while clicks go through the window. A reload
 * is itself reported, so the record is cleared after one whenever a test is about something else.
 * The later tests cover lookup by file id, cell sizes, tracking areas and scrolling inside a
 * scroll view.
 */
#include "chatlists/VMCollectionView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/test/Files.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMGridViewItem.h"
#include "emoji/VMStickerInfo.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Event.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// What the grid told its delegate, in order.
class RecordingGridDelegate final : public VMGridViewDelegate {
public:
    void gridViewItemCountChanged(VMCollectionView&, uint64_t count, uint64_t section) override
    {
        told.push_back("count " + std::to_string(count) + " in " + std::to_string(section));
    }
    // The unnamed last argument is left out of the record, so the tests say nothing about its
    // value.
    void gridViewSelectedChanged(VMCollectionView&, uint64_t index, uint64_t) override
    {
        told.push_back("selected " + std::to_string(index));
    }
    void gridViewDidClickItemAtIndex(VMCollectionView&, uint64_t index, const std::string& itemString,
                                     const std::shared_ptr<VMEmojiItemData>& data, uint64_t) override
    {
        told.push_back("clicked " + std::to_string(index) + " " + itemString);
        // The record itself is kept as well as its string, so a test can check that the very
        // object given to the grid comes back.
        clicked = data;
    }
    std::vector<std::string> told;
    std::shared_ptr<VMEmojiItemData> clicked;
};

// A grid of five custom emoji ("F0" ... "F4", five to a row of 50 x 46
// cells) in a window, with a recording delegate.
class VMCollectionViewTest : public PreMeetingTest {
protected:
    // The order matters at the end: the delegate is set before the reload, so the reload's count
    // is reported to it, and the record is then cleared so that tests start with an empty one.
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 400, 300));
        grid = VMCollectionView::create(ui::Rect(0, 0, 250, 300));
        // Equal minimum and maximum sizes pin the cells to 50 x 46, so the width of 250 holds
        // exactly five in a row.
        grid->setMinItemSize({ 50, 46 });
        grid->setMaxItemSize({ 50, 46 });
        // The collection view's general selection is off; a test that wants selecting turns on the
        // grid's own, with setIsAllowSelected.
        grid->setSelectable(false);
        window->contentView()->addSubview(grid);
        window->makeKeyAndOrderFront();
        grid->setGridDelegate(delegate);
        std::vector<std::shared_ptr<VMEmojiItemData>> records;
        for (int i = 0; i < 5; ++i)
            records.push_back(custom("F" + std::to_string(i)));
        grid->reloadContent(records);
        delegate->told.clear();
    }
    void TearDown() override
    {
        // cleanUp has to bear being called twice, since one test calls it before this does.
        grid->cleanUp();
        PreMeetingTest::TearDown();
    }
    static std::shared_ptr<VMCustomEmojiItemData> custom(const std::string& id)
    {
        auto record = VMCustomEmojiItemData::create();
        record->setStickerInfo(VMStickerInfo::initWithStickerFileId(id));
        return record;
    }
    // The path is stored as given. It may be empty or name a file that does not exist, and some
    // cases depend on that.
    static std::shared_ptr<VMGiphyEmojiItemData> gif(const std::string& id, const std::string& path)
    {
        auto record = VMGiphyEmojiItemData::create();
        auto info = VMGiphyInfo::create();
        info->setGifID(id);
        info->setLocalPath(path);
        record->setGiphyInfo(info);
        return record;
    }
    // The middle of an item, in the window's coordinates.
    ui::Point itemPoint(long index) const
    {
        // The item's frame is in the grid's coordinates; converting to a null view gives those of
        // the window, as events carry them.
        const ui::Rect frame = grid->frameForItemAtIndex(index);
        return grid->convertPointToView({ frame.midX(), frame.midY() }, nullptr);
    }
    // The handler is called directly, so a point outside the grid reaches it too. Sent through the
    // window, such a point might be kept from the grid.
    void moveTo(ui::Point inWindow) { grid->mouseMoved(*ui::Event::mouseEvent(ui::EventType::MouseMoved, inWindow)); }
    void press(long index) { sendMouse(window, ui::EventType::LeftMouseDown, itemPoint(index)); }
    VMGridViewItem& cell(long index) const
    {
        // The index must be that of an item the grid has made: neither the item nor the result of
        // the cast is checked before use.
        return *std::dynamic_pointer_cast<VMCollectionViewItem>(grid->itemAtIndex(index))->itemView();
    }
    // One flag per item in index order. Comparing the full list shows that the right item is
    // hovered and also that no other is.
    std::vector<bool> hovered() const
    {
        std::vector<bool> states;
        for (long i = 0; i < long(grid->gridItemCount()); ++i)
            states.push_back(cell(i).isHovered());
        return states;
    }

    ui::WindowRef window;
    std::shared_ptr<VMCollectionView> grid;
    std::shared_ptr<RecordingGridDelegate> delegate = std::make_shared<RecordingGridDelegate>();
};

TEST_F(VMCollectionViewTest, TheItemUnderThePointerIsTheOnlyHoveredOneAndLeavingClearsAll)
{
    moveTo(itemPoint(2));
    EXPECT_EQ(hovered(), (std::vector<bool> { false, false, true, false, false }));
    EXPECT_EQ(grid->lastHoveredIndex(), 2u);
    moveTo(itemPoint(3));
    EXPECT_EQ(hovered(), (std::vector<bool> { false, false, false, true, false })) << "2 cleared, 3 set";
    // Five items fill a single row 46 points high, so this point is inside the 300-point grid but
    // over no item.
    moveTo(grid->convertPointToView({ 10, 290 }, nullptr));
    EXPECT_EQ(hovered(), std::vector<bool>(5, false)) << "over no item";
    EXPECT_EQ(grid->lastHoveredIndex(), VMCollectionView::kNotFound);

    // An item is hovered again first, so that there is something to clear when the pointer goes to
    // x 380, beyond the grid's width of 250.
    moveTo(itemPoint(1));
    moveTo({ 380, 150 });
    EXPECT_EQ(hovered(), std::vector<bool>(5, false)) << "outside the visible area";
    moveTo(itemPoint(4));
    grid->mouseExited(*ui::Event::mouseEvent(ui::EventType::MouseExited, { 380, 150 }));
    EXPECT_EQ(hovered(), std::vector<bool>(5, false));
    EXPECT_EQ(grid->lastHoveredIndex(), VMCollectionView::kNotFound);
}

TEST_F(VMCollectionViewTest, WithSelectionAllowedClicksToggleAndReportTheIndexEachTime)
{
    grid->setIsAllowSelected(true);
    // Item 1 is switched on and off again, then 3 and 0 are switched on. That makes four reports,
    // as deselecting is reported too, and leaves 0 and 3 selected.
    press(1);
    EXPECT_TRUE(cell(1).isSelected());
    press(1);
    EXPECT_FALSE(cell(1).isSelected());
    press(3);
    press(0);
    EXPECT_EQ(delegate->told, (std::vector<std::string> { "selected 1", "selected 1", "selected 3", "selected 0" }));
    const auto selected = grid->selectedItems();
    ASSERT_EQ(selected.size(), 2u);
    // Item 3 was clicked before item 0, yet F0 comes first: the order is by index and not by
    // click.
    EXPECT_EQ(std::dynamic_pointer_cast<VMCustomEmojiItemData>(selected[0])->stickerFiledId(), "F0") << "index order";

    delegate->told.clear();
    grid->deSelectAllItems();
    EXPECT_TRUE(grid->selectedItems().empty());
    // Two items lose their selection but the delegate hears of it once, with index 0.
    EXPECT_EQ(delegate->told, std::vector<std::string> { "selected 0" });
}

TEST_F(VMCollectionViewTest, AClickReportsWhatTheItemsKindAllows)
{
    const std::filesystem::path gifFile = tempDir() / "on-disk.gif";
    // The file has to exist for the first GIF case; the other two GIFs have a path to a missing
    // file and an empty path.
    base::test::writeFile(gifFile, "GIF89a");
    struct Case {
        std::shared_ptr<VMEmojiItemData> data;
        std::vector<std::string> told;
    };
    const auto mine = custom("F9");
    // A custom emoji is reported with its key string and a GIF with its id, but the GIF only when
    // its local file is there. A record of the plain base kind is not reported at all.
    const Case cases[] = {
        { mine, { "clicked 0 " + mine->keyString() } },
        { gif("g1", gifFile.string()), { "clicked 0 g1" } },
        { gif("g2", (tempDir() / "missing.gif").string()), {} },
        { gif("g3", ""), {} },
        { VMEmojiItemData::create(), {} },
    };
    for (const Case& c : cases) {
        grid->reloadContent(std::vector<std::shared_ptr<VMEmojiItemData>> { c.data });
        // The reload has just reported its count, which would otherwise stand before the click.
        delegate->told.clear();
        delegate->clicked.reset();
        press(0);
        EXPECT_EQ(delegate->told, c.told);
        EXPECT_EQ(delegate->clicked, c.told.empty() ? nullptr : c.data);
    }
}

TEST_F(VMCollectionViewTest, ReloadingReportsTheCountAndNilChangesNothing)
{
    // An item is hovered first, so that the last hovered index has a value for the later reload to
    // reset.
    moveTo(itemPoint(2));
    // No list and an empty list are different: nullopt leaves the five items and makes no report,
    // while an empty vector removes them and reports a count of 0.
    grid->reloadContent(std::nullopt);
    EXPECT_TRUE(delegate->told.empty());
    EXPECT_EQ(grid->gridItemCount(), 5u);
    grid->reloadContent(std::vector<std::shared_ptr<VMEmojiItemData>> {});
    EXPECT_EQ(delegate->told, std::vector<std::string> { "count 0 in 0" });
    EXPECT_EQ(grid->gridItemCount(), 0u);
    EXPECT_EQ(grid->lastHoveredIndex(), VMCollectionView::kNotFound) << "the hover is reset";
    EXPECT_EQ(grid->gridItemDataByFileId("F1"), nullptr) << "an empty grid";
}

TEST_F(VMCollectionViewTest, LookingUpByFileIdOnlyFindsCustomEmoji)
{
    auto second = custom("F1");
    // The GIF carries the same id and comes first, and two custom emoji share the id. The lookup
    // has to pass over the GIF and the plain record and stop at the first custom one.
    grid->reloadContent(std::vector<std::shared_ptr<VMEmojiItemData>> { gif("F1", ""), VMEmojiItemData::create(), second, custom("F1") });
    EXPECT_EQ(grid->gridItemDataByFileId("F1"), second) << "the first custom emoji of the id";
    EXPECT_EQ(grid->gridItemDataByFileId("F7"), nullptr);
}

TEST_F(VMCollectionViewTest, GifsGetBiggerCellsAndOtherObjectsNone)
{
    // The record's kind sets the cell size: 144 x 114 for a GIF, 50 x 46 for a custom emoji. An
    // object that is no emoji record, such as a string, gives no item.
    auto gifItem = std::dynamic_pointer_cast<VMCollectionViewItem>(grid->newItemForRepresentedObject(base::Value(gif("g", ""))));
    ASSERT_TRUE(gifItem);
    EXPECT_EQ(gifItem->itemView()->frame(), (ui::Rect { 0, 0, 144, 114 }));
    auto emojiItem = std::dynamic_pointer_cast<VMCollectionViewItem>(grid->newItemForRepresentedObject(base::Value(custom("F"))));
    ASSERT_TRUE(emojiItem);
    EXPECT_EQ(emojiItem->itemView()->frame(), (ui::Rect { 0, 0, 50, 46 }));
    EXPECT_EQ(grid->newItemForRepresentedObject(base::Value(std::string("F"))), nullptr);
}

TEST_F(VMCollectionViewTest, TheTrackingAreaFollowsTheWindowAndCleanUpDropsTheDelegate)
{
    ASSERT_TRUE(grid->area());
    EXPECT_EQ(grid->area()->rect(), grid->bounds());
    EXPECT_TRUE(grid->area()->options() & ui::TrackingOption::ActiveAlways);
    EXPECT_TRUE(grid->area()->options() & ui::TrackingOption::MouseMoved);
    EXPECT_EQ(grid->trackingAreas().size(), 1u);
    // An update must replace the tracking area. If it only added one, the pointer would be tracked
    // twice after every update.
    grid->updateTrackingAreas();
    EXPECT_EQ(grid->trackingAreas().size(), 1u) << "the old one goes first";
    grid->removeFromSuperview();
    EXPECT_TRUE(grid->trackingAreas().empty());
    grid->cleanUp();
    EXPECT_EQ(grid->gridDelegate(), nullptr);
}

TEST_F(VMCollectionViewTest, ScrollingToTheEndShowsTheLastRows)
{
    auto scroll = ui::ScrollView::create(ui::Rect(0, 0, 250, 100));
    // The grid leaves the window's content view first, because it is to become the scroll view's
    // document.
    grid->removeFromSuperview();
    scroll->setDocumentView(grid);
    window->contentView()->addSubview(scroll);
    std::vector<std::shared_ptr<VMEmojiItemData>> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(custom("M" + std::to_string(i)));
    grid->reloadContent(many);
    // Forty items in rows of five are 8 rows of 46, or 368 points. The frame is made at least 400
    // high, so that the document is well above the visible 100.
    grid->setFrame(ui::Rect(0, 0, 250, std::max(400.0, grid->frame().size.height)));
    grid->scrollToEnd();
    // The largest offset is the document's height less the visible height, at least 300 if all 100
    // points are visible.
    const double end = grid->frame().size.height - scroll->documentVisibleRect().size.height;
    ASSERT_GT(end, 1);
    EXPECT_EQ(scroll->documentVisibleRect().origin.y, end);

    auto alone = VMCollectionView::create(ui::Rect(0, 0, 100, 100));
    alone->scrollToEnd();
    EXPECT_EQ(alone->frame(), (ui::Rect { 0, 0, 100, 100 })) << "nothing without a scroll view";
}

} // namespace
} // namespace ptui::test
