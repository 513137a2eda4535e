#pragma once

#include <memory>
#include <mutex>

#include "VCommonUI/VMExternalDeviceHelperProtocol.h"
#include "VCommonUI/VMUIInterfaceBridgeTarget.h"
#include "base/Object.h"

// The one object per process through which the two modules, which do not link
// each other, call each other: the pre-meeting module's target (`vmPTData`),
// the in-meeting module's target (`vmpMTData`), the pre-meeting main window
// controller and the headset helper. Nothing here is retained: each owner sets
// itself and clears itself again, and a holder whose object went away reads
// as nil, so no call ever reaches a released object.
class VMUIInterfaceBridge : public base::Object {
public:
    static VMUIInterfaceBridge* sharedBridge();

    VMUIInterfaceBridgeTarget vmPTData() const;
    void setVmPTData(const std::shared_ptr<VMUIInterfaceBridgeDataProtocol>& target);
    VMUIInterfaceBridgeTarget vmpMTData() const;
    void setVmpMTData(const std::shared_ptr<VMUIInterfaceBridgeDataProtocol>& target);

    std::shared_ptr<base::Object> vmPMainWindowController() const;
    void setVmPMainWindowController(const std::shared_ptr<base::Object>& controller);
    std::shared_ptr<VMExternalDeviceHelperProtocol> vmPExternalDeviceHelper() const;
    void setVmPExternalDeviceHelper(const std::shared_ptr<VMExternalDeviceHelperProtocol>& helper);

private:
    VMUIInterfaceBridge() = default;

    mutable std::mutex m_mutex;
    std::weak_ptr<VMUIInterfaceBridgeDataProtocol> m_vmPTData;
    std::weak_ptr<VMUIInterfaceBridgeDataProtocol> m_vmpMTData;
    std::weak_ptr<base::Object> m_vmPMainWindowController;
    std::weak_ptr<VMExternalDeviceHelperProtocol> m_vmPExternalDeviceHelper;
};
