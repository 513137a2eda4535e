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

// A root of recording members (settings window, phone helper) for the
// pre-meeting module, the in-meeting side's bridge target and a headset, all
// writing into one log in the order they are told things. A fixture installs
// them after the module's bring-up and uninstalls them before its bring-down.
struct AudioDevices {
    RootLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingRootFactory> factory;
    std::shared_ptr<AudioBridgeTarget> bridge = std::make_shared<AudioBridgeTarget>(log);
    std::shared_ptr<RecordingHeadset> headset = std::make_shared<RecordingHeadset>(log);

    void install()
    {
        VPLoader::setSharedInstance(nullptr);
        factory = std::make_shared<RecordingRootFactory>(log);
        VPLoader::setSharedInstance(VPLoader::create(factory));
        VMUIInterfaceBridge::sharedBridge()->setVmpMTData(bridge);
        VMUIInterfaceBridge::sharedBridge()->setVmPExternalDeviceHelper(headset);
        log->clear();
    }
    static void uninstall() { VPLoader::setSharedInstance(nullptr); }
    static RecordingSIP& sip() { return dynamic_cast<RecordingSIP&>(*ptmanagers::sipCallHelper()); }
};

} // namespace ptui::test
