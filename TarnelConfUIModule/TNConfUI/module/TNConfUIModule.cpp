#include "TNConfUI/module/TNConfUIModule.h"

#include "TNConfUI/module/CTNConfUIModuleClient.h"
#include "qorlib/Logging.h"

Qor::IQorMessageQueueClient* InitModule()
{
    auto* client = new CTNConfUIModuleClient();
    // A second client replaces the first in the pointer.
    QOR_LOG_ASSERT(!g_pConfUI);
    g_pConfUI = client;
    return client;
}

int TermModule(Qor::IQorMessageQueueClient* client)
{
    delete client;
    return -1;
}
