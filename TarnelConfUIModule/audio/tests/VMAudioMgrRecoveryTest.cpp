// When the audio device stops delivering sound the meeting restarts the
// system's audio service once, with the administrator's password, writes the
// outcome to the monitor log, and keeps the device errors the restart causes
// quiet for five seconds.
#include "AudioDeviceShareTestSupport.h"

#include "business/IQorConfMgrAPI.h"
#include "business/ITNMeetingItem.h"
#include "core/VPConfEventHandler.h"
#include "sim/SimConfContext.h"
#include "sim/SimMeetingItem.h"

namespace confui::test {
namespace {

const char* const kRestartPrompt = "Vela detects a problem with your audio. If you enter your Mac computer password, we will "
                                   "attempt to restart your audio service to fix it.\n\n";

class AudioRecoveryTest : public AudioServiceTest {
protected:
    void SetUp() override
    {
        AudioServiceTest::SetUp();
        addProcess(88, "coreaudiod", kServiceUser);
        confApp().confContext().setHasMeetingItem(true);
        setAudio(0, false);
    }
    void deviceStopped() { VPConfEventHandler::notifyObject("Noti_Audio_Error_No_Callback", base::Value()); }
    void deviceFails()
    {
        base::Dictionary info { { "Param_ConfPoppingUpTipMessage", base::Value("No microphone") }, { "Param_ConfPoppingUpTipType", base::Value(0) } };
        VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(2, 2, base::Value(info));
    }
};

TEST_F(AudioRecoveryTest, TheFirstStopRestartsTheAudioServiceAndLogsTheOutcome)
{
    recorder->signalAnswer = VMAuthentication::kErrAuthorizationCanceled;
    deviceStopped();
    EXPECT_EQ(recorder->log, std::vector<std::string> { "signal 88 3 | " + std::string(kRestartPrompt) });
    const auto logged = calls().last(&IQorConfMgrAPI::WriteMonitorLog);
    EXPECT_EQ(logged.arg<0>(), IQorConfMgrAPI::QorString("restart-coreaudio"));
    EXPECT_EQ(logged.arg<1>(),
              IQorConfMgrAPI::QorString("-[VMAudioMgr authenticationDidFinish:], coreAudioPID:88, resultCode:-60006, ClientUI"));

    deviceStopped();
    EXPECT_EQ(recorder->log.size(), 1u) << "once per meeting, refused or not";
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::WriteMonitorLog), 1u);
}

TEST_F(AudioRecoveryTest, AMeetingWhoseTelephoneAudioAProviderRunsIsLeftAlone)
{
    confApp().confContext().meetingItem()->setAnswer(&ITNMeetingItem::IsTspAudio, 1);
    deviceStopped();
    confApp().confContext().setHasMeetingItem(false);
    deviceStopped();
    EXPECT_TRUE(recorder->log.empty());
    EXPECT_TRUE(audio()->isNeedShowAudioErrAlertAndTip()) << "no restart, no quiet time";
}

TEST_F(AudioRecoveryTest, DeviceErrorsWithinFiveSecondsOfTheRestartAreSilent)
{
    deviceStopped();
    advance(5.0);
    deviceFails();
    EXPECT_EQ(alertsShown(), AudioLog {});
    advance(0.1);
    deviceFails();
    EXPECT_EQ(alertsShown(), AudioLog { "37:No microphone" });
}

// The audio service is the process of that name under its own user; another
// user's process of the same name is not it, and no process id is logged.
TEST_F(AudioRecoveryTest, AnotherUsersProcessOfTheNameIsNotTheAudioService)
{
    EXPECT_TRUE(audio()->isCoreAudioRunning());
    EXPECT_EQ(audio()->getCoreAudioProcessID(), 88);
    std::filesystem::remove_all(tempDir() / "proc" / "88");
    addProcess(90, "coreaudiod", kOtherUser);
    addProcess(91, "COREAUDIOD", 777);
    EXPECT_FALSE(audio()->isCoreAudioRunning());
    EXPECT_EQ(audio()->getCoreAudioProcessID(), std::nullopt);

    deviceStopped();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::WriteMonitorLog).arg<1>(),
              IQorConfMgrAPI::QorString("-[VMAudioMgr authenticationDidFinish:], coreAudioPID:(null), resultCode:0, ClientUI"));
}

} // namespace
} // namespace confui::test
