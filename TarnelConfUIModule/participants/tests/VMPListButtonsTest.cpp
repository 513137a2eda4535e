// The participant-list buttons: what a press shows and where the marks go.
#include <gtest/gtest.h>

#include "participants/VMPListButtons.h"
#include "ui/GraphicsContext.h"
#include "ui/WindowRenderer.h"
#include "ui/test/UITest.h"

namespace {

// Checks the participant-list buttons from two sides: what they answer and what they draw. The
// press rules are read from a button's display getters, with no window needed. The places of icon,
// title, triangle and chevron come from recorded drawing operations: firstOf puts the view into a
// window that one test reuses, displays it, and returns the first operation of the wanted kind.
// That pointer leads into the view's last drawing, so a test reads it before it has the same view
// drawn again.
class VMPListButtonsTest : public ui::test::UITest {
protected:
    // What the view drew first of that kind, drawn in a window.
    template <class View>
    const ui::DrawOperation* firstOf(const std::shared_ptr<View>& view, ui::DrawOperation::Kind kind)
    {
        if (!m_window)
            m_window = makeWindow(ui::Rect(0, 0, 300, 200));
        m_window->contentView()->addSubview(view);
        m_window->display();
        for (const auto& op : view->lastDrawing())
            if (op.kind == kind)
                return &op;
        // Null means that nothing of that kind was drawn, so the tests assert on the result before
        // reading it.
        return nullptr;
    }

private:
    ui::WindowRef m_window;
};

TEST_F(VMPListButtonsTest, APressShowsTheHighlightColourAndImageWhenSet)
{
    auto icon = ui::Image::placeholderNamed("icon", { 16, 16 });
    auto pressedIcon = ui::Image::placeholderNamed("pressed", { 16, 16 });
    auto red = ui::Color::colorWithDeviceRed(1, 0, 0, 1);
    auto blue = ui::Color::colorWithDeviceRed(0, 0, 1, 1);
    // A pressed button without highlights must fall back to the normal colour and image, which the
    // third case covers.
    const struct {
        const char* name;
        bool pressed;
        ui::ColorRef highlight;
        ui::ImageRef highlightImage;
        ui::ColorRef color;
        ui::ImageRef image;
    } cases[] = {
        { "normal", false, blue, pressedIcon, red, icon },
        { "pressed", true, blue, pressedIcon, blue, pressedIcon },
        { "pressed without highlights", true, nullptr, nullptr, red, icon },
    };
    for (const auto& c : cases) {
        auto button = VMPListButton::create(ui::Rect(0, 0, 120, 24));
        button->setTitleColor(red);
        button->setImage(icon);
        button->setHighlightTitleColor(c.highlight);
        button->setHighlightImage(c.highlightImage);
        button->setHighlighted(c.pressed);
        EXPECT_EQ(button->displayTitleColor(), c.color) << c.name;
        EXPECT_EQ(button->displayImage(), c.image) << c.name;
    }
    auto plain = VMPListButton::create(ui::Rect(0, 0, 120, 24));
    EXPECT_TRUE(plain->displayTitleColor()->isEqualToColor(*ui::Color::blackColor())) << "black without a colour";
}

TEST_F(VMPListButtonsTest, TheIconSitsAtTheLeftAndTheTitleAfterIt)
{
    auto button = VMPListButton::create(ui::Rect(0, 0, 120, 24));
    button->setTitle("Invite");
    button->setImage(ui::Image::placeholderNamed("icon", { 16, 16 }));
    auto* image = firstOf(button, ui::DrawOperation::Kind::DrawImage);
    ASSERT_NE(image, nullptr);
    // The icon starts 5 from the left and is centred in the height: (24 - 16) / 2 = 4.
    EXPECT_EQ(image->rect, ui::Rect(5, 4, 16, 16));
    auto* text = firstOf(button, ui::DrawOperation::Kind::DrawText);
    ASSERT_NE(text, nullptr);
    // The title starts where the icon ends, 5 + 16 = 21, with no gap between.
    EXPECT_EQ(text->rect.origin.x, 21);
}

TEST_F(VMPListButtonsTest, ThePopupButtonsDrawTheirMarks)
{
    auto popup = VMPListPopupButton::create(ui::Rect(0, 0, 100, 20));
    popup->setTitle("More");
    auto* triangle = firstOf(popup, ui::DrawOperation::Kind::FillPath);
    ASSERT_NE(triangle, nullptr);
    const ui::Rect bounds = triangle->path->bounds();
    // The triangle starts 16 before the right edge, 100 - 16 = 84, and is centred in the height:
    // (20 - 8) / 2 = 6.
    EXPECT_EQ(bounds.origin, (ui::Point { 84, 6 }));
    EXPECT_NEAR(bounds.size.width, 6.4, 1e-9);
    EXPECT_EQ(bounds.size.height, 8);

    auto chevron = VMPListPopupButton2::create(ui::Rect(0, 0, 100, 20));
    auto* stroke = firstOf(chevron, ui::DrawOperation::Kind::StrokePath);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->lineWidth, 2);
    EXPECT_EQ(stroke->path->bounds(), ui::Rect(4, 8.5, 8, 5)) << "without a title the chevron starts at 4";
}

} // namespace
