// The in-place edit panel on its own: its view, redraw, error line and text.
#include <gtest/gtest.h>

#include <string>

#include "base/test/PlatformTest.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "ui/Button.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/View.h"

namespace ptui::test {
namespace {

using Panel = VMChatEditMessageViewController;

class VMChatEditMessageViewControllerTest : public base::test::PlatformTest {
protected:
    std::shared_ptr<Panel> panel { Panel::create() };
};

TEST_F(VMChatEditMessageViewControllerTest, ItsViewHoldsTheTextViewAndStartsHidden)
{
    auto view = panel->view();
    auto box = panel->textView();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->superview(), view);
    EXPECT_TRUE(view->isHidden());
}

TEST_F(VMChatEditMessageViewControllerTest, UpdateAllViewsMarksTheViewAndItsTextViewForDrawing)
{
    auto view = panel->view();
    view->setNeedsDisplay(false);
    panel->textView()->setNeedsDisplay(false);

    panel->updateAllViews();

    EXPECT_TRUE(view->needsDisplay());
    EXPECT_TRUE(panel->textView()->needsDisplay());
}

TEST_F(VMChatEditMessageViewControllerTest, EachErrorTypeHasItsLineAndOthersAreIgnored)
{
    struct Case {
        int64_t type;
        std::string line;
    } cases[] = {
        { Panel::kNetworkError, "Network error\xEF\xBC\x8C" "please try again." },
        { Panel::kTooLong, "The message is too long, please split it into multiple messages and then try it again." },
        { Panel::kNoError, "" },
    };
    for (const auto& c : cases) {
        panel->saveButton()->setEnabled(false);
        panel->updateUIForError(c.type);
        EXPECT_EQ(panel->errorType(), c.type);
        EXPECT_EQ(panel->errorLine()->stringValue(), c.line);
        EXPECT_TRUE(panel->saveButton()->isEnabled());
        EXPECT_EQ(panel->saveButton()->title(), "Save");
    }
    panel->updateUIForError(2);
    for (int64_t bad : { -1, 3 }) {
        panel->updateUIForError(bad);
        EXPECT_EQ(panel->errorType(), Panel::kNetworkError) << bad;
    }
}

TEST_F(VMChatEditMessageViewControllerTest, ReplacingTheTextDropsLinksAndStylesAndSelectsAll)
{
    ui::TextAttributes linked;
    linked.link = std::string("https://x.example/");
    ui::ParagraphStyle indented;
    indented.setFirstLineHeadIndent(20);
    linked.paragraphStyle = indented;
    ui::AttributedString text("see x.example", linked);

    panel->replaceAttString(text);
    auto box = panel->textView();
    EXPECT_EQ(box->string(), "see x.example");
    const ui::TextAttributes now = box->textStorage()->attributesAtIndex(4);
    EXPECT_FALSE(now.link);
    EXPECT_EQ(now.paragraphStyle, ui::ParagraphStyle());
    EXPECT_EQ(box->selectedRange(), (base::Range { 0, 13 }));

    panel->replaceAttString(std::nullopt);
    EXPECT_EQ(box->string(), "see x.example") << "nil is ignored";
}

} // namespace
} // namespace ptui::test
