/*
 * Checks how a grid cell shows the record it is given, and how the records compare, name
 * themselves and start out. A record goes in through setItemData and sets insets, tooltip, picture
 * and hover look; hover and selection are set on the cell itself. Drawing is recorded as a list of
 * operations instead of pixels, while spinner and picture are read from the cell's subviews. The
 * last tests cover the data holders without drawing, and the collection item that passes its
 * represented object on to the cell.
 */
#include "emoji/VMGridViewItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VMGridViewItemProperty.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMStickerInfo.h"
#include "emoji/tests/CustomEmojiTestSupport.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace ptui::test {
namespace {

using Kind = ui::DrawOperation::Kind;

// One 50 x 46 cell and pictures on disk.
class VMGridViewItemTest : public CustomEmojiTest {
protected:
    void SetUp() override
    {
        CustomEmojiTest::SetUp();
        // The expected rectangles in the drawing tests are worked out from this size and change
        // with it.
        cell = VMGridViewItem::create(ui::Rect(0, 0, 50, 46));
    }

    std::shared_ptr<VMGridViewItem> cell;

    // What the cell draws of its own, without its subviews.
    std::vector<ui::DrawOperation> drawn()
    {
        ui::GraphicsContext context;
        // drawRect draws into the current context, so the scope must be in place before the call
        // and last until the operations are read.
        ui::GraphicsContext::CurrentScope scope(&context);
        cell->drawRect(cell->bounds());
        return context.operations();
    }
    ui::ImageRef picture() { return ui::Image::imageWithContentsOfFile(writePicture("p.png")); }
    static std::shared_ptr<VMGiphyEmojiItemData> gif(const char* id)
    {
        auto record = VMGiphyEmojiItemData::create();
        auto info = VMGiphyInfo::create();
        info->setGifID(std::string(id));
        record->setGiphyInfo(info);
        return record;
    }
    static std::shared_ptr<VMCustomEmojiItemData> custom(const char* id)
    {
        auto record = VMCustomEmojiItemData::create();
        record->setStickerInfo(VMStickerInfo::initWithStickerFileId(id));
        return record;
    }
    static void expectColor(const ui::ColorRef& color, double r, double g, double b, double a = 1)
    {
        // The ASSERT leaves the helper on a null color, before it is dereferenced. Components run
        // from 0 to 1, which is why callers divide by 255.
        ASSERT_TRUE(color);
        EXPECT_NEAR(color->redComponent(), r, 1e-3);
        EXPECT_NEAR(color->greenComponent(), g, 1e-3);
        EXPECT_NEAR(color->blueComponent(), b, 1e-3);
        EXPECT_NEAR(color->alphaComponent(), a, 1e-3);
    }
};

TEST_F(VMGridViewItemTest, AGifWithoutItsPictureSpinsOnAGreyBackdropUntilThePictureComes)
{
    cell->setItemData(gif("g1"));
    ASSERT_FALSE(cell->loadingSpin()->isHidden());
    EXPECT_TRUE(cell->loadingSpin()->isAnimating());
    // The spinner is centred: (50 - 16) / 2 = 17 and (46 - 16) / 2 = 15.
    EXPECT_EQ(cell->loadingSpin()->frame(), (ui::Rect { 17, 15, 16, 16 }));
    // Both states are switched on so that the single operation below proves the loading backdrop
    // takes the place of their drawing.
    cell->setIsHovered(true);
    cell->setIsSelected(true);
    const auto ops = drawn();
    ASSERT_EQ(ops.size(), 1u) << "neither hover nor selection is drawn";
    EXPECT_EQ(ops[0].kind, Kind::FillPath);
    // Four points are left free on every side: 50 - 8 = 42 wide and 46 - 8 = 38 high.
    EXPECT_EQ(ops[0].path->bounds(), (ui::Rect { 4, 4, 42, 38 }));
    expectColor(ops[0].color, 142 / 255.0, 142 / 255.0, 147 / 255.0);

    const auto image = picture();
    cell->setItemImage(image);
    EXPECT_TRUE(cell->loadingSpin()->isHidden());
    EXPECT_FALSE(cell->loadingSpin()->isAnimating());
    EXPECT_EQ(cell->imageView()->image(), image);
    EXPECT_TRUE(cell->imageView()->animates()) << "a GIF record always animates";
}

TEST_F(VMGridViewItemTest, ASelectedCellStrokesABlueRingInsetByTheRecordsItemInset)
{
    auto record = custom("F1");
    // Two different values, so mixing up the axes would show. The ring then measures 50 - 12 = 38
    // by 46 - 20 = 26.
    record->setItemInset({ 6, 10 });
    cell->setItemData(record);
    cell->setIsSelected(true);
    const auto ops = drawn();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, Kind::FillPath);
    // A selected cell that is not hovered still fills its background, with a fully transparent
    // color, so the ring is the second operation and not the first.
    expectColor(ops[0].color, 0, 0, 0, 0);
    EXPECT_EQ(ops[1].kind, Kind::StrokePath);
    EXPECT_EQ(ops[1].path->bounds(), (ui::Rect { 6, 10, 38, 26 }));
    EXPECT_EQ(ops[1].path->lineWidth(), 2);
    EXPECT_EQ(ops[1].path->lineCapStyle(), ui::BezierPath::LineCapStyle::Round);
    expectColor(ops[1].color, 0.346, 0.531, 1.0);
}

TEST_F(VMGridViewItemTest, AHoveredCellUsesTheRecordsLookOrTheSharedOneWithoutARing)
{
    struct Case {
        const char* name;
        std::shared_ptr<VMGridViewItemProperty> look;
        double red;
    };
    auto own = VMGridViewItemProperty::create();
    own->setBackgroundColor(ui::Color::colorWithDeviceRed(1, 0, 0, 1));
    // A record without a look of its own falls back to the shared one. The red parts, about 0.91
    // and 1.0, lie far enough apart to tell which was used.
    const Case cases[] = { { "shared", nullptr, 232 / 255.0 }, { "own", own, 1.0 } };
    for (const Case& c : cases) {
        auto record = custom("F1");
        record->setHoverProperty(c.look);
        cell->setItemData(record);
        cell->setIsHovered(true);
        const auto ops = drawn();
        ASSERT_EQ(ops.size(), 1u) << c.name << ": no ring";
        // This is the default item inset of 3 on each side: 50 - 6 = 44 and 46 - 6 = 40.
        EXPECT_EQ(ops[0].path->bounds(), (ui::Rect { 3, 3, 44, 40 })) << c.name;
        EXPECT_NEAR(ops[0].color->redComponent(), c.red, 1e-3) << c.name;
    }
    cell->setIsHovered(false);
    EXPECT_TRUE(drawn().empty()) << "neither hovered nor selected";
}

TEST_F(VMGridViewItemTest, APictureIsInsetByTheRecordAndANonGifWithoutOneKeepsTheOldPicture)
{
    auto record = custom("F1");
    // Insets of 4 and 0 give a picture frame 50 - 8 = 42 wide and the full 46 high.
    record->setContentInsetX(4);
    record->setContentInsetY(0);
    const auto image = picture();
    record->setItemImage(image);
    record->setTooltip(std::string(":smile:"));
    cell->setItemData(record);
    EXPECT_EQ(cell->imageView()->frame(), (ui::Rect { 4, 0, 42, 46 }));
    EXPECT_EQ(cell->toolTip(), ":smile:");
    EXPECT_FALSE(cell->imageView()->animates());
    // For a record that is not a GIF a null picture changes nothing: the old one stays and no
    // spinner appears. A GIF record without a picture spins instead.
    cell->setItemImage(nullptr);
    EXPECT_EQ(cell->imageView()->image(), image);
    EXPECT_TRUE(cell->loadingSpin()->isHidden());

    // Both are set first so that prepareForReuse has something to clear. A state left over would
    // be drawn on the next record that gets this cell.
    cell->setIsHovered(true);
    cell->setIsSelected(true);
    cell->prepareForReuse();
    EXPECT_FALSE(cell->isHovered());
    EXPECT_FALSE(cell->isSelected());
}

TEST_F(VMGridViewItemTest, RecordsAreEqualByTheirGifOrFileIdAndNeverAcrossKinds)
{
    EXPECT_TRUE(gif("g1")->isEqualTo(*gif("g1")));
    EXPECT_FALSE(gif("g1")->isEqualTo(*gif("g2")));
    // The ids are the same text, so the kind alone decides. Both directions are checked because
    // the record on the left does the comparing.
    EXPECT_FALSE(gif("F1")->isEqualTo(*custom("F1")));
    EXPECT_FALSE(custom("F1")->isEqualTo(*gif("F1")));
    EXPECT_TRUE(custom("F1")->isEqualTo(*custom("F1")));
    EXPECT_FALSE(custom("F1")->isEqualTo(*custom("F2")));
}

TEST_F(VMGridViewItemTest, TheKeyJoinsTheDatesDescriptionAndTheFileId)
{
    // The spaces in the id show that it is joined as it stands, without trimming. A missing date
    // is written as "(null)".
    auto record = custom("   0");
    EXPECT_EQ(record->keyString(), "(null)-   0");
    record->setItemDate(base::Date::dateWithTimeIntervalSince1970(100));
    // 100 seconds after the start of 1970 is 00:01:40 in UTC.
    EXPECT_EQ(record->keyString(), "1970-01-01 00:01:40 +0000-   0");
    record->cleanUp();
    EXPECT_EQ(record->stickerFiledId(), "");
    EXPECT_EQ(record->itemDate(), std::nullopt);
}

TEST_F(VMGridViewItemTest, AGifRecordStartsAnimatedWithSmallerInsets)
{
    auto record = gif("g");
    EXPECT_TRUE(record->isGifImage());
    EXPECT_TRUE(record->isAlwaysAnimate());
    EXPECT_EQ(record->contentInsetX(), 4);
    EXPECT_EQ(record->itemInset(), (ui::Size { 1, 1 }));
    auto plain = VMEmojiItemData::create();
    EXPECT_EQ(plain->contentInsetX(), 7);
    EXPECT_EQ(plain->itemInset(), (ui::Size { 3, 3 }));
}

TEST_F(VMGridViewItemTest, GifInformationReadsItsKeysAndLeavesMistypedOnesEmpty)
{
    base::Dictionary info;
    info.set("_url", std::string("https://x/small.gif"));
    info.set("_localPath", std::string("/tmp/a.gif"));
    info.set("_id", std::string("g7"));
    info.set("_pcSize", int64_t { 4096 });
    auto gifInfo = VMGiphyInfo::initWithInfo(info);
    EXPECT_EQ(gifInfo->url(), "https://x/small.gif");
    EXPECT_EQ(gifInfo->localPath(), "/tmp/a.gif");
    EXPECT_EQ(gifInfo->gifID(), "g7");
    EXPECT_EQ(gifInfo->size(), 4096u);
    // A local path in the dictionary does not by itself mark the GIF as downloaded.
    EXPECT_FALSE(gifInfo->isDownloaded());

    base::Dictionary bad;
    // The types are swapped: a number where text belongs and text where a number belongs. Text
    // fields then stay without a value, as they do for a missing key, while the size falls back to
    // 0.
    bad.set("_url", int64_t { 3 });
    bad.set("_pcSize", std::string("many"));
    auto empty = VMGiphyInfo::initWithInfo(bad);
    EXPECT_EQ(empty->url(), std::nullopt);
    EXPECT_EQ(empty->gifID(), std::nullopt);
    EXPECT_EQ(empty->size(), 0u);
}

TEST_F(VMGridViewItemTest, AStickerHolderCopiesItsRecord)
{
    vStickerInfo info { 1, Qor::CStringT<char>("F1"), Qor::CStringT<char>("/tmp/up.png") };
    auto holder = VMStickerInfo::initWithStickerInfo(info);
    // The source is changed after the holder was made. The holder still says "F1", so it keeps a
    // copy and not a reference.
    info._file_id = Qor::CStringT<char>("changed");
    EXPECT_EQ(holder->fileId(), "F1");
    EXPECT_EQ(holder->stickerInfo()._status, 1);
    auto byId = VMStickerInfo::initWithStickerFileId("F2");
    EXPECT_EQ(byId->stickerInfo()._status, 0);
    EXPECT_TRUE(byId->stickerInfo()._uploading_path.IsEmpty());
}

TEST_F(VMGridViewItemTest, TheItemShowsItsRepresentedRecordAndIgnoresOtherObjects)
{
    auto item = VMCollectionViewItem::create();
    EXPECT_EQ(item->view(), item->itemView());
    auto record = custom("F1");
    item->setRepresentedObject(base::Value(record));
    EXPECT_EQ(item->itemView()->itemData(), record);
    // An object of another type leaves the cell with its last record instead of emptying it.
    item->setRepresentedObject(base::Value(std::string("text")));
    EXPECT_EQ(item->itemView()->itemData(), record);
    EXPECT_TRUE(item->itemView()->imageView()->acceptsFirstMouse(nullptr));
}

} // namespace
} // namespace ptui::test
