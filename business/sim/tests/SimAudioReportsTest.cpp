// The simulated audio engine's own reports: a test sound ends by itself,
// levels come while a speaker is tested or a microphone captured, and
// devices plugged in or removed are announced, all to the device sink
// registered with the conference service.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "business/IQorAudioAPI.h"
#include "business/IQorDeviceUIAPI.h"
#include "sim/SimAudio.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

// Notes what it hears in one line per report.
class AudioReportSink : public IQorDeviceUIAPI {
public:
    // Joins the three numbers with bare commas, so status 1, param 3, handle 0 becomes "status
    // 1,3,0". The tests compare whole lines, so a change of format here breaks them.
    int OnDeviceStatusChanged(uint32_t status, uint32_t param, uint32_t handle) override
    {
        heard.push_back("status " + std::to_string(status) + "," + std::to_string(param) + "," + std::to_string(handle));
        return 1;
    }
    // The unnamed second argument is left out of the line, so no test here checks it. Zero for
    // isMicrophone is noted as the speaker.
    int OnDeviceLevelChanged(uint32_t level, uint32_t, int32_t isMicrophone) override
    {
        heard.push_back((isMicrophone ? "mic " : "speaker ") + std::to_string(level));
        return 1;
    }
    std::vector<std::string> heard;
};

// Gives id and name the same text, so one string is enough to name a device, as in the SelectMic
// call below.
QorDeviceInfo_s simAudioReportDevice(const char* id)
{
    QorDeviceInfo_s device;
    device.deviceId = QorString(id);
    device.deviceName = QorString(id);
    return device;
}

class SimAudioReportsTest : public test::BusinessTest {
protected:
    void SetUp() override
    {
        BusinessTest::SetUp();
        // The layer comes from the base fixture, so the sink can be registered only after its
        // SetUp.
        layer().confMgrAPI()->RegisterDeviceUISink(&sink);
    }
    SimAudio& audio() { return confApp().audio(); }
    // Counts equal lines, not prefixes: "speaker 40" does not count for "speaker 4".
    size_t countOf(const std::string& line) const { return static_cast<size_t>(std::count(sink.heard.begin(), sink.heard.end(), line)); }

    AudioReportSink sink;
};

TEST_F(SimAudioReportsTest, ATestSoundReportsItsLevelAndItsEndAfterItsLength)
{
    uint32_t handle = 0;
    ASSERT_EQ(audio().PlayTestRingtone(QorString("spk"), handle, 0), 1);
    EXPECT_TRUE(sink.heard.empty()) << "nothing within the module's call";
    advance(0.35);
    // Three levels by 0.35 fit one report every 0.1, at 0.1, 0.2 and 0.3.
    EXPECT_EQ(countOf("speaker 40"), 3u);
    advance(3.0);
    ASSERT_FALSE(sink.heard.empty());
    // The end arrives as status 0 with param 1 and the handle PlayTestRingtone wrote. It is the
    // last line, so the single closing "speaker 0" comes before it.
    EXPECT_EQ(sink.heard.back(), "status 0,1," + std::to_string(handle));
    EXPECT_EQ(countOf("speaker 0"), 1u);
    const size_t heard = sink.heard.size();
    advance(5);
    EXPECT_EQ(sink.heard.size(), heard) << "an ended sound reports nothing more";
}

TEST_F(SimAudioReportsTest, AStoppedOrRefusedSoundReportsNoEnd)
{
    uint32_t handle = 0;
    audio().PlayTestRingtone(QorString("spk"), handle, 0);
    audio().StopTestSound(handle + 1);
    EXPECT_TRUE(audio().reports().isPlayingTestSound()) << "another handle stops nothing";
    audio().StopTestSound(handle);
    // An answer of 0 makes the second sound a refused one. The first was stopped before any time
    // passed, so neither leaves even a level behind.
    audio().answers().set(&IQorAudioAPI::PlayTestRingtone, 0);
    audio().PlayTestRingtone(QorString("spk"), handle, 0);
    advance(10);
    EXPECT_TRUE(sink.heard.empty());
}

TEST_F(SimAudioReportsTest, ACapturedMicrophoneReportsItsLevelUntilStopped)
{
    audio().setMicLevel(63);
    ASSERT_EQ(audio().StartMicTestRecording(QorString("mic"), 1), 1);
    advance(0.25);
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "mic 63", "mic 63" }));
    audio().StopMicTestRecording();
    advance(1);
    EXPECT_EQ(sink.heard.size(), 2u);
}

TEST_F(SimAudioReportsTest, DevicesComingAndGoingAreAnnounced)
{
    audio().setMics({ simAudioReportDevice("built-in") });
    audio().SelectMic(QorString("built-in"), QorString("built-in"), 0);
    audio().plugDevice(true, simAudioReportDevice("usb"));
    audio().plugDevice(false, simAudioReportDevice("headset"));
    EXPECT_TRUE(sink.heard.empty()) << "announced later, on the main run loop";
    EXPECT_TRUE(audio().unplugDevice(true, QorString("built-in")));
    EXPECT_FALSE(audio().unplugDevice(true, QorString("nothing")));
    EXPECT_TRUE(audio().unplugDevice(false, QorString("headset")));
    runLoop().runPending();
    // In call order: status 1 is a microphone and 2 a speaker, param 1 is plugged in. Removing the
    // selected "built-in" gives 3, removing the headset, which was not selected, gives 0. The
    // failed removal of "nothing" adds no line.
    const std::vector<std::string> expected { "status 1,1,0", "status 2,1,0", "status 1,3,0", "status 2,0,0" };
    EXPECT_EQ(sink.heard, expected);
    std::vector<QorDeviceInfo_s> mics;
    audio().GetMicList(mics);
    ASSERT_EQ(mics.size(), 1u);
    EXPECT_EQ(mics[0].deviceId, QorString("usb"));
    EXPECT_EQ(mics[0].isSelected, 1) << "the one left takes over the removed device in use";
}

} // namespace
} // namespace sim
