// The rows of a chat's contents lists: the day header, the removal
// separator and the image grid row refreshing one of its tiles.
#include <gtest/gtest.h>

#include "VCommonUI/VMPTIMNoticeCells.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatGroupImageViewController.h"
#include "chatlists/VMChatImagesCollectionView.h"
#include "chatlists/contents/VMChatFileDateView.h"
#include "chatlists/contents/VMChatImagesItemView.h"
#include "chatlists/VMChatTimedSpearatorView.h"
#include "chatlists/tests/ContentsPaneTestSupport.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/TextView.h"

namespace ptui::test {
namespace {

// Three kinds of contents rows are checked by giving each its data, updating it and reading back
// what it shows. One row object is used for several fills, so text or tiles left from an earlier
// fill would be noticed. The image test goes further: it changes a single file after the row is
// filled and checks that both the tile and the model behind it follow, while the other tile stays
// as it was.
class VMChatContentsRowsTest : public ContentsPaneTest {
protected:
    // The separator lines a row's text holds: the titles of its cells.
    static std::vector<std::string> separatorTitles(const VMChatTimedSpearatorView& row)
    {
        std::vector<std::string> titles;
        const auto& storage = row.textView()->textStorage();
        // An attachment belongs to a character of the text, so every position is looked at.
        for (uint64_t i = 0; i < storage->length(); ++i) {
            const auto attachment = storage->attributesAtIndex(i).attachment;
            // Characters without an attachment and cells of another class both end up null here
            // and are passed over.
            if (auto cell = attachment ? std::dynamic_pointer_cast<VMPTTimedChatSperatorCell>(attachment->cell) : nullptr)
                titles.push_back(cell->title());
        }
        return titles;
    }
};

TEST_F(VMChatContentsRowsTest, TheDayHeaderShowsTheCalendarDateOfTheWholeSecond)
{
    // Time stamps are in milliseconds and are cut to whole seconds: 1999 counts as second 1, still
    // the first day of 1970. 1735560000000 falls on Monday, 30 December 2024, which belongs to the
    // first ISO week of 2025, so the date needs the calendar year.
    const struct {
        int64_t timeStamp;
        const char* shown;
    } cases[] = {
        { 1999, "01/01/1970" },
        { 1735560000000, "12/30/2024" }, // in the week-based year this would read 2025
        { kNoon, "11/14/2023" },
    };
    auto row = VMChatFileDateView::create();
    for (const auto& c : cases) {
        row->setTimeStamp(c.timeStamp);
        row->updateUI();
        EXPECT_EQ(row->dateString(), c.shown);
        EXPECT_EQ(row->textField()->stringValue(), c.shown);
        EXPECT_TRUE(isListColour(row->textField()->textColor(), listColour(147, 147, 167)));
    }
    const auto drawn = listRowDrawing(*row);
    // The two indexed checks below need at least two operations: the white ground first, then the
    // filled shape over it.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, ui::DrawOperation::Kind::FillRect);
    EXPECT_TRUE(isListColour(drawn[0].color, ui::Color::whiteColor()));
    EXPECT_EQ(drawn[1].kind, ui::DrawOperation::Kind::FillPath);
    EXPECT_TRUE(isListColour(drawn[1].color, listColour(237, 237, 242)));
}

TEST_F(VMChatContentsRowsTest, TheSeparatorTellsThePeriodOnceAndStaysEmptyWithoutLocalStorage)
{
    auto row = VMChatTimedSpearatorView::create();
    row->updateUIWithIsFileType(true);
    // The whole list is compared, so a separator added twice would fail as well as a wrong title.
    EXPECT_EQ(separatorTitles(*row), (std::vector<std::string> { "Files older than 30 Days have been removed" }));
    row->updateUIWithIsFileType(false);
    EXPECT_EQ(separatorTitles(*row), (std::vector<std::string> { "Images older than 30 Days have been removed" }))
        << "a reused row is cleared before it is filled";
    // With no retention period there is nothing to tell, and the row that held a separator a
    // moment ago has to become empty.
    messenger().setRetention(std::nullopt);
    row->updateUIWithIsFileType(true);
    // Checks the text itself and not just the titles, because an attachment also takes up a
    // character; an empty string means no cell is left either.
    EXPECT_EQ(row->textView()->string(), "");
}

TEST_F(VMChatContentsRowsTest, AStatusUpdateRefreshesOnlyTheTileOfItsFile)
{
    roomPane();
    addFile("i0", kNoon, 1);
    addFile("i1", kNoon - 60000, 1);
    // Known to the facade like the other two, but not given to the row, so it serves as the file
    // the row must ignore.
    addFile("x0", kNoon, 1);
    auto images = VMChatFileItemInfoList::create();
    for (const char* id : { "i0", "i1" }) {
        auto info = VMChatFileItemInfo::init();
        info->setFileItem(facade().getFileWithWebFileID(id));
        info->setCurrentSession(std::string(kRoom));
        images->items.push_back(info);
    }
    auto row = VMChatImagesItemView::create();
    row->setImagesArray(images);
    row->updateUI();
    // Fetches the tile anew from the collection at each use, so the checks see what the row holds
    // at that moment.
    auto tile = [&](long i) { return std::dynamic_pointer_cast<VMChatGroupImageViewController>(row->imagesCollectionView()->itemAtIndex(i)); };
    const auto firstBefore = tile(0)->fileItem();
    const auto secondBefore = tile(1)->fileItem();

    // Neither a file from outside the row nor null may touch a tile.
    row->updateImageWithFile(facade().getFileWithWebFileID("x0"));
    row->updateImageWithFile(nullptr);
    EXPECT_EQ(tile(0)->fileItem(), firstBefore) << "a file not in the row changes nothing";

    // Asking the facade again gives a different object for the same file, as the check against
    // secondBefore confirms. The row therefore has to find the tile by the file's ID and not by
    // comparing objects.
    auto fresh = facade().getFileWithWebFileID("i1");
    row->updateImageWithFile(fresh);
    EXPECT_EQ(tile(1)->fileItem(), fresh);
    // The model in the array is updated along with the tile, so filling the row again from it
    // would not bring back the old file.
    EXPECT_EQ(images->items[1]->fileItem(), fresh);
    EXPECT_NE(secondBefore, fresh);
    EXPECT_EQ(tile(0)->fileItem(), firstBefore);
}

} // namespace
} // namespace ptui::test
