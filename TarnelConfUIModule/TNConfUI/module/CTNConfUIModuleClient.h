#pragma once

#include "MainboardMessageCodec.h"

#include "TNConfUI/module/CConfUIController.h"
#include "TNConfUI/CTNConfUI.h"
#include "qorlib/IQorMessageQueueClient.h"

// The one object the in-meeting module hands the host: its message-queue
// client (lifecycle messages, the sink by class name), its UI provider and
// the conference module's sink. On "com.Vela.app.mainboard.notifyAfterInit"
// it binds the conference interface and starts the UI loader.
class CTNConfUIModuleClient : public Qor::IQorMessageQueueClient, public CConfUIController, public CTNConfUI {
public:
    static constexpr const char* kClientName = "com.velaus.module.ConfUI";
    static constexpr const char* kSinkClass = "velaus.class.IQorConfUIAPI";
    // OnMessage results.
    static constexpr int kOK = kMainboardMessageHandled;
    static constexpr int kNullName = kMainboardMessageNullName;
    static constexpr int kUndecodable = kMainboardMessageUndecodable;

    CTNConfUIModuleClient() = default;
    // The live client takes the UI loader with it: once the module is
    // terminated the host may unload its code, so nothing of it may stay
    // registered for notifications.
    ~CTNConfUIModuleClient() override;

    // 0 for the four lifecycle messages and for any other name (which is
    // ignored), 4 for a null name, 7 when the payload cannot be decoded.
    int OnMessage(const char* name, void* reserved, const Qor::QorMQ_Msg* message) override;
    const char* GetClientName() override { return kClientName; }
    // The sink part for exactly "velaus.class.IQorConfUIAPI"; null otherwise.
    void* QueryInterface(const char* className) override;

private:
    void OnNotifyAfterInit();
};
