// Participants' pictures: a downloaded picture of a sane size, else the default.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "VCommonUI/VPBundleHelper.h"
#include "base/test/ScopedEnvironment.h"
#include "ui/Font.h"
#include "video/render/VMConfRenderAvatarView.h"
#include "video/render/VPConfVideoViewItem.h"
#include "ui/test/UITest.h"
#include "video/VPAvatarImageHelper.h"

namespace confui::test {
namespace {

class VPAvatarImageHelperTest : public ui::test::UITest {
protected:
    // Encodes an image of the given size as a PNG in the test's temporary directory and returns
    // its path. Using a name again overwrites the earlier file.
    std::string writePicture(const char* name, ui::Size size)
    {
        const auto path = tempDir() / name;
        const auto png = ui::Image::imageWithSize(size)->PNGRepresentation();
        EXPECT_TRUE(png.has_value());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
        return path.string();
    }
    // Compares name and size with the bundled default picture. If either image is missing, both
    // must be, so a helper that finds no default and returns null still counts as having fallen
    // back.
    static bool isDefaultAvatar(const ui::ImageRef& image)
    {
        const auto fallback = VPBundleHelper::resBundleImageForResource("Avatar_Default", "png");
        if (!image || !fallback)
            return !image && !fallback;
        return image->name() == fallback->name() && image->size() == fallback->size();
    }
};

TEST_F(VPAvatarImageHelperTest, OnlyADownloadedPictureOfASaneSizeIsShown)
{
    const std::string picture = writePicture("picture.png", { 40, 30 });
    // One point over the widest accepted picture, which is 4000.
    const std::string tooWide = writePicture("wide.png", { 4001, 30 });
    const std::string garbage = (tempDir() / "garbage.png").string();
    std::ofstream(garbage) << "not a picture";

    const auto shown = VPAvatarImageHelper::getAvatarByPath(picture, true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), (ui::Size { 40, 30 }));

    struct Case {
        std::string path;
        bool downloaded;
    };
    // The first row is the very picture accepted above, so the downloaded flag alone rules it out.
    // The others fail by an empty path, excess width, unreadable content and a file that does not
    // exist.
    const Case fallbacks[] = {
        { picture, false }, { "", true }, { tooWide, true }, { garbage, true }, { (tempDir() / "missing.png").string(), true },
    };
    for (const auto& c : fallbacks) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(isDefaultAvatar(VPAvatarImageHelper::getAvatarByPath(c.path, c.downloaded)));
    }
}

TEST_F(VPAvatarImageHelperTest, OnlyAPictureWithinTheSizeLimitIsReal)
{
    const std::string truncated = (tempDir() / "truncated.png").string();
    {
        const std::string whole = writePicture("whole.png", { 60, 40 });
        std::ifstream in(whole, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Half the bytes keep the start of a genuine PNG but lose its end, so looking at the
        // header alone would not reveal the damage. The temporary stream closes with this
        // statement, so the file is complete before it is read.
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    const std::string garbage = (tempDir() / "garbage.jpg").string();
    std::ofstream(garbage) << "GIF89a but not really";
    struct Case {
        std::string path;
        bool downloaded;
        bool real;
    };
    // Both limits are inclusive: 4000 x 2500 is real, while a width of 4001 or a height of 2501 is
    // not. The last row passes a directory in place of a file.
    const Case cases[] = {
        { writePicture("largest.png", { 4000, 2500 }), true, true },
        { writePicture("too-wide.png", { 4001, 100 }), true, false },
        { writePicture("too-high.png", { 100, 2501 }), true, false },
        { writePicture("small.png", { 10, 10 }), false, false },
        { truncated, true, false },
        { garbage, true, false },
        { tempDir().string(), true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The two getters must agree: where there is no real picture the first returns null and
        // the second the default.
        EXPECT_EQ(VPAvatarImageHelper::getRealAvatarByPath(c.path, c.downloaded) != nullptr, c.real);
        EXPECT_EQ(isDefaultAvatar(VPAvatarImageHelper::getAvatarByPath(c.path, c.downloaded)), !c.real);
        // The path check takes no downloaded flag, so it cannot be compared for the row that is
        // refused only for not being downloaded.
        if (c.downloaded) {
            EXPECT_EQ(VPAvatarImageHelper::isValidImagePath(c.path), c.real);
        }
    }
}

TEST_F(VPAvatarImageHelperTest, ACachedAvatarLiesInTheAvatarCacheUnderItsIdentifier)
{
    // Points the cache root into the temporary directory for this test, which makes the full
    // expected path predictable.
    base::test::ScopedEnvironment cache("XDG_CACHE_HOME", (tempDir() / "cache").string());
    EXPECT_EQ(VPAvatarImageHelper::getUserAvatarPath("T"), (tempDir() / "cache" / "vela" / "avatars" / "avatar_T").string());
    // The identifier becomes part of a file name, so an empty one or one with a path separator
    // gets no path.
    for (const char* refused : { "", "../../secret", "a/b" })
        EXPECT_FALSE(VPAvatarImageHelper::getUserAvatarPath(refused)) << refused;
}

TEST_F(VPAvatarImageHelperTest, TheNoPictureNameGrowsWithTheView)
{
    auto view = VMConfRenderAvatarView::create({ 0, 0, 160, 90 });
    view->setUserName("Anna");
    view->setUserName("");
    ASSERT_TRUE(view->nameLabel());
    EXPECT_EQ(view->nameLabel()->stringValue(), "Anna") << "an empty name is ignored";
    struct Case {
        double width;
        double fontSize;
    };
    // Widths lie on either side of each step: 299 gives 20 points, 300 to 549 give 35, and 550
    // gives 70.
    for (const Case& c : { Case { 299, 20 }, Case { 300, 35 }, Case { 549, 35 }, Case { 550, 70 } }) {
        view->setFrame({ 0, 0, c.width, 400 });
        const auto label = view->nameLabel();
        EXPECT_EQ(label->font()->pointSize(), c.fontSize) << c.width;
        EXPECT_EQ(label->frame().origin.x, 5);
        // A margin of 5 on each side, so a view 300 wide has a label 290 wide.
        EXPECT_EQ(label->frame().size.width, c.width - 10);
        EXPECT_DOUBLE_EQ(label->frame().origin.y, (400 - label->frame().size.height) * 0.5);
    }
    view->cleanUp();
    EXPECT_FALSE(view->nameLabel());
}

// A tile shows the avatar panel before it knows the name (a fresh tile, or
// one reused for another participant on another page at another size): the
// name, once given, gets a label as high as its type needs, centred.
TEST_F(VPAvatarImageHelperTest, ANameGivenAfterTheTileIsLaidOutIsNotCutOff)
{
    struct Case {
        const char* what;
        ui::Size firstSize;
        const char* firstName;
        ui::Size reusedSize;
    };
    // A null first name marks the fresh tile, which skips the reuse steps below.
    for (const Case& c : { Case { "fresh tile", { 208, 117 }, nullptr, { 208, 117 } },
                           Case { "reused at the same size", { 208, 117 }, "Chen Wei", { 208, 117 } },
                           Case { "reused larger", { 160, 90 }, "Chen Wei", { 600, 338 } },
                           Case { "reused smaller", { 600, 338 }, "Chen Wei", { 240, 135 } } }) {
        auto item = VPConfVideoViewItem::create({ { 0, 0 }, c.firstSize });
        item->showAvatarView();
        if (c.firstName) {
            item->setAvatarViewUserName(c.firstName);
            // Reuse follows this order: reset, new size, avatar panel shown again, and only then
            // the new name. The label therefore has to be laid out from the tile's current size,
            // not from the one it had for the first name.
            item->resetVideoItem();
            item->setFrameSize(c.reusedSize);
            item->showAvatarView();
        }
        item->setAvatarViewUserName("Farid Haddad");
        const auto label = item->avatarView()->nameLabel();
        ASSERT_TRUE(label) << c.what;
        EXPECT_EQ(label->stringValue(), "Farid Haddad") << c.what;
        // A label lower than its fitting height would cut the name off.
        EXPECT_DOUBLE_EQ(label->frame().size.height, label->fittingSize().height) << c.what;
        // The width must follow the reused size: 590 for the tile enlarged to 600, 230 for the one
        // reduced to 240.
        EXPECT_EQ(label->frame().size.width, c.reusedSize.width - 10) << c.what;
        // For the tile enlarged to 338 high, the middle of the label lies at 169.
        EXPECT_NEAR(label->frame().midY(), c.reusedSize.height * 0.5, 0.01) << c.what;
        item->cleanUp();
    }
}

} // namespace
} // namespace confui::test
