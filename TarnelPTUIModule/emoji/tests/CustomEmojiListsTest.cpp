/*
 * Checks how the custom and product emoji lists build their records and hand them to a grid. Most
 * tests add stickers, with pictures written to a temporary folder, to a custom list already
 * attached to a grid inside a shorter scroll view. The custom list's own array can be read at
 * once, but the grid gets its records on a later pass of the run loop, so tests call runPending
 * before they look at the grid or its delegate. The product list instead fills its grid as soon as
 * it is told to reload.
 */
#include "emoji/VMCutomEmojiDataSrcMgr.h"
#include "emoji/VMVelaEmojiDataSrcMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "chatlists/VMCollectionView.h"
#include "core/VMGridViewItemProperty.h"
#include "emoji/BuiltInEmoji.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/tests/CustomEmojiTestSupport.h"
#include "ui/ClipView.h"
#include "ui/ScrollView.h"

namespace ptui::test {
namespace {

// Keeps one number per notification, so the length of counts tells how often the grid's item count
// was reported and the values tell what it was.
class CountingDelegate final : public VMGridViewDelegate {
public:
    void gridViewItemCountChanged(VMCollectionView&, uint64_t count, uint64_t) override { counts.push_back(count); }
    std::vector<uint64_t> counts;
};

// A fresh custom list attached to a grid in a scroll view that shows 100
// points of it, with a counting delegate.
class CustomEmojiListsTest : public CustomEmojiTest {
protected:
    void SetUp() override
    {
        CustomEmojiTest::SetUp();
        // The grid is 400 points high and the scroll view 100, so there is something to scroll
        // from the start.
        grid = VMCollectionView::create(ui::Rect(0, 0, 250, 400));
        grid->setGridDelegate(delegate);
        scroll = ui::ScrollView::create(ui::Rect(0, 0, 250, 100));
        scroll->setDocumentView(grid);
        custom = VMCutomEmojiDataSrcMgr::create();
        custom->attach2GridView(grid);
    }
    void TearDown() override
    {
        // The grid is cleaned up before the base class takes down the module it was used with.
        grid->cleanUp();
        CustomEmojiTest::TearDown();
    }
    // Adds a sticker of that id with its own picture, made at `seconds`.
    void add(const std::string& id, double seconds, const std::string& extension = ".png")
    {
        custom->addCustomEmoji(writePicture(id + extension), sticker(id), base::Date::dateWithTimeIntervalSince1970(seconds));
    }
    std::vector<std::string> gridIds() const
    {
        // Read from the grid's content, not from the list, so a test sees the order that really
        // reached the grid.
        std::vector<std::string> ids;
        for (const base::Value& object : grid->content())
            ids.push_back(object.objectAs<VMCustomEmojiItemData>()->stickerFiledId());
        return ids;
    }

    std::shared_ptr<VMCollectionView> grid;
    std::shared_ptr<ui::ScrollView> scroll;
    std::shared_ptr<CountingDelegate> delegate = std::make_shared<CountingDelegate>();
    std::shared_ptr<VMCutomEmojiDataSrcMgr> custom;
};

TEST_F(CustomEmojiListsTest, TheProductSetIsTwentyPaddedNumbersWithoutADate)
{
    auto product = VMVelaEmojiDataSrcMgr::create();
    const auto& records = product->emojiArray();
    ASSERT_EQ(records.size(), 20u);
    for (size_t n = 0; n < records.size(); ++n) {
        const auto& record = *records[n];
        const std::string number = std::to_string(n);
        // Ids are padded on the left to four characters: 7 becomes three spaces and "7", 12
        // becomes two spaces and "12".
        EXPECT_EQ(record.stickerFiledId(), std::string(4 - number.size(), ' ') + number);
        EXPECT_EQ(record.itemDate(), std::nullopt);
        EXPECT_EQ(record.contentInsetX(), 4);
        EXPECT_EQ(record.contentInsetY(), 0);
        EXPECT_EQ(record.itemInset(), (ui::Size { 6, 10 }));
        EXPECT_EQ(record.hoverProperty().get(), VMGridViewItemProperty::defaultProperty());
        EXPECT_EQ(record.tooltip(), std::string(built_in_emoji::table()[n].shortName));
        EXPECT_TRUE(record.itemImage()) << n;
    }
    EXPECT_EQ(records[0]->stickerFiledId(), "   0");
    EXPECT_EQ(records[19]->stickerFiledId(), "  19");
}

TEST_F(CustomEmojiListsTest, TheProductSetFindsAClickedCellByItsKeyInAnyCase)
{
    auto product = VMVelaEmojiDataSrcMgr::create();
    product->attach2GridView(grid);
    product->gridViewReloadAllItems();
    // No run loop pass comes between the reload and this check, unlike in the custom list's tests.
    ASSERT_EQ(grid->gridItemCount(), 20u) << "at once";
    auto third = grid->content()[2].objectAs<VMCustomEmojiItemData>();
    std::string key = third->keyString();
    EXPECT_EQ(key, "(null)-   2");
    // The key becomes "(NULL)-   2", which must still find the record. The lambda takes an
    // unsigned char because toupper is undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    EXPECT_EQ(product->gridItemByKeyString(key), third);
    EXPECT_EQ(product->gridItemByKeyString("(null)-  99"), nullptr);
    product->cleanUp();
    EXPECT_TRUE(product->emojiArray().empty());
}

TEST_F(CustomEmojiListsTest, AnAdditionIsRefusedForAListedIdOrAMissingPicture)
{
    add("F1", 100);
    // Five refusals in turn: a listed id with a different picture, a path with no file, no path,
    // no sticker, and a path that names a folder. The count of one below is F1 alone.
    custom->addCustomEmoji(writePicture("other.png"), sticker("F1"), std::nullopt);
    custom->addCustomEmoji((tempDir() / "missing.png").string(), sticker("F2"), std::nullopt);
    custom->addCustomEmoji(std::nullopt, sticker("F3"), std::nullopt);
    custom->addCustomEmoji(writePicture("x.png"), nullptr, std::nullopt);
    custom->addCustomEmoji(tempDir().string(), sticker("F4"), std::nullopt);
    EXPECT_EQ(custom->itemDataCount(), 1u);
    EXPECT_FALSE(custom->isHasExisted(nullptr));
    EXPECT_FALSE(custom->isHasExisted(sticker("")));
    EXPECT_TRUE(custom->isHasExisted(sticker("F1")));
}

TEST_F(CustomEmojiListsTest, AnUpperCaseGifExtensionMarksAGif)
{
    // writePicture writes PNG bytes whatever the name, so the GIF mark must come from the
    // extension and the picture still loads.
    add("F1", 100, ".GIF");
    add("F2", 200, ".png");
    const auto& records = custom->emojiItmeDataArray();
    EXPECT_TRUE(records[0]->isGifImage());
    EXPECT_FALSE(records[1]->isGifImage());
    EXPECT_TRUE(records[0]->itemImage());
}

TEST_F(CustomEmojiListsTest, AnEditBatchReloadsTheGridOnceOnALaterPassOldestFirst)
{
    custom->beginEdit();
    const double times[] = { 500, 100, 400, 200, 300 };
    for (int i = 0; i < 5; ++i)
        add("F" + std::to_string(i), times[i]);
    // Running the loop inside the batch shows that the additions have left no reload waiting;
    // endEdit is what asks for it.
    runLoop().runPending();
    EXPECT_TRUE(delegate->counts.empty()) << "the grid is not touched during the batch";
    custom->endEdit();
    EXPECT_TRUE(delegate->counts.empty()) << "not at once";
    runLoop().runPending();
    // A single notification of 5, not one for each addition. Sorted by time, 100, 200, 300, 400
    // and 500 belong to F1, F3, F4, F2 and F0.
    EXPECT_EQ(delegate->counts, std::vector<uint64_t> { 5 });
    EXPECT_EQ(gridIds(), (std::vector<std::string> { "F1", "F3", "F4", "F2", "F0" }));
}

TEST_F(CustomEmojiListsTest, RemovingMoreRecordsThanHeldRemovesNothing)
{
    add("F1", 100);
    add("F2", 200);
    // A copy of the array, so the records stay at hand while the list shrinks.
    auto records = custom->emojiItmeDataArray();
    auto stranger = VMCustomEmojiItemData::create();
    // Three records are asked for and two are held, so even the two held ones stay. The next call
    // asks for two of two, passes that check and removes the one it finds.
    custom->removeMultiCustomEmoji({ records[0], records[1], stranger });
    EXPECT_EQ(custom->itemDataCount(), 2u);
    custom->removeMultiCustomEmoji({ records[1], stranger });
    EXPECT_EQ(custom->itemDataCount(), 1u) << "by identity: the stranger is not held";
    EXPECT_EQ(custom->emojiItmeDataArray()[0], records[0]);
}

TEST_F(CustomEmojiListsTest, ScrollingToTheEndIsDoneOnceAfterItWasAskedFor)
{
    for (int i = 0; i < 30; ++i)
        add("F" + std::to_string(i), i);
    runLoop().runPending();
    // Asked for after the thirty additions have settled, so the scroll seen below belongs to the
    // addition of G.
    custom->setIsNeedScrollToEnd(true);
    add("G", 1000);
    runLoop().runPending();
    EXPECT_FALSE(custom->isNeedScrollToEnd());
    // The largest scroll offset is the grid's height less the visible height. The assertion after
    // it makes sure there is a distance to scroll, since with none the next check would prove
    // nothing.
    const double end = grid->frame().size.height - scroll->documentVisibleRect().size.height;
    ASSERT_GT(end, 1);
    EXPECT_EQ(scroll->documentVisibleRect().origin.y, end) << "the end shows";
    // Back at the top, H arrives with the request already used up, so the view has to stay at 0.
    scroll->contentView()->scrollToPoint({ 0, 0 });
    add("H", 2000);
    runLoop().runPending();
    EXPECT_EQ(scroll->documentVisibleRect().origin.y, 0) << "only once";
}

TEST_F(CustomEmojiListsTest, TheGridsOwnRecordOfAStickerIsUsedAgain)
{
    add("F1", 100);
    runLoop().runPending();
    auto shown = grid->gridItemDataByFileId("F1");
    // No run loop pass separates the removal from the new addition, so the grid has not yet been
    // reloaded without F1. The check compares pointers: a new record with equal contents would
    // fail.
    custom->removeAllItems();
    add("F1", 100);
    EXPECT_EQ(custom->emojiItmeDataArray()[0], shown);
}

TEST_F(CustomEmojiListsTest, AStickerIsAddedWithThePictureAndDateOfItsChatFile)
{
    addSticker("F1", 1000, writePicture("f1.png"));
    addSticker("F2", 1000);
    // F1 has a downloaded picture, F2 has a chat file but no picture, and F9 is not in the store,
    // so F1 alone is listed. Its file's timestamp is in milliseconds, 1000000, and comes out as
    // 1000 seconds.
    custom->addCustomEmoji(sticker("F1"));
    custom->addCustomEmoji(sticker("F2"));
    custom->addCustomEmoji(sticker("F9"));
    ASSERT_EQ(custom->itemDataCount(), 1u);
    EXPECT_EQ(custom->emojiItmeDataArray()[0]->itemDate(), base::Date::dateWithTimeIntervalSince1970(1000));
}

} // namespace
} // namespace ptui::test
