#pragma once

#include <map>
#include <mutex>
#include <string>

#include "qorlib/IQorMessageQueueModule.h"

namespace Qor {

// A module that answers the interfaces it was given, by exact class name.
// It does not own them.
class CQorMessageQueueModule : public IQorMessageQueueModule {
public:
    explicit CQorMessageQueueModule(std::string name);

    // A null interface removes the class name.
    void SetInterface(const std::string& className, void* interface);

    void* QueryInterface(const char* className) override;
    const char* GetModuleName() override;

private:
    std::mutex m_mutex;
    const std::string m_name;
    std::map<std::string, void*, std::less<>> m_interfaces;
};

} // namespace Qor
