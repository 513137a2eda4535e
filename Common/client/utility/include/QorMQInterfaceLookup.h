#pragma once

#include "qorlib/IQorMessageQueueModule.h"
#include "qorlib/IQorMessageQueueService.h"
#include "qorlib/Logging.h"

// How a module binds a business interface: ask the message-queue service for
// the business module by name (service slot 5), then that module for the
// interface by class name (module slot 7). The first step that finds nothing
// logs "Assert failed: 0. " (when the minimum log level allows) and the
// answer is null; a missing service is such a step too.
inline void* QorMQ_LookupInterface(Qor::IQorMessageQueueService* service, const char* moduleName, const char* className)
{
    Qor::IQorMessageQueueModule* module = service ? service->GetModule(moduleName) : nullptr;
    void* found = module ? module->QueryInterface(className) : nullptr;
    if (!found)
        logging::LogAssertFailure("0");
    return found;
}
