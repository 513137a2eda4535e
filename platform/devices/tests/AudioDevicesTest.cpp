/*
 * Checks the shared AudioDevices object against a fake backend, and the PulseAudio backend against
 * whatever server the machine runs. In the first group a test changes the fake, runs the pending
 * run loop work and compares the notifications recorded. The second group has one test for a
 * machine with a server and one for a machine without, and each skips itself in the other case.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "base/test/PlatformTest.h"
#include "devices/AudioDevices.h"
#include "devices/test/FakeAudioBackend.h"
#include "linux/PulseAudioBackend.h"

namespace devices {
namespace {

using test::FakeAudioBackend;

// Starts with three devices: a microphone that is the default input, speakers that are the default
// output, and a headset with both directions that is neither. Tests switch to the headset to cause
// a change.
class AudioDevicesTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Installed before the first call to AudioDevices::shared(), so the shared object works on
        // the fake.
        AudioBackend::setBackendForTesting(m_backend);
        m_builtInMic = m_backend->addDevice("Built-in Microphone", "mic.builtin", true, false);
        m_speakers = m_backend->addDevice("Built-in Speakers", "spk.builtin", false, true);
        m_headset = m_backend->addDevice("USB Speakerphone", "usb.speakerphone", true, true);
        m_backend->setDefault(AudioScope::Input, m_builtInMic);
        m_backend->setDefault(AudioScope::Output, m_speakers);
        ASSERT_NE(AudioDevices::shared(), nullptr);
        // Made last, and it listens for the four names the tests compare. A name missing here
        // would go unseen.
        m_posted = std::make_unique<base::test::NotificationRecorder>(std::vector<std::string> {
            kAudioDevicesDefaultInputDidChangeNotification, kAudioDevicesDefaultOutputDidChangeNotification,
            kAudioDevicesDeviceListDidChangeNotification, kAudioDevicesOutputVolumeDidChangeNotification });
    }

    void TearDown() override
    {
        // The recorder was made last and goes first, before the base class takes down its part.
        m_posted.reset();
        PlatformTest::TearDown();
    }

    std::shared_ptr<FakeAudioBackend> m_backend { std::make_shared<FakeAudioBackend>() };
    AudioDeviceID m_builtInMic {}, m_speakers {}, m_headset {};
    std::unique_ptr<base::test::NotificationRecorder> m_posted;
};

TEST_F(AudioDevicesTest, ChangingTheDefaultMicrophonePostsOneNoticeWithTheNewName)
{
    m_backend->setDefault(AudioScope::Input, m_headset);
    // The fake calls its handler inside setDefault, so an empty recorder here shows that posting
    // waits for the run loop.
    EXPECT_TRUE(m_posted->empty()) << "posted off the run loop";
    runLoop().runPending();

    // Stops the test before last() is dereferenced with nothing recorded.
    ASSERT_EQ(m_posted->count(), 1u);
    const auto posted = *m_posted->last();
    EXPECT_EQ(posted.name(), kAudioDevicesDefaultInputDidChangeNotification);
    ASSERT_TRUE(posted.userInfo().has_value());
    const auto& info = *posted.userInfo();
    EXPECT_EQ(info[kAudioDeviceNameKey], base::Value("USB Speakerphone"));
    EXPECT_EQ(info[kAudioDeviceUIDKey], base::Value("usb.speakerphone"));
    EXPECT_EQ(info[kAudioDeviceIDKey], base::Value(m_headset));
    EXPECT_EQ(AudioDevices::shared()->defaultInputDevice(), m_headset);
}

// The cases share one backend and build on each other, so their order matters: the check after the
// loop reads the notice left by the last case.
TEST_F(AudioDevicesTest, EachKindOfChangeHasItsNotice)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> names;
    } cases[] = {
        { "nothing changes", [] {}, {} },
        { "output volume", [&] { AudioDevices::shared()->setVolume(m_speakers, AudioScope::Output, 0.8f); },
          { kAudioDevicesOutputVolumeDidChangeNotification } },
        { "volume of a device that is not the default", [&] { AudioDevices::shared()->setVolume(m_headset, AudioScope::Output, 0.1f); }, {} },
        { "device plugged", [&] { m_backend->addDevice("USB Mic", "usb.mic", true, false); }, { kAudioDevicesDeviceListDidChangeNotification } },
        { "default microphone renamed", [&] { m_backend->renameDevice(m_builtInMic, "Internal Mic"); },
          { kAudioDevicesDefaultInputDidChangeNotification } },
        { "default output unplugged", [&] { m_backend->removeDevice(m_speakers); },
          { kAudioDevicesDeviceListDidChangeNotification, kAudioDevicesDefaultOutputDidChangeNotification } },
    };
    for (const auto& c : cases) {
        // Drops the previous case's notices, so names() holds this case's alone, in the order
        // posted. Unplugging the default output must give the list notice first, then the output
        // notice.
        m_posted->clear();
        c.change();
        runLoop().runPending();
        EXPECT_EQ(m_posted->names(), c.names) << c.what;
    }
    // Removing the speakers made the fake's default output unknown, and the notice must carry that
    // id.
    EXPECT_EQ((*m_posted->last()->userInfo())[kAudioDeviceIDKey], base::Value(kAudioObjectUnknown));
}

// The fake reports three changes, but the default goes from the built-in microphone to the headset
// overall, so one notice is due.
TEST_F(AudioDevicesTest, ChangesBeforeTheLoopRunsArePostedOnce)
{
    m_backend->setDefault(AudioScope::Input, m_headset);
    m_backend->setDefault(AudioScope::Input, m_builtInMic);
    m_backend->setDefault(AudioScope::Input, m_headset);
    runLoop().runPending();
    EXPECT_EQ(m_posted->count(), 1u);
}

TEST_F(AudioDevicesTest, MuteAndVolumeCallsCheckDeviceAndDirection)
{
    auto* devices = AudioDevices::shared();
    // Sets up the last case. The fake's own setMute ignores this flag, so the illegal operation
    // error has to come from AudioDevices.
    m_backend->setMuteSettable(m_builtInMic, AudioScope::Input, false);
    struct Case {
        const char* what;
        AudioDeviceID id;
        AudioScope scope;
        // The fake answers a missing direction with the bad device error. The speaker case expects
        // the unknown property error instead, which shows that AudioDevices checks the direction
        // itself.
        AudioStatus status;
    } cases[] = {
        { "headset input", m_headset, AudioScope::Input, kAudioHardwareNoError },
        { "unknown device", 99, AudioScope::Input, kAudioHardwareBadDeviceError },
        { "no device", kAudioObjectUnknown, AudioScope::Input, kAudioHardwareBadDeviceError },
        { "speaker has no input", m_speakers, AudioScope::Input, kAudioHardwareUnknownPropertyError },
        { "mute not settable", m_builtInMic, AudioScope::Input, kAudioHardwareIllegalOperationError },
    };
    for (const auto& c : cases) {
        // Starts as false, so a true value below must have been read back.
        bool muted = false;
        EXPECT_EQ(devices->setMute(c.id, c.scope, true), c.status) << c.what;
        if (c.status == kAudioHardwareNoError) {
            EXPECT_EQ(devices->getMute(c.id, c.scope, muted), kAudioHardwareNoError);
            EXPECT_TRUE(muted) << c.what;
        }
    }
    bool settable = true;
    EXPECT_EQ(devices->isMuteSettable(m_builtInMic, AudioScope::Input, settable), kAudioHardwareNoError);
    EXPECT_FALSE(settable);

    float volume = 0;
    // The fake stores volumes unchanged, so the limit from 7.0 to 1.0 is the work of AudioDevices.
    EXPECT_EQ(devices->setVolume(m_headset, AudioScope::Output, 7.0f), kAudioHardwareNoError);
    EXPECT_EQ(devices->getVolume(m_headset, AudioScope::Output, volume), kAudioHardwareNoError);
    EXPECT_EQ(volume, 1.0f);

    // The headset's input is still muted from the first case. The failed unmute must leave it so,
    // and reading still works because the fake's failure affects setMute and setVolume alone.
    m_backend->setFailure(kAudioHardwareNotRunningError);
    EXPECT_EQ(devices->setMute(m_headset, AudioScope::Input, false), kAudioHardwareNotRunningError);
    bool muted = false;
    EXPECT_EQ(devices->getMute(m_headset, AudioScope::Input, muted), kAudioHardwareNoError);
    EXPECT_TRUE(muted) << "a failed call changes nothing";
}

TEST_F(AudioDevicesTest, SharedObjectFollowsTheCurrentBackend)
{
    auto other = std::make_shared<FakeAudioBackend>();
    AudioDeviceID only = other->addDevice("Other Mic", "other.mic", true, false);
    other->setDefault(AudioScope::Input, only);
    AudioBackend::setBackendForTesting(other);

    // One device instead of three shows that the answers come from the new backend.
    EXPECT_EQ(AudioDevices::shared()->devices().size(), 1u);
    // A change on the old backend must stay silent even after the loop runs. The recorder was not
    // cleared, so the switch itself must not have posted either.
    m_backend->setDefault(AudioScope::Input, m_headset);
    runLoop().runPending();
    EXPECT_TRUE(m_posted->empty()) << "the replaced backend is no longer heard";
}

// The machine's sound server, when one runs; without one the backend must
// simply have no devices.
TEST(PulseAudioBackendTest, WithoutAServerThereAreNoDevices)
{
    PulseAudioBackend backend;
    if (backend.isConnected())
        GTEST_SKIP() << "a sound server runs here";
    EXPECT_TRUE(backend.devices().empty());
    EXPECT_EQ(backend.defaultDevice(AudioScope::Input), kAudioObjectUnknown);
    EXPECT_EQ(backend.defaultDevice(AudioScope::Output), kAudioObjectUnknown);
    // With no devices listed, an id such as 1 must be refused as a bad device, not reported as
    // success.
    EXPECT_EQ(backend.setMute(1, AudioScope::Input, true), kAudioHardwareBadDeviceError);
    EXPECT_EQ(backend.setVolume(1, AudioScope::Output, 0.5f), kAudioHardwareBadDeviceError);
}

TEST(PulseAudioBackendTest, WithAServerTheDefaultsAreListedDevices)
{
    PulseAudioBackend backend;
    if (!backend.isConnected())
        GTEST_SKIP() << "no PulseAudio server runs here";
    auto devices = backend.devices();
    for (AudioScope scope : { AudioScope::Input, AudioScope::Output }) {
        AudioDeviceID id = backend.defaultDevice(scope);
        // A server may have no default for a direction, and that is accepted.
        if (id == kAudioObjectUnknown)
            continue;
        auto found = std::ranges::find(devices, id, &AudioDeviceInfo::id);
        // An assertion, because found is dereferenced next.
        ASSERT_NE(found, devices.end());
        // The default for a direction must have a stream in that same direction.
        EXPECT_TRUE(found->stream(scope).has_value());
    }
}

} // namespace
} // namespace devices
