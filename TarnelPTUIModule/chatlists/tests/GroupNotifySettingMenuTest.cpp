// A group's notification submenu: its levels, the check mark it shows from the
// notification settings when it opens, and the level the user picks.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "chatlists/GroupNotifySettingMenu.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "settings/VMNotificationSettingHelper.h"
#include "sim/SimPTApp.h"
#include "ui/ControlState.h"

namespace ptui::test {
namespace {

// Opens a group's notification submenu without a real screen: a pop-up script stands in for the
// user, reads the check marks and returns the choice. The menu finds its settings through the chat
// manager installed in the root, and that manager hands out the same helper the tests query, so a
// pick made in the menu can be read back from the fixture. Below the helper lies the simulated
// settings manager, which the tests fill before opening the menu. The root must be installed
// before the menu is used and is taken away again after it.
class GroupNotifySettingMenuTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        VMChatMgr::Makers makers;
        // The maker returns the fixture's own helper instead of a new one; with a separate helper
        // the tests would not be looking at the object the menu works with.
        makers.notifySettingHelper = [this] { return settings; };
        installRootWith({ nullptr, nullptr, VMChatMgr::create(makers), nullptr, nullptr });
        menu = GroupNotifySettingMenu::create();
        menu->setGroupId("g@conf");
    }
    void TearDown() override
    {
        // The script captures locals of openAndPick by reference, and they are gone once that
        // method returns. It is cleared first so that no later pop-up can run it.
        ui::Menu::setPopUpScript(nullptr);
        menu.reset();
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }
    // Opens the submenu and picks the item (none: the user closes it); the checked item's index, -1 for none.
    long openAndPick(ui::MenuChoice choice)
    {
        long checked = -1;
        ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
            // The first checked item gives its index and a further one turns the result into -2,
            // which no case expects. Two check marks therefore fail the test instead of passing as
            // the first or last of them.
            for (long i = 0; i < request.menu.numberOfItems(); ++i)
                if (request.menu.itemAtIndex(i)->state() == ui::ControlState::On)
                    checked = checked == -1 ? i : -2;
            return choice;
        });
        // The script runs during this call, so the result is ready when it returns.
        menu->menu()->popUpMenuPositioningItem(nullptr, { 0, 0 }, nullptr);
        return checked;
    }

    // The chat manager's notification settings over the simulated manager.
    std::shared_ptr<VMNotificationSettingHelper> settings = VMNotificationSettingHelper::create();
    sim::SimNotificationSettingMgr& manager() { return ptApp().notificationSettingMgr(); }
    std::shared_ptr<GroupNotifySettingMenu> menu;
};

TEST_F(GroupNotifySettingMenuTest, OffersThreeLevelsTaggedByTheirIndex)
{
    const char* keys[] = { "LN_GROUP_NOTIFY_SETTING_ALL_19895", "LN_GROUP_NOTIFY_SETTING_MENTION_ 19895",
                           "LN_GROUP_NOTIFY_SETTING_NOTHING_19895" };
    ASSERT_EQ(menu->menu()->numberOfItems(), 3);
    for (long i = 0; i < 3; ++i) {
        EXPECT_EQ(menu->menu()->itemAtIndex(i)->title(), VPBundleHelper::localizedString(keys[i]));
        EXPECT_EQ(menu->menu()->itemAtIndex(i)->tag(), i);
    }
}

TEST_F(GroupNotifySettingMenuTest, OpeningChecksTheGroupsExceptionElseTheGeneralSetting)
{
    struct Case {
        int64_t groupType;
        int64_t general;
        long checked;
    };
    // A group type of 1, 2 or 3 checks the item one below it, whatever the general setting: { 1,
    // 2, 0 } checks item 0 although the general type is 2. Type 0 means no exception, so the
    // general type is the checked index. The unknown type 7 checks nothing and does not fall back
    // to the general setting.
    const Case cases[] = {
        { 1, 2, 0 }, { 2, 0, 1 }, { 3, 0, 2 }, { 0, 0, 0 }, { 0, 1, 1 }, { 0, 2, 2 }, { 7, 0, -1 },
    };
    // The general types 0, 1, 2 as the manager stores them.
    const ns_im_notification::BlockAllSetting general[] = { { 1, 1, 0 }, { 1, 4, 0 }, { 2, 1, 0 } };
    for (const auto& c : cases) {
        manager().storeMucSettings({ { Qor::CStringT<char>("g@conf"), static_cast<int32_t>(c.groupType) } });
        manager().storeBlockAll(general[c.general]);
        EXPECT_EQ(openAndPick(ui::MenuChoice::none()), c.checked) << c.groupType << " " << c.general;
    }
    EXPECT_EQ(calls().count(&NotificationSettingMgr::UpdateMucSettings), 0u) << "closing without a choice stores nothing";
}

TEST_F(GroupNotifySettingMenuTest, AChosenLevelIsStoredAndAnnounced)
{
    for (long chosen : { 0L, 2L }) {
        // Stays empty if no notification comes or if it carries no user info, so both fail the
        // check below.
        std::optional<base::Dictionary> announced;
        int marker = 0;
        base::NotificationCenter::defaultCenter()->addObserver(&marker, GroupNotifySettingMenu::kSettingGroupNotification,
                                                               nullptr, [&](const base::Notification& n) {
                                                                   if (n.userInfo())
                                                                       announced = *n.userInfo();
                                                               });
        openAndPick(ui::MenuChoice::index(chosen));
        // The observer writes to locals of this loop pass, so it is removed before the checks,
        // where a failed ASSERT would leave the test early.
        base::NotificationCenter::defaultCenter()->removeObserver(&marker);
        EXPECT_EQ(settings->getGroupNotifySettingType("g@conf"), chosen + 1) << "levels are stored one up";
        ASSERT_TRUE(announced);
        EXPECT_EQ(announced->size(), 1u);
        ASSERT_NE(announced->find("g@conf"), nullptr);
        // The notification carries the menu index, not the stored level: picking item 2 stores 3
        // but announces 2.
        EXPECT_EQ(announced->find("g@conf")->intValue(), chosen);
    }
}

} // namespace
} // namespace ptui::test
