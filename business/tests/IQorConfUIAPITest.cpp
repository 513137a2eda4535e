/*
 * Pins the binary shape of the meeting sink interface: which virtual-table slot an operation
 * occupies, where the second table lies inside the object, and where the fields of the records
 * passed to it are placed. A small sink with one override supplies the object, so calls made on it
 * reach either that override or the default answers of the interface. A virtual function added or
 * moved in the middle of the interface shows up here as shifted slot numbers. The record layouts
 * are checked while compiling, the rest when the tests run.
 */
#include <cstddef>
#include <memory>

#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IQorConfUIAPI.h"

using business::test::expectSlots;

namespace {

// Since the class can be created with this one override, none of the other operations is pure
// virtual. The test of default answers relies on them staying that way: a further override here
// could change an answer listed there.
class TestConfSink : public IQorConfUIAPI {
public:
    int AskToLeave(uint32_t value) override
    {
        // Keeps the latest value and answers 1 whatever came in, so the stored value tells which
        // call arrived last.
        askedToLeave = value;
        return 1;
    }

    // Starts at 0, so a call has to pass some other value to be noticed.
    uint32_t askedToLeave { 0 };
};

// Slots 0 to 3 are the device-status table the sink shares with its first
// base, 4 and 5 the destructor's two entries, so the sink's own operations
// start at 6; the table ends at 69.
TEST(IQorConfUIAPITest, EverySlotOfTheSink)
{
    // Slots are numbered in declaration order, so an insertion moves what follows: a new virtual
    // function between 26 and 27 would put OnChatMessage at 28 and OnPTLoginSuccess at 70. The
    // Reserved entries hold places and must stay even if nobody calls them. The jump from 3 to 6
    // follows the Itanium C++ ABI, where a virtual destructor has one entry that destroys the
    // object and one that also frees it.
    expectSlots({
        BUSINESS_SLOT(IQorConfUIAPI, OnDeviceStatusChanged, 0),
        BUSINESS_SLOT(IQorConfUIAPI, OnDeviceLevelChanged, 1),
        BUSINESS_SLOT(IQorConfUIAPI, DeviceUIReserved_2, 2),
        BUSINESS_SLOT(IQorConfUIAPI, DeviceUIReserved_3, 3),
        BUSINESS_SLOT(IQorConfUIAPI, OnUserEvent, 6),
        BUSINESS_SLOT(IQorConfUIAPI, OnRosterEvent, 7),
        BUSINESS_SLOT(IQorConfUIAPI, OnConfStatusEvent, 8),
        BUSINESS_SLOT(IQorConfUIAPI, OnMeetingStartupEvent, 9),
        BUSINESS_SLOT(IQorConfUIAPI, OnCameraControlEvent, 10),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_11, 11),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_12, 12),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_13, 13),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_14, 14),
        BUSINESS_SLOT(IQorConfUIAPI, OnInvitationSent, 15),
        BUSINESS_SLOT(IQorConfUIAPI, OnConfResultCode, 16),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_17, 17),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_18, 18),
        BUSINESS_SLOT(IQorConfUIAPI, ShowMeetingUI, 19),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_20, 20),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_21, 21),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_22, 22),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_23, 23),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_24, 24),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_25, 25),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_26, 26),
        BUSINESS_SLOT(IQorConfUIAPI, OnChatMessage, 27),
        BUSINESS_SLOT(IQorConfUIAPI, OnChatFileSent, 28),
        BUSINESS_SLOT(IQorConfUIAPI, OnChatFileProgress, 29),
        BUSINESS_SLOT(IQorConfUIAPI, OnChatFileStateChanged, 30),
        BUSINESS_SLOT(IQorConfUIAPI, OnClosedCaptionMessage, 31),
        BUSINESS_SLOT(IQorConfUIAPI, OnClosedCaptionRealtime, 32),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_33, 33),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_34, 34),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_35, 35),
        BUSINESS_SLOT(IQorConfUIAPI, OnSharedWindowStateChanged, 36),
        BUSINESS_SLOT(IQorConfUIAPI, OnAnnotationStateChanged, 37),
        BUSINESS_SLOT(IQorConfUIAPI, OnAnnotationObjectChanged, 38),
        BUSINESS_SLOT(IQorConfUIAPI, OnConfirmMeetingInfo, 39),
        BUSINESS_SLOT(IQorConfUIAPI, OnConfirmPasswordValidateResult, 40),
        BUSINESS_SLOT(IQorConfUIAPI, OnConfirmMeetingStatus, 41),
        BUSINESS_SLOT(IQorConfUIAPI, OnPTUserLogin, 42),
        BUSINESS_SLOT(IQorConfUIAPI, GetUserPicture, 43),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_44, 44),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_45, 45),
        BUSINESS_SLOT(IQorConfUIAPI, OnWebinarNeedRegister, 46),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_47, 47),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_48, 48),
        BUSINESS_SLOT(IQorConfUIAPI, OnCastrelCheckUpdate, 49),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_50, 50),
        BUSINESS_SLOT(IQorConfUIAPI, OnPTSIPStatusChanged, 51),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_52, 52),
        BUSINESS_SLOT(IQorConfUIAPI, OnSupportCenterRemoteControlRequest, 53),
        BUSINESS_SLOT(IQorConfUIAPI, OnSupportCenterRemoteControlResponse, 54),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_55, 55),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_56, 56),
        BUSINESS_SLOT(IQorConfUIAPI, OnMyVideoDeviceRunStarted, 57),
        BUSINESS_SLOT(IQorConfUIAPI, OnVirtualBackgroundImageDownloaded, 58),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_59, 59),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_60, 60),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_61, 61),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_62, 62),
        BUSINESS_SLOT(IQorConfUIAPI, OnLowSpeakerVolumeDetected, 63),
        BUSINESS_SLOT(IQorConfUIAPI, Reserved_64, 64),
        BUSINESS_SLOT(IQorConfUIAPI, OnCloudStorageInfo, 65),
        BUSINESS_SLOT(IQorConfUIAPI, OnCloudRecordStorageChecked, 66),
        BUSINESS_SLOT(IQorConfUIAPI, OnAudioButtonUpdate, 67),
        BUSINESS_SLOT(IQorConfUIAPI, AskToLeave, 68),
        BUSINESS_SLOT(IQorConfUIAPI, OnPTLoginSuccess, 69),
    });
}

TEST(IQorConfUIAPITest, EditionHookTable)
{
    // AskToLeave is slot 1 here but 68 in the sink's own table. A caller holding a pointer to this
    // part counts from this table's start, so the two numbers cannot be exchanged.
    expectSlots({
        BUSINESS_SLOT(IQorConfUIAPIPso, PsoReserved_0, 0),
        BUSINESS_SLOT(IQorConfUIAPIPso, AskToLeave, 1),
    });
}

// The host finds the sink by its first part; the edition-hook table is the
// object's second part.
TEST(IQorConfUIAPITest, EditionHookTableIsTheSecondPartOfTheSink)
{
    TestConfSink sink;
    IQorConfUIAPI* api = &sink;
    // Character pointers make the distances below count in bytes.
    const auto* base = reinterpret_cast<const char*>(api);
    EXPECT_EQ(reinterpret_cast<const char*>(static_cast<IQorDeviceUIAPI*>(api)), base);
    // The static_cast moves the pointer to the base part, where a reinterpret_cast alone would
    // keep the address unchanged. A distance of one pointer, 8 bytes on a 64-bit platform, means
    // that the first part holds its table pointer and no data; a member added to that base would
    // push the hook table further back.
    EXPECT_EQ(reinterpret_cast<const char*>(static_cast<IQorConfUIAPIPso*>(api)), base + sizeof(void*));
}

// Asking to leave through the edition-hook table is the same operation as
// the sink's slot 68.
TEST(IQorConfUIAPITest, AskToLeaveAnswersBothTables)
{
    TestConfSink sink;
    // The call enters with a pointer to the second part, which has to be adjusted back to the
    // whole object before the override runs. Reading the value from the sink itself shows that it
    // did.
    EXPECT_EQ(static_cast<IQorConfUIAPIPso&>(sink).AskToLeave(1), 1);
    EXPECT_EQ(sink.askedToLeave, 1u);
    // A value other than the 1 already stored, so the first call cannot pass for this one.
    EXPECT_EQ(static_cast<IQorConfUIAPI&>(sink).AskToLeave(2), 1);
    EXPECT_EQ(sink.askedToLeave, 2u);
}

// Until the module overrides a slot it answers what it answers while the
// meeting is being left; the unnamed slots answer their fixed constants.
TEST(IQorConfUIAPITest, SlotsAnswerNothingHappenedUntilOverridden)
{
    TestConfSink sink;
    IQorConfUIAPI& s = sink;
    IQorConfUIAPIPso& pso = sink;
    const Qor::CStringT<char> text("x");
    uint32_t size = 0;
    // The calls are made while the array is filled, in the order written; the loop afterwards
    // compares stored answers. There is no common default: slots 11 to 14 answer 1 while 25 and 26
    // answer 0, so a new case needs its slot's own constant. AskToLeave is left out because the
    // test sink overrides it.
    struct Case {
        const char* slot;
        int result;
        int expected;
    } cases[] = {
        { "0 device status", s.OnDeviceStatusChanged(0, 0, 0), 1 },
        { "1", s.OnDeviceLevelChanged(0, 0, 0), 1 },
        { "2", s.DeviceUIReserved_2(), 1 },
        { "6 user event", s.OnUserEvent(1, 2), 1 },
        { "7 roster", s.OnRosterEvent(2, nullptr, 0), 0 },
        { "8 status", s.OnConfStatusEvent(8, 0), 0 },
        { "9 start-up", s.OnMeetingStartupEvent(3, 0), 0 },
        { "10 camera control", s.OnCameraControlEvent(11, nullptr, 0), 0 },
        { "11", s.Reserved_11(), 1 },
        { "12", s.Reserved_12(), 1 },
        { "13", s.Reserved_13(), 1 },
        { "14", s.Reserved_14(), 1 },
        { "15 invitation sent", s.OnInvitationSent(text), 0 },
        { "18", s.Reserved_18(), 1 },
        { "19 show UI", s.ShowMeetingUI(true), 0 },
        { "20", s.Reserved_20(), 1 },
        { "21", s.Reserved_21(), 1 },
        { "22", s.Reserved_22(), 1 },
        { "23", s.Reserved_23(), 1 },
        { "24", s.Reserved_24(), 1 },
        { "25", s.Reserved_25(), 0 },
        { "26", s.Reserved_26(), 0 },
        { "27 chat", s.OnChatMessage(text), 0 },
        { "33", s.Reserved_33(), 0 },
        { "43 picture", s.GetUserPicture(1, nullptr, &size), 1 },
        { "47", s.Reserved_47(), 0 },
        { "56", s.Reserved_56(), 0 },
        { "pso 0", pso.PsoReserved_0(), 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.slot;
    // The picture slot's answer of 1 does not mean that data was delivered: the size passed to it
    // must still be 0.
    EXPECT_EQ(size, 0u);
}

TEST(IQorConfUIAPITest, DestroyedThroughTheSinkInterface)
{
    // The owning pointer has the interface type, so the reset deletes through IQorConfUIAPI. That
    // is defined only with a virtual destructor. Nothing is left to compare afterwards, so the
    // test passes by reaching its end.
    std::unique_ptr<IQorConfUIAPI> sink = std::make_unique<TestConfSink>();
    EXPECT_NE(sink.get(), nullptr);
    sink.reset();
}

// A roster list is an array of {user id, change code} pairs of 32-bit words.
static_assert(offsetof(QorRosterChange_s, userId) == 0);
static_assert(offsetof(QorRosterChange_s, changeCode) == 4);
// Without padding, entry n starts at byte 8 * n, so the third pair is found at byte 16.
static_assert(sizeof(QorRosterChange_s) == 8);

// Far-end camera control: the user id is word 1, the decline reason word 4.
static_assert(offsetof(CameraControlRecord_s, userId) == 4);
static_assert(offsetof(CameraControlRecord_s, declineReason) == 16);
// Five words of 4 bytes: word 4 starts at 4 * 4 = 16 and is the last.
static_assert(sizeof(CameraControlRecord_s) == 20);

// Cloud storage: two 64-bit sizes, an unread word, the may-exceed word.
static_assert(offsetof(CloudStorageInfo_s, totalSize) == 0);
static_assert(offsetof(CloudStorageInfo_s, usedSize) == 8);
// Has to stay although it is unread: without it mayExceedStorage would slide from 20 to 16.
static_assert(offsetof(CloudStorageInfo_s, reserved) == 16);
static_assert(offsetof(CloudStorageInfo_s, mayExceedStorage) == 20);
// 8 + 8 + 4 + 4 = 24, a multiple of 8, so no padding follows the last word.
static_assert(sizeof(CloudStorageInfo_s) == 24);

} // namespace
