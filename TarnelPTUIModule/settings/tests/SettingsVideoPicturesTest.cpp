// Draws the Settings window on its video and virtual background tabs, with
// a few background images, so that their look can be checked by eye.
// VIDEO_TAB_PICTURES names a folder to keep the pictures in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/OperationQueue.h"
#include "business/ITTNPTUserProfile.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "settings/video/SettingsVideoTab.h"
#include "settings/video/SettingsVirtualBackgroundTab.h"
#include "settings/video/VPSettingVideoVBImageButton.h"
#include "sim/SimConfApp.h"
#include "ui/BitmapImageRep.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

// Shares the set-up and helpers of the picture tests. Each test sets the simulated state, opens a
// tab, lets pending work run and then calls keepPicture, so what is drawn depends on everything
// set before that call.
class SettingsVideoPicturesTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::IsVideoVBEnable, true);
        confApp().video().setCameras({ settingsAudioDevice("cam-1", "Built-in Camera", true),
                                       settingsAudioDevice("cam-2", "USB Camera") });
        confApp().video().setProcessorDescription("Intel(R) Core(TM) i5-4278U CPU @ 2.60GHz");
    }
    // A picture of two colours side by side.
    using BitmapPixel = ui::BitmapImageRep::Pixel;
    // The left colour fills the columns below width / 2 and the right colour the rest: a width of
    // 320 gives columns 0 to 159 and 160 to 319, and an odd width gives the right side the extra
    // column. The returned path is name.png in tempDir(), which lets a test build the same path
    // again.
    std::string picture(const std::string& name, int width, int height, BitmapPixel left, BitmapPixel right)
    {
        auto bitmap = ui::BitmapImageRep::create(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap->setColorAt(x, y, x < width / 2 ? left : right);
        const auto path = tempDir() / (name + ".png");
        const auto data = *bitmap->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the path is handed out.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                    static_cast<std::streamsize>(data.size()));
        return path.string();
    }
    // Runs until the main queue is empty, but for 200 passes at most, so an operation that keeps
    // requeuing itself cannot hang the test. Reaching the limit is not reported as a failure.
    void drain()
    {
        for (int pass = 0; pass < 200 && base::OperationQueue::mainQueue()->operationCount() > 0; ++pass)
            advance(0.001);
    }
    void keepPicture(const std::string& name)
    {
        auto shot = ui::WindowRenderer::renderWindow(*window());
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(shot) << name;
        EXPECT_GT(shot->pixelsWide(), 0) << name;
        // Without the variable the window is still rendered and its width checked, but nothing is
        // written.
        if (const char* dir = std::getenv("VIDEO_TAB_PICTURES")) {
            EXPECT_TRUE(ui::WindowRenderer::writePNG(*shot, std::filesystem::path(dir) / (name + ".png")));
        }
    }
};

TEST_F(SettingsVideoPicturesTest, TheVideoTabShowsThePreviewAndItsOptions)
{
    confApp().video().setCanShow49WallView(false);
    open(2);
    EXPECT_EQ(window()->title(), "Video");
    keepPicture("video-tab");
}

TEST_F(SettingsVideoPicturesTest, TheVirtualBackgroundTabShowsTheListUnderThePreview)
{
    confApp().video().setPerformance(sim::SimVideo::Performance { 1, 1, 1 });
    auto& images = confApp().video().imageMgr();
    images.addImage(picture("beach", 320, 180, { 240, 200, 120, 255 }, { 60, 140, 220, 255 }), 1);
    images.addImage(picture("office", 320, 180, { 120, 120, 130, 255 }, { 200, 190, 170, 255 }), 1);
    images.addImage(picture("space", 300, 300, { 10, 10, 40, 255 }, { 80, 40, 120, 255 }), 1);
    // No file is written at this path, so the list also gets an entry whose picture cannot be
    // read.
    images.addImage((tempDir() / "unreadable.png").string(), 1);
    open(7);
    drain();
    // This must be the very path given to addImage for "beach", which is why it is rebuilt from
    // tempDir().
    settings().virtualBackgroundTab()->selectVideoVBImageWithPath((tempDir() / "beach.png").string());
    advance(0.6);
    keepPicture("virtual-background-tab");
}

TEST_F(SettingsVideoPicturesTest, TheWarningCoversTheTabOnASlowProcessor)
{
    // Only the third value differs from the test above, and 0 there is enough to bring up the
    // warning.
    confApp().video().setPerformance(sim::SimVideo::Performance { 1, 1, 0 });
    open(7);
    drain();
    EXPECT_TRUE(settings().virtualBackgroundTab()->isPerformanceWarningShown());
    keepPicture("virtual-background-warning");
}

} // namespace
} // namespace ptui::test
