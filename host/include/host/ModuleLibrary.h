#pragma once

#include <memory>
#include <string>

#include "sim/ModuleBringUp.h"

namespace Qor {
class IQorMessageQueueClient;
}

namespace host {

// A module's shared library, opened with the dynamic loader, and its two
// entry points. The library stays mapped after the object goes (it is opened
// with RTLD_NODELETE): a module leaves callbacks and objects in the process's
// shared singletons (notification center, run loop) that may run or be
// destroyed after the host is done with it, and their code must still be there.
class ModuleLibrary {
public:
    using InitModuleFunction = Qor::IQorMessageQueueClient* (*)();
    using TermModuleFunction = int (*)(Qor::IQorMessageQueueClient*);

    // The library, or null with `error` saying why (file missing, not a
    // library, an entry point missing).
    static std::unique_ptr<ModuleLibrary> open(const std::string& path, std::string& error);
    // A module for the bring-up that opens the library at `path` when its
    // turn comes and closes it after its TermModule, reporting both ("LABEL
    // module loaded: PATH", "LABEL module unloaded: PATH"), or, failed, why it
    // could not be opened (an empty path: the build made no such library).
    static sim::ModuleBringUp::Module bringUpModule(const std::string& label, const std::string& path,
                                                    sim::ModuleBringUp::Report report);

    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    const std::string& path() const { return m_path; }
    InitModuleFunction initModule() const { return m_initModule; }
    TermModuleFunction termModule() const { return m_termModule; }

private:
    ModuleLibrary(std::string path, void* handle, InitModuleFunction init, TermModuleFunction term);

    std::string m_path;
    void* m_handle { nullptr };
    InitModuleFunction m_initModule { nullptr };
    TermModuleFunction m_termModule { nullptr };
};

} // namespace host
