/*
 * Pins the binary layout of the sink that receives events before a meeting, and checks that events
 * which can arrive through more than one virtual table end in the same override. The slot tests
 * fix the numbers in the main table and in the smaller ones beside it. A test sink with three
 * bases stores what it receives, so the same event can be sent through different base references
 * and looked up in one place. The remaining tests cover default answers, destruction through the
 * interface and the order of record fields.
 */
#include <cstddef>
#include <memory>

#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/INotifcationHandler.h"
#include "business/IQorDeviceUIAPI.h"
#include "business/ITNPTAppSink.h"
#include "business/IVelaUserServiceSink.h"

using business::test::expectFieldsInOrder;
using business::test::expectSlots;

namespace {

// The pre-meeting sink's base list, as the module's sink object has it.
class TestPTSink : public ITNPTAppSink, public IQorDeviceUIAPI, public IVelaUserServiceSink {
public:
    // With override on the destructor the build stops if no base has a virtual one.
    ~TestPTSink() override = default;

    // The function is declared in the main table and again in the extension table; with the same
    // signature in both, this one body replaces both. The override keyword is satisfied by a
    // single matching base, so if the two signatures drifted apart this could still compile while
    // one table kept its default. The test that calls through the other tables is there to notice
    // that.
    void OnCorvaneMeetingStatus(int32_t status, const int64_t*) override { meetingStatus = status; }
    // Stores the caller's pointer without copying the record, so it is valid only as long as the
    // caller's object. The command result below is kept in the same way.
    void OnCorvaneUserState(const CorvaneUserState_s* state) override { userState = state; }
    void OnCorvaneCommandResult(const CorvaneCommandResult_s* result) override { commandResult = result; }
    int OnDeviceStatusChanged(uint32_t status, uint32_t, uint32_t) override
    {
        // The 7 is neither 0 nor 1, the answers expected from the default slots in this file, so
        // receiving it proves that the override ran.
        deviceStatus = status;
        return 7;
    }
    void OnSSOSitesFetched(uint32_t value) override { ssoSites = value; }

    // Starts at -1, so even a reported status of 0 would be seen as a change.
    int32_t meetingStatus { -1 };
    const CorvaneUserState_s* userState { nullptr };
    const CorvaneCommandResult_s* commandResult { nullptr };
    uint32_t deviceStatus { 0 };
    uint32_t ssoSites { 0 };
};

TEST(ITNPTAppSinkTest, PresenceTableTakesTheFirstSevenSlots)
{
    // Seven entries and no destructor among them; a virtual function added to this base would move
    // the whole main table behind it.
    expectSlots({
        BUSINESS_SLOT(IPTAppSink_VelaPresence, PresenceReserved_0, 0),
        BUSINESS_SLOT(IPTAppSink_VelaPresence, PresenceReserved_1, 1),
        BUSINESS_SLOT(IPTAppSink_VelaPresence, PresenceReserved_2, 2),
        BUSINESS_SLOT(IPTAppSink_VelaPresence, PresenceReserved_3, 3),
        BUSINESS_SLOT(IPTAppSink_VelaPresence, PresenceReserved_4, 4),
        BUSINESS_SLOT(IPTAppSink_VelaPresence, PresenceReserved_5, 5),
        BUSINESS_SLOT(IPTAppSink_VelaPresence, PresenceReserved_6, 6),
    });
}

// Slots 7 and 8 are the destructor's two entries, so the first operation of
// the sink's own is slot 9; the table ends at slot 75.
TEST(ITNPTAppSinkTest, EverySlotOfThePrimaryTable)
{
    // The first row asks for an inherited slot through the derived interface, showing that the
    // sink continues the presence table and does not begin a new one: 0 to 6 inherited, 7 and 8
    // for the destructor, then 9. The numbers in the NotifyHandlers names do not follow the slots,
    // since Id14 is at 62 and Id7 at 70, so these rows must not be sorted by name.
    expectSlots({
        BUSINESS_SLOT(ITNPTAppSink, PresenceReserved_6, 6),
        BUSINESS_SLOT(ITNPTAppSink, OnPTAppEvent, 9),
        BUSINESS_SLOT(ITNPTAppSink, OnIMEvent, 10),
        BUSINESS_SLOT(ITNPTAppSink, OnFavoriteEvent, 11),
        BUSINESS_SLOT(ITNPTAppSink, OnIPCEvent, 12),
        BUSINESS_SLOT(ITNPTAppSink, OnScheduleEvent, 13),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_14, 14),
        BUSINESS_SLOT(ITNPTAppSink, OnDomainUserSearchResult, 15),
        BUSINESS_SLOT(ITNPTAppSink, OnFavoriteAvatarReady, 16),
        BUSINESS_SLOT(ITNPTAppSink, OnTranscodeRecordings, 17),
        BUSINESS_SLOT(ITNPTAppSink, OnPairingResult, 18),
        BUSINESS_SLOT(ITNPTAppSink, OnOpenPath, 19),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_20, 20),
        BUSINESS_SLOT(ITNPTAppSink, OnReleaseNote, 21),
        BUSINESS_SLOT(ITNPTAppSink, OnProxyAuthenticationRequest, 22),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_23, 23),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_24, 24),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_25, 25),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_26, 26),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_27, 27),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_28, 28),
        BUSINESS_SLOT(ITNPTAppSink, OnSSOVanityURL, 29),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_30, 30),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_31, 31),
        BUSINESS_SLOT(ITNPTAppSink, OnCertificateEvent, 32),
        BUSINESS_SLOT(ITNPTAppSink, OnDirectShareStatus, 33),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_34, 34),
        BUSINESS_SLOT(ITNPTAppSink, OnGoogleSignInResult, 35),
        BUSINESS_SLOT(ITNPTAppSink, OnGoogleRefreshTokenResult, 36),
        BUSINESS_SLOT(ITNPTAppSink, OnFacebookSignInResult, 37),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_38, 38),
        BUSINESS_SLOT(ITNPTAppSink, OnIPAddressChanged, 39),
        BUSINESS_SLOT(ITNPTAppSink, OnRestrictedDomain, 40),
        BUSINESS_SLOT(ITNPTAppSink, OnSIPSDKCheckUpdate, 41),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_42, 42),
        BUSINESS_SLOT(ITNPTAppSink, OnCheckUpdateResult, 43),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_44, 44),
        BUSINESS_SLOT(ITNPTAppSink, IsInSIPCall, 45),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_46, 46),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_47, 47),
        BUSINESS_SLOT(ITNPTAppSink, OnPrivacyNotice, 48),
        BUSINESS_SLOT(ITNPTAppSink, OnSignOutRequest, 49),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_50, 50),
        BUSINESS_SLOT(ITNPTAppSink, OnInvalidVersion, 51),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_52, 52),
        BUSINESS_SLOT(ITNPTAppSink, OnCorvaneMeetingStatus, 53),
        BUSINESS_SLOT(ITNPTAppSink, OnCorvaneUserState, 54),
        BUSINESS_SLOT(ITNPTAppSink, OnCorvaneCommandResult, 55),
        BUSINESS_SLOT(ITNPTAppSink, OnDeviceStatusChanged, 56),
        BUSINESS_SLOT(ITNPTAppSink, OnDeviceLevelChanged, 57),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_58, 58),
        BUSINESS_SLOT(ITNPTAppSink, NotifyHandlers_Id1, 59),
        BUSINESS_SLOT(ITNPTAppSink, NotifyHandlers_Id6, 60),
        BUSINESS_SLOT(ITNPTAppSink, NotifyHandlers_Id9, 61),
        BUSINESS_SLOT(ITNPTAppSink, NotifyHandlers_Id14, 62),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_63, 63),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_64, 64),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_65, 65),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_66, 66),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_67, 67),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_68, 68),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_69, 69),
        BUSINESS_SLOT(ITNPTAppSink, NotifyHandlers_Id7, 70),
        BUSINESS_SLOT(ITNPTAppSink, NotifyHandlers_Id11, 71),
        BUSINESS_SLOT(ITNPTAppSink, NotifyHandlers_Id12, 72),
        BUSINESS_SLOT(ITNPTAppSink, OnSSOSitesFetched, 73),
        BUSINESS_SLOT(ITNPTAppSink, RegisterNotificationHandler, 74),
        BUSINESS_SLOT(ITNPTAppSink, Reserved_75, 75),
    });
}

TEST(ITNPTAppSinkTest, SecondaryTablesOfTheSink)
{
    // The partner events stand in a different order here than in the main table. There the user
    // state (54) comes before the command result (55), here the command result (5) comes before
    // the user state (6). Copying the order from one table to the other would hand a record of one
    // type to the function that expects the other. The device and SSO functions likewise have
    // small numbers here and 56, 57 and 73 in the main table.
    expectSlots({
        BUSINESS_SLOT(ITNPTAppSinkExt, SinkExtReserved_0, 0),
        BUSINESS_SLOT(ITNPTAppSinkExt, SinkExtReserved_1, 1),
        BUSINESS_SLOT(ITNPTAppSinkExt, SinkExtReserved_2, 2),
        BUSINESS_SLOT(ITNPTAppSinkExt, SinkExtReserved_3, 3),
        BUSINESS_SLOT(ITNPTAppSinkExt, OnCorvaneMeetingStatus, 4),
        BUSINESS_SLOT(ITNPTAppSinkExt, OnCorvaneCommandResult, 5),
        BUSINESS_SLOT(ITNPTAppSinkExt, OnCorvaneUserState, 6),
        BUSINESS_SLOT(IQorDeviceUIAPI, OnDeviceStatusChanged, 0),
        BUSINESS_SLOT(IQorDeviceUIAPI, OnDeviceLevelChanged, 1),
        BUSINESS_SLOT(IQorDeviceUIAPI, DeviceUIReserved_2, 2),
        BUSINESS_SLOT(IQorDeviceUIAPI, DeviceUIReserved_3, 3),
        BUSINESS_SLOT(INotifcationHandler, RegisterNotificationHandler, 0),
        BUSINESS_SLOT(INotifcationHandler, OnNotification, 1),
        BUSINESS_SLOT(IVelaUserServiceSink, OnSSOSitesFetched, 0),
    });
}

// The extension table is the sink object's second part, after the table
// the sink shares with its presence base.
TEST(ITNPTAppSinkTest, ExtensionTableIsTheSecondPartOfTheSink)
{
    TestPTSink sink;
    // Positions are measured from the ITNPTAppSink part, so the two further bases of the test
    // class play no role in them.
    ITNPTAppSink* primary = &sink;
    const auto* base = reinterpret_cast<const char*>(primary);
    // The presence base has the same address as the sink because both use one table pointer.
    EXPECT_EQ(reinterpret_cast<const char*>(static_cast<IPTAppSink_VelaPresence*>(primary)), base);
    // One pointer further, byte 8 on a 64-bit platform. A data member in the presence base would
    // move the extension table away from there.
    EXPECT_EQ(reinterpret_cast<const char*>(static_cast<ITNPTAppSinkExt*>(primary)), base + sizeof(void*));
}

// The business layer reaches the partner softphone events through either
// table, the device events through the sink or the device table and the
// fetched SSO sites through the sink or the user-service table: one override
// must answer all of them.
TEST(ITNPTAppSinkTest, OneOverrideAnswersEveryTableThatRepeatsTheSlot)
{
    TestPTSink sink;
    // The implicit conversion already moves the pointer to the extension part, so the three calls
    // below use that table's slots and have to find their way back to the full object.
    ITNPTAppSinkExt* ext = &sink;
    const CorvaneUserState_s state {};
    const CorvaneCommandResult_s result {};

    ext->OnCorvaneMeetingStatus(2, nullptr);
    ext->OnCorvaneUserState(&state);
    ext->OnCorvaneCommandResult(&result);
    EXPECT_EQ(sink.meetingStatus, 2);
    // Comparing addresses shows that the very record passed in arrived, which equal contents could
    // not prove with both records zeroed.
    EXPECT_EQ(sink.userState, &state);
    EXPECT_EQ(sink.commandResult, &result);

    // The cast selects the base whose table the call goes through. The value changes with each
    // call, 3 and then 4, so a call that went astray would leave the old number behind and fail
    // the check after it.
    EXPECT_EQ(static_cast<IQorDeviceUIAPI&>(sink).OnDeviceStatusChanged(3, 0, 0), 7);
    EXPECT_EQ(sink.deviceStatus, 3u);
    EXPECT_EQ(static_cast<ITNPTAppSink&>(sink).OnDeviceStatusChanged(4, 0, 0), 7);
    EXPECT_EQ(sink.deviceStatus, 4u);

    // Same pattern for the fetched sites: 5 through the user-service table, then 6 through the
    // sink.
    static_cast<IVelaUserServiceSink&>(sink).OnSSOSitesFetched(5);
    EXPECT_EQ(sink.ssoSites, 5u);
    static_cast<ITNPTAppSink&>(sink).OnSSOSitesFetched(6);
    EXPECT_EQ(sink.ssoSites, 6u);
}

// Until the module overrides a slot it answers what the slot answers when it
// does nothing; the unnamed slots answer their fixed constants for good.
TEST(ITNPTAppSinkTest, SlotsAnswerNothingHappenedUntilOverridden)
{
    TestPTSink sink;
    ITNPTAppSink& s = sink;
    IQorDeviceUIAPI& device = sink;
    const Qor::CStringT<char> text("x");
    // The answers are collected while the array is filled and compared in the loop. An operation
    // returning void has no place here, as there would be nothing to store in result.
    // OnDeviceLevelChanged appears twice on purpose: the sink and the device table are separate
    // bases with a default each, and both must answer 1. Neighbouring slots can differ, as device
    // 2 answers 1 and device 3 answers 0.
    struct Case {
        const char* slot;
        int result;
        int expected;
    } cases[] = {
        { "22 proxy prompt", s.OnProxyAuthenticationRequest(text, 8080, text), 0 },
        { "32 certificate", s.OnCertificateEvent(nullptr), 0 },
        { "41 SIP SDK update", s.OnSIPSDKCheckUpdate(text, text, text, text, 0), 0 },
        { "42", s.Reserved_42(), 0 },
        { "43 update check", s.OnCheckUpdateResult(text, text, text, text, 0), 0 },
        { "45 in SIP call", s.IsInSIPCall(), 0 },
        { "46", s.Reserved_46(), 0 },
        { "47", s.Reserved_47(), 0 },
        { "57 device level", s.OnDeviceLevelChanged(1, 0, 1), 1 },
        { "58", s.Reserved_58(), 1 },
        { "device 1 level", device.OnDeviceLevelChanged(1, 0, 0), 1 },
        { "device 2", device.DeviceUIReserved_2(), 1 },
        { "device 3", device.DeviceUIReserved_3(), 0 },
    };
    // The label is printed on failure, and the loop goes on, so one run reports all the slots that
    // differ.
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.slot;
}

// The sink is destroyed through its own interface (the destructor entries),
// which must reach the whole object.
TEST(ITNPTAppSinkTest, DestroyedThroughTheSinkInterface)
{
    // The deleter belongs to ITNPTAppSink, so the virtual destructor has to lead from there to
    // TestPTSink, including the two bases that the interface does not know about.
    std::unique_ptr<ITNPTAppSink> sink = std::make_unique<TestPTSink>();
    EXPECT_NE(sink.get(), nullptr);
    sink.reset();
}

TEST(ITNPTAppSinkTest, RecordLayouts)
{
    const UpcomingMeetingReminder_s reminder;
    // A field's row marks its place in memory relative to its neighbours. Two fields exchanged in
    // the record would still compile, but code built for the old order would read one as the
    // other.
    expectFieldsInOrder({
        BUSINESS_FIELD(reminder, reminderID),
        BUSINESS_FIELD(reminder, reminderType),
        BUSINESS_FIELD(reminder, meetingLocation),
        BUSINESS_FIELD(reminder, meetingNumStr),
        BUSINESS_FIELD(reminder, meetingTitle),
        BUSINESS_FIELD(reminder, reminderTime),
        BUSINESS_FIELD(reminder, reminderActionType),
    });
    const ScheduleResult_s schedule;
    expectFieldsInOrder({
        BUSINESS_FIELD(schedule, kind),
        BUSINESS_FIELD(schedule, meetingItem),
        BUSINESS_FIELD(schedule, errorText),
    });
    const DomainUserSearchEntry_s entry;
    expectFieldsInOrder({
        BUSINESS_FIELD(entry, userID),
        BUSINESS_FIELD(entry, email),
        BUSINESS_FIELD(entry, firstName),
        BUSINESS_FIELD(entry, lastName),
        BUSINESS_FIELD(entry, picURL),
        BUSINESS_FIELD(entry, extra),
        BUSINESS_FIELD(entry, reserved),
    });
    // The identifier comes before the number; with just two fields, exchanging them is the change
    // this row order guards against.
    const BuddyInviteRequest_s invite;
    expectFieldsInOrder({ BUSINESS_FIELD(invite, meetingID), BUSINESS_FIELD(invite, meetingNumber) });
    const ConfEventRelay_s relay;
    expectFieldsInOrder({ BUSINESS_FIELD(relay, eventName), BUSINESS_FIELD(relay, text) });
    const CorvaneCommandResult_s command;
    expectFieldsInOrder({ BUSINESS_FIELD(command, result) });
}

// The partner user state is read as two 32-bit words.
static_assert(offsetof(CorvaneUserState_s, userID) == 0);
static_assert(offsetof(CorvaneUserState_s, state) == 4);
// Two words of 4 bytes with no padding; a third field would change the size even if the two
// offsets stayed as they are.
static_assert(sizeof(CorvaneUserState_s) == 8);

} // namespace
