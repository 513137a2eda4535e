// The presence menu as the chat window makes it: its items, what each one
// posts or calls, and what it brings up to date when it opens.
#include <gtest/gtest.h>

#include "SettingWindowTestSupport.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaMessenger.h"
#include "messaging/VMChatMgr.h"
#include "settings/DoNotDisturbMenu.h"
#include "settings/UserStatusMenu.h"
#include "settings/VMNotificationSettingHelper.h"
#include "sim/SimPTApp.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Toolbar.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// Tests the menu as an object, without showing it. Choosing an item goes through the menu's own
// action dispatch, and opening is imitated by asking the delegate for its update.
class UserStatusMenuTest : public SettingWindowTest {
protected:
    // The messenger's answers are in place before the helper registers its callbacks, so they are
    // already there if registering asks for them.
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
        ptApp().messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
        ptmanagers::chatMgr()->notifySettingHelper()->registerUICallBack();
    }

    // Made while the fixture is constructed, which is before SetUp() runs, so building the menu
    // cannot rely on the answers given there.
    std::shared_ptr<UserStatusMenu> status = UserStatusMenu::create();
    ui::Menu& menu() { return *status->menu(); }
    // Calls the delegate directly, as the toolkit does just before a menu appears. Titles and
    // submenu lines are brought up to date here and can be stale until then.
    void open() { menu().delegate()->menuNeedsUpdate(menu()); }
    void chooseAt(long index) { ASSERT_TRUE(menu().performActionForItemAtIndex(index)); }
    // Found by tag because the title changes between adding and removing a note.
    ui::MenuItem& noteItem() { return *menu().itemWithTag(UserStatusMenu::kTagPersonalNote); }
};

TEST_F(UserStatusMenuTest, TheItemsStandInMenuOrderAndLookingUpTagOneFindsDoNotDisturb)
{
    std::vector<std::string> titles;
    for (const auto& item : menu().items())
        titles.push_back(item->isSeparatorItem() ? "-" : item->title());
    EXPECT_EQ(titles, (std::vector<std::string> { "Available", "Do Not Disturb", "Away", "-", "Add a Personal Note", "-",
                                                  VPBundleHelper::localizedString("LN_Notification_Setting_Title_19895") }));
    ui::MenuItemRef tagOne = menu().itemWithTag(1);
    ASSERT_NE(tagOne->submenu(), nullptr);
    EXPECT_EQ(tagOne->submenu(), status->doNotDisturbMenu()->menu());
    // The first two items carry small status dots of 9 x 9 points; for Away only the presence of a
    // picture is checked.
    for (long index : { 0, 1 }) {
        auto image = menu().itemAtIndex(index)->image();
        ASSERT_NE(image, nullptr) << index;
        EXPECT_EQ(image->size(), ui::Size(9, 9));
    }
    EXPECT_NE(menu().itemAtIndex(2)->image(), nullptr) << "Away shows its picture";
}

TEST_F(UserStatusMenuTest, OnlyAvailableAndAwayPostAPresence)
{
    struct Case {
        long index;
        int presence;
    };
    // Available stands for presence 3 and Away for 1. The recorder is made anew in each round, so
    // a count of 1 belongs to that choice alone.
    for (const Case& c : { Case { 0, 3 }, Case { 2, 1 } }) {
        base::test::NotificationRecorder posted({ "IMUserStatusChanged" });
        chooseAt(c.index);
        ASSERT_EQ(posted.count(), 1u) << c.index;
        EXPECT_EQ(posted.last()->object(), base::Value());
        EXPECT_EQ((*posted.last()->userInfo())["IMUserStatus"].intValue(), c.presence);
    }
    base::test::NotificationRecorder posted({ "IMUserStatusChanged" });
    // The item is not part of the menu. It is handed straight to the action to reach the branch
    // for a tag the action does not handle.
    auto unknown = ui::MenuItem::create("unknown");
    unknown->setTag(7);
    status->settingUserStatus(*unknown);
    EXPECT_EQ(posted.count(), 0u) << "an item of another tag does nothing";
}

TEST_F(UserStatusMenuTest, ThePersonalNoteItemClearsANoteFirstAndAlwaysAnnouncesTheChange)
{
    struct Case {
        bool hasNote;
        size_t signatures;
    };
    for (const Case& c : { Case { false, 0 }, Case { true, 1 } }) {
        SCOPED_TRACE(c.hasNote);
        // The call record is not cleared between rounds, so the number before the choice is
        // subtracted.
        const size_t before = calls().count(&IVelaMessenger::SetSignature);
        base::test::NotificationRecorder posted({ "VMUserCustomMessageChanged" });
        status->setHasPersonNote(c.hasNote);
        chooseAt(menu().indexOfItemWithTag(UserStatusMenu::kTagPersonalNote));
        EXPECT_EQ(posted.count(), 1u);
        EXPECT_EQ(calls().count(&IVelaMessenger::SetSignature) - before, c.signatures);
        if (c.signatures) {
            // A note is removed by setting an empty signature. Without a note there is nothing to
            // clear, but the change is still announced.
            EXPECT_EQ(calls().last(&IVelaMessenger::SetSignature).arg<0>(), Qor::CStringT<char>(""));
        }
    }
}

TEST_F(UserStatusMenuTest, TheNotificationSettingsItemOpensTheSettingsWindowAtTheNotificationsTab)
{
    chooseAt(menu().indexOfItemWithTag(UserStatusMenu::kTagNotificationSetting));
    // No window was opened beforehand, so choosing the item has to bring up the window as well as
    // select the tab.
    ASSERT_NE(ptmanagers::settingWindowController(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(settings().toolbar()->selectedItemIdentifier(), "notifications");
}

TEST_F(UserStatusMenuTest, OpeningTitlesTheNoteItemAndBringsTheSnoozeLineUpToDate)
{
    open();
    EXPECT_EQ(noteItem().title(), "Add a Personal Note");
    // Both changes are made after the first opening, so the new titles come from the second one.
    status->setHasPersonNote(true);
    ptmanagers::chatMgr()->notifySettingHelper()->settingDoNotDisturbTime(90);
    open();
    EXPECT_EQ(noteItem().title(), "Remove Personal Note");
    DoNotDisturbMenu& dnd = *status->doNotDisturbMenu();
    EXPECT_EQ(dnd.duration(), 90);
    // 90 minutes are split into 1 hour and 30 minutes for the resume line.
    EXPECT_EQ(dnd.menu()->itemWithTag(DoNotDisturbMenu::kTagStatus)->title(),
              base::stringWithFormat(VPBundleHelper::localizedString("LN_Resume_In_Hour_Minute_19901"), { "1", "30" }));
    EXPECT_FALSE(dnd.isCountingDown()) << "the chat window's copy does not count down";
}

} // namespace
} // namespace ptui::test
