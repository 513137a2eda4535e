/*
 * Checks that the application interface keeps its binary layout: one object made of six virtual
 * tables that are numbered separately, together with the helper interfaces and records used beside
 * it. Slot lists pin the numbers, and an offset test pins where each table sits in the object. A
 * recording object built on the shared stub then notes which operation was reached, so calls made
 * through the accessor methods can be compared with an expected sequence.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PTAppAPIStub.h"
#include "SlotTestSupport.h"
#include "business/FileContentMgr.h"
#include "business/IFBAuthHelper.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTBreakoutHelper.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITNPTRealNameAuthHelper.h"
#include "business/ITNPTSettingHelper.h"
#include "business/ITTNIMHelper.h"
#include "business/ITTNPTBuddyHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "business/IVelaMessenger.h"
#include "business/IVelaUserService.h"
#include "business/LinkCrawler.h"

using business::test::expectFieldsInOrder;
using business::test::expectSlots;

namespace {

// Records which table each call arrived on, so that a call made through one
// table can be seen to reach that table's operation and no other.
class RecordingPTAppAPI : public business::test::PTAppAPIStub {
public:
    // The part of the name before the dot is the table the operation belongs to. The overrides
    // ignore their arguments, so the tests may pass null pointers.
    int RegisterSink(ITNPTAppSink*) override { return record("primary.RegisterSink"); }
    int32_t IsScheduleMeetingSupported() override { return record("schedule.IsScheduleMeetingSupported"); }
    void IconTray(int32_t, const QorString&) override { record("log.IconTray"); }
    void CallingWindow(int32_t, const QorString&) override { record("log.CallingWindow"); }
    int RegisterUserServiceSink(IVelaUserServiceSink*) override { return record("account.RegisterUserServiceSink"); }
    IVelaUserService* GetUserService() override
    {
        // The recorded name is all the routing test needs, so there is no service behind the call
        // and the returned pointer must not be used.
        record("account.GetUserService");
        return nullptr;
    }

    // Grows in call order and is not cleared by the class, so a test that compares it should start
    // with a fresh object.
    std::vector<std::string> calls;

private:
    // The 1 doubles as the answer of the overrides that return a number, which sets them apart
    // from the reserved slots and their 0. The void overrides drop it.
    int record(const char* call)
    {
        calls.emplace_back(call);
        return 1;
    }
};

TEST(ITNPTAppAPITest, PrimaryTableSlots)
{
    // The entries are samples from a long table and act as markers: one virtual function added
    // between 55 and 63 leaves CanAccessVelaWebservice in place but moves GetProxyCredential to
    // 64, and the later ones with it. The rows need not ascend, as 99 after 133 shows; what counts
    // is the number in the row.
    expectSlots({
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, Reserved_0, 0),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, Reserved_7, 7),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, RegisterSink, 8),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetMeetingHelper, 9),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetBuddyHelper, 10),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetSettingHelper, 11),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetMessenger, 18),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetFileContentMgr, 19),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetLinkCrawler, 25),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetFBAuthHelper, 30),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetUserProfile, 31),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetIMHelper, 34),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetTeleConfInfo, 41),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetH323Password, 43),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetCurrentMeetingItem, 47),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetBreakoutHelper, 48),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetRealNameAuthHelper, 49),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, CanAccessVelaWebservice, 55),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetProxyCredential, 63),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetMyName, 88),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, RetrieveAccountInfo, 89),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetBossCount, 132),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetBossInfo, 133),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, SendFeedback, 99),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, IsFeedbackOff, 140),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, IsRecordOff, 141),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, IsSupportCMR, 142),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, SendCommandToConf, 159),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetMessageTemplateHelper, 178),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetPrivateStickerMgr, 179),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, ChangeMyName, 180),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, UploadMyProfilePicture, 181),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetNotificationSettingMgr, 182),
    });
}

TEST(ITNPTAppAPITest, UICommandLogTableSlots)
{
    // Listed without a gap from 0 to 10, so exchanging two neighbours, such as ChatWindow at 5 and
    // MainWindow at 6, is noticed as well as an insertion.
    expectSlots({
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, IconTray, 0),
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, UICmdReserved_1, 1),
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, SettingDlg, 2),
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, StartGroupVideo, 3),
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, BuddyList, 4),
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, ChatWindow, 5),
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, MainWindow, 6),
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, BubbleWindow, 7),
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, LoginWindow, 8),
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, InviteBuddyWindow, 9),
        BUSINESS_SLOT(ITNPTAppUICommandLogAPI, CallingWindow, 10),
    });
}

TEST(ITNPTAppAPITest, MeetingAndSchedulingTableSlots)
{
    // Two interfaces share this list and both count from their own 0: slot 2 is
    // GetActiveMeetingNumber in one and SetOnPremDomain in the other.
    expectSlots({
        BUSINESS_SLOT(ITNPTAppMeetingAPI, GetActiveMeetingNumber, 2),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, GetActiveMeetingId, 3),
        BUSINESS_SLOT(ITNPTAppScheduleAPI, IsScheduleMeetingSupported, 1),
        BUSINESS_SLOT(ITNPTAppScheduleAPI, SetOnPremDomain, 2),
    });
}

TEST(ITNPTAppAPITest, AccountTableSlots)
{
    // The reserved places 0 to 3 come before the first named operation. Dropping one of them would
    // bring RegisterUserServiceSink from 4 down to 3.
    expectSlots({
        BUSINESS_SLOT(ITNPTAppAccountAPI, AccountReserved_0, 0),
        BUSINESS_SLOT(ITNPTAppAccountAPI, AccountReserved_3, 3),
        BUSINESS_SLOT(ITNPTAppAccountAPI, RegisterUserServiceSink, 4),
        BUSINESS_SLOT(ITNPTAppAccountAPI, GetUserService, 5),
    });
}

// One object, six tables in a fixed order: primary, UI command log, meeting
// operations, the unused one, account operations, scheduling operations.
TEST(ITNPTAppAPITest, SixTablesInOrder)
{
    RecordingPTAppAPI object;
    // Offsets are measured from the interface part, the pointer a client holds, and not from the
    // recording class around it.
    ITNPTAppAPI* api = &object;
    // Converting to const void* keeps the address that the cast or accessor produced, so the
    // subtraction gives the position of that part in bytes.
    const auto offset = [api](const void* part) {
        return static_cast<const char*>(part) - reinterpret_cast<const char*>(api);
    };
    // Signed like the pointer difference it is compared with. With 8-byte pointers the six parts
    // start at 0, 8, 16, 24, 32 and 40.
    const ptrdiff_t table = sizeof(void*);
    EXPECT_EQ(offset(static_cast<ITNPTAppPrimaryAPI*>(api)), 0 * table);
    EXPECT_EQ(offset(api->uiCommandLog()), 1 * table);
    EXPECT_EQ(offset(api->meetingOperations()), 2 * table);
    // The unused part still has to keep its place: without it the account operations would move
    // from the fifth position to the fourth.
    EXPECT_EQ(offset(static_cast<ITNPTAppUnusedAPI*>(api)), 3 * table);
    EXPECT_EQ(offset(api->accountOperations()), 4 * table);
    EXPECT_EQ(offset(api->schedulingOperations()), 5 * table);
    // Six table pointers and nothing else, 48 bytes on a 64-bit platform, so the interface has no
    // data members. One placed behind the tables would leave the offsets above intact and be
    // noticed here.
    EXPECT_EQ(sizeof(ITNPTAppAPI), 6 * sizeof(void*));
}

TEST(ITNPTAppAPITest, EachTableReachesItsOwnOperations)
{
    RecordingPTAppAPI object;
    ITNPTAppAPI* api = &object;
    const Qor::CStringT<char> empty;

    api->RegisterSink(nullptr);
    api->uiCommandLog()->IconTray(1, empty);
    api->uiCommandLog()->CallingWindow(2, empty);
    api->accountOperations()->RegisterUserServiceSink(nullptr);
    api->accountOperations()->GetUserService();
    api->schedulingOperations()->IsScheduleMeetingSupported();

    // The whole sequence is compared, so a missing, repeated or reordered call fails just like one
    // that reached the wrong table.
    const std::vector<std::string> expected {
        "primary.RegisterSink", "log.IconTray", "log.CallingWindow",
        "account.RegisterUserServiceSink", "account.GetUserService", "schedule.IsScheduleMeetingSupported",
    };
    EXPECT_EQ(object.calls, expected);
}

TEST(ITNPTAppAPITest, ReservedSlotsAnswerZero)
{
    RecordingPTAppAPI object;
    ITNPTAppAPI* api = &object;
    // The recording class does not override these slots, so the zeros come from the classes
    // beneath it. A call that landed on a recorded operation returning a number would answer 1
    // instead.
    EXPECT_EQ(api->Reserved_0(), 0);
    EXPECT_EQ(api->Reserved_158(), 0);
    EXPECT_EQ(api->uiCommandLog()->UICmdReserved_1(), 0);
    EXPECT_EQ(api->meetingOperations()->MeetingReserved_4(), 0);
    EXPECT_EQ(api->accountOperations()->AccountReserved_3(), 0);
    EXPECT_EQ(api->schedulingOperations()->ScheduleReserved_0(), 0);
}

TEST(ITNPTAppAPITest, HelperSlots)
{
    // These interfaces have tables of their own. High slots cover much ground: an insertion
    // anywhere before IsH323Enabled would move it from 131 to 132. IVelaUserService begins
    // directly with its operations, so a virtual destructor declared ahead of them would push them
    // from 0 and 1 to 2 and 3.
    expectSlots({
        BUSINESS_SLOT(ITNPTMeetingHelper, ApplyMeetingDefaults, 11),
        BUSINESS_SLOT(ITNPTMeetingHelper, IsAlwaysUsePMI, 35),
        BUSINESS_SLOT(ITNPTMeetingHelper, SetAlwaysUsePMI, 36),
        BUSINESS_SLOT(ITNPTMeetingHelper, SetDefaultMeetingTopic, 54),
        BUSINESS_SLOT(ITTNPTUserProfile, IsAlwaysUsePMIEnabledOnWeb, 65),
        BUSINESS_SLOT(ITNMeetingItem, IsTelephonyOff, 85),
        BUSINESS_SLOT(ITNMeetingItem, IsH323Enabled, 131),
        BUSINESS_SLOT(ITNMeetingItem, GetCallOutCountries, 135),
        BUSINESS_SLOT(ITNPTBreakoutHelper, GetBOSessionName, 102),
        BUSINESS_SLOT(ITNPTBreakoutHelper, GetBOJoinReasonCode, 111),
        BUSINESS_SLOT(ITTNPTUserProfile, GetDefaultMeetingTopic, 97),
        BUSINESS_SLOT(IVelaUserService, GetSSOProviders, 0),
        BUSINESS_SLOT(IVelaUserService, FetchSSOSites, 1),
    });
}

TEST(ITNPTAppAPITest, RecordLayouts)
{
    // A const object without an initializer compiles only if the type provides its own defaults,
    // through a constructor or member initializers.
    const BossInfo boss;
    // The rows give the expected order in memory, so moving a field in the record means moving its
    // row as well.
    expectFieldsInOrder({
        BUSINESS_FIELD(boss, hostID),
        BUSINESS_FIELD(boss, email),
        BUSINESS_FIELD(boss, firstName),
        BUSINESS_FIELD(boss, lastName),
        BUSINESS_FIELD(boss, extra),
        BUSINESS_FIELD(boss, personalMeetingNumber),
    });
    const SSOProvider_s provider;
    expectFieldsInOrder({ BUSINESS_FIELD(provider, site), BUSINESS_FIELD(provider, name) });
}

// The caller hands the business layer a record of empty strings and 0.
TEST(ITNPTAppAPITest, FreshBossInfoIsEmpty)
{
    const BossInfo boss;
    EXPECT_TRUE(boss.hostID.IsEmpty());
    EXPECT_TRUE(boss.email.IsEmpty());
    EXPECT_TRUE(boss.extra.IsEmpty());
    // Built-in numbers have no default constructor; the 0 has to be set by the record itself.
    EXPECT_EQ(boss.personalMeetingNumber, 0);
}

} // namespace
