// The window-moving button, the tracking view and the helpers on system
// classes (images, windows, identifiers).
#include <gtest/gtest.h>

#include "VCommonUI/VMAutoIdentifier.h"
#include "VCommonUI/VMControlAdditions.h"
#include "VCommonUI/VMFunctions.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VMMouseDownCanMoveWindowButton.h"
#include "VCommonUI/VMTrackingView.h"
#include "VCommonUI/VMWindowAdditions.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

// Gives each test a visible key window whose origin is at 100, 100 on the screen; the drag test
// computes with that origin.
class VMControlAdditionsTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because makeWindow() comes from the base fixture.
        ui::test::UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 400, 300), ui::WindowStyle::Borderless);
        window->makeKeyAndOrderFront();
    }
    ui::WindowRef window;
};

TEST_F(VMControlAdditionsTest, DraggingTheButtonMovesItsWindowAndDoesNotClick)
{
    auto button = VMMouseDownCanMoveWindowButton::create(ui::Rect(10, 10, 80, 30));
    int clicks = 0;
    button->setAction([&](ui::Control&) { ++clicks; });
    window->contentView()->addSubview(button);
    EXPECT_TRUE(button->mouseDownCanMoveWindow());

    // With the window at 100, 100 this press is at 120, 120 on the screen.
    sendMouse(window, ui::EventType::LeftMouseDown, ui::Point(20, 20));
    // The window moves under the pointer: window points are screen points minus its origin.
    sendMouse(window, ui::EventType::LeftMouseDragged, ui::Point(50, 60));
    // The drag to 50, 60 in the window is 150, 160 on the screen, which is 30 and 40 away from the
    // press, so the origin goes from 100, 100 to 130, 140.
    EXPECT_EQ(window->frame().origin, ui::Point(130, 140));
    // Since the window has moved, 20, 20 inside it is again 150, 160 on the screen. Code that
    // compared window points instead would move the window back here.
    sendMouse(window, ui::EventType::LeftMouseDragged, ui::Point(20, 20));
    EXPECT_EQ(window->frame().origin, ui::Point(130, 140)) << "the pointer did not move on the screen";
    sendMouse(window, ui::EventType::LeftMouseUp, ui::Point(20, 20));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isHighlighted());

    // A plain click afterwards shows that the drag left nothing behind that would swallow the next
    // action.
    clickView(button);
    EXPECT_EQ(clicks, 1) << "a press without a drag is a click";
}

TEST_F(VMControlAdditionsTest, ATrackingViewKnowsWhetherThePointerIsOverIt)
{
    auto view = VMTrackingView::create(ui::Rect(10, 10, 50, 50));
    window->contentView()->addSubview(view);
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(30, 30));
    EXPECT_TRUE(view->hovered());
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(300, 200));
    EXPECT_FALSE(view->hovered());
}

TEST_F(VMControlAdditionsTest, TintingKeepsEachPixelsCoverage)
{
    // One opaque and one fully transparent pixel, so that the test can tell coverage from colour.
    auto bitmap = ui::BitmapImageRep::create(2, 1);
    bitmap->setColorAt(0, 0, { 10, 20, 30, 255 });
    bitmap->setColorAt(1, 0, { 10, 20, 30, 0 });
    auto image = ui::Image::imageWithBitmap(bitmap);
    auto tinted = newImageWithTintColor(image, ui::Color::colorWithDeviceRed(1, 0, 0, 0.5));
    ASSERT_NE(tinted, nullptr);
    // The tint replaces the colour outright, and its alpha scales the pixel's: 255 * 0.5 = 127.5,
    // rounded to 128. The transparent pixel stays at 0.
    EXPECT_EQ(tinted->bitmap()->colorAt(0, 0), (ui::BitmapImageRep::Pixel { 255, 0, 0, 128 }));
    EXPECT_EQ(tinted->bitmap()->colorAt(1, 0).alpha, 0);
    EXPECT_EQ(image->bitmap()->colorAt(0, 0).red, 10) << "the original is untouched";
    EXPECT_EQ(newImageWithTintColor(nullptr, ui::Color::redColor()), nullptr);

    auto templated = templatedImage(image);
    EXPECT_TRUE(templated->isTemplate());
    // The template flag is set on a copy; the image passed in may be in use elsewhere and keeps
    // its own.
    EXPECT_FALSE(image->isTemplate());
    EXPECT_EQ(templatedImage(nullptr), nullptr);
    // Missing artwork: a placeholder of the caller's size that keeps its name.
    auto missing = imageWithIndentifier("no such image", ui::Color::redColor(), ui::Size(16, 16));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(missing->name(), "no such image");
    EXPECT_EQ(missing->size(), ui::Size(16, 16));
    auto missingTemplate = VMTemplateImage("no such image");
    ASSERT_TRUE(missingTemplate);
    EXPECT_TRUE(missingTemplate->isPlaceholder());
    EXPECT_TRUE(missingTemplate->isTemplate());
    // An empty name is no name at all and gives null, unlike an unknown one, which gives a
    // placeholder.
    EXPECT_EQ(imageWithIndentifier("", ui::Color::redColor(), ui::Size(16, 16)), nullptr);
}

TEST_F(VMControlAdditionsTest, TypingMeansAnEditableFieldHasTheKeyboard)
{
    // A null window is accepted and counts as not typing, and so does a window in which no field
    // has the keyboard.
    EXPECT_FALSE(inTyping(nullptr));
    EXPECT_FALSE(inTyping(window.get()));
    auto field = ui::TextField::textFieldWithString("");
    window->contentView()->addSubview(field);
    window->makeFirstResponder(field);
    EXPECT_TRUE(inTyping(window.get()));
    // Focus is not moved here; losing editability is enough to end the typing state.
    field->setEditable(false);
    EXPECT_FALSE(inTyping(window.get()));
}

// A window that is also its own delegate, as the consent windows are.
class QuestionWindowForTest : public ui::Window, public ui::WindowDelegate {
public:
    QuestionWindowForTest()
        : ui::Window(ui::Rect(0, 0, 300, 200), ui::WindowStyle::Titled)
    {
    }
};

TEST_F(VMControlAdditionsTest, AQuestionWindowIsReadiedHiddenWhiteAndItsOwnDelegate)
{
    auto question = std::make_shared<QuestionWindowForTest>();
    // Hiding on deactivation and being visible are set to the opposite of what is expected below,
    // so the checks prove that the call changed them.
    question->setHidesOnDeactivate(true);
    question->makeKeyAndOrderFront();
    prepareQuestionWindow(question, "Before you sign in");
    EXPECT_EQ(question->title(), "Before you sign in");
    EXPECT_FALSE(question->isVisible());
    EXPECT_TRUE(question->isOpaque());
    EXPECT_TRUE(question->isReleasedWhenClosed());
    EXPECT_FALSE(question->hidesOnDeactivate());
    // The class has two bases, so its delegate part may have another address than its window part.
    // The cast picks the right one for the comparison.
    EXPECT_EQ(question->delegate().get(), static_cast<ui::WindowDelegate*>(question.get()));
}

TEST_F(VMControlAdditionsTest, AutoIdentifiersAreNeverGivenTwice)
{
    const std::string first = VMAutoIdentifier();
    const std::string second = VMAutoIdentifier();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.starts_with("com.vela.auto.identifier."));
    // A key without a translation comes back unchanged, so the text on screen is never empty for
    // it.
    EXPECT_EQ(VMLocalized("No translation for this key"), "No translation for this key");
}

TEST_F(VMControlAdditionsTest, AViewIsShowingOnlyUnhiddenInAWindow)
{
    // This local window hides the fixture's member of the same name; the views below belong to
    // this one.
    auto window = ui::Window::create(ui::Rect(0, 0, 300, 200), ui::WindowStyle::Titled);
    auto area = ui::View::create(ui::Rect(0, 0, 200, 100));
    auto field = ui::TextField::create(ui::Rect(10, 10, 80, 22));
    area->addSubview(field);
    EXPECT_FALSE(showing(*field)) << "in no window";
    window->contentView()->addSubview(area);
    EXPECT_TRUE(showing(*field));
    // The field's own hidden flag is still off here, so the answer has to come from walking up
    // through its parents.
    area->setHidden(true);
    EXPECT_FALSE(showing(*field)) << "a hidden ancestor";
    area->setHidden(false);
    field->setHidden(true);
    EXPECT_FALSE(showing(*field)) << "hidden itself";
}

} // namespace
