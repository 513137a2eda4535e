#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"

// The pre-meeting module's target on the shared bridge: the in-meeting
// module asks it to sign out, refresh settings and run main-window actions,
// and asks it for the call status, the direct-share state and the main
// window's number. It also answers a web join that arrives during a phone
// call.
class VMPTUIEventCenter : public base::Object, public VMUIInterfaceBridgeDataProtocol {
public:
    static std::shared_ptr<VMPTUIEventCenter> create();
    ~VMPTUIEventCenter() override;

    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) override;
    base::Value getEventValueForType(int32_t type, int32_t subType) override;
    void webJoinNotificationWhenInSIPCall(const base::Notification& notification);
    void cleanUp();

protected:
    VMPTUIEventCenter() = default;

private:
    void initComponents();
    void settingsEvent(int32_t type, int32_t subType, const base::Value& param);
    void accountEvent(int32_t subType);
    void meetingEvent(int32_t subType);
    base::Value directShareState();
    base::Value mainWindowNumber();

    base::Subscriptions m_subscriptions;
};
