// The keywords sheet as the notifications tab makes it: the stored keywords
// as one text, Done replacing them, Cancel leaving them, and the keyboard.
#include <gtest/gtest.h>

#include "ExceptionSheetTestSupport.h"
#include "VCommonUI/VMPlaceholderTextView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "settings/VMNotiKeywordsWnd.h"
#include "settings/exceptions/VMNotiKeywordsView.h"
#include "ui/Event.h"
#include "ui/KeyNames.h"
#include "base/Strings.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using StringList = std::vector<Qor::CStringT<char>>;

// The sheet is opened by a click on the tab's button and then found as the window's attached
// sheet. Tests reach the panel through m_panel, which each opening sets anew.
class VMNotiKeywordsWndTest : public ExceptionSheetTest {
protected:
    // "Keywords" clicked in the notification box.
    VMNotiKeywordsView& openSheet()
    {
        clickView(box().keywordsBtn());
        auto panel = std::dynamic_pointer_cast<VMNotiKeywordsWnd>(window()->attachedSheet());
        EXPECT_NE(panel, nullptr) << "the keywords sheet shows";
        // Keeping the panel here lets a test ask for its state after the window has let the sheet
        // go, as the isVisible() check after Done does.
        m_panel = panel;
        return *panel->keywordsView();
    }
    // Typed at the end of the text.
    void type(VMNotiKeywordsView& sheet, const std::string& text)
    {
        m_panel->makeFirstResponder(sheet.tvKeywords());
        // An empty range at the end of the text is the insertion point there. Ranges count UTF-16
        // units, so the length has to be measured in those and not in bytes.
        sheet.tvKeywords()->setSelectedRange(base::Range { base::utf16Length(sheet.tvKeywords()->string()), 0 });
        sheet.tvKeywords()->insertText(text);
    }
    // Counts every keyword write so far, including earlier ones of the same test. Take a count
    // before the step under test and compare the difference.
    size_t keywordWrites() { return calls().count(&NotificationSettingMgr::UpdateKeywordList); }

    std::shared_ptr<VMNotiKeywordsWnd> m_panel;
};

TEST_F(VMNotiKeywordsWndTest, TheSheetShowsTheStoredKeywordsWithDoneWaitingForAChange)
{
    manager().storeKeywords({ "budget", "launch" });
    VMNotiKeywordsView& sheet = openSheet();
    EXPECT_EQ(sheet.tvKeywords()->string(), "budget,launch");
    EXPECT_FALSE(sheet.btAdd()->isEnabled());
    EXPECT_EQ(sheet.tfTitle()->stringValue(), VPBundleHelper::localizedString("LN_Notification_Add_Keywords_31155"));
    EXPECT_EQ(m_panel->contentView()->frame().size, ui::Size(362, 284));
    // Any edit will do: the added text makes the content differ from the stored one, which is what
    // enables Done.
    type(sheet, ",x");
    EXPECT_TRUE(sheet.btAdd()->isEnabled());
}

TEST_F(VMNotiKeywordsWndTest, DoneReplacesTheKeywordsClosesAndRefreshesTheTabsButton)
{
    manager().storeKeywords({ "budget" });
    VMNotiKeywordsView& sheet = openSheet();
    // The text becomes "budget, launch". Storing it splits at the comma and trims the space, so
    // the second keyword is "launch" without a leading blank.
    type(sheet, ", launch");
    clickView(sheet.btAdd());
    EXPECT_EQ(manager().keywords(), (StringList { "budget", "launch" }));
    EXPECT_EQ(window()->attachedSheet(), nullptr);
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_EQ(box().keywordsBtn()->title(), "2 " + VPBundleHelper::localizedString("LN_IM_Notification_Keywords_31155"));
}

TEST_F(VMNotiKeywordsWndTest, DoneWithAnEmptiedTextOnlyClearsTheKeywords)
{
    manager().storeKeywords({ "budget", "launch" });
    VMNotiKeywordsView& sheet = openSheet();
    m_panel->makeFirstResponder(sheet.tvKeywords());
    // The range covers the whole text, so the single delete command that follows empties it and
    // does not just remove the last character.
    sheet.tvKeywords()->setSelectedRange(base::Range { 0, base::utf16Length(sheet.tvKeywords()->string()) });
    sheet.tvKeywords()->performCommand("deleteBackward:");
    ASSERT_EQ(sheet.tvKeywords()->string(), "");
    // Counted after the text was emptied and right before the click, so the difference belongs to
    // Done alone.
    const size_t before = keywordWrites();
    clickView(sheet.btAdd());
    EXPECT_TRUE(manager().keywords().empty());
    EXPECT_EQ(keywordWrites() - before, 1u) << "one clearing write, no adding one";
}

TEST_F(VMNotiKeywordsWndTest, CancelLeavesTheKeywordsAndClosesTheSheet)
{
    manager().storeKeywords({ "budget" });
    VMNotiKeywordsView& sheet = openSheet();
    type(sheet, ",launch");
    const size_t before = keywordWrites();
    clickView(sheet.btCancel());
    EXPECT_EQ(keywordWrites(), before);
    EXPECT_EQ(manager().keywords(), StringList { "budget" });
    EXPECT_EQ(window()->attachedSheet(), nullptr);
    // The returned view is not needed: the call also puts the newly opened panel into m_panel,
    // which the next line reads.
    openSheet();
    EXPECT_EQ(m_panel->keywordsView()->tvKeywords()->string(), "budget") << "the next opening shows the stored text again";
}

TEST_F(VMNotiKeywordsWndTest, TabAndBacktabMoveTheKeyboardInsteadOfTypingATab)
{
    VMNotiKeywordsView& sheet = openSheet();
    // A second field in the sheet for the keyboard to go to.
    auto next = ui::TextField::textFieldWithString("");
    next->setFrame(ui::Rect(22, 60, 100, 22));
    m_panel->contentView()->addSubview(next);
    struct Case {
        const char* name;
        ui::ModifierFlags flags;
    };
    for (const Case& c : { Case { "Tab", 0 }, Case { "Backtab", ui::Modifier::Shift } }) {
        SCOPED_TRACE(c.name);
        // The previous round moved the keyboard to the other field, so it has to be put back on
        // the text view before each key.
        ASSERT_TRUE(m_panel->makeFirstResponder(sheet.tvKeywords()));
        sendKey(m_panel, 48, "\t", c.flags);
        EXPECT_EQ(sheet.tvKeywords()->string(), "") << "no tab typed";
        EXPECT_NE(m_panel->firstResponder(), sheet.tvKeywords()) << "the keyboard went on";
        EXPECT_EQ(m_panel->firstResponder(), next);
    }
    // False means that the sheet did not handle the command, which leaves the new line to the text
    // view. Returning true here would swallow the Return key.
    EXPECT_FALSE(sheet.doCommandBySelector(*sheet.tvKeywords(), "insertNewline:")) << "other commands are the text view's";
}

TEST_F(VMNotiKeywordsWndTest, WithAManagerThatCannotBeReadTheTextStaysEmpty)
{
    manager().storeKeywords({ "budget" });
    // A keyword is stored before reads are made to fail, so the empty text comes from the failed
    // read and not from an empty list.
    manager().setFailingReads(true);
    VMNotiKeywordsView& sheet = openSheet();
    EXPECT_EQ(sheet.tvKeywords()->string(), "");
    EXPECT_TRUE(sheet.tvKeywords()->isShowingPlaceholder());
}

} // namespace
} // namespace ptui::test
