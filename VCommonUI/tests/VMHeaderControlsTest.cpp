// The header controls: the presence button, the status message field and
// its centring cell, and the round picture's square form and clicks.
#include <gtest/gtest.h>

#include "VCommonUI/VMCenterTextFieldCell.h"
#include "VCommonUI/VMNewStatusButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMStatusMessageTextField.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

class VMHeaderControlsTest : public ui::test::UITest { };

// Keeps both kinds of call in one list, so a test can check their order as well as their number.
// The end entry reads the field's text at the moment of the call.
class NoteWatcher final : public VMStatusMessageTextFieldDelegate {
public:
    void statusTextFieldBeginEdit(VMStatusMessageTextField&) override { events.push_back("begin"); }
    void statusTextFieldEndEdit(VMStatusMessageTextField& field) override { events.push_back("end " + field.stringValue()); }
    std::vector<std::string> events;
};

TEST_F(VMHeaderControlsTest, ThePresenceDotTakesThePresenceColour)
{
    struct Case {
        int64_t status;
        bool inMeeting;
        double red;
    };
    // Status 3 alone expects a red of 75/255, but in a meeting it expects 223/255, the same red as
    // status 2. The meeting flag therefore overrides that status.
    for (const Case& c : { Case { 3, false, 75 / 255.0 }, Case { 2, false, 223 / 255.0 }, Case { 3, true, 223 / 255.0 },
                           Case { 1, false, 1.0 } }) {
        SCOPED_TRACE(c.status);
        EXPECT_NEAR(VMNewStatusButton::colorForStatus(c.status, c.inMeeting)->redComponent(), c.red, 1e-6);
    }
    // Status 0 has no colour at all, so a caller must be ready for null.
    EXPECT_EQ(VMNewStatusButton::colorForStatus(0, false), nullptr);

    auto button = VMNewStatusButton::create(ui::Rect(0, 0, 24, 20));
    // Draws the button into a new context each time and counts the filled paths that belong to the
    // button itself. Counts from separate calls therefore do not add up.
    auto paths = [&] {
        ui::GraphicsContext context;
        button->displayInContext(context);
        size_t count = 0;
        for (const auto& op : context.operationsOf(button.get()))
            count += op.kind == ui::DrawOperation::Kind::FillPath;
        return count;
    };
    EXPECT_EQ(paths(), 1u);
    button->setDrawsPresenceDot(false);
    EXPECT_EQ(paths(), 0u) << "an account without messaging: no dot";
}

TEST_F(VMHeaderControlsTest, TheStatusFieldTellsWhenWritingStartsAndEnds)
{
    auto window = makeWindow();
    auto field = VMStatusMessageTextField::create(ui::Rect(10, 10, 200, 18));
    window->contentView()->addSubview(field);
    auto watcher = std::make_shared<NoteWatcher>();
    field->setStatusDelegate(watcher);

    field->setEditable(false);
    window->makeFirstResponder(field);
    // Taking the focus away is what ends an edit, so a field that could be edited would report
    // both events by now.
    window->makeFirstResponder(nullptr);
    EXPECT_TRUE(watcher->events.empty()) << "read-only: nothing to tell";

    field->setEditable(true);
    window->makeFirstResponder(field);
    field->insertText("Lunch");
    window->makeFirstResponder(nullptr);
    // The text in "end Lunch" shows that the field already holds what was typed when it calls its
    // delegate.
    EXPECT_EQ(watcher->events, (std::vector<std::string> { "begin", "end Lunch" }));

    field->cleanup();
    // An editable field that gains the focus would add a third event, so a count still at 2 shows
    // that the delegate was dropped.
    window->makeFirstResponder(field);
    EXPECT_EQ(watcher->events.size(), 2u) << "no delegate after cleanup";
}

TEST_F(VMHeaderControlsTest, TheStatusFieldShowsItsHoverBackground)
{
    auto field = VMStatusMessageTextField::create(ui::Rect(0, 0, 200, 18));
    auto white = ui::Color::whiteColor();
    auto grey = ui::Color::colorWithSRGBRed(234 / 255.0, 234 / 255.0, 234 / 255.0, 1);
    field->setNormalBackgroundColor(white);
    field->setHoverBackgroundColor(grey);
    // The normal colour applies as soon as it is set, before any mouse event.
    EXPECT_EQ(field->backgroundColor(), white);
    // The event goes straight to the field, so the test needs no window and no real pointer
    // movement.
    field->mouseEntered(*ui::Event::mouseEvent(ui::EventType::MouseEntered, ui::Point()));
    EXPECT_EQ(field->backgroundColor(), grey);
    field->mouseExited(*ui::Event::mouseEvent(ui::EventType::MouseExited, ui::Point()));
    EXPECT_EQ(field->backgroundColor(), white);
}

TEST_F(VMHeaderControlsTest, TheCentringCellStartsAtItsOrigin)
{
    auto cell = VMCenterTextFieldCell::create();
    cell->setXOrigin(2);
    // The text is centred in the height: (30 - 16) / 2 = 7. The origin of 2 is taken off the
    // width, which leaves 198.
    EXPECT_EQ(cell->titleRectForBounds(ui::Rect(0, 0, 200, 30), 16), ui::Rect(2, 7, 198, 16));
    // Centring 16 in a height of 10 would start at -3, so the height is cut to 10 and the top
    // stays at 0.
    EXPECT_EQ(cell->titleRectForBounds(ui::Rect(0, 0, 200, 10), 16), ui::Rect(2, 0, 198, 10)) << "never taller than the field";
}

TEST_F(VMHeaderControlsTest, ASquarePictureAndItsClicks)
{
    auto view = VMPTRoundImageView::create(ui::Rect(0, 0, 40, 40));
    view->generateImageWithName("Ann Lee", "ann@x");
    // Returns the bounds of the first path that the view fills, or an empty rectangle if it fills
    // none.
    auto fills = [&] {
        ui::GraphicsContext context;
        view->displayInContext(context);
        for (const auto& op : context.operationsOf(view.get()))
            if (op.kind == ui::DrawOperation::Kind::FillPath)
                return op.path->bounds();
        return ui::Rect();
    };
    // The picture must fill its whole view. A circle and a square of 40 have the same bounds, so
    // the shape is asked for separately through isRound.
    EXPECT_EQ(fills(), ui::Rect(0, 0, 40, 40));
    EXPECT_TRUE(view->isRound());
    view->setIsRound(false);
    EXPECT_FALSE(view->isRound());
    int clicks = 0;
    view->setClickHandler([&] { ++clicks; });
    // The press alone counts as the click; no mouse-up event follows.
    view->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point(5, 5)));
    EXPECT_EQ(clicks, 1);
    view->cleanup();
    view->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point(5, 5)));
    EXPECT_EQ(clicks, 1) << "no handler after cleanup";
}

} // namespace
