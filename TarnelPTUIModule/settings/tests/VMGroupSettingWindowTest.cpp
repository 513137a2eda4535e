// The group notification exceptions window as the notifications tab opens
// it: the groups the user is in, with their levels, searched, chosen, reset
// and saved through the chat manager's notification settings into the
// simulated notification setting manager.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SettingWindowTestSupport.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/NotificationSettingMgr.h"
#include "base/BackgroundQueue.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "emoji/BackgroundView.h"
#include "emoji/VMGroupSettingSeparatorView.h"
#include "emoji/VMGroupSettingWindow.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/notifications/VMNotificationSettingView.h"
#include "settings/notifications/VMNotificationsView.h"
#include "sim/SimPTApp.h"
#include "ui/Font.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using ns_im_notification::MucSetting;

// The folder for the rendered pictures can be chosen through the environment, so they can be kept
// and looked at. Without the variable they go to the test framework's temporary folder.
std::filesystem::path pictureFolder()
{
    if (const char* dir = std::getenv("GROUP_SETTING_PICTURES"))
        return dir;
    return ::testing::TempDir();
}

// Two numberings meet in these tests. Stored types and the level() helper count from 1: all,
// mentions, nothing, with 0 for no rule. The radio buttons, the window's pending choices and the
// posted notification count from 0. Clicking button 2 therefore posts 2 and is stored as 3.
class VMGroupSettingWindowTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
        ptApp().messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
        helper()->registerUICallBack();
    }

    static std::shared_ptr<VMNotificationSettingHelper> helper() { return ptmanagers::chatMgr()->notifySettingHelper(); }
    sim::SimNotificationSettingMgr& manager() { return ptApp().notificationSettingMgr(); }
    VMNotificationsView& tab() { return *settings().notificationsTab(); }
    VMNotificationSettingView& box()
    {
        // The returned window is not used here; the call only makes sure the settings window has
        // been asked for before its notification tab is updated and the view taken from it.
        settings().window();
        settings().updateNotificationTab();
        return *tab().noticeSettingView();
    }
    // A group chat; one the user is not in has another member only.
    void group(const std::string& id, const std::string& name, bool member = true)
    {
        // A group counts as one the user is in unless its members are replaced. With member false,
        // its only member is other@x, so it must not appear in the exceptions window.
        auto& made = ptApp().messenger().addGroup(QorString(id), QorString(name));
        if (!member)
            made.setMembers({ &ptApp().messenger().addBuddy(QorString("other@x")) });
    }
    void groups(const std::vector<std::string>& names)
    {
        // Ids are derived from names, so group "A" is "A@conf" in stored settings, pending choices
        // and posted dictionaries.
        for (const auto& name : names)
            group(name + "@conf", name);
    }
    // The user opens the window from the tab; the lists built off the main
    // thread are handed back.
    VMGroupSettingWindow& open()
    {
        // The window belongs to the tab, and the reference returned here must not be used once the
        // tab has let go of it, as it does on cancel or after a save. Tests that need the window
        // longer take the tab's shared pointer.
        box().groupSettingButton()->performClick();
        finishBuilding();
        EXPECT_TRUE(tab().groupSettingWindow());
        return *tab().groupSettingWindow();
    }
    void finishBuilding()
    {
        // The order matters. The background work has to end first, so that its result is already
        // queued when the short advance runs the main loop and delivers it. Advancing first could
        // leave the old list in the table.
        base::dispatch::waitForBackgroundWork();
        advance(0.01);
    }
    // What each row shows: the group's name or "Separator".
    std::vector<std::string> rows(VMGroupSettingWindow& window)
    {
        std::vector<std::string> shown;
        auto table = window.groupTable();
        for (long row = 0; row < table->numberOfRows(); ++row) {
            auto view = table->viewAtColumn(0, row, true);
            // The separator is recognised by its type, not by a text. A view that is missing or of
            // another kind becomes "?", which makes the comparison of the rows fail with a
            // readable difference.
            if (std::dynamic_pointer_cast<VMGroupSettingSeparatorView>(view))
                shown.push_back("Separator");
            else if (auto cell = std::dynamic_pointer_cast<ui::TableCellView>(view); cell && cell->textField())
                shown.push_back(cell->textField()->stringValue());
            else
                shown.push_back("?");
        }
        return shown;
    }
    // The level a row shows: 1 all, 2 mentions, 3 nothing, 0 none.
    static std::vector<ui::ButtonRef> radios(VMGroupSettingWindow& window, long row)
    {
        // Collects the buttons in subview order, which is the order of the levels: 0 all, 1
        // mentions, 2 nothing. A row without a view gives an empty list. Ask again after a reload,
        // since the cells are then made anew and old buttons no longer belong to the table.
        std::vector<ui::ButtonRef> buttons;
        if (auto view = window.groupTable()->viewAtColumn(0, row, true))
            for (const auto& sub : view->subviews())
                if (auto button = std::dynamic_pointer_cast<ui::Button>(sub))
                    buttons.push_back(button);
        return buttons;
    }
    static int level(VMGroupSettingWindow& window, long row)
    {
        // Takes the first button that is on and adds 1 to its index, so the result can be compared
        // with stored types. A row with no button on, such as the separator, gives 0.
        const auto buttons = radios(window, row);
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->state() == ui::ControlState::On)
                return static_cast<int>(i) + 1;
        return 0;
    }
    static void type(VMGroupSettingWindow& window, const std::string& text)
    {
        // Setting the text from code does not count as typing, so the change callback is called by
        // hand. A search text builds its list in the background and needs finishBuilding()
        // afterwards; clearing the text restores the list at once.
        window.searchField()->setStringValue(text);
        window.controlTextDidChange(*window.searchField());
    }
};

TEST_F(VMGroupSettingWindowTest, ExceptionsComeFirstThenTheSeparatorThenTheOthersByNameIgnoringCase)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> stored; // raw stored types
        std::vector<std::string> rows;
    } cases[] = {
        { "C has its own rule", { { "C@conf", 2 } }, { "C", "Separator", "A", "b" } },
        { "every group has one", { { "C@conf", 2 }, { "A@conf", 3 }, { "b@conf", 3 } }, { "A", "b", "C" } },
        { "none has one", {}, { "Separator", "A", "b", "C" } },
    };
    // The groups are added out of order and in mixed case on purpose. A plain byte comparison
    // would put "b" after "C"; the expected order is A, b, C.
    groups({ "C", "b", "A" });
    group("x@conf", "Not mine", false);
    for (const Case& c : cases) {
        std::vector<MucSetting> settings;
        for (const auto& [id, raw] : c.stored)
            settings.push_back({ QorString(id), raw });
        // Storing replaces the earlier settings: the last case stores an empty list, and none of
        // the rules from the case before may remain. When every group has a rule there is no
        // separator, and when none has, the separator is the first row.
        manager().storeMucSettings(settings);
        // Each case opens a new window, because the lists are built from the settings stored at
        // that time.
        VMGroupSettingWindow& window = open();
        EXPECT_EQ(rows(window), c.rows) << c.what;
        EXPECT_EQ(window.allGroups().size(), 3u) << c.what << ": a group the user is not in is not listed";
        window.onCancelClicked();
        EXPECT_FALSE(tab().groupSettingWindow()) << c.what << ": the tab was told";
    }
}

TEST_F(VMGroupSettingWindowTest, ARowShowsItsChoiceElseItsStoredLevelElseTheGeneralOne)
{
    groups({ "A", "B", "C" });
    manager().storeMucSettings({ { QorString("C@conf"), 2 } });
    // The general level has to be set before the window opens. It applies to A and B, which have
    // no rule of their own, but not to C, whose stored type is 2.
    box().nothingButton()->performClick(); // the general level: nothing
    VMGroupSettingWindow& window = open();
    ASSERT_EQ(rows(window), (std::vector<std::string> { "C", "Separator", "A", "B" }));
    EXPECT_EQ(level(window, 0), 2) << "stored: mentions";
    EXPECT_EQ(level(window, 2), 3) << "the general level + 1";
    EXPECT_FALSE(window.saveButton()->isEnabled());

    radios(window, 2)[0]->performClick(); // A: all messages
    EXPECT_TRUE(window.saveButton()->isEnabled());
    // Only the clicked group is pending, with the button's index 0 for all messages. After the
    // reload below, level() reports the same choice as 1, while B still shows the general level,
    // 3.
    EXPECT_EQ(window.selectNotifyDic(), (std::map<std::string, int64_t> { { "A@conf", 0 } }));
    window.groupTable()->reloadData(); // scrolled away and back: the cell is made anew
    EXPECT_EQ(level(window, 2), 1) << "the choice, not the stored level";
    EXPECT_EQ(level(window, 3), 3);
}

TEST_F(VMGroupSettingWindowTest, SearchFindsGroupsIgnoringCaseAndAccents)
{
    groups({ "Équipe", "Design", "Ops" });
    // Ops gets a rule so that the searches also show how the two parts of the list are kept: a
    // match with a rule stays above the separator, and when Ops does not match, the separator
    // comes first.
    manager().storeMucSettings({ { QorString("Ops@conf"), 3 } });
    VMGroupSettingWindow& window = open();
    // Remembers the full list, so the end of the test can check that clearing the search brings
    // back the same rows in the same order.
    const auto whole = rows(window);

    type(window, "equipe");
    finishBuilding();
    EXPECT_TRUE(window.isSearch());
    EXPECT_EQ(rows(window), (std::vector<std::string> { "Separator", "Équipe" }));
    // One capital letter matches the end of "Ops" and the middle of "Design", so the search looks
    // anywhere in the name and not just at its start.
    type(window, "S");
    finishBuilding();
    EXPECT_EQ(rows(window), (std::vector<std::string> { "Ops", "Separator", "Design" }));

    type(window, " ");
    finishBuilding();
    EXPECT_FALSE(window.groupScroll()->isHidden()) << "one blank changes nothing";
    type(window, "zzz");
    finishBuilding();
    EXPECT_TRUE(window.groupScroll()->isHidden()) << "nothing matches";
    type(window, "");
    EXPECT_FALSE(window.isSearch());
    EXPECT_FALSE(window.groupScroll()->isHidden());
    EXPECT_EQ(rows(window), whole);
}

TEST_F(VMGroupSettingWindowTest, SaveStoresAndPostsTheChoicesAndClosesOnlyWithChoices)
{
    groups({ "A", "B" });
    VMGroupSettingWindow& window = open();
    // The recorder starts after the window is open, so whatever it holds was posted by saving.
    base::test::NotificationRecorder posted({ "SettingGroupNotification" });
    window.onSaveClicked();
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(window.window()->isVisible()) << "nothing chosen: the window stays";

    // No group has a rule, so row 0 is the separator and A and B are rows 1 and 2.
    radios(window, 1)[2]->performClick(); // A: nothing
    radios(window, 2)[1]->performClick(); // B: mentions
    window.saveButton()->performClick();
    ASSERT_EQ(posted.count(), 1u);
    EXPECT_TRUE(posted.last()->object().isNull());
    // The posted values are the button indexes, 2 for A and 1 for B, while the helper then reports
    // the stored types, 3 and 2. Code that reads the notification must not mix the two.
    EXPECT_EQ(*posted.last()->userInfo(), (base::Dictionary { { "A@conf", int64_t { 2 } }, { "B@conf", int64_t { 1 } } }));
    EXPECT_EQ(helper()->getGroupNotifySettingType("A@conf"), 3);
    EXPECT_EQ(helper()->getGroupNotifySettingType("B@conf"), 2);
    EXPECT_FALSE(tab().groupSettingWindow()) << "closed, and the tab was told";
}

TEST_F(VMGroupSettingWindowTest, AConfirmedResetClearsEveryGroupAndLeavesNothingToSave)
{
    groups({ "A", "B" });
    manager().storeMucSettings({ { QorString("A@conf"), 3 } });
    VMGroupSettingWindow& window = open();
    // A has the rule and is row 0, the separator is row 1 and B is row 2. The click gives B an
    // unsaved choice, so the confirmed reset has both a stored rule and a pending choice to clear.
    radios(window, 2)[0]->performClick();

    window.resetButton()->performClick();
    ASSERT_TRUE(window.resetWindow()->isSheet());
    window.cancelResetBtn()->performClick();
    EXPECT_FALSE(window.resetWindow()->isSheet());
    EXPECT_EQ(helper()->getGroupNotifySettingType("A@conf"), 3) << "cancelled";

    window.resetButton()->performClick();
    EXPECT_EQ(window.resetWindow()->defaultButton(), std::static_pointer_cast<ui::Button>(window.confirmButton()));
    window.confirmButton()->performClick();
    // The reset rebuilds the list in the background, so the rows can only be compared after this.
    // A then moves below the separator, because its type is 0, no rule.
    finishBuilding();
    EXPECT_FALSE(window.resetWindow()->isSheet());
    EXPECT_EQ(helper()->getGroupNotifySettingType("A@conf"), 0);
    EXPECT_EQ(helper()->getExceptionGroupCount(), 0);
    EXPECT_EQ(rows(window), (std::vector<std::string> { "Separator", "A", "B" }));
    EXPECT_FALSE(window.saveButton()->isEnabled());

    base::test::NotificationRecorder posted({ "SettingGroupNotification" });
    // The pending choice for B went with the reset, so saving posts nothing and the window stays
    // open, just as when nothing was ever chosen.
    window.onSaveClicked();
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(tab().groupSettingWindow());
}

TEST_F(VMGroupSettingWindowTest, ClosingTellsTheTabUnlessTheApplicationQuits)
{
    groups({ "A" });
    VMGroupSettingWindow& window = open();
    // Keeps the window alive through the close and gives the test something to compare with: the
    // tab must still hold this very window.
    auto kept = tab().groupSettingWindow();
    window.onVelaQuit();
    window.window()->performClose();
    EXPECT_EQ(tab().groupSettingWindow(), kept) << "quitting: not told";

    // The tab was not told of the first close and still holds that window, so it has to let go
    // before a new one is opened. The second window never gets onVelaQuit(), so closing it does
    // reach the tab.
    tab().closeGroupSettingWindow();
    open();
    tab().groupSettingWindow()->window()->performClose();
    EXPECT_FALSE(tab().groupSettingWindow());
}

TEST_F(VMGroupSettingWindowTest, TheHeadingNamesTheGeneralLevelInBold)
{
    groups({ "A" });
    VMGroupSettingWindow& window = open();
    const ui::AttributedString heading = window.preferredField()->attributedStringValue();
    // The test sets no general level, so the heading must name the initial one, all messages. The
    // full stop is part of the bold run, and two blanks stand on either side of it.
    const std::string level = VPBundleHelper::localizedString("LN_RECEIVE_PERMISSION_ALLMSG_19895") + ".";
    EXPECT_EQ(heading.string(), VPBundleHelper::localizedString("LN_Preferred_Notification_Label_19895") + "  " + level + "  "
                                    + VPBundleHelper::localizedString("LN_Choose_Exception_Label_19895"));
    // The three runs are the text before the level, the level itself and the text after it, so
    // index 1 is the bold one.
    ASSERT_EQ(heading.runs().size(), 3u);
    const auto& bold = heading.runs()[1];
    EXPECT_EQ(heading.string().substr(heading.string().find(level), level.size()), level);
    EXPECT_TRUE(bold.attributes.font->isBold());
    EXPECT_EQ(bold.attributes.font->pointSize(), 13);
    // The grey of the text, 51 / 255 = 0.2, holds for the whole heading and not just for the bold
    // part. The small tolerance allows for rounding in the stored colour.
    for (const auto& run : heading.runs())
        EXPECT_NEAR(run.attributes.foregroundColor->redComponent(), 51 / 255.0, 1e-6);
    const ui::Rect field = window.preferredField()->frame();
    const double contentHeight = window.window()->contentView()->frame().size.height;
    // The y axis points up, so a view's top edge is its origin plus its height. The heading hangs
    // kHeadingTop below the top of the content, and the list starts kListGap below the heading's
    // lower edge.
    EXPECT_DOUBLE_EQ(field.origin.y + field.size.height, contentHeight - VMGroupSettingWindow::kHeadingTop);
    EXPECT_DOUBLE_EQ(window.backgroundView()->frame().origin.y + window.backgroundView()->frame().size.height,
                     field.origin.y - VMGroupSettingWindow::kListGap);
    EXPECT_EQ(window.window()->title(), VPBundleHelper::localizedString("LN_Group_Setting_Title_19895"));
}

TEST_F(VMGroupSettingWindowTest, ThePicturesOfTheWindowAndItsResetSheet)
{
    groups({ "Design review", "Équipe Lyon", "Ops on call", "Platform", "Sales EMEA", "support-tier-2" });
    manager().storeMucSettings({ { QorString("Ops on call@conf"), 3 }, { QorString("Platform@conf"), 2 } });
    VMGroupSettingWindow& window = open();
    // Ops on call and Platform have rules and fill rows 0 and 1, the separator is row 2, and row 3
    // is Design review. Choosing mentions there puts an unsaved choice in the picture and enables
    // the save button.
    radios(window, 3)[1]->performClick();
    auto picture = ui::WindowRenderer::renderWindow(*window.window());
    ASSERT_TRUE(picture);
    // The pictures are meant to be looked at; the test checks that they can be rendered and
    // written, and compares them with nothing.
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, pictureFolder() / "group-exceptions.png"));
    type(window, "e");
    finishBuilding();
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*ui::WindowRenderer::renderWindow(*window.window()), pictureFolder() / "group-exceptions-search.png"));
    window.resetButton()->performClick();
    // The reset sheet is a window of its own, so it is rendered by itself and not as part of the
    // window it is attached to.
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*ui::WindowRenderer::renderWindow(*window.resetWindow()), pictureFolder() / "group-exceptions-reset.png"));
    // Every text fits its control.
    for (const auto& button : { window.resetButton(), window.saveButton(), window.cancelButton() })
        EXPECT_LE(button->fittingSize().width, button->frame().size.width + 0.5) << button->title();
}

} // namespace
} // namespace ptui::test
