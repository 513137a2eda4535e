// The Settings window's notifications tab, as the client makes it with the
// window: the notification box's rules written through the chat manager's
// helper to the simulated notification setting manager, its refreshes, sizes
// and titles, and the instant-message options.
#include <gtest/gtest.h>

#include <filesystem>

#include "SettingWindowTestSupport.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Calendar.h"
#include "base/UserDefaults.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "business/ITNPTSettingHelper.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/notifications/InstantMessageView.h"
#include "settings/notifications/VMNotificationSettingView.h"
#include "settings/notifications/VMNotificationsView.h"
#include "sim/SimPTApp.h"
#include "ui/SystemInfo.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

using namespace ns_im_notification;
using ui::ControlState;

// Tests store settings through helper() or straight into manager(), call box() to bring up the
// tab, and then compare the controls with what the manager holds.
class VMNotificationsViewTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        // Chat has to be available before box() makes the tab, because with the chat option at 0
        // the notification box stays hidden.
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
        ptApp().messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
        helper()->registerUICallBack();
    }

    static std::shared_ptr<VMNotificationSettingHelper> helper() { return ptmanagers::chatMgr()->notifySettingHelper(); }
    sim::SimNotificationSettingMgr& manager() { return ptApp().notificationSettingMgr(); }
    VMNotificationsView& tab() { return *settings().notificationsTab(); }
    // The tab as after sign-in.
    VMNotificationSettingView& box()
    {
        // The tab is made together with the window, so the window comes first. The update then
        // brings the stored settings into the controls.
        settings().window();
        settings().updateNotificationTab();
        return *tab().noticeSettingView();
    }
    InstantMessageView& instant() { return *tab().instantView(); }
    void groupChat(const std::string& id)
    {
        auto& group = ptApp().messenger().addGroup(QorString(id), QorString(id));
        auto& session = ptApp().messenger().addSession(QorString(id));
        // These two answers make the session a group chat. A session added without them, such as
        // "friend@v" below, stands for a chat with one person.
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
    }
    static bool on(const ui::ButtonRef& button) { return button->state() == ControlState::On; }
    static int hourNow() { return base::Calendar::currentCalendar().component(base::CalendarUnit::Hour, base::Date::now()); }

    using QorString = Qor::CStringT<char>;
};

TEST_F(VMNotificationsViewTest, ChoosingNothingStoresTwoShowsContactsAndTellsOnlyGroupsWithoutTheirOwnRule)
{
    groupChat("plain@conf");
    groupChat("own@conf");
    ptApp().messenger().addSession(QorString("friend@v"));
    // Type 0 is a rule too: it is stored as 1 and so differs from a group without one. That is
    // enough to leave "own@conf" out of the post.
    helper()->settingGroupNotification("own@conf", 0);
    VMNotificationSettingView& notice = box();
    EXPECT_TRUE(notice.contactsBtn()->isHidden());
    // The recorder starts after the set-up, so the one post it counts comes from the click.
    base::test::NotificationRecorder posted({ "SettingGroupNotification" });

    notice.nothingButton()->performClick();

    EXPECT_EQ(helper()->getReceiveNotifyMessagesType(), 2);
    EXPECT_FALSE(notice.contactsBtn()->isHidden());
    EXPECT_FALSE(on(notice.allMsgButton()));
    ASSERT_EQ(posted.count(), 1u);
    // The post maps each group id to the new general type. "plain@conf" follows that type and is
    // named; the group with its own rule and the single-person chat are not.
    EXPECT_EQ(*posted.last()->userInfo(), (base::Dictionary { { "plain@conf", base::Value(int64_t { 2 }) } }));

    // Contacts are exceptions to "Nothing", so their button goes again with any wider choice, here
    // all messages.
    notice.allMsgButton()->performClick();
    EXPECT_TRUE(notice.contactsBtn()->isHidden());
}

TEST_F(VMNotificationsViewTest, ChoosingATypeWithoutGroupChatsPostsNothing)
{
    base::test::NotificationRecorder posted({ "SettingGroupNotification" });
    box().partMsgButton()->performClick();
    EXPECT_EQ(helper()->getReceiveNotifyMessagesType(), 1);
    EXPECT_TRUE(posted.empty());
}

TEST_F(VMNotificationsViewTest, TickingTheScheduleInsideItsWindowSwitchesDoNotDisturbOnOnlyWithoutASnooze)
{
    struct Case {
        const char* name;
        int startOffset;
        bool snooze;
        size_t posts;
    };
    // The window runs from the current hour plus the offset to two hours later. At 14 the offset 0
    // gives 14 to 16, which holds the present, and 3 gives 17 to 19, which does not. The remainder
    // wraps late hours: at 22 the offset 3 gives 1 to 3.
    const Case cases[] = {
        { "inside", 0, false, 1 },
        { "outside", 3, false, 0 },
        { "inside while snoozing", 0, true, 0 },
    };
    VMNotificationSettingView& notice = box();
    for (const Case& c : cases) {
        // Zero minutes end any snooze, so a round does not depend on the one before it.
        helper()->settingDoNotDisturbTime(c.snooze ? 60 : 0);
        notice.setPickerValueFromHour(*notice.dndFromPicker(), (hourNow() + c.startOffset) % 24, 0);
        notice.setPickerValueFromHour(*notice.dndToPicker(), (hourNow() + c.startOffset + 2) % 24, 0);
        // Setting the state does not run the button's action. It makes the following click a tick
        // in each round; without it the second round would untick the box.
        notice.autoNotifyButton()->setState(ControlState::Off);
        base::test::NotificationRecorder posted({ "SettingDndStatusNotification" });
        notice.autoNotifyButton()->performClick();
        ASSERT_EQ(posted.count(), c.posts) << c.name;
        // The schedule is stored as active in all three cases. What depends on the hour and the
        // snooze is the announcement.
        EXPECT_EQ(manager().dndSetting().disabled, 0) << c.name;
        if (c.posts) {
            EXPECT_EQ(*posted.last()->userInfo(),
                      (base::Dictionary { { "DndSwitch", base::Value(true) }, { "Duration", base::Value("0") } }));
        }
    }
}

TEST_F(VMNotificationsViewTest, UntickingTheScheduleDuringASnoozePostsNothing)
{
    VMNotificationSettingView& notice = box();
    // The snooze still keeps do-not-disturb in force after the schedule goes, so announcing it as
    // off would be wrong. The schedule itself is nevertheless stored as disabled.
    helper()->settingDoNotDisturbTime(20);
    notice.autoNotifyButton()->setState(ControlState::On);
    base::test::NotificationRecorder posted({ "SettingDndStatusNotification" });
    notice.autoNotifyButton()->performClick();
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(manager().dndSetting().disabled, 1);
}

TEST_F(VMNotificationsViewTest, AGeneralRefreshReadingNothingLeavesOnlyTheNothingButtonOn)
{
    VMNotificationSettingView& notice = box();
    // The first value is 2, where the helper writes 1. The refresh finds no usable type in that
    // and falls to the "Nothing" button.
    manager().storeBlockAll({ 2, 1, 1 });
    settings().updateNotificationViewUI("GeneralNotify");
    EXPECT_FALSE(on(notice.allMsgButton()));
    EXPECT_FALSE(on(notice.partMsgButton()));
    EXPECT_TRUE(on(notice.nothingButton()));
}

TEST_F(VMNotificationsViewTest, APickerEditWhileTheScheduleIsOffStoresNothing)
{
    VMNotificationSettingView& notice = box();
    ASSERT_FALSE(on(notice.autoNotifyButton()));
    // Opening the tab may already have written a schedule, so the test compares with the count at
    // this point and not with zero.
    const size_t writes = calls().count(&NotificationSettingMgr::SetDNDSetting);
    notice.dndFromPicker()->chooseDateValue(base::Date::now());
    EXPECT_EQ(calls().count(&NotificationSettingMgr::SetDNDSetting), writes);
}

TEST_F(VMNotificationsViewTest, APickerEditWhileTheScheduleIsOnStoresTheNewStart)
{
    // The schedule is stored before the tab is made, so the box comes up ticked and a picker edit
    // is allowed to write.
    helper()->settingAutoNotifyTime(22, 0, 7, 0, true);
    VMNotificationSettingView& notice = box();
    ASSERT_TRUE(on(notice.autoNotifyButton()));
    // Hour and minute are enough, since the schedule stores a time of day without a date. Editing
    // the start must leave the end at 7.
    base::DateComponents nineThirty;
    nineThirty.hour = 21;
    nineThirty.minute = 30;
    notice.dndFromPicker()->chooseDateValue(*base::Calendar::currentCalendar().dateFromComponents(nineThirty));
    EXPECT_EQ(manager().dndSetting().startHour, 21);
    EXPECT_EQ(manager().dndSetting().startMinute, 30);
    EXPECT_EQ(manager().dndSetting().endHour, 7);
}

// The stored rules were reported before the tab existed: the tab shows them
// when first shown, not its start states.
TEST_F(VMNotificationsViewTest, ATabFirstShownAfterTheCallbacksShowsTheStoredSettings)
{
    helper()->settingReceiveNotifyMsgType(1);
    helper()->settingAutoNotifyTime(23, 15, 6, 45, true);
    helper()->settingMuteNoticeInCall(false);
    // This is the first call that makes the tab, after all three writes, so the controls can have
    // their values from reading the stored settings alone.
    VMNotificationSettingView& notice = box();
    EXPECT_TRUE(on(notice.partMsgButton()));
    EXPECT_FALSE(on(notice.allMsgButton()));
    EXPECT_TRUE(on(notice.autoNotifyButton()));
    EXPECT_FALSE(on(notice.muteNotifyButton()));
    const base::Calendar calendar = base::Calendar::currentCalendar();
    EXPECT_EQ(calendar.component(base::CalendarUnit::Hour, notice.dndFromPicker()->dateValue()), 23);
    EXPECT_EQ(calendar.component(base::CalendarUnit::Minute, notice.dndToPicker()->dateValue()), 45);
}

TEST_F(VMNotificationsViewTest, TheGroupButtonCountsTheExceptionGroups)
{
    VMNotificationSettingView& notice = box();
    EXPECT_EQ(notice.groupSettingButton()->title(), VPBundleHelper::localizedString("LN_Exception_Group_button_19895"));
    // The messenger has to know the group, because a rule for an unknown group is not counted.
    ptApp().messenger().addGroup(QorString("g@conf"), QorString("Team"));
    helper()->settingGroupNotification("g@conf", 2);
    settings().updateNotificationViewUI("GroupSetting");
    EXPECT_EQ(notice.groupSettingButton()->title(), "1 " + VPBundleHelper::localizedString("LN_Exception_Group_Singal_Title_19895"));
}

TEST_F(VMNotificationsViewTest, WithChatDisabledOnlyTheInstantMessageBoxShowsAndTheTabShrinks)
{
    // The window is made while chat is still enabled, so the update has to hide a notification box
    // that is already there and shrink the tab.
    settings().window();
    ptApp().messenger().setAnswer(&IVelaMessenger::GetChatOption, 0);
    settings().updateNotificationTab();
    EXPECT_TRUE(tab().noticeSettingView()->isHidden());
    EXPECT_EQ(tab().frame().size.height, 170);
    EXPECT_EQ(instant().frame().size.height, 127);
    EXPECT_EQ(instant().instantBox()->frame().size.height, 107);
    EXPECT_TRUE(instant().bounceButton()->isHidden());
}

TEST_F(VMNotificationsViewTest, NewerSystemsHaveThreeCheckBoxesWithTheSoundRightAboveMute)
{
    struct Case {
        int minor;
        bool floating;
    };
    // 10.8 brings window-system version 1187.
    for (const Case& c : { Case { 8, false }, Case { 7, true } }) {
        ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, c.minor, 0 });
        // The view is made afresh for each version, since the version decides at creation whether
        // the floating button exists at all.
        auto made = VMNotificationSettingView::create(ui::Rect(0, 0, 670, 500));
        ASSERT_EQ(made->showFloatingButton() != nullptr, c.floating) << c.minor;
        const ui::Rect mute = made->muteNotifyButton()->frame();
        const ui::Rect sound = made->playSoundButton()->frame();
        // Each check box is 18 high and the next one starts 14 above its top. With the mute box at
        // y 100 and no floating button, the sound box belongs at 132.
        const double below = c.floating ? made->showFloatingButton()->frame().origin.y + 18 : mute.origin.y + 18;
        EXPECT_EQ(sound.origin.y, below + 14) << c.minor;
        made->cleanUp();
    }
    // The version is shared by the whole process, so it has to be put back or the tests that
    // follow would run on the last one set here.
    ui::SystemInfo::shared()->setOperatingSystemVersion(ui::SystemInfo::kDefaultVersion);
}

TEST_F(VMNotificationsViewTest, TheFirstLaunchBouncesOnce)
{
    box();
    // With nothing stored before, the first opening of the tab writes 2, which the controls show
    // as a ticked box with "Once" chosen.
    EXPECT_EQ(base::UserDefaults::standardUserDefaults()->integerForKey("BounceApplicationSetting"), 2);
    EXPECT_TRUE(on(instant().bounceButton()));
    EXPECT_EQ(instant().bouceTypeButton()->indexOfSelectedItem(), 0);
    EXPECT_EQ(instant().bouceTypeButton()->titleOfSelectedItem(), VPBundleHelper::localizedString("Once"));
}

TEST_F(VMNotificationsViewTest, UntickingBounceWithContinuouslyChosenStoresOneAndAnnouncesIt)
{
    box();
    // Selecting the item does not store it. Unticking then has to write 1 whichever type is
    // chosen, and it locks the list of types.
    instant().bouceTypeButton()->selectItemAtIndex(1);
    base::test::NotificationRecorder posted({ "BounceApplicationSetting" });
    instant().bounceButton()->performClick();
    EXPECT_EQ(base::UserDefaults::standardUserDefaults()->integerForKey("BounceApplicationSetting"), 1);
    ASSERT_EQ(posted.count(), 1u);
    EXPECT_EQ((*posted.last()->userInfo())["BounceType"].longLongValue(), 1);
    EXPECT_FALSE(instant().bouceTypeButton()->isEnabled());
}

TEST_F(VMNotificationsViewTest, TheAwayMinutesFollowTheBoxTheTextAndTheChosenItem)
{
    box();
    // Looks up the latest call each time it is used, so the same line can check the value after
    // every step.
    const auto stored = [&] { return calls().last(&ITNPTSettingHelper::SetMessengerGoIdleInMinutes).arg<0>(); };
    instant().offlineTimeButton()->setState(ControlState::Off);
    // "abc" holds no number of minutes, so ticking the box falls back to 15.
    instant().offlineTimeBox()->setStringValue("abc");
    instant().offlineTimeButton()->performClick();
    EXPECT_EQ(stored(), 15);
    // While the box is ticked, choosing an item writes its minutes at once. The untick after that
    // stores -1, which switches the away time off.
    instant().offlineTimeBox()->chooseItemAtIndex(4);
    EXPECT_EQ(stored(), 30);
    instant().offlineTimeButton()->performClick();
    EXPECT_EQ(stored(), -1);
}

TEST_F(VMNotificationsViewTest, TheCodeSnippetBoxIsLockedWithoutTheEditorAndOtherwiseStoresAndAnnouncesItsChoice)
{
    box();
    EXPECT_FALSE(instant().codeSnippetButton()->isEnabled()) << "the simulated account allows no code editor";
    EXPECT_EQ(instant().codeSnippetButton()->title(), VPBundleHelper::localizedString("LN_Code_Snippet_Setting_Title_Locked_31934"));
    instant().codeSnippetButton()->setEnabled(true); // as when the editor may be used
    base::test::NotificationRecorder posted({ "kVPSettingShowCodeSnippet" });
    // The box is set to off without its action, so the click ticks it. The choice must be both
    // stored and posted, once.
    instant().codeSnippetButton()->setState(ControlState::Off);
    instant().codeSnippetButton()->performClick();
    EXPECT_TRUE(base::UserDefaults::standardUserDefaults()->boolForKey("kVPSettingShowCodeSnippet"));
    EXPECT_EQ(posted.count(), 1u);
}

TEST_F(VMNotificationsViewTest, OnSystemVersionEightTheCodeSnippetBoxNeverShows)
{
    // The version has to be set before box() makes the window, because the tab is laid out for the
    // version found then.
    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 8, 0 });
    box();
    EXPECT_TRUE(instant().codeSnippetButton()->isHidden());
    EXPECT_EQ(instant().frame().size.height, 155);
    EXPECT_EQ(instant().instantBox()->frame().size.height, 135);
    ui::SystemInfo::shared()->setOperatingSystemVersion(ui::SystemInfo::kDefaultVersion);
}

// The picture of the shown tab, written where the test's temporary files go.
TEST_F(VMNotificationsViewTest, TheShownTabDrawsIntoAPicture)
{
    open(8);
    // Makes sure that the picture shows the tab meant here and not another one of the window.
    ASSERT_EQ(settings().getSelectedSettingViewIdentifier(), "notifications");
    const ui::BitmapImageRepRef picture = ui::WindowRenderer::renderWindow(*window());
    ASSERT_TRUE(picture);
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "settings-notifications-tab.png";
    // This checks that the tab can be drawn and the file written. The picture is not compared with
    // anything, so its look is left to whoever opens it.
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, file));
}

} // namespace
} // namespace ptui::test
