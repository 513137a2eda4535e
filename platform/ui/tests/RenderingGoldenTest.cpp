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
#include "ui/test/GoldenPicture.h"

namespace ui {
namespace {

// Draws views and windows into bitmaps without a user and hands them to the golden comparison
// under a fixed name. What each test sets up has to be the same on every run, since the pictures
// are compared with stored ones.
class RenderingGoldenTest : public test::UITest {
protected:
    static void expectMatchesGolden(const BitmapImageRepRef& actual, const std::string& name)
    {
        // The qualification is needed: an unqualified call would find this two-argument member
        // first and not the shared function.
        test::expectMatchesGolden(actual, VELA_UI_GOLDEN_DIR, name);
    }
};

TEST_F(RenderingGoldenTest, Buttons)
{
    auto row = View::create(Rect(0, 0, 320, 40));
    auto cancel = Button::buttonWithTitle("Cancel");
    cancel->setFrame(Rect(10, 4, 90, 32));
    auto convert = Button::buttonWithTitle("Convert");
    // Return as key equivalent sets this button apart from Cancel, so both kinds are in one
    // picture.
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
    // A determinate bar draws its value, 40 of 100, rather than a moving pattern.
    bar->setIndeterminate(false);
    bar->setMaxValue(100);
    bar->setDoubleValue(40);
    expectMatchesGolden(WindowRenderer::renderView(*bar), "progress-indicator");
}

TEST_F(RenderingGoldenTest, Spinner)
{
    auto ground = View::create(Rect(0, 0, 48, 48));
    auto spinner = ProgressIndicator::create(Rect(8, 8, 10, 10));
    spinner->setStyle(ProgressIndicatorStyle::Spinning);
    // Comes after the style is set, since the fitting size depends on it; the 10 by 10 frame is
    // just a start.
    spinner->sizeToFit();
    spinner->startAnimation();
    // The surrounding view leaves a margin, so drawing outside the spinner's frame would show in
    // the picture.
    ground->addSubview(spinner);
    expectMatchesGolden(WindowRenderer::renderView(*ground), "spinner");
}

TEST_F(RenderingGoldenTest, Alert)
{
    auto alert = Alert::create();
    alert->setMessageText("Transcoding stopped because the file is damaged.");
    alert->setInformativeText("The recording could not be read.");
    alert->addButtonWithTitle("OK");
    alert->addButtonWithTitle("Cancel");
    // The alert is never run, so its layout is asked for by hand before the window is drawn.
    alert->layout();
    expectMatchesGolden(WindowRenderer::renderWindow(*alert->window()), "alert");
}

} // namespace
} // namespace ui
