// The floating bar's button look: its own background picture for each state
// under the image alone.
#include <gtest/gtest.h>

#include "confui/test/LiveMeetingTestSupport.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "video/floating/VMFloatingControlButton.h"

namespace confui::test {
namespace {

class VMFloatingControlButtonTest : public LiveMeetingTest {
protected:
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        // The meeting is made ready only if the base set-up went through without a fatal failure.
        if (HasFatalFailure())
            return;
        makeReady();
    }
};

TEST_F(VMFloatingControlButtonTest, EachStateDrawsItsBackgroundPictureFirst)
{
    // The pressed case is hovered as well, so it also shows that the pressed picture wins over the
    // hovered one.
    struct Case {
        const char* what;
        bool hovered, pressed;
        const char* background;
    };
    const Case cases[] = {
        { "normal", false, false, "Btn_BkOnFloatThumbnail_01" },
        { "hovered", true, false, "Btn_BkOnFloatThumbnail_03" },
        { "pressed", true, true, "Btn_BkOnFloatThumbnail_02" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new button for each case keeps the hover and highlight of the case before out of the
        // drawing.
        auto button = VMFloatingControlButton::create(ui::Rect(0, 0, 26, 26));
        if (c.hovered)
            button->mouseEntered(*ui::Event::mouseEvent(ui::EventType::MouseEntered, { 5, 5 }));
        button->setHighlighted(c.pressed);
        ui::GraphicsContext context;
        // Makes the context current for the drawing below. It is declared after the context and so
        // ends before it.
        ui::GraphicsContext::CurrentScope scope(&context);
        button->drawRect(button->bounds());
        // front() on an empty list is undefined, so this check has to be fatal.
        ASSERT_FALSE(context.operations().empty());
        const auto& first = context.operations().front();
        EXPECT_EQ(first.kind, ui::DrawOperation::Kind::DrawImage);
        ASSERT_NE(first.image, nullptr);
        EXPECT_EQ(first.image->name(), c.background);
        EXPECT_EQ(first.rect, button->bounds());
    }
}

TEST_F(VMFloatingControlButtonTest, ShowsTheImageAloneInsideSevenPointMargins)
{
    auto button = VMFloatingControlButton::create(ui::Rect(0, 0, 26, 26));
    EXPECT_EQ(button->imagePosition(), ui::ImagePosition::ImageOnly);
    EXPECT_EQ(button->title(), "");
    // All four margins are compared at once. Seven points on both sides of a 26 point button leave
    // 12 x 12 for the image. The round brackets in the expected vector matter: braces would make
    // the two elements 4 and 7.
    EXPECT_EQ((std::vector<double> { button->topMargin(), button->bottomMargin(), button->leftMargin(), button->rightMargin() }),
              (std::vector<double>(4, 7.0)));
    EXPECT_TRUE(button->pressTitleColor()->isEqualToColor(*ui::Color::whiteColor()));
    EXPECT_EQ(button->autoresizingMask(), ui::Autoresizing::MaxXMargin);
}

} // namespace
} // namespace confui::test
