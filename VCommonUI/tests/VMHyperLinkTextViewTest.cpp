/*
 * Checks a text view whose links are laid over ranges of its string: which ranges are accepted,
 * how they are removed, and what a click on one does. The first test works on the view alone and
 * reads the text storage to see the link attribute itself. The second sends clicks through a
 * window and replaces the shared workspace's opener, so that an address to be opened lands in a
 * list.
 */
#include "VCommonUI/VMHyperLinkTextView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "ui/Workspace.h"
#include "ui/test/UITest.h"

namespace {

class VMHyperLinkTextViewTest : public ui::test::UITest { };

TEST_F(VMHyperLinkTextViewTest, LinksRangesAndRemovesThemAgain)
{
    auto view = VMHyperLinkTextView::create({ 0, 0, 280, 80 });
    view->setString("Agree to the Terms of Service and Privacy Policy.");
    // "Agree to the " is 13 characters and "Terms of Service" 16, so the first link ends before
    // index 29. After " and " the second starts at 34 and ends before 48.
    view->addUrlbyRange("https://example.com/terms", { 13, 16 });
    view->addUrlbyRange("https://example.com/privacy", { 34, 14 });
    view->addUrlbyRange("", { 0, 3 });
    // 40 plus 100 reaches far past the 49 characters of the string.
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

// The view's addresses come from the business layer: a click opens a web page
// and nothing else.
TEST_F(VMHyperLinkTextViewTest, AClickedLinkOpensOnlyAsAWebPage)
{
    std::vector<std::string> opened;
    // The shared workspace outlives this test while the lambda refers to the local list, so the
    // opener is taken out again before the list goes.
    ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    auto window = makeWindow(ui::Rect(100, 100, 400, 300));
    auto view = VMHyperLinkTextView::create({ 0, 0, 280, 80 });
    window->contentView()->addSubview(view);
    window->makeKeyAndOrderFront();
    view->setString("Terms");
    for (const char* url : { "file:///etc/passwd", "https://example.com/terms" }) {
        // Both addresses use the same five characters, so the earlier link has to go before the
        // next is added.
        view->cleanupUrlButton();
        view->addUrlbyRange(url, { 0, 5 });
        // The text view is flipped: its first line is at the top.
        ASSERT_LT(view->characterIndexForPoint(ui::Point(3, 6)), 5u);
        click(window, view->convertPointToView(ui::Point(3, 6), nullptr));
    }
    ui::Workspace::sharedWorkspace()->setOpener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string> { "https://example.com/terms" });
    EXPECT_EQ(log().count("Link not opened: scheme \"file\""), 1u);
}

} // namespace
