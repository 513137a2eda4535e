// The meeting item adapter reads and writes one meeting of the business
// layer at the moment of each call.
#include <functional>

#include <gtest/gtest.h>

#include "business/ITNMeetingItem.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPMeetingItemAdapter.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "sim/SimMeetingItem.h"
#include "sim/test/BusinessTest.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Item = ITNMeetingItem;

// Gives a test one simulated meeting that reports into the call log of the business layer. A test
// sets what the meeting answers through item(), acts through adapter(), and then checks either the
// values read back or the calls that were logged.
class VPMeetingItemAdapterTest : public sim::test::BusinessTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the item is constructed over layer().calls().
        // TearDown() goes the opposite way and drops the item before the base class is taken down.
        BusinessTest::SetUp();
        m_item = std::make_unique<sim::SimMeetingItem>(layer().calls(), "meeting");
    }
    void TearDown() override
    {
        m_item.reset();
        BusinessTest::TearDown();
    }

    sim::SimMeetingItem& item() { return *m_item; }
    // The adapter is handed a raw pointer and the fixture keeps ownership, so an adapter must not
    // be used once m_item has been reset. Values live in the item, which lets a test ask for an
    // adapter again between two steps and still see what was written before.
    std::shared_ptr<VPMeetingItemAdapter> adapter() { return VPMeetingItemAdapter::initWithMeetingItem(m_item.get()); }

private:
    std::unique_ptr<sim::SimMeetingItem> m_item;
};

// The kind of "nothing" depends on the return type: numbers give 0, flags give false, texts and
// lists give nullopt, and objects give a null pointer.
TEST_F(VPMeetingItemAdapterTest, OverANullItemGettersAnswerNothingAndSettersWriteNothing)
{
    auto empty = VPMeetingItemAdapter::initWithMeetingItem(nullptr);
    EXPECT_EQ(empty->getMeetingItem(), nullptr);
    EXPECT_EQ(empty->getMeetingTopic(), std::nullopt);
    EXPECT_EQ(empty->getMeetingNumber(), 0);
    EXPECT_FALSE(empty->isWebinarMeeting());
    EXPECT_EQ(empty->getStartTime(), std::nullopt);
    EXPECT_EQ(empty->getAvailableDialinCountries(), nullptr);
    EXPECT_EQ(empty->getAlternateHosts(), std::nullopt);
    EXPECT_EQ(empty->GetTrackingFields(), std::nullopt);
    EXPECT_EQ(empty->getInviteEmailContentWithTime(), std::nullopt);
    EXPECT_EQ(empty->getToken(), std::nullopt);

    empty->setMeetingTopic("t");
    empty->setStartTime(base::Date(5));
    empty->turnOnSignedInSameAccountMeeting(true);
    empty->setAlternateHosts({});
    // The whole log is counted rather than single slots, so this covers the getters above as well
    // as the four setters.
    EXPECT_EQ(calls().size(), 0u);
}

// Each text goes through the slot of its setter and comes back from the slot
// of its getter; the empty text reads as nil.
TEST_F(VPMeetingItemAdapterTest, TextsWriteThroughAndReadBackNilWhenEmpty)
{
    // Pointers to member functions are stored in std::function, which takes the adapter as its
    // first argument. That lets one loop drive all the setter and getter pairs; a new text
    // property needs just one more row.
    struct Case {
        const char* name;
        std::function<void(VPMeetingItemAdapter&, std::string_view)> set;
        std::function<std::optional<std::string>(VPMeetingItemAdapter&)> get;
    };
    const Case cases[] = {
        { "topic", &VPMeetingItemAdapter::setMeetingTopic, &VPMeetingItemAdapter::getMeetingTopic },
        { "ID", &VPMeetingItemAdapter::setMeetingID, &VPMeetingItemAdapter::getMeetingID },
        { "host ID", &VPMeetingItemAdapter::setMeetingHostID, &VPMeetingItemAdapter::getMeetingHostID },
        { "host name", &VPMeetingItemAdapter::setMeetingHostName, &VPMeetingItemAdapter::getMeetingHostName },
        { "password", &VPMeetingItemAdapter::setMeetingPassword, &VPMeetingItemAdapter::getMeetingPassword },
        { "token", &VPMeetingItemAdapter::setToken, &VPMeetingItemAdapter::getToken },
        { "VC address", &VPMeetingItemAdapter::setVCAddress, &VPMeetingItemAdapter::getVCAddress },
        { "call-in", &VPMeetingItemAdapter::setCallInNumber, &VPMeetingItemAdapter::getCallInNumber },
        { "Google", &VPMeetingItemAdapter::setGoogleCalendarUrl, &VPMeetingItemAdapter::getGoogleCalendarUrl },
        { "invitation", &VPMeetingItemAdapter::setInviteEmailContent, &VPMeetingItemAdapter::getInviteEmailContent },
        { "Gmail", &VPMeetingItemAdapter::setGmailInviteUrl, &VPMeetingItemAdapter::getGmailInviteUrl },
        { "Yahoo", &VPMeetingItemAdapter::setYahooInviteUrl, &VPMeetingItemAdapter::getYahooInviteUrl },
        { "with time", &VPMeetingItemAdapter::setInviteEmailContentWithTime,
          &VPMeetingItemAdapter::getInviteEmailContentWithTime },
        { "subject", &VPMeetingItemAdapter::setInviteEmailSubject, &VPMeetingItemAdapter::getInviteEmailSubject },
        { "other tele", &VPMeetingItemAdapter::setOtherTeleConfInfo, &VPMeetingItemAdapter::getOtherTeleConfInfo },
        { "domains", &VPMeetingItemAdapter::setRestrictJoinUserDomains,
          &VPMeetingItemAdapter::GetRestrictJoinUserDomains },
    };
    auto meeting = adapter();
    for (const Case& c : cases) {
        // The text contains the row's name, so a value left in another slot cannot be mistaken for
        // the right one.
        c.set(*meeting, std::string("value of ") + c.name);
        EXPECT_EQ(c.get(*meeting), std::string("value of ") + c.name) << c.name;
        // The second write shows that an empty text is stored and not skipped. If the setter
        // ignored it, the getter would still answer the value written two lines earlier.
        c.set(*meeting, "");
        EXPECT_EQ(c.get(*meeting), std::nullopt) << c.name;
    }
}

TEST_F(VPMeetingItemAdapterTest, NumbersAndFlagsPassThroughTheirOwnSlots)
{
    auto meeting = adapter();
    // This is 2^64 - 2, whose bit pattern read as a signed 64-bit number is -2. A number within
    // the signed range would not show the difference between the two types.
    meeting->setMeetingNumber(0xFFFF'FFFF'FFFF'FFFEull);
    meeting->setDurationInMinutes(45);
    // The highest and the lowest bit are both set, so a mask cut down to 32 bits on the way would
    // lose the top one and fail the comparison.
    meeting->setMeetingOption(0x8000'0000'0000'0001ull);
    meeting->setScheduleType(3);
    // The host flag alone is turned on. The attendee flag is expected to stay false below, which
    // proves that the two do not share a slot.
    meeting->turnOffVideoForHost(true);
    meeting->setEnableMuteOnEntry(true);
    // These two answers are put straight into the item, so the checks on them cover reading alone.
    item().setAnswer(&Item::GetOriginalMeetingNumber, int64_t { 77 });
    item().setAnswer(&Item::IsWebinarMeeting, true);

    EXPECT_EQ(meeting->getMeetingNumber(), -2) << "written unsigned, read signed";
    EXPECT_EQ(meeting->getDurationInMinutes(), 45u);
    EXPECT_EQ(meeting->getMeetingOption(), 0x8000'0000'0000'0001ull);
    EXPECT_EQ(meeting->getScheduleType(), 3);
    EXPECT_TRUE(meeting->isHostVideoOff());
    EXPECT_FALSE(meeting->isAttendeeVideoOff());
    EXPECT_TRUE(meeting->isEnableMuteOnEntry());
    EXPECT_EQ(meeting->getOriginalMeetingNumber(), 77);
    EXPECT_TRUE(meeting->isWebinarMeeting());
    // The log keeps the argument as it was passed, which places the change of sign in the getter
    // and not in the setter.
    EXPECT_EQ(calls().last(&Item::SetMeetingNumber).arg<0>(), 0xFFFF'FFFF'FFFF'FFFEull);
}

// The negative row decides between truncating and rounding down: -1.9 becomes -1, where rounding
// down would give -2.
TEST_F(VPMeetingItemAdapterTest, StartTimesAreTruncatedTowardZero)
{
    const struct {
        double seconds;
        int64_t stored;
    } cases[] = { { 1.9, 1 }, { -1.9, -1 }, { 1'798'000'000.5, 1'798'000'000 } };
    auto meeting = adapter();
    for (const auto& c : cases) {
        meeting->setStartTime(base::Date(c.seconds));
        EXPECT_EQ(calls().last(&Item::SetStartTime).arg<0>(), c.stored) << c.seconds;
        // The getter builds its date from the stored whole seconds. A start time with a fraction
        // therefore does not survive a round trip: 1.9 goes in and 1 comes out.
        EXPECT_EQ(meeting->getStartTime(), base::Date(static_cast<double>(c.stored)));
    }
}

// The option is bit 0x2000 of the extended mask, and the other bits must be kept. Turning it on
// writes even when the bit is already set, so 0x2001 is written again as 0x2001. Turning it off
// writes only if the bit was set: 0x2001 becomes 0x1, while 0x1 causes no write.
TEST_F(VPMeetingItemAdapterTest, SameAccountOptionWritesOnlyWhatChangesOrIsTurnedOn)
{
    const struct {
        uint64_t mask;
        bool on;
        std::vector<uint64_t> written;
    } cases[] = {
        { 0x1, false, {} },
        { 0x2001, true, { 0x2001 } },
        { 0x1, true, { 0x2001 } },
        { 0x2001, false, { 0x1 } },
    };
    auto meeting = adapter();
    for (const auto& c : cases) {
        item().setAnswer(&Item::GetExtendMeetingOption, c.mask);
        // Cleared after the mask is set and before the adapter acts, so the writes collected below
        // belong to this row.
        calls().clear();
        meeting->turnOnSignedInSameAccountMeeting(c.on);
        std::vector<uint64_t> written;
        // All writes are gathered instead of just the last one. A row that expects no write is
        // compared with an empty list, and a repeated write would fail too.
        for (const auto& call : calls().calls(&Item::SetExtendMeetingOption))
            written.push_back(call.arg<0>());
        EXPECT_EQ(written, c.written) << std::hex << c.mask << " " << c.on;
        EXPECT_EQ(meeting->isSignedInSameAccountMeetingOn(), c.on);
    }
}

// The first occurrence keeps its place and the comparison respects case. From a, b, a, A, b the
// third and fifth entries go, which leaves a, b, A.
TEST_F(VPMeetingItemAdapterTest, AlternativeHostsDropExactRepeatsOnly)
{
    std::vector<BossInfo> hosts(5);
    const char* emails[] = { "a", "b", "a", "A", "b" };
    for (size_t i = 0; i < hosts.size(); ++i)
        hosts[i].email = emails[i];
    item().setAnswer(&Item::GetAlternativeHosts, hosts);

    EXPECT_EQ(adapter()->getAlternateHosts(), (std::vector<std::string> { "a", "b", "A" }));
}

// The two setters treat an empty list differently. For tracking fields it makes no call, so the
// old ones stay; for hosts it is written through as an empty list, which then reads as nil.
TEST_F(VPMeetingItemAdapterTest, AnEmptyListClearsHostsButKeepsTrackingFields)
{
    // Two of the three fields have no id. All three are still expected back, so the getter does
    // not filter on it.
    std::vector<TrackingField_s> fields(3);
    fields[0].id = "1";
    item().setAnswer(&Item::GetTrackingFields, fields);
    BossInfo host;
    host.email = "a@x";
    item().setAnswer(&Item::GetAlternativeHosts, std::vector<BossInfo> { host });
    auto meeting = adapter();

    meeting->setTrackingFields({});
    meeting->setAlternateHosts({});

    EXPECT_EQ(calls().count(&Item::SetTrackingFields), 0u);
    ASSERT_TRUE(meeting->GetTrackingFields().has_value());
    EXPECT_EQ(meeting->GetTrackingFields()->size(), 3u);
    ASSERT_EQ(calls().count(&Item::SetAlternativeHosts), 1u);
    EXPECT_TRUE(calls().last(&Item::SetAlternativeHosts).arg<0>().empty());
    EXPECT_EQ(meeting->getAlternateHosts(), std::nullopt);
}

TEST_F(VPMeetingItemAdapterTest, TrackingFieldsAndHostsCarryEveryValueInOrder)
{
    auto first = vmTrackingFieldContent::create();
    first->setId("1");
    first->setTrackingField("Cost centre");
    first->setTrackingValue("A;B");
    first->setRequired(true);
    auto second = vmTrackingFieldContent::create();
    // Nothing else is set on the second field, which shows that unset texts come back as empty
    // strings and not as nil.
    second->setMtValue("B");
    auto meeting = adapter();

    meeting->setTrackingFields({ first, second });
    meeting->setAlternateHosts({ "x@y", "z@y" });

    const auto fields = meeting->GetTrackingFields();
    ASSERT_TRUE(fields.has_value());
    ASSERT_EQ(fields->size(), 2u);
    EXPECT_EQ((*fields)[0]->trackingField(), "Cost centre");
    EXPECT_EQ((*fields)[0]->trackingValue(), "A;B");
    EXPECT_TRUE((*fields)[0]->required());
    EXPECT_EQ((*fields)[1]->id(), "") << "an empty text reads as the empty string here";
    EXPECT_EQ((*fields)[1]->mtValue(), "B");
    // The adapter receives bare addresses, so the host records it builds carry an e-mail and leave
    // the host ID empty and the personal number 0.
    const auto hosts = calls().last(&Item::SetAlternativeHosts).arg<0>();
    ASSERT_EQ(hosts.size(), 2u);
    EXPECT_EQ(hosts[1].email, QorString("z@y"));
    EXPECT_TRUE(hosts[1].hostID.IsEmpty());
    EXPECT_EQ(hosts[1].personalMeetingNumber, 0);
}

// The join address stands in only while the invitation text is empty. The nil expected for "with
// time" in the table of texts above therefore depends on no join address being set there.
TEST_F(VPMeetingItemAdapterTest, InvitationWithTimeFallsBackToTheJoinAddress)
{
    item().setAnswer(&Item::GetJoinMeetingUrl, QorString("https://j.example/1"));
    EXPECT_EQ(adapter()->getInviteEmailContentWithTime(), "https://j.example/1");
    item().setAnswer(&Item::GetInviteEmailContentWithTime, QorString("Join at 10"));
    EXPECT_EQ(adapter()->getInviteEmailContentWithTime(), "Join at 10");
}

TEST_F(VPMeetingItemAdapterTest, DialinCountriesCarryOnlyTheChosenOnes)
{
    DialinCountry_s record;
    record.hash = "h1";
    record.includedTollfree = true;
    record.selectedCountries = { "US", "DE" };
    // Ten entries are put in the record so that the empty list expected from the getter cannot be
    // explained by an empty source.
    record.allCountries.assign(10, QorString("FR"));
    item().setAnswer(&Item::GetAvailableDialinCountries, record);

    auto countries = adapter()->getAvailableDialinCountries();
    ASSERT_NE(countries, nullptr);
    EXPECT_EQ(countries->hash(), "h1");
    EXPECT_TRUE(countries->includeTollfree());
    EXPECT_EQ(*countries->selectedCountries(), (std::vector<std::string> { "US", "DE" }));
    EXPECT_TRUE(countries->allCountries()->empty());

    // selectedCountries() gives access to the content's own list, so the added country is part of
    // what the next call writes.
    countries->selectedCountries()->push_back("JP");
    // The record is built anew from the content. It carries three chosen countries and the hash,
    // but the list of all countries goes out empty although the record read earlier held ten.
    adapter()->setAvailableDialinCountries(countries);
    const DialinCountry_s written = calls().last(&Item::SetAvailableDialinCountries).arg<0>();
    EXPECT_EQ(written.selectedCountries.size(), 3u);
    EXPECT_TRUE(written.allCountries.empty());
    EXPECT_EQ(written.hash, QorString("h1"));
}

} // namespace
} // namespace ptui::test
