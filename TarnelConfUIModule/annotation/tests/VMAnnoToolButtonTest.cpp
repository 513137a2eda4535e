// How the annotation tool window's buttons draw: a tool button's image at
// the top with the title under it, the close button's image scaled to its
// height in the state the pointer puts it in.
#include <gtest/gtest.h>

#include <vector>

#include "AnnotationMeeting.h"
#include "ui/GraphicsContext.h"

namespace confui::test {
namespace {

using AnnoTW = VMAnnoToolWindow;
using AnnoDrawKind = ui::DrawOperation::Kind;

class VMAnnoToolButtonTest : public AnnotationMeetingTest {
protected:
    static std::vector<ui::DrawOperation> drawn(const std::shared_ptr<VMImageBackgroundButton>& button, AnnoDrawKind kind)
    {
        ui::GraphicsContext context;
        button->displayInContext(context);
        std::vector<ui::DrawOperation> found;
        for (const auto& operation : context.operationsOf(button.get()))
            if (operation.kind == kind)
                found.push_back(operation);
        return found;
    }
};

TEST_F(VMAnnoToolButtonTest, AToolButtonDrawsItsImageAtTheTopAndItsTitleUnderIt)
{
    auto mouse = showOwnToolWindow()->buttonWithTag(AnnoTW::kMouseTag);
    ASSERT_TRUE(mouse && mouse->normalImage());
    const ui::Size image = mouse->normalImage()->size();
    auto images = drawn(mouse, AnnoDrawKind::DrawImage);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].rect, ui::Rect((50 - image.width) / 2, 2, image.width, image.height));
    EXPECT_TRUE(images[0].respectFlipped);
    auto titles = drawn(mouse, AnnoDrawKind::DrawText);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].text, "Mouse");
    EXPECT_EQ(titles[0].rect, ui::Rect(0, image.height + 1, 50, 17));

    mouse->setNormalImage(nullptr);
    mouse->setHoverImage(nullptr);
    mouse->setPressImage(nullptr);
    EXPECT_TRUE(drawn(mouse, AnnoDrawKind::DrawImage).empty());
    titles = drawn(mouse, AnnoDrawKind::DrawText);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].rect, ui::Rect(0, 2, 50, 17)) << "2 points below the top without an image";
}

// Without a pressed image, a pressed close button shows its hover image
// only while the pointer is over it.
TEST_F(VMAnnoToolButtonTest, APressedCloseButtonWithoutItsPressedImageFollowsThePointer)
{
    auto close = showOwnToolWindow()->buttonWithTag(AnnoTW::kCloseTag);
    ASSERT_TRUE(close && close->hoverImage() && close->normalImage());
    close->setPressImage(nullptr);
    close->setHighlighted(true);
    const struct Case {
        bool hovered;
        ui::ImageRef image;
    } cases[] = { { true, close->hoverImage() }, { false, close->normalImage() } };
    for (const Case& c : cases) {
        close->setHovered(c.hovered);
        auto images = drawn(close, AnnoDrawKind::DrawImage);
        ASSERT_EQ(images.size(), 1u) << c.hovered;
        EXPECT_EQ(images[0].image, c.image) << c.hovered;
        const double width = c.image->size().width / c.image->size().height * 14;
        EXPECT_EQ(images[0].rect, ui::Rect((14 - width) / 2, 0, width, 14)) << "scaled to the button's height";
    }
}

} // namespace
} // namespace confui::test
