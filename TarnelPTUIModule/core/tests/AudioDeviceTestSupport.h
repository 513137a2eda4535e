#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VCommonUI/VMExternalDeviceHelperProtocol.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/tests/PTRootTestSupport.h"
#include "ptui/test/PTRootStandIn.h"

namespace ptui::test {

// The in-meeting side's target on the bridge: writes each event into the
// shared log and answers the queries a test sets.
class AudioBridgeTarget final : public VMUIInterfaceBridgeDataProtocol {
public:
    explicit AudioBridgeTarget(RootLog log) : m_log(std::move(log)) { }
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) override
    {
        m_log->push_back("bridge " + std::to_string(type) + "," + std::to_string(subType));
        params.push_back(param);
        if (onEvent)
            onEvent();
    }
    base::Value getEventValueForType(int32_t type, int32_t subType) override
    {
        const auto found = answers.find({ type, subType });
        return found == answers.end() ? base::Value() : found->second;
    }
    std::vector<base::Value> params;
    std::function<void()> onEvent;
    std::map<std::pair<int32_t, int32_t>, base::Value> answers;

private:
    RootLog m_log;
};

class RecordingHeadset final : public VMExternalDeviceHelperProtocol {
public:
    explicit RecordingHeadset(RootLog log) : m_log(std::move(log)) { }
    void updateDefaultMicName(const std::string& micName) override { m_log->push_back("updateDefaultMicName " + micName); }
    void setDeviceMicMuted(bool) override { }
    bool isDeviceMicMuted() override { return false; }
    bool isUsingExternalDevice() override { return false; }
    void setDeviceCallState(uint32_t) override { }
    void syncMeetingAudioStatus2Device() override { }

private:
    RootLog m_log;
};

// The pre-meeting module's own root and sign-in controller, with recording
// ones in the places of the settings window and the phone helper (not built
// yet), the in-meeting side's bridge target and a headset, all writing into
// one log in the order they are told things. A fixture installs them after
// the module's bring-up and uninstalls them before its bring-down.
struct AudioDevices {
    RootLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingSIP> phone = std::make_shared<RecordingSIP>(log, "sip");
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>(log, "settings");
    std::shared_ptr<AudioBridgeTarget> bridge = std::make_shared<AudioBridgeTarget>(log);
    std::shared_ptr<RecordingHeadset> headset = std::make_shared<RecordingHeadset>(log);

    void install()
    {
        installRootWith({ phone, nullptr, nullptr, nullptr, nullptr });
        ptmanagers::loginController()->setSettingWindowController(settings);
        VMUIInterfaceBridge::sharedBridge()->setVmpMTData(bridge);
        VMUIInterfaceBridge::sharedBridge()->setVmPExternalDeviceHelper(headset);
        log->clear();
    }
    static void uninstall() { VPLoader::setSharedInstance(nullptr); }
    RecordingSIP& sip() { return *phone; }
};

} // namespace ptui::test
