#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "business/QorConfRecords.h"
#include "core/PTManagers.h"
#include "core/VPPTUtilHelper.h"
#include "ptui/test/PreMeetingTest.h"
#include "ptui/test/RecordingBridgeTarget.h"
#include "settings/VMDiagnosticMgr.h"
#include "settings/VMSettingWindowController.h"
#include "settings/window/SettingWindowOutlets.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace ptui::test {

// The Settings window's controller as the client makes it, writing down the
// steps the frame runs on the panes (in place of running them).
class StepRecordingSettingWindow final : public VMSettingWindowController {
public:
    static std::shared_ptr<StepRecordingSettingWindow> make()
    {
        std::shared_ptr<StepRecordingSettingWindow> controller(new StepRecordingSettingWindow());
        controller->init();
        return controller;
    }

    void updateAudioTab() override { steps.push_back("updateAudioTab"); }
    void closeAudioWizardIfNeeded() override { steps.push_back("closeAudioWizardIfNeeded"); }
    void updateVideoTab() override { steps.push_back("updateVideoTab"); }
    void updateStatisticTab() override { steps.push_back("updateStatisticTab"); }
    void updateAccountTab() override { steps.push_back("updateAccountTab"); }
    void resetVideoViewContainer() override { steps.push_back("resetVideoViewContainer"); }
    void resetVideoVBSuitColorTipViewVisible() override { steps.push_back("resetVideoVBSuitColorTipViewVisible"); }
    void relayoutVideoTab() override { steps.push_back("relayoutVideoTab"); }
    void initVideoVBImages() override { steps.push_back("initVideoVBImages"); }
    void resetVideoDevices() override { steps.push_back("resetVideoDevices"); }
    void resetAudioDevices() override { steps.push_back("resetAudioDevices"); }
    bool previewVideo(bool preview) override
    {
        steps.push_back(preview ? "previewVideo YES" : "previewVideo NO");
        return false;
    }
    void updateTabSize() override
    {
        steps.push_back("updateTabSize");
        VMSettingWindowController::updateTabSize();
    }
    void selectNoImageButton() override
    {
        const bool listed = toolbarItemIndexWithIdentifer("virtual_background") >= 0;
        steps.push_back(listed ? "selectNoImageButton while listed" : "selectNoImageButton");
    }

    std::vector<std::string> steps;

private:
    StepRecordingSettingWindow() = default;
};

// A statistics record of `size` zero bytes with the given little-endian
// 32-bit fields (offset, value).
inline std::vector<uint8_t> statisticRecordWithFields(size_t size,
                                                      std::initializer_list<std::pair<size_t, uint32_t>> fields)
{
    std::vector<uint8_t> bytes(size, 0);
    for (const auto& [offset, value] : fields)
        for (size_t byte = 0; byte < 4; ++byte)
            bytes[offset + byte] = static_cast<uint8_t>(value >> (8 * byte));
    return bytes;
}

// An audio device as the audio interface lists it.
inline QorDeviceInfo_s settingsAudioDevice(const char* id, const char* name, bool inUse = false)
{
    QorDeviceInfo_s device;
    device.deviceId = id;
    device.deviceName = name;
    device.isSelected = inUse ? 1 : 0;
    return device;
}

// The pre-meeting module up on one screen, the Settings window opened the way
// the client opens it: through the sign-in window's controller.
class SettingWindowTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25 } });
    }
    void TearDown() override
    {
        if (auto login = ptmanagers::loginController())
            login->destroySettingWindow();
        PreMeetingTest::TearDown();
    }

    VMSettingWindowController& settings() { return *ptmanagers::settingWindowController(); }
    // Puts the step-recording controller in the client's place.
    StepRecordingSettingWindow& useStepRecordingWindow()
    {
        auto login = ptmanagers::loginController();
        login->destroySettingWindow();
        m_recording = StepRecordingSettingWindow::make();
        login->setSettingWindowController(m_recording);
        return *m_recording;
    }
    void open(int tab) { ptmanagers::loginController()->openSettingWindow(tab); }
    ui::WindowRef window() { return settings().window(); }
    static VPPTUtilHelper& util() { return *VPPTUtilHelper::sharedHelper(); }
    // The stored bool of section "PT"; none while nothing is stored.
    static std::optional<bool> stored(std::string_view key)
    {
        if (!util().existsSettingsItemValueForKey(key))
            return std::nullopt;
        return util().getSettingsItemValueForKey(key);
    }

private:
    std::shared_ptr<StepRecordingSettingWindow> m_recording;
};

} // namespace ptui::test
