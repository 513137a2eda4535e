// The do-not-disturb menu as the client makes it: its items, what it shows
// of the snooze and the schedule when it opens, what its items write and
// post, and the main window's copy counting a snooze down.
#include <gtest/gtest.h>

#include "NotificationSettingTestSupport.h"
#include "SettingWindowTestSupport.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaMessenger.h"
#include "business/NotificationSettingMgr.h"
#include "ptui/test/MainWindowTestSupport.h"
#include "settings/DoNotDisturbMenu.h"
#include "settings/window/SettingTabs.h"
#include "ui/Color.h"
#include "ui/ControlState.h"
#include "ui/Font.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Toolbar.h"

namespace ptui::test {
namespace {

using Tag = DoNotDisturbMenu::Tag;

// Builds the expected text from the same localized pattern the menu uses, so the tests do not
// depend on the wording or the language.
std::string dndFilledText(const char* key, std::vector<std::string> values)
{
    return base::stringWithFormat(VPBundleHelper::localizedString(key), values);
}

// Fixture around a menu of its own, without a main window. Tests put a snooze or a schedule in
// place through helper(), call open() so the menu's delegate brings the items up to date, and read
// titles, check marks and visibility. choose() runs an item's action as a click would.
class DoNotDisturbMenuTest : public NotificationSettingTest {
protected:
    std::shared_ptr<DoNotDisturbMenu> dnd = DoNotDisturbMenu::create();
    ui::Menu& menu() { return *dnd->menu(); }
    ui::MenuItem& item(long tag) { return *menu().itemWithTag(tag); }
    std::string status() { return item(Tag::kTagStatus).title(); }
    // The menu opening, as the platform tells its delegate.
    void open() { menu().delegate()->menuNeedsUpdate(menu()); }
    void choose(long tag) { ASSERT_TRUE(menu().performActionForItemAtIndex(menu().indexOfItemWithTag(tag))); }
    // Walks the tags as a range, which relies on the snooze tags being consecutive numbers from
    // the shortest to the longest. Returning them all lets a test notice two check marks at once.
    std::vector<long> checkedSnoozes()
    {
        std::vector<long> checked;
        for (long tag = Tag::kTag20Minutes; tag <= Tag::kTag8Hours; ++tag)
            if (item(tag).state() == ui::ControlState::On)
                checked.push_back(tag);
        return checked;
    }
    bool statusItemsShown()
    {
        return !item(Tag::kTagTurnOff).isHidden() && !item(Tag::kTagSeparator).isHidden() && !item(Tag::kTagStatus).isHidden();
    }
    // Not the negation of statusItemsShown(): each of the two wants all three items to agree, so a
    // half-hidden group fails both.
    bool statusItemsHidden()
    {
        return item(Tag::kTagTurnOff).isHidden() && item(Tag::kTagSeparator).isHidden() && item(Tag::kTagStatus).isHidden();
    }
};

TEST_F(DoNotDisturbMenuTest, TheItemsStandInMenuOrderWithTheInformationLinesNotSelectable)
{
    std::vector<long> tags;
    // A plain separator is written as -1 whatever tag it carries; only the one that is hidden
    // along with the status keeps its own.
    for (const auto& entry : menu().items())
        tags.push_back(entry->isSeparatorItem() && entry->tag() != Tag::kTagSeparator ? -1 : entry->tag());
    EXPECT_EQ(tags, (std::vector<long> { 9, 8, 7, 0, 1, 2, 3, 4, -1, 5, 6 }));
    EXPECT_EQ(item(Tag::kTag2Hours).title(), VPBundleHelper::localizedString("LN_Snooze_Menu_2_Hours_19901"));
    // The menu has not been opened yet, so these are the texts it is created with.
    EXPECT_EQ(item(Tag::kTagSchedule).title(), "5:00 PM - 9:00 AM");
    EXPECT_EQ(status(), VPBundleHelper::localizedString("LN_Scheduled_Until_Label_19901") + " 9:00 AM");
    // The two information lines have no action, fail validation and are drawn small and gray,
    // while a snooze item, checked last, can be chosen.
    for (long tag : { Tag::kTagStatus, Tag::kTagSchedule }) {
        EXPECT_FALSE(item(tag).hasAction());
        EXPECT_FALSE(menu().validateItem(item(tag))) << tag;
        const ui::TextAttributes look = item(tag).attributedTitle()->runs().front().attributes;
        EXPECT_EQ(look.font->pointSize(), 12);
        EXPECT_NEAR(look.foregroundColor->redComponent(), 138 / 255.0, 1e-6);
        EXPECT_NEAR(look.foregroundColor->blueComponent(), 158 / 255.0, 1e-6);
    }
    EXPECT_TRUE(menu().validateItem(item(Tag::kTag20Minutes)));
}

TEST_F(DoNotDisturbMenuTest, TheStatusLineCountsTheSnoozeDownInHoursMinutesAndSeconds)
{
    struct Case {
        int64_t minutes;
        int64_t elapsed;
        std::string expected;
    };
    // What is left is rounded up to whole minutes: 30 s into 60 minutes leaves 3570 s, 59.5
    // minutes, still shown as 1 hour, and after 60 s exactly 59 minutes are left. Below one minute
    // seconds are shown: 3600 - 3541 = 59. Hours and minutes appear together only when neither is
    // zero, as with 90.
    const Case cases[] = {
        { 60, 30, dndFilledText("LN_Resume_In_hour_19901", { "1" }) },
        { 60, 60, dndFilledText("LN_Resume_In_Minute_19901", { "59" }) },
        { 60, 3570, dndFilledText("LN_Resume_In_Seconds_19901", { "30" }) },
        { 60, 3541, dndFilledText("LN_Resume_In_Seconds_19901", { "59" }) },
        { 90, 0, dndFilledText("LN_Resume_In_Hour_Minute_19901", { "1", "30" }) },
        { 480, 0, dndFilledText("LN_Resume_In_hour_19901", { "8" }) },
        { 20, 0, dndFilledText("LN_Resume_In_Minute_19901", { "20" }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minutes) + " min, " + std::to_string(c.elapsed) + " s");
        // Comes first, since the elapsed seconds in the next call are counted against this
        // duration.
        dnd->setDuration(c.minutes);
        dnd->setSnnozeTimingString(c.elapsed);
        EXPECT_EQ(status(), c.expected);
        EXPECT_EQ(item(Tag::kTagStatus).attributedTitle()->runs().front().attributes.font->pointSize(), 12);
    }
}

// 45 minutes fall under the 1 hour item and 61 already under 2 hours. 600 minutes exceed the
// longest item, so nothing is checked, yet the status items still show because a snooze is
// running.
TEST_F(DoNotDisturbMenuTest, ASnoozeInForceChecksTheShortestSnoozeThatCoversIt)
{
    struct Case {
        int64_t minutes;
        std::vector<long> checked;
    };
    const Case cases[] = {
        { 20, { Tag::kTag20Minutes } }, { 45, { Tag::kTag1Hour } },  { 60, { Tag::kTag1Hour } },
        { 61, { Tag::kTag2Hours } },    { 240, { Tag::kTag4Hours } }, { 480, { Tag::kTag8Hours } },
        { 600, {} },
    };
    // The same menu goes through all the cases, so each opening also has to clear the check mark
    // of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        helper()->settingDoNotDisturbTime(c.minutes);
        ASSERT_TRUE(helper()->isInSnoozeRange());
        open();
        EXPECT_EQ(checkedSnoozes(), c.checked);
        EXPECT_TRUE(statusItemsShown());
    }
}

TEST_F(DoNotDisturbMenuTest, WithNeitherSnoozeNorScheduleTurnOffItsSeparatorAndTheStatusAreHidden)
{
    // Starts with a snooze so that the items are visible and one is checked; hiding them is then a
    // real change.
    helper()->settingDoNotDisturbTime(45);
    open();
    ASSERT_TRUE(statusItemsShown());

    helper()->settingDoNotDisturbTime(0);
    // Both must be out of force here, or the menu would rightly keep its status items.
    ASSERT_FALSE(helper()->isInSnoozeRange());
    ASSERT_FALSE(helper()->isInDNDRange());
    open();

    EXPECT_TRUE(statusItemsHidden());
    EXPECT_TRUE(checkedSnoozes().empty()) << "the old check mark goes";
}

TEST_F(DoNotDisturbMenuTest, TheScheduleLineShowsTheScheduleOnlyWhileItIsEnabled)
{
    // The arguments are start hour and minute, then end hour and minute, then whether the schedule
    // is on: 22, 5, 7, 0 runs from 10:05 PM to 7:00 AM.
    helper()->settingAutoNotifyTime(22, 5, 7, 0, true);
    open();
    EXPECT_FALSE(item(Tag::kTagSchedule).isHidden());
    EXPECT_EQ(item(Tag::kTagSchedule).title(), "10:05 PM - 7:00 AM");

    helper()->settingAutoNotifyTime(22, 5, 7, 0, false);
    open();
    EXPECT_TRUE(item(Tag::kTagSchedule).isHidden());
}

TEST_F(DoNotDisturbMenuTest, AScheduleInForceWithoutASnoozeSaysUntilWhenItRuns)
{
    const int hour = hourNow();
    // The schedule starts at the current full hour and ends two hours later, so the present lies
    // inside it even if the hour turns during the test. The remainder carries it over midnight: 23
    // gives 1.
    const int end = (hour + 2) % 24;
    helper()->settingAutoNotifyTime(hour, 0, end, 0, true);
    ASSERT_TRUE(helper()->isInDNDRange());
    open();
    EXPECT_TRUE(statusItemsShown());
    EXPECT_EQ(status(), VPBundleHelper::localizedString("LN_Scheduled_Until_Label_19901") + " "
                            + DoNotDisturbMenu::getTimeString(end, 0));
    EXPECT_TRUE(checkedSnoozes().empty());
}

TEST_F(DoNotDisturbMenuTest, TimesAreWrittenOnATwelveHourClock)
{
    struct Case {
        int hour;
        int minute;
        const char* text;
    };
    // The edges are the two hours written as 12: 0 becomes 12 AM and 12 becomes 12 PM, while 13
    // becomes 1 PM. Minutes keep their leading zero, hours have none.
    const Case cases[] = {
        { 0, 0, "12:00 AM" }, { 0, 5, "12:05 AM" }, { 1, 30, "1:30 AM" },  { 11, 59, "11:59 AM" },
        { 12, 0, "12:00 PM" }, { 13, 9, "1:09 PM" }, { 22, 5, "10:05 PM" }, { 23, 10, "11:10 PM" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoNotDisturbMenu::getTimeString(c.hour, c.minute), c.text) << c.hour << ":" << c.minute;
}

TEST_F(DoNotDisturbMenuTest, ASnoozeItemStoresItsMinutesAndAnnouncesTheSnooze)
{
    struct Case {
        long tag;
        int64_t minutes;
    };
    for (const Case& c : { Case { 0, 20 }, Case { 2, 120 }, Case { 4, 480 } }) {
        SCOPED_TRACE(c.tag);
        // Made anew for each case and before the click, so the count of 1 belongs to this click
        // alone.
        base::test::NotificationRecorder posted({ "SettingDndStatusNotification" });
        choose(c.tag);
        EXPECT_EQ(manager().snoozeMinutes(), c.minutes);
        ASSERT_EQ(posted.count(), 1u);
        EXPECT_EQ(posted.last()->object(), base::Value());
        const base::Dictionary info = *posted.last()->userInfo();
        EXPECT_EQ(info["DndSwitch"], base::Value(true));
        EXPECT_EQ(info["Duration"], base::Value(c.minutes));
        // The type is checked beside the value, because the minutes are to travel as a 64-bit
        // integer.
        EXPECT_EQ(info["Duration"].type(), base::Value::Type::Int64);
    }
}

TEST_F(DoNotDisturbMenuTest, TurnOffEndsTheSnoozeAndTheScheduleAndStopsTheCountdown)
{
    const int hour = hourNow();
    // Snooze, schedule and countdown are all running before the click, so the test shows that one
    // item ends all three.
    helper()->settingAutoNotifyTime(hour, 0, (hour + 1) % 24, 0, true);
    helper()->settingDoNotDisturbTime(60);
    dnd->startSnoozeTimer(60);
    ASSERT_TRUE(dnd->isCountingDown());

    choose(Tag::kTagTurnOff);

    EXPECT_EQ(manager().snoozeMinutes(), 0);
    // The schedule is ended by its disabled flag.
    EXPECT_EQ(manager().dndSetting().disabled, 1);
    EXPECT_FALSE(dnd->isCountingDown());
    open();
    EXPECT_TRUE(statusItemsHidden());
}

// ---- The main window's copy ----

class MainWindowDoNotDisturbTest : public mainwindow::test::MainWindowTest {
protected:
    // Reaches the menu the way the main window holds it: the item with tag 11 in the top menu has
    // a submenu whose delegate is the DoNotDisturbMenu. Messaging is switched on before the window
    // opens. m_menu shares ownership, so the returned reference stays valid for the whole test.
    DoNotDisturbMenu& signedInMenu()
    {
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
        open();
        main().adjustViewByLoginMode(true);
        ui::MenuItemRef item = main().outlets()->mainTopMenu->itemWithTag(11);
        EXPECT_NE(item, nullptr);
        ui::MenuRef submenu = item ? item->submenu() : nullptr;
        EXPECT_NE(submenu, nullptr) << "the do-not-disturb item holds the menu";
        m_menu = submenu ? std::dynamic_pointer_cast<DoNotDisturbMenu>(submenu->delegate()) : nullptr;
        EXPECT_NE(m_menu, nullptr) << "the submenu is the do-not-disturb menu, its own delegate";
        return *m_menu;
    }
    std::string status(DoNotDisturbMenu& menu) { return menu.menu()->itemWithTag(DoNotDisturbMenu::kTagStatus)->title(); }

private:
    std::shared_ptr<DoNotDisturbMenu> m_menu;
};

// Follows one snooze of 60 minutes, 3600 s, to its end. Time moves only through advance(), so each
// text can be worked out from the seconds that have passed.
TEST_F(MainWindowDoNotDisturbTest, ASnoozeIsCountedDownEveryTwentySecondsUntilItEnds)
{
    DoNotDisturbMenu& menu = signedInMenu();
    main().snoozeSettingChanged(60);
    ASSERT_TRUE(menu.isCountingDown());
    EXPECT_EQ(status(menu), dndFilledText("LN_Resume_In_hour_19901", { "1" }));

    advance(60);
    EXPECT_EQ(status(menu), dndFilledText("LN_Resume_In_Minute_19901", { "59" }));
    // Brings the total to 3540 s. Exactly 60 s are left, which still reads as 1 minute; the
    // seconds begin with the next step, at 40.
    advance(3540 - 60);
    EXPECT_EQ(status(menu), dndFilledText("LN_Resume_In_Minute_19901", { "1" }));
    advance(20);
    EXPECT_EQ(status(menu), dndFilledText("LN_Resume_In_Seconds_19901", { "40" }));
    advance(20);
    EXPECT_EQ(status(menu), dndFilledText("LN_Resume_In_Seconds_19901", { "20" }));
    EXPECT_TRUE(menu.isCountingDown());
    // The total reaches 3600 s. The last tick stops the timer without writing a new text, which is
    // why the line still says 20 seconds.
    advance(20);
    EXPECT_FALSE(menu.isCountingDown()) << "the timer stops at the end";
    EXPECT_EQ(status(menu), dndFilledText("LN_Resume_In_Seconds_19901", { "20" })) << "the line keeps its last text";
}

// Starting the timer with 0 stops the running one but leaves the stored 120 minutes alone.
TEST_F(MainWindowDoNotDisturbTest, ASnoozeOfNoMinutesStopsTheCountdownAndKeepsTheDuration)
{
    DoNotDisturbMenu& menu = signedInMenu();
    main().snoozeSettingChanged(120);
    ASSERT_TRUE(menu.isCountingDown());
    menu.startSnoozeTimer(0);
    EXPECT_FALSE(menu.isCountingDown());
    EXPECT_EQ(menu.duration(), 120);
    const std::string before = status(menu);
    // Three periods of the twenty-second timer pass; an unchanged line shows that no tick came
    // through.
    advance(60);
    EXPECT_EQ(status(menu), before);
}

} // namespace
} // namespace ptui::test
