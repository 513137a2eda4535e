#pragma once

#include "qorlib/IQorMessageQueueClient.h"

// The in-meeting module's two entry points, the only symbols its library
// exports. The host keeps the client as its message-queue client and UI
// provider, and asks it for the sink by class name.
extern "C" {
// A new module client, its sink recorded in g_pConfUI.
__attribute__((visibility("default"))) Qor::IQorMessageQueueClient* InitModule();
// Deletes the client (null is ignored); answers -1 in every case.
__attribute__((visibility("default"))) int TermModule(Qor::IQorMessageQueueClient* client);
}
