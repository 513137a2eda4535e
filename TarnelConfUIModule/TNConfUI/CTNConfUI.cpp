#include "TNConfUI/CTNConfUI.h"

#include "base/Singleton.h"
#include "qorlib/Logging.h"

CTNConfUI* g_pConfUI = nullptr;

namespace {
// The pointer names a sink the host owns, so a reset of the process state
// between tests forgets it rather than deleting it.
[[maybe_unused]] const bool g_resetRegistered = [] {
    base::SingletonRegistry::add([] { g_pConfUI = nullptr; });
    return true;
}();
} // namespace

CTNConfUI* get_conf_ui_sink()
{
    QOR_LOG_ASSERT(g_pConfUI);
    return g_pConfUI;
}

CTNConfUI::~CTNConfUI()
{
    // A second InitModule may have put its own sink in g_pConfUI: destroying
    // this older one must not leave the live one unreachable.
    if (g_pConfUI == this)
        g_pConfUI = nullptr;
}
