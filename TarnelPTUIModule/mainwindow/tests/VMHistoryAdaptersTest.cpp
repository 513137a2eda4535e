// Recorded meetings as the list reads them, their participants, and the
// calendar the account's choice selects.
#include <gtest/gtest.h>

#include "business/ITNMeetingHistoryItem.h"
#include "core/PTManagers.h"
#include "core/VMVelaCalendarAdapter.h"
#include "core/VPLoader.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "mainwindow/VMHistoryItemAdapter.h"
#include "mainwindow/VMHistoryParticipantAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "scheduling/VMCalendarProvider.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimPTApp.h"
#include "business/ITTNPTUserProfile.h"

namespace mainwindow::test {
namespace {

using QorString = Qor::CStringT<char>;

// Checks how history adapters convert a scripted item's answers, and which calendar type an
// account switch asks for. History tests add an item to the simulated helper, script its getters
// and fetch the adapter by the same id. Calendar tests post the account switch and read `types`,
// which the fixture's factory fills with each type it is asked for. The provider it hands back
// does no work, so only the choice of type is under test.
class CalendarTypeProvider final : public VMCalendarProvider {
public:
    explicit CalendarTypeProvider(int32_t type)
        : type(type)
    {
    }
    bool RefreshMeetingList() override { return false; }
    void SetCalendarType(int32_t) override { }
    bool IsCalendarBusy() override { return false; }
    void OnCalendarEvent(int, int, void*) override { }
    int32_t type;
};

class VMHistoryAdaptersTest : public ptui::test::PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        VMCalendarProvider::setFactory([this](int32_t type, IVelaCalendarSinkInterface*) {
            types.push_back(type);
            return std::make_unique<CalendarTypeProvider>(type);
        });
    }
    // The factory captures this fixture, so it is dropped before the fixture goes; left in place,
    // a later request would write to a dead vector.
    void TearDown() override
    {
        VMCalendarProvider::setFactory(nullptr);
        PreMeetingTest::TearDown();
    }
    // The id both registers the item and looks it up. Callers pass a new id for each case, so no
    // answers from an earlier case show through.
    std::shared_ptr<VMHistoryItemAdapter> historyWithPath(int64_t id, const char* path, bool cloud)
    {
        auto& item = ptApp().meetingHelper().addHistory(id);
        item.setAnswer(&ITNMeetingHistoryItem::GetRecordingPath, QorString(path));
        item.setAnswer(&ITNMeetingHistoryItem::IsCMR, cloud);
        return VPPTAppInterfaceAdapter::sharedMeetingHelperInstance()->getHistoryByID(id);
    }
    // Tests read `types` right after this returns, so the provider has to be requested during the
    // post itself.
    void postAccountSwitch() { base::NotificationCenter::defaultCenter()->post(base::Notification("Noti_Calendar_Account_Switch")); }

    std::vector<int32_t> types;
};

TEST_F(VMHistoryAdaptersTest, RecordingPathsAreSplitAndLocalOnesDecoded)
{
    struct Case {
        const char* text;
        bool cloud;
        // nullopt means there was no path text at all; an engaged but empty list means there was
        // text whose first piece is empty.
        std::optional<std::vector<std::string>> paths;
    };
    // Pieces are taken up to the first empty one: "a;;b" yields only "a", ";a" yields nothing, and
    // the trailing separator in "a;b;" adds nothing. Percent escapes are decoded for local
    // recordings only, and malformed ones such as "%zz" and "%4" stay as written.
    const std::vector<Case> cases = {
        { "a%20b;c", false, std::vector<std::string> { "a b", "c" } },
        { "a%20b;c", true, std::vector<std::string> { "a%20b", "c" } },
        { "a;;b", false, std::vector<std::string> { "a" } },
        { "a;b;", true, std::vector<std::string> { "a", "b" } },
        { "%zz;%4", false, std::vector<std::string> { "%zz", "%4" } },
        { ";a", false, std::vector<std::string> {} },
        { "", false, std::nullopt },
    };
    int64_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.cloud ? " cloud" : " local"));
        EXPECT_EQ(historyWithPath(id++, c.text, c.cloud)->getRecordingPath(), c.paths);
    }
}

TEST_F(VMHistoryAdaptersTest, AnAdapterWithoutAnItemAnswersNeutralValues)
{
    // Numbers fall back to 0, texts, times and paths to nullopt, objects to nullptr and flags to
    // false, so callers can read an adapter without an item.
    const auto empty = VMHistoryItemAdapter::initWithHistoryItem(nullptr);
    EXPECT_EQ(empty->getMeetingNumber(), 0);
    EXPECT_EQ(empty->getHistoryID(), 0);
    EXPECT_EQ(empty->getMeetingTopic(), std::nullopt);
    EXPECT_EQ(empty->getJoinedTime(), std::nullopt);
    EXPECT_EQ(empty->getRecordingPath(), std::nullopt);
    EXPECT_EQ(empty->getParticipantAtIndex(0), nullptr);
    EXPECT_FALSE(empty->isCMR());
    EXPECT_FALSE(empty->hasRecording());
}

TEST_F(VMHistoryAdaptersTest, ItemValuesAndParticipants)
{
    auto& item = ptApp().meetingHelper().addHistory(8);
    item.setAnswer(&ITNMeetingHistoryItem::GetMeetingNumber, int64_t { 123456789 });
    item.setAnswer(&ITNMeetingHistoryItem::GetMeetingTopic, QorString("Review"));
    item.setAnswer(&ITNMeetingHistoryItem::GetJoinedTime, int64_t { 1'781'100'300 });
    item.setAnswer(&ITNMeetingHistoryItem::GetDurationInMinutes, 45u);
    // Avatar path and device ID are left unset, to show that an empty text reaches the reader as
    // nullopt and not as "".
    MeetingHistoryParticipant_s ann;
    ann.displayName = QorString("Ann");
    ann.snsID = QorString("ann@x");
    ann.snsType = 3;
    item.addParticipant(ann);
    const auto adapter = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance()->getHistoryByID(8);

    EXPECT_EQ(adapter->getHistoryID(), 8);
    EXPECT_EQ(adapter->getMeetingNumber(), 123456789);
    EXPECT_EQ(adapter->getMeetingTopic(), "Review");
    // The item's number and the date's interval are equal, so joined times are in seconds since
    // 1970, with no scaling.
    EXPECT_EQ(adapter->getJoinedTime()->timeIntervalSince1970(), 1'781'100'300);
    EXPECT_EQ(adapter->getDurationInMinutes(), 45);
    EXPECT_EQ(adapter->getParticipantCount(), 1u);
    const auto participant = adapter->getParticipantAtIndex(0);
    ASSERT_NE(participant, nullptr);
    EXPECT_EQ(participant->getDisplayName(), "Ann");
    EXPECT_EQ(participant->getSNSID(), "ann@x");
    EXPECT_EQ(participant->getSNSType(), 3);
    EXPECT_EQ(participant->avatarPath(), std::nullopt) << "an empty text stays nil";
    EXPECT_EQ(participant->getDeviceID(), std::nullopt);
    EXPECT_EQ(adapter->getParticipantAtIndex(1), nullptr) << "an index the item rejects";
    EXPECT_EQ(adapter->getInviter(), nullptr);
}

TEST_F(VMHistoryAdaptersTest, TheAccountsCalendarChoiceSelectsOutlookBeforeGoogle)
{
    struct Case {
        int32_t google, outlook;
        int32_t type;
    };
    auto& profile = ptApp().userProfile();
    // Each row is Google access, Outlook access, expected type. With both allowed the result is 2,
    // the same as for Outlook alone; type 1 comes only when Google is allowed alone.
    for (const Case& c : { Case { 1, 1, 2 }, Case { 1, 0, 1 }, Case { 0, 1, 2 } }) {
        types.clear();
        profile.setAnswer(&ITTNPTUserProfile::CanAccessGoogleCalendar, c.google);
        profile.setAnswer(&ITTNPTUserProfile::CanAccessOutlookCalendar, c.outlook);
        postAccountSwitch();
        // Comparing the whole vector also fails if one switch asks for a provider twice, which is
        // why it is cleared on each pass.
        EXPECT_EQ(types, std::vector<int32_t> { c.type }) << c.google << c.outlook;
    }
}

TEST_F(VMHistoryAdaptersTest, WithoutAProfileNoCalendarTypeIsSent)
{
    // Outlook is allowed here, so an empty `types` can only come from the profile helper being
    // unavailable, not from an account without calendars.
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::CanAccessOutlookCalendar, 1);
    ptApp().setHelperAvailable(sim::PTAppHelper::UserProfile, false);
    postAccountSwitch();
    EXPECT_TRUE(types.empty());
}

TEST_F(VMHistoryAdaptersTest, TheCalendarHelperIsCleanedUpWithTheRoot)
{
    auto calendar = ptmanagers::calendarUtilHelper();
    ASSERT_NE(calendar, nullptr);
    // Cleanup drops the adapter and the manager, yet the helper can still be called: its meeting
    // list then reads as nullopt, not as an empty list.
    calendar->cleanup();
    EXPECT_EQ(calendar->calendarAdapter(), nullptr);
    EXPECT_EQ(calendar->calendarMgr(), nullptr);
    EXPECT_EQ(calendar->getCalendarMeetingList(), std::nullopt);
    postAccountSwitch();
    EXPECT_TRUE(types.empty()) << "no adapter left to tell";
}

} // namespace
} // namespace mainwindow::test
