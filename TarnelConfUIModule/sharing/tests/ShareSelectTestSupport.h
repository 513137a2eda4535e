#pragma once

// The share-select window brought up for real by the sharing hub of a real
// meeting, over a small window list of the display services and the
// simulated share service. What the window drives is the meeting's own: the
// sending controller (read from the share service's calls), the audio
// manager (its sound device answered by the simulated audio service, its
// installation played by a recording password prompt, from the device files
// of an application bundle in the test's folder) and the mirroring
// receiver's manager (the receiver installed, or not, under the test's home).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMAlertPanel.h"
#include "VCommonUI/VMSegmentedControl.h"
#include "VCommonUI/VMAuthentication.h"
#include "VCommonUI/VMAuthenticationRecorder.h"
#include "audio/VMAudioMgr.h"
#include "base/CodeBundle.h"
#include "base/test/ScopedEnvironment.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorShareAPI.h"
#include "core/VMTimer.h"
#include "devices/test/FakeDisplayBackend.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/castrel/VMCastrelDownloadWindowController.h"
#include "sim/SimAudio.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPShareSelectWindowController.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "sharing/select/VMShareSelectWindow.h"
#include "sharing/select/VPShareSelectCollectionView.h"
#include "sharing/select/VPShareSelectCollectionViewItem.h"
#include "sharing/tests/ShareHubTestSupport.h"
#include "ui/Screen.h"
#include <filesystem>
#include <fstream>

namespace confui::test {

// A window of another application in the window server's list.
inline devices::WindowDescription listedWindow(uint32_t number, std::string owner, std::string title, int32_t layer = 0,
                                               double alpha = 1.0, int32_t pid = 0)
{
    devices::WindowDescription window;
    window.number = number;
    window.ownerPID = pid != 0 ? pid : static_cast<int32_t>(5000 + number);
    window.ownerName = std::move(owner);
    window.name = std::move(title);
    window.bounds = ui::Rect(20, 40, 800, 600);
    window.isOnscreen = true;
    window.layer = layer;
    window.alpha = alpha;
    return window;
}

class ShareSelectTest : public ShareHubTest {
protected:
    static constexpr uint32_t kSelectTestMyUserId = kShareHubMe;

    void SetUp() override
    {
        ShareHubTest::SetUp();
        if (HasFatalFailure())
            return;
        // The local user: a participant, neither host nor co-host.
        setHost(false);
        devices::DisplayBackend::setBackendForTesting(display);
        display->setWindows({ listedWindow(101, "Notes", "Shopping list"), listedWindow(102, "Editor", "draft.txt") });
        // The user's home in the test's folder: no mirroring receiver installed.
        std::filesystem::create_directories(tempDir() / "home");
        m_home = std::make_unique<base::test::ScopedEnvironment>("HOME", (tempDir() / "home").string());
        // The application carries the sound device, which the computer has.
        for (const char* name : { "VelaAudioDevice.kext", "VelaAudioDevice.driver" })
            std::filesystem::create_directories(appBundle() / "Contents" / "PlugIns" / name);
        base::CodeBundle::setMainBundlePath(appBundle());
        VMAuthentication::sharedAuthentication()->setBackend(passwordPrompt);
        setSoundDeviceInstalled(true);
        calls().clear();
    }
    void TearDown() override
    {
        devices::DisplayBackend::setBackendForTesting(nullptr);
        base::CodeBundle::resetMainBundlePath();
        ShareHubTest::TearDown();
        m_home.reset();
    }

    std::filesystem::path appBundle() const { return tempDir() / "Apps" / "Vela.app"; }
    // ---- What the sending controller was asked ----
    // In order: "start <window> <screen> <type>" for a share started (the
    // target the sending controller keeps), "target <type> <id>" for a new
    // target of a share already sent, "options <video> <sound>" for the
    // share's video and sound options; each as asked of the share service.
    std::vector<std::string> sent()
    {
        auto sending = managers::sharingSendingController();
        std::vector<std::string> lines;
        for (const auto& call : calls().entries()) {
            if (call.operation == "StartShare" && sending)
                lines.push_back("start " + std::to_string(sending->sharedWindowId()) + " " + std::to_string(sending->sharedDisplayId()) + " "
                                + std::to_string(sending->sharingType()));
            else if (call.operation == "SetCaptureTarget" || call.operation == "EnableVideoShare")
                lines.push_back((call.operation == "SetCaptureTarget" ? "target " : "options ") + call.arguments);
        }
        return lines;
    }
    // The lines of sent() that start with `prefix`.
    std::vector<std::string> sentWith(const std::string& prefix)
    {
        auto lines = sent();
        std::erase_if(lines, [&](const std::string& line) { return line.rfind(prefix, 0) != 0; });
        return lines;
    }
    // ---- The sound and the mirroring receiver ----
    void setSoundDeviceInstalled(bool installed) { confApp().audio().answers().set(&IQorAudioAPI::IsAudioShareDeviceInstalled, installed); }
    void setSoundShareEnabled(bool enabled) { share().answers().set(&IQorShareAPI::IsComputerAudioShareEnabled, enabled); }
    void setVideoShareEnabled(bool enabled) { share().answers().set(&IQorShareAPI::IsVideoShareEnabled, enabled); }
    // The user's answer to the password prompt of the sound device's installation.
    void setInstallRefused(bool refused) { passwordPrompt->scriptAnswer = refused ? 1 : 0; }
    // How many times the sound device's installation asked for the password.
    size_t soundDeviceInstalls() const
    {
        return static_cast<size_t>(std::count_if(passwordPrompt->log.begin(), passwordPrompt->log.end(), [](const std::string& line) {
            return line.rfind("script ", 0) == 0 || line.rfind("authorize /sbin/kextunload", 0) == 0;
        }));
    }
    // The mirroring receiver installed under the user's home, as its installer leaves it.
    static void installMirroringReceiver()
    {
        const auto contents = VMCastrelMgr::getCastrelPath() / "Contents";
        std::filesystem::create_directories(contents);
        std::ofstream(contents / "Info.plist") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                                   "  <key>CFBundleVersion</key>\n  <string>1.0</string>\n</dict>\n</plist>\n";
    }
    // The alert that the system does not let the meeting record the screen shows.
    static bool unableToRecordScreenShows()
    {
        auto alerts = managers::alertManager();
        auto panel = alerts ? alerts->unableScreenRecordingAlert() : nullptr;
        return panel && panel->isVisible();
    }
    // The receiver's download window shows.
    static bool mirroringDownloadShows()
    {
        auto receiver = managers::castrelMgr();
        auto controller = receiver ? receiver->downloadWindowController() : nullptr;
        return controller && controller->window() && controller->window()->isVisible();
    }

    // The hub's Share button path: the window shows on the first tab.
    std::shared_ptr<VPShareSelectWindowController> open(int kind = 0)
    {
        hub->showSelections(kind);
        return controller();
    }
    std::shared_ptr<VPShareSelectWindowController> controller() const { return hub->selectShareMgr(); }
    std::shared_ptr<VPShareSelectCollectionView> grid() const { return controller()->shareSelectionView(); }
    std::vector<int32_t> types() const
    {
        std::vector<int32_t> found;
        for (const auto& model : controller()->models())
            found.push_back(model->sharingType());
        return found;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& model : controller()->models())
            found.push_back(model->name());
        return found;
    }
    long indexOfType(int32_t type) const
    {
        const auto& models = controller()->models();
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i]->sharingType() == type)
                return static_cast<long>(i);
        return -1;
    }
    void choose(long index) { grid()->setSelectionIndexes(ui::IndexSet { index }); }
    std::shared_ptr<VPShareSelectCollectionViewItem> item(long index) const
    {
        return std::dynamic_pointer_cast<VPShareSelectCollectionViewItem>(grid()->itemAtIndex(index));
    }
    void allowSecondTab(bool frame, bool sound, bool camera, int cameras)
    {
        auto& answers = confApp().confContext().answers();
        answers.set(&IQorConfContext::CanShareFrame, frame);
        answers.set(&IQorConfContext::CanShareComputerAudioOnly, sound);
        answers.set(&IQorConfContext::CanShareCamera, camera);
        confApp().video().setCameras(std::vector<QorDeviceInfo_s>(static_cast<size_t>(cameras)));
    }
    // Runs every thumbnail operation waiting on the main queue.
    void runThumbnails() { runLoop().runPending(); }

    std::shared_ptr<devices::test::FakeDisplayBackend> display { std::make_shared<devices::test::FakeDisplayBackend>() };
    std::shared_ptr<VMAuthenticationRecorder> passwordPrompt { std::make_shared<VMAuthenticationRecorder>() };

private:
    std::unique_ptr<base::test::ScopedEnvironment> m_home;
};

} // namespace confui::test
