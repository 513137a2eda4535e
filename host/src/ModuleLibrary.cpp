/*
 * Loads a module's shared library, finds its InitModule and TermModule entry points, and wraps
 * both steps for the bring-up. The load closure opens the library and hands the entry points over,
 * and the unload closure drops it. Failures travel back as text, which the load closure passes to
 * the report callback. An open library owns its loader handle and closes it on destruction.
 */
#include "host/ModuleLibrary.h"

#include <dlfcn.h>

#include "host/ModulePaths.h"

namespace host {

static std::string lastLoaderError()
{
    const char* text = dlerror();
    return text ? text : "unknown error";
}

// Reads the loader's error right after the failing call: dlerror() reports
// only the most recent failure.
template <class Function>
static Function findEntry(void* handle, const char* name, std::string& error)
{
    // Discards any older error, so that the text read after a failed lookup belongs to that
    // lookup.
    dlerror();
    void* symbol = dlsym(handle, name);
    if (!symbol) {
        error = std::string("no entry point ") + name + ": " + lastLoaderError();
        return nullptr;
    }
    return reinterpret_cast<Function>(symbol);
}

std::unique_ptr<ModuleLibrary> ModuleLibrary::open(const std::string& path, std::string& error)
{
    // The loader takes an empty path for the program itself.
    if (path.empty()) {
        error = "no library path given";
        return nullptr;
    }
    // Resolving every function now makes an unresolved one fail here instead of in the middle of a
    // call. Local scope keeps one module's symbols from serving another's lookups, and no-delete
    // leaves the code mapped after dlclose.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        error = "cannot load " + path + ": " + lastLoaderError();
        return nullptr;
    }
    auto init = findEntry<InitModuleFunction>(handle, "InitModule", error);
    // Looked up only once InitModule is found, so the error keeps naming the first missing entry
    // point.
    auto term = init ? findEntry<TermModuleFunction>(handle, "TermModule", error) : nullptr;
    if (!init || !term) {
        error = path + ": " + error;
        dlclose(handle);
        return nullptr;
    }
    return std::unique_ptr<ModuleLibrary>(new ModuleLibrary(path, handle, init, term));
}

sim::ModuleBringUp::Module ModuleLibrary::bringUpModule(const std::string& label, const std::string& path,
                                                        sim::ModuleBringUp::Report report)
{
    // Both closures share this holder, which stays empty until a load succeeds; copies of the
    // closures still refer to the same library.
    auto library = std::make_shared<std::unique_ptr<ModuleLibrary>>();
    sim::ModuleBringUp::Module module { label };
    module.load = [library, path, report](sim::ModuleBringUp::Module& loading) {
        if (path.empty()) {
            report("no " + loading.label + " module library: the build made none; name a folder with --module-dir or "
                       + ModulePaths::kFolderVariable,
                   true);
            return false;
        }
        std::string error;
        *library = open(path, error);
        if (!*library) {
            report(loading.label + " module: " + error, true);
            return false;
        }
        report(loading.label + " module loaded: " + path, false);
        loading.initModule = (*library)->initModule();
        loading.termModule = (*library)->termModule();
        return true;
    };
    module.unload = [library, label, report] {
        // After a failed load there is nothing to release or report.
        if (!*library)
            return;
        // Copied first, because the reset destroys the object that holds the path.
        const std::string path = (*library)->path();
        library->reset();
        report(label + " module unloaded: " + path, false);
    };
    return module;
}

ModuleLibrary::ModuleLibrary(std::string path, void* handle, InitModuleFunction init, TermModuleFunction term)
    : m_path(std::move(path))
    , m_handle(handle)
    , m_initModule(init)
    , m_termModule(term)
{
}

ModuleLibrary::~ModuleLibrary()
{
    if (m_handle)
        dlclose(m_handle);
}

} // namespace host
