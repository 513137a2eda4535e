// The picture checks on small windows made for the purpose: each kind of
// fault is found and named with its window, step and view, a sound window
// passes, and an exception allows exactly what it names.
#include "host/test/PictureChecks.h"

#include <gtest/gtest.h>

#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace host::test {
namespace {

using Check = PictureChecks::Check;

class PictureChecksTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 400, 300));
        window->setTitle("Sample");
        window->makeKeyAndOrderFront();
    }
    std::shared_ptr<ui::TextField> label(const std::string& text, const ui::Rect& frame)
    {
        auto field = ui::TextField::labelWithString(text);
        field->setFrame(frame);
        window->contentView()->addSubview(field);
        return field;
    }
    // Draws and checks the window, then returns the kinds of fault in the order they were
    // reported. On the way it holds each fault to the title set in SetUp, to the given step and to
    // a view that is named, so the tests need not repeat that. A fault still listed from an
    // earlier step would fail the step comparison.
    std::vector<Check> checksFound(int step = 7)
    {
        // Drawn first, so that the checks meet the views as the test has just arranged them.
        window->display();
        checks.checkWindow(*window, step);
        std::vector<Check> found;
        for (const auto& fault : checks.faults()) {
            EXPECT_EQ(fault.window, "Sample");
            EXPECT_EQ(fault.step, step);
            EXPECT_FALSE(fault.view.empty());
            found.push_back(fault.check);
        }
        return found;
    }

    ui::WindowRef window;
    PictureChecks checks;
};

TEST_F(PictureChecksTest, AWindowOfWholeReadableLabelsAndApartControlsPasses)
{
    // The label spans 200 to 224 in height and the button 20 to 52, so they are well apart, and
    // 300 is wide enough for the words.
    label("Topic: Design review", ui::Rect(20, 200, 300, 24));
    auto ok = ui::Button::buttonWithTitle("OK", nullptr);
    ok->setFrame(ui::Rect(20, 20, 80, 32));
    window->contentView()->addSubview(ok);
    EXPECT_EQ(checksFound(), std::vector<Check> {}) << checks.describeFaults();
    EXPECT_EQ(checks.windowsChecked(), 1);
}

TEST_F(PictureChecksTest, EachKindOfFaultIsFoundAndNamed)
{
    // Each make runs on an emptied content view and adds just the views that cause its fault.
    struct Case {
        const char* what;
        std::function<void()> make;
        Check check;
    };
    const Case cases[] = {
        { "a label narrower than its words", [this] { label("Topic: Design review", ui::Rect(20, 200, 40, 24)); },
          Check::CutText },
        { "a label cut by its superview",
          [this] {
              auto row = ui::View::create(ui::Rect(20, 100, 60, 40));
              window->contentView()->addSubview(row);
              auto field = ui::TextField::labelWithString("Meeting ID: 415-555-0123");
              // At 250 wide the field has room for its own words; it is the row, 60 wide, that
              // cuts them off. This keeps the case distinct from the label that is too narrow
              // itself.
              field->setFrame(ui::Rect(0, 0, 250, 24));
              row->addSubview(field);
          },
          Check::CutText },
        { "white words on the field's white", [this] { label("White", ui::Rect(20, 200, 200, 24))->setTextColor(ui::Color::whiteColor()); },
          Check::Contrast },
        { "two buttons over each other",
          [this] {
              // With a width of 80 the buttons cover 20 to 100 and 60 to 140, so they share a
              // strip 40 wide.
              for (const double x : { 20.0, 60.0 }) {
                  auto button = ui::Button::buttonWithTitle("Go", nullptr);
                  button->setFrame(ui::Rect(x, 20, 80, 32));
                  window->contentView()->addSubview(button);
              }
          },
          Check::Overlap },
        { "a video tile without a name",
          [this] {
              auto tile = ui::View::create(ui::Rect(20, 20, 160, 90));
              tile->setAccessibilityRoleDescription(PictureChecks::kVideoTileRole);
              window->contentView()->addSubview(tile);
          },
          Check::MissingName },
        { "a button over a video tile's name",
          [this] {
              auto tile = ui::View::create(ui::Rect(20, 20, 160, 90));
              tile->setAccessibilityRoleDescription(PictureChecks::kVideoTileRole);
              // The tile does have a name here, both as its description and as a label, so the
              // fault can come only from the name being covered.
              tile->setAccessibilityDescription("Priya Nair");
              window->contentView()->addSubview(tile);
              auto name = ui::TextField::labelWithString("Priya Nair");
              name->setFrame(ui::Rect(4, 4, 120, 20));
              tile->addSubview(name);
              auto button = ui::Button::buttonWithTitle("2/3", nullptr);
              // Added after the tile, the button lies in front of it. The name starts at 20 + 4 =
              // 24 across the window and the button reaches to 60, so 36 of the name's 120 are
              // hidden.
              button->setFrame(ui::Rect(0, 0, 60, 90));
              window->contentView()->addSubview(button);
          },
          Check::MissingName },
        { "a button over a video tile's name drawn as a picture of its text",
          [this] {
              auto tile = ui::View::create(ui::Rect(20, 20, 160, 90));
              tile->setAccessibilityRoleDescription(PictureChecks::kVideoTileRole);
              tile->setAccessibilityDescription("Priya Nair");
              window->contentView()->addSubview(tile);
              // The picture stands where the name would be but has no text that a check could
              // read. It covers 24 to 104 across the window, of which the button hides the part up
              // to 60.
              auto picture = ui::ImageView::create(ui::Rect(4, 4, 80, 16));
              picture->setImage(ui::Image::imageWithSize(ui::Size(80, 16)));
              tile->addSubview(picture);
              auto initials = ui::TextField::labelWithString("PN");
              // The initials start at 20 + 60 = 80 across, clear of the button that ends at 60.
              // They stay readable, and the case shows that they do not pass for the covered name.
              initials->setFrame(ui::Rect(60, 40, 40, 24));
              tile->addSubview(initials);
              auto button = ui::Button::buttonWithTitle("2/3", nullptr);
              button->setFrame(ui::Rect(0, 0, 60, 90));
              window->contentView()->addSubview(button);
          },
          Check::MissingName },
        { "a view wider than its window",
          [this] { window->contentView()->addSubview(ui::View::create(ui::Rect(0, 0, 600, 40))); }, Check::StaleLayout },
    };
    // The window is shared by all the cases, so each round first clears the views and the results
    // of the round before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The loop runs over a copy of the list, because removing a subview changes the list it is
        // taken from.
        for (const auto& subview : std::vector<ui::ViewRef>(window->contentView()->subviews()))
            subview->removeFromSuperview();
        // A fresh object, since a fault kept from the previous case would come first and be taken
        // for this one's.
        checks = PictureChecks {};
        c.make();
        const auto found = checksFound();
        ASSERT_FALSE(found.empty());
        // Only the first fault has to match; a layout may cause others after it.
        EXPECT_EQ(found.front(), c.check) << checks.describeFaults();
        // Step 7 is the default of checksFound, which this text relies on.
        EXPECT_NE(checks.describeFaults().find("step 7 'Sample': "), std::string::npos) << checks.describeFaults();
    }
}

TEST_F(PictureChecksTest, AViewSizedForTheWindowsEarlierSizeAfterAResizeIsFound)
{
    // The view fills the 400 x 300 window exactly, so the check at step 1 has nothing to report.
    auto stale = ui::View::create(ui::Rect(0, 0, 400, 300));
    window->contentView()->addSubview(stale);
    EXPECT_EQ(checksFound(1), std::vector<Check> {});
    window->setContentSize(ui::Size(500, 360));
    stale->setFrameSize(ui::Size(400, 300)); // laid out again for the old size
    // The view is now smaller than its 500 x 360 window and does not stick out of it, unlike the
    // 600 wide view in the table above. What gives it away is that it still has the size the
    // window had at step 1.
    EXPECT_EQ(checksFound(2), std::vector<Check> { Check::StaleLayout }) << checks.describeFaults();
}

TEST_F(PictureChecksTest, AnExceptionAllowsOnlyTheFaultItNamesAndIsReported)
{
    // The entry gives the window title, the kind of check, the view's class and the reason. The
    // second label is of the same class in the same window, but its fault is cut text, so it is
    // still reported.
    checks.allow({ { "Sample", Check::Contrast, "TextField", "white on white on purpose" } });
    label("White", ui::Rect(20, 200, 200, 24))->setTextColor(ui::Color::whiteColor());
    label("Topic: Design review", ui::Rect(20, 100, 40, 24));
    EXPECT_EQ(checksFound(), std::vector<Check> { Check::CutText }) << checks.describeFaults();
    ASSERT_EQ(checks.exceptionsUsed().size(), 1u);
    // The reason is carried into the report, so a reader can see why the fault was let through.
    EXPECT_NE(checks.exceptionsUsed().front().find("white on white on purpose"), std::string::npos);
}

TEST_F(PictureChecksTest, AnExceptionNarrowedByWhatItSaysAllowsOnlyThatText)
{
    // Both labels share window, check and class, so only the last field, the quoted text, tells
    // them apart.
    checks.allow({ { "Sample", Check::Contrast, "TextField", "the design's white", "\"Allowed\"" } });
    label("Allowed", ui::Rect(20, 200, 200, 24))->setTextColor(ui::Color::whiteColor());
    label("Not allowed", ui::Rect(20, 100, 200, 24))->setTextColor(ui::Color::whiteColor());
    EXPECT_EQ(checksFound(), std::vector<Check> { Check::Contrast }) << checks.describeFaults();
    EXPECT_NE(checks.describeFaults().find("Not allowed"), std::string::npos) << checks.describeFaults();
    EXPECT_EQ(checks.exceptionsUsed().size(), 1u);
}

TEST_F(PictureChecksTest, TheContrastRatioIsWcags)
{
    const double black[3] { 0, 0, 0 }, white[3] { 1, 1, 1 }, grey[3] { 0.5, 0.5, 0.5 };
    EXPECT_NEAR(PictureChecks::contrastRatio(black, white), 21, 1e-9);
    EXPECT_NEAR(PictureChecks::contrastRatio(white, black), 21, 1e-9);
    EXPECT_NEAR(PictureChecks::contrastRatio(grey, white), 3.98, 0.01);
}

} // namespace
} // namespace host::test
