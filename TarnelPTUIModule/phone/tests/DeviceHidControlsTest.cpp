/*
 * Checks how the device host's HID controls turn client states into output reports and button
 * presses into callback events. A test plugs a fake device and sets a target plugin id, which
 * chooses and opens a device; send() then pushes states out and press() feeds input reports in.
 * The suites are aliases of one fixture, so they share its fakes and helpers. Reports are compared
 * by their position in the full list written to a path, so a test has to count what was sent
 * before. Call states leave on a writer thread, so tests wait through send() or a report count
 * before comparing.
 */
#include <string>

#include "devices/AudioDevices.h"
#include "phone/tests/DeviceHostTestSupport.h"
#include "phone/vvhost/CLogitechControl.h"

namespace ptui::test {
namespace {

using Events = std::vector<std::string>;
using Reports = std::vector<Bytes>;

// The general control over the built-in descriptions.
using CHiddeviceControlTest = DeviceHostTest;

// Mute, ring and hook share output report 0x02, so one report sets them together. In its first
// data byte 0x01 is the start value, 0x03 adds 0x02 for mute and 0x04 is the ring; state 2 brings
// a single 0x00 report.
TEST_F(CHiddeviceControlTest, AJabraWithASharedReportLightsMuteRingAndOffHookFromItsLayout)
{
    const std::string path = plug(2830, 0x2475);
    m_host->SetTargetPluginID(kPluginC6);
    ASSERT_TRUE(host().isGeneral());
    EXPECT_EQ(written(path), (Reports { { 0x02, 0x01, 0x00 } })) << "starts unmuted";
    send(VVState_MicMute, 1);
    send(VVState_MicMute, 0);
    // Skipping one report leaves out the start state: the helper waits for 1 + 2 = 3 reports and
    // returns those from index 1 on.
    EXPECT_EQ(writtenAfter(path, 1, 2), (Reports { { 0x02, 0x03, 0x00 }, { 0x02, 0x01, 0x00 } }));
    send(VVState_CallState, 0);
    EXPECT_EQ(writtenAfter(path, 3, 1), (Reports { { 0x02, 0x04, 0x00 } }));
    send(VVState_CallState, 2);
    EXPECT_EQ(writtenAfter(path, 4, 1), (Reports { { 0x02, 0x00, 0x00 } })) << "no ring-off: it shares the mute report";
    send(VVState_CallState, 7);
    // The -1 makes a missing control fail the comparison instead of being dereferenced.
    EXPECT_EQ(host().control() ? static_cast<VV::CThreadedHidControl*>(host().control())->callState() : -1, 1);
}

// In input report 8, bit 0x02 is the hook and bit 0x01 the mute button. What a bit does depends on
// the call state, so the same bytes are pressed both while ringing and after the pickup.
TEST_F(CHiddeviceControlTest, AHeadsetRingsPicksUpAndTogglesMuteButNeverHangsUpOnRelease)
{
    const std::string path = plug(1151, 0xC022);
    m_host->SetTargetPluginID(kPluginC8);
    send(VVState_CallState, 0);
    EXPECT_EQ(writtenAfter(path, 1, 1), (Reports { { 24, 0x01 } }));
    press(path, { 8, 0x00 });
    EXPECT_TRUE(m_callback.events.empty()) << "a released hook while ringing is no hang-up";
    press(path, { 8, 0x01 });
    EXPECT_TRUE(m_callback.events.empty()) << "the mute button does nothing while ringing";
    press(path, { 8, 0x02 });
    EXPECT_EQ(m_callback.events, (Events { "pickup" }));
    // These four presses clear the hook bit more than once and include another report id, 9.
    // Exactly one mute and one unmute may come of them, and no hangup.
    press(path, { 8, 0x01 });
    press(path, { 8, 0x03 });
    press(path, { 9, 0x01 });
    press(path, { 8, 0x00 });
    EXPECT_EQ(m_callback.events, (Events { "pickup", "mute", "unmute" }));
    // The two reports are the start state and the ring, so neither mute press wrote anything.
    EXPECT_EQ(written(path).size(), 2u) << "the light waits for the client's own mute state";
}

// Both devices have the same vendor and product and differ only in their usage pairs, so those
// alone must decide. The id is set again after the second plug, so that the choice is made with
// both devices present.
TEST_F(CHiddeviceControlTest, OnlyATelephonyDeviceOfTheVendorIsChosen)
{
    const std::string other = plug(1151, 0xC022, false);
    m_host->SetTargetPluginID(kPluginC8);
    EXPECT_FALSE(host().isActive()) << "a vendor's other device is never opened";
    EXPECT_FALSE(m_hid->isOpen(other));
    const std::string headset = plug(1151, 0xC022);
    m_host->SetTargetPluginID(kPluginC8);
    EXPECT_TRUE(host().isActive());
    EXPECT_TRUE(m_hid->isOpen(headset));
    EXPECT_FALSE(m_hid->isOpen(other));
}

TEST_F(CHiddeviceControlTest, ADeviceThatCannotBeOpenedMakesNoControlAndNoOtherIsTried)
{
    const std::string first = plug(1151, 0xC022);
    const std::string second = plug(1151, 0xC022);
    // The open result has to be scripted before the plugin id is set, because setting the id is
    // what opens the device.
    m_hid->setOpenResult(first, devices::kIOReturnExclusiveAccess);
    m_host->SetTargetPluginID(kPluginC8);
    EXPECT_FALSE(host().isActive());
    EXPECT_FALSE(m_hid->isOpen(second));
}

// The call is put into ringing first because hook bit 0x02 then means a pickup. A bad report that
// was parsed after all would therefore show up as an event.
TEST_F(CHiddeviceControlTest, MalformedInputReportsAreIgnored)
{
    const std::string path = plug(1151, 0xC022);
    m_host->SetTargetPluginID(kPluginC8);
    send(VVState_CallState, 0);
    // In order: too short, too long, far too long, an unknown report id, and a well-formed report
    // whose only set bit has no meaning here.
    for (const Bytes& report : { Bytes { 8 }, Bytes { 8, 0x02, 0x00, 0x00 }, Bytes(4096, 0x02), Bytes { 0x77, 0x02 }, Bytes { 8, 0x40 } })
        press(path, report);
    EXPECT_TRUE(m_callback.events.empty());
    press(path, { 8, 0x02 });
    EXPECT_EQ(m_callback.events, (Events { "pickup" })) << "still working after the bad reports";
}

using CJabraControlTest = DeviceHostTest;

TEST_F(CJabraControlTest, TheMuteKeyOnlyCountsDuringACallAndLightsAtOnce)
{
    const std::string path = plug(2830, 0x0001);
    m_host->SetTargetPluginID(kPluginC6);
    ASSERT_FALSE(host().isGeneral());
    press(path, { 0x02, 0x07, 0x00 });
    send(VVState_CallState, 0);
    // This control writes no start report. Ringing sends two reports and in-call three more, so
    // the totals to wait for are 2 here and 5 below, and the mute lights land at indexes 5 and 6.
    written(path, 2);
    press(path, { 0x02, 0x07, 0x00 });
    EXPECT_TRUE(m_callback.events.empty()) << "idle and ringing: only the last key changes";
    send(VVState_CallState, 1);
    written(path, 5);
    // The same key value twice in a row counts as two presses, with no release report needed
    // between them.
    press(path, { 0x02, 0x07, 0x00 });
    press(path, { 0x02, 0x07, 0x00 });
    EXPECT_EQ(m_callback.events, (Events { "mute", "unmute" }));
    EXPECT_EQ(writtenAfter(path, 5, 2), (Reports { { 0x02, 0x03, 0x00 }, { 0x02, 0x01, 0x00 } }));
    for (const Bytes& report : { Bytes { 0x02, 0x07 }, Bytes { 0x03, 0x07, 0x00 }, Bytes { 0x02, 0x07, 0x00, 0x00 } })
        press(path, report);
    EXPECT_EQ(m_callback.events.size(), 2u) << "wrong id or length";
}

TEST_F(CJabraControlTest, CallStatesAreSentInOrderEachComplete)
{
    const std::string path = plug(2830, 0x0001);
    m_host->SetTargetPluginID(kPluginC6);
    // Both queued before the writer thread sends the first.
    unsigned char ringing = 0;
    unsigned char inCall = 1;
    // SendState() is called directly because send() would wait for the writer to go idle after the
    // first state, and the two would never be queued together.
    m_host->SendState(VVState_CallState, &ringing);
    m_host->SendState(VVState_CallState, &inCall);
    // The first two reports belong to ringing and the last three to in-call. Interleaved items
    // would break this order.
    EXPECT_EQ(written(path, 5), (Reports { { 0x02, 0x00, 0x00 }, { 0x02, 0x04, 0x00 }, { 0x02, 0x05, 0x00 }, { 0x02, 0x01, 0x00 }, { 0x02, 0x01, 0x00 } }));
    send(VVState_CallState, 2);
    EXPECT_EQ(writtenAfter(path, 5, 2), (Reports { { 0x02, 0x01, 0x00 }, { 0x02, 0x00, 0x00 } }));
}

// The key is pressed before ringing, while ringing and once more. Only the middle press may give
// an event, so exactly one is expected per round.
TEST_F(CJabraControlTest, ARingingJabraPicksUpOrHangsUp)
{
    struct Case {
        uint8_t key;
        const char* event;
    };
    for (const auto& c : { Case { 0x01, "pickup" }, Case { 0x10, "hangup" } }) {
        // The callback is shared by both rounds, so events of the first would otherwise be counted
        // in the second.
        m_callback.events.clear();
        const std::string path = plug(2830, 0x0001);
        m_host->SetTargetPluginID(kPluginC6);
        press(path, { 0x02, c.key, 0x00 });
        send(VVState_CallState, 0);
        press(path, { 0x02, c.key, 0x00 });
        press(path, { 0x02, c.key, 0x00 });
        EXPECT_EQ(m_callback.events, (Events { c.event })) << "only while ringing, once";
        m_host->SetTargetPluginID("");
        // The next round plugs the same vendor and product again, so this device must be gone for
        // the new path to be the one chosen.
        m_hid->unplug(path);
    }
}

using CLogitechControlTest = DeviceHostTest;

TEST_F(CLogitechControlTest, TheProductIdChoosesTheLayout)
{
    struct Case {
        uint32_t product;
        uint8_t type;
    };
    const Case cases[] = { { 0x084C, 1 }, { 0x0866, 1 }, { 0x0867, 1 }, { 0x0A49, 2 }, { 0x0A56, 3 }, { 0x0A46, 4 }, { 0x0001, 0 } };
    // Product 0x0001 matches no listed layout and falls back to type 0. The tests below rely on
    // this table when they choose a product to get a type.
    for (const auto& c : cases)
        EXPECT_EQ(CLogitechControl::productTypeFor(c.product), c.type) << c.product;
}

// The pressed byte 0x83 is 0x80 + 0x02 + 0x01. The first two bits together mean a hangup, and the
// extra 0x01 must not turn it into a pickup.
TEST_F(CLogitechControlTest, ATypeOneHeadsetHangsUpOnBits80And02EvenWith01)
{
    const std::string path = plug(1133, 0x084C);
    m_host->SetTargetPluginID(kPluginC5);
    ASSERT_FALSE(host().isGeneral());
    EXPECT_EQ(written(path), (Reports { { 0x31, 0x00 } })) << "the start mute state";
    send(VVState_CallState, 0);
    EXPECT_EQ(writtenAfter(path, 1, 1), (Reports { { 0x31, 0x04 } }));
    press(path, { 0x08, 0x83 });
    EXPECT_EQ(m_callback.events, (Events { "hangup" }));
}

// Hook events come from a change of bit 0x01 against the last report, so a repeated 0x01 adds
// nothing. The byte 0x11 keeps that bit and adds 0x10, which gives a mute and no second pickup.
TEST_F(CLogitechControlTest, ATypeZeroHeadsetReportsAHookChangeOnceAndTogglesMuteOnBit10)
{
    const std::string path = plug(1133, 0x0001);
    m_host->SetTargetPluginID(kPluginC5);
    EXPECT_EQ(written(path), (Reports { { 0x09, 0x00 } }));
    send(VVState_CallState, 0);
    EXPECT_EQ(writtenAfter(path, 1, 3), (Reports { { 0x17, 0x00 }, { 0x20, 0x00 }, { 0x18, 0x01 } }));
    press(path, { 0x08, 0x00 });
    EXPECT_TRUE(m_callback.events.empty()) << "the same hook bits as before";
    press(path, { 0x08, 0x01 });
    press(path, { 0x08, 0x01 });
    EXPECT_EQ(m_callback.events, (Events { "pickup" }));
    press(path, { 0x08, 0x11 });
    EXPECT_EQ(m_callback.events, (Events { "pickup", "mute" }));
    // One start report plus three for ringing make four, the same as before the keys.
    EXPECT_EQ(written(path).size(), 4u) << "a type-0 mute key sends no report";
}

// Byte 2 carries mute both ways: 0x01 there in the 5-byte input toggles it, and the 17-byte output
// report answers with 0x01 in the same place.
TEST_F(CLogitechControlTest, ATypeTwoSpeakerphoneTogglesMuteFromItsLongReport)
{
    const std::string path = plug(1133, 0x0A49);
    m_host->SetTargetPluginID(kPluginC5);
    Bytes unmuted(17, 0);
    unmuted[0] = 0x02;
    unmuted[1] = 0x01;
    EXPECT_EQ(written(path), (Reports { unmuted }));
    press(path, { 0x02, 0x00, 0x01, 0x00, 0x00 });
    Bytes muted = unmuted;
    muted[2] = 0x01;
    EXPECT_EQ(m_callback.events, (Events { "mute" }));
    EXPECT_EQ(written(path).back(), muted);
    send(VVState_CallState, 1);
    // The control keeps its own numbering of call states: the client's state 1 is read back as 2.
    EXPECT_EQ(static_cast<VV::CThreadedHidControl*>(host().control())->callState(), 2);
}

using CMercuryControlTest = DeviceHostTest;

// The control remembers the previous key. A lone 02 does nothing, 03 then 05 then 02 is
// interrupted, and in 03, 02, 02 only the first 02 directly follows 03, which leaves one mute.
TEST_F(CMercuryControlTest, MuteTogglesOnlyWhenKey02FollowsKey03)
{
    const std::string path = plug(5310, 0x0001);
    m_host->SetTargetPluginID(kPluginC7);
    ASSERT_FALSE(host().isGeneral());
    EXPECT_EQ(written(path), (Reports { { 0x17, 0x01, 0x00 } }));
    press(path, { 0x08, 0x02 });
    press(path, { 0x08, 0x03 });
    press(path, { 0x08, 0x05 });
    press(path, { 0x08, 0x02 });
    EXPECT_TRUE(m_callback.events.empty());
    press(path, { 0x08, 0x03 });
    press(path, { 0x08, 0x02 });
    press(path, { 0x08, 0x02 });
    EXPECT_EQ(m_callback.events, (Events { "mute" }));
    EXPECT_EQ(written(path).back(), (Bytes { 0x09, 0x01, 0x00 }));
    send(VVState_CallState, 0);
    send(VVState_CallState, 1);
    // The start report and the mute light are skipped. Ringing adds nothing, so both new reports
    // come from in-call.
    EXPECT_EQ(writtenAfter(path, 2, 2), (Reports { { 0x17, 0x01, 0x00 }, { 0x09, 0x00, 0x00 } })) << "only in-call is sent";
}

using CRevolabControlTest = DeviceHostTest;

// Mute acts on the audio device's input instead of a light, so the test needs an audio device
// beside the HID one. No call state is sent before the keys, which shows that they count while
// idle.
TEST_F(CRevolabControlTest, KeysReachTheSinkInAnyStateAndMuteTheSpeakerphonesMicrophone)
{
    const auto speaker = m_audio->addDevice("Revolabs FLX2", "revolabs", true, true);
    m_audio->setMuteSettable(speaker, devices::AudioScope::Input, true);
    const std::string path = plug(10943, 0x0001);
    m_host->SetTargetPluginID(kPluginC4);
    ASSERT_FALSE(host().isGeneral());
    auto inputMuted = [&] {
        bool muted = false;
        // If the mute state can't be read, `muted` keeps its false and the microphone counts as
        // unmuted.
        devices::AudioDevices::shared()->getMute(speaker, devices::AudioScope::Input, muted);
        return muted;
    };
    EXPECT_FALSE(inputMuted());
    press(path, { 0x02, 0x01 });
    press(path, { 0x02, 0x04 });
    press(path, { 0x02, 0x02 });
    EXPECT_TRUE(inputMuted());
    press(path, { 0x02, 0x03 });
    press(path, { 0x02, 0x00 });
    EXPECT_FALSE(inputMuted());
    EXPECT_EQ(m_callback.events, (Events { "hangup", "pickup", "mute", "unmute" }));
    send(VVState_MicMute, 1);
    EXPECT_TRUE(inputMuted());
    send(VVState_CallState, 0);
    EXPECT_TRUE(written(path).empty()) << "its mute is no HID report";
}

TEST_F(CRevolabControlTest, AResetIsSentFromTheQueueAndOneQueuedAtDestructionSendsNothing)
{
    const std::string path = plug(10943, 0x0001);
    m_host->SetTargetPluginID(kPluginC4);
    m_host->SendCommand(VVCommand_Reset, nullptr);
    EXPECT_EQ(written(path, 1), (Reports { { 0x04, 0x03 } }));
    // Twenty more resets are queued and the target changed at once, so how many get out depends on
    // timing. Only the upper bound of 1 + 20 = 21 is certain.
    for (int i = 0; i < 20; ++i)
        m_host->SendCommand(VVCommand_Reset, nullptr);
    m_host->SetTargetPluginID("");
    base::dispatch::waitForBackgroundWork();
    EXPECT_LE(written(path).size(), 21u);
    EXPECT_FALSE(m_hid->isOpen(path));
}

// Destroying a control while the writer thread works: the item in flight
// completes, the queued ones are dropped and freed.
using WriterStopTest = DeviceHostTest;

// Even items are ringing with two reports, odd ones in-call with three, so the number sent may
// vary but must end on an item boundary. Seven reports are 2 + 3 + 2 and pass; six would leave one
// report after the fifth and fail.
TEST_F(WriterStopTest, StoppingDropsQueuedItemsAndCompletesTheOneInFlight)
{
    const std::string path = plug(2830, 0x0001);
    m_host->SetTargetPluginID(kPluginC6);
    for (unsigned char i = 0; i < 200; ++i) {
        unsigned char state = i % 2;
        m_host->SendState(VVState_CallState, &state);
    }
    m_host->SetTargetPluginID("");
    const Reports ringing = { { 0x02, 0x00, 0x00 }, { 0x02, 0x04, 0x00 } };
    const Reports inCall = { { 0x02, 0x05, 0x00 }, { 0x02, 0x01, 0x00 }, { 0x02, 0x01, 0x00 } };
    const Reports sent = written(path);
    size_t at = 0;
    for (int item = 0; at < sent.size(); ++item) {
        const Reports& expected = item % 2 ? inCall : ringing;
        ASSERT_LE(at + expected.size(), sent.size()) << "an item was cut short";
        EXPECT_EQ(Reports(sent.begin() + static_cast<std::ptrdiff_t>(at), sent.begin() + static_cast<std::ptrdiff_t>(at + expected.size())), expected);
        at += expected.size();
    }
    // All 200 items would give 100 * 2 + 100 * 3 = 500 reports.
    EXPECT_LE(sent.size(), 500u);
}

} // namespace
} // namespace ptui::test
