/*
 * Checks how the general pasteboard stores, orders and returns strings, addresses, raw data, file
 * paths, images and whole items, and which writes it refuses. The tests work on shared state, so
 * each empties the pasteboard, by clearing it or declaring types, before it checks what was
 * written. The change count marks generations: clearing or declaring raises it, while adding a
 * string does not.
 */
#include "ui/Pasteboard.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace ui {
namespace {

class PasteboardTest : public base::test::PlatformTest {
protected:
    static Pasteboard& pasteboard() { return *Pasteboard::generalPasteboard(); }
};

TEST_F(PasteboardTest, ClearStartsANewGenerationAndEmpties)
{
    // Taken before the string is set, yet the count ends just one higher, so the step comes from
    // the clear and not from the write.
    int64_t before = pasteboard().changeCount();
    pasteboard().setString("old");
    EXPECT_EQ(pasteboard().clearContents(), before + 1);
    EXPECT_EQ(pasteboard().changeCount(), before + 1);
    EXPECT_EQ(pasteboard().stringForType(), std::nullopt);
    EXPECT_TRUE(pasteboard().types().empty());
}

TEST_F(PasteboardTest, StringsUrlsAndDataRoundTrip)
{
    pasteboard().clearContents();
    // No clear stands between these writes, so each adds its type beside the earlier ones, and
    // types() lists them in the order written.
    EXPECT_TRUE(pasteboard().setString("Meeting ID: 123 456 789 \xE2\x9C\x93"));
    EXPECT_TRUE(pasteboard().writeURL("https://example.com/j/123?pwd=a b"));
    EXPECT_TRUE(pasteboard().setData({ 0, 1, 2 }, "com.example.custom"));
    EXPECT_EQ(pasteboard().stringForType(), "Meeting ID: 123 456 789 \xE2\x9C\x93");
    EXPECT_EQ(pasteboard().readURL(), "https://example.com/j/123?pwd=a b");
    EXPECT_EQ(pasteboard().dataForType("com.example.custom"), (base::Bytes { 0, 1, 2 }));
    EXPECT_EQ(pasteboard().types(), (std::vector<std::string> { kPasteboardTypeString, kPasteboardTypeURL, "com.example.custom" }));
    // The caller's order decides: the URL type is named before the string type here, although the
    // string was written first. "public.tiff" is passed over because the pasteboard lacks it.
    EXPECT_EQ(pasteboard().availableTypeFromArray({ "public.tiff", kPasteboardTypeURL, kPasteboardTypeString }), kPasteboardTypeURL);
    EXPECT_EQ(pasteboard().availableTypeFromArray({ "public.tiff" }), std::nullopt);
}

TEST_F(PasteboardTest, BadWritesChangeNothing)
{
    pasteboard().clearContents();
    // In turn: text that is no address, an empty type name, an empty list and an image whose file
    // does not exist. None may leave a type behind without data.
    EXPECT_FALSE(pasteboard().writeURL("not an address"));
    EXPECT_FALSE(pasteboard().setData({ 1 }, ""));
    EXPECT_FALSE(pasteboard().writeFilePaths({}));
    EXPECT_FALSE(pasteboard().writeImage(*Image::imageByReferencingFile(tempDir() / "missing.png")));
    EXPECT_TRUE(pasteboard().types().empty());
}

TEST_F(PasteboardTest, FilePathsAreOneItemEachAndSurviveOddCharacters)
{
    // In a file address a raw "#" would start a fragment and a raw "%" an escape, so the names
    // come back intact only if both are encoded on writing and decoded on reading.
    std::vector<std::filesystem::path> paths { tempDir() / "a b#c%d.txt", tempDir() / "r\xC3\xA9sum\xC3\xA9.pdf" };
    pasteboard().clearContents();
    ASSERT_TRUE(pasteboard().writeFilePaths(paths));
    EXPECT_EQ(pasteboard().readFilePaths(), paths);
    // Written files can also be read as an address, in which spaces are escaped.
    auto url = pasteboard().readURL();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->rfind("file://", 0), 0u);
    EXPECT_EQ(url->find(' '), std::string::npos);
}

TEST_F(PasteboardTest, ImagesTravelAsPng)
{
    auto image = Image::imageWithSize({ 3, 2 });
    // Colours one corner of an image that is not square, so a flipped row or swapped axes would
    // show when the pixel is read back.
    image->bitmap()->setColorAt(2, 1, { 10, 20, 30, 255 });
    pasteboard().clearContents();
    ASSERT_TRUE(pasteboard().writeImage(*image));
    EXPECT_EQ(pasteboard().types(), std::vector<std::string> { kPasteboardTypePNG });
    auto read = pasteboard().readImage();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), (Size { 3, 2 }));
    EXPECT_EQ(read->bitmap()->colorAt(2, 1), (BitmapImageRep::Pixel { 10, 20, 30, 255 }));
}

} // namespace
} // namespace ui

namespace ui {
namespace {

TEST_F(PasteboardTest, DeclaredTypesKeepTheirOrderWhateverOrderTheDataComesIn)
{
    Pasteboard& board = pasteboard();
    board.setString("old");
    const int64_t before = board.changeCount();
    // The empty name is dropped and the repeated RTFD keeps its first place, which leaves two
    // types.
    EXPECT_EQ(board.declareTypes({ kPasteboardTypeRTFD, kPasteboardTypeString, "", kPasteboardTypeRTFD }), before + 1);
    EXPECT_EQ(board.stringForType(), std::nullopt) << "declaring empties the pasteboard";
    EXPECT_EQ(board.availableTypeFromArray({ kPasteboardTypeString }), std::nullopt) << "a declared type holds no data yet";
    // Filled in the reverse of the declared order; types() must still put RTFD first.
    board.setString("A\nB");
    board.setData({ '{', '}' }, kPasteboardTypeRTFD);
    EXPECT_EQ(board.types(), (std::vector<std::string> { kPasteboardTypeRTFD, kPasteboardTypeString }));
    EXPECT_EQ(board.stringForType(), "A\nB");
}

// Items keep their own types in the order written, apart from the other
// items', as a paste walks them.
TEST_F(PasteboardTest, ItemsKeepTheirOwnTypesInOrder)
{
    pasteboard().clearContents();
    PasteboardItem text;
    EXPECT_TRUE(text.setString("hello", kPasteboardTypeString));
    EXPECT_TRUE(text.setString("{\\rtf1 hello}", kPasteboardTypeRTF));
    EXPECT_TRUE(text.setString("hello again", kPasteboardTypeString)) << "replacing keeps the type's place";
    PasteboardItem picture;
    EXPECT_TRUE(picture.setData({ 'I', 'I', 42, 0 }, kPasteboardTypeTIFF));
    EXPECT_TRUE(pasteboard().writeObjects({ text, picture }));

    const auto items = pasteboard().pasteboardItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].types(), (std::vector<std::string> { kPasteboardTypeString, kPasteboardTypeRTF }));
    EXPECT_EQ(items[0].stringForType(kPasteboardTypeString), "hello again");
    EXPECT_EQ(items[1].types(), (std::vector<std::string> { kPasteboardTypeTIFF }));
    // An item answers for itself alone, even though the pasteboard as a whole holds a string from
    // the first item.
    EXPECT_EQ(items[1].stringForType(kPasteboardTypeString), std::nullopt);
    // The pasteboard's own list joins the items' types, item after item.
    EXPECT_EQ(pasteboard().types(),
              (std::vector<std::string> { kPasteboardTypeString, kPasteboardTypeRTF, kPasteboardTypeTIFF }));

    EXPECT_FALSE(pasteboard().writeObjects({ PasteboardItem() })) << "an item without types";
    EXPECT_FALSE(PasteboardItem().setData({}, ""));
    // The refused write did not clear the pasteboard first, so the two earlier items are still
    // there.
    EXPECT_EQ(pasteboard().pasteboardItems().size(), 2u);
}

} // namespace
} // namespace ui
