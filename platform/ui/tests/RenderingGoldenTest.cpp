// Pictures of a few stable views compared with the pictures committed in
// tests/goldens, so that a change that breaks drawing shows. After a change
// that is meant to alter them, regenerate them and look at them:
//   VELA_UPDATE_GOLDENS=1 build/test/platform/ui/platform_ui_tests --gtest_filter='RenderingGoldenTest.*'

#include <cstdlib>

#include "RenderingTestSupport.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/ProgressIndicator.h"
#include "ui/WindowRenderer.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

// Antialiasing may differ a little between library versions: a pixel may be
// off by a few steps, and a few edge pixels by more.
constexpr int kPixelTolerance = 40;
constexpr double kOffPixelShare = 0.01;
constexpr double kMeanTolerance = 3;

class RenderingGoldenTest : public test::UITest {
protected:
    void expectMatchesGolden(const BitmapImageRepRef& actual, const std::string& name)
    {
        ASSERT_TRUE(actual);
        fs::path golden = fs::path(VELA_UI_GOLDEN_DIR) / (name + ".png");
        if (std::getenv("VELA_UPDATE_GOLDENS")) {
            ASSERT_TRUE(WindowRenderer::writePNG(*actual, golden));
            return;
        }
        auto expected = Image::imageWithContentsOfFile(golden);
        ASSERT_TRUE(expected) << "no golden picture " << golden << "; see the top of this file";
        bool same = compare(*expected->bitmap(), *actual, name);
        if (!same) {
            fs::path kept = fs::temp_directory_path() / ("golden-actual-" + name + ".png");
            WindowRenderer::writePNG(*actual, kept);
            ADD_FAILURE() << name << " differs from " << golden << "; the picture drawn now is " << kept;
        }
    }

private:
    static bool compare(const BitmapImageRep& expected, const BitmapImageRep& actual, const std::string& name)
    {
        if (expected.pixelsWide() != actual.pixelsWide() || expected.pixelsHigh() != actual.pixelsHigh()) {
            ADD_FAILURE() << name << ": " << actual.pixelsWide() << "x" << actual.pixelsHigh() << " drawn, "
                          << expected.pixelsWide() << "x" << expected.pixelsHigh() << " expected";
            return false;
        }
        int off = 0;
        double total = 0;
        for (int y = 0; y < actual.pixelsHigh(); ++y)
            for (int x = 0; x < actual.pixelsWide(); ++x) {
                auto a = actual.colorAt(x, y), e = expected.colorAt(x, y);
                int diff = std::max({ std::abs(a.red - e.red), std::abs(a.green - e.green), std::abs(a.blue - e.blue),
                                      std::abs(a.alpha - e.alpha) });
                off += diff > kPixelTolerance;
                total += diff;
            }
        double pixels = double(actual.pixelsWide()) * actual.pixelsHigh();
        bool same = off <= pixels * kOffPixelShare && total / pixels <= kMeanTolerance;
        EXPECT_TRUE(same) << name << ": " << off << " pixels off, mean difference " << total / pixels;
        return same;
    }
};

TEST_F(RenderingGoldenTest, Buttons)
{
    auto row = View::create(Rect(0, 0, 320, 40));
    auto cancel = Button::buttonWithTitle("Cancel");
    cancel->setFrame(Rect(10, 4, 90, 32));
    auto convert = Button::buttonWithTitle("Convert");
    convert->setKeyEquivalent("\r");
    convert->setFrame(Rect(110, 4, 90, 32));
    auto check = Button::checkboxWithTitle("Open folder");
    check->setState(ControlState::On);
    check->setFrame(Rect(210, 10, 110, 20));
    for (const auto& button : { cancel, convert, check })
        row->addSubview(button);
    expectMatchesGolden(WindowRenderer::renderView(*row), "buttons");
}

TEST_F(RenderingGoldenTest, ProgressIndicator)
{
    auto bar = ProgressIndicator::create(Rect(0, 0, 200, 12));
    bar->setIndeterminate(false);
    bar->setMaxValue(100);
    bar->setDoubleValue(40);
    expectMatchesGolden(WindowRenderer::renderView(*bar), "progress-indicator");
}

TEST_F(RenderingGoldenTest, Alert)
{
    auto alert = Alert::create();
    alert->setMessageText("Transcoding stopped because the file is damaged.");
    alert->setInformativeText("The recording could not be read.");
    alert->addButtonWithTitle("OK");
    alert->addButtonWithTitle("Cancel");
    alert->layout();
    expectMatchesGolden(WindowRenderer::renderWindow(*alert->window()), "alert");
}

} // namespace
} // namespace ui
