// The meeting helper adapter on the module brought up over the simulated
// business layer.
#include <gtest/gtest.h>

#include "base/TimeZone.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/VMHistoryItemAdapter.h"
#include "mainwindow/VMRoomCalloutDevice.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Helper = ITNPTMeetingHelper;
using Item = ITNMeetingItem;

// Calls the shared meeting helper adapter and compares what it returns with what reached the
// simulated helper behind it. The tests set the helper's answers first, call the adapter, then
// read the recorded arguments, which shows how empty values, unknown meetings and a missing helper
// are translated. Links that the adapter opens itself are caught by a replaced workspace opener
// and collected in the fixture.
class VPMeetingHelperAdapterTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // The opener records the target and reports success, so no browser is started and the test
        // can see exactly which link would have been opened.
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
    }
    void TearDown() override
    {
        // The installed opener refers to this fixture, so it has to be removed before the fixture
        // is destroyed.
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        PreMeetingTest::TearDown();
    }

    VPMeetingHelperAdapter& adapter() { return *VPPTAppInterfaceAdapter::sharedMeetingHelperInstance(); }
    sim::SimMeetingHelper& helper() { return ptApp().meetingHelper(); }

    std::vector<std::string> opened;
};

TEST_F(VPMeetingHelperAdapterTest, LookUpsByNumberAndByIDDifferForUnknownMeetings)
{
    helper().addMeeting(123456789, "id-1");

    // An unknown number gives null, but an unknown ID gives an adapter around a null item. A
    // caller that looks up by ID must therefore check getMeetingItem and not just the returned
    // pointer.
    EXPECT_EQ(adapter().getMeetingItemByNO(42), nullptr);
    auto unknown = adapter().getMeetingItemByID("nope");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getMeetingItem(), nullptr);
    EXPECT_EQ(calls().last(&Helper::GetMeetingItemByID).arg<0>(), QorString("nope"));

    EXPECT_EQ(adapter().getMeetingItemByNO(123456789)->getMeetingID(), "id-1");
    EXPECT_EQ(adapter().getMeetingItemByNumber("123456789")->getMeetingID(), "id-1");
    EXPECT_EQ(adapter().getMeetingItemByIndex(0)->getMeetingNumber(), 123456789);
    // With one meeting stored, index 1 lies past the end and behaves like an unknown ID: the
    // result is an adapter without an item.
    EXPECT_EQ(adapter().getMeetingItemByIndex(1)->getMeetingItem(), nullptr);
}

TEST_F(VPMeetingHelperAdapterTest, MeetingsAboutToStartAreStoredOnlyWhereThereIsAPlace)
{
    auto& first = helper().addMeeting(1, "a");
    auto& second = helper().addMeeting(2, "b");
    helper().setCloseUpcomingMeetings({ &first, &second });
    helper().setAnswer(&Helper::CheckCloseUpcomingMeeting, true);

    // A caller that only wants the yes or no may pass null; the answer is still returned and
    // nothing is stored.
    EXPECT_TRUE(adapter().checkCloseUpcomingMeeting(nullptr));

    VPMeetingHelperAdapter::MeetingList meetings;
    EXPECT_TRUE(adapter().checkCloseUpcomingMeeting(&meetings));
    ASSERT_EQ(meetings.size(), 2u);
    EXPECT_EQ(meetings[0]->getMeetingItem(), &first);
    EXPECT_EQ(meetings[1]->getMeetingItem(), &second);

    helper().setCloseUpcomingMeetings({});
    // After this call the list still holds the two meetings from before, so a caller has to go by
    // the returned answer and not by the size of its list.
    helper().setAnswer(&Helper::CheckCloseUpcomingMeeting, false);
    EXPECT_FALSE(adapter().checkCloseUpcomingMeeting(&meetings));
    EXPECT_EQ(meetings.size(), 2u) << "an empty answer leaves the place untouched";
}

TEST_F(VPMeetingHelperAdapterTest, CreatedItemsAreScheduledAndDestroyedThroughTheHelper)
{
    auto meeting = adapter().createMeetingItem();
    ASSERT_NE(meeting->getMeetingItem(), nullptr);
    EXPECT_EQ(calls().last(&Helper::CreateMeetingItem).arguments, std::tuple(0, 0));
    helper().setAnswer(&Helper::ScheduleMeeting, true);

    EXPECT_TRUE(adapter().scheduleMeeting(meeting, {}, "boss@x"));
    const auto scheduled = calls().last(&Helper::ScheduleMeeting);
    EXPECT_EQ(scheduled.arg<0>(), meeting->getMeetingItem());
    // The empty optional passed above arrives as an empty string, not as a missing argument.
    EXPECT_EQ(scheduled.arg<1>(), QorString());
    EXPECT_EQ(scheduled.arg<2>(), QorString("boss@x"));
    EXPECT_EQ(scheduled.arg<4>(), 0);

    // The item was created by the helper and has to be given back through it; the count of created
    // items then returns to zero.
    adapter().destroyMeetingItem(meeting);
    EXPECT_EQ(helper().createdItemCount(), 0u);
}

TEST_F(VPMeetingHelperAdapterTest, GoogleCalendarLinkGetsTheMeetingsTimesInItsZone)
{
    // The value between "&dates=" and the next "&" is replaced by the start, the end and the zone.
    // In the second row the "dates=" after the question mark stays as it is, and the upper-case
    // scheme is accepted. With no such part, or no "&" after it, the helper is asked instead.
    // Links with another scheme are refused outright: nothing is opened, the helper is not called
    // and the answer is false.
    const struct {
        const char* link;
        const char* opened;  // nullptr: nothing opened
        bool helperCalled;
        bool answer;
    } cases[] = {
        { "https://c.example/r?a=1&dates=X&y=2",
          "https://c.example/r?a=1&dates=20261230T100000/20261230T110000&ctz=America/New_York&y=2", false, true },
        { "HTTP://c.example/r?dates=&dates=X&z", "HTTP://c.example/r?dates=&dates=20261230T100000/20261230T110000&ctz=America/New_York&z",
          false, true },
        { "https://c.example/r?a=1", nullptr, true, true },
        { "https://c.example/r?a=1&dates=X", nullptr, true, true },
        { "", nullptr, true, true },
        { "ftp://c.example/r?a=1&dates=X&y=2", nullptr, false, false },
        { "file:///etc/passwd?&dates=X&y=2", nullptr, false, false },
    };
    auto& item = helper().addMeeting(9, "g");
    item.setAnswer(&Item::GetTimeZone, QorString("America/New_York"));
    // 30 December 2026 10:00 in New York (15:00 UTC): the week-based year is
    // already 2027 there.
    item.setAnswer(&Item::GetStartTime, int64_t { 1'798'642'800 });
    // Sixty minutes after 10:00 give the 110000 at the end of the expected links; both times are
    // written in the meeting's own zone.
    item.setAnswer(&Item::GetDurationInMinutes, 60u);
    // As the helper would answer true, a false result can only come from the adapter turning the
    // link down itself.
    helper().setAnswer(&Helper::AddToGoogleCalendar, true);
    auto meeting = adapter().getMeetingItemByNO(9);

    for (const auto& c : cases) {
        item.setAnswer(&Item::GetGoogleCalendarUrl, QorString(c.link));
        opened.clear();
        // Clearing the record for each row lets the helper calls be compared with exactly one or
        // zero. The count is asserted before the last call is read, so there is a call to read.
        calls().clear();
        EXPECT_EQ(adapter().addToGoogleCalendar(meeting), c.answer) << c.link;
        EXPECT_EQ(opened, c.opened ? std::vector<std::string> { c.opened } : std::vector<std::string> {}) << c.link;
        ASSERT_EQ(calls().count(&Helper::AddToGoogleCalendar), c.helperCalled ? 1u : 0u) << c.link;
        if (c.helperCalled) {
            EXPECT_EQ(calls().last(&Helper::AddToGoogleCalendar).arg<0>(), &item);
        }
    }
}

TEST_F(VPMeetingHelperAdapterTest, CalendarFilesUseTheMeetingsZoneOrElseTheLocalOne)
{
    // A known default zone is set so that the fallback does not depend on the machine running the
    // test.
    base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("Europe/Berlin"));
    auto& item = helper().addMeeting(5, "c");
    auto meeting = adapter().getMeetingItemByNO(5);

    EXPECT_EQ(adapter().createIcsFileFromMeeting(meeting), std::nullopt) << "no file written";
    // The meeting has no zone of its own yet, so the local one is passed to the helper.
    EXPECT_EQ(calls().last(&Helper::CreateIcsFileFromMeeting).arg<1>(), QorString("Europe/Berlin"));

    item.setAnswer(&Item::GetTimeZone, QorString("Asia/Tokyo"));
    helper().setIcsFilePath(QorString("/tmp/m.ics"));
    EXPECT_EQ(adapter().createIcsFileFromMeeting(meeting), "/tmp/m.ics");
    EXPECT_EQ(calls().last(&Helper::CreateIcsFileFromMeeting).arg<1>(), QorString("Asia/Tokyo"));
    // The default zone is shared by the whole process. The checks above are EXPECTs, which do not
    // leave the test when they fail, so this reset is still reached.
    base::TimeZone::resetDefaultTimeZone();
}

TEST_F(VPMeetingHelperAdapterTest, RoomCallOutTypesAreMatchedExactly)
{
    // Only the exact text "SIP" is sent as 2. The lower-case "sip", both spellings of H323 and an
    // empty text are all sent as 1, so an unknown type does not cause an error.
    const struct {
        const char* type;
        int32_t sent;
    } cases[] = { { "sip", 1 }, { "SIP", 2 }, { "H323", 1 }, { "h323", 1 }, { "", 1 } };
    helper().setAnswer(&Helper::CallRoomDevice, true);
    for (const auto& c : cases) {
        EXPECT_TRUE(adapter().callOutRoomDevice("Room", "10.0.0.1", {}, c.type));
        const roomdevice_s sent = calls().last(&Helper::CallRoomDevice).arg<0>();
        EXPECT_EQ(sent.type, c.sent) << c.type;
        // A device called by address is sent with this value whatever its type; compare the listed
        // device in the next test, which keeps its own.
        EXPECT_EQ(sent.encrypt, 2);
        EXPECT_EQ(sent.name, QorString("Room"));
        EXPECT_TRUE(sent.e164num.IsEmpty());
    }
}

TEST_F(VPMeetingHelperAdapterTest, RoomDevicesOfTheCurrentMeetingBecomeWindowDevices)
{
    EXPECT_EQ(adapter().getRoomDevicesForCurrentMeeting(), std::nullopt) << "the helper answers NO";
    // A list that was delivered but is empty gives the same result as a refusal, so a caller never
    // receives an empty list.
    helper().setRoomDevices(std::vector<roomdevice_s> {});
    EXPECT_EQ(adapter().getRoomDevicesForCurrentMeeting(), std::nullopt) << "none listed";

    roomdevice_s device;
    device.name = "Board room";
    device.e164num = "+1555";
    device.type = 2;
    device.encrypt = 0;
    helper().setRoomDevices(std::vector<roomdevice_s> { device });
    const auto devices = adapter().getRoomDevicesForCurrentMeeting();
    ASSERT_TRUE(devices.has_value());
    ASSERT_EQ(devices->size(), 1u);
    EXPECT_EQ((*devices)[0]->name(), "Board room");
    EXPECT_EQ((*devices)[0]->ip(), std::nullopt) << "an empty text is left nil";
    EXPECT_EQ((*devices)[0]->type(), 2);

    helper().setAnswer(&Helper::CallRoomDevice, true);
    // The device goes back to the helper with what it was listed with: the number is unchanged and
    // encrypt is still 0, not the 2 used when calling out by address.
    EXPECT_TRUE(adapter().callRoomDevice((*devices)[0]));
    const roomdevice_s called = calls().last(&Helper::CallRoomDevice).arg<0>();
    EXPECT_EQ(called.e164num, QorString("+1555"));
    EXPECT_EQ(called.encrypt, 0);
    EXPECT_TRUE(adapter().isCallingRoomDevice());
}

TEST_F(VPMeetingHelperAdapterTest, PairingCodesNeedANumberAndACode)
{
    // The helper is set to accept, so the two refusals below come from the adapter's own checks,
    // and the count of zero confirms that the helper was not reached.
    helper().setAnswer(&Helper::SendMeetingParingCode, true);
    EXPECT_FALSE(adapter().sendMeetingParingCode(0, "1234", true));
    EXPECT_FALSE(adapter().sendMeetingParingCode(5, "", true));
    EXPECT_EQ(calls().count(&Helper::SendMeetingParingCode), 0u);

    EXPECT_TRUE(adapter().sendMeetingParingCode(5, "1234", true));
    EXPECT_EQ(calls().last(&Helper::SendMeetingParingCode).arguments, std::tuple(int64_t { 5 }, QorString("1234"), true));
}

TEST_F(VPMeetingHelperAdapterTest, InvitationTextsAndThePasswordComeFromTheApplication)
{
    // The three texts are the body, the title and the join link, as the reads below show. The
    // title is left empty on purpose, and the unknown meeting m2 gives the same missing value as
    // an empty text.
    ptApp().setInvitationTexts("m1", { "Body", "", "https://j/1" });
    EXPECT_EQ(adapter().getEmailInvitationBodyByMeetingID("m1"), "Body");
    EXPECT_EQ(adapter().getEmailInvitationTitleByMeetingID("m1"), std::nullopt) << "an empty text is nil";
    EXPECT_EQ(adapter().getJoinURLByMeetingID("m1"), "https://j/1");
    EXPECT_EQ(adapter().getJoinURLByMeetingID("m2"), std::nullopt);

    EXPECT_EQ(adapter().getMeetingPassword(), std::nullopt) << "not in a meeting";
    // The password is read from the current meeting's item, so the application has to be in a
    // meeting before the answer can be set on that item.
    ptApp().setInMeeting(true);
    ptApp().currentMeetingItem()->setAnswer(&Item::GetConfPassword, QorString("s3cret"));
    EXPECT_EQ(adapter().getMeetingPassword(), "s3cret");
}

TEST_F(VPMeetingHelperAdapterTest, HistoryItemsAreWrappedAlsoWhenNull)
{
    auto& kept = helper().addHistory(77);
    EXPECT_EQ(adapter().getHistoryCount(), 1);
    EXPECT_EQ(adapter().getHistoryByID(77)->getHistoryItem(), &kept);
    // Index 3 is past the single entry, yet the result is an adapter around a null item, so
    // callers have to check getHistoryItem.
    ASSERT_NE(adapter().getHistoryAtIndex(3), nullptr);
    EXPECT_EQ(adapter().getHistoryAtIndex(3)->getHistoryItem(), nullptr);
    EXPECT_TRUE(adapter().deleteHistory(77));
    EXPECT_EQ(adapter().getHistoryCount(), 0);
}

TEST_F(VPMeetingHelperAdapterTest, WithoutTheHelperNothingIsAsked)
{
    ptApp().setHelperAvailable(sim::PTAppHelper::MeetingHelper, false);
    // Earlier calls are removed from the record so that the total at the end covers only the calls
    // made below.
    calls().clear();
    // With no helper the result is a plain null, unlike the adapter around a null item that an
    // unknown ID gives when the helper is there.
    EXPECT_EQ(adapter().getMeetingItemByID("x"), nullptr);
    EXPECT_FALSE(adapter().addToGoogleCalendar(nullptr));
    EXPECT_EQ(adapter().createIcsFileFromMeeting(nullptr), std::nullopt);
    EXPECT_FALSE(adapter().callOutRoomDevice("a", "b", "c", "SIP"));
    adapter().appendVPKToURLWithString("https://x");
    // The two counts are equal only if every recorded call was a request for the helper itself, so
    // none of the methods above went on to ask the business layer for anything else.
    EXPECT_EQ(calls().size(), calls().count(&ITNPTAppPrimaryAPI::GetMeetingHelper));
}

} // namespace
} // namespace ptui::test
