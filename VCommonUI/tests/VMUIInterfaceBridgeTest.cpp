/*
 * Checks the process-wide bridge through which modules call each other's targets without owning
 * them. A test registers a recording target for one side, calls through the handle that vmPTData()
 * or vmpMTData() returns, and then reads what the target wrote down. The bridge is shared by all
 * these tests, so a target left registered would be visible to the next one; this works out
 * because the bridge does not keep targets alive and each test's own pointers end with it.
 */
#include "VCommonUI/VMUIInterfaceBridge.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace {

// A module's target that records what reaches it and answers (4, 3) with YES.
class RecordingTarget : public base::Object, public VMUIInterfaceBridgeDataProtocol {
public:
    struct Call {
        int32_t type;
        int32_t subType;
        base::Value param;
    };

    static std::shared_ptr<RecordingTarget> create() { return std::shared_ptr<RecordingTarget>(new RecordingTarget()); }

    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) override
    {
        events.push_back({ type, subType, param });
    }
    // Gives a non-null answer for one pair alone, so a test can tell a forwarded query from the
    // null that an absent target yields.
    base::Value getEventValueForType(int32_t type, int32_t subType) override
    {
        return type == 4 && subType == 3 ? base::Value(true) : base::Value();
    }
    void deviceStatusChangedWithCmd(uint32_t cmd, uint32_t param, uint32_t handle) override
    {
        devices.push_back({ cmd, param, handle });
    }

    std::vector<Call> events;
    std::vector<std::vector<uint32_t>> devices;
};

class RecordingDeviceHelper : public VMExternalDeviceHelperProtocol {
public:
    void updateDefaultMicName(const std::string& micName) override { this->micName = micName; }
    void setDeviceMicMuted(bool muted) override { this->muted = muted; }
    bool isDeviceMicMuted() override { return muted; }
    bool isUsingExternalDevice() override { return true; }
    void setDeviceCallState(uint32_t state) override { callState = state; }
    void syncMeetingAudioStatus2Device() override { }

    std::string micName;
    bool muted { false };
    // Starts at a value other than the 1 that the test sets, so the change shows that the call
    // arrived.
    uint32_t callState { 2 };
};

class VMUIInterfaceBridgeTest : public base::test::PlatformTest {
protected:
    VMUIInterfaceBridge& bridge() { return *VMUIInterfaceBridge::sharedBridge(); }
};

// Relies on no target being registered at the start, which holds as long as earlier tests' targets
// have died with their owners.
TEST_F(VMUIInterfaceBridgeTest, CallsToAbsentTargetsDoNothingAndQueriesAnswerNil)
{
    EXPECT_FALSE(bridge().vmPTData());
    EXPECT_FALSE(bridge().vmpMTData());
    // The accessors return a handle and not a bare pointer, so a call with no target behind it is
    // dropped and callers need no null check of their own.
    bridge().vmPTData().eventChangedWithType(1, 0, base::Value(int64_t(5)));
    bridge().vmpMTData().eventChangedWithType(2, 2);
    bridge().vmpMTData().deviceStatusChangedWithCmd(1, 10, 7);
    EXPECT_TRUE(bridge().vmPTData().getEventValueForType(4, 3).isNull());
    EXPECT_TRUE(bridge().vmpMTData().getEventValueForType(3, 18).isNull());
    // These two accessors hand out plain pointers, so here the caller has to check for null before
    // calling through them.
    EXPECT_EQ(bridge().vmPMainWindowController(), nullptr);
    EXPECT_EQ(bridge().vmPExternalDeviceHelper(), nullptr);
}

TEST_F(VMUIInterfaceBridgeTest, EachSideReachesOnlyTheTargetItCalls)
{
    auto preMeeting = RecordingTarget::create();
    auto inMeeting = RecordingTarget::create();
    bridge().setVmPTData(preMeeting);
    bridge().setVmpMTData(inMeeting);

    // A dictionary is sent to show that a structured parameter arrives equal to what was passed
    // in.
    base::Dictionary tip { { "Param_ConfPoppingUpTipMessage", base::Value("Unmute?") },
                           { "Param_ConfPoppingUpTipType", base::Value(uint32_t(3)) } };
    bridge().vmpMTData().eventChangedWithType(2, 2, base::Value(tip));
    bridge().vmpMTData().deviceStatusChangedWithCmd(1, 10, 42);
    // Leaves out the parameter, which must reach the target as a null value and not be skipped.
    bridge().vmPTData().eventChangedWithType(9, 10);

    ASSERT_EQ(inMeeting->events.size(), 1u);
    EXPECT_EQ(inMeeting->events[0].type, 2);
    EXPECT_EQ(inMeeting->events[0].subType, 2);
    EXPECT_EQ(inMeeting->events[0].param, base::Value(tip));
    EXPECT_EQ(inMeeting->devices, (std::vector<std::vector<uint32_t>> { { 1, 10, 42 } }));
    ASSERT_EQ(preMeeting->events.size(), 1u);
    EXPECT_EQ(preMeeting->events[0].type, 9);
    EXPECT_TRUE(preMeeting->events[0].param.isNull());
    // The device command went to the other side, so nothing may have leaked across.
    EXPECT_TRUE(preMeeting->devices.empty());
    // The same query that answers null without a target now returns the target's own answer, while
    // an unknown pair still gives null.
    EXPECT_EQ(bridge().vmPTData().getEventValueForType(4, 3), base::Value(true));
    EXPECT_TRUE(bridge().vmPTData().getEventValueForType(6, 13).isNull());
}

TEST_F(VMUIInterfaceBridgeTest, TargetsAreNotRetainedAndCanBeCleared)
{
    auto inMeeting = RecordingTarget::create();
    bridge().setVmpMTData(inMeeting);
    EXPECT_EQ(bridge().vmpMTData().get(), inMeeting);
    bridge().setVmpMTData(nullptr);
    EXPECT_FALSE(bridge().vmpMTData());

    // The temporary shared pointer is the sole owner and dies at the end of this statement, so the
    // handle is already empty on the next line.
    bridge().setVmPTData(RecordingTarget::create()); // nobody else holds it
    EXPECT_FALSE(bridge().vmPTData());
    bridge().vmPTData().eventChangedWithType(1, 0);
}

TEST_F(VMUIInterfaceBridgeTest, AHeldTargetOutlivesItsOwnerForTheCallInProgress)
{
    auto target = RecordingTarget::create();
    bridge().setVmPTData(target);
    // The handle owns a strong reference for as long as it lives, unlike the bridge itself. That
    // keeps a target from being destroyed in the middle of a call.
    auto held = bridge().vmPTData();
    std::weak_ptr<RecordingTarget> watched = target;
    // Drops the test's reference, which leaves the handle as the one thing keeping the target
    // alive.
    target.reset();
    held.eventChangedWithType(5, 0);
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(watched.lock()->events.size(), 1u);
}

TEST_F(VMUIInterfaceBridgeTest, HoldsTheMainWindowControllerAndTheHeadsetHelperWithoutOwningThem)
{
    auto controller = RecordingTarget::create();
    auto helper = std::make_shared<RecordingDeviceHelper>();
    bridge().setVmPMainWindowController(controller);
    bridge().setVmPExternalDeviceHelper(helper);

    EXPECT_EQ(bridge().vmPMainWindowController(), controller);
    bridge().vmPExternalDeviceHelper()->setDeviceCallState(1);
    bridge().vmPExternalDeviceHelper()->updateDefaultMicName("Headset");
    EXPECT_EQ(helper->callState, 1u);
    EXPECT_EQ(helper->micName, "Headset");

    // With the last owners gone, both accessors must turn to null instead of leaving dangling
    // pointers.
    controller.reset();
    helper.reset();
    EXPECT_EQ(bridge().vmPMainWindowController(), nullptr);
    EXPECT_EQ(bridge().vmPExternalDeviceHelper(), nullptr);
}

TEST_F(VMUIInterfaceBridgeTest, IsOneObjectPerProcess)
{
    EXPECT_EQ(VMUIInterfaceBridge::sharedBridge(), VMUIInterfaceBridge::sharedBridge());
}

} // namespace
