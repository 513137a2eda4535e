/*
 * Checks a text field that turns parts of its text into clickable links, first through its link
 * list and index lookups, then through mouse clicks in a window. The two link tests start from
 * makeField(), which sets the link attributes before the text. They add the link themselves
 * afterwards, because setting new text drops the links. The last test uses an image view instead
 * and checks that it does not catch clicks.
 */
#include "VCommonUI/VMHyperLinkTextFieldExtend.h"

#include <gtest/gtest.h>

#include "VCommonUI/VMImageView.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace {

class VMHyperLinkTextFieldExtendTest : public ui::test::UITest {
protected:
    // "Check the Test now" in 10 points, the link on "Test".
    VMHyperLinkTextFieldExtendRef makeField()
    {
        auto field = VMHyperLinkTextFieldExtend::create({ 0, 0, 200, 40 });
        ui::TextAttributes plain;
        plain.font = ui::Font::systemFontOfSize(10);
        ui::TextAttributes link;
        link.underlineStyle = ui::kUnderlineStyleSingle;
        field->setLinkAttributes(link);
        field->setLinkedText(ui::AttributedString("Check the Test now", plain));
        return field;
    }
};

TEST_F(VMHyperLinkTextFieldExtendTest, LinksASubstringAndRefusesWhatTheTextDoesNotHold)
{
    auto field = makeField();
    EXPECT_TRUE(field->addLinkForSubstring("Test", "isResponseAction"));
    EXPECT_FALSE(field->addLinkForSubstring("Missing", "other"));
    EXPECT_FALSE(field->addLinkForSubstring("", "empty"));
    ASSERT_EQ(field->links().size(), 1u);
    // "Check the " is ten characters long, so "Test" covers indices 10 to 13: index 11 lies inside
    // the link, and index 9 is the space before it.
    EXPECT_EQ(field->links()[0].range.location, 10u);
    EXPECT_EQ(field->links()[0].range.length, 4u);
    EXPECT_EQ(field->linkAtIndex(11), "isResponseAction");
    EXPECT_EQ(field->linkAtIndex(9), "");
    EXPECT_EQ(field->attributedStringValue().attributesAtIndex(12).underlineStyle, ui::kUnderlineStyleSingle);

    field->setLinkedText(ui::AttributedString("Other text"));
    EXPECT_TRUE(field->links().empty()) << "new text forgets the links";
}

TEST_F(VMHyperLinkTextFieldExtendTest, OnlyAClickOnTheLinkSendsTheAction)
{
    auto window = makeWindow(ui::Rect(100, 100, 300, 100));
    auto field = makeField();
    field->addLinkForSubstring("Test", "isResponseAction");
    window->contentView()->addSubview(field);
    window->makeKeyAndOrderFront();
    int sent = 0;
    field->setAction([&](ui::Control&) { ++sent; });
    struct Case {
        double x;
        int sent;
    };
    // At 10 points "Check the " ends near x 50 and "Test" near x 68, on the top line.
    const Case cases[] = { { 55, 1 }, { 62, 1 }, { 20, 0 }, { 80, 0 }, { 190, 0 } };
    // The points 55 and 62 fall on "Test", 20 falls on the words before it, 80 on "now", and 190
    // beyond the end of the text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        sent = 0;
        click(window, ui::Point(c.x, 35));
        EXPECT_EQ(sent, c.sent);
    }
    // The last three clicks missed the link, so this also shows that a miss leaves the earlier
    // value in place.
    EXPECT_EQ(field->clickedLink(), "isResponseAction");
    sent = 0;
    click(window, ui::Point(60, 5));
    EXPECT_EQ(sent, 0) << "below the text's one line";
}

TEST_F(VMHyperLinkTextFieldExtendTest, AnImageViewLetsClicksThroughToTheViewBelow)
{
    auto window = makeWindow(ui::Rect(100, 100, 300, 100));
    auto image = VMImageView::create({ 0, 0, 50, 50 });
    window->contentView()->addSubview(image);
    EXPECT_EQ(image->imageScaling(), ui::ImageScaling::None);
    EXPECT_EQ(window->contentView()->hitTest(ui::Point(10, 10)), window->contentView());
}

} // namespace
