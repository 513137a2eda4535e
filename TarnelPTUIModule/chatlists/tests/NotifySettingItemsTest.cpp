// The records the notification settings build: a group's exception and the
// do-not-disturb schedule.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMAutoNotifySettingItem.h"
#include "chatlists/VMGroupSettingItem.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

using NotifySettingItemsTest = PreMeetingTest;

// Creates the two kinds of settings record through their factory methods and reads every value
// back; the records are plain holders, and the one rule among them is the default name of a group.
TEST_F(NotifySettingItemsTest, AGroupExceptionWithoutANameCarriesGroupChat)
{
    struct Case {
        std::optional<std::string> name;
        std::string carried;
    };
    const std::string groupChat = VPBundleHelper::localizedString("Group Chat");
    // A missing name and an empty one are different inputs with the same result, the localized
    // default; a real name is kept as given.
    const Case cases[] = { { std::nullopt, groupChat }, { std::string(), groupChat }, { std::string("Design"), "Design" } };
    for (const auto& c : cases) {
        auto item = VMGroupSettingItem::getGroupSettingItemWith("g@conf", VMGroupSettingItem::kMentionsOnly, c.name);
        EXPECT_EQ(item->groupName(), c.carried);
        EXPECT_EQ(item->groupId(), "g@conf");
        EXPECT_EQ(item->settingType(), 2);
    }
    // Pins the text itself, since the cases above would also pass if the lookup returned something
    // else.
    EXPECT_EQ(groupChat, "Group Chat");
}

TEST_F(NotifySettingItemsTest, TheScheduleKeepsItsHoursMinutesAndSwitchInOrder)
{
    // The four numbers all differ, so two swapped arguments would show. The end, 7:15, is earlier
    // in the day than the start, 22:30, and is kept unchanged.
    auto item = VMAutoNotifySettingItem::getAutoNotifySettingItemWith(22, 30, 7, 15, true);
    EXPECT_EQ(item->startHour(), 22);
    EXPECT_EQ(item->startMinute(), 30);
    EXPECT_EQ(item->endHour(), 7);
    EXPECT_EQ(item->endMinute(), 15);
    EXPECT_TRUE(item->enableSetting());
}

} // namespace
} // namespace ptui::test
