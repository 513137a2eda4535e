#include "VCommonUI/VMHyperLinkTextView.h"

#include <gtest/gtest.h>

#include "ui/TextStorage.h"
#include "ui/test/UITest.h"

namespace {

class VMHyperLinkTextViewTest : public ui::test::UITest { };

TEST_F(VMHyperLinkTextViewTest, LinksRangesAndRemovesThemAgain)
{
    auto view = VMHyperLinkTextView::create({ 0, 0, 280, 80 });
    view->setString("Agree to the Terms of Service and Privacy Policy.");
    view->addUrlbyRange("https://example.com/terms", { 13, 16 });
    view->addUrlbyRange("https://example.com/privacy", { 34, 14 });
    view->addUrlbyRange("", { 0, 3 });
    view->addUrlbyRange("https://x", { 40, 100 });
    ASSERT_EQ(view->links().size(), 2u) << "empty addresses and ranges past the text are refused";
    EXPECT_EQ(view->urlAtIndex(13), "https://example.com/terms");
    EXPECT_EQ(view->urlAtIndex(12), "");
    EXPECT_EQ(view->textStorage()->attributesAtIndex(35).link, "https://example.com/privacy");

    view->cleanupUrlButton();
    EXPECT_TRUE(view->links().empty());
    EXPECT_FALSE(view->textStorage()->attributesAtIndex(35).link.has_value());
    EXPECT_EQ(view->string(), "Agree to the Terms of Service and Privacy Policy.");
}

} // namespace
