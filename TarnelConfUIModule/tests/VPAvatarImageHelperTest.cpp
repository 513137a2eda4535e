// Participants' pictures: a downloaded picture of a sane size, else the default.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/test/UITest.h"
#include "video/VPAvatarImageHelper.h"

namespace confui::test {
namespace {

// Checks which picture getAvatarByPath answers for files written to the test's temporary
// directory. One test writes a good, an oversized and an unreadable file, expects the good one
// back at its own size, and expects the default avatar for the rest.
class VPAvatarImageHelperTest : public ui::test::UITest {
protected:
    std::string writePicture(const char* name, ui::Size size)
    {
        const auto path = tempDir() / name;
        const auto png = ui::Image::imageWithSize(size)->PNGRepresentation();
        EXPECT_TRUE(png.has_value());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
        return path.string();
    }
    static bool isDefaultAvatar(const ui::ImageRef& image)
    {
        // The default is recognized by name and size, not by pointer, so a separately loaded copy
        // matches too. When the bundle has no default picture, a null answer counts as the
        // default.
        const auto fallback = VPBundleHelper::resBundleImageForResource("Avatar_Default", "png");
        if (!image || !fallback)
            return !image && !fallback;
        return image->name() == fallback->name() && image->size() == fallback->size();
    }
};

TEST_F(VPAvatarImageHelperTest, OnlyADownloadedPictureOfASaneSizeIsShown)
{
    const std::string picture = writePicture("picture.png", { 40, 30 });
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
    // The first entry is the good picture with the downloaded flag off: a valid file alone is not
    // enough.
    const Case fallbacks[] = {
        { picture, false }, { "", true }, { tooWide, true }, { garbage, true }, { (tempDir() / "missing.png").string(), true },
    };
    for (const auto& c : fallbacks) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(isDefaultAvatar(VPAvatarImageHelper::getAvatarByPath(c.path, c.downloaded)));
    }
}

} // namespace
} // namespace confui::test
