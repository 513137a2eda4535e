// Avatar files: usable pictures only, and the default avatar as fallback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/VPAvatarLoader.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/BitmapImageRep.h"

namespace ptui::test {
namespace {

// Writes small PNG files into the test's temporary directory and asks the avatar loader whether it
// accepts them, what it makes of their paths and what it falls back to. The same path is checked
// before and after its file is removed, so the loader's answers have to follow the disk.
class VPAvatarLoaderTest : public PreMeetingTest {
protected:
    std::string writePicture(const std::string& name, int width, int height)
    {
        const auto path = tempDir() / name;
        const auto data = ui::BitmapImageRep::create(width, height)->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        // The stream is a temporary, closed at the end of this statement, so the whole picture is
        // on disk before the path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data->data()), static_cast<std::streamsize>(data->size()));
        return path.string();
    }
};

TEST_F(VPAvatarLoaderTest, OnlyPicturesUpTo4000By2500AreUsable)
{
    const struct {
        int width;
        int height;
        // Both limits are inclusive and each is tried alone: 4000x1 passes and 4001x1 fails on
        // width, 1x2500 passes and 1x2501 fails on height.
        bool valid;
    } cases[] = { { 4000, 1, true }, { 1, 2500, true }, { 4001, 1, false }, { 1, 2501, false }, { 48, 48, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Each row overwrites the same file, so a result remembered by path would show up as a
        // failure.
        const std::string path = writePicture("picture.png", c.width, c.height);
        EXPECT_EQ(VPAvatarLoader::isValidImagePath(path), c.valid);
        EXPECT_EQ(VPAvatarLoader::imageWithPath(path) != nullptr, c.valid);
    }
    std::ofstream(tempDir() / "broken.png") << "not a picture";
    EXPECT_FALSE(VPAvatarLoader::isValidImagePath((tempDir() / "broken.png").string()));
    EXPECT_FALSE(VPAvatarLoader::isValidImagePath(std::string()));
    EXPECT_FALSE(VPAvatarLoader::isValidImagePath(std::nullopt));
}

TEST_F(VPAvatarLoaderTest, AMissingFileResolvesToNothingAndFallsBack)
{
    const std::string path = writePicture("gone.png", 10, 10);
    EXPECT_EQ(VPAvatarLoader::resolveImagePath(path), path);
    std::filesystem::remove(path);
    EXPECT_EQ(VPAvatarLoader::resolveImagePath(path), "");
    EXPECT_EQ(VPAvatarLoader::resolveImagePath(std::nullopt), "");
    EXPECT_EQ(VPAvatarLoader::imageWithPath(path), nullptr);
    const ui::ImageRef fallback = VPAvatarLoader::normalImage(path);
    // Comparing the two conditions lets the test hold whether or not a usable default avatar is
    // present where it runs.
    EXPECT_EQ(fallback != nullptr, VPAvatarLoader::isValidImagePath(VPAvatarLoader::defaultAvatarPath()))
        << "the default avatar when it is usable";
    EXPECT_EQ(VPAvatarLoader::notificationName("jid"), "AvatarLoaded_jid");
}

} // namespace
} // namespace ptui::test
