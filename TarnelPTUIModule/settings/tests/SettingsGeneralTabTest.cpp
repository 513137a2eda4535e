// The Settings window's general pane: the options' defaults, the share-viewing
// boxes that exclude each other, dual monitors, the meeting reminder, what the
// meeting is told, and the rows' layout in the options box.
#include <gtest/gtest.h>

#include "business/IVelaMessenger.h"
#include "sim/SimPTApp.h"

#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "base/UserNotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "settings/general/SettingsGeneralTab.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimConfApp.h"
#include "sim/SimVideo.h"
#include "ui/Box.h"
#include "ui/MenuItem.h"
#include "ui/PopUpButton.h"
#include "ui/View.h"

namespace ptui::test {
namespace {

bool isOn(const ui::ButtonRef& box) { return box->state() == ui::ControlState::On; }

// Combines the stored settings, the simulated machine and the pane's boxes. Settings and hardware
// that the pane reads on opening have to be prepared before open(0).
class SettingsGeneralTabTest : public SettingWindowTest {
protected:
    SettingsGeneralTab& general() { return *settings().generalTab(); }
    // The user picks minutes from the reminder's pop-up.
    void choose(const char* minutes)
    {
        // The item is selected before its action is sent, so the handler runs with the new title
        // already current.
        general().remindTimeButton()->selectItemWithTitle(minutes);
        general().remindTimeButton()->itemWithTitle(minutes)->sendAction();
    }
    // Two screens and a machine fast enough for dual monitors.
    void useTwoScreensOnAFastMachine()
    {
        // The second screen begins at x = 1440, where the first one ends, so the two lie side by
        // side.
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25 },
                                 ui::ScreenDescription { ui::Rect(1440, 0, 1920, 1080) } });
        // Two screens alone are not enough: without this performance the dual-monitor box stays
        // disabled, as a later test shows.
        confApp().video().setPerformance(sim::SimVideo::Performance { 0, 1, 0 });
    }
};

TEST_F(SettingsGeneralTabTest, TheFirstRunWritesTheOptionsThatStartOnAndKeepsAStoredNo)
{
    // Checked before open(0), so these defaults must be stored without the window being shown.
    for (const char* key : { "VelaEnterFullscreenWhenViewShare", "VelaMirrorEffect", "VelaFitToWindowViewShare",
                             "VelaRemindMeWhenLeaveMeeting" })
        EXPECT_EQ(stored(key), true) << key;

    // A stored false has to be told apart from a missing key. The second controller created below
    // may fill in missing keys but must not turn this one back on.
    util().setSettingsItemBoolValueForKey("VelaMirrorEffect", false);
    VMSettingWindowController::create()->cleanUp();
    EXPECT_EQ(stored("VelaMirrorEffect"), false);

    open(0);
    EXPECT_TRUE(isOn(general().shareInFullscreenButton()));
    EXPECT_TRUE(isOn(general().fit2Window4ViewingSharing()));
    EXPECT_TRUE(isOn(general().leaveMeetingConfirmButton()));
    EXPECT_TRUE(isOn(general().showVelaIconInMenuBarCheckBox())) << "on while nothing is stored";
    EXPECT_TRUE(isOn(general().sideBySideModeCheckBox())) << "on while nothing is stored";
    // Showing a box as on does not write its key. The default stays a reading of "nothing stored"
    // until the user clicks.
    EXPECT_EQ(stored("VelaShowIconInMenuBar"), std::nullopt);
    EXPECT_FALSE(isOn(general().shareInMaxWindowButton()));
    EXPECT_FALSE(isOn(general().copyInviteURLButton()));
    EXPECT_FALSE(isOn(general().enableDualMonitorModeButton()));
    EXPECT_EQ(general().generalContentBox()->title(), "Meeting Option");
}

TEST_F(SettingsGeneralTabTest, FullScreenAndAMaximisedWindowForViewingAShareExcludeEachOther)
{
    // Both options are stored as on, a conflict that opening the pane has to settle in the boxes
    // and in the store.
    util().setSettingsItemBoolValueForKey("VelaEnterFullscreenWhenViewShare", true);
    util().setSettingsItemBoolValueForKey("VelaEnterMaxWndWhenViewShare", true);
    open(0);
    EXPECT_TRUE(isOn(general().shareInFullscreenButton()));
    EXPECT_FALSE(isOn(general().shareInMaxWindowButton()));
    EXPECT_EQ(stored("VelaEnterMaxWndWhenViewShare"), false) << "full screen wins";

    // Each click must change four things: both boxes and both stored values. The second click
    // checks the same in the other direction.
    general().shareInMaxWindowButton()->performClick();
    EXPECT_TRUE(isOn(general().shareInMaxWindowButton()));
    EXPECT_FALSE(isOn(general().shareInFullscreenButton()));
    EXPECT_EQ(stored("VelaEnterMaxWndWhenViewShare"), true);
    EXPECT_EQ(stored("VelaEnterFullscreenWhenViewShare"), false);

    general().shareInFullscreenButton()->performClick();
    EXPECT_FALSE(isOn(general().shareInMaxWindowButton()));
    EXPECT_EQ(stored("VelaEnterMaxWndWhenViewShare"), false);
    EXPECT_EQ(stored("VelaEnterFullscreenWhenViewShare"), true);
}

TEST_F(SettingsGeneralTabTest, TheFirstUseOfDualMonitorsTurnsFullScreenOnOnce)
{
    useTwoScreensOnAFastMachine();
    // The choice is already stored when the pane opens, so the full-screen options change without
    // any click.
    util().setSettingsItemBoolValueForKey("VelaDualMonitor", true);
    open(0);
    EXPECT_TRUE(general().enableDualMonitorModeButton()->isEnabled());
    EXPECT_TRUE(isOn(general().enableDualMonitorModeButton()));
    // This key is the mark that the one-time switch has happened; later updates look at it before
    // touching the full-screen options.
    EXPECT_EQ(stored("VelaEnterFullscreenWhenDualMonitorSetted"), true);
    EXPECT_TRUE(isOn(general().fullscreenWhenStartingVideo()));
    EXPECT_EQ(stored("VelaEnterFullscreenWhenStartMeeting"), true);
    EXPECT_TRUE(isOn(general().shareInFullscreenButton()));
    EXPECT_EQ(stored("VelaEnterFullscreenWhenViewShare"), true);

    // The user turns one option off again. The update that follows still sees dual monitors on,
    // and only the mark keeps it from overriding that choice.
    general().fullscreenWhenStartingVideo()->performClick();
    EXPECT_EQ(stored("VelaEnterFullscreenWhenStartMeeting"), false);
    settings().updateGeneralTab();
    EXPECT_FALSE(isOn(general().fullscreenWhenStartingVideo())) << "not turned on a second time";
}

// Two keys are kept apart: VelaDualMonitor is the user's choice, VMEnableDualMonitor whether the
// machine can do it. The box shows the first, while isDualMonitorEnabled() stays false when the
// second is missing.
TEST_F(SettingsGeneralTabTest, AMachineWithoutThePerformanceDisablesDualMonitorsButShowsTheStoredChoice)
{
    // The same two screens as in useTwoScreensOnAFastMachine(), but without its performance, so
    // speed is the only difference.
    ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25 },
                             ui::ScreenDescription { ui::Rect(1440, 0, 1920, 1080) } });
    util().setSettingsItemBoolValueForKey("VelaDualMonitor", true);
    open(0);
    EXPECT_FALSE(general().enableDualMonitorModeButton()->isEnabled());
    EXPECT_EQ(general().enableDualMonitorModeButton()->toolTip(), "This feature requires 2.0 GHz Dual-Core CPU or higher.");
    EXPECT_EQ(stored("VMEnableDualMonitor"), false);
    EXPECT_TRUE(isOn(general().enableDualMonitorModeButton()));
    EXPECT_FALSE(settings().isDualMonitorEnabled());
    // The one-time mark stays unset, so the full-screen switch is not used up on a machine that
    // cannot use dual monitors.
    EXPECT_EQ(stored("VelaEnterFullscreenWhenDualMonitorSetted"), std::nullopt);
}

TEST_F(SettingsGeneralTabTest, ADualMonitorClickIsStoredAndToldToTheMeeting)
{
    useTwoScreensOnAFastMachine();
    open(0);
    // Created after the pane is open, so only what the click posts is counted.
    base::test::NotificationRecorder recorder({ "Noti_DualMonitor" });
    general().enableDualMonitorModeButton()->performClick();
    ASSERT_EQ(recorder.count(), 1u);
    // The notification is held in a variable while info is in use, because info may refer into it.
    const auto posted = recorder.last();
    const auto& info = posted->userInfo();
    // Reading an empty optional is undefined, so the test stops here if no user info came along.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ((*info)["Noti_Conf_Param"].intValue(), 1);
    EXPECT_EQ(stored("VelaDualMonitor"), true);
    EXPECT_TRUE(settings().isDualMonitorEnabled());
}

TEST_F(SettingsGeneralTabTest, StoredReminderMinutesOfZeroSelectFiveAndStoreThem)
{
    // The reminder is on but its minutes are 0, which the pop-up does not take as a choice.
    // Opening the pane falls back to 5 and writes that back.
    util().saveReminderMeetingTime(0, true);
    open(0);
    EXPECT_EQ(general().remindTimeButton()->titleOfSelectedItem(), "5");
    EXPECT_EQ(util().queryUpcomingMeetingReminderTime(), 5);
    EXPECT_TRUE(util().queryUpcomingMeetingAlertEnable());
    EXPECT_TRUE(isOn(general().upcomingMeetingAlertCheckBox()));
    // The refresh carries 0 and not the 5 minutes just stored.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::UpdateMeetingReminder).arguments, std::tuple(0));
}

TEST_F(SettingsGeneralTabTest, AMinutesItemStoresOnlyWhileTheReminderIsOn)
{
    util().saveReminderMeetingTime(10, true);
    open(0);
    EXPECT_EQ(general().remindTimeButton()->titleOfSelectedItem(), "10");
    choose("15");
    EXPECT_EQ(util().queryUpcomingMeetingReminderTime(), 15);

    // Turning the reminder off greys out the pop-up but leaves the 15 minutes stored.
    general().upcomingMeetingAlertCheckBox()->performClick();
    EXPECT_FALSE(util().queryUpcomingMeetingAlertEnable());
    EXPECT_FALSE(general().remindTimeButton()->isEnabled());
    // Read after the click on the box, so a refresh caused by the click itself is not mistaken for
    // one from the minutes item.
    const size_t refreshes = calls().calls(&IQorConfMgrAPI::UpdateMeetingReminder).size();
    // choose() sends the item's action even though the pop-up is disabled, so the handler itself
    // has to check the box.
    choose("5");
    EXPECT_EQ(util().queryUpcomingMeetingReminderTime(), 15) << "nothing stored while the box is off";
    EXPECT_EQ(calls().calls(&IQorConfMgrAPI::UpdateMeetingReminder).size(), refreshes);
}

TEST_F(SettingsGeneralTabTest, SwitchingTheReminderOffRemovesTheDeliveredRemindersAndKeepsTheMinutes)
{
    util().saveReminderMeetingTime(10, true);
    // Plays an upcoming-meeting event, which ends up as a delivered user notification even before
    // the window is open.
    base::NotificationCenter::defaultCenter()->post(
        "kNoti_UpcomingMeetingReminder", {},
        base::Dictionary { { "meetingNumStr", "123456789" }, { "reminderType", false }, { "reminderTime", 10 },
                           { "reminderActionType", 0 }, { "reminderID", "r1" }, { "meetingTitle", "Weekly" } });
    base::UserNotificationCenter* center = base::UserNotificationCenter::defaultUserNotificationCenter();
    // Without this check the later "empty" could pass merely because nothing had been delivered.
    ASSERT_EQ(center->deliveredNotifications().size(), 1u);
    open(0);
    general().upcomingMeetingAlertCheckBox()->performClick();
    EXPECT_TRUE(center->deliveredNotifications().empty());
    EXPECT_EQ(util().queryUpcomingMeetingReminderTime(), 10);
    EXPECT_FALSE(util().queryUpcomingMeetingAlertEnable());
}

TEST_F(SettingsGeneralTabTest, OptionClicksTellTheMeetingThroughTheBridge)
{
    struct Case {
        const char* name;
        ui::ButtonRef box;
        int type;
        int subType;
    };
    // Stands in for the meeting's side of the bridge and records the events it is sent.
    auto bridge = std::make_shared<RecordingBridgeTarget>();
    VMUIInterfaceBridge::sharedBridge()->setVmpMTData(bridge);
    open(0);
    // Each row gives the event type and subtype expected from one box. The menu bar box reports
    // under type 6, the other three under type 3.
    const Case cases[] = {
        { "side by side", general().sideBySideModeCheckBox(), 3, 17 },
        { "menu bar", general().showVelaIconInMenuBarCheckBox(), 6, 20 },
        { "connected time", general().showMeetingTimeCheckBox(), 3, 15 },
        { "share own windows", general().shareVelaWindowCheckBox(), 3, 4 },
    };
    for (const Case& c : cases) {
        // Clearing before each click lets the check demand exactly one event per box.
        bridge->events.clear();
        c.box->performClick();
        ASSERT_EQ(bridge->events.size(), 1u) << c.name;
        EXPECT_EQ(bridge->events[0].type, c.type) << c.name;
        EXPECT_EQ(bridge->events[0].subType, c.subType) << c.name;
        EXPECT_TRUE(bridge->events[0].param.isNull()) << c.name;
    }
    // These two boxes show as on while nothing is stored, so their first click stores false. The
    // share-own-windows box starts off and goes the other way.
    EXPECT_EQ(stored("VelaShouldShowSharingWithSplitView"), false);
    EXPECT_EQ(stored("VelaShowIconInMenuBar"), false);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SetShowConnectedTime).arguments, std::tuple(true));
    EXPECT_EQ(stored("VelaEnableShareVelaWindows"), true) << "nothing stored counts as off and flips to on";
    // The bridge is shared by the whole process, so the recorder is taken out again before other
    // tests run.
    VMUIInterfaceBridge::sharedBridge()->setVmpMTData(nullptr);
}

// An account whose chat is off shows neither chat box.
TEST_F(SettingsGeneralTabTest, WithChatDisabledForTheAccountBothChatBoxesHide)
{
    // Has to be set before open(0), as the rows are shown or hidden while the pane opens.
    ptApp().messenger().setAnswer(&IVelaMessenger::GetChatOption, 0);
    open(0);
    EXPECT_TRUE(general().voicePromptButton()->isHidden());
    EXPECT_TRUE(general().chatMessageReminderButton()->isHidden());
}

// The two chat boxes count like the other rows, so that with both shown
// every row stays inside the options box.
TEST_F(SettingsGeneralTabTest, WithBothChatBoxesShownEveryRowLiesInsideTheOptionsBox)
{
    ptApp().messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
    open(0);
    // If either box were hidden, the layout check below would pass without testing the fullest
    // case.
    ASSERT_FALSE(general().voicePromptButton()->isHidden());
    ASSERT_FALSE(general().chatMessageReminderButton()->isHidden());
    // Subview frames are given in the content view's own coordinates, so they can be compared with
    // its bounds directly.
    const ui::Rect content = general().generalContentBox()->contentView()->bounds();
    size_t rows = 0;
    for (const auto& view : general().generalContentBox()->contentView()->subviews()) {
        // Hidden views take no row, and the minutes pop-up sits beside its check box without a row
        // of its own.
        if (view->isHidden() || dynamic_cast<ui::PopUpButton*>(view.get()))
            continue;
        ++rows;
        const ui::Rect frame = view->frame();
        // The cast throws for a view that is no Button, but gtest evaluates the message only when
        // the check fails.
        EXPECT_GE(frame.origin.y, content.origin.y) << dynamic_cast<ui::Button&>(*view).title();
        EXPECT_LE(frame.origin.y + frame.size.height, content.origin.y + content.size.height);
    }
    // The lower bound keeps the loop honest: with too few visible rows the bounds checks above
    // would prove little.
    EXPECT_GE(rows, 13u) << "every row but the share-own-windows one, which a meeting may hide";
}

} // namespace
} // namespace ptui::test
