// What the phone reads of the audio devices chosen for meetings.
#include <gtest/gtest.h>

#include "phone/VMSIPUtil.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimAudio.h"

namespace ptui::test {
namespace {

// The conference's audio interface is there while a meeting runs.
class VMSIPUtilTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        confApp().setMeetingRunning(true);
    }
    sim::SimAudio& audio() { return confApp().audio(); }
    // Made with the fixture, before SetUp starts the meeting. The tests therefore need the helper
    // to look up the audio interface when it is asked, not when it is created.
    std::shared_ptr<VMSIPUtil> util { VMSIPUtil::create() };
};

QorDeviceInfo_s device(const char* id, const char* name, int32_t selected)
{
    QorDeviceInfo_s info;
    info.deviceId = id;
    info.deviceName = name;
    info.isSelected = selected;
    return info;
}

TEST_F(VMSIPUtilTest, TheIdAndTheNameComeFromTheFirstSelectedDeviceThatHasThem)
{
    const struct {
        const char* what;
        std::vector<QorDeviceInfo_s> devices;
        const char* id;
        const char* name;
    } cases[] = {
        { "none selected", { device("a", "A", 0), device("b", "B", 0) }, "", "" },
        { "one selected", { device("a", "A", 0), device("b", "B", 1) }, "b", "B" },
        { "the first selected lacks an id", { device("", "A", 1), device("b", "B", 1) }, "b", "A" },
        { "the first selected lacks a name", { device("a", "", 1), device("b", "B", 1) }, "a", "B" },
        { "no devices", {}, "", "" },
    };
    for (const auto& c : cases) {
        audio().setSpeakers(c.devices);
        // Speakers and microphones get the same list, so one expected pair serves all four
        // getters.
        audio().setMics(c.devices);
        EXPECT_EQ(util->selectedSpeakerID(), c.id) << c.what;
        EXPECT_EQ(util->selectedSpeakerName(), c.name) << c.what;
        EXPECT_EQ(util->selectedMicID(), c.id) << c.what;
        EXPECT_EQ(util->selectedMicName(), c.name) << c.what;
    }
}

TEST_F(VMSIPUtilTest, AnOptionIsOnOnlyWhenItReadsExactlyOne)
{
    const struct {
        int32_t value;
        bool fail;
        // The values 2 and -1 rule out a plain test for non-zero. In the last case the option does
        // hold 1, but the failing read makes it count as off.
        bool on;
    } cases[] = { { 1, false, true }, { 0, false, false }, { 2, false, false }, { -1, false, false }, { 1, true, false } };
    for (const auto& c : cases) {
        audio().setMicOptions(c.value, c.value);
        audio().setDeviceReadsFail(c.fail);
        EXPECT_EQ(util->isMicAGCEnabled(), c.on) << c.value << " " << c.fail;
        EXPECT_EQ(util->isMicAECEnabled(), c.on) << c.value << " " << c.fail;
    }
}

TEST_F(VMSIPUtilTest, VolumesAreReadWithFlagZeroAndAreZeroWhenUnreadable)
{
    // Both numbers are exact in a float, so they survive the widening to double unchanged, and
    // being different they would reveal a mix-up of speaker and microphone.
    audio().setVolumes(0.25f, 0.75f);
    EXPECT_DOUBLE_EQ(util->selectedSpeakerVolume(), 0.25);
    EXPECT_DOUBLE_EQ(util->selectedMicVolume(), 0.75);
    EXPECT_EQ(calls().last(&IQorAudioAPI::GetMicVolume).arg<0>(), 0);
    // The volumes set above are still in place, so the zeros come from the failed read and not
    // from the stored values.
    audio().setDeviceReadsFail(true);
    EXPECT_EQ(util->selectedSpeakerVolume(), 0.0);
    EXPECT_EQ(util->selectedMicVolume(), 0.0);
}

TEST_F(VMSIPUtilTest, WithoutTheAudioInterfaceEverythingIsEmpty)
{
    // The meeting goes on and just its audio part is taken away. The getters below cover the three
    // kinds of result: text, switch and number.
    confApp().setPartAvailable(sim::ConfPart::Audio, false);
    EXPECT_EQ(util->getAudioApi(), nullptr);
    EXPECT_EQ(util->selectedMicName(), "");
    EXPECT_FALSE(util->isMicAECEnabled());
    EXPECT_EQ(util->selectedMicVolume(), 0.0);
}

} // namespace
} // namespace ptui::test
