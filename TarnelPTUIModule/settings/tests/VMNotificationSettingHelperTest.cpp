// The notification settings helper through the chat manager of the running
// module and the simulated notification setting manager: its scales, the
// keyword and contact lists, turning do-not-disturb off, and the manager's
// callbacks reaching the chat manager's delegate calls.
#include <gtest/gtest.h>

#include <thread>

#include "NotificationSettingTestSupport.h"
#include "base/RunLoop.h"
#include "base/test/NotificationRecorder.h"

namespace ptui::test {
namespace {

using namespace ns_im_notification;
using QorString = Qor::CStringT<char>;

// The chat manager's relays of the helper's delegate calls, written down.
class RelayRecordingChatMgr final : public VMChatMgr {
public:
    static std::shared_ptr<RelayRecordingChatMgr> make()
    {
        std::shared_ptr<RelayRecordingChatMgr> made(new RelayRecordingChatMgr());
        return made;
    }
    // The overrides note a short name and do not call the base class, so `heard` gives the relayed
    // calls in their order and the chat manager's own reactions stay out of the test.
    void globalNotificationSettingChanged() override { heard.push_back("global"); }
    void DNDSettingsUpdated() override { heard.push_back("dnd"); }
    void snoozeSettingsUpdated() override { heard.push_back("snooze"); }
    void inCallNotificationSettingUpdated() override { heard.push_back("inCall"); }
    void groupNotificationSettingUpdated() override { heard.push_back("group"); }
    std::vector<std::string> heard;
};

class VMNotificationSettingHelperTest : public NotificationSettingTest { };

TEST_F(VMNotificationSettingHelperTest, ReceiveTypesReadBackAndOtherDetailsReadAsAllMessages)
{
    for (int64_t type : { 0, 1, 2 }) {
        EXPECT_TRUE(helper()->settingReceiveNotifyMsgType(type));
        EXPECT_EQ(helper()->getReceiveNotifyMessagesType(), type);
        // Whatever the type, the flag written along with it is 1.
        EXPECT_EQ(calls().last(&NotificationSettingMgr::SetBlockAllSetting).arg<0>().flag, 1);
    }
    // The detail 7 is stored past the helper, since its scale ends at 2. An unknown detail must
    // read as 0, all messages, so that nothing is silenced by mistake.
    manager().storeBlockAll({ 1, 7, 0 });
    EXPECT_EQ(helper()->getReceiveNotifyMessagesType(), 0);
}

TEST_F(VMNotificationSettingHelperTest, GroupTypesStoreOneHigherAndDecideWhetherTheGroupNotifies)
{
    // Type 2 is stored as 3. The shift by one keeps 0 free for a group without a rule of its own,
    // which is what "none@conf" reads below.
    EXPECT_TRUE(helper()->settingGroupNotification("g@conf", 2));
    EXPECT_EQ(helper()->getGroupNotifySettingType("g@conf"), 3);
    EXPECT_FALSE(helper()->enableGroupNotification("g@conf"));

    struct Case {
        int64_t general;
        bool notifies;
    };
    // A group without its own rule follows the general type: 0 and 1 let it notify, 2 does not.
    for (const Case& c : { Case { 0, true }, Case { 1, true }, Case { 2, false } }) {
        helper()->settingReceiveNotifyMsgType(c.general);
        EXPECT_EQ(helper()->getGroupNotifySettingType("none@conf"), 0);
        EXPECT_EQ(helper()->enableGroupNotification("none@conf"), c.notifies) << "general " << c.general;
    }
}

TEST_F(VMNotificationSettingHelperTest, DoNotDisturbNowStoresTwoForOnAndOneForOff)
{
    // Before any write the status is 0, which is neither on (2) nor off (1).
    EXPECT_EQ(helper()->getDndNowSettingStatus(), 0);
    helper()->settingDndNowStatus(true);
    EXPECT_EQ(calls().last(&NotificationSettingMgr::SetDNDNowSetting).arg<0>(), 2);
    EXPECT_EQ(helper()->getDndNowSettingStatus(), 2);
    helper()->settingDndNowStatus(false);
    EXPECT_EQ(calls().last(&NotificationSettingMgr::SetDNDNowSetting).arg<0>(), 1);
    EXPECT_EQ(helper()->getDndNowSettingStatus(), 1);
    // A stored value outside the scale reads as 2, so it counts as on.
    manager().storeDNDNow(7);
    EXPECT_EQ(helper()->getDndNowSettingStatus(), 2);
}

TEST_F(VMNotificationSettingHelperTest, KeywordsAreSplitJoinedTrimmedAndKeptOncePerSpelling)
{
    // Split at the commas this gives "Deploy", "deploy", "release\nnow", a blank and "Release
    // now". The line break becomes a space, the blank is dropped, and spellings that differ just
    // in case count as one with the first kept. "Deploy" and "release now" are left.
    helper()->setKeywordsSetting("Deploy,deploy,release\nnow, ,Release now");
    const SettingListChange sent = calls().last(&NotificationSettingMgr::UpdateKeywordList).arg<0>();
    EXPECT_EQ(sent.add, (std::vector<QorString> { QorString("Deploy"), QorString("release now") }));
    EXPECT_TRUE(sent.remove.empty());

    // The blank keyword is left out of the joined text but still counted, hence "a,b" beside a
    // count of 3. Clearing has to send all three for removal, or the blank one would stay stored.
    manager().storeKeywords({ QorString("a"), QorString(""), QorString("b") });
    EXPECT_EQ(helper()->getKeywordsSetting(), std::optional<std::string>("a,b"));
    EXPECT_EQ(helper()->getKeywordCount(), 3);
    helper()->clearKeywordsSetting();
    EXPECT_EQ(calls().last(&NotificationSettingMgr::UpdateKeywordList).arg<0>().remove.size(), 3u);
    EXPECT_TRUE(manager().keywords().empty());
}

TEST_F(VMNotificationSettingHelperTest, ExceptionContactsChangeInOneUpdateAndABlockedOneIsNotCounted)
{
    // True goes to the list of additions and false to the removals, and both travel in a single
    // update call.
    helper()->setExceptionContacts({ { "x@v", true }, { "y@v", false } });
    ASSERT_EQ(calls().count(&NotificationSettingMgr::UpdateContactList), 1u);
    const SettingListChange sent = calls().last(&NotificationSettingMgr::UpdateContactList).arg<0>();
    EXPECT_EQ(sent.add, std::vector<QorString> { QorString("x@v") });
    EXPECT_EQ(sent.remove, std::vector<QorString> { QorString("y@v") });

    messenger().addBuddy(QorString("a@v"));
    messenger().addBuddy(QorString("b@v"));
    // Three contacts are stored but one counts: b@v is blocked, and stranger@v was not added to
    // the messenger. isExceptionContact() looks at the stored list alone, so it still says yes for
    // the blocked one.
    manager().storeContacts({ QorString("a@v"), QorString("b@v"), QorString("stranger@v") });
    messenger().setBlockedContacts({ QorString("b@v") });
    EXPECT_TRUE(helper()->isExceptionContact("b@v"));
    EXPECT_FALSE(helper()->isExceptionContact(""));
    EXPECT_EQ(helper()->getExceptionContactCount(), 1);
}

TEST_F(VMNotificationSettingHelperTest, ExceptionGroupsAreThoseTheMessengerKnows)
{
    messenger().addGroup(QorString("g1@conf"), QorString("Team"));
    // Of the three stored rules one gives an item. "gone@conf" is not known to the messenger, and
    // the last rule has no group id.
    manager().storeMucSettings({ { QorString("g1@conf"), 3 }, { QorString("gone@conf"), 3 }, { QorString(""), 2 } });
    const auto items = helper()->getExceptionalGroupItems();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0]->groupName(), "Team");
    EXPECT_EQ((*items)[0]->settingType(), 3);
    EXPECT_EQ(helper()->getExceptionGroupCount(), 1);
    manager().setFailingReads(true);
    // A failed read gives no list at all, which callers can tell from an empty list. The count has
    // no such difference and falls to 0.
    EXPECT_FALSE(helper()->getExceptionalGroupItems());
    EXPECT_EQ(helper()->getExceptionGroupCount(), 0);
}

TEST_F(VMNotificationSettingHelperTest, TurningOffPostsFirstThenEndsTheSnoozeThenSwitchesTheScheduleOffKeepingItsTimes)
{
    const int hour = hourNow();
    // The schedule starts at the current hour and ends two and a half hours later, so it is in
    // force now. The remainder carries it past midnight: at 23 it runs from 23:00 to 1:30.
    helper()->settingAutoNotifyTime(hour, 0, (hour + 2) % 24, 30, true);
    helper()->settingDoNotDisturbTime(60);
    // Both must be in force first, or the helper would have nothing to end and the checks below
    // would prove little.
    ASSERT_TRUE(helper()->isInSnoozeRange());
    ASSERT_TRUE(helper()->isInDNDRange());
    const size_t before = calls().size();
    base::test::NotificationRecorder posted({ "SettingDndStatusNotification" });
    // The block runs at the moment of the post. If a write had already been made, the call count
    // would be above `before`, so this is what proves the order.
    posted.setOnRecord([&](const base::Notification&) {
        EXPECT_EQ(calls().size(), before) << "the post comes before any write";
    });

    helper()->turnOffSnoozeOrSchedule();

    ASSERT_EQ(posted.count(), 1u);
    const base::Dictionary info = *posted.last()->userInfo();
    EXPECT_EQ(info["DndSwitch"], base::Value(false));
    // The duration is the text "0" and not a number, and a comparison with a number value would
    // fail.
    EXPECT_EQ(info["Duration"], base::Value(std::string("0")));
    EXPECT_EQ(manager().snoozeMinutes(), 0);
    // Switching the schedule off writes the whole setting again. The start and end have to be
    // carried over from the stored one, so that ticking it later brings back the same times.
    const DNDSetting schedule = manager().dndSetting();
    EXPECT_EQ(schedule.disabled, 1);
    EXPECT_EQ(schedule.startHour, hour);
    EXPECT_EQ(schedule.endMinute, 30);
}

TEST_F(VMNotificationSettingHelperTest, TurningOffWithNeitherInForceStillPostsAndWritesNothing)
{
    base::test::NotificationRecorder posted({ "SettingDndStatusNotification" });
    helper()->turnOffSnoozeOrSchedule();
    // The post does not depend on whether a snooze or schedule was in force; the two writes do.
    EXPECT_EQ(posted.count(), 1u);
    EXPECT_EQ(calls().count(&NotificationSettingMgr::SetSnoozeSetting), 0u);
    EXPECT_EQ(calls().count(&NotificationSettingMgr::SetDNDSetting), 0u);
}

TEST_F(VMNotificationSettingHelperTest, WithoutAManagerGettersAnswerNeutralValuesAndSettersWriteNothing)
{
    // The manager is missing in the first half. In the second half it is back but its reads fail,
    // so the setter has to give up before it writes.
    ptApp().setHelperAvailable(sim::PTAppHelper::NotificationSettingMgr, false);
    EXPECT_FALSE(helper()->settingReceiveNotifyMsgType(1));
    EXPECT_EQ(helper()->getReceiveNotifyMessagesType(), 0);
    EXPECT_FALSE(helper()->getAutoNotifySettingTime());
    EXPECT_FALSE(helper()->getKeywordsSetting());
    EXPECT_EQ(helper()->getNotDisturbSettingDuration(), base::Value(int64_t { 0 }));
    ptApp().setHelperAvailable(sim::PTAppHelper::NotificationSettingMgr, true);
    manager().setFailingReads(true);
    EXPECT_FALSE(helper()->settingMuteNoticeInCall(true));
    EXPECT_EQ(calls().count(&NotificationSettingMgr::SetInCallSetting), 0u);
}

class NotifyCallbackTest : public NotificationSettingTest {
protected:
    void SetUp() override
    {
        // The shared set-up runs first, since helper() is used right after it. The relay stays in
        // a member so that it lives through the whole test.
        NotificationSettingTest::SetUp();
        relay = RelayRecordingChatMgr::make();
        helper()->setDelegate(relay);
    }
    std::shared_ptr<RelayRecordingChatMgr> relay;
};

TEST_F(NotifyCallbackTest, EachManagerCallbackReachesItsDelegateCall)
{
    SettingUICallBack* callback = manager().callback();
    ASSERT_NE(callback, nullptr);
    callback->OnBlockAllSettingsUpdated();
    callback->OnDNDSettingsUpdated();
    callback->OnSnoozeSettingsUpdated();
    callback->OnInCallSettingUpdated();
    callback->OnDNDNowSettingUpdated();
    callback->OnMucSettingUpdated();
    // Six callbacks are made and five are heard: OnDNDNowSettingUpdated() has no delegate call.
    // The names stand in the order the callbacks were made.
    EXPECT_EQ(relay->heard, (std::vector<std::string> { "global", "dnd", "snooze", "inCall", "group" }));
}

// A helper that went stays registered with the manager; its callbacks must
// reach nothing (clean under AddressSanitizer).
TEST_F(NotifyCallbackTest, AfterTheHelperIsDestroyedACallbackReachesNothing)
{
    auto second = VMNotificationSettingHelper::create();
    second->setDelegate(relay);
    second->registerUICallBack();
    second.reset();
    manager().callback()->OnBlockAllSettingsUpdated();
    // Running the main loop once gives a queued relay its chance, so the empty list also covers a
    // call that was merely put off.
    base::RunLoop::main()->advance(0);
    EXPECT_TRUE(relay->heard.empty());
}

TEST_F(NotifyCallbackTest, ACallbackOnAWorkerThreadReachesTheDelegateOnlyOnTheMainLoop)
{
    // The callback is fetched on the test's thread while the capture is made; the worker does
    // nothing but call it.
    std::thread worker([callback = manager().callback()] { callback->OnMucSettingUpdated(); });
    // Joining first makes sure that the callback has run. The empty list then means that its relay
    // waits for the main loop, not that the worker was late.
    worker.join();
    EXPECT_TRUE(relay->heard.empty());
    base::RunLoop::main()->advance(0);
    EXPECT_EQ(relay->heard, std::vector<std::string> { "group" });
}

} // namespace
} // namespace ptui::test
