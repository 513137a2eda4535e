// The round avatar's unread badge and its address-picked back colour.
#include "VCommonUI/VMPTRoundImageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace {

using Kind = ui::DrawOperation::Kind;
using VMPTRoundImageViewBadgeTest = ui::test::UITest;

// The fills, texts and pictures the view drew itself.
std::vector<ui::DrawOperation> drawnBy(ui::View& view)
{
    ui::GraphicsContext context;
    view.drawSelfInContext(context);
    auto drawn = context.operationsOf(&view);
    // Clips, strokes and other operations are dropped, so the counts and indexes in the tests
    // refer to fills, texts and images alone. The order of drawing is kept.
    std::erase_if(drawn, [](const ui::DrawOperation& op) {
        return op.kind != Kind::FillPath && op.kind != Kind::DrawText && op.kind != Kind::DrawImage;
    });
    return drawn;
}

TEST_F(VMPTRoundImageViewBadgeTest, TheBadgeShowsTheUnreadCountUpTo99)
{
    struct Case {
        int64_t number;
        const char* text;
    } cases[] = { { 0, "" }, { -3, "" }, { 1, "1" }, { 99, "99" }, { 100, "99+" } };
    for (const auto& c : cases) {
        // A new avatar for each case keeps the badge of the previous number out of the next one.
        auto avatar = VMPTRoundImageView::create(ui::Rect(0, 0, 40, 40));
        avatar->generateImageWithName("Ann Lee", "ann@x");
        avatar->setMessageNumber(c.number);
        EXPECT_EQ(VMPTRoundImageView::messageNumberText(c.number), c.text);
        std::vector<std::string> texts;
        for (const auto& op : drawnBy(*avatar))
            if (op.kind == Kind::DrawText)
                texts.push_back(op.text);
        // The initials are drawn first and the badge's text after them, over the avatar. For 0 and
        // -3 the badge text is empty and no text operation may appear, so only "AL" is left; 100
        // gives "AL" and "99+".
        const std::vector<std::string> expected = std::string(c.text).empty()
            ? std::vector<std::string> { "AL" }
            : std::vector<std::string> { "AL", c.text };
        EXPECT_EQ(texts, expected) << c.number;
    }
}

TEST_F(VMPTRoundImageViewBadgeTest, APictureGetsTheAddressesColourBehindItOnlyWhenAsked)
{
    auto picture = ui::Image::imageWithSize({ 20, 20 });
    auto plain = VMPTRoundImageView::create(ui::Rect(0, 0, 40, 40));
    plain->setImage(picture);
    // A single operation means that no disc was filled behind the picture. The assertion also
    // guards the index used next.
    ASSERT_EQ(drawnBy(*plain).size(), 1u);
    EXPECT_EQ(drawnBy(*plain)[0].kind, Kind::DrawImage);

    auto group = VMPTRoundImageView::create(ui::Rect(0, 0, 40, 40));
    group->setImage(picture);
    group->generateBackColorWithJID("team@conf");
    EXPECT_TRUE(group->hasBackColor());
    const auto drawn = drawnBy(*group);
    // Asking for the colour adds one fill to the picture and does not replace it. If the fill came
    // second, it would cover the picture.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, Kind::FillPath) << "the disc first";
    EXPECT_EQ(drawn[1].kind, Kind::DrawImage);

    auto sameAddress = VMPTRoundImageView::create(ui::Rect(0, 0, 40, 40));
    sameAddress->generateImageWithName("Team", "team@conf");
    // The first operation of an avatar with initials is its disc, so the two fills can be
    // compared. One view was given a name and the other was not, which shows that the address
    // alone picks the colour.
    EXPECT_TRUE(drawnBy(*sameAddress)[0].color->isEqualToColor(*drawn[0].color)) << "one address, one colour";
}

} // namespace
