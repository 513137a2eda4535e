// The schedule-for hosts as the business layer lists them, the proposed
// meeting topics and the "Use Personal Meeting ID" titles.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "business/BossInfo.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "ptui/test/PreMeetingTest.h"
#include "scheduling/VMMeetingScheduleHelper.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "sim/SimMeetingItem.h"

namespace ptui::test {
namespace {

using scheduling::test::hostRecord;
using QorString = Qor::CStringT<char>;

class VMMeetingScheduleHelperTest : public PreMeetingTest {
protected:
    // The helper is a shared object, yet tests change the hosts between calls and expect new
    // answers at once, so it must not keep an earlier list.
    VMMeetingScheduleHelper& helper() { return *VMMeetingScheduleHelper::sharedScheduleHelper(); }
    void signInAs(const char* name) { ptApp().setSignedInUser(QorString(name), QorString("me@x.com")); }
};

TEST_F(VMMeetingScheduleHelperTest, HostsAreListedByTheirDisplayNames)
{
    // The three records cover the three forms of a display name: both parts joined by a blank, a
    // last name alone without a leading blank, and the email address when there is no name at all.
    ptApp().setBosses({ hostRecord("h1", "Chris", "Lee"), hostRecord("h2", "", "Smith"), hostRecord("h3", "", "", "x@y.com") });
    EXPECT_TRUE(helper().shouldShowScheduleForScheduling());
    EXPECT_EQ(helper().getAlternativeHosts(), (std::vector<std::string> { "Chris Lee", "Smith", "x@y.com" }));
    EXPECT_EQ(helper().getHostNameFromID("h2"), "Smith");
    EXPECT_EQ(helper().getAlternativeHostIDAtIndex(2), "h3");
}

TEST_F(VMMeetingScheduleHelperTest, ANamelessRecordDropsTheListAndAFailedFetchCutsItShort)
{
    // The second record has neither name nor email. One such record makes the whole list nullopt,
    // which differs from the empty list returned when there are no hosts.
    ptApp().setBosses({ hostRecord("h1", "Chris", "Lee"), hostRecord("h2", "", "") });
    EXPECT_EQ(helper().getAlternativeHosts(), std::nullopt);

    ptApp().setBosses({ hostRecord("h1", "Chris", "Lee"), hostRecord("h2", "Ann", "Bo"), hostRecord("h3", "Di", "") });
    // Reading the record at index 1 fails, so the list ends after "Chris Lee"; the hosts already
    // read are kept, and h3 behind the failure is never reached.
    ptApp().setFailingBossReads({ 1 });
    EXPECT_EQ(helper().getAlternativeHosts(), (std::vector<std::string> { "Chris Lee" }));
    // A lookup by id stops at the failed record too.
    EXPECT_EQ(helper().getHostNameFromID("h3"), std::nullopt);
    EXPECT_EQ(helper().getHostPMIByID("h3"), 0);
}

TEST_F(VMMeetingScheduleHelperTest, WithoutHostsNothingIsOffered)
{
    // Each lookup has its own way to say there is nothing: an empty list for the hosts, nullopt
    // for a name or an id, and 0 for a meeting number.
    EXPECT_FALSE(helper().shouldShowScheduleForScheduling());
    EXPECT_EQ(helper().getAlternativeHosts(), std::vector<std::string> {});
    EXPECT_EQ(helper().getHostNameFromID("h1"), std::nullopt);
    EXPECT_EQ(helper().getHostPMIByID("h1"), 0);
    EXPECT_EQ(helper().getAlternativeHostIDAtIndex(0), std::nullopt);
}

TEST_F(VMMeetingScheduleHelperTest, TheProposedTopicFollowsTheName)
{
    struct Case {
        const char* name;
        const char* topic;
    };
    // A name ending in s, in either case, takes only an apostrophe; others take 's. Without a name
    // the topic falls back to "My Meeting".
    for (const Case& c : { Case { "James", "James' Vela Meeting" }, Case { "Anna", "Anna's Vela Meeting" },
                           Case { "MARCUS", "MARCUS' Vela Meeting" }, Case { "", "My Meeting" } }) {
        signInAs(c.name);
        // An index of -1 asks for the signed-in user's own topic; 0 and up pick a host from the
        // list.
        EXPECT_EQ(helper().getMeetingTitle4Schedule(-1), c.topic) << c.name;
    }
    ptApp().setBosses({ hostRecord("h1", "Chris", "Lee") });
    EXPECT_EQ(helper().getMeetingTitle4Schedule(0), "Chris Lee's Vela Meeting");
}

TEST_F(VMMeetingScheduleHelperTest, TheAccountTopicWinsForEveryHost)
{
    signInAs("James");
    ptApp().setBosses({ hostRecord("h1", "Chris", "Lee") });
    // With an account topic set, neither the user's name nor the host's goes into the title.
    ptApp().userProfile().setDefaultMeetingTopic(QorString("Team sync"));
    EXPECT_EQ(helper().getMeetingTitle4Schedule(-1), "Team sync");
    EXPECT_EQ(helper().getMeetingTitle4Schedule(0), "Team sync");
}

TEST_F(VMMeetingScheduleHelperTest, ThePersonalMeetingIDIsGroupedThreeThreeAndTheRest)
{
    struct Case {
        int64_t pmi;
        std::optional<std::string> title;
    };
    // The first two groups have three digits and the last takes what remains: four of ten digits,
    // five of eleven, three of nine. Eight digits are too few and give no title.
    for (const Case& c : { Case { 1234567890, "Use Personal Meeting ID   123-456-7890" },
                           Case { 12345678901, "Use Personal Meeting ID   123-456-78901" },
                           Case { 123456789, "Use Personal Meeting ID   123-456-789" },
                           Case { 12345678, std::nullopt } }) {
        ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::GetPMIMeetingNumber, c.pmi);
        EXPECT_EQ(helper().getUsePMITitle4Schedule(-1), c.title) << c.pmi;
    }
    // For a host the number comes from the host's own record, not from GetPMIMeetingNumber, which
    // still answers the last case above.
    ptApp().setBosses({ hostRecord("h1", "Chris", "Lee", "", 9876543210) });
    EXPECT_EQ(helper().getUsePMITitle4Schedule(0), "Use Personal Meeting ID   987-654-3210");
}

TEST_F(VMMeetingScheduleHelperTest, AMeetingOfTheUsersOwnShowsNoScheduleForName)
{
    // The user is in the host list too, under the id "me". A lookup by that id would find "James
    // Doe", so the missing name below comes from comparing the meeting's host with GetUserID.
    ptApp().setBosses({ hostRecord("h1", "Chris", "Lee", "", 9876543210), hostRecord("me", "James", "Doe", "", 5555555555) });
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetUserID, QorString("me"));
    ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::GetPMIMeetingNumber, int64_t { 1112223333 });
    ptApp().meetingHelper().addMeeting(77, QorString("m77")).SetMeetingHostID(QorString("me"));
    ptApp().meetingHelper().addMeeting(88, QorString("m88")).SetMeetingHostID(QorString("h1"));

    EXPECT_EQ(helper().getScheduleForHostNameByMeetingItem(77), std::nullopt);
    EXPECT_FALSE(helper().shouldShowScheduleForEditing(77));
    // The user's own meeting takes its number from the meeting helper, 1112223333, and not the
    // 5555555555 in the user's host record.
    EXPECT_EQ(helper().getUsePMITitleByMeetingItem(77), "Use Personal Meeting ID   111-222-3333");

    EXPECT_EQ(helper().getScheduleForHostNameByMeetingItem(88), "Chris Lee");
    EXPECT_TRUE(helper().shouldShowScheduleForEditing(88));
    // Meeting 88 belongs to h1, so the title carries the number from that host's record.
    EXPECT_EQ(helper().getUsePMITitleByMeetingItem(88), "Use Personal Meeting ID   987-654-3210");
    // A meeting not in the list has no host.
    EXPECT_EQ(helper().getScheduleForHostIDByMeetingItem(99), std::nullopt);
}

} // namespace
} // namespace ptui::test
