#pragma once

#include "MainboardMessageCodec.h"

#include "TNPTUI/CPTUIController.h"
#include "TNPTUI/CTNPTUI.h"
#include "qorlib/IQorMessageQueueClient.h"

// The one object the pre-meeting module hands the host: its message-queue
// client (lifecycle messages), its UI provider and the business layer's sink.
// On "com.Vela.app.mainboard.notifyAfterInit" it binds the business
// interfaces and starts the module root.
class CTNPTUIModuleClient : public Qor::IQorMessageQueueClient, public CPTUIController, public CTNPTUI {
public:
    static constexpr const char* kClientName = "com.Tarnel.module.PTUI";
    // OnMessage results.
    static constexpr int kOK = kMainboardMessageHandled;
    static constexpr int kNullName = kMainboardMessageNullName;
    static constexpr int kUndecodable = kMainboardMessageUndecodable;

    CTNPTUIModuleClient() = default;
    ~CTNPTUIModuleClient() override = default;

    // 0 for the four lifecycle messages and for any other name (which is
    // ignored), 4 for a null name, 7 when the payload cannot be decoded.
    int OnMessage(const char* name, void* reserved, const Qor::QorMQ_Msg* message) override;
    const char* GetClientName() override { return kClientName; }
    // The module answers no interface by name: it registers its sink itself.
    void* QueryInterface(const char*) override { return nullptr; }

private:
    void OnNotifyAfterInit();
};
