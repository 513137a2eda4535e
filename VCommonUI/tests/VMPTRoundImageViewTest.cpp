#include "VCommonUI/VMPTRoundImageView.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace {

class VMPTRoundImageViewTest : public ui::test::UITest { };

TEST_F(VMPTRoundImageViewTest, InitialsComeFromTheFirstAndLastWords)
{
    const struct {
        const char* name;
        const char* initials;
    } cases[] = {
        { "Ann Lee", "AL" },
        { "ann", "A" },
        { "  ann   maria  lee ", "AL" },
        { "", "" },
        { "élise durand", "ÉD" },
        { "\xe7\x8e\x8b \xe5\xb0\x8f", "\xe7\x8e\x8b\xe5\xb0\x8f" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VMPTRoundImageView::initialsOfName(c.name), c.initials) << c.name;
}

TEST_F(VMPTRoundImageViewTest, TheFixedSizeAvatarIsARoundDiscInTheColourOfTheAddress)
{
    auto image = VMPTRoundImageView::generateFixedSizeImageWithName("Ann Lee", "ann@x");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->isValid());
    EXPECT_EQ(image->size(), (ui::Size { 40, 40 }));
    auto bitmap = image->bitmap();
    EXPECT_EQ(bitmap->colorAt(0, 0).alpha, 0) << "the corners stay clear";
    EXPECT_EQ(bitmap->colorAt(39, 39).alpha, 0);
    EXPECT_EQ(bitmap->colorAt(20, 3).alpha, 255) << "the disc";

    EXPECT_EQ(VMPTRoundImageView::colorIndexForJID("ann@x"), VMPTRoundImageView::colorIndexForJID("ann@x"));
    EXPECT_NE(VMPTRoundImageView::colorIndexForJID("ann@x"), VMPTRoundImageView::colorIndexForJID("bnn@x"));
    auto other = VMPTRoundImageView::generateFixedSizeImageWithName("Ann Lee", "bnn@x");
    EXPECT_NE(other->bitmap()->colorAt(20, 3), bitmap->colorAt(20, 3)) << "another address, another colour";
}

} // namespace
